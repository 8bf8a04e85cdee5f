#pragma once
// The toolkit's own dialogs (the folder, file, font and print choosers) as a keyboard user meets
// them under Xvfb, where no window manager gives a window the keyboard: a hand that waits for
// each one the program opens, notes whether it took the keyboard as it opened (the pointer parked
// off every window, so the display server gives it nothing), and then answers it as the user
// does: Escape typed through XTest (which only a dialog that has the keyboard hears), or the
// choice confirmed. A dialog that never took the keyboard is cancelled after the wait, so that a
// test fails instead of hanging.
//
//   ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape);
//   ... the program runs the dialog ...
//   ASSERT_EQ(hand.Seen().size(), 1u);
//   EXPECT_TRUE(hand.Seen()[0].tookKeyboard);
#include <functional>
#include <string>
#include <vector>

#include <wx/timer.h>

typedef struct _GtkWindow GtkWindow;

// A toolkit dialog as the hand met it.
struct SeenToolkitDialog {
  std::string title;          // UTF-8
  std::string kind;           // the toolkit's class ("GtkFileChooserDialog" ...)
  GtkWindow* standsOver;      // the window it was opened over (compared only)
  bool tookKeyboard = false;  // it was the active window before the hand answered it
};

class ToolkitDialogHand {
 public:
  enum class Answer {
    kEscape,   // Escape through XTest: the dialog is cancelled, when it has the keyboard
    kConfirm,  // the dialog's affirmative answer (Open, Select, OK)
  };
  // Each dialog answered so; `beforeAnswer` runs first (a test types or chooses there).
  explicit ToolkitDialogHand(Answer answer, std::function<void(GtkWindow*)> beforeAnswer = {});
  ~ToolkitDialogHand();
  ToolkitDialogHand(const ToolkitDialogHand&) = delete;
  ToolkitDialogHand& operator=(const ToolkitDialogHand&) = delete;

  const std::vector<SeenToolkitDialog>& Seen() const { return seen_; }

 private:
  void OnTick(wxTimerEvent& event);

  Answer answer_;
  std::function<void(GtkWindow*)> beforeAnswer_;
  std::vector<SeenToolkitDialog> seen_;
  GtkWindow* waiting_ = nullptr;  // the dialog met and still shown (a reference held)
  int waitedTicks_ = 0;
  bool answering_ = false;  // answered, waiting for it to go
  std::vector<GtkWindow*> answered_;  // references held: no later dialog takes their place
  wxTimer timer_;
};

// The toolkit's print dialog lists only its file printer, whatever print service the machine
// has: a test that opens it never reaches a real printer.
void OnlyTheFilePrinter();
