// Where the controls of a shipped screen stand in screen-reader mode, in the running program
// (started with the switch that inverts the screen-reader detection, the real accessible factory
// and form engine on the built resource folder). There every input stands on a line of its own
// behind its extra label, so rows grow taller than their grid rows: every control must still lie
// inside the window that holds it, where it can be seen and scrolled to.
//   the PIN screen with both PIN fields shown
//   the first screen, taller than the window: the toolbar stays inside the window, the screen
//   scrolls above it (also with the mouse wheel over the content) down to its commit bar
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "core/appl/CAppl.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlScreen.h"

namespace {

std::string NameOf(wxWindow& window) {
  WxPlatformControl* control = control_registry::ControlOf(&window);
  std::string name = control != nullptr ? cp1252::ToUtf8(control->GetAccessibleName()) : "";
  if (name.empty()) name = window.GetLabel().utf8_string();
  return wxString(window.GetClassInfo()->GetClassName()).utf8_string() + " \"" + name + "\"";
}

// Every shown control below `window` that does not lie wholly inside its parent's virtual area
// (a scrolled window's whole scrollable area, another window's client area).
void CollectOutside(wxWindow& window, std::vector<std::string>& out) {
  const wxSize area = window.GetVirtualSize();
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown() || child->IsTopLevel()) continue;
    if (control_registry::ControlOf(child) != nullptr) {
      wxRect rect = child->GetRect();
      if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(&window))
        rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
      if (rect.GetBottom() >= area.y || rect.GetRight() >= area.x || rect.y < 0 || rect.x < 0)
        out.push_back(NameOf(*child) + " at " + std::to_string(rect.x) + "," +
                      std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
                      std::to_string(rect.height) + " outside " + NameOf(window) + " " +
                      std::to_string(area.x) + "x" + std::to_string(area.y));
    }
    CollectOutside(*child, out);
  }
}

std::string Describe(const wxRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         "x" + std::to_string(rect.height);
}

// The window's rectangle on the screen.
wxRect OnScreen(const wxWindow& window) { return window.GetScreenRect(); }

// The frame's client area on the screen (below its menu bar, above its status line).
wxRect ClientOnScreen(const wxFrame& frame) {
  const wxSize size = frame.GetClientSize();
  return {frame.ClientToScreen(wxPoint(0, 0)), size};
}

class ReaderPlacementTest : public ProgramTest {};

TEST_F(ReaderPlacementTest, ThePinScreensRowsStayInsideTheirPanel) {
  DialogHand hand(wxID_OK);
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;  // -A without a screen reader: accessible
  ASSERT_TRUE(Start(std::move(options)));
  GetApplication()->SetEditionCode("QZOL");  // an edition that files with the PIN
  // A set forgets the computed values: the task list asks the edition again.
  SetMember("aangever.sNaam", "Jan de Vries");
  MainController& main = *ProgramMainScreen();
  main.RefreshAreas(true, true);
  PumpPending();
  // The screen as its task opens it (the task itself waits for the other tasks to be done).
  ASSERT_TRUE(main.LoadContent("VERZEPIN", true, "aangever"));
  PumpPending();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "VERZEPIN");
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  // "Ja" chosen in the list as the user chooses it: the PIN fields come into view.
  wxChoice* question = nullptr;
  std::function<void(wxWindow&)> find = [&](wxWindow& w) {
    for (wxWindow* c : w.GetChildren()) {
      auto* choice = dynamic_cast<wxChoice*>(c);
      if (choice != nullptr && NameOf(*c).find("Hebt u een pincode") != std::string::npos)
        question = choice;
      find(*c);
    }
  };
  find(*top->GetWindow());
  ASSERT_NE(question, nullptr);
  const int yes = question->FindString("Ja");
  ASSERT_NE(yes, wxNOT_FOUND);
  question->SetSelection(yes);
  wxCommandEvent chosen(wxEVT_CHOICE, question->GetId());
  chosen.SetEventObject(question);
  chosen.SetInt(yes);
  question->GetEventHandler()->ProcessEvent(chosen);
  PumpPending();
  top->RelayoutScreen();
  PumpPending();

  // A window lower than the screen: the screen scrolls, and what lies below is still there.
  top->GetWindow()->SetClientSize(800, 360);
  top->RelayoutScreen();
  PumpPending();

  std::vector<std::string> outside;
  CollectOutside(*top->GetWindow(), outside);
  EXPECT_THAT(outside, ::testing::IsEmpty());
  wxWindow* repeat = nullptr;
  std::function<void(wxWindow&)> findRepeat = [&](wxWindow& w) {
    for (wxWindow* c : w.GetChildren()) {
      if (dynamic_cast<wxTextCtrl*>(c) != nullptr && c->IsShown() &&
          NameOf(*c).find("\"Herhaal uw pincode\"") != std::string::npos)
        repeat = c;
      findRepeat(*c);
    }
  };
  findRepeat(*top->GetWindow());
  ASSERT_NE(repeat, nullptr) << "the repeated PIN is not shown";
  // Scrolled into view it lies inside the window.
  auto* scrolling = dynamic_cast<wxScrolledWindow*>(repeat->GetParent());
  for (wxWindow* w = repeat->GetParent(); w != nullptr && scrolling == nullptr; w = w->GetParent())
    if (w->GetName() == "mainPanel") scrolling = dynamic_cast<wxScrolledWindow*>(w);
  ASSERT_NE(scrolling, nullptr) << "no scrolling panel holds the repeated PIN";
  const wxPoint inPanel = scrolling->ScreenToClient(repeat->GetScreenPosition());
  const int unscrolled = scrolling->CalcUnscrolledPosition(inPanel).y;
  EXPECT_LE(unscrolled + repeat->GetSize().y, scrolling->GetVirtualSize().y);
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

TEST_F(ReaderPlacementTest, TheToolbarStaysInsideTheWindowAndTheScreenScrollsAboveIt) {
  DialogHand hand(wxID_OK);
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;  // -A without a screen reader: accessible
  ASSERT_TRUE(Start(std::move(options)));
  PumpPending();
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  ASSERT_NE(top, nullptr);
  auto* frame = dynamic_cast<wxFrame*>(top->GetWindow());
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
  PumpPending();
  const wxRect window = ClientOnScreen(*frame);
  wxWindow* toolbar = top->Toolbar() != nullptr ? top->Toolbar()->GetWindow() : nullptr;
  wxWindow* content = top->ContentArea() != nullptr ? top->ContentArea()->GetWindow() : nullptr;
  ASSERT_NE(toolbar, nullptr);
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(toolbar->IsShown());
  EXPECT_GT(toolbar->GetSize().y, 0);
  EXPECT_TRUE(window.Contains(OnScreen(*toolbar)))
      << "the toolbar at " << Describe(OnScreen(*toolbar)) << " in " << Describe(window);

  // The screen scrolls in the main panel, inside the window above the toolbar.
  auto* panel = dynamic_cast<wxScrolledWindow*>(content->GetParent());
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetName(), "mainPanel");
  const wxRect visible = OnScreen(*panel);
  EXPECT_TRUE(window.Contains(visible)) << Describe(visible) << " in " << Describe(window);
  EXPECT_LE(visible.GetBottom(), OnScreen(*toolbar).GetTop());
  EXPECT_GT(panel->GetVirtualSize().y, panel->GetClientSize().y) << "the first screen is tall";
  // Nothing of the content is cut off at its bottom, and all of it can be scrolled to.
  ASSERT_NE(content->GetSizer(), nullptr);
  EXPECT_GE(content->GetSize().y, content->GetSizer()->GetMinSize().y);
  const int contentBottom =
      panel->CalcUnscrolledPosition(content->GetPosition()).y + content->GetSize().y;
  EXPECT_LE(contentBottom, panel->GetVirtualSize().y);

  // The wheel over the content scrolls the panel: three lines of 15 pixels a notch.
  wxUIActionSimulator pointer;
  const wxPoint middle(visible.x + visible.width / 2, visible.y + visible.height / 2);
  pointer.MouseMove(middle);
  PumpPending();
  ASSERT_EQ(std::system("xdotool click 5"), 0);
  EXPECT_TRUE(PumpUntil([&] { return panel->GetViewStart().y == 45; })) << panel->GetViewStart().y;

  // At the end the commit bar lies inside the window, above the toolbar.
  const auto* holder = dynamic_cast<CommitBarHolder*>(top->ContentArea());
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->CommitBar(), nullptr);
  wxWindow* bar = holder->CommitBar()->GetWindow();
  ASSERT_NE(bar, nullptr);
  panel->Scroll(-1, panel->GetVirtualSize().y);
  PumpPending();
  EXPECT_TRUE(OnScreen(*panel).Contains(OnScreen(*bar)))
      << "the commit bar at " << Describe(OnScreen(*bar)) << " in " << Describe(OnScreen(*panel));
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

}  // namespace
