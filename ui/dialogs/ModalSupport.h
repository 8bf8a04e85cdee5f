#pragma once
// What the progress dialog, the file manager and the print preview share about running above the
// program's main window.
//   ProgramMainWindow   the window they are placed by and parented to
//   BusyCursorPause     the normal pointer while the user answers a modal run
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
