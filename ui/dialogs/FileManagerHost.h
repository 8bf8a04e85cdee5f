#pragma once
// What the file manager asks of the running program: the document kinds it may list, the
// product's options, the data folder and the file open now, the message texts, a saved return's
// summary, and opening the chosen file. The program's answers come from the application object
// handed in (MakeApplicationFileManagerHost); window tests may give the dialog answers of their
// own.
#include <memory>
#include <string>
#include <vector>

#include "core/data/ProgramIdentity.h"
#include "core/root/CGOM.h"
#include "core/text/MessageNumber.h"

class FileManagerHost {
 public:
  virtual ~FileManagerHost() = default;

  virtual std::vector<DocumentKind> DocumentKinds() const = 0;
  virtual int TaxYear() const = 0;
  virtual std::string ProductCode() const = 0;
  // The pre-fill icon and no status column with a pre-fill kind.
  [[nodiscard]] virtual bool ShowsPrefillKind() const = 0;
  // The partner's citizen number after the filer's.
  [[nodiscard]] virtual bool ShowsPartnerNumber() const = 0;
  // With a shared data folder: the detail toggle, and the tree not moved to the start path.
  [[nodiscard]] virtual bool ShowsSharedFolderDetails() const = 0;
  [[nodiscard]] virtual bool UsesSharedDataFolder() const = 0;
  virtual std::string DataFolder() const = 0;
  // The file the program has open now (empty: none).
  virtual std::string CurrentFile() const = 0;
  virtual int HelpTopic() const = 0;
  virtual std::string MessageText(MessageNumber number) const = 0;
  // The summary of a saved return; false when it cannot be read.
  [[nodiscard]] virtual bool ReadFileSummary(const std::string& path,
                                             ReturnFileSummary& summary) = 0;
  // Opens the file as the program's current one; `report` 0 when it was the current one already.
  // False when it could not be opened (the reasons are queued).
  [[nodiscard]] virtual bool OpenFile(const std::string& path, int& report) = 0;
};

class CAppl;

// The answers of the application object.
std::unique_ptr<FileManagerHost> MakeApplicationFileManagerHost(CAppl& application);
// The answers of a program without files: no kinds, no folder, no texts.
std::unique_ptr<FileManagerHost> MakeNoFilesFileManagerHost();
