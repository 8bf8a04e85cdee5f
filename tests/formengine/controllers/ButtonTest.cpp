// Buttons beyond the bars: captions with placeholders, the popup button and its click actions,
// and the step buttons that count or toggle their member.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/StandardParts.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// A tree fixture whose buttons all go into a panel screen that also holds a field.
class ButtonTest : public GomTreeTest {
 protected:
  void TearDown() override {
    // The transaction log is a single shared instance and is reset before the base tear-down.
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Adds a ButtonController with the command's code to the screen and returns it.
  ButtonController& AddButton(ButtonCommand command) {
    return static_cast<ButtonController&>(
        *screen.AddChild(std::make_unique<ButtonController>(static_cast<int>(command)), true));
  }

  EngineTestContext engine;
  StandardControllerParts parts;
  TestController screen{"screen", Kind::kPanel};
  TestController& field = screen.Add("field");
};

TEST_F(ButtonTest, ACaptionWithPlaceholdersIsCreatedEmptyAndFilledWhenShown) {
  ButtonController& button = AddButton(ButtonCommand::kPopup);
  // "@@" marks a member reference inside the caption.
  button.SetText("Naar @@aangever.sNaam");
  ShowTree(screen);
  ASSERT_NE(ControlOf(button), nullptr);
  bool created = false;
  // Each CreateButton call overwrites created, so the check applies to the last one. That call
  // must end with 1024 and two empty strings, so the caption is not passed in when the control is
  // created.
  for (const std::string& call : engine.factory.Calls())
    if (call.starts_with("CreateButton("))
      created = call.find(", 1024, \"\", \"\")") != std::string::npos;
  EXPECT_TRUE(created);
  // At the show the doubles fill in the reference, giving "Naar <filled>aangever.sNaam".
  EXPECT_EQ(ControlOf(button)->Text(), "Naar <filled>aangever.sNaam");
}

TEST_F(ButtonTest, APopupButtonRunsItsClickActionsAfterTheFocusedInput) {
  ButtonController& button = AddButton(ButtonCommand::kPopup);
  // A click action that opens the popup screen named PARTNER.
  auto open = std::make_unique<ActionController>(ControllerEvent::kClick,
                                                 static_cast<int>(ActionKind::kOpenPopup));
  open->SetScreenName("PARTNER");
  button.ActionList()->AddChild(std::move(open), true);
  ShowTree(screen);
  ASSERT_TRUE(field.View()->Activate());
  ControlOf(field)->SimulateUserEdit("Jansen");
  // One press first accepts the focused field's pending edit and then runs the click action. The
  // focus ends up on the button.
  EXPECT_TRUE(button.View()->ConfirmQueuedMessages());
  EXPECT_EQ(field.accepted, (std::vector<std::string>{"(view)"}));
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"OpenPopupScreen PARTNER"}));
  EXPECT_EQ(Engine().focusedView, button.View());
}

TEST_F(ButtonTest, APopupButtonDoesNothingWhileTheFocusedInputIsRefused) {
  ButtonController& button = AddButton(ButtonCommand::kPopup);
  button.ActionList()->AddChild(std::make_unique<ActionController>(ControllerEvent::kClick, 3),
                                true);
  ShowTree(screen);
  ASSERT_TRUE(field.View()->Activate());
  ControlOf(field)->SimulateUserEdit("bad");
  field.ownsInput = true;
  field.acceptAnswer = false;
  engine.queue.QueueNumbered(MessageKind::kError, 1016, &field);
  // With error 1016 queued against the refusing field, the press fails. The message is shown and
  // the click action opens nothing.
  EXPECT_FALSE(button.View()->ConfirmQueuedMessages());
  EXPECT_TRUE(engine.screens.calls.empty());
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1016}));
}

struct StepCase {
  const char* name;
  GomValue before;
  GomValue after;
};

class PlusButtonTest : public ButtonTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PlusButtonTest, AddsOneToTheBoundNumber) {
  const StepCase& c = GetParam();
  // A default GomValue is unset, so the empty case writes nothing before the press.
  if (!c.before.IsUnset()) Write("aangever.loon(0).wBedrag", c.before);
  ButtonController& plus = AddButton(ButtonCommand::kPlus);
  plus.BindDataRef("aangever.loon(0).wBedrag");
  ShowTree(screen);
  EXPECT_TRUE(plus.Activate(Activation::kClicked));
  // Compared as text: 7 becomes 8, an empty member counts as 0 and becomes 1, and -3 becomes -2.
  EXPECT_EQ(Read("aangever.loon(0).wBedrag").Text(), c.after.Text());
  EXPECT_EQ(screen.activations.size(), 1u);  // reported to the container
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlusButtonTest,
    ::testing::Values(StepCase{"Seven", GomValue::FromInt(7), GomValue::FromInt(8)},
                      StepCase{"EmptyCountsAsZero", GomValue(), GomValue::FromInt(1)},
                      StepCase{"Negative", GomValue::FromInt(-3), GomValue::FromInt(-2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, APlusButtonWithoutBindingDoesNothing) {
  ButtonController& plus = AddButton(ButtonCommand::kPlus);
  ShowTree(screen);
  // Without a binding the press fails and nothing is reported to the screen.
  EXPECT_FALSE(plus.Activate(Activation::kClicked));
  EXPECT_TRUE(screen.activations.empty());
}

TEST_F(ButtonTest, AToggleButtonFlipsItsMember) {
  ButtonController& toggle = AddButton(ButtonCommand::kToggle);
  toggle.BindDataRef("aangever.bDone");
  ShowTree(screen);
  EXPECT_TRUE(toggle.Activate(Activation::kClicked));
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(toggle.Activate(Activation::kClicked));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(screen.activations.size(), 2u);
  // Added after the show and with no binding, so its press fails.
  ButtonController& unbound = AddButton(ButtonCommand::kToggle);
  EXPECT_FALSE(unbound.Activate(Activation::kClicked));
}

TEST_F(ButtonTest, OtherCodesGoToTheContainer) {
  ButtonController& left = AddButton(ButtonCommand::kLeft);
  ShowTree(screen);
  EXPECT_TRUE(left.Activate(
      Activation::kClicked));  // a TestController has no commands: the press goes through
  // 32770 has no caption message, while 32774 has message 2520.
  EXPECT_EQ(ButtonCaptionMessage(32770), std::nullopt);
  EXPECT_EQ(ButtonCaptionMessage(32774), 2520_msg);
}

}  // namespace
