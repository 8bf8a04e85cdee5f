#pragma once
// How a message dialog looks and answers, decided without a window: the icon of its kind, the
// buttons of its button set with the preselected one and the one Escape chooses, its title when
// none was given, and the answer a pressed button gives. The message dialog (WxControlMessage)
// builds the library's dialog from this.
//
// Kinds: 1 information, 2 warning (also a question), 3 error, any other: no icon. Button sets:
// 0 the kind's own (Yes and No for a warning, OK otherwise), 1 OK, 2 Yes and No, 3 OK and
// Cancel, 4 Yes, No and Cancel. Answers: 1 OK, 2 Yes, 3 No, 4 Cancel.
#include <string_view>
#include <vector>

enum class MessageIcon { kNone, kInformation, kWarning, kError };
enum class MessageButton { kOk, kYes, kNo, kCancel };

struct MessageStyle {
  MessageIcon icon = MessageIcon::kNone;
  std::vector<MessageButton> buttons;  // in the order they stand
  // The button that has the focus when the dialog opens.
  MessageButton preselected = MessageButton::kOk;
  // The answer of a dialog ended without asking (the button that never commits: Cancel where
  // there is one, else No, else OK); Escape itself does nothing.
  MessageButton escape = MessageButton::kOk;
};

// A warning preselects No (Cancel where it has no No), as does the OK and Cancel set; a set
// outside 0 to 4 shows OK.
[[nodiscard]] MessageStyle StyleOfMessage(int kind, int buttonSet);

// The title of a message given none: "Info", "Let op!" or "Fout!" by kind; empty for other kinds.
[[nodiscard]] std::string_view DefaultMessageTitle(int kind);

// The answer the button gives (1 to 4).
[[nodiscard]] int AnswerOfButton(MessageButton button);

// What the button says, in the user's language ("&" marks the mnemonic): "OK", "&Ja", "&Nee",
// "Annuleren". The library's own labels would be English: there is no Dutch locale here.
[[nodiscard]] std::string_view MessageButtonLabel(MessageButton button);
