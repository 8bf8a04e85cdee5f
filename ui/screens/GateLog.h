#pragma once
// The gate's log of the windows it saw (TARVALON_WINDOW_LOG names its file; unset, nothing is
// written): a line of JSON as a window shows, takes the keyboard and goes, which the walks over
// the accessibility bus hold against their table of windows.

#include <string>

#include <gtk/gtk.h>

class wxWindow;

namespace gate_log {

[[nodiscard]] std::string TitleOf(GtkWindow* window);
// `over`: the window it took the keyboard from (or stands over), or null.
void Shown(GtkWindow* window, const wxWindow* own, GtkWindow* over, bool takes);
// Writes where the keyboard is in the window once it is the active one with a focused control;
// answers whether it wrote.
[[nodiscard]] bool Keyboard(GtkWindow* window);
void Gone(GtkWindow* window, bool held);

}  // namespace gate_log
