#include "ui/screens/GateWindows.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "ui/screens/WxControlScreen.h"

namespace {

wxWindow* WxWindowAmong(const wxWindowList& windows, const GtkWindow* window) {
  for (wxWindow* top : windows) {
    if (!top->IsTopLevel()) continue;
    if (top->GetHandle() == GTK_WIDGET(window)) return top;
    // The library's native dialogs (the choosers) are children of their parent only.
    if (wxWindow* inner = WxWindowAmong(top->GetChildren(), window)) return inner;
  }
  return nullptr;
}

}  // namespace

namespace gate_windows {

wxWindow* WxWindowOf(const GtkWindow* window) {
  return window != nullptr ? WxWindowAmong(wxTopLevelWindows, window) : nullptr;
}

GtkWindow* GtkWindowOf(const wxWindow* window) {
  GtkWidget* handle = window != nullptr ? window->GetHandle() : nullptr;
  return handle != nullptr && GTK_IS_WINDOW(handle) ? GTK_WINDOW(handle) : nullptr;
}

// The screen whose window it is, or null.
WxControlScreen* ScreenOf(const wxWindow* window) {
  for (WxControlScreen* screen = WxControlScreen::GetTopScreen(); screen != nullptr;
       screen = screen->PreviousScreen()) {
    if (window != nullptr && screen->GetWindow() == window) return screen;
  }
  return nullptr;
}

// A window the program ended is gone, also while the toolkit still shows it: the library deletes
// an ended top-level window only when the program next goes idle, and leaves the last one shown
// on the display until then. No window stands over one, and none gives it the keyboard: the
// windows above would keep it noted (and the toolkit's half of it) past its end, and raising it
// would wake a window whose owner went (a help viewer whose book was closed).
bool IsGoing(const wxWindow* window) {
  if (window->IsBeingDeleted()) return true;
  const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(window));
  return wxTheApp != nullptr && top != nullptr &&
         wxTheApp->IsScheduledForDestruction(const_cast<wxWindow*>(top));
}

bool CanTakeKeyboard(const wxWindow* window) {
  return window != nullptr && window->IsShown() && window->IsEnabled() && !IsGoing(window);
}

// Whether a shown window of the program other than `except` is the active one: the toolkit's own
// windows (a native dialog) count as well. A window hidden a moment ago may still read active
// until the display server's news arrives, and has the keyboard no more.
GtkWindow* ActiveWindowBut(const GtkWidget* except) {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* active = nullptr;
  for (GList* item = windows; item != nullptr && active == nullptr; item = item->next) {
    auto* other = static_cast<GtkWindow*>(item->data);
    if (GTK_WIDGET(other) != except && gtk_widget_get_visible(GTK_WIDGET(other)) &&
        gtk_window_is_active(other))
      active = other;
  }
  g_list_free(windows);
  return active;
}

// The main window: the screen at the bottom of the stack. It takes the keyboard by its own rule
// and gives it to nobody; the windows above give it back to it.
bool IsMainWindow(const wxWindow* window) {
  const WxControlScreen* screen = ScreenOf(window);
  return screen != nullptr && screen->PreviousScreen() == nullptr;
}

// A window of the toolkit's own kind, not of the library's (a native dialog).
bool IsDialog(const GtkWindow* window, const wxWindow* own) {
  return GTK_IS_DIALOG(window) || dynamic_cast<const wxDialog*>(own) != nullptr;
}

}  // namespace gate_windows
