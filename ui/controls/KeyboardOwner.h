#pragma once
// The keyboard between the main window and the windows beside it (the note, the help viewer, the
// print preview). Such a window takes the keyboard as it opens and, closed by its own keys, gives
// it back itself: the program does not count on a window manager for either.
#include <memory>
#include <vector>

class wxTopLevelWindow;
class wxWindow;
class wxWindowDisabler;

// Whether the window has the keyboard: it is the active one, or the focus was put inside it while
// no window of the program is active (its activation is still on its way).
[[nodiscard]] bool HoldsKeyboard(wxTopLevelWindow& window);

// Raises `window`, when it can take the keyboard (shown, enabled, not going): without a window
// manager the raised window takes it, and its own activation puts the focus back where it was.
// Answers whether it could.
bool TakeKeyboard(wxWindow* window);

// The window below one that closes with the keyboard takes it back.
inline bool GiveKeyboardBack(wxWindow* window) { return TakeKeyboard(window); }

// Keeps every window of the program but one from input for as long as it lives (the library's
// disabler), and afterwards puts each window's focus back on the widget that had it: the toolkit
// drops the focus of a widget made insensitive, and the window would come back with the focus on
// no control of its own.
class FocusKeepingDisabler {
 public:
  explicit FocusKeepingDisabler(wxWindow* only);
  ~FocusKeepingDisabler();
  FocusKeepingDisabler(const FocusKeepingDisabler&) = delete;
  FocusKeepingDisabler& operator=(const FocusKeepingDisabler&) = delete;

 private:
  struct Kept;
  std::vector<Kept> kept_;
  std::unique_ptr<wxWindowDisabler> disabler_;
};
