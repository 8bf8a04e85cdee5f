/*
 * Provides the file manager's two hosts: one forwards each question to the application object, the
 * other answers as a program without files. Both open a file through the same OpenSelectedFile
 * call, so opening behaves alike whichever host the dialog got. The factories hand each out as an
 * owned FileManagerHost.
 */
#include "ui/dialogs/FileManagerHost.h"

#include "core/appl/CAppl.h"

namespace {

// The application object's answers.
class ApplicationFileManagerHost final : public FileManagerHost {
 public:
  // Holds only a reference: the application object must outlive the host.
  explicit ApplicationFileManagerHost(CAppl& application) : application_(application) {}

  std::vector<DocumentKind> DocumentKinds() const override {
    // Copies the application's kinds into a vector, whatever container they came in.
    const auto kinds = application_.GetDocumentKinds();
    return {kinds.begin(), kinds.end()};
  }
  int TaxYear() const override { return application_.GetTaxYear(); }
  std::string ProductCode() const override { return application_.GetProductCode(); }
  // This product lists no pre-fill kind and no partner's number, and shows no details of a
  // shared folder.
  bool ShowsPrefillKind() const override { return false; }
  bool ShowsPartnerNumber() const override { return false; }
  bool ShowsSharedFolderDetails() const override { return false; }
  bool UsesSharedDataFolder() const override { return application_.UsesSharedDataFolder(); }
  std::string DataFolder() const override { return application_.GetDataFolder(); }
  std::string CurrentFile() const override {
    // Without a data root no file is open: empty, which the interface reads as none.
    const CGOM* root = application_.GetDataRoot();
    return root != nullptr ? root->CurrentDataFile() : std::string();
  }
  int HelpTopic() const override { return application_.GetFileManagerHelpTopic(); }
  std::string MessageText(MessageNumber number) const override {
    return application_.GetMessageText(number);
  }
  bool ReadFileSummary(const std::string& path, ReturnFileSummary& summary) override {
    // Without a data root no summary can be read: false, with the summary left as it was.
    CGOM* root = application_.GetDataRoot();
    return root != nullptr && root->ReadFileSummary(path, &summary);
  }
  bool OpenFile(const std::string& path, int& report) override {
    // Passes the report's address and returns the call's result as it is.
    return OpenSelectedFile(path, &report);
  }

 private:
  CAppl& application_;
};

// Without an application object: a program without files.
class NoFilesHost final : public FileManagerHost {
 public:
  // Every answer is empty, zero or false, so the dialog lists no kinds and reads no summary.
  std::vector<DocumentKind> DocumentKinds() const override { return {}; }
  int TaxYear() const override { return 0; }
  std::string ProductCode() const override { return {}; }
  bool ShowsPrefillKind() const override { return false; }
  bool ShowsPartnerNumber() const override { return false; }
  bool ShowsSharedFolderDetails() const override { return false; }
  bool UsesSharedDataFolder() const override { return false; }
  std::string DataFolder() const override { return {}; }
  std::string CurrentFile() const override { return {}; }
  int HelpTopic() const override { return 0; }
  std::string MessageText(MessageNumber /*number*/) const override { return {}; }
  bool ReadFileSummary(const std::string& /*path*/, ReturnFileSummary& /*summary*/) override {
    return false;
  }
  // Opening still goes through the program's own call, as with the application's host.
  bool OpenFile(const std::string& path, int& report) override {
    return OpenSelectedFile(path, &report);
  }
};

}  // namespace

std::unique_ptr<FileManagerHost> MakeApplicationFileManagerHost(CAppl& application) {
  return std::make_unique<ApplicationFileManagerHost>(application);
}

std::unique_ptr<FileManagerHost> MakeNoFilesFileManagerHost() {
  return std::make_unique<NoFilesHost>();
}
