// The texts of a shipped screen as the running program shows them (started as its entry starts
// it, the real factory and form engine on the built resource folder): every "@@" placeholder is
// filled, and none leaves a gap where it filled in nothing.
//   the filer's screen, its marital status open, single, living together without partnership
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/stattext.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// The texts shown below `window` (UTF-8, one line each: wrapped lines joined with a blank).
void CollectTexts(wxWindow& window, std::vector<std::string>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    if (dynamic_cast<wxStaticText*>(child) != nullptr &&
        control_registry::ControlOf(child) != nullptr) {
      wxString text = wxControl::RemoveMnemonics(child->GetLabel());
      text.Replace("\n", " ");
      out.push_back(text.utf8_string());
    }
    CollectTexts(*child, out);
  }
}

std::vector<std::string> ShownTexts() {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  std::vector<std::string> texts;
  if (top != nullptr && top->ContentArea() != nullptr)
    CollectTexts(*top->ContentArea()->GetWindow(), texts);
  return texts;
}

// The texts with a gap or an unfilled placeholder.
std::vector<std::string> BrokenTexts(const std::vector<std::string>& texts) {
  std::vector<std::string> broken;
  for (const std::string& text : texts)
    if (text.find("  ") != std::string::npos || text.find("@@") != std::string::npos ||
        text.find(" .") != std::string::npos)
      broken.push_back(text);
  return broken;
}

class ScreenTextsTest : public ProgramTest {
 protected:
  // The answers given, the open screen shows them.
  void Show() {
    MainController& main = *ProgramMainScreen();
    main.RefreshAreas(false, true);
    main.UpdateScreenState();
    WxControlScreen::GetTopScreen()->RelayoutScreen();
    PumpPending();
  }
};

TEST_F(ScreenTextsTest, TheFilersScreenShowsEveryTextWhole) {
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  PumpPending();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  struct Step {
    const char* name;
    std::vector<std::pair<std::string, std::string>> answers;
    const char* shown;  // a text that must be shown, or null
  };
  const std::vector<Step> steps = {
      {"opening questions open", {}, nullptr},
      // The marital status asks once the opening questions are answered.
      {"status open",
       {{"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
        {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"}},
       nullptr},
      {"single", {{"aangever.burgerlijkeStaat.cAntwoord", "A"}}, nullptr},
      {"living together, not at the same address",
       {{"aangever.burgerlijkeStaat.cAntwoord", "S"},
        {"aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.samenwonend.opgenomenVerzorgingVraag.cAntwoord", "N"}},
       "U en uw huisgenoot zijn geen fiscale partners."},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    for (const auto& [path, value] : step.answers) SetMember(path, value);
    Show();
    const std::vector<std::string> texts = ShownTexts();
    ASSERT_FALSE(texts.empty());
    if (step.answers.size() > 1 || step.shown != nullptr) {
      EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Wat was uw situatie")))
          << ::testing::PrintToString(texts);
    }
    EXPECT_THAT(BrokenTexts(texts), ::testing::IsEmpty());
    if (step.shown != nullptr) {
      EXPECT_THAT(texts, ::testing::Contains(step.shown)) << ::testing::PrintToString(texts);
    } else {
      // Nobody to name yet: the outcome waits for the answers.
      EXPECT_THAT(texts, ::testing::Each(
                             ::testing::Not(::testing::HasSubstr("zijn geen fiscale partners"))));
    }
  }
}

// A task that cannot be opened yet says so by its caption.
TEST_F(ScreenTextsTest, AnUnavailableTaskIsNamedInItsMessage) {
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  PumpPending();
  MainController& main = *ProgramMainScreen();
  TaskController* closing = nullptr;
  for (TaskController* task : main.Tasks()->Tasks())
    if (task->ScreenName() == "AFSLUIT") closing = task;
  ASSERT_NE(closing, nullptr);
  EXPECT_FALSE(main.GotoTask(closing));
  PumpPending();
  EXPECT_THAT(hand.Texts(), ::testing::ElementsAre(
                                "Het onderdeel Afsluiting is op dit moment niet beschikbaar."));
}

}  // namespace
