// Where the controls of a shipped screen stand in screen-reader mode, in the running program
// (started with the switch that inverts the screen-reader detection, the real accessible factory
// and form engine on the built resource folder). There every input stands on a line of its own
// behind its extra label, so rows grow taller than their grid rows: every control must still lie
// inside the window that holds it, where it can be seen and scrolled to.
//   the PIN screen with both PIN fields shown
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/textctrl.h>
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

}  // namespace
