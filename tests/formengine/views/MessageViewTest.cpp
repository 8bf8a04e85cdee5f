// The message dialog: its text with the hints within 1023 characters and its placeholders filled
// once, its help topic, what the platform is asked, and the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/views/MessageView.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

// The host returns these two hint texts for the two message numbers set in the constructor. Every
// expected dialog text below is built from these same constants, so a change to either text
// changes all expected cases with it.
constexpr const char* kHelpHint = "\n\nKies Help.";
constexpr const char* kGoOnHint = "\n\nDoorgaan?";

class MessageViewTest : public ::testing::Test {
 protected:
  MessageViewTest() {
    // Points the component seam's model host at this fixture's host, so the message controller
    // reads its hint texts from host.messages.
    ComponentSeams().modelHost = &host;
    host.messages = {{2407, kHelpHint}, {2404, kGoOnHint}};
  }

  // The dialogs the platform ran.
  std::vector<MessageDialog> Dialogs() const {
    // Walks every control the factory made, ids 1 to ControlCount. The dynamic_cast keeps only the
    // recording message controls and skips any other control. Each call reads the factory again,
    // so it sees every dialog made so far.
    std::vector<MessageDialog> dialogs;
    for (std::size_t id = 1; id <= engine.factory.ControlCount(); ++id)
      if (const auto* control = dynamic_cast<const RecordingMessageControl*>(
              engine.factory.Control(static_cast<int>(id))))
        dialogs.push_back(control->Dialog());
    return dialogs;
  }

  EngineTestContext engine;
  ModelTestHost host;
  TestController owner{"owner", Kind::kNone};
};

// One row of the text table. A topic of 0 means no topic is set. shown and topic are what the
// platform's dialog must carry.
struct DialogCase {
  const char* name;
  bool hints;
  ButtonSet buttons;
  int ownTopic;
  int ownerTopic;
  std::string text;
  std::string shown;
  int topic;
};

class DialogTextTest : public MessageViewTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogTextTest, AddsTheHintsWithinTheDialogsLength) {
  const DialogCase& c = GetParam();
  MessageController message(c.hints, MessageKind::kWarning);
  message.SetText(c.text);
  message.SetButtonSet(c.buttons);
  // A zero topic is skipped rather than set. This leaves the owner's topic as the only source in
  // TheOwnersTopicStandsIn.
  if (c.ownTopic != 0) message.SetHelpTopic(c.ownTopic);
  if (c.ownerTopic != 0) owner.SetHelpTopic(c.ownerTopic);
  message.SetOwner(&owner);
  message.Show();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].text, c.shown);
  // The length cap is checked on its own, apart from exact equality, so a wrong expected text
  // cannot hide an over-long dialog text.
  EXPECT_LE(Dialogs()[0].text.size(), 1023u);
  EXPECT_EQ(Dialogs()[0].helpTopic, c.topic);
}

const std::string k1100(1100, 'x');
// The help hint is 12 characters. 1023 - 1015 = 8, so k1015 takes the first 8 characters of that
// hint. k1100 is already past 1023, so it is cut to 1023 characters and gets no hints.
const std::string k1015(1015, 'y');

// The rows show these rules. The help hint is added only when a topic is known, either the
// message's own or its owner's. The go-on question is added for the default and Yes/No button
// sets, but not for Ok or Ok/Cancel. A negative topic counts as none. Without hints, the text
// passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogTextTest,
    ::testing::Values(DialogCase{"HintsWithTopicAndDefaultButtons", true, ButtonSet::kDefault, 12,
                                 0, "Let op.", std::string("Let op.") + kHelpHint + kGoOnHint, 12},
                      DialogCase{"YesNoAsksToGoOn", true, ButtonSet::kYesNo, 0, 0, "Let op.",
                                 std::string("Let op.") + kGoOnHint, 0},
                      DialogCase{"OkCancelAsksNothing", true, ButtonSet::kOkCancel, 12, 0,
                                 "Let op.", std::string("Let op.") + kHelpHint, 12},
                      DialogCase{"NoHintsNoAdditions", false, ButtonSet::kDefault, 12, 0, "Let op.",
                                 "Let op.", 12},
                      DialogCase{"TheOwnersTopicStandsIn", true, ButtonSet::kOk, 0, 33, "Let op.",
                                 std::string("Let op.") + kHelpHint, 33},
                      DialogCase{"ANegativeTopicIsNone", false, ButtonSet::kOk, -5, 0, "Let op.",
                                 "Let op.", 0},
                      DialogCase{"ALongTextIsCutAndTakesNoHints", true, ButtonSet::kDefault, 12, 0,
                                 k1100, k1100.substr(0, 1023), 12},
                      // 1015 characters leave room for 8 of the help hint and none of the question.
                      DialogCase{"HintsAreCutAtTheLength", true, ButtonSet::kDefault, 12, 0, k1015,
                                 k1015 + std::string(kHelpHint).substr(0, 8), 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageViewTest, ThePlatformRunsTheDialogAndItsAnswerIsKept) {
  MessageController message(false, MessageKind::kError);
  message.SetText("Fout in @@aangever.sNaam");
  message.SetTitle("Controle");
  message.SetButtonSet(ButtonSet::kYesNoCancel);
  // The scripted answer 3 is what the recording control returns as the platform's answer. Show
  // returns it, and Answer keeps it after the run.
  engine.factory.ScriptMessageAnswers({3});
  EXPECT_EQ(message.Show(), 3);
  EXPECT_EQ(message.Answer(), 3);
  ASSERT_EQ(Dialogs().size(), 1u);
  const MessageDialog dialog = Dialogs()[0];
  EXPECT_EQ(dialog.text, "Fout in <filled>aangever.sNaam");  // filled by the application, once
  // The placeholder is filled by exactly one application call. The call log also records the
  // buffer size the fill is given.
  EXPECT_EQ(engine.application.calls, (std::vector<std::string>{"ReplacePlaceholders 1024"}));
  // The error kind reaches the platform as 3, and the Yes/No/Cancel set reaches it as 4.
  EXPECT_EQ(dialog.kind, 3);
  EXPECT_EQ(dialog.buttonSet, 4);
  EXPECT_EQ(dialog.title, "Controle");
  // Once Show returns, the view holds no control and the factory's last control is destroyed, so
  // the dialog exists only for its run.
  EXPECT_EQ(message.View()->Control(), nullptr);  // the dialog ended with its run
  EXPECT_TRUE(engine.factory.LastControl()->Destroyed());
  EXPECT_EQ(message.ViewText(), "Fout in @@aangever.sNaam");  // the message keeps its own text
}

TEST_F(MessageViewTest, AMessageWithoutTextShowsNothing) {
  MessageController message(true, MessageKind::kInformation);
  message.SetHelpTopic(12);
  // Without text, no dialog is made and Show returns 0, even with hints on and a topic set.
  EXPECT_EQ(message.Show(), 0);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(MessageViewTest, TheDialogKeepsTheLayoutPensParent) {
  TestController screen{"screen", Kind::kPanel};
  ShowTree(screen);
  Pen& pen = engine.factory.GetPen();
  // The pen's parent is set to the screen's control before the message shows. The dialog is placed
  // under that parent, and the pen keeps it afterwards.
  pen.SetParent(ControlOf(screen));
  MessageController message(false, MessageKind::kInformation);
  message.SetText("Klaar.");
  message.Show();
  EXPECT_EQ(pen.GetParent(), ControlOf(screen));
  EXPECT_EQ(engine.factory.LastControl()->Place().parent, ControlOf(screen));
}

}  // namespace
