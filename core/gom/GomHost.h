#pragma once
// What the object model needs of the application object above it. The application object
// implements GomHost and registers it at start-up (SetGomHost); tests register a recording
// double. Without a host the taxpayer is the current person and changes and messages go
// nowhere.
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/text/MessageNumber.h"

class BaseController;

// Message kinds of the message dialogs.
enum GomMessageKind : int {
  kMessageInformation = 1,
  kMessageWarning = 2,
  kMessageError = 3,
};

class GomHost {
 public:
  virtual ~GomHost() = default;

  // Which person's return "aangifte" stands for: 0 the taxpayer ("aangever"), 1 the partner.
  virtual int CurrentPerson() const = 0;

  // An attribute written with the notify flag changed (component index, member index).
  virtual void NotifyValueChanged(int component, int member) = 0;

  // Queues one message dialog of that kind whose text is made of the numbered message texts, in
  // order, for the owner controller (may be null).
  virtual void QueueNumberedMessages(int kind, std::span<const MessageNumber> numbers,
                                     BaseController* owner) = 0;

  // Queues one message dialog with a text fixed in the program (AcceptValue overrides).
  virtual void QueueMessageText(int kind, std::string_view text, BaseController* owner) = 0;
};

void SetGomHost(GomHost* host);  // null: none
GomHost* CurrentGomHost();

// The forwarding calls the object model makes; each does the no-host default.
int GomCurrentPerson();
void GomNotifyValueChanged(int component, int member);
void GomQueueNumberedMessages(int kind, std::initializer_list<MessageNumber> numbers,
                              BaseController* owner);
void GomQueueMessageText(int kind, std::string_view text, BaseController* owner);
