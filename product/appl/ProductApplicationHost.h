#pragma once
// What the form engine asks of the application object (ApplicationHost), answered by the
// application object it is made with and its facade (CAppl, ApplFacade.h, the product hooks), each
// call one forward. The application object owns it (ProductParts::makeApplicationHost); the
// program's start registers it in Engine().application for the object's life.
#include "formengine/FormEngineContext.h"

class CAppl;

class ProductApplicationHost : public ApplicationHost {
 public:
  explicit ProductApplicationHost(CAppl& application) : application_(application) {}

  CGOM* DataRoot() override;
  bool SelectPerson(Person person) override;
  bool ReplacePlaceholders(std::string& text, int capacity, bool keepMode) override;
  bool ConfirmExit() override;
  // The batch move and print of saved returns (BatchReturns.h).
  bool BatchCopyReturns() override;
  bool BatchPrintReturns() override;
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
  void CommitTransaction() override;
  [[nodiscard, gnu::warn_unused_result]] bool ApplyUntickRules(
      std::string_view screenName) override;
  [[nodiscard, gnu::warn_unused_result]] bool SaveReturn() override;
  // The application object's keep-out-of-history mark (CAppl::TakeKeepOutOfTaskHistory).
  [[nodiscard, gnu::warn_unused_result]] bool TakeKeepOutOfTaskHistory() override;
  std::string AboutText() override;
  bool ExecuteProductCommand(int command) override;
  bool QueryXmlOption() override;
  std::optional<std::string> ExplanationText(std::string_view identifier) override;

 private:
  CAppl& application_;
};
