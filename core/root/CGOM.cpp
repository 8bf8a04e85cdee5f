/*
 * The root component of the object model: it builds and empties its tree, answers the member-table
 * values read by scripts and print layouts, and opens, saves and records return files.
 * Reinitialise must run once before the tree is usable. Each later call clears the calculation
 * cache, the transaction log and dataFile_. A file path runs from FileTitle through ReturnFilePath
 * and SetDataFilePath into dataFile_. The SavedReturnStore reads and writes that path, and
 * SaveSessionState records it with the take-over mark and folders. The per-person shortcuts reach
 * a person's send, personal and birth components through Return(person).
 */
#include "core/root/CGOM.h"

#include <cstdio>

#include "core/components/CAangifte.h"
#include "core/components/CGomPrinter.h"
#include "core/components/COntvink.h"
#include "core/components/CSettings.h"
#include "core/components/CSoFiNp.h"
#include "core/components/CTxtRepl.h"
#include "core/components/CVerzend.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/components/ModelHost.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/ScreenRefresh.h"
#include "core/root/SavedReturnStore.h"
#include "core/util/Files.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"

namespace {

// Set by the first CGOM constructed; later instances leave it alone, and a destructor clears it
// only when it points at that instance.
CGOM* theRoot = nullptr;

// The take-over answers until the product supplies its own class: no members.
class CGeenOvernemen : public Component {
 public:
  // The element has no children, so "overnemenGeg" holds one empty component unless the product's
  // root created its own element first, since CreateChild skips a filled array.
  void CreateChildren() override {}
};

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// The title of a saved return named after a citizen number: its first eight characters, only
// when they are digits. A number from a file or typed before it was checked may hold anything,
// and it must never become a path of its own ("../x", "/etc").
std::string CitizenNumberTitle(std::string_view number) {
  // substr never overruns: "12345" stays "12345" and is accepted when all digits, while
  // "123456789" becomes "12345678".
  const std::string_view title = number.substr(0, 8);
  // An empty title is what every caller takes as "no usable file name".
  if (title.empty()) return {};
  for (char c : title) {
    if (c < '0' || c > '9') return {};
  }
  return std::string(title);
}

bool HasFolderPart(std::string_view path) {
  // The colon counts too, so a drive-qualified name such as "C:x" is treated as having a folder
  // part.
  return path.find_first_of("/\\:") != std::string_view::npos;
}

// The extension of a path with its dot, upper case; empty without one.
std::string ExtensionOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t separator = path.find_last_of("/\\");
  // A dot before the last separator belongs to a folder: "dir.v1/file" has no extension, while
  // "a/b.txt" gives ".TXT".
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
    return {};
  }
  return AsciiUpper(path.substr(dot));
}

// The product's extension of saved returns, upper case with its dot.
std::string ProductExtension() {
  const ModelHost* host = CurrentModelHost();
  // Without a model host the extension is empty, and ReadFileSummary, which requires a non-empty
  // extension, then never treats a file as the product's.
  return host != nullptr ? AsciiUpper(host->GetDataFile(DataFile::kProductFile).Extension())
                         : std::string();
}

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kGomRows[] = {
    AttributeRow<&CGOM::versieNummer_>("versieNummer"),
    AttributeRow<&CGOM::leveranciersCode_>("leveranciersCode"),
    TransientRow<&CGOM::bOvernemenDone_>("bOvernemenDone"),
    TransientRow<&CGOM::bProgrammaEnDataVersiesGelijk_>("bProgrammaEnDataVersiesGelijk"),
    FunctionRow<&CGOM::VersieNummerApplicatie>("VersieNummerApplicatie"),
    FunctionRow<&CGOM::PRTBezigAangeverHeeftFiscalePartner>("PRTBezigAangeverHeeftFiscalePartner"),
    FunctionRow<&CGOM::PRTBezigPartner>("PRTBezigPartner"),
    FunctionRow<&CGOM::PRTVandaag>("PRTVandaag"),
    FunctionRow<&CGOM::PRTVoorblad>("PRTVoorblad"),
    FunctionRow<&CGOM::PRTNaam>("PRTNaam"),
    FunctionRow<&CGOM::PRTLabelNaam>("PRTLabelNaam"),
    FunctionRow<&CGOM::PRTBurgerServiceNummer>("PRTBurgerServiceNummer"),
    FunctionRow<&CGOM::PRTLabelBurgerServiceNummer>("PRTLabelBurgerServiceNummer"),
    FunctionRow<&CGOM::PRTDoneWaarschuwing>("PRTDoneWaarschuwing"),
    FunctionRow<&CGOM::VPersoonDone>("VPersoonDone"),
    FunctionRow<&CGOM::FiscaleDagenInAangifteJaar>("FiscaleDagenInAangifteJaar"),
    FunctionRow<&CGOM::VISUseScreenReader>("VISUseScreenReader"),
};
// The root's rows are linked to Component's table as their parent table.
constinit const MemberTable CGOM::kMemberTable{kGomRows, &Component::kMemberTable};

// --- construction ------------------------------------------------------------------------------

CGOM::CGOM() {
  // Only the first root constructed becomes theRoot and gets the version flag and day count below;
  // a later instance keeps fiscalDays_ at 0.
  if (theRoot != nullptr) return;
  theRoot = this;
  // Set before any file is read, so a fresh root starts with program and data versions counted as
  // equal.
  bProgrammaEnDataVersiesGelijk_.Stored().Assign(Bool(true));
  // Fixed once from the current tax year; FiscaleDagenInAangifteJaar reports this stored number,
  // not a fresh calculation.
  fiscalDays_ = DaysInYear(CurrentTaxYear());
}

CGOM::~CGOM() {
  if (theRoot == this) theRoot = nullptr;
}

CGOM* CGOM::Root() { return theRoot; }

CGOM* GomRootOf(const Component& component) {
  // Top is reached through a const_cast because the argument is const; dynamic_cast gives null
  // when the tree's top is not a CGOM.
  return dynamic_cast<CGOM*>(&const_cast<Component&>(component).Top());
}

void CGOM::SetSavedReturnStore(std::unique_ptr<SavedReturnStore> store) {
  store_ = std::move(store);
}

void CGOM::CreateChildren() {
  // The product's CreateChildren fills its own arrays before calling this, so each call here only
  // fills an array still empty.
  CreateChild<CSettings>(settings_, "settings");
  CreateChild<CBeheer>(beheer_, "beheer");
  CreateChild<CTxtRepl>(txt_, "txt");
  CreateChild<COntvink>(ontvink_, "ontvink");
  CreateChild<CGeenOvernemen>(overnemenGeg_, "overnemenGeg");
  CreateChild<CGomPrinter>(printerInst_, "printerInst");
}

// --- the tree ----------------------------------------------------------------------------------

CAangifte* CGOM::Return(Person person) const {
  // Any person other than kPartner maps to the taxpayer's array.
  return SingleChild<CAangifte>(person == Person::kPartner ? partner_ : aangever_);
}
CAangifte* CGOM::CurrentReturn() const { return Return(GomCurrentPerson()); }
CSettings* CGOM::Settings() const { return SingleChild<CSettings>(settings_); }
CGomPrinter* CGOM::Printer() const { return SingleChild<CGomPrinter>(printerInst_); }
COntvink* CGOM::Untick() const { return SingleChild<COntvink>(ontvink_); }
CTxtRepl* CGOM::Wording() const { return SingleChild<CTxtRepl>(txt_); }
CBeheer* CGOM::FileManagement() const { return SingleChild<CBeheer>(beheer_); }
Component* CGOM::TakeOverAnswers() const { return SingleChild<Component>(overnemenGeg_); }

// --- attributes --------------------------------------------------------------------------------

// --- functions ---------------------------------------------------------------------------------

GomValue CGOM::VersieNummerApplicatie() {
  // Gives "major.minor", e.g. version 3 and 12 give "3.12"; empty text when not applicable or
  // without a model host.
  if (!IsApplicable() || CurrentModelHost() == nullptr) return EmptyText();
  const ProgramIdentity& identity = ModelIdentity();
  return GomValue::FromText(std::to_string(identity.versionMajor) + "." +
                            std::to_string(identity.versionMinor));
}

GomValue CGOM::PRTBezigAangeverHeeftFiscalePartner() {
  // True only while the taxpayer is the current person and the product's fiscal-partner test is
  // true.
  return Bool(IsApplicable() && GomCurrentPerson() == Person::kTaxpayer &&
              HeeftFiscalePartner().IsTrue());
}

GomValue CGOM::PRTBezigPartner() {
  return Bool(IsApplicable() && GomCurrentPerson() == Person::kPartner);
}

GomValue CGOM::PRTVandaag() {
  // An empty value of Date kind rather than empty text, so a layout still receives a date.
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Date);
  return GomValue::CopyConstruct(GetToday());
}

GomValue CGOM::PRTVoorblad() { return Bool(IsApplicable() && ModelIdentity().IsPinEdition()); }

GomValue CGOM::PRTNaam() {
  CAangifte* person = CurrentReturn();
  if (!IsApplicable() || person == nullptr) return EmptyText();
  return GomValue::FromText(Read(person->sNaam_).Text());
}

GomValue CGOM::PRTLabelNaam() {
  return IsApplicable() ? GomValue::FromText(ModelMessageText(16153_msg)) : EmptyText();
}

GomValue CGOM::PRTBurgerServiceNummer() {
  CAangifte* person = CurrentReturn();
  // Also empty when the current return has no SoFi component.
  if (!IsApplicable() || person == nullptr || person->SoFi() == nullptr) return EmptyText();
  return person->SoFi()->TXTNr();
}

GomValue CGOM::PRTLabelBurgerServiceNummer() {
  return IsApplicable() ? GomValue::FromText(ModelMessageText(16154_msg)) : EmptyText();
}

GomValue CGOM::PRTDoneWaarschuwing() {
  return IsApplicable() ? GomValue::FromText(ModelMessageText(16152_msg)) : EmptyText();
}

GomValue CGOM::VPersoonDone() {
  // The static head is the one cache slot all calls share; Memoise keys it on this root, and
  // Reinitialise invalidates the whole cache.
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    CAangifte* declarant = Declarant();
    CAangifte* partner = Partner();
    // The partner is checked only with a fiscal partner. Example: taxpayer done with no fiscal
    // partner gives true; taxpayer done, fiscal partner, partner missing gives false.
    bool done = declarant != nullptr && Read(declarant->bDone_).IsTrue();
    if (done && HeeftFiscalePartner().IsTrue()) {
      done = partner != nullptr && Read(partner->bDone_).IsTrue();
    }
    return Bool(done);
  });
}

GomValue CGOM::FiscaleDagenInAangifteJaar() {
  GomValue days = GomValue::FromInt(fiscalDays_);
  // The flag is cleared so the day count is not marked as an amount.
  days.SetAmountFlag(false);
  return days;
}

GomValue CGOM::VISUseScreenReader() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  // False without a platform factory.
  return Bool(factory != nullptr && factory->GetScreenReaderMode());
}

// --- re-initialisation -------------------------------------------------------------------------

bool CGOM::Reinitialise(bool reload) {
  // SetupRoot returning non-zero means the tree could not be built; a first build always counts as
  // a reload.
  if (!treeBuilt_) {
    if (SetupRoot(*this) != 0) return false;
    treeBuilt_ = true;
    reload = true;
  }
  // Invalidated before the reset as well as after it, so no cached result computed from the old
  // values is read during the reset.
  CalcCache::Instance().InvalidateAll();
  // An emptied or reloaded return cannot be undone into the previous one: open screens find
  // their frames gone and their commit or cancel leaves the new return alone.
  TransactionLog::Instance().Reset();
  dataFile_.clear();
  const int root = RootIndex();
  // Components before the root index are reset downward to 0, then the rest from the last down to
  // the root itself. For example, root 3 of 6 resets 2, 1, 0, then 5, 4, 3. Null slots are
  // skipped.
  for (int i = root - 1; i >= 0; --i) {
    if (Component* c = ComponentAt(i)) c->ResetMembers(reload);
  }
  for (int i = ComponentCount() - 1; i >= root; --i) {
    if (Component* c = ComponentAt(i)) c->ResetMembers(reload);
  }
  const std::string edition = ModelMessageText(1500_msg);
  // The supplier code is the first four characters of that message text; a shorter text is kept
  // whole.
  Write(leveranciersCode_, GomValue::FromText(edition.substr(0, 4)), kForced);
  Write(versieNummer_, GomValue::FromText(ModelIdentity().versionText), kForced);
  Write(bProgrammaEnDataVersiesGelijk_, Bool(true), kForced);
  StoreFoldersIntoSettings();
  // Nothing computed from the old values survives the reset.
  CalcCache::Instance().InvalidateAll();
  return true;
}

void CGOM::StoreFoldersIntoSettings() {
  const DataFolders* folders = CurrentDataFolders();
  CSettings* settings = Settings();
  if (folders == nullptr || settings == nullptr) return;
  // Only folders actually chosen or present are stored; otherwise the settings keep their reset
  // values.
  if (folders->HasChosenDataFolder()) {
    settings->DataPath()->StoreDirectly(folders->GetChosenDataFolderText());
  }
  if (folders->HasCompanionFolder()) {
    settings->CompanionPath()->StoreDirectly(folders->GetCompanionFolder());
  }
}

// --- per-person shortcuts ----------------------------------------------------------------------

CVerzend* CGOM::SendComponentOf(Person person) const {
  CAangifte* aangifte = Return(person);
  // Null when the person has no return or no send component; each shortcut below then does nothing
  // or returns a default.
  return aangifte != nullptr ? aangifte->SendComponent() : nullptr;
}

void CGOM::SetSendType(Person person, char type) {
  if (CVerzend* send = SendComponentOf(person)) {
    Write(send->cVerzendType_, GomValue::FromChar(type), kForced);
  }
}

char CGOM::SendType(Person person) {
  CVerzend* send = SendComponentOf(person);
  // ' ' without a send component, the same default as ReturnFileSummary::sendType.
  return send != nullptr ? ValueAsChar(Read(send->cVerzendType_)) : ' ';
}

void CGOM::SetSendOk(Person person, bool ok) {
  if (CVerzend* send = SendComponentOf(person)) Write(send->bVerzendOk_, Bool(ok), kForced);
}

bool CGOM::SendOk(Person person) {
  CVerzend* send = SendComponentOf(person);
  return send != nullptr && Read(send->bVerzendOk_).IsTrue();
}

void CGOM::SetSendTime(Person person, std::string_view time) {
  if (CVerzend* send = SendComponentOf(person)) {
    Write(send->sVerzendTijdstip_, GomValue::FromText(time), kForced);
  }
}

std::string CGOM::SendTime(Person person) {
  CVerzend* send = SendComponentOf(person);
  return send != nullptr ? Read(send->sVerzendTijdstip_).Text() : std::string();
}

GomValue CGOM::BirthDate(Person person) {
  CAangifte* aangifte = Return(person);
  if (aangifte == nullptr || aangifte->Geboorte() == nullptr) {
    // An empty Date when there is no return or no birth component.
    return GomValue::WithKind(ValueKind::Date);
  }
  return Read(aangifte->Geboorte()->dGeboorte_);
}

std::string CGOM::CitizenNumber(Person person) {
  CAangifte* aangifte = Return(person);
  return aangifte != nullptr && aangifte->SoFi() != nullptr ? Read(aangifte->SoFi()->sNr_).Text()
                                                            : std::string();
}

std::string CGOM::Name(Person person) {
  CAangifte* aangifte = Return(person);
  return aangifte != nullptr ? Read(aangifte->sNaam_).Text() : std::string();
}

std::string CGOM::Pin(Person person) {
  CVerzend* send = SendComponentOf(person);
  CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
  return signature != nullptr ? ReadForced(signature->sPin1_).Text() : std::string();
}

void CGOM::SetSendDone(Person person, bool done) {
  if (CVerzend* send = SendComponentOf(person)) Write(send->bDone_, Bool(done), kForced);
}

bool CGOM::RequestSentInPart() {
  // Always the taxpayer's send component, whoever is the current person.
  CVerzend* send = SendComponentOf(Person::kTaxpayer);
  return send != nullptr && send->IsSentInPart();
}

bool CGOM::SentAndChanged(Person person) {
  CVerzend* send = SendComponentOf(person);
  return send != nullptr && send->CanSend().IsTrue();
}

// --- send state --------------------------------------------------------------------------------

bool CGOM::ResetSendStateAfterChange() {
  CVerzend* send = SendComponentOf(Person::kTaxpayer);
  // Nothing to confirm while the taxpayer's send is not recorded as done: the change may go ahead.
  if (send == nullptr || !ReadForced(send->bDone_).IsTrue()) return true;
  ModelHost* host = CurrentModelHost();
  // A refusal returns false before any state changes; without a host the reset proceeds unasked.
  if (host != nullptr && !host->ConfirmChangeOfSentRequest()) return false;
  send->ACTResetVerzendScherm();
  if (host != nullptr) host->ResetSendState();
  return true;
}

// --- files -------------------------------------------------------------------------------------

std::string CGOM::FileTitle(std::string_view nameText) {
  // With no name text the title comes from the taxpayer's number, which must be digits.
  if (nameText.empty()) return CitizenNumberTitle(CitizenNumberDeclarant());
  // A name text is a title, never a folder or a name that climbs out of the data folder.
  const std::string title(nameText.substr(0, 8));
  // The title is cut to 8 characters before the check: "../secret" becomes "../secre" and is
  // rejected for its '/'. "." and ".." carry no separator, so they are rejected by name.
  if (HasFolderPart(title) || title == "." || title == "..") return {};
  return title;
}

std::string CGOM::ReturnFilePath(std::string_view title) const {
  if (CurrentModelHost() == nullptr) return {};
  // Folder, title and lower-cased extension are joined with no separator added; for example, title
  // "12345678" with extension ".XYZ" ends in "12345678.xyz".
  return ModelDataFolder() + std::string(title) + AsciiLower(ProductExtension());
}

void CGOM::SetDataFilePath(std::string_view path) {
  const ModelHost* host = CurrentModelHost();
  std::string full(path);
  // A bare file name is put into the data folder only in the no-send edition or with a shared data
  // folder; otherwise it is kept as given.
  if (host != nullptr && !full.empty() && !HasFolderPart(full) &&
      (host->Identity().IsNoSendEdition() || host->UsesSharedDataFolder())) {
    full = ModelDataFolder() + full;
  }
  // A path the program cannot hold is not cut into another file's name.
  if (full.size() > kMaxDataFilePath) full.clear();
  dataFile_ = std::move(full);
}

const std::string& CGOM::DataFileName() {
  // A current file is returned as it is; only without one is a default looked for.
  if (!dataFile_.empty()) return dataFile_;
  // A default path from the citizen number is recorded at once in the program settings, so the
  // next run finds it.
  if (const std::string title = FileTitle({}); !title.empty()) {
    SetDataFilePath(ReturnFilePath(title));
    SaveSessionStateOrReport();
  } else {
    // Without a recorded file the name stays empty.
    [[maybe_unused]] const bool recorded = LoadSessionState();
  }
  return dataFile_;
}

FileState CGOM::TestReadDataFile(const std::string& path) {
  if (!store_) return FileState::kCannotRead;
  // The path may be the current data file itself: copied before the swap.
  std::string tested = path;
  // The store reads dataFile_, so the tested path is made current for this one call. The previous
  // file is swapped back whatever the result.
  std::swap(dataFile_, tested);
  const FileState state = store_->Read(dataFile_, true);
  std::swap(dataFile_, tested);
  return state;
}

bool CGOM::ReadDataFile(FileState* state) {
  // Without a store the answer is kCannotRead; state may be null.
  const FileState result = store_ ? store_->Read(dataFile_, false) : FileState::kCannotRead;
  if (state != nullptr) *state = result;
  return result == FileState::kOk;
}

bool CGOM::ReloadDataFile() {
  // With no current file nothing is read and the answer is false.
  return !dataFile_.empty() && TestReadDataFile(dataFile_) == FileState::kOk;
}

bool CGOM::SaveDataFile() {
  // The current data file, or the default one named after the citizen number.
  const std::string path = DataFileName();
  const FileState state = store_ ? store_->Write(path) : FileState::kCannotWrite;
  if (state == FileState::kOk) return true;
  // The failure is shown through the host with its state; without a host it is only returned as
  // false.
  if (ModelHost* host = CurrentModelHost()) host->ShowFileMessage(state);
  return false;
}

bool CGOM::ReadFileSummary(const std::string& path, ReturnFileSummary* summary) {
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr) return false;
  const std::string extension = ExtensionOf(path);
  const std::string productExtension = ProductExtension();
  const std::string templateExtension =
      AsciiUpper(host->GetDataFile(DataFile::kMessageTemplateFile).Extension());
  bool takeOver = false;
  // Document kinds are compared without regard to case; any enabled take-over kind with a matching
  // extension qualifies.
  for (const DocumentKind& kind : host->Identity().documentKinds) {
    if (kind.enabled && kind.kindMask == kDocumentTakeOver && !kind.extension.empty() &&
        AsciiUpper(kind.extension) == extension) {
      takeOver = true;
    }
  }
  // An empty extension never counts as a match, even when the product's own extension is empty.
  const bool product = !extension.empty() && extension == productExtension;
  const bool messageTemplate = !extension.empty() && extension == templateExtension;
  if (!product && !takeOver && !messageTemplate) return false;
  // A template file is offered to InterceptClose with reason 0; a claimed file yields false, and
  // the base never claims it.
  if (messageTemplate && InterceptClose(0, path)) return false;
  // A template file that is not claimed and is neither kind also yields false.
  if (!product && !takeOver) return false;
  if (!FileExists(path) || !store_) return false;
  ReturnFileSummary read;
  if (store_->ReadSummary(path, read) != FileState::kOk) return false;
  // The summary is filled only on success; passing null just tests that the summary can be read.
  if (summary != nullptr) *summary = std::move(read);
  return true;
}

bool CGOM::EmptyReturn() {
  if (!Reinitialise(true)) return false;
  if (ScreenRefresh* screens = CurrentScreens()) screens->RefreshCurrentScreen();
  SaveSessionStateOrReport();
  return true;
}

bool CGOM::OpenDataFile(const std::string& path, bool* changed, bool ask) {
  bool changedFlag = false;
  // A local flag stands in when the caller passes null, so *changed can always be written.
  if (changed == nullptr) changed = &changedFlag;
  *changed = false;
  ModelHost* host = CurrentModelHost();
  if (host == nullptr) return false;

  // 1. The file must read.
  const FileState tested = TestReadDataFile(path);
  // For a missing file, two warnings are asked; agreement empties the return and marks it changed,
  // and refusal returns false.
  if (tested == FileState::kMissing) {
    if (!AskWarningMessages({2005_msg, 2106_msg})) return false;
    *changed = true;
    return EmptyReturn();
  }
  if (tested != FileState::kOk) {
    host->ShowFileError(tested, path);
    return false;
  }

  // 2. Where it is kept: named after its own citizen number in the data folder.
  ReturnFileSummary summary;
  const FileState summaryState =
      store_ ? store_->ReadSummary(path, summary) : FileState::kCannotRead;
  if (summaryState != FileState::kOk) {
    host->ShowFileError(summaryState, path);
    return false;
  }
  const std::string title = CitizenNumberTitle(summary.citizenNumberDeclarant);
  // The target is where a taken-over file will be saved; its length is checked before anything is
  // reset.
  const std::string target = ReturnFilePath(title);
  if (target.size() >= kMaxDataFilePath) {
    host->ShowFileError(FileState::kPathTooLong, target);
    return true;
  }

  // 3. A file of another year or kind is taken over.
  foreignFile_ = false;
  const ProgramIdentity& identity = host->Identity();
  const bool otherYear = summary.taxYear != identity.taxYear;
  const bool otherType = summary.documentTypeCode != identity.documentTypeCode;
  if (otherYear || otherType) {
    // A taken-over file is saved under its citizen number: without a usable one it cannot be.
    if (title.empty()) {
      host->ShowFileError(FileState::kBadHeader, path);
      return false;
    }
    foreignFile_ = true;
    if (ask) {
      // Both differ gives 1902, only the year gives 1900, and only the type gives 1901; e.g.
      // another year of the same kind asks 1900, 1903, 1904.
      const MessageNumber which = otherYear && otherType ? 1902_msg
                                  : otherYear            ? 1900_msg
                                                         : 1901_msg;
      // Declining leaves the tree and the current file as they were.
      if (!AskWarningMessages({which, 1903_msg, 1904_msg})) return true;
    }
    // An existing file at the target must be confirmed before it is overwritten by the take-over.
    if (FileExists(target) && !AskWarningMessages({2100_msg, 2107_msg, 2102_msg})) return true;
  }

  // 4. Read it into an emptied tree.
  const bool foreign = foreignFile_;
  if (!Reinitialise(foreign)) return false;  // no tree to read into
  foreignFile_ = foreign;
  // ReadReturnFile is given no path, so the opened path is made current first.
  dataFile_ = path;
  FileState state = FileState::kOk;
  const bool read = host->ReadReturnFile(&state);
  if (read) {
    if (foreign) {
      // After reading, a taken-over file belongs under its own citizen-number name, so it is saved
      // there and not to the other-year file.
      dataFile_ = target;
      // Only a take-over that was saved under its own name counts as done; a failed save was
      // reported and the values stay in the tree for the next save.
      if (SaveDataFile()) {
        takeOverMark_ = 'J';
        Write(bOvernemenDone_, Bool(true), kForced);
      }
    } else if (!ReadForced(bProgrammaEnDataVersiesGelijk_).IsTrue()) {
      QueuedMessage question;
      question.kind = MessageKind::kWarning;
      question.buttonSet = ButtonSet::kOkCancel;
      question.text = host->GetMessageText(2115_msg);
      const MessageAnswer answer = CurrentMessageSink().ShowNow(question);
      if (answer == MessageAnswer::kOk || answer == MessageAnswer::kYes) {
        if (ScreenRefresh* screens = CurrentScreens()) screens->ReevaluateScreen();
      } else {
        *changed = true;
        if (!EmptyReturn()) return false;
      }
    }
    // Recorded after every successful read, taken over or not, so the next start knows this file.
    SaveSessionStateOrReport();
  } else {
    host->ShowFileError(state, path);
    // After a failed read the tree is emptied again, so no partly read return stays behind.
    if (!Reinitialise(true)) return false;
  }
  // The screen bindings are refreshed whether or not the read succeeded.
  if (ScreenRefresh* screens = CurrentScreens()) screens->RefreshScreenBindings();
  return read;
}

void CGOM::CheckReturnFileExists() {
  CAangifte* declarant = Declarant();
  CSoFiNp* soFi = declarant != nullptr ? declarant->SoFi() : nullptr;
  if (soFi == nullptr) return;
  const int component = soFi->Index();
  const int member = soFi->MemberIndex("sNr");
  // Only a change of sNr in the current transaction is considered.
  if (!TransLogHasChanged(component, member, false)) return;
  const GomValue number = ReadForced(soFi->sNr_);
  // Typing back the old number queues nothing.
  if (!ValueNotEquals(number, TransLogOldValue(component, member))) return;
  const std::string title = CitizenNumberTitle(number.Text());
  if (!title.empty() && FileExists(ReturnFilePath(title))) {
    GomQueueNumberedMessages(MessageKind::kWarning, {2110_msg}, nullptr);
  }
}

// --- program settings --------------------------------------------------------------------------

bool CGOM::LoadSessionState() {
  DataFolders* folders = CurrentDataFolders();
  if (folders == nullptr || !store_) return false;
  // The folder record is read up to 259 characters; an empty record leaves the data folder as it
  // was.
  if (auto folder = store_->ReadRecord(kSessionDataFolder, 259); folder && !folder->empty()) {
    // A chosen folder that is gone is reported below; the program then uses its default one.
    [[maybe_unused]] const bool usable = folders->SetChosenDataFolder(*folder);
    if (!IsExistingFolder(*folder)) {
      QueueMessageDialog(MessageKind::kWarning, ButtonSet::kOk, {}, ModelMessageText(2602_msg));
    }
  }
  bool found = false;
  // An empty record (written while no file was in use) names no file, not the data folder.
  if (auto last = store_->ReadRecord(kSessionLastFile, kMaxDataFilePath); last && !last->empty()) {
    // A record without a folder part is taken as a name inside the data folder.
    SetDataFilePath(HasFolderPart(*last) ? *last : folders->GetDataFolder() + *last);
    found = true;
  } else {
    dataFile_.clear();
  }
  if (auto mark = store_->ReadRecord(kSessionTakeOverMark, 1); mark && !mark->empty()) {
    // Only the record's first character is the mark.
    takeOverMark_ = (*mark)[0];
  }
  if (ModelIdentity().IsPinEdition()) {
    auto companion = store_->ReadRecord(kSessionCompanionFolder, kMaxDataFilePath);
    // Without a companion record, the companion folder is cleared.
    folders->SetCompanionFolder(companion ? *companion : std::string());
  }
  MarkFileButton();
  return found;
}

bool CGOM::SaveSessionState() {
  const DataFolders* folders = CurrentDataFolders();
  if (folders == nullptr || !store_) return false;
  // Every record is written even after one failed; the answer says whether all were.
  bool written = store_->WriteRecord(kSessionLastFile, dataFile_);
  if (ReadForced(bOvernemenDone_).IsTrue()) {
    // The mark is written only while bOvernemenDone_ is true, and that flag is cleared only after
    // a successful write, so a failed write is tried again at the next save.
    const bool marked = store_->WriteRecord(kSessionTakeOverMark, "J");
    if (marked) Write(bOvernemenDone_, Bool(false), kForced);
    written = written && marked;
  }
  // The write comes before the "&& written", so it runs even after an earlier failure instead of
  // being short-circuited.
  written = store_->WriteRecord(kSessionDataFolder, folders->HasChosenDataFolder()
                                                        ? folders->GetChosenDataFolderText()
                                                        : "") &&
            written;
  if (ModelIdentity().IsPinEdition()) {
    written =
        store_->WriteRecord(kSessionCompanionFolder,
                            folders->HasCompanionFolder() ? folders->GetCompanionFolder() : "") &&
        written;
  }
  MarkFileButton();
  return written;
}

void CGOM::SaveSessionStateOrReport() {
  // Without a store nothing is reported, since nothing could be written.
  if (SaveSessionState() || !store_) return;
  if (ModelHost* host = CurrentModelHost()) {
    host->ShowFileError(FileState::kWriteFailed,
                        host->GetDataFile(DataFile::kProgramSettings).FullPath());
  }
}

void CGOM::MarkFileButton() {
  if (ScreenRefresh* screens = CurrentScreens()) {
    // 1 while a data file is current, 0 otherwise.
    screens->MarkToolbarButton(ToolbarMark::kPrint, dataFile_.empty() ? 0 : 1);
  }
}

void CGOM::MarkTakeOverDone() {
  // Same marking as a successful take-over in OpenDataFile; the save then writes 'J' and clears
  // bOvernemenDone_ again.
  takeOverMark_ = 'J';
  Write(bOvernemenDone_, Bool(true), kForced);
  SaveSessionStateOrReport();
}
