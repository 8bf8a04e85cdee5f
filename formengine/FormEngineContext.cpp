/*
 * Keeps the form engine's single context as a function-local static, made on first use. The free
 * functions reach the registered implementations through it and give the no-queue answers when a
 * pointer is null. ScopedFormEngineContext copies the whole struct when it is made and assigns it
 * back when it ends.
 */
#include "formengine/FormEngineContext.h"

#include "core/gom/TransLog.h"

void ApplicationHost::CommitTransaction() { TransLogEnd(true); }

FormEngineContext& Engine() {
  static FormEngineContext context;
  return context;
}

CGOM* EngineDataRoot() {
  ApplicationHost* application = Engine().application;
  return application != nullptr ? application->DataRoot() : nullptr;
}

// The answer lets a caller restore the mode, as in int old = SetMessageCheckMode(1); …
// SetMessageCheckMode(old).
int SetMessageCheckMode(int mode) {
  const int previous = Engine().messageCheckMode;
  Engine().messageCheckMode = mode;
  return previous;
}

namespace engine {

void QueueMessage(MessageKind kind, MessageNumber number, BaseController* owner) {
  if (MessageQueue* queue = Engine().messages) queue->QueueNumbered(kind, number, owner);
}

void QueueMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                   BaseController* owner) {
  if (MessageQueue* queue = Engine().messages) queue->QueueNumberedList(kind, numbers, owner);
}

bool HasQueuedMessages() {
  const MessageQueue* queue = Engine().messages;
  return queue != nullptr && queue->HasQueuedMessages();
}

bool HasQueuedError() {
  const MessageQueue* queue = Engine().messages;
  return queue != nullptr && queue->HasQueuedError();
}

void ShowQueued() {
  if (MessageQueue* queue = Engine().messages) queue->ShowQueued();
}

// With no queue, nothing can be refused, so the answer is true.
bool ShowQueuedUntilRefused() {
  MessageQueue* queue = Engine().messages;
  return queue == nullptr || queue->ShowQueuedUntilRefused();
}

MessageAnswer AskNow(MessageKind kind, ButtonSet buttons, MessageNumber number) {
  MessageQueue* queue = Engine().messages;
  return queue != nullptr ? queue->ShowNumberedNow(kind, buttons, number) : MessageAnswer::kCancel;
}

}  // namespace engine

ScopedFormEngineContext::ScopedFormEngineContext() : saved_(Engine()) {}

// Every field is put back, including the registered pointers, so anything a test registered inside
// the scope is no longer reachable afterwards.
ScopedFormEngineContext::~ScopedFormEngineContext() { Engine() = saved_; }
