// Where the keyboard goes as a message's dialog is over: a message about a field takes it to the
// field; one about the screen as a whole (its panel's check: the question before a send) or about
// a button gives it back to the control that had it, while that control is still shown, enabled
// and on the same screen; otherwise the owner takes it as a field would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/GroupControllers.h"
#include "tests/formengine/messages/MessageTestSupport.h"

namespace {

using Kind = TestController::ViewKind;

constexpr int kYes = 2;
constexpr int kNo = 3;
constexpr const char* kQuestion =
    "Niet alle onderdelen van het verzoek zijn klaar: de takenlijst toont welke nog open staan.";
constexpr const char* kFailure = "Het klaarzetten van uw verzoek is niet gelukt.";

// A send screen as a script builds it: the panel (which takes the focus itself) holding two
// fields and the commit bar with its "Verzenden" button; another screen beside it.
class MessageFocusTest : public MessageQueueFixture {
 protected:
  MessageFocusTest() {
    first = AddField("first");
    field = AddField("field");
    auto& bar = static_cast<TestController&>(
        *screen.AddChild(std::make_unique<TestController>("bar", Kind::kNone), true));
    bar_ = &bar;
    button = static_cast<ButtonController*>(bar.AddChild(
        std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kSend)), true));
    ShowTree(screen);
    ShowTree(otherScreen);
    engine.factory.SetMessageResponder([this](const MessageDialog&) {
      if (std::function<void()> now = std::exchange(during_, {})) now();
      return answer_;
    });
  }

  TestController* AddField(std::string name) {
    return static_cast<TestController*>(
        screen.AddChild(std::make_unique<TestController>(std::move(name)), true));
  }

  // The question about `about`, queued and shown as the screen's check shows it; `during` runs
  // while its dialog is up. Whether it was answered yes.
  bool Ask(BaseController& about, int answer, std::function<void()> during = {}) {
    answer_ = answer;
    during_ = std::move(during);
    queue.QueueMessage(MessageKind::kWarning, kQuestion, &about, ButtonSet::kYesNo, "Let op!", 0);
    return queue.ShowQueuedUntilRefused();
  }

  // The name of what has the focus.
  std::string Focused() const {
    const BaseView* focused = Engine().focusedView;
    if (focused == nullptr) return "none";
    if (focused == screen.View()) return "screen";
    if (button != nullptr && focused == button->View()) return "button";
    if (focused == elsewhere.View()) return "elsewhere";
    return static_cast<TestController*>(focused->Controller())->name;
  }

  PanelController screen;
  TestController* first = nullptr;
  TestController* field = nullptr;
  ButtonController* button = nullptr;
  TestController otherScreen{"other screen", Kind::kPanel};
  TestController& elsewhere = otherScreen.Add("elsewhere");

  void DropTheBar() {
    bar_->DeleteChildren();
    button = nullptr;
  }

 private:
  TestController* bar_ = nullptr;
  int answer_ = 1;
  std::function<void()> during_;
};

enum class About { kScreen, kButton, kField };
enum class Before { kButton, kField, kElsewhere, kNothing };
enum class During { kNothing, kHidden, kDisabled, kGone };

struct FocusCase {
  const char* name;
  About about;        // what the message is about
  Before before;      // what had the focus as the dialog was asked
  During during;      // what befell the button while the dialog was up
  int answer;         // the user's
  const char* after;  // what has the focus afterwards
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusAfterMessageTest : public MessageFocusTest,
                              public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusAfterMessageTest, GoesWhereTheMessageSays) {
  const FocusCase& c = GetParam();
  switch (c.before) {
    case Before::kButton:
      ASSERT_TRUE(button->View()->Activate());
      break;
    case Before::kField:
      ASSERT_TRUE(field->View()->Activate());
      break;
    case Before::kElsewhere:
      ASSERT_TRUE(elsewhere.View()->Activate());
      break;
    case Before::kNothing:
      break;
  }
  const auto during = [this, &c] {
    switch (c.during) {
      case During::kNothing:
        break;
      case During::kHidden:
        button->HideViews();
        break;
      case During::kDisabled:
        button->View()->Disable();
        break;
      case During::kGone:
        DropTheBar();
        break;
    }
  };
  BaseController* about = &screen;
  if (c.about == About::kButton) about = button;
  if (c.about == About::kField) about = first;
  EXPECT_EQ(Ask(*about, c.answer, during), c.answer == kYes);
  EXPECT_EQ(Focused(), c.after);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{kQuestion}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAfterMessageTest,
    ::testing::Values(
        // The question before a send, asked from the button.
        FocusCase{"TheScreensQuestionAnsweredNoGivesItBackToTheButton", About::kScreen,
                  Before::kButton, During::kNothing, kNo, "button"},
        FocusCase{"TheScreensQuestionAnsweredYesGivesItBackToTheButton", About::kScreen,
                  Before::kButton, During::kNothing, kYes, "button"},
        FocusCase{"TheScreensMessageGivesItBackToTheFieldThatHadIt", About::kScreen, Before::kField,
                  During::kNothing, kNo, "field"},
        FocusCase{"AButtonsCheckGivesItBackToTheControlThatHadIt", About::kButton, Before::kField,
                  During::kNothing, kNo, "field"},
        // A field's message takes the user to the field, wherever the keyboard was.
        FocusCase{"AFieldsMessageTakesItToTheField", About::kField, Before::kButton,
                  During::kNothing, kNo, "first"},
        FocusCase{"AFieldsMessageTakesItToTheFieldFromAnotherField", About::kField, Before::kField,
                  During::kNothing, kYes, "first"},
        // The control that had it cannot have it back: the screen takes it.
        FocusCase{"AHiddenButtonLeavesItToTheScreen", About::kScreen, Before::kButton,
                  During::kHidden, kNo, "screen"},
        FocusCase{"ADisabledButtonLeavesItToTheScreen", About::kScreen, Before::kButton,
                  During::kDisabled, kNo, "screen"},
        FocusCase{"AButtonGoneLeavesItToTheScreen", About::kScreen, Before::kButton, During::kGone,
                  kNo, "screen"},
        FocusCase{"AControlOnAnotherScreenLeavesItToTheScreen", About::kScreen, Before::kElsewhere,
                  During::kNothing, kNo, "screen"},
        FocusCase{"NoFocusBeforeLeavesItToTheScreen", About::kScreen, Before::kNothing,
                  During::kNothing, kNo, "screen"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ja starts the send, whose failure's box (about nothing on the screen) follows the question:
// after both the keyboard is on the button that was pressed.
TEST_F(MessageFocusTest, TheQuestionAnsweredYesAndTheFailuresBoxLeaveItOnTheButton) {
  ASSERT_TRUE(button->View()->Activate());
  ASSERT_TRUE(Ask(screen, kYes));
  queue.QueueMessage(MessageKind::kError, kFailure, nullptr, ButtonSet::kDefault, "Fout!", 0);
  queue.ShowQueued();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{kQuestion, kFailure}));
  EXPECT_EQ(Focused(), "button");
}

// A message about the screen asked while another one is up (the failure's box of a send the
// question started) leaves the keyboard for the outer one to give back.
TEST_F(MessageFocusTest, AMessageAskedWhileTheQuestionIsUpLeavesItForTheQuestion) {
  ASSERT_TRUE(button->View()->Activate());
  EXPECT_FALSE(Ask(screen, kNo, [this] {
    queue.QueueMessage(MessageKind::kError, "binnen", &screen, ButtonSet::kDefault, "", 0);
    queue.ShowQueued();
  }));
  EXPECT_EQ(Focused(), "button");
}

}  // namespace
