/*
 * Helps the program run modal windows over its own. It finds the window a dialog should stand
 * over, pauses nested busy cursors, gives stock GTK buttons their own mnemonic labels back, and
 * keeps each toplevel window's focused widget across a wxWindowDisabler so it can be given back.
 * Library dialog runs nest as a stack through one static innermost pointer that each run's
 * destructor restores, so runs must end in the reverse order of their start. KeyboardKeeper and
 * LibraryDialogRun pass to WindowGate the number of a closed window, or ask it to give the
 * keyboard back at once.
 */
#include "ui/screens/ModalSupport.h"

#include <string>
#include <utility>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "core/iface/PlatformFactory.h"
#include "ui/screens/WxControlScreen.h"

wxWindow* ProgramMainWindow() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    // The factory's status code is read before and written back after the lookup, so asking for
    // the main screen leaves it as it was.
    const int status = factory->GetStatusCode();
    PlatformControl* main = factory->GetMainScreen();
    factory->SetStatusCode(status);
    if (auto* control = dynamic_cast<WxPlatformControl*>(main); control != nullptr)
      return control->GetWindow();
  }
  // Without a factory's main screen, the screen at the bottom of the stack is taken.
  WxControlScreen* bottom = WxControlScreen::GetTopScreen();
  while (bottom != nullptr && bottom->PreviousScreen() != nullptr)
    bottom = bottom->PreviousScreen();
  return bottom != nullptr ? bottom->GetWindow() : nullptr;
}

BusyCursorPause::BusyCursorPause() {
  // Each wxEndBusyCursor removes one level; the count, at most kMostLevels, lets the destructor
  // begin exactly as many again: two nested busy cursors give levels_ 2.
  while (levels_ < kMostLevels && wxIsBusy()) {
    wxEndBusyCursor();
    ++levels_;
  }
}

BusyCursorPause::~BusyCursorPause() {
  for (int i = 0; i < levels_; ++i) wxBeginBusyCursor();
}

namespace {

// The library's mnemonic marks as GTK writes them: "&Ja" becomes "_Ja", "&&" a plain "&" and a
// plain "_" is doubled.
std::string GtkMnemonics(const std::string& label) {
  // Traced: "A_B&&C" becomes "A__B&C"; a lone "&" at the end becomes "_".
  std::string gtk;
  gtk.reserve(label.size() + 2);
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '_') {
      gtk += "__";
    } else if (label[i] != '&') {
      gtk += label[i];
    } else if (i + 1 < label.size() && label[i + 1] == '&') {
      gtk += '&';
      ++i;
    } else {
      gtk += '_';
    }
  }
  return gtk;
}

}  // namespace

void KeepOwnLabel(wxButton& button) {
  GtkWidget* widget = button.GetHandle();
  if (widget == nullptr || !GTK_IS_BUTTON(widget)) return;
  GtkButton* gtkButton = GTK_BUTTON(widget);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  if (!gtk_button_get_use_stock(gtkButton)) return;
  // The stock calls are deprecated in GTK 3, hence the silenced warnings around them.
  gtk_button_set_use_stock(gtkButton, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_button_set_use_underline(gtkButton, TRUE);
  gtk_button_set_label(gtkButton, GtkMnemonics(button.GetLabel().utf8_string()).c_str());
  // The label's text and so its size changed: the best size is worked out again.
  button.InvalidateBestSize();
}

wxWindow* WindowToStandOver() {
  // First the window a library dialog runs over, then the window holding the keyboard, then the
  // top screen, and last the main window.
  if (wxWindow* over = LibraryDialogRun::RunningOver()) return over;
  if (wxWindow* holder = KeyboardHolder(nullptr)) return holder;
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  return top != nullptr ? top->GetWindow() : ProgramMainWindow();
}

// --- what the windows above keep
// ------------------------------------------------------------------

KeptFocus::KeptFocus(GtkWindow* window) {
  GtkWidget* focus = window != nullptr ? gtk_window_get_focus(window) : nullptr;
  if (focus == nullptr) return;
  // Both are referenced so they outlive the window's closing; copies share these references and
  // the last one drops them.
  window_.reset(GTK_WINDOW(g_object_ref(window)), g_object_unref);
  widget_.reset(GTK_WIDGET(g_object_ref(focus)), g_object_unref);
}

KeptFocus::KeptFocus(wxWindow* window)
    : KeptFocus(window != nullptr && window->GetHandle() != nullptr &&
                        GTK_IS_WINDOW(window->GetHandle())
                    ? GTK_WINDOW(window->GetHandle())
                    : nullptr) {}

void KeptFocus::Restore(bool onlyIfNone) const {
  if (widget_ == nullptr) return;
  GtkWindow* window = window_.get();
  GtkWidget* widget = widget_.get();
  // A control gone from its window, hidden or disabled meanwhile stays without the focus.
  if (gtk_widget_get_toplevel(widget) != GTK_WIDGET(window) || !gtk_widget_is_visible(widget) ||
      !gtk_widget_is_sensitive(widget))
    return;
  GtkWidget* now = gtk_window_get_focus(window);
  // With onlyIfNone set, a window that already has any focus keeps it.
  if (now == widget || (onlyIfNone && now != nullptr)) return;
  gtk_widget_grab_focus(widget);
}

FocusKeepingDisabler::FocusKeepingDisabler(wxWindow* only) {
  GtkWidget* kept = only != nullptr ? only->GetHandle() : nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    auto* window = static_cast<GtkWindow*>(item->data);
    // The window left enabled keeps its own focus and is not recorded.
    if (GTK_WIDGET(window) == kept) continue;
    KeptFocus focus(window);
    if (!focus.Empty()) kept_.push_back(std::move(focus));
  }
  g_list_free(windows);
  // The focus is recorded before any window is disabled, since disabling can move it.
  disabler_ = std::make_unique<wxWindowDisabler>(only);
}

FocusKeepingDisabler::~FocusKeepingDisabler() {
  // Windows are enabled again first: Restore skips a widget that is not sensitive.
  disabler_.reset();
  for (const KeptFocus& kept : kept_) kept.Restore();
}

// --- a window's own say at the gate
// ---------------------------------------------------------------

void KeyboardKeeper::Note(wxWindow& window, wxWindow* over) { WindowGate::NoteOver(window, over); }

KeyboardKeeper KeyboardKeeper::Closing(wxTopLevelWindow& window) const {
  KeyboardKeeper closing = *this;
  // The copy carries the window's number at the gate, which GiveBack later hands on.
  closing.closed_ = WindowGate::NumberOf(window);
  return closing;
}

bool KeyboardKeeper::GiveBack() const { return WindowGate::GiveBack(closed_); }

LibraryDialogRun*& LibraryDialogRun::Innermost() {
  static LibraryDialogRun* innermost = nullptr;
  return innermost;
}

wxWindow* LibraryDialogRun::RunningOver() {
  const LibraryDialogRun* run = Innermost();
  return run != nullptr ? run->over_.get() : nullptr;
}

LibraryDialogRun::LibraryDialogRun(wxWindow* over) : over_(over), outer_(Innermost()) {
  // Pushed as the innermost run; the outer one is restored when this run ends.
  Innermost() = this;
}

LibraryDialogRun::~LibraryDialogRun() {
  Innermost() = outer_;
  // The run's windows went, whatever the user chose: the keyboard comes back at once.
  WindowGate::GiveBackNow();
}
