// A couple's screens with -A in the running program, as a screen reader reads them:
//   on the division between the partners each amount of a row says what it is: the total, the
//   filer's share ("Uw deel") and the partner's ("Deel partner"), never two alike, and each share
//   shows that person's amount in every row
//   a question that names the partner ("Heeft uw fiscale partner ...") reads the partner's name
//   as soon as it is typed, and so does its instruction button
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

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
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"

namespace {

MainController& Main() { return *ProgramMainScreen(); }

// The shown controls below the window, in window order.
void ShownControls(wxWindow& window, std::vector<WxPlatformControl*>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    if (WxPlatformControl* control = control_registry::ControlOf(child)) out.push_back(control);
    ShownControls(*child, out);
  }
}

std::vector<WxPlatformControl*> ShownContent() {
  std::vector<WxPlatformControl*> controls;
  if (wxWindow* content = MainContentWindow()) ShownControls(*content, controls);
  return controls;
}

class CoupleScreensInProgramTest : public ProgramTest {
 protected:
  // Started with -A on the couple's request whose savings they divide, kept as a request read
  // from its file.
  void StartFilled() {
    StartupOptions options = Options();
    options.commandLine.invertDetection = true;  // -A without a screen reader
    ASSERT_TRUE(Start(std::move(options)));
    FillDividingCouple();
  }
  void Open(std::string_view screen, bool partner = false) {
    KeepFilledRequest();
    TaskController* task = TaskOpening(screen, partner);
    ASSERT_NE(task, nullptr) << screen;
    ASSERT_TRUE(Main().GotoTask(task)) << screen;
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), screen);
    PumpPending();
  }

  wxUIActionSimulator simulator_;
};

TEST_F(CoupleScreensInProgramTest, EachAmountOfADivisionSaysWhoseItIs) {
  DialogHand hand(wxID_YES);
  StartFilled();
  Open("VERDEEL");
  std::vector<std::string> names;
  for (WxPlatformControl* control : ShownContent())
    if (control->IsTextInput()) names.emplace_back(AccessibleName(*control->GetWindow()));
  EXPECT_THAT(names,
              ::testing::IsSupersetOf({"Sparen en beleggen Totaal", "Sparen en beleggen Uw deel",
                                       "Sparen en beleggen Deel partner"}));
  for (const std::string& name : names) {
    EXPECT_FALSE(name.empty()) << ::testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

// Each share of a row is the person's its name says: the field read as "... Uw deel" shows the
// filer's share, the one read as "... Deel partner" the partner's, in every row (the gifts, which
// have no help of their own, too). The shares differ in every row, so swapped ones show.
TEST_F(CoupleScreensInProgramTest, EachShareOfADivisionIsThePersonsItsNameSays) {
  DialogHand hand(wxID_YES);
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;
  ASSERT_TRUE(Start(std::move(options)));
  FillWorkedCase("couple_division.case");  // gifts, alimony and savings divided
  SetMember("aangever.verdeling.giften.wBedrag", "600");
  SetMember("partner.verdeling.giften.wBedrag", "400");
  Open("VERDEEL");
  std::map<std::string, std::string> shown;  // by the name a screen reader reads
  for (WxPlatformControl* control : ShownContent())
    if (control->IsTextInput())
      shown[std::string(AccessibleName(*control->GetWindow()))] =
          cp1252::ToUtf8(control->GetText());
  const struct {
    const char* row;
    const char* total;
    const char* filer;
    const char* partner;
  } rows[] = {
      {"Giften", "1.000", "600", "400"},
      {"Alimentatie", "3.000", "2.000", "1.000"},
      {"Sparen en beleggen", "4.308", "2.000", "2.308"},
  };
  for (const auto& row : rows) {
    const std::string name(row.row);
    EXPECT_EQ(shown[name + " Totaal"], row.total) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[name + " Uw deel"], row.filer) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[name + " Deel partner"], row.partner) << ::testing::PrintToString(shown);
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

TEST_F(CoupleScreensInProgramTest, AQuestionNamingThePartnerReadsTheNameOnceTyped) {
  DialogHand hand(wxID_YES);
  StartFilled();
  SetMember("partner.sNaam", "");
  Open("PARTNER", true);
  // The first question of the page, the one that names the partner, and its instruction button.
  const auto named = [](std::string_view role, std::string_view part) -> wxWindow* {
    for (WxPlatformControl* control : ShownContent()) {
      wxWindow& window = *control->GetWindow();
      if (AccessibleRole(window) == role && AccessibleName(window).starts_with(part))
        return &window;
    }
    return nullptr;
  };
  wxWindow* question =
      named("combo box", "Heeft uw fiscale partner voor 2013 al een voorlopige aanslag");
  ASSERT_NE(question, nullptr);
  wxWindow* instruction = named("push button", "Invulinstructie bij Heeft uw fiscale partner");
  ASSERT_NE(instruction, nullptr);
  WxPlatformControl* field = nullptr;
  for (WxPlatformControl* control : ShownContent())
    if (control->IsTextInput() && AccessibleName(*control->GetWindow()) == "Naam") field = control;
  ASSERT_NE(field, nullptr);

  // Typed as the user types it: the window takes the keyboard, the field the focus.
  wxTheApp->GetTopWindow()->Raise();
  ASSERT_TRUE(field->GetView()->Activate());
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); }));
  simulator_.Text("Els");
  simulator_.Char(WXK_TAB);
  EXPECT_TRUE(PumpUntil([&] {
    return AccessibleName(*question).starts_with("Heeft Els voor 2013 al een voorlopige aanslag");
  })) << AccessibleName(*question);
  EXPECT_TRUE(PumpUntil([&] {
    return AccessibleName(*instruction).starts_with("Invulinstructie bij Heeft Els voor 2013");
  })) << AccessibleName(*instruction);
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

}  // namespace
