// The outcome's rates at a larger font, in the running program (started as its entry starts it,
// the real factory and form engine on the built resource folder): a couple asking together, both
// outcomes opened at -L "DejaVu Sans 14", plain and with -A. The rate in the line of box 1's
// second bracket ("@@10<~p~PercSchijf2()>", a field of 10 columns) reads whole in the label and
// in its accessible name: the field holds its characters in that font, so nothing is cut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/window.h>

#include "formengine/screens/MainController.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/labels/WxControlLabel.h"

namespace {

using task_requests::TaskOf;

constexpr char kFilersOutcome[] = "aangever.overzicht:0:OVERZ";
constexpr char kPartnersOutcome[] = "partner.overzicht:1:OVERZ";
constexpr char kSecondBracket[] = "Box 1, tweede schijf";
constexpr char kWholeLine[] = "Box 1, tweede schijf (belasting 10,85%)";

// The shown labels of the main window whose text begins so: their text and accessible name.
std::vector<std::pair<std::string, std::string>> LabelsStartingWith(const std::string& start) {
  std::vector<std::pair<std::string, std::string>> found;
  std::function<void(wxWindow&)> visit = [&](wxWindow& window) {
    if (auto* label = dynamic_cast<WxControlLabelBase*>(control_registry::ControlOf(&window));
        label != nullptr && window.IsShown() && label->GetText().starts_with(start))
      found.emplace_back(label->GetText(), label->GetAccessibleName());
    for (wxWindow* child : window.GetChildren()) visit(*child);
  };
  if (wxWindow* top = wxTheApp->GetTopWindow()) visit(*top);
  return found;
}

// Every such label (with -A also the one in front of the amount) reads the whole line.
auto Whole() {
  return testing::AllOf(
      testing::Not(testing::IsEmpty()),
      testing::Each(testing::Pair(testing::StrEq(kWholeLine), testing::StrEq(kWholeLine))));
}

class RatesWholeTest : public ProgramTest, public testing::WithParamInterface<bool> {};

TEST_P(RatesWholeTest, TheSecondBracketsRateIsWholeOnBothOutcomes) {
  StartupOptions options = Options();
  options.commandLine.fontFace = "DejaVu Sans 14";
  options.commandLine.invertDetection = GetParam();  // -A
  // What the pages refuse on the way is declined and filled in again.
  DialogHand hand(DialogHand::kDecline);
  ASSERT_TRUE(Start(std::move(options)));
  ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(
      {"Couple", kFilersOutcome, task_requests::kCouple, task_requests::RestOfTheCouplesRequest(),
       task_requests::Then::kEveryTaskDone}));
  MainController& main = *ProgramMainScreen();
  ASSERT_EQ(main.CurrentTask(), TaskOf(kFilersOutcome));
  PumpPending();
  EXPECT_THAT(LabelsStartingWith(kSecondBracket), Whole()) << "the filer's outcome";
  ASSERT_TRUE(main.Accept());
  ASSERT_EQ(main.CurrentTask(), TaskOf(kPartnersOutcome));
  PumpPending();
  EXPECT_THAT(LabelsStartingWith(kSecondBracket), Whole()) << "the partner's outcome";
}

INSTANTIATE_TEST_SUITE_P(Modes, RatesWholeTest, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ScreenReader" : "Plain");
});

}  // namespace
