#pragma once
// The codes of the program's message dialogs: what kind of message a dialog shows, which buttons
// it offers and which one the user chose. The numbers are those the message queue, the platform
// factory and the scripts use.

enum class MessageKind : int {
  kInformation = 1,
  kWarning = 2,  // also a question
  kError = 3,
};

// The buttons of a dialog: 0 is the kind's own set (OK; Yes and No for a warning).
enum class ButtonSet : int {
  kDefault = 0,
  kOk = 1,
  kYesNo = 2,
  kOkCancel = 3,
  kYesNoCancel = 4,
};

// No and Cancel refuse.
enum class MessageAnswer : int {
  kOk = 1,
  kYes = 2,
  kNo = 3,
  kCancel = 4,
};
