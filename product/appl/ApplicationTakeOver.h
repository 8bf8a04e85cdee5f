#pragma once
// The running program's side of the take-over of last year's file (TakeOverPlatform), answered by
// the application object it is made with. The application object owns it
// (ProductParts::makeTakeOverPlatform) and hands it to the product root it makes, where the
// take-over screen's component finds it.
#include <memory>

#include "product/takeover/COvernemen.h"

class CAppl;

class ApplicationTakeOverPlatform final : public TakeOverPlatform {
 public:
  explicit ApplicationTakeOverPlatform(CAppl& application) : application_(application) {}

  std::optional<std::string> FindEarlierDataFolder(int row) override;
  [[nodiscard, gnu::warn_unused_result]] bool OpenReturnFile(std::string_view path) override;
  void EnableDocumentKinds(int mask) override;
  [[nodiscard, gnu::warn_unused_result]] bool OpenFileManager(std::string_view folder) override;
  // Formatted as a citizen number field shows it.
  std::string DisplayCitizenNumber(std::string_view number) override;
  void KeepScreenOutOfTaskHistory() override;

 private:
  CAppl& application_;
};
