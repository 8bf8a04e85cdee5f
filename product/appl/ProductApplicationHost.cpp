#include "product/appl/ProductApplicationHost.h"

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/root/CGOM.h"
#include "product/appl/ApplicationArchiveSource.h"
#include "product/appl/BatchReturns.h"

CGOM* ProductApplicationHost::DataRoot() {
  const CAppl* appl = GetApplication();
  return appl != nullptr ? appl->GetDataRoot() : nullptr;
}

bool ProductApplicationHost::SelectPerson(Person person) { return ::SelectPerson(person); }

bool ProductApplicationHost::ReplacePlaceholders(std::string& text, int capacity, bool keepMode) {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->ReplacePlaceholders(text, capacity, keepMode);
}

bool ProductApplicationHost::ConfirmExit() { return ::ConfirmExit(); }

bool ProductApplicationHost::BatchCopyReturns() {
  CAppl* appl = GetApplication();
  return appl != nullptr && ::BatchCopyReturns(*appl);
}

bool ProductApplicationHost::BatchPrintReturns() {
  CAppl* appl = GetApplication();
  return appl != nullptr && ::BatchPrintReturns(*appl);
}

char ProductApplicationHost::FileManagementChoice() { return ::GetBeheerKeuze(); }

void ProductApplicationHost::EnableDocumentKinds(int mask) {
  if (CAppl* appl = GetApplication()) appl->EnableDocumentKinds(mask);
}

std::vector<DocumentKind> ProductApplicationHost::DocumentKinds() {
  const CAppl* appl = GetApplication();
  if (appl == nullptr) return {};
  const auto kinds = appl->GetDocumentKinds();
  return {kinds.begin(), kinds.end()};
}

bool ProductApplicationHost::HasEarlierDataFolder() { return ::HasEarlierDataFolder(); }

std::optional<std::string> ProductApplicationHost::FindEarlierDataFolder(int row) {
  return ::FindEarlierDataFolder(row);
}

bool ProductApplicationHost::ClearReturn() {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->ClearReturn();
}

void ProductApplicationHost::MarkTakeOverDone() {
  if (CGOM* root = DataRoot()) root->MarkTakeOverDone();
}

bool ProductApplicationHost::FinishPrefill() {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->FinishPrefill();
}

void ProductApplicationHost::RefreshAfterLoad() {
  if (CAppl* appl = GetApplication()) appl->RefreshAfterLoad();
}

std::string ProductApplicationHost::DataFolder() {
  const CAppl* appl = GetApplication();
  return appl != nullptr ? appl->GetDataFolder() : std::string();
}

bool ProductApplicationHost::HasChosenDataFolder() {
  const CAppl* appl = GetApplication();
  return appl != nullptr && appl->HasChosenDataFolder();
}

std::string ProductApplicationHost::DataFileName() {
  CAppl* appl = GetApplication();
  return appl != nullptr ? appl->CurrentDataFileName() : std::string();
}

void ProductApplicationHost::BeginTransaction(std::string_view screenName) {
  CAppl* appl = GetApplication();
  if (appl == nullptr) return;
  // Both always succeed; their answers carry nothing.
  [[maybe_unused]] const bool begun = appl->BeginTransaction();
  [[maybe_unused]] const bool recorded = appl->SnapshotUntickRules(screenName);
}

void ProductApplicationHost::RollbackTransaction() {
  if (CAppl* appl = GetApplication()) {
    [[maybe_unused]] const bool rolledBack = appl->RollbackTransaction();  // always succeeds
  }
}

void ProductApplicationHost::CommitTransaction() {
  if (CAppl* appl = GetApplication()) {
    [[maybe_unused]] const bool committed = appl->CommitTransaction();  // always succeeds
  }
}

bool ProductApplicationHost::ApplyUntickRules(std::string_view screenName) {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->ApplyUntickRules(screenName);
}

bool ProductApplicationHost::SaveReturn() {
  CAppl* appl = GetApplication();
  return appl == nullptr || appl->SaveReturn();  // nothing to save without an application
}

bool ProductApplicationHost::TakeKeepOutOfTaskHistory() {
  CAppl* appl = GetApplication();
  return appl != nullptr && appl->TakeKeepOutOfTaskHistory();
}

std::string ProductApplicationHost::AboutText() {
  CAppl* appl = GetApplication();
  return appl != nullptr ? appl->GetAboutText(1024) : std::string();
}

bool ProductApplicationHost::ExecuteProductCommand(int command) {
  return ::ExecuteProductCommand(static_cast<ProductCommand>(command));
}

bool ProductApplicationHost::QueryXmlOption() {
  const CAppl* appl = GetApplication();
  return appl != nullptr && appl->QueryXmlOption();
}

std::optional<std::string> ProductApplicationHost::ExplanationText(std::string_view identifier) {
  return ApplicationArchiveEntry(identifier, "TOP");
}
