/*
 * Answers the form engine's ApplicationHost calls for one application object, holding only a
 * reference to it. Each method is a single forward, either to that object or to a free function of
 * the same name in the global namespace. The one exception is BeginTransaction, which opens a
 * transaction and then records the untick-rule snapshot for the named screen.
 */
#include "product/appl/ProductApplicationHost.h"

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/root/CGOM.h"
#include "product/appl/ApplicationArchiveSource.h"
#include "product/appl/BatchReturns.h"

CGOM* ProductApplicationHost::DataRoot() { return application_.GetDataRoot(); }

// The leading :: picks the global function; unqualified, the call would resolve to this member and
// recurse. The same holds for each ::-qualified forward below.
bool ProductApplicationHost::SelectPerson(Person person) { return ::SelectPerson(person); }

bool ProductApplicationHost::ReplacePlaceholders(std::string& text, int capacity, bool keepMode) {
  return application_.ReplacePlaceholders(text, capacity, keepMode);
}

bool ProductApplicationHost::ConfirmExit() { return ::ConfirmExit(); }

bool ProductApplicationHost::BatchCopyReturns() { return ::BatchCopyReturns(application_); }

bool ProductApplicationHost::BatchPrintReturns() { return ::BatchPrintReturns(application_); }

char ProductApplicationHost::FileManagementChoice() { return ::GetBeheerKeuze(); }

void ProductApplicationHost::EnableDocumentKinds(int mask) {
  application_.EnableDocumentKinds(mask);
}

std::vector<DocumentKind> ProductApplicationHost::DocumentKinds() {
  // Whatever container the application object returns is copied, element by element, into the
  // vector the interface asks for.
  const auto kinds = application_.GetDocumentKinds();
  return {kinds.begin(), kinds.end()};
}

bool ProductApplicationHost::HasEarlierDataFolder() { return ::HasEarlierDataFolder(); }

std::optional<std::string> ProductApplicationHost::FindEarlierDataFolder(int row) {
  return ::FindEarlierDataFolder(row);
}

bool ProductApplicationHost::ClearReturn() { return application_.ClearReturn(); }

void ProductApplicationHost::MarkTakeOverDone() {
  // Without a data root there is nothing to mark, and the call does nothing silently.
  if (CGOM* root = DataRoot()) root->MarkTakeOverDone();
}

bool ProductApplicationHost::FinishPrefill() { return application_.FinishPrefill(); }

void ProductApplicationHost::RefreshAfterLoad() { application_.RefreshAfterLoad(); }

std::string ProductApplicationHost::DataFolder() { return application_.GetDataFolder(); }

bool ProductApplicationHost::HasChosenDataFolder() { return application_.HasChosenDataFolder(); }

std::string ProductApplicationHost::DataFileName() { return application_.CurrentDataFileName(); }

// The transaction is opened before the screen's untick-rule snapshot is recorded.
void ProductApplicationHost::BeginTransaction(std::string_view screenName) {
  // Both always succeed; their answers carry nothing.
  [[maybe_unused]] const bool begun = application_.BeginTransaction();
  [[maybe_unused]] const bool recorded = application_.SnapshotUntickRules(screenName);
}

void ProductApplicationHost::RollbackTransaction() {
  [[maybe_unused]] const bool rolledBack = application_.RollbackTransaction();  // always succeeds
}

void ProductApplicationHost::CommitTransaction() {
  [[maybe_unused]] const bool committed = application_.CommitTransaction();  // always succeeds
}

bool ProductApplicationHost::ApplyUntickRules(std::string_view screenName) {
  return application_.ApplyUntickRules(screenName);
}

bool ProductApplicationHost::SaveReturn() { return application_.SaveReturn(); }

bool ProductApplicationHost::TakeKeepOutOfTaskHistory() {
  return application_.TakeKeepOutOfTaskHistory();
}

// 1024 is the capacity handed to the application object for the about text.
std::string ProductApplicationHost::AboutText() { return application_.GetAboutText(1024); }

bool ProductApplicationHost::ExecuteProductCommand(int command) {
  // The engine's int is converted to ProductCommand as it stands, with no range check here.
  return ::ExecuteProductCommand(static_cast<ProductCommand>(command));
}

bool ProductApplicationHost::QueryXmlOption() { return application_.QueryXmlOption(); }

std::optional<std::string> ProductApplicationHost::ExplanationText(std::string_view identifier) {
  // The explanation is the application-archive entry of kind "TOP" under the identifier, the same
  // lookup prints make with "PRT".
  return ApplicationArchiveEntry(application_, identifier, "TOP");
}
