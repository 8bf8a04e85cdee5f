// The message queue: last in, first out; who owns what and when it goes; controllers that go
// away while queued; and the face the application object sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "tests/formengine/messages/MessageTestSupport.h"

namespace {

using Kind = TestController::ViewKind;

// --- order ------------------------------------------------------------------------------------

enum class Showing { kAll, kAllStopOnCancel, kUntilRefused, kNewest };

struct OrderCase {
  const char* name;
  std::vector<std::string> queued;  // oldest first
  std::vector<int> answers;         // the user's, in the order the dialogs run
  Showing showing;
  std::vector<std::string> shown;
  int result;  // ShowQueuedMessages: the last answer; ShowQueuedUntilRefused: 1 true, 0 false
};

class QueueOrderTest : public MessageQueueFixture,
                       public ::testing::WithParamInterface<OrderCase> {};

// Each case queues its texts oldest first, scripts the answers the dialog double gives in turn,
// and runs one show call. Whatever was shown, dropped or never reached, the queue ends empty.
TEST_P(QueueOrderTest, ShowsNewestFirstAndLeavesNothingBehind) {
  const OrderCase& c = GetParam();
  for (const std::string& text : c.queued) Queue(text);
  engine.factory.ScriptMessageAnswers(c.answers);
  // The -1 start value is overwritten by every branch of the switch.
  int result = -1;
  switch (c.showing) {
    case Showing::kAll:
      result = queue.ShowQueuedMessages(false);
      break;
    case Showing::kAllStopOnCancel:
      result = queue.ShowQueuedMessages(true);
      break;
    case Showing::kUntilRefused:
      result = queue.ShowQueuedUntilRefused() ? 1 : 0;
      break;
    // ShowNewestQueued returns nothing, so result is set to 0 to match the case's expected value.
    case Showing::kNewest:
      queue.ShowNewestQueued();
      result = 0;
      break;
  }
  EXPECT_EQ(ShownTexts(), c.shown);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(queue.CountQueuedMessages(), 0);
  EXPECT_EQ(queue.PopQueuedMessage(), nullptr);
}

// The answers drive the stops. In CancelStopsAndDrops, 4 on C stops ShowQueuedMessages(true) and
// drops B and A unshown. In NoStopsAndDrops, 3 on B ends ShowQueuedUntilRefused with false and
// drops A. Without the stop flag, 4 does not stop the run, and the last answer is returned.
INSTANTIATE_TEST_SUITE_P(
    Order, QueueOrderTest,
    ::testing::Values(
        OrderCase{"LastInFirstOut", {"A", "B"}, {2, 3}, Showing::kAll, {"B", "A"}, 3},
        OrderCase{"EmptyQueueAnswersZero", {}, {}, Showing::kAll, {}, 0},
        OrderCase{"CancelGoesOnWithoutStop", {"A", "B"}, {4, 1}, Showing::kAll, {"B", "A"}, 1},
        OrderCase{"CancelStopsAndDrops", {"A", "B", "C"}, {4}, Showing::kAllStopOnCancel, {"C"}, 4},
        OrderCase{
            "NoStopsAndDrops", {"A", "B", "C"}, {1, 3}, Showing::kUntilRefused, {"C", "B"}, 0},
        OrderCase{"CancelRefusesToo", {"A", "B"}, {4}, Showing::kUntilRefused, {"B"}, 0},
        OrderCase{"NoneRefused", {"A", "B"}, {1, 2}, Showing::kUntilRefused, {"B", "A"}, 1},
        OrderCase{"EmptyQueueRefusesNothing", {}, {}, Showing::kUntilRefused, {}, 1},
        OrderCase{"NewestOnly", {"A", "B", "C"}, {}, Showing::kNewest, {"C"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The newest entry, the information, is popped first, and the queued error keeps the severity at
// 3. Once the queue is empty it drops to 0, and the next warning sets it to 2.
TEST_F(MessageQueueFixture, TheSeverityIsTheHighestKindSinceTheQueueWasLastEmpty) {
  Queue("fout", MessageKind::kError);
  Queue("info", MessageKind::kInformation);
  EXPECT_EQ(queue.QueuedMessageSeverity(), 3);
  EXPECT_TRUE(queue.HasQueuedError());
  ASSERT_NE(queue.PopQueuedMessage(), nullptr);
  EXPECT_EQ(queue.QueuedMessageSeverity(), 3);  // the error is still queued
  ASSERT_NE(queue.PopQueuedMessage(), nullptr);
  EXPECT_EQ(queue.QueuedMessageSeverity(), 0);
  EXPECT_FALSE(queue.HasQueuedError());
  Queue("waarschuwing", MessageKind::kWarning);
  EXPECT_EQ(queue.QueuedMessageSeverity(), 2);
}

// A help topic of 77 gives the message hints; topic 0 with an OK box gives none.
TEST_F(MessageQueueFixture, AQueuedMessageCarriesWhatItWasQueuedWith) {
  TestController owner{"owner", Kind::kNone};
  MessageController* made =
      queue.QueueMessage(MessageKind::kWarning, "Let op", &owner, ButtonSet::kYesNo, "Titel", 77);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Kind(), MessageKind::kWarning);
  EXPECT_EQ(made->ViewText(), "Let op");
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_EQ(made->Buttons(), ButtonSet::kYesNo);
  EXPECT_EQ(made->Title(), "Titel");
  EXPECT_EQ(made->HelpTopic(false), 77);
  EXPECT_TRUE(made->HasHints());  // a help topic asks for the hints
  EXPECT_FALSE(
      queue.QueueMessage(MessageKind::kError, "x", nullptr, ButtonSet::kOk, "", 0)->HasHints());
}

// --- ownership --------------------------------------------------------------------------------

TEST_F(MessageQueueFixture, AnOwnedMessageGoesAtTheTakeAfterTheOneThatReturnedIt) {
  // A queue-owned message survives its own pop and show, so the caller can read its answer. It is
  // freed at the next PopQueuedMessage, even one that finds the queue empty, and only once.
  int ended = 0;
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "A"));
  MessageController* taken = queue.PopQueuedMessage();
  ASSERT_NE(taken, nullptr);
  engine.factory.ScriptMessageAnswers({2});
  EXPECT_EQ(queue.ShowMessageController(*taken, ButtonSet::kYesNo), 2);
  EXPECT_EQ(taken->Answer(), 2);  // still there: the caller reads its answer
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(queue.PopQueuedMessage(), nullptr);
  EXPECT_EQ(ended, 1);
  queue.DiscardQueuedMessages();
  EXPECT_EQ(ended, 1);
}

TEST_F(MessageQueueFixture, AScreensMessageIsNeverFreedByTheQueue) {
  int ended = 0;
  {
    // Enqueued by reference, the message stays the screen's. The queue hands it back and discards
    // the second entry without freeing it, and it ends only when its own scope closes.
    CountedMessage screenMessage(ended, MessageKind::kWarning, "W");
    queue.EnqueueMessage(screenMessage);
    queue.EnqueueMessage(screenMessage);
    EXPECT_EQ(queue.PopQueuedMessage(), &screenMessage);
    queue.DiscardQueuedMessages();
    EXPECT_EQ(queue.PopQueuedMessage(), nullptr);
    EXPECT_EQ(ended, 0);
  }
  EXPECT_EQ(ended, 1);
}

// Popping C keeps it as the last message taken. The discard then frees A, B and C, three in all; a
// second discard and a drain free nothing more.
TEST_F(MessageQueueFixture, DiscardingFreesWhatTheQueueOwnsOnce) {
  int ended = 0;
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "A"));
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "B"));
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "C"));
  ASSERT_NE(queue.PopQueuedMessage(), nullptr);  // C is kept
  queue.DiscardQueuedMessages();
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(queue.QueuedMessageSeverity(), 0);
  queue.DiscardQueuedMessages();
  queue.DrainMessageQueue();
  EXPECT_EQ(ended, 3);
}

// Enqueuing a taken, queue-owned message again by reference keeps it the queue's. The re-pop does
// not free it; the pop after that frees it once.
TEST_F(MessageQueueFixture, ATakenMessageQueuedAgainStaysTheQueuesToFreeOnce) {
  int ended = 0;
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "A"));
  MessageController* taken = queue.PopQueuedMessage();
  ASSERT_NE(taken, nullptr);
  queue.EnqueueMessage(*taken);  // shown again later
  EXPECT_EQ(queue.PopQueuedMessage(), taken);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(queue.PopQueuedMessage(), nullptr);
  EXPECT_EQ(ended, 1);
}

TEST_F(MessageQueueFixture, TheQueueFreesWhatItOwnsWhenItGoes) {
  int ended = 0;
  {
    // A new queue makes itself Engine().messages and puts the one before it back when it goes,
    // freeing both owned entries, whether taken or still queued.
    MessageDialogQueue local;
    local.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "A"));
    local.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "B"));
    ASSERT_NE(local.PopQueuedMessage(), nullptr);
    EXPECT_EQ(Engine().messages, &local);
  }
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(Engine().messages, &queue);  // the queue before it is back
}

TEST_F(MessageQueueFixture, AMessageTakenDuringADialogWaitsUntilTheDialogIsOver) {
  int ended = 0;
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "A"));
  queue.EnqueueMessage(std::make_unique<CountedMessage>(ended, MessageKind::kError, "B"));
  // While B's dialog runs, a field's action takes the next message (A): B stays until its
  // dialog is over.
  int endedDuringDialog = -1;
  // While B's dialog is up, the responder pops A. The count read there is 0, so B, whose dialog is
  // running, is not freed by that take. A never shows because it already left the queue, and the
  // discard frees both.
  engine.factory.SetMessageResponder([&](const MessageDialog& dialog) {
    if (dialog.text == "B") {
      EXPECT_NE(queue.PopQueuedMessage(), nullptr);
      endedDuringDialog = ended;
    }
    return 1;
  });
  EXPECT_EQ(queue.ShowQueuedMessages(false), 1);
  EXPECT_EQ(endedDuringDialog, 0);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"B"}));
  queue.DiscardQueuedMessages();
  EXPECT_EQ(ended, 2);
}

// --- controllers that go away -------------------------------------------------------------

TEST_F(MessageQueueFixture, AScreensMessageThatGoesWhileQueuedLeavesTheQueue) {
  // The screen's message is enqueued twice by reference, around one owned message. Destroying it
  // removes both of its entries and leaves only "blijft" to show.
  auto screenMessage = std::make_unique<MessageController>(false, MessageKind::kError);
  screenMessage->SetText("weg");
  queue.EnqueueMessage(*screenMessage);
  Queue("blijft");
  queue.EnqueueMessage(*screenMessage);
  ASSERT_EQ(queue.CountQueuedMessages(), 3);
  screenMessage.reset();  // the screen closed
  EXPECT_EQ(queue.CountQueuedMessages(), 1);
  EXPECT_EQ(queue.ShowQueuedMessages(false), 1);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"blijft"}));
}

// Removing the last entry through destruction resets the severity, as emptying the queue by
// popping does.
TEST_F(MessageQueueFixture, TheLastEntryGoingEmptiesTheSeverity) {
  auto screenMessage = std::make_unique<MessageController>(false, MessageKind::kError);
  queue.EnqueueMessage(*screenMessage);
  ASSERT_TRUE(queue.HasQueuedError());
  screenMessage.reset();
  EXPECT_FALSE(queue.HasQueuedError());
}

// The owner is destroyed while its message waits. The dialog still shows the text, and the focus
// stays on the control that had it.
TEST_F(MessageQueueFixture, AMessageWhoseOwnerWentIsShownWithoutMovingTheFocus) {
  TestController screen{"screen", Kind::kPanel};
  TestController& stays = screen.Add("stays");
  ShowTree(screen);
  ASSERT_TRUE(stays.View()->Activate());
  {
    TestController gone{"gone"};
    queue.QueueMessage(MessageKind::kError, "over een verdwenen veld", &gone, ButtonSet::kDefault,
                       "", 0);
  }
  EXPECT_EQ(queue.ShowQueuedMessages(false), 1);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"over een verdwenen veld"}));
  EXPECT_EQ(Engine().focusedView, stays.View());
}

// After the dialog the owner takes the focus. A hidden owner cannot, so the focus moves on to a
// field that can, and here that is first.
TEST_F(MessageQueueFixture, AfterTheDialogTheFocusGoesToTheOwner) {
  TestController screen{"screen", Kind::kPanel};
  TestController& first = screen.Add("first");
  TestController& second = screen.Add("second");
  TestController& hidden = screen.Add("hidden");
  ShowTree(screen);
  hidden.View()->Hide();
  ASSERT_TRUE(first.View()->Activate());
  queue.QueueMessage(MessageKind::kError, "tweede", &second, ButtonSet::kDefault, "", 0);
  queue.ShowQueued();
  EXPECT_EQ(Engine().focusedView, second.View());
  // An owner that cannot take the focus passes it on to the next field that can.
  queue.QueueMessage(MessageKind::kError, "verborgen", &hidden, ButtonSet::kDefault, "", 0);
  queue.ShowQueued();
  EXPECT_EQ(Engine().focusedView, first.View());
}

// --- the application object's face ------------------------------------------------------------

TEST_F(MessageQueueFixture, TheQueueIsTheProgramsMessageSink) {
  // The queue's Sink is the program's current sink, so QueueMessageDialog lands on the same stack.
  // Shown newest first, the error's dialog is the second one recorded.
  ASSERT_EQ(&CurrentMessageSink(), &queue.Sink());
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "Fout!", "eerste");
  QueueMessageDialog(MessageKind::kInformation, ButtonSet::kOk, "", "tweede");
  EXPECT_TRUE(CurrentMessageSink().HasQueued());
  EXPECT_EQ(queue.CountQueuedMessages(), 2);
  ShowQueuedMessages();
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"tweede", "eerste"}));
  EXPECT_EQ(Dialogs()[1].title, "Fout!");
  EXPECT_EQ(Dialogs()[1].kind, 3);
  EXPECT_FALSE(CurrentMessageSink().HasQueued());
  EXPECT_FALSE(CurrentMessageSink().ShowQueued());
}

TEST_F(MessageQueueFixture, AnAnswerGivenAtOnceReachesTheApplication) {
  engine.factory.ScriptMessageAnswers({3});
  // ShowNow shows at once without queueing; the scripted answer 3 comes back as
  // MessageAnswer::kNo.
  QueuedMessage question;
  question.kind = MessageKind::kWarning;
  question.buttonSet = ButtonSet::kYesNo;
  question.text = "Doorgaan?";
  EXPECT_EQ(CurrentMessageSink().ShowNow(question), MessageAnswer::kNo);
  // A dialog that shows nothing (no text) refuses.
  question.text.clear();
  EXPECT_EQ(CurrentMessageSink().ShowNow(question), MessageAnswer::kCancel);
  EXPECT_EQ(queue.CountQueuedMessages(), 0);
}

TEST_F(MessageQueueFixture, WhatWasQueuedBeforeTheQueueExistedIsTakenOver) {
  // Messages queued while no sink is set go to the fallback sink. A newly built queue takes them
  // over, empties the fallback, and shows them newest first.
  RecordingMessageSink& early = FallbackMessageSink();
  early.Clear();
  {
    const ScopedProgramContext program;
    // With the sink seam cleared, QueueMessageDialog falls back to the fallback sink.
    IfaceSeams().messageSink = nullptr;
    QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "", "vroeg 1");
    QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "", "vroeg 2");
    ASSERT_EQ(early.queued.size(), 2u);
    MessageDialogQueue started;
    EXPECT_TRUE(early.queued.empty());
    EXPECT_EQ(started.CountQueuedMessages(), 2);
    started.ShowQueued();
  }
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"vroeg 2", "vroeg 1"}));
}

// The engine:: calls reach the fixture's queue. A numbered message takes its text from the model
// host, and AskNow shows at once with the requested buttons, returning the mapped answer.
TEST_F(MessageQueueFixture, TheFormEnginesQueueingGoesThroughTheSameStack) {
  TestController owner{"owner", Kind::kNone};
  host.messages[1016] = "Ongeldig.";
  engine::QueueMessage(MessageKind::kError, 1016_msg, &owner);
  EXPECT_TRUE(engine::HasQueuedError());
  engine.factory.ScriptMessageAnswers({4});
  EXPECT_FALSE(engine::ShowQueuedUntilRefused());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Ongeldig."}));
  engine.factory.ScriptMessageAnswers({1});
  EXPECT_EQ(engine::AskNow(MessageKind::kInformation, ButtonSet::kOkCancel, 1016_msg),
            MessageAnswer::kOk);
  EXPECT_EQ(Dialogs().back().buttonSet, 3);
}

}  // namespace
