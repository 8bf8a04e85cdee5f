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
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/timer.h>

#include "tests/ui/controls/harness/WindowTest.h"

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
  // Each dialog answered so. `prepare` runs first, at every tick until it answers true (a test
  // chooses there, and says when the dialog shows the choice).
  explicit ToolkitDialogHand(Answer answer, std::function<bool(GtkWindow*)> prepare = {});
  ~ToolkitDialogHand();
  ToolkitDialogHand(const ToolkitDialogHand&) = delete;
  ToolkitDialogHand& operator=(const ToolkitDialogHand&) = delete;

  const std::vector<SeenToolkitDialog>& Seen() const { return seen_; }

 private:
  void OnTick(wxTimerEvent& event);

  Answer answer_;
  std::function<bool(GtkWindow*)> prepare_;
  std::vector<SeenToolkitDialog> seen_;
  GtkWindow* waiting_ = nullptr;  // the dialog met and still shown (a reference held)
  int waitedTicks_ = 0;
  bool answering_ = false;            // answered, waiting for it to go
  std::vector<GtkWindow*> answered_;  // references held: no later dialog takes their place
  wxTimer timer_;
};

inline void PrintTo(ToolkitDialogHand::Answer answer, std::ostream* out) {
  *out << (answer == ToolkitDialogHand::Answer::kEscape ? "Escape" : "confirmed");
}

// The case's name of each answer, for a test run once per answer.
inline std::string AnswerCaseName(const ::testing::TestParamInfo<ToolkitDialogHand::Answer>& info) {
  return info.param == ToolkitDialogHand::Answer::kEscape ? "Cancelled" : "Chosen";
}

// The toolkit's print dialog lists only its file printer, whatever print service the machine
// has: a test that opens it never reaches a real printer.
void OnlyTheFilePrinter();

// A shown screen (a settings popup, a main window) with two fields, the second focused through
// the dispatcher, the screen given the keyboard: the window a dialog of the library stands over.
class ScreenWithTheKeyboard {
 public:
  explicit ScreenWithTheKeyboard(const wxString& title = "Instellingen");
  ~ScreenWithTheKeyboard();
  ScreenWithTheKeyboard(const ScreenWithTheKeyboard&) = delete;
  ScreenWithTheKeyboard& operator=(const ScreenWithTheKeyboard&) = delete;

  // The screen is the active window and its second field has the focus.
  [[nodiscard]] bool HasTheKeyboard() const;
  TestScreen* Screen() const { return screen_; }
  GtkWindow* ToolkitWindow() const;

 private:
  TestScreen* screen_;
  TestField* first_;
  TestField* second_;
  std::vector<std::string> log_;
  std::vector<std::unique_ptr<RecordingView>> views_;
};

// The display server's window of a top-level window, and the one it gives the keys to now: what a
// window asked for last, before the news of it arrives.
unsigned long DisplayWindowOf(wxWindow& window);
unsigned long KeyboardFocusWindow();
