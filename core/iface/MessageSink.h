#pragma once
// Where the application object's message dialogs go. The form engine's message queue implements
// it (queue now, show later, newest first); the program registers that queue at start-up and
// tests register a recording sink. Without a sink, QueueMessage keeps the messages in a plain
// in-memory queue (RecordingMessageSink) so that start-up failures can still be reported.
#include <string>
#include <string_view>
#include <vector>

#include "core/text/MessageCodes.h"

class BaseController;

struct QueuedMessage {
  MessageKind kind = MessageKind::kInformation;
  ButtonSet buttonSet = ButtonSet::kDefault;
  std::string title;  // empty: the dialog's default title
  std::string text;   // shown as it is: never a format
  int helpTopic = 0;  // 0: none
  BaseController* owner = nullptr;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Queues a dialog to be shown later.
  virtual void Queue(const QueuedMessage& message) = 0;
  // Shows a dialog at once and answers the user's choice (1 to 4).
  virtual MessageAnswer ShowNow(const QueuedMessage& message) = 0;
  // Shows every queued dialog, the most recently queued first, and empties the queue; answers
  // whether any was shown.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ShowQueued() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasQueued() const = 0;
};

// A sink that keeps everything: the fallback of the application object and the tests' double.
// ShowNow records the message as shown and answers the next scripted answer (else `answer`).
class RecordingMessageSink : public MessageSink {
 public:
  void Queue(const QueuedMessage& message) override { queued.push_back(message); }
  MessageAnswer ShowNow(const QueuedMessage& message) override;
  [[nodiscard, gnu::warn_unused_result]] bool ShowQueued() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasQueued() const override { return !queued.empty(); }

  // The queued texts, newest first (the order ShowQueued shows them).
  std::vector<std::string> QueuedTextsNewestFirst() const;
  void Clear() {
    queued.clear();
    shown.clear();
  }

  std::vector<QueuedMessage> queued;           // oldest first
  std::vector<QueuedMessage> shown;            // in the order they were shown
  std::vector<MessageAnswer> scriptedAnswers;  // consumed front first by ShowNow
  MessageAnswer answer = MessageAnswer::kYes;
};

// Queues a message dialog on the current sink.
void QueueMessageDialog(MessageKind kind, ButtonSet buttonSet, std::string_view title,
                        std::string_view text, BaseController* owner = nullptr);

// Shows the queued dialogs, if any.
void ShowQueuedMessages();

// The registered sink (IfaceSeams().messageSink, not owned), or the fallback queue.
MessageSink& CurrentMessageSink();
// The fallback queue itself (the program's entry reads it when no form engine is up).
RecordingMessageSink& FallbackMessageSink();
