// A screen is made into its area's new panel while the factory holds that panel back from the
// toolkit: what the screen shows in the panel, and the panel itself, are shown between the hold
// and its end, and the hold ends with the load -- for the task list, the first task's content
// and a task opened later.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "formengine/views/BaseView.h"
#include "tests/formengine/screens/ScreenTestSupport.h"

namespace {

// The recording factory that records the holds in its log too: "HoldContainer(#14, true)".
class HoldRecordingFactory final : public RecordingPlatformFactory {
 public:
  void HoldContainer(PlatformControl* container, bool hold) override {
    Record("HoldContainer(" + Arguments(container, hold) + ")");
  }
};

class PanelHoldTest : public ScreenTest {
 protected:
  // The control of an area's panel, as it stands now.
  static const RecordingPlatformControl* PanelControl(ParserController* area) {
    BaseController* panel = area != nullptr ? area->Panel() : nullptr;
    BaseView* view = panel != nullptr ? panel->View() : nullptr;
    return view != nullptr ? dynamic_cast<const RecordingPlatformControl*>(view->Control())
                           : nullptr;
  }

  // Whether the control is the panel or lies inside it (at any depth).
  bool InPanel(int id, int panel) const {
    for (const RecordingPlatformControl* control = factory.Control(id); control != nullptr;
         control = dynamic_cast<const RecordingPlatformControl*>(control->Place().parent)) {
      if (control->Id() == panel) return true;
    }
    return false;
  }

  // Checks, from the panel's making on, that nothing in it showed before its hold, that it and
  // what it holds showed while held, and that the hold ended.
  void ExpectShownWhileHeld(const RecordingPlatformControl* panel, const std::string& area) {
    ASSERT_NE(panel, nullptr) << area;
    const std::string id = "#" + std::to_string(panel->Id());
    const std::vector<std::string>& calls = factory.Calls();
    std::size_t at = 0;
    while (at < calls.size() && calls[at].find("-> " + id) == std::string::npos) ++at;
    ASSERT_LT(at, calls.size()) << area << ": the panel's making not recorded";
    const std::regex show(R"(^#(\d+)\.Show\(\)$)");
    bool held = false;
    bool ended = false;
    bool panelShown = false;
    int shownInside = 0;
    for (++at; at < calls.size() && !ended; ++at) {
      const std::string& call = calls[at];
      if (call == "HoldContainer(" + id + ", true)") held = true;
      if (call == "HoldContainer(" + id + ", false)") ended = held;
      std::smatch shown;
      if (!std::regex_match(call, shown, show) || !InPanel(std::stoi(shown[1]), panel->Id()))
        continue;
      EXPECT_TRUE(held) << area << ": " << call << " before the panel was held";
      if ("#" + shown[1].str() == id) {
        panelShown = true;
      } else {
        ++shownInside;
      }
    }
    EXPECT_TRUE(held) << area << ": the new panel was never held";
    EXPECT_TRUE(ended) << area << ": the panel's hold never ended";
    EXPECT_TRUE(panelShown) << area << ": the panel did not show while held";
    EXPECT_GT(shownInside, 0) << area << ": the screen showed nothing while held";
  }

  // Every hold asked was ended on the same panel.
  void ExpectNoHoldLeft() const {
    const std::regex hold(R"(^HoldContainer\((#\d+), (true|false)\)$)");
    std::vector<std::string> held;
    for (const std::string& call : factory.Calls()) {
      std::smatch matched;
      if (!std::regex_match(call, matched, hold)) continue;
      if (matched[2] == "true") {
        held.push_back(matched[1]);
      } else {
        std::erase(held, matched[1].str());
      }
    }
    EXPECT_TRUE(held.empty()) << held.size() << " panels still held";
  }

  HoldRecordingFactory factory;
  ScopedPlatformFactory scopedFactory{factory};
};

TEST_F(PanelHoldTest, TheStartsScreensAreShownFromHeldPanels) {
  MainController& main = StartMain();
  ExpectShownWhileHeld(PanelControl(main.Menu()), "task list");
  ExpectShownWhileHeld(PanelControl(main.Content()), "content EEN");
  ExpectNoHoldLeft();
}

TEST_F(PanelHoldTest, ATaskOpenedLaterIsShownFromAHeldPanel) {
  MainController& main = StartMain();
  factory.ClearCalls();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  ASSERT_EQ(stack->ContentScreenName(), "TWEE");
  ExpectShownWhileHeld(PanelControl(main.Content()), "content TWEE");
  ExpectNoHoldLeft();
}

}  // namespace
