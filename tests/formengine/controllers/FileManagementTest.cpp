// The file-management actions against recording screens and application: which screen must
// agree first, which document kinds are enabled, where the file manager opens, and the queued
// action of the main screen's accept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/FileManagement.h"
#include "formengine/controllers/StandardParts.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

class FileManagementTest : public ::testing::Test {
 protected:
  // The document kinds come from the test product identity. The screens' calls are sent into the
  // application's call list, so that one list shows the order across both. The main screen is both
  // the main and the current screen unless a case changes it.
  FileManagementTest() {
    engine.application.documentKinds = TestProductIdentity().documentKinds;
    // The screens' and the application's calls in one list, in the order they came.
    engine.screens.onCall = [this](const std::string& call) {
      engine.application.calls.push_back(call);
    };
    engine.screens.main = &mainScreen;
    engine.screens.current = &mainScreen;
  }
  const std::vector<std::string>& Calls() const { return engine.application.calls; }

  EngineTestContext engine;
  StandardControllerParts parts;
  TestController mainScreen{"main", Kind::kNone};
  TestController popup{"popup", Kind::kNone};
};

struct ChoiceCase {
  const char* name;
  // The file-management choice the application answers. 'M', 'V' and 'Z' each take their own path,
  // and the cases show any other character opening a file.
  char choice;
  bool onMainScreen;
  // The screen's answer to Cancel. False ends the action at once with false.
  bool screenCancels;
  // The main screen's answer to ConfirmLeave, asked only on the 'Z' path.
  bool mainLeaves;
  // The folder that FindEarlierDataFolder gives for a row. Rows not in the map find nothing.
  std::map<int, std::string> earlierFolders;  // by document-kind row
  // Only used when no earlier folder is found on the 'M' path.
  MessageAnswer question;                     // the answer to message 2109, when asked
  std::vector<std::string> calls;
  bool answer;
};

class ChoiceTest : public FileManagementTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, CarriesOutTheChoice) {
  const ChoiceCase& c = GetParam();
  engine.application.choice = c.choice;
  engine.application.earlierFolders = c.earlierFolders;
  engine.screens.current = c.onMainScreen ? &mainScreen : &popup;
  engine.screens.cancelAnswer = c.screenCancels;
  engine.screens.leaveAnswer = c.mainLeaves;
  engine.queue.answers = {c.question};
  ActionController action(ControllerEvent::kClick,
                          static_cast<int>(ActionKind::kFileManagementChoice));
  // The answer of Execute and the exact order of the screen and application calls are both
  // checked.
  EXPECT_EQ(action.Execute(ControllerEvent::kClick), c.answer);
  EXPECT_EQ(Calls(), c.calls);
}

// 262 characters long. The earlier-year case shows a folder of this length being passed over in
// favour of the next row's folder.
const std::string kTooLong = "/" + std::string(260, 'm') + "/";
const auto kOk = MessageAnswer::kOk;
const auto kCancel = MessageAnswer::kCancel;

// On the 'M' path the screen is asked to cancel, kinds 2 are enabled, and FindEarlierDataFolder is
// called row by row in order until it finds a folder. The file manager then opens there. With no
// folder, message 2109 is asked: OK opens without a path, while Cancel stops but still answers
// true. 'V' enables kinds 4. 'Z' asks Cancel only from a popup, then ConfirmLeave. A main screen
// that refuses to leave stops there, still answering true. Any refused Cancel answers false.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceTest,
    ::testing::Values(
        ChoiceCase{"EarlierYearOpensTheFirstFolderFound",
                   'M',
                   true,
                   true,
                   true,
                   {{2, "/home/u/Tarvalon/2012/"}},
                   kOk,
                   {"Cancel", "EnableDocumentKinds 2", "FindEarlierDataFolder 1",
                    "FindEarlierDataFolder 2", "OpenFileManagerScreen /home/u/Tarvalon/2012/"},
                   true},
        ChoiceCase{"EarlierYearPassesOverAFolderTooLong",
                   'M',
                   true,
                   true,
                   true,
                   {{1, kTooLong}, {2, "/ok/"}},
                   kOk,
                   {"Cancel", "EnableDocumentKinds 2", "FindEarlierDataFolder 1",
                    "FindEarlierDataFolder 2", "OpenFileManagerScreen /ok/"},
                   true},
        ChoiceCase{
            "EarlierYearRefusedByTheScreen", 'M', false, false, true, {}, kOk, {"Cancel"}, false},
        ChoiceCase{"EarlierYearWithoutFolderAsksFirst",
                   'M',
                   true,
                   true,
                   true,
                   {},
                   kOk,
                   {"Cancel", "EnableDocumentKinds 2", "OpenFileManagerScreen"},
                   true},
        ChoiceCase{"EarlierYearWithoutFolderCancelled",
                   'M',
                   true,
                   true,
                   true,
                   {},
                   kCancel,
                   {"Cancel", "EnableDocumentKinds 2"},
                   true},
        ChoiceCase{"Manage",
                   'V',
                   true,
                   true,
                   true,
                   {},
                   kOk,
                   {"Cancel", "EnableDocumentKinds 4", "OpenFileManagerScreen"},
                   true},
        ChoiceCase{"ManageRefused", 'V', false, false, true, {}, kOk, {"Cancel"}, false},
        ChoiceCase{"NewReturnOnTheMainScreen",
                   'Z',
                   true,
                   true,
                   true,
                   {},
                   kOk,
                   {"ConfirmLeave", "ClearReturn", "MarkTakeOverDone", "FinishPrefill",
                    "RefreshAfterLoad"},
                   true},
        ChoiceCase{"NewReturnFromAPopup",
                   'Z',
                   false,
                   true,
                   true,
                   {},
                   kOk,
                   {"Cancel", "ConfirmLeave", "ClearReturn", "MarkTakeOverDone", "FinishPrefill",
                    "RefreshAfterLoad"},
                   true},
        ChoiceCase{
            "NewReturnRefusedByThePopup", 'Z', false, false, true, {}, kOk, {"Cancel"}, false},
        ChoiceCase{"NewReturnKeptByTheMainScreen",
                   'Z',
                   true,
                   true,
                   false,
                   {},
                   kOk,
                   {"ConfirmLeave"},
                   true},
        ChoiceCase{"AnyOtherLetterOpensAFile",
                   'X',
                   true,
                   true,
                   true,
                   {},
                   kOk,
                   {"Cancel", "EnableDocumentKinds 1", "OpenFileManagerScreen"},
                   true},
        ChoiceCase{"ABlankOpensAFile", ' ', false, false, true, {}, kOk, {"Cancel"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManagementTest, TheEarlierYearQuestionIsMessage2109WithOkAndCancel) {
  engine.application.choice = 'M';
  // No earlier folders are set, so the question is asked, exactly once. The queue records it as
  // "2109/1/3".
  EXPECT_TRUE(RunFileManagementChoice());
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"2109/1/3"}));
}

TEST_F(FileManagementTest, OpeningWithoutClosingRunsInsideATransactionRolledBack) {
  // Without closing, no screen is asked to cancel. Enabling the kinds and opening the file manager
  // happen between BeginTransaction and RollbackTransaction.
  EXPECT_TRUE(OpenFileManagement(false, "/data/a.xrd"));
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"BeginTransaction ", "EnableDocumentKinds 4",
                                      "OpenFileManagerScreen /data/a.xrd", "RollbackTransaction"}));
}

TEST_F(FileManagementTest, OpeningWithClosingNeedsTheScreensConsent) {
  EXPECT_TRUE(OpenFileManagement(true, "/data/a.xrd"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Cancel", "EnableDocumentKinds 4",
                                               "OpenFileManagerScreen /data/a.xrd"}));
  engine.application.calls.clear();
  engine.screens.cancelAnswer = false;
  // A refused Cancel ends the call with false before anything is enabled or opened, whatever the
  // path.
  EXPECT_FALSE(OpenFileManagement(true, std::nullopt));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Cancel"}));
}

TEST_F(FileManagementTest, TheQueuedActionWaitsInTheContentPanelForTheAccept) {
  TestController panel{"panel", Kind::kNone};
  engine.screens.panel = &panel;
  ActionController queueIt(ControllerEvent::kAccept,
                           static_cast<int>(ActionKind::kQueueFileManagement));
  // The action goes into the content panel's action list as exactly one queued action. It has
  // event code 10, which RunFirstAction with kQueuedAction runs, and kind -1.
  EXPECT_TRUE(queueIt.Execute(ControllerEvent::kAccept));
  ASSERT_NE(panel.ActionList(), nullptr);
  ASSERT_NE(panel.ActionList()->Children(), nullptr);
  ASSERT_EQ(panel.ActionList()->Children()->size(), 1u);
  const auto& queued = static_cast<const ActionController&>(*panel.ActionList()->FirstChild());
  EXPECT_EQ(queued.EventCode(), 10);
  EXPECT_EQ(queued.Kind(), -1);
  // The main screen's accept runs it; without the model's function it answers true.
  EXPECT_TRUE(panel.RunFirstAction(ControllerEvent::kQueuedAction));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(FileManagementTest, WithoutAContentPanelNothingIsQueued) {
  ActionController queueIt(ControllerEvent::kAccept,
                           static_cast<int>(ActionKind::kQueueFileManagement));
  // With no content panel nothing is queued, and the action still answers true without any call.
  EXPECT_TRUE(queueIt.Execute(ControllerEvent::kAccept));
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
