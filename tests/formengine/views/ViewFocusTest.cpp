// The focus protocol of the views: activation, Tab, validation, texts and the container views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/gom/TransLog.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// Names the controller of the focused view, or "none" when nothing has the focus; the cast assumes
// every focused view belongs to a TestController.
std::string FocusedName() {
  BaseView* focused = Engine().focusedView;
  if (focused == nullptr) return "none";
  return static_cast<TestController*>(focused->Controller())->name;
}

// screen -> a, b, c; every field has an action list; the screen cannot take the focus itself.
class ViewFocusTest : public ::testing::Test {
 protected:
  // Asking each field for its action list before ShowTree is what lets ActionsOf cast it later;
  // hiding the screen's own control is the step that keeps the screen out of the focus.
  void SetUp() override {
    for (BaseController* t : {&a, &b, &c}) t->ActionList();
    ShowTree(screen);
    ControlOf(screen)->SetVisibleInView(false);
  }

  RecordingActionList& ActionsOf(BaseController& controller) {
    return static_cast<RecordingActionList&>(*controller.ActionList());
  }

  // Declared before the controllers, so the engine context is built before them and destroyed
  // after them.
  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
  TestController& a = screen.Add("a");
  TestController& b = screen.Add("b");
  TestController& c = screen.Add("c");
};

// a's second entry, a:8, comes before b:9: the field losing the focus runs its event before the
// field gaining it.
TEST_F(ViewFocusTest, ActivateRunsKillFocusThenSetFocus) {
  ASSERT_TRUE(a.View()->Activate());
  ASSERT_TRUE(b.View()->Activate());
  EXPECT_EQ(FocusedName(), "b");
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:9", "a:8", "b:9"}));
  EXPECT_EQ(BaseView::FocusedView(), b.View());
}

// Only a's first entry is logged: the refused activation ran no event on either field.
TEST_F(ViewFocusTest, AViewThatIsNotShownCannotBeActivated) {
  ASSERT_TRUE(a.View()->Activate());
  b.HideViews();
  EXPECT_FALSE(b.View()->Activate());
  EXPECT_EQ(FocusedName(), "a");
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:9"}));
}

// The refusal comes from b's control alone, yet Activate answers false and a stays focused.
TEST_F(ViewFocusTest, AControlRefusingTheFocusKeepsTheOldOne) {
  ASSERT_TRUE(a.View()->Activate());
  ControlOf(b)->SetFocusAnswer(false);
  EXPECT_FALSE(b.View()->Activate());
  EXPECT_EQ(FocusedName(), "a");
}

// Disabling makes the field unfocusable; the screen-reader setting makes the same disabled field
// focusable and activatable.
TEST_F(ViewFocusTest, ADisabledFieldTakesTheFocusOnlyInScreenReaderMode) {
  b.View()->Disable();
  EXPECT_FALSE(b.View()->IsFocusable());
  engine.factory.SetSetting(PlatformSetting::kScreenReader, true);
  EXPECT_TRUE(b.View()->IsFocusable());
  EXPECT_TRUE(b.View()->Activate());
}

// a's next event clears the focus as a closing screen does; b's activation stops after a:8, so b
// logs nothing and Activate answers false.
TEST_F(ViewFocusTest, ASetFocusActionThatClosesTheScreenEndsTheActivation) {
  ASSERT_TRUE(a.View()->Activate());
  ActionsOf(a).onEvent = [] { Engine().focusedView = nullptr; };  // as a closed screen does
  EXPECT_FALSE(b.View()->Activate());
  EXPECT_EQ(engine.parts.log, (std::vector<std::string>{"a:9", "a:8"}));
}

struct TabCase {
  const char* name;
  bool inputAccepted;                  // the focused field's AcceptInput
  std::vector<MessageAnswer> answers;  // the answers to the queued messages
  bool expectedAnswer;
  const char* expectedFocus;
};

class TabTest : public ViewFocusTest, public ::testing::WithParamInterface<TabCase> {};

// a is focused with an edit it owns and two queued warnings; every case ends with the queue empty,
// whether or not the focus moved.
TEST_P(TabTest, MovesOnlyWhenTheFieldIsValidAndNoMessageRefused) {
  const TabCase& k = GetParam();
  ASSERT_TRUE(a.View()->Activate());
  ControlOf(a)->SimulateUserEdit("12");
  a.ownsInput = true;
  a.acceptAnswer = k.inputAccepted;
  engine.queue.QueueNumbered(MessageKind::kWarning, 2001, &a);
  engine.queue.QueueNumbered(MessageKind::kWarning, 2002, &a);
  engine.queue.answers = k.answers;
  EXPECT_EQ(a.View()->MoveFocus(false), k.expectedAnswer);
  EXPECT_EQ(FocusedName(), std::string(k.expectedFocus));
  EXPECT_TRUE(engine.queue.queued.empty());
}

// The lambda turns each case's name into the parameter part of its test name.
INSTANTIATE_TEST_SUITE_P(
    Tab, TabTest,
    ::testing::Values(
        TabCase{"ValidMoves", true, {MessageAnswer::kOk, MessageAnswer::kOk}, true, "b"},
        TabCase{"RefusedInputStays", false, {MessageAnswer::kOk, MessageAnswer::kOk}, false, "a"},
        // The validation passed, so the answer is true; the refused message keeps the focus.
        TabCase{"MessageAnsweredNoStays", true, {MessageAnswer::kNo}, true, "a"},
        TabCase{"MessageCancelledStays", true, {MessageAnswer::kCancel}, true, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

// From the first field, Shift-Tab wraps to the last one.
TEST_F(ViewFocusTest, ShiftTabMovesBackward) {
  ASSERT_TRUE(a.View()->Activate());
  EXPECT_TRUE(a.View()->MoveFocus(true));
  EXPECT_EQ(FocusedName(), "c");
}

// Without an edit the controller is not asked. An accepted edit is recorded as "(view)" and clears
// the modified flag; a refused one leaves the flag set.
TEST_F(ViewFocusTest, ValidateTakesTheEditOverAndClearsTheModifiedFlag) {
  ASSERT_TRUE(a.View()->Activate());
  EXPECT_TRUE(FocusedViewAccepts());  // nothing edited: nothing asked
  EXPECT_TRUE(a.accepted.empty());
  ControlOf(a)->SimulateUserEdit("Jansen EUR");
  EXPECT_TRUE(FocusedViewAccepts());
  EXPECT_EQ(a.accepted, (std::vector<std::string>{"(view)"}));
  EXPECT_FALSE(ControlOf(a)->Modified());
  ControlOf(a)->SimulateUserEdit("x");
  a.acceptAnswer = false;
  EXPECT_FALSE(a.View()->Validate());
  EXPECT_TRUE(ControlOf(a)->Modified());
}

// The control holds "1.250 EUR", yet the controller and the view both read "1.250".
TEST_F(ViewFocusTest, TextIsReadFromTheControlWithoutDisplayFormatting) {
  ControlOf(a)->SimulateUserEdit("1.250 EUR");
  EXPECT_EQ(a.ViewText(), "1.250");
  EXPECT_EQ(a.View()->Text(), "1.250");
  a.View()->DestroyControl();
  EXPECT_EQ(a.View()->Text(), "1.250");  // the copy stays
}

// Without a text or an edit nothing is asked. With "abc", a is asked each time; only the call
// passing true shows the queued error, the other leaves it queued.
TEST_F(ViewFocusTest, CommitInputAsksTheControllerOnlyForAnEditOrAText) {
  a.ownsInput = true;
  EXPECT_TRUE(a.View()->CommitInput(std::nullopt, true));
  EXPECT_TRUE(a.accepted.empty());
  a.acceptAnswer = false;
  engine.queue.QueueNumbered(MessageKind::kError, 1016, &a);
  EXPECT_FALSE(a.View()->CommitInput("abc", false));
  EXPECT_EQ(engine.queue.queued.size(), 1u);  // not shown
  EXPECT_FALSE(a.View()->CommitInput("abc", true));
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1016}));
  EXPECT_EQ(a.accepted, (std::vector<std::string>{"abc", "abc"}));
}

// The Cancel answer fails the call and leaves no focus; the second call finds the queue empty,
// succeeds and activates b.
TEST_F(ViewFocusTest, ConfirmingQueuedMessagesStopsAtARefusal) {
  engine.queue.QueueNumbered(MessageKind::kWarning, 2001, &a);
  engine.queue.QueueNumbered(MessageKind::kWarning, 2002, &a);
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(b.View()->ConfirmQueuedMessages());
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{2002}));  // 2001 dropped unshown
  EXPECT_EQ(FocusedName(), "none");
  EXPECT_TRUE(b.View()->ConfirmQueuedMessages());
  EXPECT_EQ(FocusedName(), "b");
}

// With nothing edited, a lets b take the focus. With a refused edit, b's request validates a,
// shows a's error and keeps the focus on a.
TEST_F(ViewFocusTest, MayTakeFocusAsksTheFocusedFieldAtTheRoot) {
  ASSERT_TRUE(a.View()->Activate());
  EXPECT_TRUE(a.View()->MayTakeFocus());
  EXPECT_TRUE(b.View()->MayTakeFocus());
  ControlOf(a)->SimulateUserEdit("x");
  a.ownsInput = true;
  a.acceptAnswer = false;
  engine.queue.QueueNumbered(MessageKind::kError, 1016, &a);
  EXPECT_FALSE(b.View()->MayTakeFocus());
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1016}));
  EXPECT_EQ(FocusedName(), "a");
}

// The pointer only serves to search the forgotten list after the deletion; it is never
// dereferenced.
TEST_F(ViewFocusTest, DestroyingTheFocusedViewClearsTheFocus) {
  ASSERT_TRUE(b.View()->Activate());
  const BaseView* view = b.View();
  screen.DeleteChildren();
  EXPECT_EQ(Engine().focusedView, nullptr);
  EXPECT_NE(std::find(engine.screens.forgotten.begin(), engine.screens.forgotten.end(), view),
            engine.screens.forgotten.end());
}

// A field whose filling instruction a test gives it.
class InstructedField : public TestController {
 public:
  using TestController::TestController;
  BaseController* Instruction() const override { return instruction; }
  // Null until a test sets it to the controller that should be shown with the field.
  BaseController* instruction = nullptr;
};

TEST(ViewInstruction, ShowingShowsItAndHidingClosesTheNoteThatShowsIt) {
  EngineTestContext engine;
  TestController screen("screen", Kind::kPanel);
  TestController& instruction = screen.Add("instruction", Kind::kLabel);
  auto& field = static_cast<InstructedField&>(
      *screen.AddChild(std::make_unique<InstructedField>("field"), true));
  field.instruction = &instruction;
  screen.CreateView();
  field.View()->Show();
  EXPECT_TRUE(ControlOf(instruction)->Shown());

  // Hide closes the note only when the screen stack's note is the field's instruction: with
  // another controller as the note, nothing is called.
  TestController other("other");
  engine.screens.note = &other;
  field.View()->Hide();
  EXPECT_TRUE(engine.screens.calls.empty());  // the note shows something else
  engine.screens.note = &instruction;
  field.View()->Hide();
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"HideNote"}));
}

// --- texts ----------------------------------------------------------------------------------

TEST(BaseViewText, KeepsAtMost2047CharactersAndIgnoresEmptyTexts) {
  EngineTestContext engine;
  TestController label("label", Kind::kLabel);
  // The 3000 characters are cut to 2047; the empty text that follows is ignored, so those 2047
  // remain.
  label.SetText(std::string(3000, 'x'));
  EXPECT_EQ(label.ViewText(), std::string(2047, 'x'));
  label.SetText("");
  EXPECT_EQ(label.ViewText().size(), 2047u);
  label.SetText("Naam");
  EXPECT_EQ(label.ViewText(), "Naam");
}

TEST(BaseViewText, PushesItsTextWhenShownAndFillsPlaceholdersOnlyWhenBoundToRecalc) {
  EngineTestContext engine;
  TestController label("label", Kind::kLabel);
  label.SetText("Uw naam");
  ShowTree(label);
  EXPECT_EQ(ControlOf(label)->Text(), "Uw naam");
  EXPECT_TRUE(engine.application.calls.empty());

  // This text is 1524 characters (24 before the dots), over the 1023 that are pushed. Its
  // RecalcRef is what makes the application fill it, where the plain text asked nothing.
  label.SetText("Naam: @@<aangever.sNaam>" + std::string(1500, '.'));
  EXPECT_NE(label.RecalcRef(), nullptr);
  label.Refresh();
  ShowTree(label);
  EXPECT_EQ(engine.application.calls, (std::vector<std::string>{"ReplacePlaceholders 1024"}));
  const std::string pushed = ControlOf(label)->Text();
  EXPECT_TRUE(pushed.starts_with("Naam: <filled><aangever.sNaam>")) << pushed;
  EXPECT_EQ(pushed.size(), 1023u - 2 + 8);  // cut to 1023 before "@@" became "<filled>"
}

// --- containers -----------------------------------------------------------------------------

TEST(FrameView, GivesTheFocusBackToItsLastFocusedView) {
  EngineTestContext engine;
  TestController frame("frame", Kind::kFrame);
  TestController& label = frame.Add("label", Kind::kLabel);
  TestController& a = frame.Add("a");
  TestController& b = frame.Add("b");
  ShowTree(frame);
  // With the label hidden, activating the frame focuses its first field, a.
  ControlOf(label)->SetVisibleInView(false);
  ASSERT_TRUE(frame.View()->Activate());
  EXPECT_EQ(FocusedName(), "a");
  ASSERT_TRUE(b.View()->Activate());
  // After SwitchArea with b focused, b is the frame's last focused view, so the frame's next
  // activation returns to b and not to a.
  EXPECT_TRUE(frame.View()->SwitchArea(true));
  EXPECT_EQ(static_cast<FrameView*>(frame.View())->LastFocusedView(), b.View());
  ASSERT_TRUE(a.View()->Activate());
  ASSERT_TRUE(frame.View()->Activate());
  EXPECT_EQ(FocusedName(), "b");
  // A view that goes is forgotten.
  frame.DeleteChildren();
  // Deleting the children clears the remembered view and leaves the frame nothing to activate.
  EXPECT_EQ(static_cast<FrameView*>(frame.View())->LastFocusedView(), nullptr);
  EXPECT_FALSE(frame.View()->Activate());
}

TEST(GroupView, ArrowKeysWrapInsideTheGroup) {
  EngineTestContext engine;
  TestController group("group", Kind::kGroup);
  TestController& x = group.Add("x");
  group.Add("y");
  TestController& z = group.Add("z");
  ShowTree(group);
  // Hiding the group's own control keeps the group itself out of the focus.
  ControlOf(group)->SetVisibleInView(false);
  ASSERT_TRUE(z.View()->Activate());
  // Traced from z: 3 wraps to x, then 0 wraps back to z, then 1 moves to y.
  EXPECT_TRUE(group.View()->ArrowKey(3));
  EXPECT_EQ(FocusedName(), "x");
  EXPECT_TRUE(group.View()->ArrowKey(0));
  EXPECT_EQ(FocusedName(), "z");
  EXPECT_TRUE(group.View()->ArrowKey(1));
  EXPECT_EQ(FocusedName(), "y");
  // A field that does not let the focus go keeps it.
  x.ownsInput = true;
  ASSERT_TRUE(x.View()->Activate());
  ControlOf(x)->SimulateUserEdit("bad");
  x.acceptAnswer = false;
  // x's refused edit makes the group's move fail and keeps the focus on x.
  EXPECT_FALSE(group.View()->ArrowKey(2));
  EXPECT_EQ(FocusedName(), "x");
  EXPECT_TRUE(group.View()->ArrowKey(7));  // no direction of the group: passed up, root says yes
}

TEST(RowView, ShowAndHideAlwaysReachTheControl) {
  EngineTestContext engine;
  TestController row("row", Kind::kRow);
  ShowTree(row);
  // Clearing after ShowTree leaves only these calls; the second Hide still reaches the control
  // though it is already hidden.
  engine.factory.ClearCalls();
  row.View()->Show();
  row.View()->Hide();
  row.View()->Hide();
  EXPECT_EQ(engine.ControlCalls(),
            (std::vector<std::string>{"#1.Show()", "#1.Hide()", "#1.Hide()"}));
}

}  // namespace
