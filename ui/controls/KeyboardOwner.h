#pragma once
// The keyboard between the main window and the windows beside it (the note, the help viewer, the
// print preview). Closed by its own keys, such a window gives the keyboard back itself: the
// program does not count on a window manager to hand it to the window below.
class wxTopLevelWindow;
class wxWindow;

// Whether the window has the keyboard: it is the active one, or the focus is inside it.
[[nodiscard]] bool HoldsKeyboard(wxTopLevelWindow& window);

// Raises `window`, when it can still take the keyboard; its own activation puts the focus back
// where it was.
void GiveKeyboardBack(wxWindow* window);
