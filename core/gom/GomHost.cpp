#include "core/gom/GomHost.h"

namespace {

GomHost*& Host() {
  static GomHost* host = nullptr;
  return host;
}

}  // namespace

void SetGomHost(GomHost* host) { Host() = host; }

GomHost* CurrentGomHost() { return Host(); }

int GomCurrentPerson() { return Host() != nullptr && Host()->CurrentPerson() == 1 ? 1 : 0; }

void GomNotifyValueChanged(int component, int member) {
  if (Host() != nullptr) Host()->NotifyValueChanged(component, member);
}

void GomQueueNumberedMessages(int kind, std::initializer_list<MessageNumber> numbers,
                              BaseController* owner) {
  if (Host() == nullptr) return;
  Host()->QueueNumberedMessages(kind, {numbers.begin(), numbers.size()}, owner);
}

void GomQueueMessageText(int kind, std::string_view text, BaseController* owner) {
  if (Host() != nullptr) Host()->QueueMessageText(kind, text, owner);
}
