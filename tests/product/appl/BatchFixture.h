#pragma once
// The program as its entry wires it (WireProgram, StartProgram, StartMainScreen) on a copy of the
// built resource folder, in a home of its own, with the recording platform factory in place of
// the windows and a PIN edition: what the batch operations on saved returns meet.
//   Returns     saved returns made as a user makes them: filled in, then saved by the program
//   Folder      a folder of files (the data folder's returns, the companion folder)
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "tests/support/RecordingPlatformControl.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace batchtest {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  explicit TempFolder(const std::string& purpose);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& content);
// The names of the entries of a folder, sorted; none when it is not there.
std::vector<std::string> Names(const fs::path& folder);

// Whether the folder's file system makes files without a name (the staged copy's way there).
bool HasUnnamedFiles(const fs::path& folder);

// One input as a user types it (UTF-8), by its path below the root.
struct Input {
  const char* path;
  std::string value;
};

// A single filer, and a married couple asking together (the partner files too).
std::vector<Input> SingleReturn(const std::string& name, const std::string& citizenNumber);
std::vector<Input> CoupleReturn(const std::string& filerNumber, const std::string& partnerNumber);

// Sets one input as an input control does (its check, the change hooks around the write).
void FillIn(const Input& input);

// The citizen numbers as a print shows them ("1234.56.782").
std::string ShownNumber(const std::string& citizenNumber);

// While it lives, no file the process writes may grow beyond the limit (a disk that fills up
// halfway through a copy): a longer write fails with EFBIG instead of ending the process.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(std::uintmax_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  std::uintmax_t previousSoft_ = 0;
  void (*previousHandler_)(int) = nullptr;
};

class BatchFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Fills in the inputs into an empty return and saves it where the program keeps returns;
  // answers its path.
  std::string SaveReturn(const std::vector<Input>& inputs);
  // The value of a member as the tree holds it ("" when empty or not there).
  static std::string ValueAt(const std::string& path);
  // The data folder and the companion folder (set on the application, made on the disk).
  fs::path DataFolder() const;
  fs::path Companion() const { return companion_.Path() / "pelmo"; }
  void UseCompanion();
  // The edition without PIN.
  static void UseEditionWithoutPin();

  // The recorded calls whose text starts with the prefix.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  // The lines added to the progress dialogs, in order, as the log recorded them (unquoted).
  std::vector<std::string> ProgressLines() const;
  // The texts of the message dialogs shown, as UTF-8, in order.
  const std::vector<std::string>& Dialogs() const { return dialogs_; }
  // Every queued message shown now (as the views do after a failed batch print).
  void ShowQueuedMessages();
  // After a batch: the main screen alone and enabled, no progress dialog left, no call on an
  // ended control.
  void ExpectScreensAsBefore() const;

  TempFolder resources_{"batch-resources"};
  TempFolder home_{"batch-home"};
  TempFolder companion_{"batch-companion"};
  ScopedProgramContext context_;
  ScopedFormEngineContext engineContext_;
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  std::vector<std::string> dialogs_;
  // The answers of the next message dialogs (1 OK, 2 Yes, 3 No, 4 Cancel); then 1.
  std::vector<int> answers_;
  bool running_ = false;
  // The screens' message queue, which comes with the main window: questions and queued messages
  // are shown through the factory.
  std::optional<MessageDialogQueue> queue_;
};

}  // namespace batchtest
