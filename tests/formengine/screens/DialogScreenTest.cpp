// The two native dialogs as screens: what they are opened on, how the platform's answer reaches
// the current screen, how they close, and what they answer as screens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/iface/IfaceSeams.h"
#include "formengine/screens/DialogScreens.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

// Each test gets a fresh engine context whose factory records the platform calls and whose screens
// record what reaches the current screen.
class DialogScreenTest : public ::testing::Test {
 protected:
  // The create call of the dialog ("CreateDirectoryDialog(view#1, \"/tmp/\") -> #1").
  std::string CreateCall(std::string_view operation) const {
    // Returns the first recorded call that starts with the operation, or an empty string when none
    // does.
    for (const std::string& call : engine.factory.Calls())
      if (call.starts_with(operation)) return call;
    return {};
  }

  EngineTestContext engine;
};

// The dialog is created with the view as parent and the given folder. From then on the dialog's
// control is the pen's parent, so layout is done against it.
TEST_F(DialogScreenTest, TheDirectoryDialogOpensOnItsFolderAndBecomesTheLayoutParent) {
  DirectoryDialogController dialog;
  ASSERT_TRUE(dialog.Open("/home/u/Documenten/", ""));
  RecordingPlatformControl* control = ControlOf(dialog);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Kind(), "DirectoryDialog");
  EXPECT_EQ(CreateCall("CreateDirectoryDialog"),
            "CreateDirectoryDialog(view#1, \"/home/u/Documenten/\") -> #1");
  EXPECT_TRUE(dialog.View()->IsShown());  // counts as shown from its creation
  EXPECT_EQ(engine.factory.GetPen().GetParent(), control);
  dialog.View()->Show();
  EXPECT_TRUE(control->Shown());
}

// The view's click and close request are routed to the current screen as Accept and Cancel. The
// dialog's own Accept and Cancel each close the screen and refresh the one before it.
TEST_F(DialogScreenTest, TheDirectoryDialogsAnswersGoToTheCurrentScreen) {
  DirectoryDialogController dialog;
  ASSERT_TRUE(dialog.Open("/tmp/", ""));
  EXPECT_TRUE(dialog.View()->Click());
  EXPECT_TRUE(dialog.View()->RequestClose());
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"Accept", "Cancel"}));
  engine.screens.calls.clear();
  EXPECT_TRUE(dialog.Accept());
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(engine.screens.calls,
            (std::vector<std::string>{"CloseScreenRefreshPrevious", "CloseScreenRefreshPrevious"}));
}

// Both dialogs report a default action as done, refuse task and history moves, and have no
// neighbouring controllers; none of these calls reach the screens.
TEST_F(DialogScreenTest, DialogsHaveNoTasksNoHistoryAndNoDefault) {
  DirectoryDialogController directory;
  FileManagerController files;
  for (ScreenController* screen : std::vector<ScreenController*>{&directory, &files}) {
    EXPECT_TRUE(screen->DefaultAction());
    EXPECT_FALSE(screen->GotoTask(nullptr));
    EXPECT_FALSE(screen->HistoryBack());
    EXPECT_FALSE(screen->HistoryForward());
    EXPECT_EQ(screen->HistoryPreviousController(), nullptr);
    EXPECT_EQ(screen->HistoryNextController(), nullptr);
  }
  EXPECT_TRUE(engine.screens.calls.empty());
}

TEST_F(DialogScreenTest, ScreenViewsRouteAreasAndTakeNoKeys) {
  DirectoryDialogController dialog;
  BaseView& view = *dialog.View();
  // The view passes the area switch to the screens, where the true direction is recorded as 1. It
  // accepts and handles no key.
  EXPECT_TRUE(view.SwitchArea(true));
  EXPECT_FALSE(view.AcceptsKey(1));
  EXPECT_FALSE(view.KeyDown(13));
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"SwitchFocusArea 1"}));
}

struct StartCase {
  const char* name;
  std::optional<std::string> given;
  // Whether a data folder was chosen explicitly.
  bool chosenFolder;
  // The current data file name, empty when there is none.
  std::string dataFile;
  // The name the file manager should start on.
  std::string start;
};

class FileManagerStartTest : public DialogScreenTest,
                             public ::testing::WithParamInterface<StartCase> {};

// Precedence shown by the cases: a given name of 1 to 260 characters is used as is. An empty given
// name gives the data folder, even when there is a current file, and so does a 261-character name.
// Without a given name, a chosen folder gives the data folder; otherwise the current data file is
// used, or the data folder when there is none.
TEST_P(FileManagerStartTest, OpensOnTheRightName) {
  const StartCase& c = GetParam();
  engine.application.dataFolder = "/home/u/Tarvalon/2013/";
  engine.application.chosenDataFolder = c.chosenFolder;
  engine.application.dataFileName = c.dataFile;
  EXPECT_EQ(FileManagerController::StartName(c.given), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileManagerStartTest,
    ::testing::Values(
        StartCase{"TheGivenFile", "/data/123456789.xrd", true, "/d/cur.xrd", "/data/123456789.xrd"},
        StartCase{"TheChosenFolder", std::nullopt, true, "/d/cur.xrd", "/home/u/Tarvalon/2013/"},
        StartCase{"TheCurrentDataFile", std::nullopt, false, "/d/cur.xrd", "/d/cur.xrd"},
        StartCase{"TheDataFolderWithoutACurrentFile", std::nullopt, false, "",
                  "/home/u/Tarvalon/2013/"},
        StartCase{"TheDataFolderForAnEmptyName", "", false, "/d/cur.xrd", "/home/u/Tarvalon/2013/"},
        // A name cut to fit would name another file.
        StartCase{"TheDataFolderForANameTooLong", "/" + std::string(260, 'x'), false, "",
                  "/home/u/Tarvalon/2013/"},
        StartCase{"AtMost260Characters", "/" + std::string(259, 'x'), false, "",
                  "/" + std::string(259, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
  const char* name;
  bool userChose;
  std::vector<std::string> calls;
};

class FileManagerRunTest : public DialogScreenTest,
                           public ::testing::WithParamInterface<RunCase> {};

// Showing the view runs the file dialog at once. If the control ends up holding a user edit, the
// screen is accepted; otherwise it is cancelled.
TEST_P(FileManagerRunTest, RunsAtOnceAndEndsTheScreenByWhatTheUserDid) {
  const RunCase& c = GetParam();
  FileManagerController files;
  files.View()->SetText("/d/a.xrd");
  files.View()->CreateControl();
  ASSERT_NE(ControlOf(files), nullptr);
  if (c.userChose) ControlOf(files)->SimulateUserEdit("/d/b.xrd");
  files.View()->Show();
  EXPECT_EQ(engine.screens.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Runs, FileManagerRunTest,
                         ::testing::Values(RunCase{"AChoiceAccepts", true, {"Accept"}},
                                           RunCase{"NoChoiceCancels", false, {"Cancel"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opened without a name, the dialog starts on the current data file. It is shown at once and takes
// the focus. Since nothing was edited, the run ends the screen with Cancel straight away.
TEST_F(DialogScreenTest, OpeningTheFileManagerShowsItAtOnce) {
  engine.application.dataFileName = "/d/cur.xrd";
  FileManagerController files;
  ASSERT_TRUE(files.Open(std::nullopt, ""));
  RecordingPlatformControl* control = ControlOf(files);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Kind(), "FileManagerDialog");
  EXPECT_EQ(CreateCall("CreateFileManagerDialog"),
            "CreateFileManagerDialog(view#1, \"/d/cur.xrd\") -> #1");
  EXPECT_TRUE(control->Shown());
  EXPECT_EQ(engine.factory.GetPen().GetParent(), control);
  EXPECT_EQ(Engine().focusedView, files.View());
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"Cancel"}));  // nothing chosen
  engine.screens.calls.clear();
  EXPECT_TRUE(files.Accept());
  EXPECT_TRUE(files.Cancel());
  EXPECT_EQ(engine.screens.calls,
            (std::vector<std::string>{"CloseFileManagerScreen 1", "CloseFileManagerScreen 0"}));
}

TEST_F(DialogScreenTest, WithoutAFactoryTheDialogsDoNotOpen) {
  // With no platform factory, neither dialog opens and nothing reaches the screens.
  IfaceSeams().platformFactory = nullptr;
  FileManagerController files;
  DirectoryDialogController directory;
  EXPECT_FALSE(files.Open("/d/a.xrd", ""));
  EXPECT_FALSE(directory.Open("/d/", ""));
  EXPECT_TRUE(engine.screens.calls.empty());
}

}  // namespace
