#pragma once
// The program's message queue: where checks, loaders and commands leave their dialogs while they
// work, and the dialogs shown at once.
//   MessageDialogQueue   a stack of MessageControllers: the message queued last is shown first
//     entries            newest at the back; an entry made by QueueMessage owns its controller,
//                        a screen's fired message is only referred to (the screen owns it)
//     kept               the owned controller taken last: the caller may still show it and read
//                        its answer, so it goes at the next take (or when the queue is discarded)
//     sink face          what the application object sees of it (MessageSink)
//
// One queue exists while the form engine runs; it registers itself as the form engine's queue
// (Engine().messages) and as the program's message sink, and takes over what was queued before it
// existed. An owned controller is freed exactly once, and never while a dialog is on the stack:
// one taken during a dialog waits until the outermost dialog is over. A controller that goes
// away leaves the queue at once (Forget), and the messages about it forget it.
//
// Answers: 1 OK, 2 Yes, 3 No, 4 Cancel; 0 when nothing was shown. No and Cancel refuse.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/MessageSink.h"
#include "formengine/FormEngineContext.h"

class MessageController;

class MessageDialogQueue : public MessageQueue {
 public:
  // The composed text of numbered messages stays below this length (a message that would reach
  // it is left out whole).
  static constexpr std::size_t kComposeLimit = 1024;

  MessageDialogQueue();
  ~MessageDialogQueue() override;
  MessageDialogQueue(const MessageDialogQueue&) = delete;
  MessageDialogQueue& operator=(const MessageDialogQueue&) = delete;

  // --- queueing -------------------------------------------------------------------------------
  // A new dialog at the head of the queue, owned by it; with a help topic the dialog gets its
  // hints. Answers the controller.
  MessageController* QueueMessage(MessageKind kind, std::string_view text, BaseController* owner,
                                  ButtonSet buttons, std::string_view title, int helpTopic);
  // The queueing step alone: a screen's message (the screen keeps it) or one the queue takes.
  void EnqueueMessage(MessageController& message);
  void EnqueueMessage(std::unique_ptr<MessageController> message);

  // --- showing --------------------------------------------------------------------------------
  // A temporary dialog shown at once (no hints); its answer.
  int ShowMessage(MessageKind kind, std::string_view text, BaseController* owner, ButtonSet buttons,
                  std::string_view title, int helpTopic);
  // Shows a message (with other buttons when given) and answers the button chosen.
  int ShowMessageController(MessageController& message, std::optional<ButtonSet> buttons);
  // Takes the newest entry (null when empty); see "kept" above.
  MessageController* PopQueuedMessage();
  int CountQueuedMessages() const { return static_cast<int>(entries_.size()); }
  // The highest kind queued since the queue was last empty (0 when empty).
  int QueuedMessageSeverity() const { return highestKind_; }
  // Takes every entry without showing and frees what the queue owns.
  void DiscardQueuedMessages();
  // Takes every entry without showing.
  void DrainMessageQueue();
  // Shows the entries newest first; with stopOnCancel the rest are dropped after a Cancel.
  // Answers the last answer (0 when the queue was empty).
  int ShowQueuedMessages(bool stopOnCancel);
  // Shows the newest entry and drops the rest.
  void ShowNewestQueued();

  // --- numbered messages ----------------------------------------------------------------------
  // The texts of the numbers in order (0 skipped, a negative number ends the list), shown at once
  // (the answer) or queued (0).
  int ComposeMessageText(bool showNow, MessageKind kind, ButtonSet buttons, std::string_view title,
                         std::span<const MessageNumber> numbers);
  int ShowNumberedMessages(MessageKind kind, ButtonSet buttons, std::string_view title,
                           std::span<const MessageNumber> numbers);
  void QueueNumberedMessages(MessageKind kind, ButtonSet buttons, std::string_view title,
                             std::span<const MessageNumber> numbers);
  // The joined texts (see ComposeMessageText).
  static std::string ComposedText(std::span<const MessageNumber> numbers);

  // --- MessageQueue ---------------------------------------------------------------------------
  void QueueNumbered(MessageKind kind, MessageNumber number, BaseController* owner) override;
  void QueueNumberedList(MessageKind kind, std::span<const MessageNumber> numbers,
                         BaseController* owner) override;
  void Enqueue(MessageController& message) override { EnqueueMessage(message); }
  void Forget(const BaseController& controller) override;
  [[nodiscard, gnu::warn_unused_result]] bool HasQueuedError() const override;
  [[nodiscard, gnu::warn_unused_result]] bool HasQueuedMessages() const override {
    return !entries_.empty();
  }
  void ShowQueued() override;
  [[nodiscard, gnu::warn_unused_result]] bool ShowQueuedUntilRefused() override;
  void ShowNewest() override { ShowNewestQueued(); }
  void DiscardQueued() override { DiscardQueuedMessages(); }
  MessageAnswer ShowNumberedNow(MessageKind kind, ButtonSet buttons, MessageNumber number) override;
  MessageAnswer ShowTextNow(MessageKind kind, ButtonSet buttons, std::string_view title,
                            std::string_view text) override;

  // The face the application object sees.
  MessageSink& Sink() { return sink_; }

 private:
  struct Entry {
    MessageController* message = nullptr;
    std::unique_ptr<MessageController> owned;  // null: a screen's message
  };

  class SinkFace : public MessageSink {
   public:
    explicit SinkFace(MessageDialogQueue& queue) : queue_(queue) {}
    void Queue(const QueuedMessage& message) override;
    MessageAnswer ShowNow(const QueuedMessage& message) override;
    [[nodiscard, gnu::warn_unused_result]] bool ShowQueued() override;
    [[nodiscard, gnu::warn_unused_result]] bool HasQueued() const override;

   private:
    MessageDialogQueue& queue_;
  };

  void Push(MessageController& message, std::unique_ptr<MessageController> owned);
  // The kept controller goes (at once, or after the outermost dialog).
  void RetireKept();
  void FreeRetiredWhenIdle();
  // Takes the queue's ownership of a controller back from the kept or retired ones.
  std::unique_ptr<MessageController> Reclaim(const MessageController& message);

  std::vector<Entry> entries_;  // the head (newest) at the back
  int highestKind_ = 0;
  std::unique_ptr<MessageController> kept_;
  std::vector<std::unique_ptr<MessageController>> retired_;
  int showDepth_ = 0;  // dialogs on the stack
  SinkFace sink_{*this};
  MessageQueue* previousQueue_;
  MessageSink* previousSink_;
};

// The answers as the dialog codes name them; 0 (nothing shown) counts as Cancel.
MessageAnswer AnswerOf(int answer);
