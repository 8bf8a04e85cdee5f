/*
 * Forwards the object model's current-person question, change notifications and message requests
 * to the host held in the program seams. Each call falls back to a default when no host is
 * registered.
 */
#include "core/gom/GomHost.h"

#include "core/gom/GomSeams.h"

namespace {

// The host is read again on every call, so a host registered or replaced later takes effect at
// once.
GomHost* Host() { return GomSeams().gomHost; }

}  // namespace

GomHost* CurrentGomHost() { return Host(); }

Person GomCurrentPerson() {
  return Host() != nullptr ? Host()->CurrentPerson() : Person::kTaxpayer;
}

void GomNotifyValueChanged(int component, int member) {
  if (Host() != nullptr) Host()->NotifyValueChanged(component, member);
}

void GomQueueNumberedMessages(MessageKind kind, std::initializer_list<MessageNumber> numbers,
                              BaseController* owner) {
  if (Host() == nullptr) return;
  // The span views the caller's initializer list, which lives only until this call returns, so a
  // host that keeps the numbers must copy them.
  Host()->QueueNumberedMessages(kind, {numbers.begin(), numbers.size()}, owner);
}

void GomQueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) {
  if (Host() != nullptr) Host()->QueueMessageText(kind, text, owner);
}
