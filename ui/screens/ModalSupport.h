#pragma once
// What the windows above the program's main window share (the progress dialog, the message boxes,
// the file manager, the note, the help viewer, the print preview, the library's own dialogs).
//   ProgramMainWindow     the window they are placed by and parented to
//   WindowToStandOver     the window a library dialog opens over and is parented to
//   BusyCursorPause       the normal pointer while the user answers a modal run
//   KeepOwnLabel          a dialog button that shows its own text, never the toolkit's stock one
//   HoldsKeyboard         whether a window has the keyboard
//   KeyboardIsElsewhere   whether another window has it (or is taking it)
//   TakeKeyboard          a window takes the keyboard itself (no window manager gives it)
//   KeptFocus             the control focused inside one window, put back later
//   FocusKeepingDisabler  the other windows kept from input, each one's focus put back after
//   KeyboardKeeper        where the keyboard was as a window took it, and giving it back there as
//                         the window closes, whatever the order in which the windows above close
//   LibraryDialogRun      one of the library's own dialogs (folder, file, font, print chooser) run
//                         over a window of the program: through the keeper, it takes the keyboard
//                         as it opens and gives it back as it closes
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
typedef struct _GSignalInvocationHint GSignalInvocationHint;
typedef struct _GValue GValue;

// The factory's main window, else the screen at the bottom of the stack (a window test's own
// screen); null without either. The factory's status code is left as it was.
wxWindow* ProgramMainWindow();

// The window a library dialog opens over and is parented to: the one the library dialog running
// now stands over (a font chooser during a print), else the program's window that has the
// keyboard, else the screen on top, else the main window; null before the program has a window.
wxWindow* WindowToStandOver();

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

// Whether the keyboard is with another window of the program than `window`: another one is
// active, or a modal one shows (a box or a chooser of the library, whose activation may still be
// on its way). Focusing a control of `window` through the library would raise it over that one.
[[nodiscard]] bool KeyboardIsElsewhere(const wxWindow& window);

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
// keeper notes the window that had it and where that window's own keeper would give it back in
// turn. As the window closes (Closing, before it hides), a copy notes whether it held the
// keyboard: then, or when the program gave it the keyboard last and no window of the program has
// it now, GiveBack hands it to the first noted window that is still open (a window below that
// went meanwhile passes it on). The copy works after the window and its keeper are gone.
// Where the focus goes in the window that takes the keyboard back is that window's own memory: a
// screen remembers its focused control as it lets go of the keyboard and has it focused again as
// it takes it back (WxControlScreen); for any other window the keeper notes the control focused
// there and puts it back when the toolkit dropped it.
class KeyboardKeeper {
 public:
  // `window` takes the keyboard from the program's window that has it, else from `over` (the
  // window it stands over), else from the screen on top.
  void Note(wxWindow& window, wxWindow* over = nullptr);
  [[nodiscard]] KeyboardKeeper Closing(wxTopLevelWindow& window) const;
  // Answers whether a window took the keyboard.
  bool GiveBack() const;

 private:
  friend class LibraryDialogRun;
  struct Below {
    wxWeakRef<wxWindow> window;
    KeptFocus focus;  // empty for a screen, which remembers its own
  };
  static std::vector<std::pair<wxWeakRef<wxWindow>, KeyboardKeeper>>& Noted();
  static KeyboardKeeper* NotedBy(const wxWindow* window);
  // The windows below `window` (null: a window of the toolkit's own), nearest first; with
  // `overFirst` the window it stands over comes first, when it can take the keyboard.
  void NoteBelow(const wxWindow* window, wxWindow* over, bool overFirst = false);

  std::vector<Below> below_;  // the nearest first
  bool held_ = false;
};

// One of the library's own dialogs (the folder, file, font and print choosers), run over `over`
// for as long as this lives: the toolkit shows and answers these itself and no window manager
// gives them the keyboard. As the run begins, the keeper notes where the keyboard is; while it
// lasts, every window the toolkit shows is fitted inside the display (no window manager keeps it
// there) and takes the keyboard as it shows, and a window it opened over another of the run's
// (the print dialog's file chooser) hands it back to that one as it goes; as the run ends,
// whatever the user chose, the keyboard goes back to the control that had it. Runs may nest (the
// page's font chooser during a print): the innermost one acts.
//   const LibraryDialogRun run(parent);
//   dialog.ShowModal();
class LibraryDialogRun {
 public:
  explicit LibraryDialogRun(wxWindow* over);
  ~LibraryDialogRun();
  LibraryDialogRun(const LibraryDialogRun&) = delete;
  LibraryDialogRun& operator=(const LibraryDialogRun&) = delete;

  // The window the innermost run stands over, or null without a run.
  static wxWindow* RunningOver();
  // Whether a window of the run took the keyboard.
  [[nodiscard]] bool TookKeyboard() const { return !raised_.empty(); }

 private:
  static LibraryDialogRun*& Innermost();
  static int OnMapped(GSignalInvocationHint* hint, unsigned count, const GValue* values,
                      void* data);
  static int OnUnmapped(GSignalInvocationHint* hint, unsigned count, const GValue* values,
                        void* data);

  wxWeakRef<wxWindow> over_;
  LibraryDialogRun* outer_;
  KeyboardKeeper keeper_;
  std::vector<std::shared_ptr<GtkWindow>> raised_;  // the run's windows that took the keyboard
  unsigned long mapHook_ = 0;
  unsigned long unmapHook_ = 0;
};
