#include "core/root/CGOM.h"

#include <cstdio>

#include "core/appl/CAppl.h"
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
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/SavedReturnStore.h"
#include "core/util/Files.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"

namespace {

CGOM* theRoot = nullptr;

// The take-over answers until the product supplies its own class: no members.
class CGeenOvernemen : public Component {
 public:
  void CreateChildren() override {}
};

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// The title of a saved return named after a citizen number: its first eight characters, only
// when they are digits. A number from a file or typed before it was checked may hold anything,
// and it must never become a path of its own ("../x", "/etc").
std::string CitizenNumberTitle(std::string_view number) {
  const std::string_view title = number.substr(0, 8);
  if (title.empty()) return {};
  for (char c : title) {
    if (c < '0' || c > '9') return {};
  }
  return std::string(title);
}

bool HasFolderPart(std::string_view path) {
  return path.find_first_of("/\\:") != std::string_view::npos;
}

// The extension of a path with its dot, upper case; empty without one.
std::string ExtensionOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t separator = path.find_last_of("/\\");
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
    return {};
  }
  return AsciiUpper(path.substr(dot));
}

int TaxYearNow() {
  const CAppl* application = GetApplication();
  return application != nullptr ? application->GetTaxYear() : CurrentTaxYear();
}

std::string MessageText(MessageNumber number) {
  CAppl* application = GetApplication();
  return application != nullptr ? application->GetMessageText(number) : std::string();
}

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kGomRows[] = {
    AttributeRow<&CGOM::versieNummer>("versieNummer"),
    AttributeRow<&CGOM::leveranciersCode>("leveranciersCode"),
    TransientRow<&CGOM::bOvernemenDone>("bOvernemenDone"),
    TransientRow<&CGOM::bProgrammaEnDataVersiesGelijk>("bProgrammaEnDataVersiesGelijk"),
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
constinit const MemberTable CGOM::kMemberTable{kGomRows, &Component::kMemberTable};

// --- construction ------------------------------------------------------------------------------

CGOM::CGOM()
    : versieNummer_(TextWithMaximum(3)),
      leveranciersCode_(TextWithMaximum(4)),
      bOvernemenDone_(GomValue::WithKind(ValueKind::Bool)),
      bProgrammaEnDataVersiesGelijk_(GomValue::WithKind(ValueKind::Bool)) {
  if (theRoot != nullptr) return;
  theRoot = this;
  bProgrammaEnDataVersiesGelijk_.Assign(Bool(true));
  fiscalDays_ = DaysInYear(TaxYearNow());
}

CGOM::~CGOM() {
  if (theRoot == this) theRoot = nullptr;
}

CGOM* CGOM::Root() { return theRoot; }

void CGOM::SetSavedReturnStore(std::unique_ptr<SavedReturnStore> store) {
  store_ = std::move(store);
}

void CGOM::CreateChildren() {
  CreateChild<CSettings>(settings_, "settings");
  CreateChild<CBeheer>(beheer_, "beheer");
  CreateChild<CTxtRepl>(txt_, "txt");
  CreateChild<COntvink>(ontvink_, "ontvink");
  CreateChild<CGeenOvernemen>(overnemenGeg_, "overnemenGeg");
  CreateChild<CGomPrinter>(printerInst_, "printerInst");
}

// --- the tree ----------------------------------------------------------------------------------

CAangifte* CGOM::PersonIn(const ComponentArray& array) { return SingleChild<CAangifte>(array); }
CAangifte* CGOM::Declarant() const { return PersonIn(aangever_); }
CAangifte* CGOM::Partner() const { return PersonIn(partner_); }
CAangifte* CGOM::CurrentReturn() const { return GomCurrentPerson() == 1 ? Partner() : Declarant(); }
CSettings* CGOM::Settings() const { return SingleChild<CSettings>(settings_); }
CGomPrinter* CGOM::Printer() const { return SingleChild<CGomPrinter>(printerInst_); }
COntvink* CGOM::Untick() const { return SingleChild<COntvink>(ontvink_); }
CTxtRepl* CGOM::Wording() const { return SingleChild<CTxtRepl>(txt_); }
CBeheer* CGOM::FileManagement() const { return SingleChild<CBeheer>(beheer_); }
Component* CGOM::TakeOverAnswers() const { return SingleChild<Component>(overnemenGeg_); }

CVerzend* CGOM::SendComponentOf(CAangifte* person) const {
  return person != nullptr ? person->SendComponent() : nullptr;
}

// --- attributes --------------------------------------------------------------------------------

GomValue CGOM::versieNummer(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(versieNummer_, "versieNummer", a, force, notify);
}

GomValue CGOM::leveranciersCode(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(leveranciersCode_, "leveranciersCode", a, force, notify);
}

GomValue CGOM::bOvernemenDone(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bOvernemenDone_, "bOvernemenDone", a, force, notify);
}

GomValue CGOM::bProgrammaEnDataVersiesGelijk(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bProgrammaEnDataVersiesGelijk_, "bProgrammaEnDataVersiesGelijk", a, force,
                         notify);
}

// --- functions ---------------------------------------------------------------------------------

GomValue CGOM::VersieNummerApplicatie() {
  const CAppl* application = GetApplication();
  if (!IsApplicable() || application == nullptr) return EmptyText();
  return GomValue::FromText(std::to_string(application->GetVersionMajor()) + "." +
                            std::to_string(application->GetVersionMinor()));
}

GomValue CGOM::PRTBezigAangeverHeeftFiscalePartner() {
  return Bool(IsApplicable() && GomCurrentPerson() == 0 && HeeftFiscalePartner().IsTrue());
}

GomValue CGOM::PRTBezigPartner() { return Bool(IsApplicable() && GomCurrentPerson() == 1); }

GomValue CGOM::PRTVandaag() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Date);
  return GomValue::CopyConstruct(GetToday());
}

GomValue CGOM::PRTVoorblad() { return Bool(IsApplicable() && IsPinEdition()); }

GomValue CGOM::PRTNaam() {
  CAangifte* person = CurrentReturn();
  if (!IsApplicable() || person == nullptr) return EmptyText();
  return GomValue::FromText(person->sNaam(GomValue(), false, false).Text());
}

GomValue CGOM::PRTLabelNaam() {
  return IsApplicable() ? GomValue::FromText(MessageText(16153_msg)) : EmptyText();
}

GomValue CGOM::PRTBurgerServiceNummer() {
  CAangifte* person = CurrentReturn();
  if (!IsApplicable() || person == nullptr || person->SoFi() == nullptr) return EmptyText();
  return person->SoFi()->TXTNr();
}

GomValue CGOM::PRTLabelBurgerServiceNummer() {
  return IsApplicable() ? GomValue::FromText(MessageText(16154_msg)) : EmptyText();
}

GomValue CGOM::PRTDoneWaarschuwing() {
  return IsApplicable() ? GomValue::FromText(MessageText(16152_msg)) : EmptyText();
}

GomValue CGOM::VPersoonDone() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    CAangifte* declarant = Declarant();
    CAangifte* partner = Partner();
    bool done = declarant != nullptr && declarant->bDone(GomValue(), false, false).IsTrue();
    if (done && HeeftFiscalePartner().IsTrue()) {
      done = partner != nullptr && partner->bDone(GomValue(), false, false).IsTrue();
    }
    return Bool(done);
  });
}

GomValue CGOM::FiscaleDagenInAangifteJaar() {
  GomValue days = GomValue::FromInt(fiscalDays_);
  days.SetAmountFlag(false);
  return days;
}

GomValue CGOM::VISUseScreenReader() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return Bool(factory != nullptr && factory->GetScreenReaderMode());
}

// --- re-initialisation -------------------------------------------------------------------------

bool CGOM::Reinitialise(bool reload) {
  if (!treeBuilt_) {
    if (SetupRoot(*this) != 0) return false;
    treeBuilt_ = true;
    reload = true;
  }
  CalcCache::Instance().InvalidateAll();
  // An emptied or reloaded return cannot be undone into the previous one: open screens find
  // their frames gone and their commit or cancel leaves the new return alone.
  TransactionLog::Instance().Reset();
  dataFile_.clear();
  const int root = RootIndex();
  for (int i = root - 1; i >= 0; --i) {
    if (Component* c = ComponentAt(i)) c->ResetMembers(reload);
  }
  for (int i = ComponentCount() - 1; i >= root; --i) {
    if (Component* c = ComponentAt(i)) c->ResetMembers(reload);
  }
  const std::string edition = MessageText(1500_msg);
  leveranciersCode(GomValue::FromText(edition.substr(0, 4)), true, false);
  const CAppl* application = GetApplication();
  versieNummer(GomValue::FromText(application != nullptr ? application->GetVersionText() : ""),
               true, false);
  bProgrammaEnDataVersiesGelijk(Bool(true), true, false);
  StoreFoldersIntoSettings();
  // Nothing computed from the old values survives the reset.
  CalcCache::Instance().InvalidateAll();
  return true;
}

void CGOM::StoreFoldersIntoSettings() {
  const CAppl* application = GetApplication();
  CSettings* settings = Settings();
  if (application == nullptr || settings == nullptr) return;
  if (application->HasChosenDataFolder()) {
    settings->DataPath()->StoreDirectly(application->GetChosenDataFolderText());
  }
  if (application->HasCompanionFolder()) {
    settings->CompanionPath()->StoreDirectly(application->GetCompanionFolder());
  }
}

// --- per-person shortcuts ----------------------------------------------------------------------

void CGOM::SetSendType(char type) {
  if (CVerzend* send = SendComponentOf(CurrentReturn())) {
    send->cVerzendType(GomValue::FromChar(type), true, false);
  }
}

char CGOM::SendType() {
  CVerzend* send = SendComponentOf(CurrentReturn());
  return send != nullptr ? ValueAsChar(send->cVerzendType(GomValue(), false, false)) : ' ';
}

void CGOM::SetSendOk(bool ok) {
  if (CVerzend* send = SendComponentOf(CurrentReturn())) {
    send->bVerzendOk(Bool(ok), true, false);
  }
}

bool CGOM::SendOk() {
  CVerzend* send = SendComponentOf(CurrentReturn());
  return send != nullptr && send->bVerzendOk(GomValue(), false, false).IsTrue();
}

void CGOM::SetSendTime(std::string_view time) {
  if (CVerzend* send = SendComponentOf(CurrentReturn())) {
    send->sVerzendTijdstip(GomValue::FromText(time), true, false);
  }
}

std::string CGOM::SendTime() {
  CVerzend* send = SendComponentOf(CurrentReturn());
  return send != nullptr ? send->sVerzendTijdstip(GomValue(), false, false).Text() : std::string();
}

std::string CGOM::SendTimeDeclarant() {
  CVerzend* send = SendComponentOf(Declarant());
  return send != nullptr ? send->sVerzendTijdstip(GomValue(), false, false).Text() : std::string();
}

std::string CGOM::SendTimePartner() {
  CVerzend* send = SendComponentOf(Partner());
  return send != nullptr ? send->sVerzendTijdstip(GomValue(), false, false).Text() : std::string();
}

GomValue CGOM::BirthDateDeclarant() {
  CAangifte* person = Declarant();
  if (person == nullptr || person->Geboorte() == nullptr)
    return GomValue::WithKind(ValueKind::Date);
  return person->Geboorte()->dGeboorte(GomValue(), false, false);
}

GomValue CGOM::BirthDatePartner() {
  CAangifte* person = Partner();
  if (person == nullptr || person->Geboorte() == nullptr)
    return GomValue::WithKind(ValueKind::Date);
  return person->Geboorte()->dGeboorte(GomValue(), false, false);
}

std::string CGOM::CitizenNumberDeclarant() {
  CAangifte* person = Declarant();
  return person != nullptr && person->SoFi() != nullptr
             ? person->SoFi()->sNr(GomValue(), false, false).Text()
             : std::string();
}

std::string CGOM::CitizenNumberPartner() {
  CAangifte* person = Partner();
  return person != nullptr && person->SoFi() != nullptr
             ? person->SoFi()->sNr(GomValue(), false, false).Text()
             : std::string();
}

std::string CGOM::NameDeclarant() {
  CAangifte* person = Declarant();
  return person != nullptr ? person->sNaam(GomValue(), false, false).Text() : std::string();
}

std::string CGOM::NamePartner() {
  CAangifte* person = Partner();
  return person != nullptr ? person->sNaam(GomValue(), false, false).Text() : std::string();
}

std::string CGOM::PinDeclarant() {
  CVerzend* send = SendComponentOf(Declarant());
  CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
  return signature != nullptr ? signature->sPin1(GomValue(), true, false).Text() : std::string();
}

std::string CGOM::PinPartner() {
  CVerzend* send = SendComponentOf(Partner());
  CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
  return signature != nullptr ? signature->sPin1(GomValue(), true, false).Text() : std::string();
}

void CGOM::SetSendDoneDeclarant(bool done) {
  if (CVerzend* send = SendComponentOf(Declarant())) send->bDone(Bool(done), true, false);
}

bool CGOM::SentAndChangedDeclarant() {
  CVerzend* send = SendComponentOf(Declarant());
  return send != nullptr && send->CanSend().IsTrue();
}

bool CGOM::SentAndChangedPartner() {
  CVerzend* send = SendComponentOf(Partner());
  return send != nullptr && send->CanSend().IsTrue();
}

// --- send state --------------------------------------------------------------------------------

bool CGOM::ResetSendStateAfterChange() {
  CVerzend* send = SendComponentOf(Declarant());
  if (send == nullptr || !send->bDone(GomValue(), true, false).IsTrue()) return true;
  if (!GuardSentState(false, 1)) return false;
  send->ACTResetVerzendScherm();
  if (CAppl* application = GetApplication()) application->ResetSendState();
  return true;
}

// --- files -------------------------------------------------------------------------------------

std::string CGOM::FileTitle(std::string_view nameText) {
  if (nameText.empty()) return CitizenNumberTitle(CitizenNumberDeclarant());
  // A name text is a title, never a folder or a name that climbs out of the data folder.
  const std::string title(nameText.substr(0, 8));
  if (HasFolderPart(title) || title == "." || title == "..") return {};
  return title;
}

std::string CGOM::ReturnFilePath(std::string_view title) const {
  const CAppl* application = GetApplication();
  if (application == nullptr) return {};
  return application->GetDataFolder() + std::string(title) +
         AsciiLower(application->GetProductFile().Extension());
}

void CGOM::SetDataFilePath(std::string_view path) {
  const CAppl* application = GetApplication();
  std::string full(path);
  if (application != nullptr && !full.empty() && !HasFolderPart(full) &&
      (IsNoSendEdition() || application->UsesSharedDataFolder())) {
    full = application->GetDataFolder() + full;
  }
  // A path the program cannot hold is not cut into another file's name.
  if (full.size() > kMaxDataFilePath) full.clear();
  dataFile_ = std::move(full);
}

const std::string& CGOM::DataFileName() {
  if (!dataFile_.empty()) return dataFile_;
  if (const std::string title = FileTitle({}); !title.empty()) {
    SetDataFilePath(ReturnFilePath(title));
    SaveSessionState();
  } else {
    LoadSessionState();
  }
  return dataFile_;
}

int CGOM::TestReadDataFile(const std::string& path) {
  if (!store_) return kFileCannotRead;
  // The path may be the current data file itself: copied before the swap.
  std::string tested = path;
  std::swap(dataFile_, tested);
  const int state = store_->Read(dataFile_, true);
  std::swap(dataFile_, tested);
  return state;
}

bool CGOM::ReadDataFile(int* state) {
  const int result = store_ ? store_->Read(dataFile_, false) : static_cast<int>(kFileCannotRead);
  if (state != nullptr) *state = result;
  return result == kFileOk;
}

bool CGOM::ReloadDataFile() { return !dataFile_.empty() && TestReadDataFile(dataFile_) == kFileOk; }

bool CGOM::SaveDataFile() {
  // The current data file, or the default one named after the citizen number.
  const std::string path = DataFileName();
  const int state = store_ ? store_->Write(path) : static_cast<int>(kFileCannotWrite);
  if (state == kFileOk) return true;
  if (CAppl* application = GetApplication()) application->ShowFileMessage(state);
  return false;
}

bool CGOM::ReadFileSummary(const std::string& path, ReturnFileSummary* summary) {
  const CAppl* application = GetApplication();
  if (application == nullptr) return false;
  const std::string extension = ExtensionOf(path);
  const std::string productExtension = AsciiUpper(application->GetProductFile().Extension());
  const std::string templateExtension =
      AsciiUpper(application->GetMessageTemplateFile().Extension());
  bool takeOver = false;
  for (const DocumentKind& kind : application->GetDocumentKinds()) {
    if (kind.enabled && kind.kindMask == kDocumentTakeOver && !kind.extension.empty() &&
        AsciiUpper(kind.extension) == extension) {
      takeOver = true;
    }
  }
  const bool product = !extension.empty() && extension == productExtension;
  const bool messageTemplate = !extension.empty() && extension == templateExtension;
  if (!product && !takeOver && !messageTemplate) return false;
  if (messageTemplate && InterceptClose(0, path)) return false;
  if (!product && !takeOver) return false;
  if (!FileExists(path) || !store_) return false;
  ReturnFileSummary read;
  if (store_->ReadSummary(path, read) != kFileOk) return false;
  if (summary != nullptr) *summary = std::move(read);
  return true;
}

void CGOM::EmptyReturn() {
  Reinitialise(true);
  if (CAppl* application = GetApplication()) application->RefreshCurrentScreen();
  SaveSessionState();
}

bool CGOM::OpenDataFile(const std::string& path, bool* changed, bool ask) {
  bool changedFlag = false;
  if (changed == nullptr) changed = &changedFlag;
  *changed = false;
  CAppl* application = GetApplication();
  if (application == nullptr) return false;

  // 1. The file must read.
  const int tested = TestReadDataFile(path);
  if (tested == kFileMissing) {
    if (!AskWarningMessages({2005_msg, 2106_msg})) return false;
    *changed = true;
    EmptyReturn();
    return true;
  }
  if (tested != kFileOk) {
    application->ShowFileError(tested, path);
    return false;
  }

  // 2. Where it is kept: named after its own citizen number in the data folder.
  ReturnFileSummary summary;
  const int summaryState = store_ ? store_->ReadSummary(path, summary) : kFileCannotRead;
  if (summaryState != kFileOk) {
    application->ShowFileError(summaryState, path);
    return false;
  }
  const std::string title = CitizenNumberTitle(summary.citizenNumberDeclarant);
  const std::string target = ReturnFilePath(title);
  if (target.size() >= kMaxDataFilePath) {
    application->ShowFileError(2913, target);
    return true;
  }

  // 3. A file of another year or kind is taken over.
  foreignFile_ = false;
  const bool otherYear = summary.taxYear != application->GetTaxYear();
  const bool otherType = summary.documentTypeCode != application->GetDocumentTypeCode();
  if (otherYear || otherType) {
    // A taken-over file is saved under its citizen number: without a usable one it cannot be.
    if (title.empty()) {
      application->ShowFileError(kFileBadHeader, path);
      return false;
    }
    foreignFile_ = true;
    if (ask) {
      const MessageNumber which = otherYear && otherType ? 1902_msg
                                  : otherYear            ? 1900_msg
                                                         : 1901_msg;
      if (!AskWarningMessages({which, 1903_msg, 1904_msg})) return true;
    }
    if (FileExists(target) && !AskWarningMessages({2100_msg, 2107_msg, 2102_msg})) return true;
  }

  // 4. Read it into an emptied tree.
  const bool foreign = foreignFile_;
  Reinitialise(foreign);
  foreignFile_ = foreign;
  dataFile_ = path;
  int state = kFileOk;
  const bool read = application->ReadReturnFile(&state);
  if (read) {
    if (foreign) {
      dataFile_ = target;
      SaveDataFile();
      takeOverMark_ = 'J';
      bOvernemenDone(Bool(true), true, false);
    } else if (!bProgrammaEnDataVersiesGelijk(GomValue(), true, false).IsTrue()) {
      QueuedMessage question;
      question.kind = kMessageWarning;
      question.buttonSet = 3;
      question.text = application->GetMessageText(2115_msg);
      const int answer = CurrentMessageSink().ShowNow(question);
      if (answer == kAnswerOk || answer == kAnswerYes) {
        application->ReevaluateScreen();
      } else {
        *changed = true;
        EmptyReturn();
      }
    }
    SaveSessionState();
  } else {
    application->ShowFileError(state, path);
    Reinitialise(true);
  }
  application->RefreshScreenBindings();
  return read;
}

void CGOM::CheckReturnFileExists() {
  CAangifte* declarant = Declarant();
  CSoFiNp* soFi = declarant != nullptr ? declarant->SoFi() : nullptr;
  if (soFi == nullptr) return;
  const int component = soFi->Index();
  const int member = soFi->MemberIndex("sNr");
  if (!TransLogHasChanged(component, member, false)) return;
  const GomValue number = soFi->sNr(GomValue(), true, false);
  if (!ValueNotEquals(number, TransLogOldValue(component, member))) return;
  const std::string title = CitizenNumberTitle(number.Text());
  if (!title.empty() && FileExists(ReturnFilePath(title))) {
    GomQueueNumberedMessages(kMessageWarning, {2110_msg}, nullptr);
  }
}

// --- program settings --------------------------------------------------------------------------

bool CGOM::LoadSessionState() {
  CAppl* application = GetApplication();
  if (application == nullptr || !store_) return false;
  if (auto folder = store_->ReadRecord(kSessionDataFolder, 259); folder && !folder->empty()) {
    application->SetChosenDataFolder(*folder);
    if (!CAppl::IsExistingFolder(*folder)) {
      application->QueueMessage(kMessageWarning, 1, {}, application->GetMessageText(2602_msg));
    }
  }
  bool found = false;
  // An empty record (written while no file was in use) names no file, not the data folder.
  if (auto last = store_->ReadRecord(kSessionLastFile, kMaxDataFilePath); last && !last->empty()) {
    SetDataFilePath(HasFolderPart(*last) ? *last : application->GetDataFolder() + *last);
    found = true;
  } else {
    dataFile_.clear();
  }
  if (auto mark = store_->ReadRecord(kSessionTakeOverMark, 1); mark && !mark->empty()) {
    takeOverMark_ = (*mark)[0];
  }
  if (IsPinEdition()) {
    auto companion = store_->ReadRecord(kSessionCompanionFolder, kMaxDataFilePath);
    application->SetCompanionFolder(companion ? *companion : std::string());
  }
  application->MarkToolbarButton(1, dataFile_.empty() ? 0 : 1);
  return found;
}

bool CGOM::SaveSessionState() {
  CAppl* application = GetApplication();
  if (application == nullptr || !store_) return false;
  bool written = store_->WriteRecord(kSessionLastFile, dataFile_);
  if (bOvernemenDone(GomValue(), true, false).IsTrue()) {
    written = store_->WriteRecord(kSessionTakeOverMark, "J");
    if (written) bOvernemenDone(Bool(false), true, false);
  }
  written = store_->WriteRecord(kSessionDataFolder, application->HasChosenDataFolder()
                                                        ? application->GetChosenDataFolderText()
                                                        : "");
  if (IsPinEdition()) {
    written = store_->WriteRecord(kSessionCompanionFolder, application->HasCompanionFolder()
                                                               ? application->GetCompanionFolder()
                                                               : "");
  }
  application->MarkToolbarButton(1, dataFile_.empty() ? 0 : 1);
  return written;
}

void CGOM::MarkTakeOverDone() {
  takeOverMark_ = 'J';
  bOvernemenDone(Bool(true), true, false);
  SaveSessionState();
}
