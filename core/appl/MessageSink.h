#pragma once
// Where the application object's message dialogs go. The form engine's message queue implements
// it (queue now, show later, newest first); the program registers that queue at start-up and
// tests register a recording sink. Without a sink, QueueMessage keeps the messages in a plain
// in-memory queue (RecordingMessageSink) so that start-up failures can still be reported.
#include <string>
#include <string_view>
#include <vector>

class BaseController;

// Button sets of the message dialogs: 0 OK, 1 OK/Cancel, 2 Yes/No, 3 Yes/No/Cancel, 4 retry.
// Answers: 1 OK, 2 Yes, 3 No, 4 Cancel (3 and 4 refuse).
enum MessageAnswer : int {
  kAnswerOk = 1,
  kAnswerYes = 2,
  kAnswerNo = 3,
  kAnswerCancel = 4,
};

struct QueuedMessage {
  int kind = 1;  // 1 information, 2 warning or question, 3 error
  int buttonSet = 0;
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
  virtual int ShowNow(const QueuedMessage& message) = 0;
  // Shows every queued dialog, the most recently queued first, and empties the queue; answers
  // whether any was shown.
  virtual bool ShowQueued() = 0;
  virtual bool HasQueued() const = 0;
};

// A sink that keeps everything: the fallback of the application object and the tests' double.
// ShowNow records the message as shown and answers the next scripted answer (else `answer`).
class RecordingMessageSink : public MessageSink {
 public:
  void Queue(const QueuedMessage& message) override { queued.push_back(message); }
  int ShowNow(const QueuedMessage& message) override;
  bool ShowQueued() override;
  bool HasQueued() const override { return !queued.empty(); }

  // The queued texts, newest first (the order ShowQueued shows them).
  std::vector<std::string> QueuedTextsNewestFirst() const;
  void Clear() {
    queued.clear();
    shown.clear();
  }

  std::vector<QueuedMessage> queued;  // oldest first
  std::vector<QueuedMessage> shown;   // in the order they were shown
  std::vector<int> scriptedAnswers;   // consumed front first by ShowNow
  int answer = kAnswerYes;
};

// The registered sink (not owned); null restores the fallback.
void SetMessageSink(MessageSink* sink);
// The registered sink, or the application's fallback queue.
MessageSink& CurrentMessageSink();
// The fallback queue itself (the program's entry reads it when no form engine is up).
RecordingMessageSink& FallbackMessageSink();
