#include "ui/controls/KeyboardOwner.h"

#include <gtk/gtk.h>

#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// Whether a window of the program other than `window` has the keyboard: the toolkit's own
// windows (a native dialog) count as well.
bool AnotherWindowHoldsKeyboard(const wxTopLevelWindow& window) {
  GList* windows = gtk_window_list_toplevels();
  bool held = false;
  for (GList* item = windows; item != nullptr && !held; item = item->next) {
    auto* other = static_cast<GtkWindow*>(item->data);
    held = GTK_WIDGET(other) != window.GetHandle() && gtk_window_is_active(other);
  }
  g_list_free(windows);
  return held;
}

}  // namespace

bool HoldsKeyboard(wxTopLevelWindow& window) {
  if (window.IsActive()) return true;
  // The library answers a focus it was asked for as the focus until some window's focus changes,
  // also when its window never took the keyboard.
  if (AnotherWindowHoldsKeyboard(window)) return false;
  wxWindow* focused = wxWindow::FindFocus();
  return focused != nullptr && wxGetTopLevelParent(focused) == &window;
}

void TakeKeyboard(wxWindow* window) {
  if (window != nullptr && window->IsShown() && window->IsEnabled() && !window->IsBeingDeleted())
    window->Raise();
}
