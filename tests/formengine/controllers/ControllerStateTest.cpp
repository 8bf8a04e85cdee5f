// The state update of a controller tree bound to the small GOM tree of tests/core/gom: which
// views are shown and enabled, through nested groups.
#include <gtest/gtest.h>

#include "formengine/bindings/GomRef.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// root -> group (shown while aangever.bDone) -> naam, totaal (a function: locked), pin (enabled
// while not bDone); partnerNaam (shown while the partner applies).
class ControllerStateTest : public GomTreeTest {
 protected:
  void SetUp() override {
    GomTreeTest::SetUp();
    group.BindVisibilityRef("aangever.bDone");
    naam.BindDataRef("aangever.sNaam");
    totaal.BindDataRef("aangever.Totaal()");
    pin.BindDataRef("aangever.sPin");
    pin.BindEnabledRef("!aangever.bDone");
    partnerNaam.BindDataRef("partner.sNaam");
    screen.CreateView();
  }

  bool Update() {
    bool hasData = true;
    BaseController* rowLabel = nullptr;
    const bool shown = screen.UpdateState(hasData, &rowLabel);
    EXPECT_FALSE(hasData);  // the screen itself is not bound
    return shown;
  }

  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
  TestController& group = screen.Add("group", Kind::kLabel);
  TestController& naam = group.Add("naam");
  TestController& totaal = group.Add("totaal");
  TestController& pin = group.Add("pin");
  TestController& partnerNaam = screen.Add("partnerNaam");
};

struct StateCase {
  const char* name;
  bool done;
  bool partnerApplies;
  // shown and enabled, in the order group, naam, totaal, pin, partnerNaam
  std::vector<std::pair<bool, bool>> expected;
};

class UpdateStateTest : public ControllerStateTest,
                        public ::testing::WithParamInterface<StateCase> {};

TEST_P(UpdateStateTest, ShowsAndEnablesByTheBindings) {
  const StateCase& c = GetParam();
  Write("aangever.bDone", GomValue::FromBool(c.done));
  root->Partner().applicable = c.partnerApplies;
  EXPECT_TRUE(Update());
  std::vector<std::pair<bool, bool>> states;
  for (TestController* t : {&group, &naam, &totaal, &pin, &partnerNaam})
    states.emplace_back(t->View()->IsShown() && ControlOf(*t)->Shown(),
                        t->View()->IsEnabledFlag() && ControlOf(*t)->Enabled());
  EXPECT_EQ(states, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    State, UpdateStateTest,
    ::testing::Values(
        StateCase{"HiddenGroupHidesItsFields",
                  false,
                  true,
                  {{false, true}, {false, true}, {false, true}, {false, true}, {true, true}}},
        StateCase{"ShownGroupFollowsEachBinding",
                  true,
                  true,
                  // totaal is bound to a function: never enabled; pin is enabled while not done
                  {{true, true}, {true, true}, {true, false}, {true, false}, {true, true}}},
        StateCase{"FieldOfAnAbsentPartnerIsHidden",
                  true,
                  false,
                  {{true, true}, {true, true}, {true, false}, {true, false}, {false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerStateTest, HidingAfterShowingReachesTheControls) {
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Update());
  ASSERT_TRUE(ControlOf(naam)->Shown());
  Write("aangever.bDone", GomValue::FromBool(false));
  EXPECT_TRUE(Update());
  EXPECT_FALSE(ControlOf(group)->Shown());
  EXPECT_FALSE(ControlOf(naam)->Shown());
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  EXPECT_FALSE(group.UpdateState(hasData, &rowLabel));
  EXPECT_TRUE(naam.UpdateState(hasData, &rowLabel));
  EXPECT_TRUE(hasData);
}

TEST_F(ControllerStateTest, EnabledFollowsTheDisabledStateBackAndForth) {
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Update());
  EXPECT_FALSE(ControlOf(pin)->Enabled());
  Write("aangever.bDone", GomValue::FromBool(false));
  group.BindVisibilityRef("VISAltijd()");  // keep the group shown
  EXPECT_TRUE(Update());
  EXPECT_TRUE(ControlOf(pin)->Enabled());
}

TEST_F(ControllerStateTest, QuestionsOfTheBindings) {
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  EXPECT_TRUE(naam.HasValue());
  EXPECT_FALSE(pin.HasValue());
  EXPECT_TRUE(naam.IsVisible());
  EXPECT_TRUE(pin.IsEnabled() == !Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(totaal.IsLocked());
  EXPECT_FALSE(naam.IsLocked());
  TestController unbound("unbound");
  EXPECT_TRUE(unbound.IsVisible());
  EXPECT_TRUE(unbound.IsEnabled());
  EXPECT_FALSE(unbound.HasValue());
  EXPECT_FALSE(unbound.IsChangeable());
  EXPECT_EQ(naam.DataMaxLength(), 72);
  EXPECT_EQ(totaal.DataMaxLength(), 0);
}

TEST_F(ControllerStateTest, PathsThatDoNotResolveLeaveTheDefaults) {
  TestController& stray = screen.Add("stray");
  stray.BindDataRef("aangever.bestaatNiet");
  stray.BindVisibilityRef("aangever.ookNiet");
  stray.BindEnabledRef("!nergens.bDone");
  stray.CreateView();
  EXPECT_EQ(stray.DataRef(), nullptr);
  EXPECT_EQ(stray.VisibilityRef(), nullptr);
  EXPECT_EQ(stray.EnabledRef(), nullptr);
  EXPECT_TRUE(Update());
  EXPECT_TRUE(ControlOf(stray)->Shown());
  EXPECT_TRUE(ControlOf(stray)->Enabled());
}

TEST_F(ControllerStateTest, BindingsWhoseModelWentAwayLeaveTheDefaults) {
  // The model is taken down under a screen that is still bound to it: its bindings no longer
  // answer, and the state update shows and enables by default instead of failing.
  root.reset();
  ResetGomState();
  EXPECT_TRUE(Update());
  for (TestController* t : {&group, &naam, &pin, &partnerNaam}) {
    EXPECT_TRUE(ControlOf(*t)->Shown()) << t->name;
    EXPECT_TRUE(ControlOf(*t)->Enabled()) << t->name;
  }
  EXPECT_FALSE(ControlOf(totaal)->Enabled());  // still locked: it was bound to a function
  EXPECT_FALSE(pin.HasValue());
}

}  // namespace
