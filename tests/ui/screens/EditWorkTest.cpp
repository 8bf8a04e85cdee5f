// The work one edit makes on a shipped screen, in the running program (started as its entry
// starts it, the real factory and form engine on the built resource folder), under Xvfb:
//   a value typed and left with Tab lays the screen out once
//   a tick that shows rows lays the screen out once, and the rows show
//   an edit's handling (the stored value, the dependants, the layout, the repaints) asks the
//   display server next to nothing (each screen coordinate was a round trip)
// The work is counted (layouts, the display's request number), never timed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/DisplayRequests.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/inputs/TextInputs.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// The display server's requests an edit may ask (a repaint's bookkeeping, a text's selection).
constexpr unsigned long kRequestBound = 40;

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}
wxWindow* MainFrame() { return MainWindow()->GetWindow(); }

std::string Member(const std::string& path) {
  const MemberRef member = ResolveMember("/" + path);
  return member.Exists() ? cp1252::ToUtf8(member.Read().Text()) : "<no member>";
}
bool MemberIsTrue(const std::string& path) {
  const MemberRef member = ResolveMember("/" + path);
  return member.Exists() && member.Read().IsTrue();
}

// The shown text inputs below `window`, in window order.
void CollectFields(wxWindow& window, std::vector<WxControlIText*>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* field = dynamic_cast<WxControlIText*>(child); field != nullptr && child->IsShown())
      out.push_back(field);
    CollectFields(*child, out);
  }
}
WxControlIText* FieldLabelled(std::string_view label) {
  std::vector<WxControlIText*> fields;
  CollectFields(*MainWindow()->ContentArea()->GetWindow(), fields);
  for (WxControlIText* field : fields)
    if (field->GetView() != nullptr && field->GetView()->LabelText() == label) return field;
  return nullptr;
}

// The shown check boxes that read exactly `label`.
int CountBoxes(wxWindow& window, const std::string& label) {
  int count = 0;
  for (wxWindow* child : window.GetChildren()) {
    if (auto* box = dynamic_cast<WxControlCheckbox*>(child);
        box != nullptr && box->IsShown() && cp1252::ToUtf8(box->GetText()) == label)
      ++count;
    count += CountBoxes(*child, label);
  }
  return count;
}
WxControlCheckbox* BoxStarting(wxWindow& window, const std::string& label) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* box = dynamic_cast<WxControlCheckbox*>(child);
        box != nullptr && box->IsShown() && cp1252::ToUtf8(box->GetText()).find(label) == 0)
      return box;
    if (WxControlCheckbox* found = BoxStarting(*child, label)) return found;
  }
  return nullptr;
}

// What the screens did since it was made.
class WorkSince {
 public:
  WorkSince() : start_(WxControlScreen::Work()), request_(NextDisplayRequest()) {}
  long Layouts() const { return WxControlScreen::Work().layouts - start_.layouts; }
  long Requests() const { return WxControlScreen::Work().requests - start_.requests; }
  long Repaints() const { return WxControlScreen::Work().repaints - start_.repaints; }
  unsigned long ServerRequests() const { return NextDisplayRequest() - request_; }
  std::string Describe() const {
    return std::to_string(Layouts()) + " layouts of " + std::to_string(Requests()) + " asked, " +
           std::to_string(Repaints()) + " repaints, " + std::to_string(ServerRequests()) +
           " requests to the display";
  }

 private:
  WxControlScreen::WorkCounts start_;
  unsigned long request_;
};

class EditWorkTest : public ProgramTest {
 protected:
  void StartOnFirstScreen() {
    ASSERT_TRUE(Start());
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
    MainFrame()->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
  }
  // The program on the choice of the box-1 incomes of a couple asking together.
  void OpenCouplesIncomeChoice() {
    ASSERT_TRUE(Start());
    PumpPending();
    MainController& main = *ProgramMainScreen();
    FillWorkedCase("couple_division.case");
    KeepFilledRequest();
    PumpPending();
    TaskController* choice = nullptr;
    for (TaskController* task : main.Tasks()->Tasks())
      if (task->ScreenName() == "VBOX11" && task->GetPerson() == Person::kTaxpayer) choice = task;
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(main.GotoTask(choice));
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "VBOX11");
    MainFrame()->Raise();
    PumpPending();
  }

  wxUIActionSimulator simulator_;
};

TEST_F(EditWorkTest, AValueTypedAndLeftWithTabLaysTheScreenOutOnce) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  WxControlIText* name = FieldLabelled("Naam");
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->GetView()->Activate());
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == name; }));
  simulator_.Text("Jansen");
  PumpPending();

  const WorkSince work;
  simulator_.Char(WXK_TAB);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() != name; }));
  PumpPending();
  EXPECT_EQ(Member("aangever.sNaam"), "Jansen");
  EXPECT_GE(work.Requests(), 1) << work.Describe();
  EXPECT_LE(work.Layouts(), 1) << work.Describe();
  RecordProperty("work", work.Describe());
  EXPECT_TRUE(hand.Texts().empty());
}

TEST_F(EditWorkTest, ATickThatShowsRowsLaysTheScreenOutOnceAndTheRowsShow) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenCouplesIncomeChoice());
  WxControlCheckbox* annuity = BoxStarting(*MainFrame(), "Afkoopsommen van lijfrenten");
  ASSERT_NE(annuity, nullptr);
  const int before = CountBoxes(*MainFrame(), "u");
  const wxRect rect = annuity->GetScreenRect();
  simulator_.MouseMove(rect.GetLeft() + 8, rect.GetTop() + rect.GetHeight() / 2);
  PumpPending();

  const WorkSince work;
  simulator_.MouseClick();
  ASSERT_TRUE(
      PumpUntil([] { return MemberIsTrue("aangever.box1.afkoopsommenVraag.bGeselecteerd"); }));
  EXPECT_TRUE(PumpUntil([&] { return CountBoxes(*MainFrame(), "u") == before + 1; }))
      << "no box for the filer came with the tick";
  PumpPending();
  EXPECT_GE(work.Requests(), 1) << work.Describe();
  EXPECT_LE(work.Layouts(), 1) << work.Describe();
  RecordProperty("work", work.Describe());
}

// The handling of one edit without the event loop around it (no painting in between): the
// filer's name taken over as leaving the field does, the dependants' texts, the layout the edit
// asks and the one the screen's refresh asks, done once at the end.
void EditTheNameTwice() {
  WxControlIText* name = FieldLabelled("Naam");
  ASSERT_NE(name, nullptr);
  for (const char* typed : {"Jansen", "de Vries"}) {
    SCOPED_TRACE(typed);
    const WorkSince work;
    {
      const ScreenLayoutBatch batch;
      name->ApplyEdit(typed, 6);
      ASSERT_TRUE(name->GetView()->Validate());
      MainWindow()->RelayoutScreen();
    }
    EXPECT_EQ(Member("aangever.sNaam"), typed);
    EXPECT_EQ(work.Layouts(), 1) << work.Describe();
    EXPECT_LE(work.ServerRequests(), kRequestBound) << work.Describe();
    ::testing::Test::RecordProperty(std::string("work of ") + typed, work.Describe());
    PumpPending();
  }
}

TEST_F(EditWorkTest, AnEditsHandlingAsksTheDisplayServerNextToNothing) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  EditTheNameTwice();
}

// The same on the filer's screen of a couple's joint request, the partner's rows shown too.
TEST_F(EditWorkTest, AnEditsHandlingOnACouplesRequestAsksTheDisplayServerNextToNothing) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  FillWorkedCase("both_earning_savings_divided.case");
  KeepFilledRequest();
  PumpPending();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  EditTheNameTwice();
}

}  // namespace
