#pragma once
// The keys' text pop-up: Alt+F1 in screen-reader mode says the focused control's name and
// description, F12 says "Menu aangezet" or "Menu uitgezet". A small window of the toolkit's
// pop-up kind at a place on the display, wholly on it: it never takes the keyboard (no window
// that does passes the gate, WindowGate.h), so the keyboard stays where it was. It goes with the
// next key, which does nothing else (Escape, Tab, a letter), with the next click anywhere in the
// program (which acts as ever), or as a window of the program loses the keyboard. One at a time:
// a new one replaces the one shown.
#include <string_view>

class wxPoint;
class wxWindow;

// Shows the text (Windows-1252) at the position over the top screen's window; a screen reader
// reads it as the pop-up's name.
void ShowTextPopup(std::string_view text, const wxPoint& screenPosition);
// Whether a text pop-up shows, and its window (tests).
[[nodiscard]] wxWindow* ShownTextPopup();
// The text pop-up over the window goes (one that goes with its parent takes the program down).
void CloseTextPopups(const wxWindow& parent);
