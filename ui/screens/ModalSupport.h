#pragma once
// What the windows above the program's main window share (the progress dialog, the message boxes,
// the file manager, the note, the help viewer, the print preview, the library's own dialogs).
// Where each of them meets the keyboard's rule is the gate every window passes (WindowGate.h).
//   ProgramMainWindow     the window they are placed by and parented to
//   WindowToStandOver     the window a library dialog opens over and is parented to
//   BusyCursorPause       the normal pointer while the user answers a modal run
//   KeepOwnLabel          a dialog button that shows its own text, never the toolkit's stock one
//   KeptFocus             the control focused inside one window, put back later
//   FocusKeepingDisabler  the other windows kept from input, each one's focus put back after
//   KeyboardKeeper        a window's own say at the gate: the window it stands over, and the
//                         keyboard given back at once where a run kept the window below from
//                         input until the window went
//   LibraryDialogRun      one of the library's own dialogs (folder, file, font, print chooser) run
//                         over a window of the program: the window it stands over
#include <memory>
#include <utility>
#include <vector>

#include <wx/weakref.h>

#include "ui/screens/WindowGate.h"

class wxButton;
class wxTopLevelWindow;
class wxWindow;
class wxWindowDisabler;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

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

// A window's own say at the gate (WindowGate.h), which gives every window the keyboard as it shows
// and back as it goes. Note: the window stands over `over` (where the keyboard goes back when no
// window of the program had it as the window showed); a window shown already notes anew where the
// keyboard is. Closing (before the window hides) names the window; GiveBack, after it went and
// after the run that kept the window below from input ended, gives the keyboard back at once
// where the gate had to leave it on its way.
class KeyboardKeeper {
 public:
  void Note(wxWindow& window, wxWindow* over = nullptr);
  [[nodiscard]] KeyboardKeeper Closing(wxTopLevelWindow& window) const;
  // Answers whether a window took the keyboard back from the closed window.
  bool GiveBack() const;

 private:
  unsigned long closed_ = 0;  // the closed window's number at the gate
};

// One of the library's own dialogs (the folder, file, font and print choosers), run over `over`
// for as long as this lives: a dialog opened meanwhile stands over the window the innermost run
// stands over (the page's font chooser during a print). The toolkit shows and answers these
// itself; the gate gives each the keyboard as it shows and back as it goes, and as the run ends,
// whatever the user chose, the keyboard is back where it was.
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

 private:
  static LibraryDialogRun*& Innermost();

  wxWeakRef<wxWindow> over_;
  LibraryDialogRun* outer_;
};
