/*
 * Implements the recording sink and the process-wide sink registry. SetMessageSink stores a
 * pointer, and CurrentMessageSink falls back to one function-local static RecordingMessageSink
 * while none is set.
 */
#include "core/appl/MessageSink.h"

namespace {
MessageSink* g_sink = nullptr;
}

int RecordingMessageSink::ShowNow(const QueuedMessage& message) {
  shown.push_back(message);
  // Scripted answers are used front first; once they run out, every call answers `answer`.
  if (scriptedAnswers.empty()) return answer;
  const int next = scriptedAnswers.front();
  scriptedAnswers.erase(scriptedAnswers.begin());
  return next;
}

bool RecordingMessageSink::ShowQueued() {
  if (queued.empty()) return false;
  // Newest first, the same order as QueuedTextsNewestFirst; an empty queue leaves shown untouched.
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) shown.push_back(*it);
  queued.clear();
  return true;
}

std::vector<std::string> RecordingMessageSink::QueuedTextsNewestFirst() const {
  std::vector<std::string> texts;
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) texts.push_back(it->text);
  return texts;
}

void SetMessageSink(MessageSink* sink) { g_sink = sink; }

RecordingMessageSink& FallbackMessageSink() {
  static RecordingMessageSink fallback;
  return fallback;
}

MessageSink& CurrentMessageSink() {
  if (g_sink) return *g_sink;
  return FallbackMessageSink();
}
