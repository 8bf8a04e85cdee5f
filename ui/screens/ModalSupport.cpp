#include "ui/screens/ModalSupport.h"

#include <algorithm>
#include <string>
#include <utility>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "core/iface/PlatformFactory.h"
#include "ui/rules/NoteRules.h"
#include "ui/screens/WxControlScreen.h"

wxWindow* ProgramMainWindow() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    const int status = factory->GetStatusCode();
    PlatformControl* main = factory->GetMainScreen();
    factory->SetStatusCode(status);
    if (auto* control = dynamic_cast<WxPlatformControl*>(main); control != nullptr)
      return control->GetWindow();
  }
  WxControlScreen* bottom = WxControlScreen::GetTopScreen();
  while (bottom != nullptr && bottom->PreviousScreen() != nullptr)
    bottom = bottom->PreviousScreen();
  return bottom != nullptr ? bottom->GetWindow() : nullptr;
}

namespace {

// The screen whose window it is, or null.
WxControlScreen* ScreenOf(const wxWindow* window) {
  for (WxControlScreen* screen = WxControlScreen::GetTopScreen(); screen != nullptr;
       screen = screen->PreviousScreen()) {
    if (window != nullptr && screen->GetWindow() == window) return screen;
  }
  return nullptr;
}

}  // namespace

BusyCursorPause::BusyCursorPause() {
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
  gtk_button_set_use_stock(gtkButton, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_button_set_use_underline(gtkButton, TRUE);
  gtk_button_set_label(gtkButton, GtkMnemonics(button.GetLabel().utf8_string()).c_str());
  button.InvalidateBestSize();
}

// --- the keyboard
// ---------------------------------------------------------------------------------

namespace {

// Whether a shown window of the program other than `except` is the active one: the toolkit's own
// windows (a native dialog) count as well. A window hidden a moment ago may still read active
// until the display server's news arrives, and has the keyboard no more.
bool AnotherWindowIsActive(const GtkWidget* except) {
  GList* windows = gtk_window_list_toplevels();
  bool active = false;
  for (GList* item = windows; item != nullptr && !active; item = item->next) {
    auto* other = static_cast<GtkWindow*>(item->data);
    active = GTK_WIDGET(other) != except && gtk_widget_get_visible(GTK_WIDGET(other)) &&
             gtk_window_is_active(other);
  }
  g_list_free(windows);
  return active;
}

// The window the program raised last: it has the keyboard, or will have, until another does.
wxWeakRef<wxWindow>& LastRaised() {
  static wxWeakRef<wxWindow> raised;
  return raised;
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

// The program's window that has the keyboard now, other than `except`: the active one, else the
// one the focus was put into; null when none has it (an ended window has it no more).
wxWindow* KeyboardHolder(const wxWindow* except) {
  for (wxWindow* window : wxTopLevelWindows) {
    if (window != except && window->IsShown() && window->GetHandle() != nullptr &&
        gtk_window_is_active(GTK_WINDOW(window->GetHandle())) && !IsGoing(window))
      return window;
  }
  wxWindow* focused = wxWindow::FindFocus();
  wxWindow* top = focused != nullptr ? wxGetTopLevelParent(focused) : nullptr;
  return top != except && top != nullptr && top->IsShown() && !IsGoing(top) ? top : nullptr;
}

}  // namespace

wxWindow* WindowToStandOver() {
  if (wxWindow* over = LibraryDialogRun::RunningOver()) return over;
  if (wxWindow* holder = KeyboardHolder(nullptr)) return holder;
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  return top != nullptr ? top->GetWindow() : ProgramMainWindow();
}

bool HoldsKeyboard(wxTopLevelWindow& window) {
  if (window.IsActive()) return true;
  // The library answers a focus it was asked for as the focus until some window's focus changes,
  // also when its window never took the keyboard.
  if (AnotherWindowIsActive(window.GetHandle())) return false;
  wxWindow* focused = wxWindow::FindFocus();
  return focused != nullptr && wxGetTopLevelParent(focused) == &window;
}

bool KeyboardIsElsewhere(const wxWindow& window) {
  const GtkWidget* mine = window.GetHandle();
  if (AnotherWindowIsActive(mine)) return true;
  GList* windows = gtk_window_list_toplevels();
  bool modal = false;
  for (GList* item = windows; item != nullptr && !modal; item = item->next) {
    auto* other = static_cast<GtkWindow*>(item->data);
    modal = GTK_WIDGET(other) != mine && gtk_widget_get_mapped(GTK_WIDGET(other)) &&
            gtk_window_get_modal(other);
  }
  g_list_free(windows);
  return modal;
}

bool TakeKeyboard(wxWindow* window) {
  if (!CanTakeKeyboard(window)) return false;
  window->Raise();
  LastRaised() = window;
  return true;
}

KeptFocus::KeptFocus(GtkWindow* window) {
  GtkWidget* focus = window != nullptr ? gtk_window_get_focus(window) : nullptr;
  if (focus == nullptr) return;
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
  if (now == widget || (onlyIfNone && now != nullptr)) return;
  gtk_widget_grab_focus(widget);
}

FocusKeepingDisabler::FocusKeepingDisabler(wxWindow* only) {
  GtkWidget* kept = only != nullptr ? only->GetHandle() : nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    auto* window = static_cast<GtkWindow*>(item->data);
    if (GTK_WIDGET(window) == kept) continue;
    KeptFocus focus(window);
    if (!focus.Empty()) kept_.push_back(std::move(focus));
  }
  g_list_free(windows);
  disabler_ = std::make_unique<wxWindowDisabler>(only);
}

FocusKeepingDisabler::~FocusKeepingDisabler() {
  disabler_.reset();
  for (const KeptFocus& kept : kept_) kept.Restore();
}

// What each window that took the keyboard noted below it, while the window lives: a window that
// takes the keyboard from one of these notes that one's list after its own.
std::vector<std::pair<wxWeakRef<wxWindow>, KeyboardKeeper>>& KeyboardKeeper::Noted() {
  static std::vector<std::pair<wxWeakRef<wxWindow>, KeyboardKeeper>> noted;
  std::erase_if(noted, [](const auto& entry) { return entry.first.get() == nullptr; });
  return noted;
}

KeyboardKeeper* KeyboardKeeper::NotedBy(const wxWindow* window) {
  for (auto& [above, keeper] : Noted())
    if (above.get() == window) return &keeper;
  return nullptr;
}

void KeyboardKeeper::Note(wxWindow& window, wxWindow* over) {
  NoteBelow(&window, over);
  if (KeyboardKeeper* mine = NotedBy(&window)) {
    *mine = *this;
  } else {
    Noted().emplace_back(&window, *this);
  }
}

void KeyboardKeeper::NoteBelow(const wxWindow* window, wxWindow* over, bool overFirst) {
  wxWindow* holder = overFirst && CanTakeKeyboard(over) ? over : KeyboardHolder(window);
  if (holder == nullptr && over != nullptr && !IsGoing(over)) holder = over;
  if (holder == nullptr) {
    WxControlScreen* top = WxControlScreen::GetTopScreen();
    holder = top != nullptr ? top->GetWindow() : ProgramMainWindow();
    if (holder != nullptr && IsGoing(holder)) holder = nullptr;
  }
  below_.clear();
  if (holder == nullptr || holder == window) return;
  // A screen remembers its own focus as it lets go of the keyboard.
  below_.push_back({holder, ScreenOf(holder) != nullptr ? KeptFocus() : KeptFocus(holder)});
  if (const KeyboardKeeper* holders = NotedBy(holder)) {
    for (const Below& below : holders->below_)
      if (below.window.get() != window) below_.push_back(below);
  }
}

KeyboardKeeper KeyboardKeeper::Closing(wxTopLevelWindow& window) const {
  KeyboardKeeper closing = *this;
  // Raised last and nothing has the keyboard since: it is on its way to this window.
  const bool onItsWay = LastRaised().get() == &window && window.IsShown() &&
                        !AnotherWindowIsActive(window.GetHandle());
  closing.held_ = window.IsShown() && (HoldsKeyboard(window) || onItsWay);
  return closing;
}

bool KeyboardKeeper::GiveBack() const {
  for (const Below& below : below_) {
    wxWindow* window = below.window.get();
    if (window == nullptr || !window->IsShown() || IsGoing(window)) continue;
    if (held_ && !TakeKeyboard(window)) return false;  // kept from input by a run still going
    if (WxControlScreen* screen = ScreenOf(window)) {
      if (held_) screen->RestoreFocus();
    } else {
      // Where the keyboard stayed, too, a focus the toolkit dropped meanwhile is put back.
      below.focus.Restore(true);
    }
    return held_;
  }
  if (!held_) return false;
  // Every noted window went: the screen on top takes it.
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  if (!TakeKeyboard(top != nullptr ? top->GetWindow() : ProgramMainWindow())) return false;
  if (top != nullptr) top->RestoreFocus();
  return true;
}

// --- the library's own dialogs
// --------------------------------------------------------------------

namespace {

// The window a signal of GtkWidget was emitted for, when it is a top-level window of its own
// (not a menu, list or tip the toolkit shows above a window).
GtkWindow* TopLevelOf(unsigned count, const GValue* values) {
  if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0])) return nullptr;
  auto* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (object == nullptr || !GTK_IS_WINDOW(object)) return nullptr;
  GtkWindow* window = GTK_WINDOW(object);
  return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL ? window : nullptr;
}

// No window manager keeps a window on the display: one the library sized or placed beyond the
// display's work area (the file choosers size themselves by the font and stand centred over
// their parent) is fitted inside it.
void KeepOnDisplay(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
  GdkMonitor* monitor = shown != nullptr ? gdk_display_get_monitor_at_window(display, shown)
                                         : gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) return;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  ScreenRect now;
  gtk_window_get_position(window, &now.x, &now.y);
  gtk_window_get_size(window, &now.width, &now.height);
  const ScreenRect fitted =
      KeptInside({now.x, now.y, std::min(now.width, area.width), std::min(now.height, area.height)},
                 {area.x, area.y, area.width, area.height});
  if (fitted.width != now.width || fitted.height != now.height)
    gtk_window_resize(window, fitted.width, fitted.height);
  if (fitted.x != now.x || fitted.y != now.y) gtk_window_move(window, fitted.x, fitted.y);
}

}  // namespace

LibraryDialogRun*& LibraryDialogRun::Innermost() {
  static LibraryDialogRun* innermost = nullptr;
  return innermost;
}

wxWindow* LibraryDialogRun::RunningOver() {
  const LibraryDialogRun* run = Innermost();
  return run != nullptr ? run->over_.get() : nullptr;
}

LibraryDialogRun::LibraryDialogRun(wxWindow* over) : over_(over), outer_(Innermost()) {
  // The keyboard goes back to the window the dialog stands over, when that one can take it (the
  // page's font chooser runs as the preview opens, before the preview has the keyboard).
  keeper_.NoteBelow(nullptr, over, true);
  Innermost() = this;
  mapHook_ = g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0,
                                        &LibraryDialogRun::OnMapped, this, nullptr);
  unmapHook_ = g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0,
                                          &LibraryDialogRun::OnUnmapped, this, nullptr);
}

LibraryDialogRun::~LibraryDialogRun() {
  g_signal_remove_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), unmapHook_);
  g_signal_remove_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), mapHook_);
  Innermost() = outer_;
  // A window of the run had the keyboard and is gone: it comes back whatever the user chose.
  KeyboardKeeper back = keeper_;
  back.held_ = TookKeyboard();
  back.GiveBack();
}

// Shown: the window is on the display now, wholly, where it takes the keyboard at once.
int LibraryDialogRun::OnMapped(GSignalInvocationHint* /*hint*/, unsigned count,
                               const GValue* values, void* data) {
  auto* run = static_cast<LibraryDialogRun*>(data);
  GtkWindow* window = TopLevelOf(count, values);
  if (run != Innermost() || window == nullptr) return TRUE;
  KeepOnDisplay(window);
  gtk_window_present(window);
  run->raised_.emplace_back(GTK_WINDOW(g_object_ref(window)), g_object_unref);
  return TRUE;
}

// A window of the run that goes hands the keyboard to the window of the run it stood over.
int LibraryDialogRun::OnUnmapped(GSignalInvocationHint* /*hint*/, unsigned count,
                                 const GValue* values, void* data) {
  auto* run = static_cast<LibraryDialogRun*>(data);
  GtkWindow* window = TopLevelOf(count, values);
  if (run != Innermost() || window == nullptr) return TRUE;
  GtkWindow* below = gtk_window_get_transient_for(window);
  const bool ours = std::ranges::any_of(
      run->raised_,
      [below](const std::shared_ptr<GtkWindow>& raised) { return raised.get() == below; });
  if (ours && gtk_widget_get_mapped(GTK_WIDGET(below))) gtk_window_present(below);
  return TRUE;
}
