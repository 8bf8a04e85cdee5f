#pragma once
// What the object model needs of the application object above it. The application object
// implements GomHost and registers itself (GomSeams().gomHost); tests register a recording
// double. Without a host the taxpayer is the current person and changes and messages go
// nowhere.
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/text/MessageCodes.h"
#include "core/text/MessageNumber.h"

class BaseController;

// The two persons of a request. "aangifte" stands for the current one, "ander" for the other.
enum class Person : int { kTaxpayer = 0, kPartner = 1 };

constexpr Person OtherPerson(Person person) {
  return person == Person::kTaxpayer ? Person::kPartner : Person::kTaxpayer;
}

class GomHost {
 public:
  virtual ~GomHost() = default;

  // Which person's return "aangifte" stands for.
  virtual Person CurrentPerson() const = 0;

  // An attribute written with the notify flag changed (component index, member index).
  virtual void NotifyValueChanged(int component, int member) = 0;

  // Queues one message dialog of that kind whose text is made of the numbered message texts, in
  // order, for the owner controller (may be null).
  virtual void QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                                     BaseController* owner) = 0;

  // Queues one message dialog with a text fixed in the program (AcceptValue overrides).
  virtual void QueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) = 0;
};

GomHost* CurrentGomHost();  // null: none

// The forwarding calls the object model makes; each does the no-host default.
Person GomCurrentPerson();  // the taxpayer without a host
void GomNotifyValueChanged(int component, int member);
void GomQueueNumberedMessages(MessageKind kind, std::initializer_list<MessageNumber> numbers,
                              BaseController* owner);
void GomQueueMessageText(MessageKind kind, std::string_view text, BaseController* owner);
