#include "ui/dialogs/FileManagerHost.h"

#include "core/appl/CAppl.h"

namespace {

// The application object's answers; without one, a program without files.
class ApplicationFileManagerHost final : public FileManagerHost {
 public:
  std::vector<DocumentKind> DocumentKinds() const override {
    const CAppl* application = GetApplication();
    if (application == nullptr) return {};
    const auto kinds = application->GetDocumentKinds();
    return {kinds.begin(), kinds.end()};
  }
  int TaxYear() const override {
    const CAppl* application = GetApplication();
    return application != nullptr ? application->GetTaxYear() : 0;
  }
  std::string ProductCode() const override {
    const CAppl* application = GetApplication();
    return application != nullptr ? application->GetProductCode() : std::string();
  }
  bool QueryOptionC() const override {
    const CAppl* application = GetApplication();
    return application != nullptr && application->QueryOptionC();
  }
  bool QueryOptionD() const override {
    const CAppl* application = GetApplication();
    return application != nullptr && application->QueryOptionD();
  }
  bool QueryOptionE() const override {
    const CAppl* application = GetApplication();
    return application != nullptr && application->QueryOptionE();
  }
  bool UsesSharedDataFolder() const override {
    const CAppl* application = GetApplication();
    return application != nullptr && application->UsesSharedDataFolder();
  }
  std::string DataFolder() const override {
    const CAppl* application = GetApplication();
    return application != nullptr ? application->GetDataFolder() : std::string();
  }
  std::string CurrentFile() const override {
    const CAppl* application = GetApplication();
    const CGOM* root = application != nullptr ? application->GetDataRoot() : nullptr;
    return root != nullptr ? root->CurrentDataFile() : std::string();
  }
  int HelpTopic() const override {
    const CAppl* application = GetApplication();
    return application != nullptr ? application->GetFileManagerHelpTopic() : 0;
  }
  std::string MessageText(MessageNumber number) const override {
    CAppl* application = GetApplication();
    return application != nullptr ? application->GetMessageText(number) : std::string();
  }
  bool ReadFileSummary(const std::string& path, ReturnFileSummary& summary) override {
    CAppl* application = GetApplication();
    CGOM* root = application != nullptr ? application->GetDataRoot() : nullptr;
    return root != nullptr && root->ReadFileSummary(path, &summary);
  }
  bool OpenFile(const std::string& path, int& report) override {
    return OpenSelectedFile(path, &report);
  }
};

}  // namespace

std::unique_ptr<FileManagerHost> MakeApplicationFileManagerHost() {
  return std::make_unique<ApplicationFileManagerHost>();
}
