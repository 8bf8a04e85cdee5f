// The application facade: the members of CAppl that forward to the GOM, the undo log, the form
// engine and the root, and the free functions beside them.
#include "core/appl/ApplFacade.h"

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/components/CAangifte.h"
#include "core/components/COntvink.h"
#include "core/components/CVerzend.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "core/iface/DisplayFormat.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/KeyState.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"

namespace {

// Null when there is no application object or it holds no root; each caller below tests it before
// use.
CGOM* Root() {
  CAppl* appl = GetApplication();
  return appl ? appl->GetDataRoot() : nullptr;
}

// The person's send no longer counts as accepted: written as the user's (the send component's
// applicability holds), logged and without notification.
void ClearSendAccepted(CAangifte* request) {
  // A null request, or a request without a send component, leaves nothing to clear.
  CVerzend* send = request != nullptr ? request->SendComponent() : nullptr;
  if (send == nullptr) return;
  // Addresses bVerzendOk_ by the send component's index and that field's member index; the write
  // happens only when the reference exists.
  const MemberRef accepted(send->Index(), send->MemberIndexOf(send->bVerzendOk_));
  if (accepted.Exists()) accepted.Write(GomValue::FromBool(false), MemberWriteMode::kUser);
}

// The placeholder values of the running program: the form engine's bindings, the product's
// fillers and the platform's currency sign and width adjustment.
class ApplicationPlaceholderSource : public PlaceholderSource {
 public:
  // Holds a reference to the application. ReplacePlaceholders creates it on the stack, so it lives
  // only for one replacement call.
  explicit ApplicationPlaceholderSource(CAppl& appl) : appl_(appl) {}

  // False without a current form engine host or when the path binds to nothing. Otherwise it
  // copies the bound text, letter, currency text and currency character into value, moving the
  // strings out of the binding.
  bool PathValue(std::string_view path, Value& value) override {
    FormEngineHost* host = CurrentFormEngineHost();
    if (!host) return false;
    auto bound = host->BindPathValue(path);
    if (!bound) return false;
    value.text = std::move(bound->text);
    value.letter = bound->letter;
    value.currencyText = std::move(bound->currencyText);
    value.currencyChar = bound->currencyChar;
    return true;
  }
  std::string FillerText(int number) override { return appl_.PlaceholderFillerText(number); }
  // Without a platform factory the text is left unchanged.
  void FitToWidth(std::string& text, int width) override {
    if (AbstractPlatformFactory* factory = GetPlatformFactory())
      factory->FitTextToWidth(text, width);
  }

 private:
  CAppl& appl_;
};

}  // namespace

// --- GomHost ------------------------------------------------------------------------------------

void CAppl::NotifyValueChanged(int component, int member) {
  // Without a current form engine host no bound controller is refreshed.
  if (FormEngineHost* host = CurrentFormEngineHost())
    host->RefreshBoundControllers(component, member);
}

// All numbers become one joined text, queued as a single message with default buttons and an empty
// title.
void CAppl::QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                                  BaseController* owner) {
  QueueMessage(kind, ButtonSet::kDefault, "", JoinMessageTexts(numbers), owner);
}

void CAppl::QueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) {
  QueueMessage(kind, ButtonSet::kDefault, "", text, owner);
}

// --- undo log -----------------------------------------------------------------------------------

bool CAppl::BeginTransaction() {
  // Each of the three transaction calls gives true whatever the log does; commit ends the frame
  // with true, rollback with false.
  TransLogBegin();
  return true;
}

bool CAppl::CommitTransaction() {
  TransLogEnd(true);
  return true;
}

bool CAppl::RollbackTransaction() {
  TransLogEnd(false);
  return true;
}

bool CAppl::HasChanged(int component, int member, bool storedOnly) const {
  return TransLogHasChanged(component, member, storedOnly);
}

bool CAppl::IsTransactionActive() const { return TransLogIsActive(); }

// Without an open frame the log is not asked and the result is an unset value.
GomValue GetValueBeforeChange(int component, int member) {
  if (!TransLogIsActive()) return GomValue();
  return TransLogOldValue(component, member);
}

bool ConfirmLeaveTransaction() {
  // Without an open frame there is no change to lose, and without a host there is no screen to
  // ask; both give true.
  if (!TransLogIsActive()) return true;
  FormEngineHost* host = CurrentFormEngineHost();
  return host ? host->ConfirmLeaveScreen() : true;
}

// --- GOM access ---------------------------------------------------------------------------------

std::string GetMemberPath(int component, int member) { return MemberPathText(component, member); }

// Member -1 makes the reference ask about the component rather than one of its members.
bool IsComponentApplicable(int component) { return MemberRef(component, -1).IsApplicable(); }

// --- data root ----------------------------------------------------------------------------------

void CAppl::SetDataRoot(std::unique_ptr<CGOM> root) { root_ = std::move(root); }

void CAppl::ReleaseRoot() { root_.reset(); }

bool ReleaseDataModel() {
  // The calculation cache is freed before the root goes; the call gives true even without an
  // application object.
  CalcCache::Instance().Free();
  if (CAppl* appl = GetApplication()) appl->ReleaseRoot();
  return true;
}

// --- person selection --------------------------------------------------------------------------

void CAppl::SelectPerson(Person person) { currentPerson_ = person; }

bool SelectTaxpayer() { return SelectPerson(Person::kTaxpayer); }
bool SelectPartner() { return SelectPerson(Person::kPartner); }

// The free function only forwards to the application's member; its bool reports whether an
// application object existed.
bool SelectPerson(Person person) {
  CAppl* appl = GetApplication();
  if (!appl) return false;
  appl->SelectPerson(person);
  return true;
}

bool SelectPersonByKey(std::string_view key) {
  CGOM* root = Root();
  // False without a root; otherwise the root matches the key through SelectPersonBySofiNr.
  return root && root->SelectPersonBySofiNr(key);
}

// Compares against GomCurrentPerson, not against a stored selection of the application.
bool IsPersonSelected(Person person) { return GomCurrentPerson() == person; }
bool IsTaxpayerSelected() { return IsPersonSelected(Person::kTaxpayer); }
bool IsPartnerSelected() { return IsPersonSelected(Person::kPartner); }

std::string PersonName(Person person) {
  CGOM* root = Root();
  return root ? root->Name(person) : std::string();
}
std::string TaxpayerName() { return PersonName(Person::kTaxpayer); }
std::string PartnerName() { return PersonName(Person::kPartner); }

void GetSelectedPersonName(std::string* out) {
  // A null out is left alone, and the name is not computed.
  if (!out) return;
  *out = PersonName(GomCurrentPerson());
}

// A 20-character taxpayer name becomes its first 15 characters plus "...". The partner's name is
// never shortened.
std::string GetBothPersonNames() {
  constexpr std::size_t kShownLength = 15;
  std::string taxpayer = TaxpayerName();
  if (taxpayer.size() > kShownLength) taxpayer = taxpayer.substr(0, kShownLength) + "...";
  return taxpayer + " en " + PartnerName();
}

// --- sent state ---------------------------------------------------------------------------------

bool CAppl::ConfirmChangeOfSentRequest() {
  // The stored send state counts as much as the flag: a request read back from its file, or one
  // whose confirmed change went back with its screen, is still recorded as sent, and a person
  // recorded as sent is never filed again, so an unconfirmed change would never be filed.
  const bool sent = sentFlag_ || (root_ && root_->RequestSentInPart());
  // Not sent, or sent with no open transaction, gives true without asking. Otherwise the product
  // is asked: a refusal gives false and keeps the flag, a yes clears it.
  if (!sent || !TransLogIsActive()) return true;
  if (!ConfirmChangeAfterSend(0)) return false;
  sentFlag_ = false;
  return true;
}

// Two roles in one call: with set true it records the flag, and with set false it guards a change.
bool GuardSentState(bool set, int value) {
  CAppl* appl = GetApplication();
  if (set) {
    if (appl) appl->SetSentFlag(value != 0);
    return true;  // recording the flag cannot fail
  }
  if (value == 0) return IsSentFlagSet();
  // Without an application object the change is allowed.
  return !appl || appl->ConfirmChangeOfSentRequest();
}

bool IsSentFlagSet() {
  const CAppl* appl = GetApplication();
  return appl && appl->IsSentFlagSet();
}

// --- screens ------------------------------------------------------------------------------------

void CAppl::RefreshAfterLoad() {
  // Every cached value is invalidated before the tasks restart, so restarted tasks compute from
  // the loaded data instead of results computed before the load.
  CalcCache::Instance().InvalidateAll();
  if (FormEngineHost* host = CurrentFormEngineHost()) host->RestartTasks(false);
}

bool CAppl::OpenScreen(std::string_view fileName) {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->OpenFileManagerScreen(fileName);
}

bool CAppl::CommitAndCloseScreen() {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->CommitAndCloseScreen();
}

bool CAppl::OpenProgressScreen() {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->OpenProgressScreen();
}

void CAppl::NotifyCurrentScreen() {
  if (FormEngineHost* host = CurrentFormEngineHost()) host->NotifyCurrentScreen();
}

bool CAppl::OpenFileScreen() {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->OpenFileScreen();
}

// a and b are passed to the host unchanged; false without a host.
bool CAppl::PrintWithScript(std::string_view script, int a, std::string* output, int b) {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->PrintWithScript(script, a, output, b);
}

std::string CAppl::GetCurrencySignText() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory ? factory->GetCurrencySignText() : std::string();
}

bool CAppl::IsModifierKeyDown(int keys) {
  // True when either the general key check or the platform factory's modifier flags share a bit
  // with keys.
  if (::IsModifierKeyDown(keys)) return true;
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory && (factory->GetKeyModifierFlags() & keys) != 0;
}

// --- files --------------------------------------------------------------------------------------

bool CAppl::ReinitialiseRoot() { return root_ && root_->Reinitialise(true); }

bool CAppl::LoadProgramSettings() { return root_ && root_->LoadSessionState(); }

bool CAppl::SaveProgramSettings() { return root_ && root_->SaveSessionState(); }

bool CAppl::SaveReturn() { return root_ && root_->SaveDataFile(); }

bool CAppl::OpenReturnFile(std::string_view path) {
  if (!root_) return false;
  bool changed = false;
  // The changed flag the root reports is ignored; the sent flag is cleared only after a successful
  // open.
  if (!root_->OpenDataFile(std::string(path), &changed, false)) return false;
  sentFlag_ = false;
  return true;
}

bool CAppl::ClearReturn() {
  // Order: reinitialise, refresh the screen, save the session state, then clear the sent flag. A
  // failed reinitialise stops at the first step and keeps the flag.
  if (!root_ || !root_->Reinitialise(true)) return false;
  RefreshCurrentScreen();
  root_->SaveSessionStateOrReport();
  sentFlag_ = false;
  return true;
}

int CAppl::OpenPrefillFile(std::string_view name) {
  // 0 when prefill is unsupported or there is no root; otherwise the root's result code, which
  // FileOpener::Open treats as success only for 3 or 5.
  if (!SupportsPrefill() || !root_) return 0;
  return root_->HandleStartFile(name);
}

bool CAppl::FinishPrefill() {
  if (!SupportsPrefill() || !root_) return false;
  root_->StartupHook();
  return true;
}

std::string CAppl::CurrentDataFileName() { return root_ ? root_->DataFileName() : std::string(); }

bool FileOpener::Open(std::string_view name, bool isNew) {
  CAppl* appl = GetApplication();
  if (!appl) return false;
  // A new return clears the current one. Otherwise the first enabled prefill kind sends the name
  // to the prefill path, and only without one is it opened as a return file.
  if (isNew) return appl->ClearReturn();
  for (const DocumentKind& row : appl->GetDocumentKinds()) {
    if (row.kindMask == kDocumentPrefill && row.enabled) {
      const int result = appl->OpenPrefillFile(name);
      return result == 3 || result == 5;
    }
  }
  return appl->OpenReturnFile(name);
}

bool OpenSelectedFile(std::string_view name, int* result) {
  int local = 0;
  // result is optional: a null pointer writes to a local instead, and any output starts at 0.
  int& out = result ? *result : local;
  out = 0;
  CAppl* appl = GetApplication();
  if (!appl) return false;
  // Naming the file already open gives true with result 0, meaning unchanged; an empty name means
  // a new return.
  if (!name.empty() && name == appl->CurrentDataFileName()) return true;
  const bool isNew = name.empty();
  // Leaving is confirmed first, so a refusal leaves the current file as it is, with false and
  // result 0.
  if (ConfirmLeaveTransaction() && appl->GetFileOpener().Open(name, isNew)) {
    out = isNew ? 2 : 1;
    return true;
  }
  return false;
}

// --- sending ------------------------------------------------------------------------------------

bool CAppl::SendReturn() {
  // An edition that cannot send queues an error and sends nothing.
  if (identity_.IsNoSendEdition()) {
    QueueMessage(MessageKind::kError, ButtonSet::kDefault, "", kCannotSendText);
    return false;
  }
  // Saves before sending and again after. The send result counts only when the second save
  // succeeds, so a failed save gives false even after a successful send.
  if (!SaveReturn()) return false;
  const bool sent = Send();
  return SaveReturn() ? sent : false;
}

void CAppl::ResetSendState() {
  if (!root_) return;
  // Each person's accepted flag is cleared only when that person's return was sent and then
  // changed. The declarant's send-done flag is cleared in every case with a root.
  if (root_->SentAndChangedDeclarant()) ClearSendAccepted(root_->Return(Person::kTaxpayer));
  if (root_->SentAndChangedPartner()) ClearSendAccepted(root_->Return(Person::kPartner));
  root_->SetSendDoneDeclarant(false);
}

// --- display formats ----------------------------------------------------------------------------

bool CAppl::ReplacePlaceholders(std::string& text, int capacity, bool keepMode) {
  // The source is built around this application for one call only.
  ApplicationPlaceholderSource source(*this);
  return ReplacePlaceholdersWith(source, text, capacity, keepMode);
}

void CAppl::FormatValueText(std::string& text, int width, char letter, std::string_view pattern) {
  FormatByLetter(text, width, letter, pattern, "EUR", 'e');
}

// --- untick rules -------------------------------------------------------------------------------

bool CAppl::SnapshotUntickRules(std::string_view screenName) {
  // Gives true even without a root or an untick component.
  if (root_)
    if (COntvink* untick = root_->Untick()) untick->Snapshot(screenName);
  return true;
}

bool CAppl::ApplyUntickRules(std::string_view screenName) {
  // The screen bindings are refreshed before the rules are applied.
  RefreshScreenBindings();
  if (root_)
    if (COntvink* untick = root_->Untick()) untick->Apply(screenName);
  return true;
}
