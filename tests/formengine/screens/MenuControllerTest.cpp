// The task-list area: it owns the task list its script fills, opens other tasks through the
// screen above it, and forgets its tasks and history when its script goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formengine/controllers/Cursor.h"
#include "formengine/screens/MenuController.h"
#include "formengine/screens/ScreenController.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

// A screen that records which tasks it is asked to open.
class GotoScreen : public ScreenController {
 public:
  bool Accept() override { return true; }
  bool DefaultAction() override { return true; }
  bool Cancel() override { return true; }
  // Records each task the menu forwards and returns `answer`, so a test sees both what was asked
  // and what the menu does with the screen's reply.
  bool GotoTask(BaseController* task) override {
    asked.push_back(task);
    return answer;
  }
  bool HistoryBack() override { return false; }
  bool HistoryForward() override { return false; }
  bool Open(std::optional<std::string_view>, std::string_view) override { return true; }
  void Close() override {}
  BaseController* HistoryPreviousController() override { return nullptr; }
  BaseController* HistoryNextController() override { return nullptr; }

  std::vector<BaseController*> asked;
  bool answer = true;
};

class MenuControllerTest : public ::testing::Test {
 protected:
  MenuControllerTest() {
    // The pointer `AddChild` returns is cast back to `MenuController`, the type just added, so the
    // fixture keeps typed access to the menu.
    menu = static_cast<MenuController*>(screen.AddChild(std::make_unique<MenuController>(), true));
    for (const char* name : {"EEN", "TWEE"}) {
      std::unique_ptr<TaskController> task =
          MakeTaskPart(TaskPartKind::kTask, tasks.empty() ? nullptr : tasks.back());
      task->SetScreenName(name);
      // The raw pointer is taken before `std::move`, because `task` is empty after the move.
      tasks.push_back(task.get());
      menu->Panel()->AddChild(std::move(task), true);
    }
  }

  // Declared first, `engine` is built before `screen` and `menu` and destroyed after them.
  EngineTestContext engine;
  GotoScreen screen;
  MenuController* menu = nullptr;
  std::vector<TaskController*> tasks;
};

TEST_F(MenuControllerTest, ItsPanelIsLimitedAndItsTasksRegisterInItsList) {
  ASSERT_NE(menu->Panel(), nullptr);
  EXPECT_EQ(menu->Panel()->Cursor().ColumnLimit(), 32);
  EXPECT_EQ(menu->Panel()->Cursor().RowLimit(), 50);
  EXPECT_EQ(menu->AreaKind(), 0);
  EXPECT_EQ(menu->ScreenFlags(), 0);
  EXPECT_EQ(TaskList::Active(), &menu->Tasks());
  EXPECT_EQ(menu->Tasks().Tasks(), (std::vector<TaskController*>{tasks[0], tasks[1]}));
}

TEST_F(MenuControllerTest, TheCurrentTaskAnswersItselfOthersGoToTheScreen) {
  // Once tasks[0] is current, activating it is answered true by the menu without asking the
  // screen.
  menu->Tasks().SelectTask(tasks[0]);
  EXPECT_TRUE(menu->OnChildActivated(tasks[0]));
  EXPECT_TRUE(screen.asked.empty());
  screen.answer = false;
  // Activating another task goes to the screen, and the screen's false reply is passed back
  // unchanged.
  EXPECT_FALSE(menu->OnChildActivated(tasks[1]));
  EXPECT_EQ(screen.asked, (std::vector<BaseController*>{tasks[1]}));
}

TEST_F(MenuControllerTest, DeletingTheScriptForgetsTasksAndHistory) {
  menu->Tasks().SelectTask(tasks[0]);
  // Selecting two tasks in turn gives the list a history, so the test shows that clearing it also
  // empties the history.
  menu->Tasks().SelectTask(tasks[1]);
  menu->DeleteChildren();
  EXPECT_EQ(menu->Panel(), nullptr);
  EXPECT_TRUE(menu->Tasks().Tasks().empty());
  EXPECT_TRUE(menu->Tasks().History().empty());
  EXPECT_EQ(menu->Tasks().Current(), nullptr);
  EXPECT_EQ(Engine().tasks->CurrentTaskEntry(), nullptr);
}

}  // namespace
