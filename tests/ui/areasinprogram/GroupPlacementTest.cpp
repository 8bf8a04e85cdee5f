// Where the rows of a group stand in the running program (started as its entry starts it, the
// real factory and form engine on the built resource folder). A group has no window of its own:
// its rows stand in the screen's panel among the other rows, so a group that follows a row
// begins on the line below that row and stays inside the content area.
//   the first task's screen: the "Voorlopige aanslag" question, its radio items and every later
//   question below the becon-number row, inside the content area's width
//   the file screen: its choices below "Wat wilt u doen?", inside the popup's content area
//   every screen the task list of a filled request opens: no control right of the content area;
//   the "Nee" of a yes-or-no question ten columns right of its "Ja"
// Places are read from the windows' own layout (never the screen's coordinates) and every wait is
// bounded, so the test runs alike with or without a window manager.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/window.h>

#include "core/gom/GomAccess.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// A control of the open screen: its window, its label (UTF-8) and its place in the content
// area's virtual space.
struct Placed {
  wxWindow* window = nullptr;
  std::string label;
  wxRect rect;
};

// Where a window below `area` stands in the area's virtual space: its place in each parent up to
// the area, as the program laid them out (never the screen's coordinates, which a display
// without a window manager or a window not yet placed on it would answer differently).
wxPoint PlaceIn(const wxScrolledWindow& area, const wxWindow& window) {
  wxPoint place;
  for (const wxWindow* at = &window; at != nullptr && at != &area; at = at->GetParent())
    place += at->GetPosition();
  return area.CalcUnscrolledPosition(place);
}

// The controls below `area` in window order (the order they were made in, the screen's order),
// containers left out; each at its place in the area's virtual space.
void Collect(wxScrolledWindow& area, wxWindow& window, std::vector<Placed>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    if (child->GetChildren().empty() && control_registry::ControlOf(child) != nullptr) {
      out.push_back({child, child->GetLabel().utf8_string(),
                     wxRect(PlaceIn(area, *child), child->GetSize())});
    }
    Collect(area, *child, out);
  }
}

// Lets the screen just opened settle: its pending events handled, for a few seconds at most (a
// display that keeps sending events would hold an unbounded loop).
void Settle() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  [[maybe_unused]] const bool settled =
      PumpUntil([loop] { return loop == nullptr || !loop->Pending(); }, std::chrono::seconds(5));
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
}

std::vector<Placed> ControlsOf(WxControlContent& content) {
  std::vector<Placed> controls;
  Collect(content, content, controls);
  return controls;
}

// The index of the first control whose label begins with `text`, or the number of controls.
std::size_t IndexOf(const std::vector<Placed>& controls, std::string_view text,
                    std::size_t from = 0) {
  for (std::size_t i = from; i < controls.size(); ++i)
    if (controls[i].label.starts_with(text)) return i;
  return controls.size();
}

// The content area of the screen on top.
WxControlContent* TopContent() {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  return top != nullptr ? dynamic_cast<WxControlContent*>(top->ContentArea()) : nullptr;
}

// The line that ends the row of `control` (the bottom of its row window).
int RowBottom(const WxControlContent& content, const Placed& control) {
  const wxWindow* row = control.window->GetParent();
  return PlaceIn(content, *row).y + row->GetSize().y;
}

// Every control from `first` on lies below `line` and inside the area's virtual width.
void ExpectBelowAndInside(const WxControlContent& content, const std::vector<Placed>& controls,
                          std::size_t first, int line) {
  const int width = content.GetVirtualSize().x;
  for (std::size_t i = first; i < controls.size(); ++i) {
    const Placed& control = controls[i];
    EXPECT_GE(control.rect.GetTop(), line) << "\"" << control.label << "\" stands beside the row";
    EXPECT_GE(control.rect.GetLeft(), 0) << control.label;
    EXPECT_LE(control.rect.GetRight(), width)
        << "\"" << control.label << "\" lies right of the content area (" << width << ")";
  }
}

// A couple's request of a worked case filled in, its screens open in the task list.
void FillCase(const std::string& name) {
  FillWorkedCase(name);
  SetMember("aangever.box1.bDone", "J");
}

class GroupPlacementTest : public ProgramTest {};

TEST_F(GroupPlacementTest, AGroupAfterTheBeconRowBeginsOnTheLineBelowIt) {
  ASSERT_TRUE(Start());
  Settle();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  WxControlContent* content = TopContent();
  ASSERT_NE(content, nullptr);
  const std::vector<Placed> controls = ControlsOf(*content);

  const std::size_t becon = IndexOf(controls, "Nummer van uw belastingconsulent");
  ASSERT_LT(becon, controls.size());
  const std::size_t heading = IndexOf(controls, "Voorlopige aanslag 2013", becon);
  ASSERT_LT(heading, controls.size()) << "the group's heading is not shown";
  const std::size_t yes = IndexOf(controls, "Ja", heading);
  ASSERT_LT(yes, controls.size());
  const std::size_t no = IndexOf(controls, "Nee", yes);
  ASSERT_LT(no, controls.size());
  const int line = RowBottom(*content, controls[becon]);

  // The heading and the question's radio items, then every later question.
  EXPECT_GE(controls[heading].rect.GetTop(), line);
  EXPECT_GT(controls[yes].rect.GetTop(), controls[heading].rect.GetBottom());
  EXPECT_EQ(controls[no].rect.GetTop(), controls[yes].rect.GetTop());
  EXPECT_GT(controls[no].rect.GetLeft(), controls[yes].rect.GetRight());
  ExpectBelowAndInside(*content, controls, heading, line);
  // The rows of the group stand in the panel, one below the other, as the rows around them.
  EXPECT_EQ(controls[heading].window->GetParent()->GetParent(),
            controls[becon].window->GetParent()->GetParent());
}

// A choice's column counts from its group: the answers of a yes-or-no question stand ten columns
// apart, "Nee" at column 40 of the row as "Ja" at the group's column 30, on every screen.
TEST_F(GroupPlacementTest, TheAnswersOfAChoiceStandTenColumnsApart) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(Start());
  FillCase("both_earning_savings_divided.case");
  KeepFilledRequest();
  Settle();
  MainController& main = *ProgramMainScreen();
  int pairs = 0;
  for (TaskController* task : main.Tasks()->Tasks()) {
    if (!main.GotoTask(task)) continue;
    Settle();
    const std::string screen = Engine().screens->ContentScreenName().value_or("");
    WxControlContent* content = TopContent();
    ASSERT_NE(content, nullptr) << screen;
    const std::vector<Placed> controls = ControlsOf(*content);
    for (std::size_t yes = IndexOf(controls, "Ja"); yes < controls.size();
         yes = IndexOf(controls, "Ja", yes + 1)) {
      if (controls[yes].label != "Ja" || yes + 1 >= controls.size() ||
          controls[yes + 1].label != "Nee")
        continue;
      const Placed& no = controls[yes + 1];
      ++pairs;
      EXPECT_EQ(no.window->GetParent(), controls[yes].window->GetParent()) << screen;
      EXPECT_EQ(no.rect.GetLeft() - controls[yes].rect.GetLeft(), ColumnToPixels(10))
          << screen << ": \"Nee\" at " << no.rect.GetLeft() << ", \"Ja\" at "
          << controls[yes].rect.GetLeft();
    }
  }
  EXPECT_GT(pairs, 5);
}

// Every screen the task list opens: no control lies right of the content area (a group's rows
// left inside the row before them did).
TEST_F(GroupPlacementTest, EveryTaskScreenKeepsItsControlsInsideTheContentArea) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(Start());
  FillCase("both_earning_savings_divided.case");
  KeepFilledRequest();
  Settle();
  MainController& main = *ProgramMainScreen();
  std::vector<std::string> opened;
  for (TaskController* task : main.Tasks()->Tasks()) {
    if (!main.GotoTask(task)) continue;
    Settle();
    const std::string screen = Engine().screens->ContentScreenName().value_or("");
    opened.push_back(screen);
    WxControlContent* content = TopContent();
    ASSERT_NE(content, nullptr) << screen;
    const int width = content->GetVirtualSize().x;
    for (const Placed& control : ControlsOf(*content))
      EXPECT_LE(control.rect.GetRight(), width)
          << screen << ": \"" << control.label << "\" lies right of the content area";
  }
  // The sweep reached the screens of the request; the ones that wait for earlier pages, answers
  // or the send the small requests below open.
  EXPECT_GE(opened.size(), 14U) << testing::PrintToString(opened);
}

// The task screens that request does not open, each in the smallest request that opens it.
class GroupPlacementOfTaskTest : public ProgramTest,
                                 public testing::WithParamInterface<task_requests::TaskRequest> {};

TEST_P(GroupPlacementOfTaskTest, TheTaskScreenKeepsItsControlsInsideTheContentArea) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(Start());
  ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(GetParam()));
  Settle();
  TaskController* task = task_requests::TaskOf(GetParam().task);
  ASSERT_NE(task, nullptr) << GetParam().task << " is not in the task list";
  ASSERT_TRUE(ProgramMainScreen()->GotoTask(task)) << GetParam().task;
  Settle();
  const std::string screen = Engine().screens->ContentScreenName().value_or("");
  ASSERT_EQ(screen, task->ScreenName());
  WxControlContent* content = TopContent();
  ASSERT_NE(content, nullptr) << screen;
  const int width = content->GetVirtualSize().x;
  const std::vector<Placed> controls = ControlsOf(*content);
  EXPECT_FALSE(controls.empty()) << screen;
  for (const Placed& control : controls)
    EXPECT_LE(control.rect.GetRight(), width)
        << screen << ": \"" << control.label << "\" lies right of the content area";
}

INSTANTIATE_TEST_SUITE_P(Tasks, GroupPlacementOfTaskTest,
                         testing::ValuesIn(task_requests::TaskRequests()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupPlacementTest, TheFileScreensChoicesStandBelowItsQuestion) {
  ASSERT_TRUE(Start());
  Settle();
  ASSERT_TRUE(Engine().screens->OpenPopupScreen("BESTAND", {}));
  WxControlContent* content = TopContent();
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return content->IsShownOnScreen(); }));
  Settle();
  const std::vector<Placed> controls = ControlsOf(*content);

  const std::size_t question = IndexOf(controls, "Wat wilt u doen?");
  ASSERT_LT(question, controls.size());
  const std::size_t open = IndexOf(controls, "Een opgeslagen verzoek openen", question);
  const std::size_t take = IndexOf(controls, "Gegevens overnemen", question);
  const std::size_t fresh = IndexOf(controls, "Een nieuw, leeg verzoek beginnen", question);
  ASSERT_LT(open, controls.size());
  ASSERT_LT(take, controls.size());
  ASSERT_LT(fresh, controls.size());
  const int line = RowBottom(*content, controls[question]);

  // The choices, each on a line of its own.
  EXPECT_GT(controls[take].rect.GetTop(), controls[open].rect.GetTop());
  EXPECT_GT(controls[fresh].rect.GetTop(), controls[take].rect.GetTop());
  ExpectBelowAndInside(*content, controls, open, line);
  ASSERT_TRUE(Engine().screens->Cancel());
  Settle();
}

}  // namespace
