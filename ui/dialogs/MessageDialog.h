#pragma once
// WxControlMessage: the program's message dialog (information, warning or question, error). A
// control without a window of its own: showing it runs the library's dialog modally over the top
// screen and leaves the answer (1 OK, 2 Yes, 3 No, 4 Cancel) as the factory's status code.
//
//   - While the left mouse button is down, a message whose one answer is OK waits for the
//     release (the dispatcher's MessageDeferral) and answers OK at once.
//   - Before the main window exists it stands alone on the display, with the buttons its message
//     asks like every other (the start's question about assistive software is a Yes/No one).
//   - Escape does nothing: it neither closes the dialog nor answers (a message is answered with
//     one of its buttons).
//   - While it runs, busy cursors are ended (at most 11 levels, begun again afterwards), the
//     message's help topic stands in for the program's, and the splash is gone for good.
//   - Answered while it has the keyboard, it gives the keyboard back to the window it stood over
//     (else to the screen on top then), whose focus is where it was.
//   - A dialog asked for while another message dialog runs shows nothing (answer 0).
// How it looks (icon, buttons, preselected button, default title) is ui/rules/MessageRules.h.
#include <string>
#include <string_view>

#include "ui/controls/WxPlatformControl.h"

class AbstractPlatformFactory;

// What a message dialog shows.
struct MessageContent {
  std::string text;
  std::string title;  // empty: the kind's default title
  int kind = 1;
  int buttonSet = 0;
  int helpTopic = 0;
};

// Runs the dialog (steps 3 to 7 above) and answers the user's choice; a closing that chose no
// button answers `previous`. The name of the library's dialog window is kMessageDialogName. Every
// box of the program is one of these (the generic dialog of the library: the same look and
// keys with or without a main window, and readable over the accessibility bus).
int RunMessageDialog(const MessageContent& message, int previous);
inline constexpr char kMessageDialogName[] = "message";

// The program ends without asking (the session ends, a termination signal): the running dialog
// is answered with the button that never commits (Cancel where there is one, else No, else OK:
// MessageStyle::escape), and every later one answers so without showing.
void EndMessageDialogs();
// A program that starts shows its dialogs (again, after an earlier run in the same process).
void AllowMessageDialogs();

class WxControlMessage final : public WxPlatformControl {
 public:
  // The factory receives the answer and clears its key modifier flags after every dialog.
  WxControlMessage(AbstractPlatformFactory& factory, MessageContent content);

  // Runs the dialog (see above).
  void Show() override;

  int Answer() const { return answer_; }
  const MessageContent& Content() const { return content_; }
  // Whether a message dialog is running now.
  [[nodiscard]] static bool Showing();

 private:
  ~WxControlMessage() override = default;
  void Finish();

  AbstractPlatformFactory& factory_;
  MessageContent content_;
  int answer_ = 0;
};
