// The windows a screen makes against the windows it shows, in the running program (started as its
// entry starts it, the real factory and form engine on the built resource folder), plain and in
// screen-reader mode: what a block of a screen holds gets its windows when the block is first
// shown, so the personal data and the largest screen of a couple's full request stay under a
// pinned number of windows. A
// block made later (the request filled in while its screen is open) stands where it belongs:
// below every container the windows, and the sizer's items, come in the controllers' order.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include <wx/sizer.h>
#include <wx/window.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"

namespace {

MainController& Main() { return *ProgramMainScreen(); }

// The window of the content's script panel: the blocks of the screen stand in it.
wxWindow* PanelWindow() {
  BaseController* panel = Main().Content() != nullptr ? Main().Content()->Panel() : nullptr;
  BaseView* view = panel != nullptr ? panel->View() : nullptr;
  auto* control = view != nullptr ? dynamic_cast<WxPlatformControl*>(view->Control()) : nullptr;
  return control != nullptr ? control->GetWindow() : nullptr;
}

struct WindowCount {
  int made = 0;
  int shown = 0;
};

void CountWindows(const wxWindow& window, WindowCount& count) {
  for (const wxWindow* child : window.GetChildren()) {
    ++count.made;
    if (child->IsShownOnScreen()) ++count.shown;
    CountWindows(*child, count);
  }
}

WindowCount ContentWindows() {
  WindowCount count;
  if (const wxWindow* content = MainContentWindow()) CountWindows(*content, count);
  return count;
}

// The views below a controller: the controls the screen would make if it made them all.
int ViewsBelow(const BaseController& controller) {
  int views = controller.View() != nullptr ? 1 : 0;
  if (const BaseController::ChildList* children = controller.Children())
    for (const auto& child : *children) views += ViewsBelow(*child);
  return views;
}

int ContentViews() { return Main().Content() != nullptr ? ViewsBelow(*Main().Content()) : 0; }

// The child numbers from the root to the controller (they compare as the tree's preorder).
std::vector<std::size_t> TreePath(const BaseController* controller) {
  std::vector<std::size_t> path;
  for (const BaseController* c = controller; c != nullptr && c->Parent() != nullptr;
       c = c->Parent()) {
    const BaseController::ChildList* siblings = c->Parent()->Children();
    std::size_t number = 0;
    while (siblings != nullptr && number < siblings->size() && (*siblings)[number].get() != c)
      ++number;
    path.push_back(number);
  }
  return {path.rbegin(), path.rend()};
}

// The controller whose view owns the window's control (null: none).
const BaseController* ControllerOf(const wxWindow* window) {
  const WxPlatformControl* control = control_registry::ControlOf(window);
  const BaseView* view = control != nullptr ? control->GetView() : nullptr;
  return view != nullptr ? view->Controller() : nullptr;
}

// Every container's windows, and the windows its sizer holds directly, in the controllers'
// order; answers the places where they are not.
void FindDisorder(const wxWindow& window, std::vector<std::string>& disorder) {
  std::vector<std::size_t> previous;
  for (const wxWindow* child : window.GetChildren()) {
    if (const BaseController* controller = ControllerOf(child)) {
      std::vector<std::size_t> path = TreePath(controller);
      if (path < previous) disorder.push_back("window " + std::string(child->GetName().utf8_str()));
      previous = std::move(path);
    }
    FindDisorder(*child, disorder);
  }
  if (const wxSizer* sizer = window.GetSizer()) {
    previous.clear();
    for (const wxSizerItem* item : sizer->GetChildren()) {
      const BaseController* controller = ControllerOf(item->GetWindow());
      if (controller == nullptr) continue;
      std::vector<std::size_t> path = TreePath(controller);
      if (path < previous) disorder.push_back("sizer item " + std::to_string(path.size()));
      previous = std::move(path);
    }
  }
}

TaskController* TaskOfScreen(const std::string& screen) {
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->ScreenName() == screen && task->IsOpenable()) return task;
  return nullptr;
}

struct Mode {
  const char* name;
  bool screenReader;
};
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class WindowsMadeTest : public ProgramTest, public testing::WithParamInterface<Mode> {
 protected:
  [[nodiscard]] bool StartInMode() {
    StartupOptions options = Options();
    options.commandLine.invertDetection = GetParam().screenReader;
    return Start(std::move(options));
  }
};

// The upper bounds of the windows a screen makes: a block of the screen gets its windows when it
// or a block below it is first shown, so the blocks below the last one shown make none.
// Made all at once, the personal data made 262 for 107 shown, the largest screen 741 for 17.
constexpr int kPersonalDataMost = 180;
constexpr int kLargestMost = 40;

TEST_P(WindowsMadeTest, TheLargestScreenAndThePersonalDataMakeLittleBeyondWhatTheyShow) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartInMode());
  FillEveryScreen();
  // The filer asks relief from double taxation: its sub-task opens the largest shipped screen.
  SetMember("aangever.oversit.dubbelBelVraag.bGeselecteerd", "J");
  SetMember("aangever.oversit.dubbelBelCheck.bGeselecteerd", "J");
  KeepFilledRequest();
  PumpPending();

  TaskController* largest = nullptr;
  int largestViews = 0;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (!task->IsOpenable() || !Main().GotoTask(task)) continue;
    PumpPending();
    if (const int views = ContentViews(); views > largestViews) {
      largestViews = views;
      largest = task;
    }
  }
  ASSERT_NE(largest, nullptr);
  TaskController* personal = TaskOfScreen("AANGEVER");
  ASSERT_NE(personal, nullptr);

  for (TaskController* task : {personal, largest}) {
    ASSERT_TRUE(Main().GotoTask(task)) << task->ScreenName();
    PumpPending();
    const WindowCount count = ContentWindows();
    std::cout << GetParam().name << " " << task->ScreenName() << ": " << ContentViews()
              << " views, " << count.made << " windows made, " << count.shown << " shown\n";
    EXPECT_GT(count.shown, 5) << task->ScreenName();
    EXPECT_LE(count.made, task == personal ? kPersonalDataMost : kLargestMost)
        << task->ScreenName();
    std::vector<std::string> disorder;
    ASSERT_NE(PanelWindow(), nullptr);
    FindDisorder(*PanelWindow(), disorder);
    EXPECT_EQ(disorder, std::vector<std::string>()) << task->ScreenName();
  }
}

// The personal data opened on an empty request, then the couple's request filled in: the blocks
// the answers show are made then, each in its place.
TEST_P(WindowsMadeTest, BlocksShownLaterStandInTheirPlace) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartInMode());
  TaskController* personal = TaskOfScreen("AANGEVER");
  ASSERT_NE(personal, nullptr);
  ASSERT_TRUE(Main().GotoTask(personal));
  PumpPending();
  const WindowCount before = ContentWindows();

  FillEveryScreen();
  Main().RefreshAreas(true, true);
  PumpPending();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  const WindowCount after = ContentWindows();
  std::cout << GetParam().name << " AANGEVER empty: " << before.made << " made, " << before.shown
            << " shown; filled: " << after.made << " made, " << after.shown << " shown\n";
  EXPECT_GT(after.shown, before.shown) << "the answers show more of the screen";
  std::vector<std::string> disorder;
  ASSERT_NE(PanelWindow(), nullptr);
  FindDisorder(*PanelWindow(), disorder);
  EXPECT_EQ(disorder, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowsMadeTest,
                         testing::Values(Mode{"plain", false}, Mode{"screen_reader", true}),
                         [](const testing::TestParamInfo<Mode>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
