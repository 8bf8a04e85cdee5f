// What the views route to the screens, the application and the platform: function keys, help,
// history and the close button.
#include <gtest/gtest.h>

#include <string>

#include "core/gom/TransLog.h"
#include "core/iface/PlatformServices.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

class ViewCommandTest : public ::testing::Test {
 protected:
  // Shows the screen and makes the field the focused view. It then clears the factory's calls so
  // that only what the test itself causes is compared.
  void SetUp() override {
    ShowTree(screen);
    ASSERT_TRUE(field.View()->Activate());
    engine.factory.ClearCalls();
  }

  // The screens', the application's and the factory's calls in one list.
  std::vector<std::string> Calls() const {
    // The list is grouped by source: screens first, then the application, then the factory's help,
    // calculator and close-window lines. Order between sources is therefore not time order.
    std::vector<std::string> calls = engine.screens.calls;
    calls.insert(calls.end(), engine.application.calls.begin(), engine.application.calls.end());
    for (const std::string& line : engine.factory.Calls())
      if (line.starts_with("ShowHelpOrCalculator") || line.starts_with("CloseMainWindow"))
        calls.push_back(line);
    return calls;
  }

  void RefuseFocusedInput() {
    // An edit of "bad" in a field that owns its input and refuses the answer, with error 1016
    // queued for it. Commands that check the focused input first then show 1016.
    ControlOf(field)->SimulateUserEdit("bad");
    field.ownsInput = true;
    field.acceptAnswer = false;
    engine.queue.QueueNumbered(MessageKind::kError, 1016, &field);
  }

  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
  TestController& field = screen.Add("field");
};

struct KeyCase {
  const char* name;
  ViewCommand command;
  bool modifier;
  // Sets both the print and the file readiness of the screens.
  bool toolbarReady;
  bool inputRefused;
  std::vector<std::string> calls;
  std::vector<MessageNumber> shown;
};

class KeyCommandTest : public ViewCommandTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCommandTest, RoutesTheCommand) {
  const KeyCase& k = GetParam();
  engine.screens.printReady = k.toolbarReady;
  engine.screens.fileReady = k.toolbarReady;
  // Batch calls answer false in every case. That is what makes BatchPrintFails show its queued
  // error, while BatchCopy still shows nothing.
  engine.application.batchAnswer = false;
  if (k.inputRefused) RefuseFocusedInput();
  // KeyCommand reports the key handled in every case, even when nothing is called or the command
  // value is unknown.
  EXPECT_TRUE(field.View()->KeyCommand(k.command, k.modifier));
  EXPECT_EQ(Calls(), k.calls);
  EXPECT_EQ(engine.queue.shown, k.shown);
}

// Files and Print do nothing unless the toolbar is ready. With the modifier held, they run batch
// copy and batch print instead of opening screens. A refused input stops Settings and Files before
// they open anything. The calculator is asked with mode 0 and empty text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCommandTest,
    ::testing::Values(
        KeyCase{"Settings",
                ViewCommand::kSettings,
                false,
                false,
                false,
                {"OpenPopupScreen SETTINGS"},
                {}},
        KeyCase{"SettingsRefused", ViewCommand::kSettings, false, false, true, {}, {1016}},
        KeyCase{"Accept", ViewCommand::kAccept, false, false, false, {"Accept"}, {}},
        KeyCase{"Files", ViewCommand::kFiles, false, true, false, {"OpenFileScreen"}, {}},
        KeyCase{"FilesNotReady", ViewCommand::kFiles, false, false, false, {}, {}},
        KeyCase{"FilesRefused", ViewCommand::kFiles, false, true, true, {}, {1016}},
        KeyCase{"BatchCopy", ViewCommand::kFiles, true, true, false, {"BatchCopyReturns"}, {}},
        KeyCase{"Calculator",
                ViewCommand::kCalculator,
                false,
                false,
                false,
                {"ShowHelpOrCalculator(0, \"\") -> 1"},
                {}},
        KeyCase{"Print", ViewCommand::kPrint, false, true, false, {"OpenPopupScreen PRINT"}, {}},
        KeyCase{"PrintNotReadyDoesNothing", ViewCommand::kPrint, false, false, false, {}, {}},
        // A failed batch print shows what it queued.
        KeyCase{"BatchPrintFails",
                ViewCommand::kPrint,
                true,
                true,
                true,
                {"BatchPrintReturns"},
                {1016}},
        KeyCase{"Other", static_cast<ViewCommand>(4), false, true, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- help -----------------------------------------------------------------------------------

TEST_F(ViewCommandTest, HelpOfTheFocusedFieldInheritsItsTopic) {
  screen.SetHelpTopic(1234);
  // The field has no topic of its own and takes the screen's 1234. Help is asked with mode 1 and
  // the topic as text.
  field.View()->ShowHelp();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowHelpOrCalculator(1, \"1234\") -> 1"}));
}

TEST_F(ViewCommandTest, ARunningMessageDialogsTopicComesFirst) {
  screen.SetHelpTopic(1234);
  // While the override object lives, its topic 88 wins over the topic the field inherits.
  const ScopedHelpTopicOverride dialog(88);
  field.View()->ShowHelp();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowHelpOrCalculator(1, \"88\") -> 1"}));
}

TEST_F(ViewCommandTest, TheNotesExplanationComesBeforeTheFocusedField) {
  TestController& instruction = screen.Add("instruction", Kind::kLabel);
  instruction.SetHelpTopic(4711);
  field.SetHelpTopic(12);
  // With the note on the main screen and that screen current, the note's 4711 wins over the
  // field's own 12.
  engine.screens.note = &instruction;
  engine.screens.main = &screen;
  engine.screens.current = &screen;
  field.View()->ShowHelp();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowHelpOrCalculator(1, \"4711\") -> 1"}));
}

TEST_F(ViewCommandTest, APopupIgnoresTheNoteBehindIt) {
  TestController& instruction = screen.Add("instruction", Kind::kLabel);
  instruction.SetHelpTopic(4711);
  field.SetHelpTopic(12);
  TestController popup("popup", Kind::kPanel);
  engine.screens.note = &instruction;
  engine.screens.main = &screen;
  // The current screen is a popup rather than the main screen, so the note is ignored and the
  // field's 12 is used.
  engine.screens.current = &popup;
  field.View()->ShowHelp();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowHelpOrCalculator(1, \"12\") -> 1"}));
}

TEST_F(ViewCommandTest, WithoutAnyTopicTheContentsOpen) {
  field.View()->ShowHelp();
  // The second ShowHelp runs with no focused view.
  Engine().focusedView = nullptr;
  field.View()->ShowHelp();
  // The focused field without a topic anywhere passes -1; no focused field passes 0.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowHelpOrCalculator(1, \"-1\") -> 1",
                                               "ShowHelpOrCalculator(1, \"0\") -> 1"}));
}

// --- history ----------------------------------------------------------------------------------

TEST_F(ViewCommandTest, NavigateMovesOnlyWhereTheHistoryHasAnEntry) {
  // Without newer or older entries, Navigate returns false and calls nothing. Once the screens
  // report entries, each direction makes one call.
  EXPECT_FALSE(field.View()->Navigate(HistoryStep::kForward));
  EXPECT_FALSE(field.View()->Navigate(HistoryStep::kBack));
  engine.screens.newer = true;
  engine.screens.older = true;
  EXPECT_TRUE(field.View()->Navigate(HistoryStep::kForward));
  EXPECT_TRUE(field.View()->Navigate(HistoryStep::kBack));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"HistoryForward", "HistoryBack"}));
}

// --- closing ----------------------------------------------------------------------------------

struct CloseCase {
  const char* name;
  // storedChange marks the transaction log as changed. edited types into the field. answers are
  // what the queue replies to its questions.
  bool storedChange;
  bool edited;
  std::vector<MessageAnswer> answers;
  bool exitAllowed;
  bool expected;
  std::vector<std::string> calls;
  std::vector<std::string> questions;
};

class CloseTest : public ViewCommandTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // The transaction log is a single shared instance, so it is reset after each case to keep a
  // changed flag from reaching the next one.
  void TearDown() override { TransactionLog::Instance().Reset(); }
};

TEST_P(CloseTest, AsksAboutUnsavedChangesThenTheProduct) {
  const CloseCase& k = GetParam();
  TransactionLog::Instance().Reset();
  // The log is begun before it is marked. Either a stored change or an edit in the field is enough
  // to raise question 2402.
  TransLogBegin();
  if (k.storedChange) TransLogSetChanged(true);
  if (k.edited) ControlOf(field)->SimulateUserEdit("x");
  engine.queue.answers = k.answers;
  engine.application.exitAnswer = k.exitAllowed;
  // With changes, 2402 is asked first. Yes goes on to the product's exit check, while No and
  // Cancel stop before it and return false. The main window closes only when that check allows it.
  EXPECT_EQ(screen.View()->RequestClose(), k.expected);
  EXPECT_EQ(Calls(), k.calls);
  EXPECT_EQ(engine.queue.questions, k.questions);
}

// The calls of a close that goes through: the exit is confirmed, then the main window closes.
const std::vector<std::string> kClosed = {"ConfirmExit", "CloseMainWindow()"};

INSTANTIATE_TEST_SUITE_P(
    Close, CloseTest,
    ::testing::Values(
        CloseCase{"UnchangedAsksOnlyTheProduct", false, false, {}, true, true, kClosed, {}},
        CloseCase{"ProductRefuses", false, false, {}, false, false, {"ConfirmExit"}, {}},
        // Message 2402 as a warning with Yes/No/Cancel.
        CloseCase{
            "EditedAndGoOn", false, true, {MessageAnswer::kYes}, true, true, kClosed, {"2402/2/3"}},
        CloseCase{
            "EditedAndStay", false, true, {MessageAnswer::kNo}, true, false, {}, {"2402/2/3"}},
        CloseCase{"ChangedAndCancel",
                  true,
                  false,
                  {MessageAnswer::kCancel},
                  true,
                  false,
                  {},
                  {"2402/2/3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
