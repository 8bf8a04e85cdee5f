/*
 * Answers the form engine's ApplicationHost requests by forwarding each one either to a free
 * function of the application layer or to the CAppl returned by GetApplication(). Methods that
 * need CAppl look it up again on every call, so the adapter keeps no state of its own. When there
 * is no application, queries answer false, an empty string or an empty list, and commands do
 * nothing. BeginTransaction opens a transaction and records the untick rules of the named screen,
 * and RollbackTransaction undoes it. The bool answers of those calls are dropped.
 */
#include "tests/formengine/appl/ApplicationAdapter.h"

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/root/CGOM.h"

bool ApplicationAdapter::SelectPerson(Person person) { return ::SelectPerson(person); }

bool ApplicationAdapter::ReplacePlaceholders(std::string& text, int capacity, bool keepMode) {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->ReplacePlaceholders(text, capacity, keepMode);
}

bool ApplicationAdapter::ConfirmExit() { return ::ConfirmExit(); }

// Returns the letter of the user's file-management choice exactly as GetBeheerKeuze gives it.
char ApplicationAdapter::FileManagementChoice() { return ::GetBeheerKeuze(); }

void ApplicationAdapter::EnableDocumentKinds(int mask) {
  if (CAppl* appl = GetApplication()) appl->EnableDocumentKinds(mask);
}

std::vector<DocumentKind> ApplicationAdapter::DocumentKinds() {
  const CAppl* appl = GetApplication();
  if (appl == nullptr) return {};
  const auto kinds = appl->GetDocumentKinds();
  // Copies the application's kinds into a new vector in the application's order, so the caller
  // owns its own list.
  return {kinds.begin(), kinds.end()};
}

bool ApplicationAdapter::HasEarlierDataFolder() { return ::HasEarlierDataFolder(); }

std::optional<std::string> ApplicationAdapter::FindEarlierDataFolder(int row) {
  return ::FindEarlierDataFolder(row);
}

bool ApplicationAdapter::ClearReturn() {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->ClearReturn();
}

void ApplicationAdapter::MarkTakeOverDone() {
  CAppl* appl = GetApplication();
  // Both the application and its data root must exist; if either is missing, the take-over mark
  // stays as it was.
  if (CGOM* root = appl != nullptr ? appl->GetDataRoot() : nullptr) root->MarkTakeOverDone();
}

bool ApplicationAdapter::FinishPrefill() {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->FinishPrefill();
}

void ApplicationAdapter::RefreshAfterLoad() {
  if (CAppl* appl = GetApplication()) appl->RefreshAfterLoad();
}

std::string ApplicationAdapter::DataFolder() {
  const CAppl* appl = GetApplication();
  return appl != nullptr ? appl->GetDataFolder() : std::string();
}

bool ApplicationAdapter::HasChosenDataFolder() {
  const CAppl* appl = GetApplication();
  return appl != nullptr && appl->HasChosenDataFolder();
}

std::string ApplicationAdapter::DataFileName() {
  CAppl* appl = GetApplication();
  return appl != nullptr ? appl->CurrentDataFileName() : std::string();
}

void ApplicationAdapter::BeginTransaction(std::string_view screenName) {
  CAppl* appl = GetApplication();
  if (appl == nullptr) return;
  // Both always succeed; their answers carry nothing.
  [[maybe_unused]] const bool begun = appl->BeginTransaction();
  // The untick rules for screenName are recorded only after the transaction has begun, and only
  // when an application exists.
  [[maybe_unused]] const bool recorded = appl->SnapshotUntickRules(screenName);
}

void ApplicationAdapter::RollbackTransaction() {
  if (CAppl* appl = GetApplication()) {
    [[maybe_unused]] const bool rolledBack = appl->RollbackTransaction();  // always succeeds
  }
}

std::string ApplicationAdapter::AboutText() {
  CAppl* appl = GetApplication();
  return appl != nullptr ? appl->GetAboutText(1024) : std::string();
}

bool ApplicationAdapter::ExecuteProductCommand(int command) {
  // The engine passes the command as a plain int, which is cast to ProductCommand unchanged before
  // it is forwarded.
  return ::ExecuteProductCommand(static_cast<ProductCommand>(command));
}
