/*
 * Routes message dialogs to the registered sink or to a static recording fallback, which queues
 * them oldest first and shows them newest first.
 */
#include "core/iface/MessageSink.h"

#include "core/iface/IfaceSeams.h"

MessageAnswer RecordingMessageSink::ShowNow(const QueuedMessage& message) {
  shown.push_back(message);
  // With no scripted answers left, every call returns the fixed answer field, which is kYes unless
  // a test changes it.
  if (scriptedAnswers.empty()) return answer;
  const MessageAnswer next = scriptedAnswers.front();
  scriptedAnswers.erase(scriptedAnswers.begin());
  return next;
}

bool RecordingMessageSink::ShowQueued() {
  if (queued.empty()) return false;
  // Walking backwards shows the newest queued message first, the same order QueuedTextsNewestFirst
  // reports.
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) shown.push_back(*it);
  queued.clear();
  return true;
}

std::vector<std::string> RecordingMessageSink::QueuedTextsNewestFirst() const {
  std::vector<std::string> texts;
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) texts.push_back(it->text);
  return texts;
}

RecordingMessageSink& FallbackMessageSink() {
  // A function-local static, created on first use and shared by every caller.
  static RecordingMessageSink fallback;
  return fallback;
}

void QueueMessageDialog(MessageKind kind, ButtonSet buttonSet, std::string_view title,
                        std::string_view text, BaseController* owner) {
  QueuedMessage message;
  message.kind = kind;
  message.buttonSet = buttonSet;
  message.title = std::string(title);
  message.text = std::string(text);
  message.owner = owner;
  CurrentMessageSink().Queue(message);
}

void ShowQueuedMessages() {
  MessageSink& sink = CurrentMessageSink();
  if (!sink.HasQueued()) return;
  [[maybe_unused]] const bool shown = sink.ShowQueued();  // there were some: they were shown
}

MessageSink& CurrentMessageSink() {
  // Messages already queued on the fallback stay there when a sink is registered later.
  if (MessageSink* sink = IfaceSeams().messageSink) return *sink;
  return FallbackMessageSink();
}
