// The batch operations' file chooser (the factory's SelectFiles), the toolkit's own, as a keyboard
// user meets it under Xvfb with the pointer parked off every window: it stands over the window
// that has the keyboard and takes the keyboard as it opens (Escape typed through XTest reaches
// it); as it closes, cancelled or a return chosen, that window has the keyboard again on the
// control that had it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "core/util/ProgramContext.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/factory/WxFactory.h"

namespace fs = std::filesystem;

namespace {

class FileChooserKeysTest : public ::testing::TestWithParam<ToolkitDialogHand::Answer> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ParkPointer());
    folder_ = fs::temp_directory_path() / ("tarvalon-returns-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "12345678.xrd") << "verzoek";
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  ScopedProgramContext context_;
  fs::path folder_;
};

TEST_P(FileChooserKeysTest, TakesTheKeyboardAndGivesItBack) {
  const bool confirm = GetParam() == ToolkitDialogHand::Answer::kConfirm;
  WxFactory factory;
  ScreenWithTheKeyboard main("Tarvalon 2013");
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  const fs::path chosen = folder_ / "12345678.xrd";
  std::vector<std::string> paths;
  {
    // The user chooses the return; the chooser shows it once it read its folder.
    const ToolkitDialogHand hand(GetParam(), [&chosen](GtkWindow* dialog) {
      gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), chosen.c_str());
      gchar* shown = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
      const bool there = shown != nullptr && chosen == shown;
      g_free(shown);
      return there;
    });
    paths =
        factory.SelectFiles("Bestanden afdrukken", "Tarvalon-bestanden", ".xrd", folder_.string());
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << "the file chooser never had the keyboard";
    EXPECT_EQ(hand.Seen()[0].standsOver, main.ToolkitWindow());
  }
  EXPECT_EQ(paths,
            confirm ? std::vector<std::string>{chosen.string()} : std::vector<std::string>{});
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }))
      << (main.Screen()->IsActive() ? "the focus is on another control"
                                    : "the main window does not have the keyboard");
}

INSTANTIATE_TEST_SUITE_P(Answers, FileChooserKeysTest,
                         ::testing::Values(ToolkitDialogHand::Answer::kEscape,
                                           ToolkitDialogHand::Answer::kConfirm),
                         AnswerCaseName);

}  // namespace
