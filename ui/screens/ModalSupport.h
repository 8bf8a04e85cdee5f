#pragma once
// What the windows above the program's main window share (the progress dialog, the message boxes,
// the file manager, the note, the help viewer, the print preview).
//   ProgramMainWindow     the window they are placed by and parented to
//   BusyCursorPause       the normal pointer while the user answers a modal run
//   KeepOwnLabel          a dialog button that shows its own text, never the toolkit's stock one
//   HoldsKeyboard         whether a window has the keyboard
//   TakeKeyboard          a window takes the keyboard itself (no window manager gives it)
//   KeptFocus             the control focused inside one window, put back later
//   FocusKeepingDisabler  the other windows kept from input, each one's focus put back after
//   KeyboardKeeper        where the keyboard was as a window took it, and giving it back there as
//                         the window closes, whatever the order in which the windows above close
#include <memory>
#include <utility>
#include <vector>

#include <wx/weakref.h>

class wxButton;
class wxTopLevelWindow;
class wxWindow;
class wxWindowDisabler;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

// The factory's main window, else the screen at the bottom of the stack (a window test's own
// screen); null without either. The factory's status code is left as it was.
wxWindow* ProgramMainWindow();

// Ends the busy cursor's levels (at most eleven) for as long as it lives and begins as many again
// afterwards.
class BusyCursorPause {
 public:
  static constexpr int kMostLevels = 11;

  BusyCursorPause();
  ~BusyCursorPause();
  BusyCursorPause(const BusyCursorPause&) = delete;
  BusyCursorPause& operator=(const BusyCursorPause&) = delete;
  int Levels() const { return levels_; }

 private:
  int levels_ = 0;
};

// A button with a stock id whose label equals the library's stock label (the message boxes'
// "Ja", "OK") is handed to GTK's stock items, which read the C library's language ("Yes") or
// GTK's own wording; this turns the stock item off and shows the button's own label again.
void KeepOwnLabel(wxButton& button);

// Whether the window has the keyboard: it is the active one, or the focus was put inside it while
// no window of the program is active (its activation is still on its way).
[[nodiscard]] bool HoldsKeyboard(wxTopLevelWindow& window);

// Raises `window`, when it can take the keyboard (shown, enabled, not going): without a window
// manager the raised window takes it, and its own activation puts the focus back where it was.
// Answers whether it could.
bool TakeKeyboard(wxWindow* window);

// The control that has the focus inside one window (whether the window has the keyboard or not),
// put back there later while it can still take it: the toolkit drops the focus of a control made
// insensitive, and the window would come back with the focus on no control of its own.
class KeptFocus {
 public:
  KeptFocus() = default;
  explicit KeptFocus(GtkWindow* window);
  explicit KeptFocus(wxWindow* window);

  // Focuses the control again when it is still in its window, shown and sensitive; with
  // `onlyIfNone`, only when the window has no focused control of its own now.
  void Restore(bool onlyIfNone = false) const;
  [[nodiscard]] bool Empty() const { return widget_ == nullptr; }

 private:
  std::shared_ptr<GtkWindow> window_;
  std::shared_ptr<GtkWidget> widget_;
};

// Keeps every window of the program but one from input for as long as it lives (the library's
// disabler), and afterwards puts each window's focus back on the control that had it.
class FocusKeepingDisabler {
 public:
  explicit FocusKeepingDisabler(wxWindow* only);
  ~FocusKeepingDisabler();
  FocusKeepingDisabler(const FocusKeepingDisabler&) = delete;
  FocusKeepingDisabler& operator=(const FocusKeepingDisabler&) = delete;

 private:
  std::vector<KeptFocus> kept_;
  std::unique_ptr<wxWindowDisabler> disabler_;
};

// The keyboard of one window above the main window. As the window takes the keyboard (Note), the
// keeper notes the window that had it and the control focused there, and where that window's own
// keeper would give it back in turn. As the window closes (Closing, before it hides), a copy
// notes whether it held the keyboard: then, or when the program gave it the keyboard last and no
// window of the program has it now, GiveBack hands it to the first noted window that is still
// open (a window below that went meanwhile passes it on), whose focus goes back to the noted
// control when the toolkit dropped it. The copy works after the window and its keeper are gone.
class KeyboardKeeper {
 public:
  // `window` takes the keyboard from the program's window that has it, else from `over` (the
  // window it stands over), else from the screen on top.
  void Note(wxWindow& window, wxWindow* over = nullptr);
  [[nodiscard]] KeyboardKeeper Closing(wxTopLevelWindow& window) const;
  // Answers whether a window took the keyboard.
  bool GiveBack() const;

 private:
  struct Below {
    wxWeakRef<wxWindow> window;
    KeptFocus focus;
  };
  static std::vector<std::pair<wxWeakRef<wxWindow>, KeyboardKeeper>>& Noted();
  static KeyboardKeeper* NotedBy(const wxWindow* window);

  std::vector<Below> below_;  // the nearest first
  bool held_ = false;
};
