// What the task list says of each task in the running program, at every moment of a couple's
// request gone through task by task, as the accessibility bus reads it (without opening a menu):
//   plain: every entry's name says "is gevinkt" exactly when its task is done and
//   "is geselecteerd" exactly when it is the current task, the sub-tasks folded away with their
//   main task too (the bus reads those as well); a folded sub-task unticked through a value of
//   another screen reads as not ticked, whatever flag its entry kept
//   with -A: every task's item of "Navigatie" is checked exactly when its task is done
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/tasks/TaskControls.h"

namespace {

MainController& Main() { return *ProgramMainScreen(); }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The steps of the request: nothing at the start, then the open screen accepted with "Verder"
// or a task opened.
struct Step {
  const char* name;
  bool accept = false;
  const char* screen = nullptr;  // the task opened
  bool partner = false;
};

// The first screen accepted, then through the incomes to the partner's wage (done, current),
// on to the savings (the incomes' sub-tasks fold away, the partner's wage among them: no longer
// current), the deductions and the outcome.
const Step kSteps[] = {
    {.name = "the start"},
    {.name = "first screen accepted", .accept = true},
    {.name = "incomes", .screen = "VBOX11"},
    {.name = "partner's incomes", .screen = "VBOX11", .partner = true},
    {.name = "partner's wage", .screen = "LOON", .partner = true},
    {.name = "savings", .screen = "BOX3"},
    {.name = "deductions", .screen = "AFTREK"},
    {.name = "outcome", .screen = "OVERZ"},
};

class TaskStatesInProgramTest : public ProgramTest {
 protected:
  // Started on the couple's request, filled in and kept as a request read from its file.
  void StartFilled(bool screenReader) {
    StartupOptions options = Options();
    options.commandLine.invertDetection = screenReader;  // -A without a screen reader
    ASSERT_TRUE(Start(std::move(options)));
    FillDividingCouple();
    SetMember("partner.box1.bDone", "J");
    SetMember("aangever.box1.loon.bDone", "J");
    SetMember("partner.box1.loon.bDone", "J");
    KeepFilledRequest();
    Main().ShowCurrentTask();
    Main().RefreshAreas(true, true);
    PumpPending();
  }

  // Takes the step; the idle time after it is when the entries read their tasks again.
  static void Take(const Step& step) {
    if (step.accept) {
      ASSERT_TRUE(Main().Accept()) << step.name;
    } else if (step.screen != nullptr) {
      TaskController* task = TaskOpening(step.screen, step.partner);
      ASSERT_NE(task, nullptr) << step.name;
      ASSERT_TRUE(Main().GotoTask(task)) << step.name;
    }
    PumpPending();
    PumpPending();
  }
};

TEST_F(TaskStatesInProgramTest, EveryEntrysNameSaysWhetherItsTaskIsDoneAndCurrent) {
  DialogHand hand(wxID_YES);
  StartFilled(false);
  int doneAndHidden = 0;
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    Take(step);
    for (TaskController* task : Main().Tasks()->Tasks()) {
      auto* entry =
          task->View() != nullptr ? dynamic_cast<WxControlTask*>(task->View()->Control()) : nullptr;
      if (entry == nullptr || task->DataRef() == nullptr) continue;
      const std::string name(AccessibleName(*entry));
      const bool current = task == Main().CurrentTask();
      EXPECT_EQ(Contains(name, " is gevinkt"), task->IsComplete()) << name;
      EXPECT_EQ(Contains(name, " is geselecteerd"), current) << name;
      EXPECT_EQ(AccessibleName(*entry->TaskLabel()), name);
      if (!entry->IsShown() && task->IsComplete()) ++doneAndHidden;
    }
  }
  EXPECT_GT(doneAndHidden, 0) << "no done task was folded away: the steps test nothing hidden";
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

// The filer's wage, done, folds away with the incomes as the personal data open; the birth date
// changed there unticks it as that screen is accepted (LOON.SUR watches it). Folded, the entry
// kept the flag of its last update: it reads its task as it is now, not ticked, and without a
// caption while the incomes wait for the partner's data again (so without a name).
TEST_F(TaskStatesInProgramTest, AFoldedSubTaskUntickedOnAnotherScreenReadsAsNotTicked) {
  DialogHand hand(wxID_YES);
  StartFilled(false);
  TaskController* wage = TaskOpening("LOON");
  ASSERT_NE(wage, nullptr);
  const auto entry = [wage] {
    return wage->View() != nullptr ? dynamic_cast<WxControlTask*>(wage->View()->Control())
                                   : nullptr;
  };
  const auto expectRead = [&](const std::string& name) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(AccessibleName(*entry()), name);
    EXPECT_EQ(AccessibleName(*entry()->TaskLabel()), name);
    EXPECT_EQ(entry()->IsTaskDone(), wage->IsComplete());
  };
  Take({.name = "first screen accepted", .accept = true});
  Take({.name = "incomes", .screen = "VBOX11"});
  ASSERT_NE(entry(), nullptr);
  ASSERT_TRUE(entry()->IsShown());
  ASSERT_TRUE(wage->IsComplete());
  expectRead("Subrubriek 'Loon en uitkeringen' is gevinkt");

  Take({.name = "personal data", .screen = "AANGEVER"});
  ASSERT_FALSE(entry()->IsShown()) << "the wage did not fold away with the incomes";
  expectRead("Subrubriek 'Loon en uitkeringen' is gevinkt");
  SetMember("aangever.geboorte.dGeboorte", "01-05-1971");
  Take({.name = "personal data accepted", .accept = true});
  ASSERT_FALSE(wage->IsComplete()) << "the changed birth date did not untick the wage";
  ASSERT_FALSE(entry()->IsShown());
  ASSERT_TRUE(entry()->IsModified()) << "the folded entry's flag was updated: nothing is stale";
  EXPECT_FALSE(entry()->IsTaskDone());
  expectRead("");
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

TEST_F(TaskStatesInProgramTest, WithTheSwitchEveryItemIsCheckedExactlyWhenItsTaskIsDone) {
  DialogHand hand(wxID_YES);
  StartFilled(true);
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    Take(step);
    int items = 0;
    for (TaskController* task : Main().Tasks()->Tasks()) {
      auto* item = task->View() != nullptr
                       ? dynamic_cast<WxAcc_ControlTask*>(task->View()->Control())
                       : nullptr;
      if (item == nullptr || !item->IsInMenu() || task->DataRef() == nullptr) continue;
      wxFrame* frame = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
      ASSERT_NE(frame, nullptr);
      const wxMenuItem* shown = frame->GetMenuBar()->FindItem(item->ItemId());
      ASSERT_NE(shown, nullptr) << item->Label();
      EXPECT_EQ(shown->IsChecked(), task->IsComplete()) << item->Label();
      ++items;
    }
    EXPECT_GT(items, 5);
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

}  // namespace
