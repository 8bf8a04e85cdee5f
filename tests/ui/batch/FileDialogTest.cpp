// The file dialog of the batch operations, the toolkit's own, driven as a user with a screen
// reader drives it: a separate process on the accessibility bus (drive_file_dialog.py) types the
// folder, chooses two returns in the list and presses Open, while the dialog runs modally here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/process.h>
#include <wx/timer.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include "core/util/ProgramContext.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/factory/WxFactory.h"

namespace fs = std::filesystem;

namespace {

// The dialog's title as the program gives it (Windows-1252) and as the bus reads it (UTF-8).
constexpr char kTitle[] = "Bestanden kopi\xEBren";
constexpr char kTitleUtf8[] = "Bestanden kopi\xC3\xABren";

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tarvalon-dialog-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The driver's output, read while the windows keep running.
class Driver {
 public:
  explicit Driver(const std::vector<std::string>& arguments) {
    process_.Redirect();
    process_.Bind(wxEVT_END_PROCESS, [this](wxProcessEvent& event) {
      ended_ = true;
      exitCode_ = event.GetExitCode();
    });
    std::vector<const char*> argv = {"/usr/bin/python3", FILE_DIALOG_DRIVER};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    started_ = wxExecute(argv.data(), wxEXEC_ASYNC, &process_) > 0;
  }

  bool Started() const { return started_; }

  // Waits for the driver's end; answers its output lines.
  std::vector<std::string> Finish() {
    EXPECT_TRUE(PumpUntil(
        [this] {
          Drain();
          return ended_;
        },
        std::chrono::seconds(60)))
        << "the driver did not end";
    Drain();
    std::vector<std::string> lines;
    for (const wxString& line : wxSplit(output_, '\n', '\0'))
      if (!line.empty()) lines.push_back(line.utf8_string());
    return lines;
  }
  int ExitCode() const { return exitCode_; }

 private:
  // Drained while it runs, so a full pipe never stalls the driver.
  void Drain() {
    wxInputStream* stream = process_.GetInputStream();
    while (stream != nullptr && stream->CanRead()) {
      char buffer[4096];
      stream->Read(buffer, sizeof buffer);
      output_ += wxString::FromUTF8(buffer, stream->LastRead());
    }
  }

  wxProcess process_;
  wxString output_;
  bool started_ = false;
  bool ended_ = false;
  int exitCode_ = -1;
};

// Cancels the modal dialog that runs when the deadline passed, so that a driver that lost its
// way ends the test instead of hanging it.
class Watchdog : public wxModalDialogHook {
 public:
  explicit Watchdog(std::chrono::seconds deadline) {
    Register();
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      if (running_ != nullptr) running_->EndModal(wxID_CANCEL);
    });
    timer_.StartOnce(static_cast<int>(std::chrono::milliseconds(deadline).count()));
  }
  ~Watchdog() override { Unregister(); }

 protected:
  int Enter(wxDialog* dialog) override {
    running_ = dialog;
    return wxID_NONE;  // it runs
  }
  void Exit(wxDialog* /*dialog*/) override { running_ = nullptr; }

 private:
  wxTimer timer_;
  wxDialog* running_ = nullptr;
};

TEST(FileDialogTest, TheUserTypesTheFolderChoosesTwoReturnsAndOpens) {
  ScopedProgramContext context;
  WxFactory factory;
  const Folder start;   // where the dialog opens: the data folder
  const Folder folder;  // where the user goes
  fs::create_directories(start.Path() / "leeg");
  for (const char* name : {"12345678.xrd", "23456780.XRD", "34567890.Xrd", "notities.txt"})
    std::ofstream(folder.Path() / name) << name;

  Driver driver({std::to_string(::getpid()), kTitleUtf8, folder.Path().string(), "12345678.xrd",
                 "23456780.XRD"});
  ASSERT_TRUE(driver.Started());
  const Watchdog watchdog(std::chrono::seconds(60));
  std::vector<std::string> paths =
      factory.SelectFiles(kTitle, "Tarvalon-bestanden", ".xrd", start.Path().string());
  const std::vector<std::string> seen = driver.Finish();

  EXPECT_EQ(driver.ExitCode(), 0) << ::testing::PrintToString(seen);
  EXPECT_EQ(factory.GetStatusCode(), 0);
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{(folder.Path() / "12345678.xrd").string(),
                                             (folder.Path() / "23456780.XRD").string()}));
  // The filter lists the returns in any mix of case, and nothing else.
  using ::testing::Contains;
  EXPECT_THAT(seen, Contains(R"({"listed": ["12345678.xrd", "23456780.XRD", "34567890.Xrd"]})"));
  EXPECT_THAT(seen, Contains(R"({"chose": ["12345678.xrd", "23456780.XRD"]})"));
  PumpPending();
}

TEST(FileDialogTest, CancelChoosesNothing) {
  ScopedProgramContext context;
  WxFactory factory;
  const Folder start;
  std::ofstream(start.Path() / "12345678.xrd") << "verzoek";

  Driver driver({std::to_string(::getpid()), kTitleUtf8, "--cancel"});
  ASSERT_TRUE(driver.Started());
  const Watchdog watchdog(std::chrono::seconds(60));
  const std::vector<std::string> paths =
      factory.SelectFiles(kTitle, "Tarvalon-bestanden", ".xrd", start.Path().string());
  const std::vector<std::string> seen = driver.Finish();

  EXPECT_EQ(driver.ExitCode(), 0) << ::testing::PrintToString(seen);
  EXPECT_TRUE(paths.empty());
  EXPECT_EQ(factory.GetStatusCode(), 0);
  PumpPending();
}

}  // namespace
