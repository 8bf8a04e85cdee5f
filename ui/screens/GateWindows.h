#pragma once
// The windows the gate meets, told apart: the toolkit's window of a window of the program (or of
// the library) and back, the screen of a window, whether a window is going or may take the
// keyboard, the active one, the main window and the toolkit's own dialogs.

#include <gtk/gtk.h>

class wxWindow;
class WxControlScreen;

namespace gate_windows {

// The program's top-level window (a window of the library) the toolkit's window belongs to, or
// null for a window of the toolkit alone.
[[nodiscard]] wxWindow* WxWindowOf(const GtkWindow* window);
[[nodiscard]] GtkWindow* GtkWindowOf(const wxWindow* window);
// The screen whose window it is, or null.
[[nodiscard]] WxControlScreen* ScreenOf(const wxWindow* window);
// A window the program ended is gone, also while the toolkit still shows it.
[[nodiscard]] bool IsGoing(const wxWindow* window);
[[nodiscard]] bool CanTakeKeyboard(const wxWindow* window);
// The shown window of the program other than `except` that is the active one, or null.
[[nodiscard]] GtkWindow* ActiveWindowBut(const GtkWidget* except);
// The main window: the screen at the bottom of the stack.
[[nodiscard]] bool IsMainWindow(const wxWindow* window);
// A window of the toolkit's own kind, not of the library's (a native dialog).
[[nodiscard]] bool IsDialog(const GtkWindow* window, const wxWindow* own);

}  // namespace gate_windows
