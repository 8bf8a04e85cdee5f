// The folder chooser of the settings ("Andere map kiezen": WxDirectoryDialog), the toolkit's own
// file chooser, under Xvfb with the pointer parked off every window: it stands over the settings
// and takes the keyboard as it opens (Escape typed through XTest reaches it); as it closes,
// cancelled or a folder chosen, the settings have the keyboard again on the control that had it,
// and a chosen folder is the text of the control and of its view; a cancelled one leaves none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "core/util/ProgramContext.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/dialogs/DirectoryDialog.h"

namespace fs = std::filesystem;

namespace {

class FolderChooserTest : public ::testing::TestWithParam<ToolkitDialogHand::Answer> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ParkPointer());
    start_ = fs::temp_directory_path() / ("tarvalon-folders-" + std::to_string(::getpid()));
    fs::create_directories(start_ / "verzoeken");
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(start_, error);
  }

  ScopedProgramContext context_;
  fs::path start_;
};

TEST_P(FolderChooserTest, TakesTheKeyboardAndGivesItBackToTheSettings) {
  const bool confirm = GetParam() == ToolkitDialogHand::Answer::kConfirm;
  ScreenWithTheKeyboard settings;
  ASSERT_TRUE(PumpUntil([&] { return settings.HasTheKeyboard(); }));
  const fs::path chosen = start_ / "verzoeken";
  auto* chooser = new WxDirectoryDialog(start_.string());
  std::vector<std::string> log;
  RecordingView view("folder", log);
  view.Adopt(chooser);
  view.SetText(start_.string());
  {
    // The user goes to the folder; the chooser shows it a moment later.
    const ToolkitDialogHand hand(GetParam(), [&chosen](GtkWindow* dialog) {
      gchar* shown = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
      const bool there = shown != nullptr && chosen == shown;
      g_free(shown);
      if (!there) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), chosen.c_str());
      return there;
    });
    chooser->Show();
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].kind, "GtkFileChooserDialog");
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << "the folder chooser never had the keyboard";
    EXPECT_EQ(hand.Seen()[0].standsOver, settings.ToolkitWindow());
  }
  // Cancelled, it chose nothing: the folder it started in is no choice of the user's.
  EXPECT_EQ(chooser->GetText(), confirm ? chosen.string() : std::string());
  EXPECT_EQ(view.Text(), confirm ? chosen.string() : std::string());
  EXPECT_TRUE(PumpUntil([&] { return settings.HasTheKeyboard(); }))
      << (settings.Screen()->IsActive() ? "the focus is on another control"
                                        : "the settings do not have the keyboard");
}

INSTANTIATE_TEST_SUITE_P(Answers, FolderChooserTest,
                         ::testing::Values(ToolkitDialogHand::Answer::kEscape,
                                           ToolkitDialogHand::Answer::kConfirm),
                         AnswerCaseName);

}  // namespace
