// The program's form-engine host: each operation reaches the registered screens, task list, print
// parser, and answers as the interface says when there is no screen.
#include "formengine/ProgramFormEngineHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "formengine/tasks/TaskControllers.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

class ProgramFormEngineHostTest : public ::testing::Test {
 protected:
  // The constructor body runs after every member is built, so the seams point at a finished sink,
  // model host and host before any test calls through them.
  ProgramFormEngineHostTest() {
    IfaceSeams().messageSink = &sink;
    ComponentSeams().modelHost = &model;
    IfaceSeams().formEngine = &host;
  }

  EngineTestContext engine;
  RecordingMessageSink sink;
  ModelTestHost model;  // message texts "M<number>"
  std::vector<std::string> printScriptsAsked;
  // The script source records each name asked for and returns no script, so every PrintWithScript
  // call below answers false.
  ProgramFormEngineHost host{[this](std::string_view name) {
    printScriptsAsked.emplace_back(name);
    return std::optional<std::string>();
  }};
  TestController mainScreen{"main", TestController::ViewKind::kNone};
  TestController dialog{"dialog", TestController::ViewKind::kNone};
};

// With no screens and no task list, the queries give the no-screen answers: leaving is allowed,
// opens and commits are refused, and names are empty. The operations that return nothing record no
// screen call.
TEST_F(ProgramFormEngineHostTest, WithoutScreensAnswersAsWithoutAScreen) {
  Engine().screens = nullptr;
  Engine().tasks = nullptr;
  EXPECT_TRUE(host.ConfirmLeaveScreen());
  EXPECT_FALSE(host.OpenFileManagerScreen("aangifte.ib"));
  EXPECT_FALSE(host.CommitAndCloseScreen());
  EXPECT_FALSE(host.OpenFileScreen());
  EXPECT_FALSE(host.ChooseDirectory("/tmp"));
  EXPECT_FALSE(host.OpenProgressScreen());
  EXPECT_EQ(host.CurrentScreenValue(), "");
  EXPECT_EQ(host.CurrentTaskScreenName(), "");
  host.CloseCurrentScreen();
  host.RefreshCurrentScreen();
  host.UpdateTaskStates(true);
  EXPECT_TRUE(engine.screens.calls.empty());
}

// Calls reach the screens double in order. An empty file name is recorded without an argument, and
// both commit-and-close and close record CloseScreenRefreshPrevious, because the current screen is
// not the main one.
TEST_F(ProgramFormEngineHostTest, ForwardsTheScreenOperations) {
  engine.screens.main = &mainScreen;
  engine.screens.current = &dialog;
  engine.screens.leaveAnswer = false;
  EXPECT_FALSE(host.ConfirmLeaveScreen());
  EXPECT_TRUE(host.OpenFileManagerScreen("aangifte.ib"));
  EXPECT_TRUE(host.OpenFileManagerScreen(""));
  EXPECT_TRUE(host.OpenFileScreen());
  host.RefreshCurrentScreen();
  EXPECT_TRUE(host.CommitAndCloseScreen());
  host.CloseCurrentScreen();
  EXPECT_EQ(
      engine.screens.calls,
      (std::vector<std::string>{"ConfirmLeave", "OpenFileManagerScreen aangifte.ib",
                                "OpenFileManagerScreen", "OpenFileScreen", "ReevaluateBindings",
                                "CloseScreenRefreshPrevious", "CloseScreenRefreshPrevious"}));
}

// When the current screen is the main screen, commit-and-close refuses and close records nothing.
TEST_F(ProgramFormEngineHostTest, TheMainScreenIsNeverClosed) {
  engine.screens.main = &mainScreen;
  engine.screens.current = &mainScreen;
  EXPECT_FALSE(host.CommitAndCloseScreen());
  host.CloseCurrentScreen();
  EXPECT_TRUE(engine.screens.calls.empty());
}

// list is declared before task, so task is destroyed first; deselecting at the end means the list
// no longer holds task when it goes.
TEST_F(ProgramFormEngineHostTest, CurrentTaskScreenNameIsTheTaskListsCurrentTask) {
  TaskList list;
  EXPECT_EQ(host.CurrentTaskScreenName(), "");
  TaskController task(list, nullptr);
  task.SetScreenName("VERZEND");
  list.SelectTask(&task);
  EXPECT_EQ(host.CurrentTaskScreenName(), "VERZEND");
  list.SelectTask(nullptr);
}

TEST_F(ProgramFormEngineHostTest, PrintReadsTheScriptThroughTheSource) {
  std::string output = "aangifte.txt";
  // Each call asks the source for its script by name, whatever its output or other arguments; with
  // no script coming back, both answer false.
  EXPECT_FALSE(host.PrintWithScript("aangifte.PRT", 0, &output, 0));
  EXPECT_FALSE(host.PrintWithScript("bereken.PRT", 1, nullptr, 1));
  EXPECT_EQ(printScriptsAsked, (std::vector<std::string>{"aangifte.PRT", "bereken.PRT"}));
}

}  // namespace
