// Messages held while the mouse button is down: which wait, in which order they come, and what
// happens to those never shown.
#include "ui/rules/MessageDeferral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/iface/PlatformControl.h"

namespace {

// Records "shown <text>" on each Show call and "deleted <text>" in its destructor, so the shared
// log shows both the order of display and when each message was destroyed. The log is held by
// reference, so it must outlive every message.
class LoggedMessage : public HeldMessage {
 public:
  LoggedMessage(std::vector<std::string>& log, std::string text, MessageKind kind)
      : log_(log), text_(std::move(text)), kind_(kind) {}
  ~LoggedMessage() override { log_.push_back("deleted " + text_); }
  MessageKind Kind() const override { return kind_; }
  void Show() override { log_.push_back("shown " + text_); }

 private:
  std::vector<std::string>& log_;
  std::string text_;
  MessageKind kind_;
};

// One row of the table: a message kind, its buttons, and whether a deferral that is deferring is
// expected to hold it.
struct HoldCase {
  MessageKind kind;
  ButtonSet buttons;
  bool waits;
};

// As the rows read, only information and error messages with the default or OK buttons wait. Every
// warning, and any message with a second answer, is shown at once.
TEST(MessageDeferralTest, OnlyMessagesWhoseOneAnswerIsOkWait) {
  const HoldCase cases[] = {
      {MessageKind::kInformation, ButtonSet::kDefault, true},
      {MessageKind::kInformation, ButtonSet::kOk, true},
      {MessageKind::kError, ButtonSet::kDefault, true},
      {MessageKind::kError, ButtonSet::kOk, true},
      // Questions are shown at once so the user answers them.
      {MessageKind::kWarning, ButtonSet::kDefault, false},
      {MessageKind::kWarning, ButtonSet::kOk, false},
      {MessageKind::kWarning, ButtonSet::kYesNo, false},
      {MessageKind::kInformation, ButtonSet::kYesNo, false},
      {MessageKind::kInformation, ButtonSet::kOkCancel, false},
      {MessageKind::kError, ButtonSet::kYesNoCancel, false},
  };
  MessageDeferral deferral;
  for (const HoldCase& c : cases) {
    // Deferring is switched off before each row, so the same object checks both states. With it
    // off, not even a message that would wait is held.
    deferral.SetDeferring(false);
    EXPECT_FALSE(deferral.ShouldHold(c.kind, c.buttons)) << "not deferring";
    deferral.SetDeferring(true);
    EXPECT_EQ(deferral.ShouldHold(c.kind, c.buttons), c.waits)
        << static_cast<int>(c.kind) << "/" << static_cast<int>(c.buttons);
  }
}

class DeferralFixture : public ::testing::Test {
 protected:
  void Hold(const std::string& text, MessageKind kind, PlatformControl* focused = nullptr) {
    deferral.Hold(std::make_unique<LoggedMessage>(log, text, kind), focused);
  }
  // Declared before the deferral, so by the language's reverse order of destruction the log still
  // exists while the deferral deletes the messages it holds at the fixture's end.
  std::vector<std::string> log;
  MessageDeferral deferral;
  // Only an address is needed; the deferral never calls it.
  PlatformControl* field = reinterpret_cast<PlatformControl*>(&log);
  PlatformControl* other = reinterpret_cast<PlatformControl*>(&deferral);
};

using Log = std::vector<std::string>;

// Expected order: the newest message comes first, and each one is shown and then deleted before
// the next is shown. Flush returns null because no focused control was given with any message.
TEST_F(DeferralFixture, FlushShowsTheNewestFirstAndDeletesEach) {
  deferral.SetDeferring(true);
  Hold("first", MessageKind::kInformation);
  Hold("second", MessageKind::kInformation);
  EXPECT_TRUE(log.empty());
  deferral.SetDeferring(false);
  EXPECT_EQ(deferral.Flush(), nullptr);
  EXPECT_EQ(log, (Log{"shown second", "deleted second", "shown first", "deleted first"}));
  EXPECT_EQ(deferral.HeldCount(), 0u);
}

// An information message's control is not remembered, so Refocus gives null. The error's control
// comes back from the first Flush only; the second Flush gives null.
TEST_F(DeferralFixture, AfterAnErrorTheFocusedControlGetsTheFocusBackOnce) {
  Hold("info", MessageKind::kInformation, other);
  EXPECT_EQ(deferral.Refocus(), nullptr);
  Hold("error", MessageKind::kError, field);
  EXPECT_EQ(deferral.Flush(), field);
  EXPECT_EQ(deferral.Flush(), nullptr);
}

// Forgetting a control that no held message names leaves the remembered one in place. Forgetting
// the remembered control itself makes the next Flush return null.
TEST_F(DeferralFixture, AnEndedControlIsNotFocusedAgain) {
  Hold("error", MessageKind::kError, field);
  deferral.Forget(other);
  EXPECT_EQ(deferral.Refocus(), field);
  deferral.Forget(field);
  EXPECT_EQ(deferral.Flush(), nullptr);
}

// Twelve messages are held against a capacity of ten. The eleventh and twelfth ("10" and "11") are
// deleted at once and never shown, and the first ten are kept.
TEST_F(DeferralFixture, HoldsTenAndDropsTheSurplus) {
  for (int i = 0; i < 12; ++i) Hold(std::to_string(i), MessageKind::kInformation);
  EXPECT_EQ(deferral.HeldCount(), MessageDeferral::kCapacity);
  EXPECT_EQ(log, (Log{"deleted 10", "deleted 11"}));
  log.clear();
  static_cast<void>(deferral.Flush());
  // Ten shown/deleted pairs make 20 entries. The newest kept message, "9", comes first, and the
  // oldest, "0", starts the tenth pair at index 2*9 = 18.
  ASSERT_EQ(log.size(), 20u);
  EXPECT_EQ(log.front(), "shown 9");
  EXPECT_EQ(log[18], "shown 0");
}

// Messages still held are deleted without being shown, both when a deferral is destroyed and by
// DropAll. DropAll also clears the remembered control, so Refocus returns null.
TEST_F(DeferralFixture, UnshownMessagesAreDroppedNeverShown) {
  {
    MessageDeferral ending;
    ending.Hold(std::make_unique<LoggedMessage>(log, "left", MessageKind::kError), field);
  }
  Hold("dropped", MessageKind::kInformation, field);
  deferral.DropAll();
  EXPECT_EQ(log, (Log{"deleted left", "deleted dropped"}));
  EXPECT_EQ(deferral.Refocus(), nullptr);
}

}  // namespace
