// The controller tree without a model: event walks, checks, focus walks, instructions, help
// topics and the life of a tree.
#include <gtest/gtest.h>

#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// Precondition: the controller already has an action list and it is a RecordingActionList. The
// static_cast does not check this. The fixtures call ActionList() first on every controller they
// inspect this way.
RecordingActionList& ActionsOf(BaseController& controller) {
  return static_cast<RecordingActionList&>(*controller.ActionList());
}

// Same precondition as ActionsOf, for the check controller. CheckTest also calls it and drops the
// result, so that b and root have a recording check before the walk.
RecordingCheck& ChecksOf(BaseController& controller) {
  return static_cast<RecordingCheck&>(*controller.CheckController());
}

// Answers "none" when the engine has no focused view. Otherwise it answers the name of the focused
// view's controller, which must be a TestController.
std::string FocusedName() {
  BaseView* focused = Engine().focusedView;
  if (focused == nullptr) return "none";
  return static_cast<TestController*>(focused->Controller())->name;
}

// Turns a walk result into a name so that sequences of results compare as strings. A null result
// reads "null".
std::string NameOf(const BaseController* controller) {
  return controller != nullptr ? static_cast<const TestController*>(controller)->name : "null";
}

// --- events ---------------------------------------------------------------------------------

// root -> a, g -> b, c; g is hidden; every controller has an action list.
class EventWalkTest : public ::testing::TestWithParam<ControllerEvent> {
 protected:
  // Asking each controller for its action list gives every one a recording list, which logs events
  // as "name:code". Hiding g after ShowTree is what takes g and b out of the walks of events that
  // need a shown view.
  void SetUp() override {
    for (BaseController* c : {&root, &a, &g, &b, &c}) c->ActionList();
    ShowTree(root);
    g.HideViews();
  }

  EngineTestContext engine;
  TestController root{"root", Kind::kPanel};
  TestController& a = root.Add("a");
  TestController& g = root.Add("g", Kind::kLabel);
  TestController& b = g.Add("b");
  TestController& c = root.Add("c");
};

// The expected log is post-order. Each child's subtree comes before the child itself, so b comes
// before g, and root comes last. The b and g entries are only expected when EventNeedsShownView is
// false for the event.
TEST_P(EventWalkTest, HiddenViewsGetOnlyStoreAndInit) {
  const ControllerEvent event = GetParam();
  const std::string code = std::to_string(static_cast<int>(event));
  EXPECT_TRUE(root.HandleEvent(event));
  std::vector<std::string> expected = {"a:" + code};
  if (!EventNeedsShownView(event)) {
    expected.push_back("b:" + code);
    expected.push_back("g:" + code);
  }
  expected.push_back("c:" + code);
  expected.push_back("root:" + code);
  EXPECT_EQ(engine.parts.log, expected);
  // The walk changes the screens' target while it runs and puts the old one back afterwards. Here
  // the old target was nullptr.
  EXPECT_EQ(engine.screens.target, nullptr);  // the previous target is back
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventWalkTest,
    ::testing::Values(ControllerEvent::kStore, ControllerEvent::kAccept, ControllerEvent::kInit,
                      ControllerEvent::kLeave, ControllerEvent::kCancel, ControllerEvent::kShown,
                      ControllerEvent::kClick, ControllerEvent::kKillFocus,
                      ControllerEvent::kSetFocus, ControllerEvent::kQueuedAction),
    [](const auto& info) { return "Event" + std::to_string(static_cast<int>(info.param)); });

// Reuses EventWalkTest's tree and setup without a parameter, so the tests below start with g and b
// hidden.
class EventTest : public EventWalkTest {};

TEST_F(EventTest, ChildrenRunUnderTheirParentAsTarget) {
  BaseController* seen = nullptr;
  ActionsOf(a).onEvent = [&] { seen = engine.screens.target; };
  // Gives an outer target. While a's action runs it must read root, the parent walking its
  // children, and after the walk it must read c again.
  engine.screens.target = &c;  // an outer walk's target
  EXPECT_TRUE(root.HandleEvent(ControllerEvent::kClick));
  EXPECT_EQ(seen, &root);
  EXPECT_EQ(engine.screens.target, &c);
}

TEST_F(EventTest, ARefusingChildEndsTheWalkWithFalse) {
  // ShowTree shows g and b again so that b takes part. The log is cleared so that only the click
  // walk is compared.
  ShowTree(root);
  engine.parts.log.clear();
  ActionsOf(b).refuse = ControllerEvent::kClick;
  EXPECT_FALSE(root.HandleEvent(ControllerEvent::kClick));
  // kClick is logged as 7. The refusal at b means g, c and root never get the event, and
  // root.HandleEvent answers false.
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:7", "b:7"}));
}

TEST_F(EventTest, AnActionThatReplacesTheScreenEndsTheWalk) {
  // A null target inside a's action ends the walk after a, yet HandleEvent still answers true.
  ActionsOf(a).onEvent = [&] { engine.screens.target = nullptr; };
  EXPECT_TRUE(root.HandleEvent(ControllerEvent::kClick));
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:7"}));
}

TEST_F(EventTest, RunFirstActionNeedsAnActionList) {
  // root has an action list, so its first action runs and logs "root:first 10". bare has none, so
  // it answers false and logs nothing.
  EXPECT_TRUE(root.RunFirstAction(ControllerEvent::kQueuedAction));
  TestController bare("bare");
  EXPECT_FALSE(bare.RunFirstAction(ControllerEvent::kQueuedAction));
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"root:first 10"}));
}

TEST_F(EventTest, DestroyingTheTargetClearsIt) {
  // b is the target. Deleting g's children destroys b, and that must clear the target instead of
  // leaving it pointing at a deleted controller.
  engine.screens.target = &b;
  g.DeleteChildren();
  EXPECT_EQ(engine.screens.target, nullptr);
  EXPECT_FALSE(g.HasChildren());
}

// --- checks ---------------------------------------------------------------------------------

struct CheckCase {
  const char* name;
  const char* refusesInput;    // a controller whose AcceptInput refuses, or ""
  const char* refusesControl;  // a controller whose control's validator refuses, or ""
  const char* findsProblem;    // a controller whose check controller finds a problem, or ""
  const char* hidden;          // a controller whose views are hidden, or ""
  // The expected result of root.Check(). It is true only in the cases where a queued error stopped
  // the walk or root's own check found a problem.
  bool answer;
  // The name FocusedName must give after the check, or "none".
  const char* focus;
  std::vector<std::string> checked;  // the controllers that took their input over
};

class CheckTest : public ::testing::TestWithParam<CheckCase> {
 protected:
  // Looks up a fixture controller by the name used in a CheckCase. An unknown name records a
  // failure and falls back to root so that the test can go on.
  TestController& Named(const std::string& name) {
    for (TestController* t : {&root, &a, &b, &c})
      if (t->name == name) return *t;
    ADD_FAILURE() << name;
    return root;
  }

  EngineTestContext engine;
  TestController root{"root", Kind::kPanel};
  TestController& a = root.Add("a");
  TestController& b = root.Add("b");
  TestController& c = root.Add("c");
};

TEST_P(CheckTest, StopsAtErrorsOnly) {
  const CheckCase& k = GetParam();
  // With ownsInput set, every controller takes its input over during the check. The "checked" list
  // reads that from each accepted record.
  for (TestController* t : {&root, &a, &b, &c}) t->ownsInput = true;
  ChecksOf(b);
  ChecksOf(root);
  ShowTree(root);
  // An empty field in the case means no controller, so the first character is tested before
  // looking up a name.
  if (*k.refusesInput) Named(k.refusesInput).acceptAnswer = false;
  if (*k.refusesControl) ControlOf(Named(k.refusesControl))->SetValidateAnswer(false);
  if (*k.findsProblem) {
    ChecksOf(Named(k.findsProblem)).finds = true;
    // Only a warning is queued, so the "WarningsGoOn" case shows that a problem found with a
    // warning does not stop the walk.
    engine.queue.QueueNumbered(MessageKind::kWarning, 2001, &b);  // what the warning queued
  }
  // In "HiddenIsSkipped" the hidden b also has a refusing validator. b is absent from "checked"
  // and the answer stays false, so the hidden controller is not checked at all.
  if (*k.hidden) Named(k.hidden).HideViews();

  EXPECT_EQ(root.Check(), k.answer);
  EXPECT_EQ(FocusedName(), k.focus);
  std::vector<std::string> checked;
  // root is left out on purpose. Only a, b and c are collected, in tree order.
  for (TestController* t : {&a, &b, &c})
    if (!t->accepted.empty()) checked.push_back(t->name);
  EXPECT_EQ(checked, k.checked);
}

INSTANTIATE_TEST_SUITE_P(
    Check, CheckTest,
    ::testing::Values(CheckCase{"NothingWrong", "", "", "", "", false, "none", {"a", "b", "c"}},
                      // A refused input is focused, but without a queued error the walk goes on.
                      CheckCase{"RefusedInputGoesOn", "a", "", "", "", false, "a", {"a", "b", "c"}},
                      // The control's validator queues 1016 as an error: the walk stops there.
                      CheckCase{"RefusedContentStops", "", "b", "", "", true, "b", {"a", "b"}},
                      CheckCase{"WarningsGoOn", "", "", "b", "", false, "none", {"a", "b", "c"}},
                      CheckCase{"HiddenIsSkipped", "", "b", "", "b", false, "none", {"a", "c"}},
                      CheckCase{
                          "OwnChecksAnswer", "", "", "root", "", true, "none", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckTest, RefusedContentQueuesMessage1016ForTheField) {
  ShowTree(root);
  ControlOf(c)->SetValidateAnswer(false);
  // A refusing validator on c makes Check answer true. It queues exactly one message: number 1016,
  // as an error, owned by c.
  EXPECT_TRUE(root.Check());
  ASSERT_EQ(engine.queue.queued.size(), 1u);
  EXPECT_EQ(engine.queue.queued[0].number, 1016);
  EXPECT_EQ(engine.queue.queued[0].kind, MessageKind::kError);
  EXPECT_EQ(engine.queue.queued[0].owner, &c);
}

TEST(MessageCheckMode, StartsAtSixAndAnswersThePreviousMode) {
  // Each scoped context starts the mode at 6. SetMessageCheckMode answers the mode it replaces, so
  // 6, then 1, and the last value set stays.
  ScopedFormEngineContext scope;
  EXPECT_EQ(Engine().messageCheckMode, 6);
  EXPECT_EQ(SetMessageCheckMode(1), 6);
  EXPECT_EQ(SetMessageCheckMode(2), 1);
  EXPECT_EQ(Engine().messageCheckMode, 2);
}

// --- focus walks ----------------------------------------------------------------------------

// root -> a, g -> b, h -> c, d. The containers are shown but not focusable; h starts hidden.
class FocusWalkTest : public ::testing::Test {
 protected:
  // Only the leaf fields get action lists, so the log shows only focus events of fields. Making
  // root, g and h not visible in their views keeps the containers from ever being focus targets. h
  // is hidden, so c is out of every walk until h is shown again.
  void SetUp() override {
    for (BaseController* t : {&a, &b, &c, &d}) t->ActionList();
    ShowTree(root);
    for (BaseController* t : {&root, &g, &h}) ControlOf(*t)->SetVisibleInView(false);
    h.HideViews();
    Focus(a);
    engine.parts.log.clear();
  }

  // Static so that tests can call it for any fixture controller. ASSERT aborts only this helper on
  // failure.
  static void Focus(BaseController& controller) { ASSERT_TRUE(controller.View()->Activate()); }

  EngineTestContext engine;
  TestController root{"root", Kind::kPanel};
  TestController& a = root.Add("a");
  TestController& g = root.Add("g", Kind::kLabel);
  TestController& b = g.Add("b");
  TestController& h = root.Add("h", Kind::kLabel);
  TestController& c = h.Add("c");
  TestController& d = root.Add("d");
};

TEST_F(FocusWalkTest, ForwardSkipsHiddenSubtreesAndWrapsAtTheRoot) {
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    // The focused controller is read again each round because FocusForward moves the focus.
    auto* focused = static_cast<TestController*>(Engine().focusedView->Controller());
    visited.push_back(NameOf(focused->FocusForward(nullptr)));
  }
  // From a, the walk enters g to reach b. It then skips the hidden h and its child c to reach d,
  // wraps at the root to a, and reaches b again.
  EXPECT_EQ(visited, (std::vector<std::string>{"b", "d", "a", "b"}));
  EXPECT_EQ(FocusedName(), "b");
}

TEST_F(FocusWalkTest, ForwardEntersASubtreeOnceItIsShown) {
  // Showing the tree again brings h and c back, so the walk from b now enters h.
  ShowTree(root);
  Focus(b);
  EXPECT_EQ(NameOf(b.FocusForward(nullptr)), "c");
}

TEST_F(FocusWalkTest, BackwardWrapsAndAcceptsOnlyShownFields) {
  std::vector<std::string> visited;
  for (int i = 0; i < 3; ++i) {
    auto* focused = static_cast<TestController*>(Engine().focusedView->Controller());
    visited.push_back(NameOf(focused->FocusBackward(nullptr)));
  }
  // From a, the backward walk wraps to d. It then skips c inside the hidden h, reaches b, and
  // comes back to a.
  EXPECT_EQ(visited, (std::vector<std::string>{"d", "b", "a"}));
}

TEST_F(FocusWalkTest, AStartControllerWalksFromThere) {
  // With b as the start controller, the walk begins after b whatever is focused, so d comes next.
  EXPECT_EQ(NameOf(root.FocusForward(&b)), "d");
}

TEST_F(FocusWalkTest, ARefusedSetFocusKeepsTheOldFocus) {
  // a gets kill focus (logged as 8) and b gets set focus (logged as 9). b's refusal leaves a
  // focused, although FocusForward still answers b. The error queued for b is shown.
  ActionsOf(b).refuse = ControllerEvent::kSetFocus;
  engine.queue.QueueNumbered(MessageKind::kError, 2001, &b);
  EXPECT_EQ(NameOf(a.FocusForward(nullptr)), "b");
  EXPECT_EQ(FocusedName(), "a");
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:8", "b:9"}));
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{2001}));
}

TEST_F(FocusWalkTest, ARefusedKillFocusKeepsTheFocusWithoutEnteringTheNext) {
  // A refused kill focus stops the move before b sees any event, so the log holds only a's entry.
  // FocusForward still names b as the next field.
  ActionsOf(a).refuse = ControllerEvent::kKillFocus;
  EXPECT_EQ(NameOf(a.FocusForward(nullptr)), "b");
  EXPECT_EQ(FocusedName(), "a");
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:8"}));
}

TEST_F(FocusWalkTest, NothingFocusableEndsTheWalk) {
  // With a, b and d no longer focusable, both directions answer null and leave the focus on a.
  for (BaseController* t : {&a, &b, &d}) ControlOf(*t)->SetVisibleInView(false);
  EXPECT_EQ(a.FocusForward(nullptr), nullptr);
  EXPECT_EQ(a.FocusBackward(nullptr), nullptr);
  EXPECT_EQ(FocusedName(), "a");
}

TEST_F(FocusWalkTest, AGroupWrapsInsideItself) {
  TestController& x = g.Add("x");
  TestController& y = g.Add("y");
  ShowTree(root);
  // Makes h not visible in its view again after ShowTree. The walks below go through g's children
  // only: b, x, y.
  ControlOf(h)->SetVisibleInView(false);
  // g: b, x, y
  EXPECT_EQ(NameOf(g.NextAfter(&y, IsFocusableController, IsHiddenController)), "b");
  EXPECT_EQ(NameOf(g.NextAfter(&b, IsFocusableController, IsHiddenController)), "x");
  EXPECT_EQ(NameOf(g.PreviousBefore(&b, IsFocusableController, IsHiddenController)), "y");
  EXPECT_EQ(NameOf(g.PreviousBefore(&x, IsFocusableController, IsHiddenController)), "b");
}

TEST_F(FocusWalkTest, LastDescendantStopsAtASkippedChild) {
  TestController& tail = root.Add("tail", Kind::kLabel);
  tail.Add("inner");
  // tail gets a view but is not shown, so IsHiddenController skips it. LastDescendant then answers
  // tail itself instead of going down into inner. With no predicate it goes down to inner.
  tail.CreateView();
  EXPECT_EQ(NameOf(root.LastDescendant(IsHiddenController)), "tail");
  EXPECT_EQ(NameOf(root.LastDescendant(nullptr)), "inner");
}

TEST_F(FocusWalkTest, FamilyQuestions) {
  EXPECT_TRUE(root.IsFirstChild(&a));
  EXPECT_TRUE(root.IsLastChild(&d));
  // g has a child, so g.IsFirstChild(nullptr) is false. b has no children, so
  // b.IsLastChild(nullptr) is true.
  EXPECT_TRUE(g.IsFirstChild(nullptr) == false && b.IsLastChild(nullptr));
  EXPECT_TRUE(root.Contains(&b));
  EXPECT_FALSE(g.Contains(&c));
  // Contains is strict: a controller does not contain itself. A null argument gives false for root
  // and true for the childless b.
  EXPECT_FALSE(b.Contains(&b));
  EXPECT_FALSE(root.Contains(nullptr));
  EXPECT_TRUE(b.Contains(nullptr));
}

// --- help topics, instructions, life --------------------------------------------------------

TEST(HelpTopic, InheritsFromTheNearestAncestorWithATopic) {
  EngineTestContext engine;
  TestController root("root", Kind::kPanel);
  TestController& g = root.Add("g", Kind::kLabel);
  TestController& b = g.Add("b");
  // -1 means no topic. Passing true makes HelpTopic look up the ancestors for the nearest topic,
  // while passing false reads only the controller's own. An own topic wins over the inherited one.
  EXPECT_EQ(b.HelpTopic(true), -1);
  g.SetHelpTopic(12);
  EXPECT_EQ(b.HelpTopic(true), 12);
  EXPECT_EQ(b.HelpTopic(false), -1);
  b.SetHelpTopic(7);
  EXPECT_EQ(b.HelpTopic(true), 7);
}

// A container that places the instructions of its elements beside them.
class PlacingContainer : public TestController {
 public:
  using TestController::TestController;
  // Records the row it sees for the child and puts the instruction on that row. The container adds
  // the instruction to its own children, appending it, so nothing is handed back.
  std::unique_ptr<BaseController> PlaceInstruction(
      BaseController& child, std::unique_ptr<BaseController> instruction) override {
    placedRow = child.Row();
    instruction->SetRow(child.Row());
    AddChild(std::move(instruction), true);
    return nullptr;
  }
  // Stays -1 until PlaceInstruction runs, so an unchanged value shows that the container was never
  // asked.
  int placedRow = -1;
};

TEST(Instruction, IsPlacedByTheContainerAtTheElementsRow) {
  EngineTestContext engine;
  PlacingContainer container("container", Kind::kPanel);
  TestController& group = container.Add("group", Kind::kLabel);
  group.SetRow(3);
  TestController& element = group.Add("element");
  element.SetRow(2);
  BaseController* instruction = element.CreateInstruction();
  ASSERT_NE(instruction, nullptr);
  EXPECT_EQ(element.Instruction(), instruction);
  // The container sees the element at row 5, its own 2 plus the group's 3. The group keeps row 3,
  // and the instruction ends up a child of the container, not of the group.
  EXPECT_EQ(container.placedRow, 5);
  EXPECT_EQ(group.Row(), 3);
  EXPECT_EQ(instruction->Parent(), &container);

  ShowTree(container);
  // Showing the instruction goes through the container, which logs the activation under the
  // instruction's name.
  element.ShowInstruction();
  EXPECT_EQ(container.activations, (std::vector<std::string>{"element.instruction"}));
}

TEST(Instruction, WithoutAContainerThereIsNone) {
  EngineTestContext engine;
  TestController root("root", Kind::kPanel);
  TestController& element = root.Add("element");
  // With no placing container above the element, nothing is created and the element keeps no
  // instruction.
  EXPECT_EQ(element.CreateInstruction(), nullptr);
  EXPECT_EQ(element.Instruction(), nullptr);
}

TEST(ControllerLife, CreateViewStopsAtTheFirstFactoryFailure) {
  EngineTestContext engine;
  TestController root("root", Kind::kPanel);
  TestController& a = root.Add("a", Kind::kLabel);
  TestController& b = root.Add("b");
  TestController& c = root.Add("c", Kind::kLabel);
  // The scripted status 5 is returned by the factory's CreateTextInput call. The label a is
  // created first. The failure at b stops creation, so c gets no control either. The failing
  // status stays readable through LastPlatformStatus.
  engine.factory.ScriptFailure("CreateTextInput", 5);
  root.CreateView();
  EXPECT_NE(ControlOf(a), nullptr);
  EXPECT_EQ(ControlOf(b), nullptr);
  EXPECT_EQ(ControlOf(c), nullptr);
  EXPECT_EQ(BaseController::LastPlatformStatus(), 5);
}

TEST(ControllerLife, DeleteChildrenEmptiesTheContainerForReuse) {
  EngineTestContext engine;
  TestController root("root", Kind::kPanel);
  TestController& a = root.Add("a");
  // Moves the cursor away from the origin so that the reset after DeleteChildren can be seen.
  root.Cursor().MoveTo(4, 9);
  ShowTree(root);
  ASSERT_TRUE(a.View()->Activate());
  RecordingPlatformControl* rootControl = ControlOf(root);
  const BaseView* aView = a.View();
  // Deleting the children also takes down the container's own control and view state. The cursor
  // goes back to row 0, the focus held by a is cleared, and the screens are told to forget a's
  // view. The factory saw no use of a destroyed control.
  root.DeleteChildren();
  EXPECT_FALSE(root.HasChildren());
  EXPECT_EQ(root.Children(), nullptr);
  EXPECT_TRUE(rootControl->Destroyed());
  EXPECT_EQ(ControlOf(root), nullptr);
  EXPECT_FALSE(root.View()->IsShown());
  EXPECT_EQ(root.Cursor().Row(), 0);
  EXPECT_EQ(Engine().focusedView, nullptr);
  EXPECT_EQ(engine.screens.forgotten, (std::vector<const BaseView*>{aView}));
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
}

TEST(ControllerLife, LabelTextComesFromTheRowLabelWhenNoneIsOwn) {
  EngineTestContext engine;
  TestController row("row", Kind::kRow);
  TestController& label = row.Add("label", Kind::kLabel);
  TestController& field = row.Add("field");
  row.rowLabel = &label;
  label.SetText("Naam");
  // The field has no label text of its own, so it takes the text of the row label. An empty text
  // counts as none. Once the field has its own text, that text reaches its view.
  EXPECT_EQ(field.LabelOrRowLabel(), "Naam");
  field.SetLabelText("");
  EXPECT_EQ(field.LabelOrRowLabel(), "Naam");
  field.SetLabelText("Achternaam");
  EXPECT_EQ(field.View()->LabelText(), "Achternaam");
}

TEST(ControllerLife, RowHeightGoesToTheRowView) {
  EngineTestContext engine;
  TestController row("row", Kind::kRow);
  row.SetRowHeight(3);
  row.CreateView();
  EXPECT_EQ(static_cast<RowView*>(row.View())->RowHeight(), 3);
  // The height set before CreateView is passed to the factory. The first factory call is the row's
  // creation, with the height in it.
  EXPECT_EQ(engine.factory.Calls().front(), "CreateRow(row, 3) -> #1");
}

}  // namespace
