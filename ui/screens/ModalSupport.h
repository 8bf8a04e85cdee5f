#pragma once
// What the progress dialog, the file manager and the print preview share about running above the
// program's main window.
//   ProgramMainWindow   the window they are placed by and parented to
//   BusyCursorPause     the normal pointer while the user answers a modal run
//   KeepOwnLabel        a dialog button that shows its own text, never the toolkit's stock one
class wxButton;
class wxWindow;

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
