#pragma once
// The codes of the program's message dialogs: what kind of message a dialog shows, which buttons
// it offers and which one the user chose. The numbers are those the message queue, the platform
// factory and the scripts use.

enum class MessageKind : int {
  kInformation = 1,
  kWarning = 2,  // also a question
  kError = 3,
};

enum class ButtonSet : int {
  kOk = 0,
  kOkCancel = 1,
  kYesNo = 2,
  kYesNoCancel = 3,
  kRetryCancel = 4,
};

// No and Cancel refuse.
enum class MessageAnswer : int {
  kOk = 1,
  kYes = 2,
  kNo = 3,
  kCancel = 4,
};
