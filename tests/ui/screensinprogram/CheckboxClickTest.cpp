// A check box of a shipped screen clicked with the pointer, in the running program (started as
// its entry starts it, the real factory and form engine on the built resource folder), the clicks
// made through XTest as the user makes them:
//   a click ticks the box on the screen and in its member; a second click takes the tick off
//   ticking a second box keeps the first one's tick
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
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
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/factory/WxFactory.h"

namespace {

wxWindow* MainFrame() {
  auto* control = dynamic_cast<WxPlatformControl*>(WxFactory::Current()->GetMainScreen());
  return control != nullptr ? control->GetWindow() : nullptr;
}

bool MemberIsTrue(const std::string& path) {
  const MemberRef member = ResolveMember("/" + path);
  if (!member.Exists()) return false;
  return member.Read().IsTrue();
}

// The shown check boxes whose label starts with `label`, in window order.
void FindBoxes(wxWindow& window, const std::string& label, std::vector<WxControlCheckbox*>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* box = dynamic_cast<WxControlCheckbox*>(child);
        box != nullptr && box->IsShown() && cp1252::ToUtf8(box->GetText()).find(label) == 0)
      out.push_back(box);
    FindBoxes(*child, label, out);
  }
}

WxControlCheckbox* FindBox(wxWindow& window, const std::string& label) {
  std::vector<WxControlCheckbox*> found;
  FindBoxes(window, label, found);
  return found.empty() ? nullptr : found.front();
}

std::string Boxes(wxWindow& window) {
  std::string out;
  for (wxWindow* child : window.GetChildren()) {
    if (auto* box = dynamic_cast<WxControlCheckbox*>(child))
      out += "[" + cp1252::ToUtf8(box->GetText()) + (box->IsShown() ? "]" : " hidden]");
    out += Boxes(*child);
  }
  return out;
}

class CheckboxClickTest : public ProgramTest {
 protected:
  // The program on the choice of the box-1 incomes of the worked case's filer.
  void OpenIncomeChoice(const std::string& workedCase = "single_employee.case") {
    ASSERT_TRUE(Start());
    PumpPending();
    MainController& main = *ProgramMainScreen();
    // The personal data answered (a worked case), so that the incomes' task opens.
    FillWorkedCase(workedCase);
    KeepFilledRequest();
    PumpPending();
    TaskController* choice = nullptr;
    for (TaskController* task : main.Tasks()->Tasks())
      if (task->ScreenName() == "VBOX11" && task->GetPerson() == Person::kTaxpayer) choice = task;
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->IsOpenable());
    ASSERT_TRUE(main.GotoTask(choice));
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "VBOX11");
    MainFrame()->Raise();
    PumpPending();
  }
  WxControlCheckbox* Box(const std::string& label) {
    WxControlCheckbox* box = FindBox(*MainFrame(), label);
    EXPECT_NE(box, nullptr) << "no check box " << label << " among " << Boxes(*MainFrame());
    return box;
  }
  void Click(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    const wxRect rect = window->GetScreenRect();
    simulator_.MouseMove(rect.GetLeft() + 8, rect.GetTop() + rect.GetHeight() / 2);
    PumpPending();
    simulator_.MouseClick();
    PumpPending();
  }

  wxUIActionSimulator simulator_;
};

constexpr const char* kWage = "Vrijgesteld loon of pensioen";
constexpr const char* kWageMember = "aangever.box1.vrijgesteldeInkomstenVraag.bGeselecteerd";
constexpr const char* kAnnuity = "Afkoopsommen van lijfrenten";
constexpr const char* kAnnuityMember = "aangever.box1.afkoopsommenVraag.bGeselecteerd";

TEST_F(CheckboxClickTest, AClickTicksTheBoxOnTheScreenAndInItsMemberAndASecondTakesItOff) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenIncomeChoice());
  WxControlCheckbox* wage = Box(kWage);
  ASSERT_NE(wage, nullptr);
  ASSERT_FALSE(MemberIsTrue(kWageMember));

  Click(wage);
  EXPECT_TRUE(PumpUntil([] { return MemberIsTrue(kWageMember); }));
  EXPECT_TRUE(PumpUntil([&] { return wage->GetValue(); })) << "the box shows no tick";

  Click(wage);
  EXPECT_TRUE(PumpUntil([] { return !MemberIsTrue(kWageMember); }));
  EXPECT_TRUE(PumpUntil([&] { return !wage->GetValue(); })) << "the box still shows its tick";
}

TEST_F(CheckboxClickTest, TickingASecondBoxKeepsTheFirstOnesTick) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenIncomeChoice());
  Click(Box(kWage));
  ASSERT_TRUE(PumpUntil([] { return MemberIsTrue(kWageMember); }));
  Click(Box(kAnnuity));
  EXPECT_TRUE(PumpUntil([] { return MemberIsTrue(kAnnuityMember); }));
  EXPECT_TRUE(MemberIsTrue(kWageMember));
  EXPECT_TRUE(Box(kWage)->GetValue());
  EXPECT_TRUE(Box(kAnnuity)->GetValue());
}

// A couple asking together: the tick brings the question who had the income, the filer's box
// ("u") and the partner's, at once.
TEST_F(CheckboxClickTest, TheTickOfACouplesIncomeShowsWhoHadItAtOnce) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenIncomeChoice("couple_division.case"));
  const auto filersBoxes = [] {
    std::vector<WxControlCheckbox*> found;
    FindBoxes(*MainFrame(), "u", found);
    return std::count_if(found.begin(), found.end(),
                         [](WxControlCheckbox* box) { return box->GetText() == "u"; });
  };
  const auto before = filersBoxes();
  Click(Box(kAnnuity));
  ASSERT_TRUE(PumpUntil([] { return MemberIsTrue(kAnnuityMember); }));
  EXPECT_TRUE(PumpUntil([&] { return filersBoxes() == before + 1; }))
      << "no box for the filer came with the tick" << Boxes(*MainFrame());
}

}  // namespace
