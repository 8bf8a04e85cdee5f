#include "ui/controls/KeyboardOwner.h"

#include <gtk/gtk.h>

#include <wx/toplevel.h>
#include <wx/utils.h>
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

bool TakeKeyboard(wxWindow* window) {
  if (window == nullptr || !window->IsShown() || !window->IsEnabled() || window->IsBeingDeleted())
    return false;
  window->Raise();
  return true;
}

// A window and the widget that had its focus (both held until the focus is put back).
struct FocusKeepingDisabler::Kept {
  GtkWindow* window = nullptr;
  GtkWidget* focus = nullptr;
};

FocusKeepingDisabler::FocusKeepingDisabler(wxWindow* only) {
  GtkWidget* kept = only != nullptr ? only->GetHandle() : nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    auto* window = static_cast<GtkWindow*>(item->data);
    GtkWidget* focus = GTK_WIDGET(window) != kept ? gtk_window_get_focus(window) : nullptr;
    if (focus == nullptr) continue;
    g_object_ref(window);
    g_object_ref(focus);
    kept_.push_back({window, focus});
  }
  g_list_free(windows);
  disabler_ = std::make_unique<wxWindowDisabler>(only);
}

FocusKeepingDisabler::~FocusKeepingDisabler() {
  disabler_.reset();
  for (const Kept& kept : kept_) {
    // A widget gone from its window, hidden or disabled meanwhile stays without the focus.
    if (gtk_widget_get_toplevel(kept.focus) == GTK_WIDGET(kept.window) &&
        gtk_widget_is_visible(kept.focus) && gtk_widget_is_sensitive(kept.focus) &&
        gtk_window_get_focus(kept.window) != kept.focus)
      gtk_widget_grab_focus(kept.focus);
    g_object_unref(kept.focus);
    g_object_unref(kept.window);
  }
}
