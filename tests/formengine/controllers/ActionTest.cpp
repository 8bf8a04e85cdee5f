// Script actions: the order in which an event's actions run (click actions that open a popup
// last), the first refusal stopping the rest, a walk ended by an action that closes the screen,
// and what each kind of action does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gom/TransLog.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;
using Event = ControllerEvent;

// Every test shows the tree through the panel screen and attaches its actions to field unless
// another owner is given.
class ActionTest : public GomTreeTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the tree exists before it is shown.
    GomTreeTest::SetUp();
    ShowTree(screen);
    // The screens' and the application's calls in one list, in the order they came.
    engine.screens.onCall = [this](const std::string& call) {
      engine.application.calls.push_back(call);
    };
  }
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Creates an action for one event and kind, names its screen when given, and appends it to the
  // owner's action list (field by default), handing back the added child.
  ActionController& Add(Event event, int kind, const char* screenName = nullptr,
                        BaseController* owner = nullptr) {
    auto action = std::make_unique<ActionController>(event, kind);
    if (screenName != nullptr) action->SetScreenName(screenName);
    BaseController& holder = owner != nullptr ? *owner : field;
    // The cast assumes AddChild returns the action just moved in.
    return static_cast<ActionController&>(*holder.ActionList()->AddChild(std::move(action), true));
  }
  const std::vector<std::string>& Calls() const { return engine.application.calls; }

  EngineTestContext engine;
  StandardControllerParts parts;
  TestController screen{"screen", Kind::kPanel};
  // field is initialised by calling screen.Add, so screen must stay declared above it; members are
  // built in declaration order.
  TestController& field = screen.Add("field");
};

// --- order and stopping ---------------------------------------------------------------------

struct AddedAction {
  Event event;
  int kind;  // a product command (700 ...) records itself; 3 opens the named popup
  const char* screenName;
};

struct OrderCase {
  const char* name;
  std::vector<AddedAction> added;  // in the order the script adds them
  std::vector<int> refusing;       // product commands that answer false
  Event event;
  std::vector<std::string> calls;
  // answer is the expected result of HandleEvent; calls is the expected sequence across the
  // application and the screens.
  bool answer;
};

class ActionOrderTest : public ActionTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ActionOrderTest, RunsTheEventsActionsInOrder) {
  const OrderCase& c = GetParam();
  // Actions are added in the case's order; the list may place click actions differently as they
  // arrive.
  for (const AddedAction& a : c.added) Add(a.event, a.kind, a.screenName);
  for (const int command : c.refusing) engine.application.commandAnswers[command] = false;
  EXPECT_EQ(field.HandleEvent(c.event), c.answer);
  EXPECT_EQ(Calls(), c.calls);
  EXPECT_EQ(engine.screens.target, nullptr);  // the walk gave the target back
}

// Adding 700, EEN, TWEE and 701 builds the click list step by step as [700], [700, EEN], [700,
// TWEE, EEN] and [700, 701, TWEE, EEN], which is the call order checked.
INSTANTIATE_TEST_SUITE_P(
    Order, ActionOrderTest,
    ::testing::Values(OrderCase{"InListOrder",
                                {{Event::kAccept, 700, nullptr}, {Event::kAccept, 701, nullptr}},
                                {},
                                Event::kAccept,
                                {"ExecuteProductCommand 700", "ExecuteProductCommand 701"},
                                true},
                      OrderCase{"TheFirstRefusalStopsTheRest",
                                {{Event::kAccept, 700, nullptr},
                                 {Event::kAccept, 701, nullptr},
                                 {Event::kAccept, 702, nullptr}},
                                {701},
                                Event::kAccept,
                                {"ExecuteProductCommand 700", "ExecuteProductCommand 701"},
                                false},
                      OrderCase{"OnlyTheEventsActions",
                                {{Event::kInit, 700, nullptr}, {Event::kAccept, 701, nullptr}},
                                {},
                                Event::kInit,
                                {"ExecuteProductCommand 700"},
                                true},
                      OrderCase{"APopupClickRunsLast",
                                {{Event::kClick, 3, "PARTNER"}, {Event::kClick, 700, nullptr}},
                                {},
                                Event::kClick,
                                {"ExecuteProductCommand 700", "OpenPopupScreen PARTNER"},
                                true},
                      // Every new click action goes in front of the first popup, a later popup too.
                      OrderCase{"ANewClickActionGoesBeforeTheFirstPopup",
                                {{Event::kClick, 700, nullptr},
                                 {Event::kClick, 3, "EEN"},
                                 {Event::kClick, 3, "TWEE"},
                                 {Event::kClick, 701, nullptr}},
                                {},
                                Event::kClick,
                                {"ExecuteProductCommand 700", "ExecuteProductCommand 701",
                                 "OpenPopupScreen TWEE", "OpenPopupScreen EEN"},
                                true},
                      OrderCase{"APopupWithoutScreenNameKeepsItsPlace",
                                {{Event::kClick, 3, nullptr}, {Event::kClick, 700, nullptr}},
                                {},
                                Event::kClick,
                                {"OpenPopupScreen ", "ExecuteProductCommand 700"},
                                true},
                      OrderCase{
                          "EventZeroNeverRuns",
                          {{static_cast<Event>(0), 700, nullptr}, {Event::kAccept, 701, nullptr}},
                          {},
                          Event::kAccept,
                          {"ExecuteProductCommand 701"},
                          true},
                      OrderCase{"NoActionsAnswerTrue", {}, {}, Event::kAccept, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The popup's call also clears the screens' target, as a replaced screen would. The walk then
// stops before command 700, and the event still answers true.
TEST_F(ActionTest, AnActionThatClosesTheScreenEndsTheWalk) {
  Add(Event::kAccept, 3, "ANDER");
  Add(Event::kAccept, 700);
  // Opening the other screen replaces this one: the stack forgets the old screen's walks.
  engine.screens.onCall = [this](const std::string& call) {
    engine.application.calls.push_back(call);
    engine.screens.target = nullptr;
  };
  EXPECT_TRUE(field.HandleEvent(Event::kAccept));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenPopupScreen ANDER"}));
  EXPECT_EQ(engine.screens.target, nullptr);  // not set back: the old screen is not touched
}

// RunFirstAction answers false when the event has no action. Otherwise it answers what the first
// action of that event answers, so refusing 700 makes it false.
TEST_F(ActionTest, RunFirstRunsOnlyTheFirstOfTheEvent) {
  Add(Event::kQueuedAction, 700);
  Add(Event::kQueuedAction, 701);
  EXPECT_TRUE(field.RunFirstAction(Event::kQueuedAction));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ExecuteProductCommand 700"}));
  EXPECT_FALSE(field.RunFirstAction(Event::kCancel));
  engine.application.commandAnswers[700] = false;
  EXPECT_FALSE(field.RunFirstAction(Event::kQueuedAction));
}

// --- the kinds --------------------------------------------------------------------------------

TEST_F(ActionTest, KindsZeroToTwelveDoTheirWorkAndAnswerTrue) {
  engine.application.aboutText = "Tarvalon 2013 (Versie 1.10)";
  screen.SetHelpTopic(4711);
  // Kinds 12 and 9 give the help and closing calls, as the tests below show one at a time; the
  // remaining kinds leave the other traces checked here.
  const std::vector<int> kinds = {0, 1, 2, 11, 12, 9};
  for (const int kind : kinds) Add(Event::kStore, kind);
  EXPECT_TRUE(field.HandleEvent(Event::kStore));
  EXPECT_EQ(engine.queue.texts,
            (std::vector<std::string>{"Informatie|Tarvalon 2013 (Versie 1.10)/1/0"}));
  EXPECT_EQ(engine.application.selected, Person::kPartner);
  std::vector<std::string> platform;
  // Only the help and closing lines are kept, so other recorded factory calls do not affect the
  // comparison.
  for (const std::string& line : engine.factory.Calls())
    if (line.starts_with("ShowHelpOrCalculator") || line.starts_with("CloseMainWindow"))
      platform.push_back(line);
  // The help inherits the topic of the list's owner's screen; closing asks the product first.
  EXPECT_EQ(platform, (std::vector<std::string>{"ShowHelpOrCalculator(1, \"4711\") -> 1",
                                                "CloseMainWindow()"}));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DefaultAction", "ConfirmExit"}));
}

// With no help topic on the field or on its screen, the help is shown with "-1".
TEST_F(ActionTest, HelpWithoutAnyTopicPassesMinusOne) {
  Add(Event::kClick, 12);
  EXPECT_TRUE(field.HandleEvent(Event::kClick));
  EXPECT_EQ(engine.factory.Calls().back(), "ShowHelpOrCalculator(1, \"-1\") -> 1");
}

TEST_F(ActionTest, ClosingTheMainWindowAsksAboutUnsavedChangesFirst) {
  Add(Event::kClick, 9);
  // Inside a transaction the write counts as an unsaved change, so closing first asks a question,
  // which the queue answers with Cancel.
  TransLogBegin();
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_TRUE(field.HandleEvent(Event::kClick));  // the action is done, the program stays
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"2402/2/3"}));
  EXPECT_TRUE(Calls().empty());  // no closing question after a cancel
  for (const std::string& line : engine.factory.Calls())
    EXPECT_FALSE(line.starts_with("CloseMainWindow"));
}

// Kind -1 binds to a function path. While sNaam is empty, HandleEvent answers true; once a name is
// written it answers false and command 700 is not reached.
TEST_F(ActionTest, AFunctionActionAnswersItsFunction) {
  ActionController& always = Add(Event::kLeave, -1);
  always.BindDataRef("/VISAltijd()");
  ActionController& nameEmpty = Add(Event::kLeave, -1);
  nameEmpty.BindDataRef("/aangever.ERRNaamLeeg()");
  Add(Event::kLeave, 700);
  EXPECT_TRUE(field.HandleEvent(Event::kLeave));
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  engine.application.calls.clear();
  EXPECT_FALSE(field.HandleEvent(Event::kLeave));
  EXPECT_TRUE(Calls().empty());  // the refusing function stopped the command
  // An action without a binding answers true for its own event and false for any other; one made
  // for event 0 answers false even when that event is passed.
  ActionController unbound(Event::kLeave, -1);
  EXPECT_TRUE(unbound.Execute(Event::kLeave));
  EXPECT_FALSE(unbound.Execute(Event::kSetFocus));
  ActionController never(static_cast<Event>(0), -1);
  EXPECT_FALSE(never.Execute(static_cast<Event>(0)));
}

TEST_F(ActionTest, AProductCommandAnswersForItself) {
  // Built outside any list, the command is run directly and its answer is the one configured for
  // 803.
  ActionController command(Event::kAccept, 803);
  engine.application.commandAnswers[803] = false;
  EXPECT_FALSE(command.Execute(Event::kAccept));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ExecuteProductCommand 803"}));
}

TEST_F(ActionTest, APopupOpensOnItsTargetPath) {
  ActionController& popup = Add(Event::kClick, 3, "LOON");
  {
    GomScope area;
    const ScopedCurrentScope current(area);
    ASSERT_TRUE(SetScopeFromPath("aangever"));
    popup.SetTargetPath("loon(1)");
  }
  EXPECT_TRUE(field.HandleEvent(Event::kClick));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenPopupScreen LOON aangever.loon(1)"}));
}

struct TargetCase {
  const char* name;
  const char* scope;  // empty: none
  const char* path;
  // stored is the expected TargetPath, nullopt when nothing is kept.
  std::optional<std::string> stored;
};

class TargetPathTest : public ActionTest, public ::testing::WithParamInterface<TargetCase> {};

// A path starting with '/' is kept as given, and a relative path is prefixed with the scope's path
// and a dot. A relative path without a scope is kept, and an empty path sets nothing.
TEST_P(TargetPathTest, IsStoredFromTheRootOrRelativeToTheScope) {
  const TargetCase& c = GetParam();
  GomScope area;
  const ScopedCurrentScope current(area);
  // An empty scope text leaves area current without setting a path on it.
  if (*c.scope != '\0') {
    ASSERT_TRUE(SetScopeFromPath(c.scope));
  }
  ActionController action(Event::kClick, 3);
  action.SetTargetPath(c.path);
  EXPECT_EQ(action.TargetPath(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TargetPathTest,
    ::testing::Values(TargetCase{"FromTheRoot", "aangever", "/partner.loon(0)", "/partner.loon(0)"},
                      TargetCase{"Relative", "aangever", "loon(2)", "aangever.loon(2)"},
                      TargetCase{"RelativeWithoutScope", "", "partner", "partner"},
                      TargetCase{"EmptyIsIgnored", "aangever", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Passing nullopt keeps the earlier name, while a new name overwrites it.
TEST_F(ActionTest, AScreenNameIsReplacedButNeverCleared) {
  ActionController action(Event::kClick, 3);
  action.SetScreenName("EEN");
  action.SetScreenName(std::nullopt);
  EXPECT_EQ(action.ScreenName(), "EEN");
  action.SetScreenName("TWEE");
  EXPECT_EQ(action.ScreenName(), "TWEE");
}

}  // namespace
