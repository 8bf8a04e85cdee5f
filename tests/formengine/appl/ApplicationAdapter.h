#pragma once
// What the form engine asks of the application object (ApplicationHost), answered by the real
// application object and its facade (CAppl, ApplFacade.h, the product hooks), each call one
// forward. The product's application object answers the form engine the same way.
#include "formengine/FormEngineContext.h"

class ApplicationAdapter : public ApplicationHost {
 public:
  bool SelectPerson(Person person) override;
  bool ReplacePlaceholders(std::string& text, int capacity, bool keepMode) override;
  bool ConfirmExit() override;
  // The batch operations are not part of these tests: they answer false.
  bool BatchCopyReturns() override { return false; }
  bool BatchPrintReturns() override { return false; }
  char FileManagementChoice() override;
  void EnableDocumentKinds(int mask) override;
  std::vector<DocumentKind> DocumentKinds() override;
  bool HasEarlierDataFolder() override;
  std::optional<std::string> FindEarlierDataFolder(int row) override;
  bool ClearReturn() override;
  void MarkTakeOverDone() override;
  bool FinishPrefill() override;
  void RefreshAfterLoad() override;
  std::string DataFolder() override;
  bool HasChosenDataFolder() override;
  std::string DataFileName() override;
  void BeginTransaction(std::string_view screenName) override;
  void RollbackTransaction() override;
  std::string AboutText() override;
  bool ExecuteProductCommand(int command) override;
};
