#pragma once
// CGOM: the root of the object model, the component named "GOM". It owns the two persons'
// returns ("aangever" and "partner", created by the product's root) and the program's own
// subtrees: "printerInst", "overnemenGeg", "settings", "beheer", "txt" and "ontvink". Besides its
// members (read by scripts and print layouts) it keeps the path of the current data file and
// carries the operations around files and the per-person shortcuts of the send path.
//
// The product derives its root from CGOM: its CreateChildren creates "aangever", "partner" and
// its own printer, untick and take-over children first (CreateChild below), then calls
// CGOM::CreateChildren, which fills every child array still empty. It implements the pure
// operations (fiscal-partner test, completion, joint request, person selection, take-over).
//
// A component reaches its root through its own tree (RootOf, core/components/ModelRoot.h, for
// what every component asks; GomRootOf below for the whole root). The first CGOM constructed is
// also the program's root (CGOM::Root), which only the program's wiring, the tools and tests read.
// The first Reinitialise builds and numbers the tree.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/components/ComponentValues.h"
#include "core/components/ModelRoot.h"
#include "core/data/FileState.h"
#include "core/gom/Component.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CAangifte;
class CBeheer;
class CGomPrinter;
class COntvink;
class CSettings;
class CTxtRepl;
class CVerzend;
class SavedReturnStore;

// Keys of the records of the program-settings file.
enum SessionStateKey : int {
  kSessionLastFile = 2,         // full path of the last data file
  kSessionTakeOverMark = 3,     // 'J' once a take-over or an opened file was recorded
  kSessionDataFolder = 4,       // the chosen data folder; empty when none was chosen
  kSessionCompanionFolder = 5,  // the companion-program folder (PIN editions); empty when none
};

// What a saved return's summary tells (CGOM::ReadFileSummary).
struct ReturnFileSummary {
  std::string nameDeclarant;
  std::string citizenNumberDeclarant;
  std::string sendTimeDeclarant;
  std::string namePartner;
  std::string citizenNumberPartner;
  std::string sendTimePartner;
  char sendType = ' ';
  int taxYear = 0;
  int documentTypeCode = 0;
};

class CGOM : public Component, public ModelRoot {
 public:
  static const MemberTable kMemberTable;

  CGOM();
  ~CGOM() override;

  // The program's root: the first CGOM constructed, null before it and after it is destroyed.
  // For the program's wiring, the tools and tests; a component uses GomRootOf(*this).
  static CGOM* Root();

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Creates, each only while its array is still empty: "settings", "beheer", "txt", "ontvink",
  // "overnemenGeg", "printerInst".
  void CreateChildren() override;

  // --- attribute operations (member-table rows) ----------------------------------------------
  Attribute versieNummer_{*this, TextWithMaximum(3)};
  Attribute leveranciersCode_{*this, TextWithMaximum(4)};
  Attribute bOvernemenDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bProgrammaEnDataVersiesGelijk_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- product slots -------------------------------------------------------------------------
  // Bool: the taxpayer has a fiscal partner (the one fiscal-partner test of the program).
  GomValue HeeftFiscalePartner() override = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SpareQuery() { return false; }

  // --- functions (member-table rows) -------------------------------------------------------
  GomValue VersieNummerApplicatie();
  GomValue PRTBezigAangeverHeeftFiscalePartner();
  GomValue PRTBezigPartner();
  GomValue PRTVandaag();
  GomValue PRTVoorblad();
  virtual GomValue PRTNaam();
  virtual GomValue PRTLabelNaam();
  virtual GomValue PRTBurgerServiceNummer();
  virtual GomValue PRTLabelBurgerServiceNummer();
  virtual GomValue PRTDoneWaarschuwing();
  virtual GomValue VPersoonDone();
  GomValue FiscaleDagenInAangifteJaar();
  GomValue VISUseScreenReader();

  // Bool: the whole request is complete.
  GomValue VDone() override = 0;

  // --- send state and files ----------------------------------------------------------------
  // After a change of a sent return: asks whether the change may be made (false when refused)
  // and resets the send state; true when the return was not sent.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ResetSendStateAfterChange();
  // Queues message 2110 when the taxpayer's citizen number changed in the current transaction
  // and a saved return named after the new number already exists in the data folder.
  void CheckReturnFileExists() override;
  // Reads the current data file into the tree; state receives the file state (0: read).
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReadDataFile(FileState* state);
  // The title a saved return is named after: the name text when given, else the taxpayer's
  // citizen number; cut to 8 characters. Empty when it could not be a plain file name: a number
  // that is not all digits, a name text with a folder in it.
  virtual std::string FileTitle(std::string_view nameText);
  // Opens another saved return (or a file of another year or kind, which is taken over).
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenDataFile(const std::string& path,
                                                                   bool* changed, bool ask);
  virtual int HandleStartFile(std::string_view /*fileName*/) { return 0; }
  virtual void StartupHook() {}
  [[nodiscard, gnu::warn_unused_result]] virtual bool SparePredicate() { return false; }
  // The number of candidate files for a start-up file name (0 in the base), with the choice.
  virtual int ListStartFileCandidates(std::string_view /*fileName*/, std::string* /*chosen*/) {
    return 0;
  }
  // Asked before the close and exit buttons close every screen, and for files of the
  // message-template kind: true claims the event. The base never claims it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool InterceptClose(
      int /*reason*/, std::string_view /*fileName*/) {
    return false;
  }
  // Reads the program-settings records: chosen data folder, last file, take-over mark,
  // companion folder. True when the last file was found.
  [[nodiscard, gnu::warn_unused_result]] virtual bool LoadSessionState();

  // --- per-person shortcuts -----------------------------------------------------------------
  // Each reads or sets one member of a person's components; the forms without a person act on
  // the current person, the twins named after a person are one-line forwarders.
  void SetSendType(Person person, char type);
  char SendType(Person person);
  void SetSendOk(Person person, bool ok);
  [[nodiscard]] bool SendOk(Person person);
  void SetSendTime(Person person, std::string_view time);
  std::string SendTime(Person person) override;
  // The birth date as entered (a Date; empty when not filled in).
  GomValue BirthDate(Person person) override;
  std::string CitizenNumber(Person person) override;
  std::string Name(Person person) override;
  // The PIN typed for the person's signature (read with force: it is transient).
  std::string Pin(Person person);
  void SetSendDone(Person person, bool done);
  // The person's request was sent and changed afterwards.
  [[nodiscard]] bool SentAndChanged(Person person);
  // The request, or one person's part of it, is recorded as sent (CVerzend::IsSentInPart of the
  // filer's send component): a change must be confirmed, and clears that record.
  [[nodiscard]] bool RequestSentInPart();

  void SetSendType(char type) { SetSendType(GomCurrentPerson(), type); }
  char SendType() { return SendType(GomCurrentPerson()); }
  void SetSendOk(bool ok) { SetSendOk(GomCurrentPerson(), ok); }
  [[nodiscard]] bool SendOk() { return SendOk(GomCurrentPerson()); }
  void SetSendTime(std::string_view time) { SetSendTime(GomCurrentPerson(), time); }
  std::string SendTime() { return SendTime(GomCurrentPerson()); }
  std::string SendTimeDeclarant() { return SendTime(Person::kTaxpayer); }
  std::string SendTimePartner() { return SendTime(Person::kPartner); }
  GomValue BirthDateDeclarant() { return BirthDate(Person::kTaxpayer); }
  GomValue BirthDatePartner() { return BirthDate(Person::kPartner); }
  std::string CitizenNumberDeclarant() { return CitizenNumber(Person::kTaxpayer); }
  std::string CitizenNumberPartner() { return CitizenNumber(Person::kPartner); }
  std::string NameDeclarant() { return Name(Person::kTaxpayer); }
  std::string NamePartner() { return Name(Person::kPartner); }
  std::string PinDeclarant() { return Pin(Person::kTaxpayer); }
  std::string PinPartner() { return Pin(Person::kPartner); }
  void SetSendDoneDeclarant(bool done) { SetSendDone(Person::kTaxpayer, done); }
  [[nodiscard]] bool SentAndChangedDeclarant() { return SentAndChanged(Person::kTaxpayer); }
  [[nodiscard]] bool SentAndChangedPartner() { return SentAndChanged(Person::kPartner); }

  [[nodiscard, gnu::warn_unused_result]] bool IsJointRequest() override = 0;
  // Makes the person with that citizen number (or person key) current; false when no person
  // matches.
  [[nodiscard, gnu::warn_unused_result]] virtual bool SelectPersonBySofiNr(
      std::string_view key) = 0;

  // The current data file; without one, the default name (built from the taxpayer's citizen
  // number, which also writes the program settings) or the last run's file.
  virtual const std::string& DataFileName();
  // Whether the people under 27 rule of the wordings applies (false in the base).
  [[nodiscard, gnu::warn_unused_result]] bool UsesAge27Rule() override { return false; }

  // --- take-over of files of another year or kind -----------------------------------------
  [[nodiscard, gnu::warn_unused_result]] virtual bool StartOvernemen(int /*year*/,
                                                                     int /*typeCode*/) {
    return false;
  }
  [[nodiscard, gnu::warn_unused_result]] virtual bool OverneemWaarde(std::string_view path,
                                                                     std::string_view value) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool EindeOvernemen() = 0;
  virtual void SpareHook(const GomValue& /*value*/) {}

  // --- re-initialisation ---------------------------------------------------------------------
  // The first call builds and numbers the tree (and always counts as a reload). Then empties
  // every component (the cache invalidated, the current data file cleared), stamps the
  // supplier code and version and stores the chosen data and companion folders into the
  // settings. False when the tree could not be built.
  [[nodiscard]] bool Reinitialise(bool reload);
  [[nodiscard]] bool IsTreeBuilt() const { return treeBuilt_; }

  // --- files (the saved return itself is read and written by the saved-return file) --------
  void SetDataFilePath(std::string_view path);
  const std::string& CurrentDataFile() const { return dataFile_; }
  [[nodiscard]] bool ReloadDataFile();
  [[nodiscard]] FileState TestReadDataFile(const std::string& path);
  // Saves the current return (see DataFileName); a failure is reported (2016, 2040 or 2002).
  [[nodiscard]] bool SaveDataFile();
  [[nodiscard]] bool ReadFileSummary(const std::string& path, ReturnFileSummary* summary);
  // The saved-return file the root reads and writes through (owned); null: none yet.
  void SetSavedReturnStore(std::unique_ptr<SavedReturnStore> store);
  SavedReturnStore* GetSavedReturnStore() const { return store_.get(); }
  // Writes the program-settings records; false when any of them could not be written.
  [[nodiscard]] bool SaveSessionState();
  // The same where the caller goes on regardless: a failed write is reported with the settings
  // file's name.
  void SaveSessionStateOrReport() override;
  void MarkTakeOverDone();
  void SetTakeOverBusy(bool busy) { takeOverBusy_ = busy; }
  [[nodiscard]] bool IsTakeOverBusy() const { return takeOverBusy_; }
  char TakeOverMark() const { return takeOverMark_; }
  void SetTakeOverMark(char mark) { takeOverMark_ = mark; }
  // The file last opened is of another year or kind (it was taken over).
  [[nodiscard]] bool IsForeignFile() const { return foreignFile_; }
  void SetForeignFile(bool foreign) { foreignFile_ = foreign; }

  // --- the tree ----------------------------------------------------------------------------
  // The persons' returns; null before the tree exists.
  CAangifte* Return(Person person) const override;
  // The current person's return ("aangifte").
  CAangifte* CurrentReturn() const override;
  CSettings* Settings() const;
  CGomPrinter* Printer() const override;
  COntvink* Untick() const;
  CTxtRepl* Wording() const;
  CBeheer* FileManagement() const;
  Component* TakeOverAnswers() const;

 protected:
  // Fills a child array with one element of class T, only while it is empty.
  template <class T, class... Args>
  void CreateChild(ComponentArray& array, std::string_view name, const Args&... args) {
    if (!array.IsEmpty()) return;
    std::vector<std::unique_ptr<Component>> elements;
    elements.push_back(std::make_unique<T>(args...));
    array.Create(std::move(elements), name, this);
  }

  // Child arrays, in the order of the root's fields.
  ComponentArray aangever_;
  ComponentArray partner_;
  ComponentArray printerInst_;
  ComponentArray overnemenGeg_;
  ComponentArray settings_;
  ComponentArray beheer_;
  ComponentArray txt_;
  ComponentArray ontvink_;

 private:
  CVerzend* SendComponentOf(Person person) const;
  void StoreFoldersIntoSettings();
  // The file name of a saved return titled after a citizen number, in the data folder.
  std::string ReturnFilePath(std::string_view title) const;
  // Empties the return after the user chose to: re-initialisation, screen refresh, settings.
  // False when the tree could not be rebuilt.
  [[nodiscard]] bool EmptyReturn();
  // The toolbar's file mark: whether a data file is current.
  void MarkFileButton();
  bool takeOverBusy_ = false;
  char takeOverMark_ = 0;
  bool foreignFile_ = false;
  bool treeBuilt_ = false;
  std::string dataFile_;
  long fiscalDays_ = 0;
  std::unique_ptr<SavedReturnStore> store_;
};

// The root of the component's tree; null while the component hangs in no root's tree.
CGOM* GomRootOf(const Component& component);
