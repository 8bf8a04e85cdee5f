#pragma once
// CAppl: the single application object. It carries the identity of the build (title, product
// code, tax year, version numbers, edition), the table of the program's data files and the
// folders they live in, the numbered message texts, the tax-year record and the open resource
// archives; it owns the GOM root. The user interface runs the start-up operations in this order:
//
//   StartApplication(programFolder)   creates the product's object (CreateAppl), its root, the
//                                     folders, opens the messages, reads the program settings and
//                                     determines the data folder
//   GetApplication()->OpenResources() checks the data files and opens the archives
//   GetApplication()->LoadParametersAndRoot()   loads the tax-year amounts, re-initialises the root
//
// Each answers false on failure with the explaining messages queued (MessageSink.h).
//
// CAppl is also the facade through which the form engine and the product reach the GOM, the undo
// log, the screens, files and sending (the free functions of ApplFacade.h and the members below).
// The product derives XRCAppl, fills the identity and the document kinds in its constructor and
// implements CreateRoot and Send.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/appl/MessageSink.h"
#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/data/TaxParameters.h"
#include "core/gom/GomHost.h"
#include "core/savefile/BuildStamp.h"
#include "core/text/MessageNumber.h"
#include "core/values/GomValue.h"

class CGOM;
class BaseController;

// Kind masks of the document kinds.
enum DocumentKindMask : int {
  kDocumentOwn = 1,       // the product's own files
  kDocumentTakeOver = 2,  // earlier files that can be taken over
  kDocumentPrefill = 4,   // pre-fill files
};

// A row of the table of data-file kinds the product accepts; row 0 is the product itself.
struct DocumentKind {
  std::string headerText;   // the exact first line of such a file, CR LF and 0x1A included
  std::string extension;    // with its dot: ".XRD"
  std::string description;  // "Tarvalon"
  int typeCode = 0;         // two ASCII letters, first in the high byte
  int year = 0;
  bool enabled = false;
  int kindMask = 0;
};

// Longest data or application-data folder the program accepts (characters, separator included).
inline constexpr std::size_t kMaxFolderLength = 235;

// Texts fixed in the program.
inline constexpr std::string_view kStartFailedText =
    "Kan programma niet starten.\nDe applicatie is mogelijk niet goed ge\xEFnstalleerd!";
inline constexpr std::string_view kErrorTitle = "Fout!";
inline constexpr std::string_view kPathTooLongTitle = "Pad te lang!";
inline constexpr std::string_view kDataFolderTooLongText =
    "Het pad waar de data bestanden worden geplaatst is te lang.\n\n";
inline constexpr std::string_view kAppDataFolderTooLongText =
    "Het pad waar de applicatie data bestanden worden geplaatst is te lang.\n\n";
inline constexpr std::string_view kFolderNotCreatedText = "Document map kon niet aangemaakt worden";
inline constexpr std::string_view kSettingMissingText =
    "De benodigde registry/ini instelling is niet gevonden.\r\nHet programma wordt beeindigd.";
inline constexpr std::string_view kCannotSendText =
    "Met deze versie van het programma kan niet worden verzonden.";
inline constexpr std::string_view kFileInUseText =
    "Bestand is in gebruik: %s\n\nU kunt deze aangifte op dit moment niet benaderen.";

// The file manager's way to open a chosen file.
class FileOpener {
 public:
  // A new return (isNew) or the named file; true on success.
  bool Open(std::string_view name, bool isNew);
};

class CAppl : public DataFileContext, public GomHost {
 public:
  CAppl(const CAppl&) = delete;
  CAppl& operator=(const CAppl&) = delete;

  // --- virtual operations, in slot order --------------------------------------------------------
  // The root's read of the current data file; true when the state is 0.
  virtual bool ReadReturnFile(int* state);
  // Called once after the message archive is open.
  virtual void Initialise() {}
  // The supplier code of sent messages: the edition code.
  virtual std::string GetSupplierCode() const { return editionCode_; }
  virtual char GetPlatformLetter() const { return 'W'; }
  virtual bool QueryOptionA() const { return false; }
  virtual bool UsesPin() const { return false; }
  virtual std::string FormCode() { return {}; }
  virtual std::string GetTextOptionA() const { return {}; }
  virtual std::string GetTextOptionB() const { return {}; }
  // True: the data folder comes from the setting, as in edition RZEM.
  virtual bool UsesSharedDataFolder() const { return false; }
  virtual bool QueryOptionB() const { return false; }
  virtual bool QueryOptionC() const { return false; }
  virtual bool QueryXmlOption() const { return false; }
  virtual bool QueryOptionD() const { return false; }
  virtual bool QueryOptionE() const { return false; }
  // The last check of CheckDataFileVersions; `missing` receives the path of a file that is not
  // there.
  virtual bool ResourceFilesPresent(std::string* /*missing*/) const { return true; }
  // Whether the program is past its deadline (callers then show message 1810).
  virtual bool AfterDeadline() const;
  virtual bool SupportsPrefill() const { return false; }
  // The root's InterceptClose (true: the root claims the close or the file).
  virtual bool QueryRootOption(int reason, std::string_view fileName);
  virtual bool SnapshotUntickRules(std::string_view screenName);
  virtual bool ApplyUntickRules(std::string_view screenName);
  virtual void ReevaluateScreen();
  // The product's send operation (see SendReturn).
  virtual bool Send() = 0;
  virtual void ResetSendState();
  virtual void RefreshAfterLoad();
  virtual void SetLoading(bool /*loading*/) {}
  virtual bool QueryOptionF() const { return false; }
  virtual ~CAppl();
  // Creates the product's root (SetDataRoot) and reserves the calculation cache.
  virtual bool CreateRoot() = 0;
  // The text of a numbered "@@nn" placeholder; empty in this product.
  virtual std::string PlaceholderFillerText(int /*number*/) { return {}; }

  // --- identity ---------------------------------------------------------------------------------
  // The build stamp written after the summary of every saved return: derived from the member
  // tables of this build, so a file of another build is restored by path (empty before the
  // tree is numbered).
  std::string GetBuildStamp() const { return savefile::BuildStamp(); }
  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& GetProductCode() const { return productCode_; }
  void SetProductCode(std::string code) { productCode_ = std::move(code); }
  std::uint16_t GetDocumentTypeCode() const { return documentTypeCode_; }
  void SetDocumentTypeCode(std::uint16_t code) { documentTypeCode_ = code; }
  int GetTaxYear() const { return taxYear_; }
  // Also the tax year the value checks use (CurrentTaxYear).
  void SetTaxYear(int year);
  std::uint8_t GetVersionMajor() const { return versionMajor_; }
  void SetVersionMajor(std::uint8_t v) { versionMajor_ = v; }
  std::uint8_t GetVersionMinor() const { return versionMinor_; }
  void SetVersionMinor(std::uint8_t v) { versionMinor_ = v; }
  std::uint16_t GetBuildNumber() const { return buildNumber_; }
  void SetBuildNumber(std::uint16_t v) { buildNumber_ = v; }
  std::uint16_t GetRevisionNumber() const { return revisionNumber_; }
  void SetRevisionNumber(std::uint16_t v) { revisionNumber_ = v; }
  const std::string& GetVersionText() const { return versionText_; }
  void SetVersionText(std::string text) { versionText_ = std::move(text); }
  // The text of message 1500 once the messages are open; empty before.
  const std::string& GetEditionCode() const { return editionCode_; }
  void SetEditionCode(std::string code) { editionCode_ = std::move(code); }
  const std::string& GetExtraCode() const { return extraCode_; }
  void SetExtraCode(std::string code) { extraCode_ = std::move(code); }
  const std::string& GetDeadlineDateText() const { return deadlineDateText_; }
  void SetDeadlineDateText(std::string text) { deadlineDateText_ = std::move(text); }
  int GetDeadlineYearOffset() const { return deadlineYearOffset_; }
  void SetDeadlineYearOffset(int offset) { deadlineYearOffset_ = offset; }
  int GetDeadlineYear() const { return taxYear_ + deadlineYearOffset_; }
  void SetHelpTopicA(int topic) { helpTopicA_ = topic; }
  void SetHelpTopicB(int topic) { helpTopicB_ = topic; }
  void SetHelpTopicC(int topic) { helpTopicC_ = topic; }
  void SetFileManagerHelpTopic(int topic) { fileManagerHelpTopic_ = topic; }
  void SetSendHelpTopic(int topic) { sendHelpTopic_ = topic; }
  int GetHelpTopicA() const { return helpTopicA_; }
  int GetHelpTopicB() const { return helpTopicB_; }
  int GetHelpTopicC() const { return helpTopicC_; }
  int GetFileManagerHelpTopic() const { return fileManagerHelpTopic_; }
  int GetSendHelpTopic() const { return sendHelpTopic_; }

  // --- data-file table --------------------------------------------------------------------------
  CFileVersion& GetDataFile(DataFile which) const;
  CFileVersion& GetProgramFile() const { return GetDataFile(DataFile::kProgram); }
  CFileVersion& GetResourceFile() const { return GetDataFile(DataFile::kResourceArchive); }
  CFileVersion& GetHelpFile() const { return GetDataFile(DataFile::kHelp); }
  CFileVersion& GetProductFile() const { return GetDataFile(DataFile::kProductFile); }
  CFileVersion& GetMessageTemplateFile() const {
    return GetDataFile(DataFile::kMessageTemplateFile);
  }
  CFileVersion& GetProgramDataFile() const { return GetDataFile(DataFile::kProgramSettings); }
  CFileVersion& GetExplanationFile() const { return GetDataFile(DataFile::kExplanations); }
  CFileVersion& GetScreensFile() const { return GetDataFile(DataFile::kScreens); }
  CFileVersion& GetMessagesFile() const { return GetDataFile(DataFile::kMessages); }
  CFileVersion& GetPrintFile() const { return GetDataFile(DataFile::kPrintLayouts); }
  CFileVersion& GetEdifactFile() const { return GetDataFile(DataFile::kMessageTemplates); }
  CFileVersion& GetCertificateFile() const { return GetDataFile(DataFile::kCertificate); }
  CFileVersion& GetAmountsFile() const { return GetDataFile(DataFile::kAmounts); }
  CFileVersion& GetConnectionSettingsFile() const {
    return GetDataFile(DataFile::kConnectionSettings);
  }

  // DataFileContext: what the file names and folders are made of.
  std::string ProductCode() const override { return productCode_; }
  std::uint16_t DocumentTypeCode() const override { return documentTypeCode_; }
  int TaxYear() const override { return taxYear_; }
  std::string Folder(FileFolder folder) const override;

  // --- document kinds ---------------------------------------------------------------------------
  std::span<const DocumentKind> GetDocumentKinds() const { return documentKinds_; }
  std::vector<DocumentKind>& DocumentKinds() { return documentKinds_; }
  // Each row's enabled flag becomes whether its kind mask meets the mask; nothing when row 0 has
  // no extension.
  void EnableDocumentKinds(int mask);
  void EnableAllDocumentKinds();

  // --- folders ----------------------------------------------------------------------------------
  // Stores the folder with a path separator appended when it does not end in one.
  void SetProgramFolder(std::string_view folder);
  const std::string& GetProgramFolder() const { return programFolder_; }
  const std::string& GetResourceFolder() const { return resourceFolder_; }
  // Determines the data folder (see the source file for the three sources); false with the
  // explaining message queued. `chosen`: a chosen folder to use instead of the stored one.
  bool DetermineDataFolder(std::optional<std::string_view> chosen = std::nullopt);
  const std::string& GetDataFolder() const { return dataFolder_; }
  // The per-user application-data folder, determined (and created) on first use; empty after a
  // failure, which is then queued.
  const std::string& GetAppDataFolder() const;
  bool DetermineAppDataFolder() const;
  // Stores the chosen folder, sets the flag and determines the data folder again.
  bool SetChosenDataFolder(std::string_view folder);
  // Stores the chosen folder as the program settings hold it (no determination).
  void SetChosenDataFolderValue(bool chosen, std::string_view folder);
  bool HasChosenDataFolder() const { return chosenDataFolderFlag_; }
  const std::string& GetChosenDataFolderText() const { return chosenDataFolder_; }
  // Stores the companion-program folder with a backslash appended when non-empty and missing.
  void SetCompanionFolder(std::string_view folder);
  bool HasCompanionFolder() const { return companionFolderFlag_; }
  const std::string& GetCompanionFolder() const { return companionFolder_; }
  // The folder exists and is readable and writable.
  static bool IsExistingFolder(std::string_view folder);

  // --- messages ---------------------------------------------------------------------------------
  // The text of a numbered message (the list is read on first use).
  std::string GetMessageText(MessageNumber number, bool* found = nullptr);
  bool IsMessageListLoaded() const { return messages_ && messages_->IsLoaded(); }
  // The text of a file state's message with the file name filled into its "%s" (the current data
  // file's path when the name is empty).
  std::string FormatFileMessage(int state, std::string_view name = {});
  // Queues that text as an error.
  void ShowFileError(int state, std::string_view name = {});
  // Queues message 2016 (kind 10), 2040 (kind 11) or 2002 with the current data file's path.
  void ShowFileMessage(int kind);
  // The about text, cut to capacity - 1 characters.
  std::string GetAboutText(std::size_t capacity = 1024);
  // Queues a message dialog (MessageSink.h).
  void QueueMessage(int kind, int buttonSet, std::string_view title, std::string_view text,
                    BaseController* owner = nullptr);

  // --- archives ---------------------------------------------------------------------------------
  const char* GetResource(std::string_view name, std::string_view key, std::size_t* size = nullptr);
  void ReleaseResource(std::string_view key);
  bool HasResource(std::string_view name, std::string_view key) const;
  RepositorySet& Repositories() { return repositories_; }

  // --- start-up ---------------------------------------------------------------------------------
  bool OpenResources();
  bool LoadParametersAndRoot();
  bool CheckDataFileVersions();
  bool OpenMessages();
  bool BuildResourceFolder();

  // --- tax-year parameters ----------------------------------------------------------------------
  // The record, loaded on first use (null when the amounts file cannot be read).
  const TaxParameters* GetTaxParameters();
  void FreeTaxParameters();

  // --- GomHost ----------------------------------------------------------------------------------
  int CurrentPerson() const override;
  void NotifyValueChanged(int component, int member) override;
  void QueueNumberedMessages(int kind, std::span<const MessageNumber> numbers,
                             BaseController* owner) override;
  void QueueMessageText(int kind, std::string_view text, BaseController* owner) override;

  // --- facade: undo log
  // ---------------------------------------------------------------------------
  bool BeginTransaction();
  bool CommitTransaction();
  bool RollbackTransaction();
  bool HasChanged(int component, int member, bool storedOnly) const;
  bool IsTransactionActive() const;
  void MarkTransactionChanged(bool changed);

  // --- facade: data root ------------------------------------------------------------------------
  CGOM* GetDataRoot() const { return root_.get(); }
  // Takes the product's root (CreateRoot).
  void SetDataRoot(std::unique_ptr<CGOM> root);
  // Frees the root (ReleaseDataModel).
  void ReleaseRoot();
  bool GetRootStateFlag() const;
  void NotifyRoot(int value);

  // --- facade: screens (through the form engine)
  // --------------------------------------------------
  void RefreshScreenBindings();
  void RefreshCurrentScreen();
  bool OpenScreen(std::string_view fileName);
  bool ChooseDirectory(std::string_view folder);
  std::string GetCurrentScreenValue();
  bool CommitAndCloseScreen();
  bool OpenProgressScreen();
  void NotifyCurrentScreen();
  void CloseCurrentScreen();
  bool OpenFileScreen();
  void MarkToolbarButton(int kind, int value);
  bool PrintWithScript(std::string_view script, int a, std::string* output, int b);
  std::string GetCurrencySignText();
  bool IsModifierKeyDown(int keys);

  // --- facade: files ----------------------------------------------------------------------------
  bool ReinitialiseRoot();
  bool LoadProgramSettings();
  bool SaveProgramSettings();
  bool SaveReturn();
  bool OpenReturnFile(std::string_view path);
  bool ClearReturn();
  int OpenPrefillFile(std::string_view name);
  bool FinishPrefill();
  // The current data file's path (empty without a root).
  std::string CurrentDataFileName();
  FileOpener& GetFileOpener() { return fileOpener_; }

  // --- facade: sending --------------------------------------------------------------------------
  bool SendReturn();
  bool SendMessageAndBackup(const std::vector<std::string>& citizenNumbers,
                            std::string_view messageType);
  bool SendViaBrowser(std::string_view urlPath, std::string_view digestPath,
                      const std::vector<std::string>& citizenNumbers);

  // --- display formats (DisplayFormat.h)
  // ----------------------------------------------------------
  static bool HasPlaceholders(std::string_view text);
  // Fills the "@@" placeholders of the text; capacity counts the terminating byte of the
  // callers' buffers (the text ends at most capacity - 1 long). True when it fits.
  bool ReplacePlaceholders(std::string& text, int capacity, bool keepMode);
  // Formats a value text by a format letter, with currency "EUR" and character 'e'.
  void FormatValueText(std::string& text, int width, char letter, std::string_view pattern);

 protected:
  // Sets up the data-file table; the singleton is registered by the derived constructor's end
  // (RegisterSingleton) so that a half-built object is never visible.
  CAppl();
  void RegisterSingleton();

 private:
  friend bool StartApplication(std::string_view programFolder);
  friend void DestroyApplication();

  std::string MakeDefaultDataFolder() const;
  // Creates a missing folder with its parents, readable by the user alone.
  static bool CreateUserFolder(const std::string& folder);
  void QueueFolderMessage(std::string_view text, const std::string& title) const;
  // Refuses a folder longer than the limit (with tooLongText and the folder) and creates it when
  // missing; false with the explaining message queued.
  bool PrepareUserFolder(const std::string& folder, std::string_view tooLongText) const;

  std::string programFolder_;
  std::string resourceFolder_;
  std::string dataFolder_;
  mutable std::string appDataFolder_;
  mutable bool appDataFolderTried_ = false;
  std::string title_;
  std::string productCode_;
  std::uint16_t documentTypeCode_ = 0;
  int taxYear_ = 2013;
  std::uint8_t versionMajor_ = 0;
  std::uint8_t versionMinor_ = 0;
  std::uint16_t buildNumber_ = 0;
  std::uint16_t revisionNumber_ = 0;
  std::string versionText_;
  std::string editionCode_;
  std::string extraCode_;
  std::array<std::unique_ptr<CFileVersion>, kDataFileKinds.size()> dataFiles_;
  std::string deadlineDateText_;
  int deadlineYearOffset_ = 0;
  int helpTopicA_ = -1;
  int helpTopicB_ = -1;
  int fileManagerHelpTopic_ = -1;
  int sendHelpTopic_ = -1;
  int helpTopicC_ = -1;
  std::unique_ptr<MessageCatalog> messages_;
  std::unique_ptr<TaxParameters> taxParameters_;
  FileOpener fileOpener_;
  bool chosenDataFolderFlag_ = false;
  std::string chosenDataFolder_;
  bool companionFolderFlag_ = false;
  std::string companionFolder_;
  RepositorySet repositories_;
  std::vector<DocumentKind> documentKinds_;
  std::unique_ptr<CGOM> root_;
};

// --- singleton
// -------------------------------------------------------------------------------------
CAppl* GetApplication();
bool ApplicationExists();
// At exit: releases the display-format state and the form engine's pending controllers, deletes
// the application object.
void DestroyApplication();

// --- start-up, step 1 (the object's own steps are OpenResources and LoadParametersAndRoot)
// ---------
bool StartApplication(std::string_view programFolder);

// --- document kinds
// -------------------------------------------------------------------------------- The first row
// whose kind mask equals the value; row 0 when none does or the value is 0 (null without an
// application or rows).
const DocumentKind* FindDocumentKind(int mask);

// --- editions (false without an application or edition code)
// ----------------------------------------
bool IsNoSendEdition();     // "RZEM"
bool IsTestEdition();       // "TEST"
bool IsNonFinalEdition();   // "XXXX"
bool IsPinEdition();        // the eleven PIN editions
bool IsKnownProductType();  // the document type code is one of three codes of other products
// The same tests on a given code.
bool IsNoSendEditionCode(std::string_view code);
bool IsPinEditionCode(std::string_view code);

// --- folders of earlier files
// ------------------------------------------------------------------------ The data folder of the
// earlier files of a document-kind row (a take-over source), or nothing.
std::optional<std::string> FindEarlierDataFolder(int row);
bool HasEarlierDataFolder();

// --- messages
// -------------------------------------------------------------------------------------- Joins the
// texts of the numbers (0 skipped) and asks them at once as a question (kind 2, button set 2, no
// title); true when the answer is yes.
bool AskWarningMessages(std::initializer_list<MessageNumber> numbers);
// The joined texts of the numbers (0 skipped), no separator.
std::string JoinMessageTexts(std::span<const MessageNumber> numbers);

// --- keyed records of another program-settings file
// --------------------------------------------------- The saved-return file registers its
// keyed-record reader: the text of record `key` of a file (with its expected header), or nothing
// when the file or the record is absent. FindEarlierDataFolder uses it for the earlier program's
// settings.
using KeyedRecordReader =
    std::function<std::optional<std::string>(const CFileVersion& file, int key)>;
void SetKeyedRecordReader(KeyedRecordReader reader);

// --- backup after a PIN send
// ---------------------------------------------------------------------- The batch operations
// register the backup of the saved return; SendMessageAndBackup runs it after a successful send.
// Without one registered the backup answers false.
using ReturnBackupHandler = std::function<bool()>;
void SetReturnBackupHandler(ReturnBackupHandler handler);
bool BackupReturnAfterSend();

#include "core/appl/ApplFacade.h"
