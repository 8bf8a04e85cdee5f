#include "ui/screens/WindowGate.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/splash.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/rules/ScreenRules.h"
#include "ui/screens/GateLog.h"
#include "ui/screens/GateWindows.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WxControlScreen.h"

namespace {

using namespace gate_windows;
using gate_log::TitleOf;

// --- what the gate knows -------------------------------------------------------------------------

std::shared_ptr<GtkWindow> Held(GtkWindow* window) {
  return {GTK_WINDOW(g_object_ref(window)), g_object_unref};
}

// A window below one that took the keyboard, and the control focused in it then.
struct Under {
  std::shared_ptr<GtkWindow> window;  // held: a window that went answers as unmapped
  wxWeakRef<wxWindow> own;            // the program's window of it, when it is one
  bool isOwn = false;
  KeptFocus focus;

  // Gone meanwhile (or ended by the program, which the toolkit may show a moment longer).
  [[nodiscard]] bool Gone() const {
    return !gtk_widget_get_mapped(GTK_WIDGET(window.get())) ||
           (isOwn && (own.get() == nullptr || IsGoing(own.get())));
  }
};

Under UnderOf(GtkWindow* window) {
  wxWindow* own = WxWindowOf(window);
  return {Held(window), own, own != nullptr, KeptFocus(window)};
}

struct OpenWindow {
  std::shared_ptr<GtkWindow> window;
  unsigned long number = 0;
  std::vector<Under> below;  // the nearest first
  bool takesKeyboard = false;
  int shownAtDepth = 0;  // how deep in nested runs the program was as it showed
  bool endAsked = false;
  bool endAskedAgain = false;
  std::chrono::steady_clock::time_point endAskedAt;
  bool keyboardLogged = false;
  bool fitQueued = false;  // a fit with its frame is on its way
  int refitsLeft = 0;      // how often it may still be moved or sized to lie on the display
};

// The keyboard on its way back from a window that went.
struct Pending {
  unsigned long from = 0;
  std::vector<Under> below;
  unsigned long raisesBefore = 0;
};

struct Gate {
  bool open = false;
  std::vector<OpenWindow> windows;  // in the order they showed: the innermost last
  std::optional<Pending> pending;
  unsigned long nextNumber = 1;
  unsigned long raises = 0;      // windows told to take the keyboard so far
  unsigned long lastRaised = 0;  // the number of the window the program raised last
  unsigned long givenBackFrom = 0;
  // The window the keyboard went back to last, the raises and the user's last input then.
  std::shared_ptr<GtkWindow> givenBackTo;
  unsigned long raisesAtGiveBack = 0;
  guint32 inputAtGiveBack = 0;
  bool retryQueued = false;
  // The end from outside.
  bool ending = false;
  bool leaveTheRest = false;
  std::function<void()> then;
};

Gate& State() {
  static Gate gate;
  return gate;
}

GQuark NumberQuark() {
  static const GQuark quark = g_quark_from_static_string("tarvalon-gate-number");
  return quark;
}

GQuark OverQuark() {
  static const GQuark quark = g_quark_from_static_string("tarvalon-gate-over");
  return quark;
}

GQuark WatchedQuark() {
  static const GQuark quark = g_quark_from_static_string("tarvalon-gate-watched");
  return quark;
}

unsigned long NumberOfWindow(const GtkWindow* window) {
  return window != nullptr ? GPOINTER_TO_SIZE(g_object_get_qdata(G_OBJECT(window), NumberQuark()))
                           : 0;
}

OpenWindow* Opened(const GtkWindow* window) {
  for (OpenWindow& open : State().windows)
    if (open.window.get() == window) return &open;
  return nullptr;
}

// The window `window` was said to stand over (NoteOver), while it lives.
wxWindow* NotedOver(GtkWindow* window) {
  auto* over = static_cast<wxWeakRef<wxWindow>*>(g_object_get_qdata(G_OBJECT(window), OverQuark()));
  return over != nullptr ? over->get() : nullptr;
}

void LogKeyboard(OpenWindow& open) {
  if (!open.keyboardLogged) open.keyboardLogged = gate_log::Keyboard(open.window.get());
}

// --- where the keyboard was ---------------------------------------------------------------------

// The windows below `window` as it shows, nearest first: the window that has the keyboard (or
// that it is on its way back to), else the one it was said to stand over or stands over in the
// toolkit, else the screen on top; then what that one noted below itself.
std::vector<Under> NoteBelow(GtkWindow* window) {
  Gate& gate = State();
  const wxWindow* own = WxWindowOf(window);
  if (gate.pending && gate.pending->raisesBefore == gate.raises) {
    // The keyboard is on its way back: this window takes it from where it was going.
    std::vector<Under> below = gate.pending->below;
    std::erase_if(below, [window](const Under& b) { return b.window.get() == window; });
    return below;
  }
  GtkWindow* holder = nullptr;
  // A library dialog run over a window stands over that one, when it can take the keyboard: the
  // page's font chooser runs as the preview opens, before the preview has the keyboard.
  wxWindow* runOver = LibraryDialogRun::RunningOver();
  if (CanTakeKeyboard(runOver) && gtk_window_get_transient_for(window) == GtkWindowOf(runOver)) {
    holder = GtkWindowOf(runOver);
  } else if (wxWindow* keyboard = KeyboardHolder(own)) {
    holder = GtkWindowOf(keyboard);
  } else if (GtkWindow* active = ActiveWindowBut(GTK_WIDGET(window))) {
    holder = active;
  }
  auto usable = [window](GtkWindow* candidate) {
    if (candidate == nullptr || candidate == window) return false;
    const wxWindow* candidateOwn = WxWindowOf(candidate);
    return candidateOwn != nullptr ? !IsGoing(candidateOwn)
                                   : gtk_widget_get_mapped(GTK_WIDGET(candidate)) != FALSE;
  };
  if (!usable(holder)) holder = GtkWindowOf(NotedOver(window));
  if (!usable(holder)) holder = gtk_window_get_transient_for(window);
  if (!usable(holder)) holder = GtkWindowOf(LibraryDialogRun::RunningOver());
  if (!usable(holder)) {
    WxControlScreen* top = WxControlScreen::GetTopScreen();
    holder = GtkWindowOf(top != nullptr ? top->GetWindow() : ProgramMainWindow());
  }
  std::vector<Under> below;
  if (!usable(holder)) return below;
  below.push_back(UnderOf(holder));
  if (const OpenWindow* holders = Opened(holder)) {
    for (const Under& further : holders->below)
      if (further.window.get() != window) below.push_back(further);
  }
  return below;
}

// Whether the window had the keyboard as it goes: it is the active one, or the program raised it
// last and no other window has the keyboard since.
bool HadKeyboard(const OpenWindow& open) {
  GtkWindow* window = open.window.get();
  if (gtk_window_is_active(window)) return true;
  return State().lastRaised == open.number && ActiveWindowBut(GTK_WIDGET(window)) == nullptr;
}

// --- the keyboard taken and given back -----------------------------------------------------------

// When the user last pressed a key or a button in a window of the program.
guint32 LastInputTime() {
  GdkDisplay* display = gdk_display_get_default();
  return display != nullptr && GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_user_time(display)
                                                           : 0;
}

void NoteRaised(GtkWindow* window) {
  Gate& gate = State();
  ++gate.raises;
  gate.lastRaised = NumberOfWindow(window);
  gate.pending.reset();
}

void Raise(GtkWindow* window, wxWindow* own) {
  if (own != nullptr) {
    own->Raise();
  } else {
    gtk_window_present(window);
  }
  NoteRaised(window);
}

// Whether a run of another window keeps the window from input: it is insensitive, or another
// window of its group holds the toolkit's grab.
GtkWidget* ForeignGrab(GtkWindow* window) {
  GtkWidget* grab = gtk_window_group_get_current_grab(gtk_window_get_group(window));
  return grab != nullptr && gtk_widget_get_toplevel(grab) != GTK_WIDGET(window) ? grab : nullptr;
}

// A frame shown or raised over a modal run of another window stands above that run: in a group of
// windows of its own, the run's grab no longer takes its input.
void StandAboveRun(GtkWindow* window, const wxWindow* own) {
  if (IsDialog(window, own) || gtk_window_get_modal(window) || ForeignGrab(window) == nullptr)
    return;
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, window);
  g_object_unref(group);
}

bool TryGiveBack();

gboolean GiveBackWhenIdle(gpointer /*data*/) {
  State().retryQueued = false;
  TryGiveBack();
  return G_SOURCE_REMOVE;
}

void QueueGiveBack() {
  Gate& gate = State();
  if (!gate.pending || gate.retryQueued) return;
  gate.retryQueued = true;
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &GiveBackWhenIdle, nullptr, nullptr);
}

// The keyboard goes back to the first noted window that is still open and can take it; a window
// kept from input by a run that has not ended yet leaves it on its way.
bool GiveBackTo(const Under& below) {
  GtkWindow* window = below.window.get();
  wxWindow* own = below.own.get();
  if (own != nullptr && !CanTakeKeyboard(own)) return false;
  if (own == nullptr && !gtk_widget_is_sensitive(GTK_WIDGET(window))) return false;
  Raise(window, own);
  WxControlScreen* screen = ScreenOf(own);
  if (screen != nullptr) screen->RestoreFocus();
  // A screen remembers its focus as it lets go of the keyboard; where it remembered none (a
  // dialog screen: the file manager, the progress window), the control noted here has it back.
  below.focus.Restore(true);
  return true;
}

bool TryGiveBack() {
  Gate& gate = State();
  if (!gate.pending) return false;
  if (gate.pending->raisesBefore != gate.raises) {
    gate.pending.reset();  // another window took the keyboard since
    return false;
  }
  const Pending pending = *gate.pending;
  for (const Under& below : pending.below) {
    if (below.Gone()) continue;
    if (!GiveBackTo(below)) {
      QueueGiveBack();
      return false;
    }
    gate.givenBackFrom = pending.from;
    gate.givenBackTo = below.window;
    gate.raisesAtGiveBack = gate.raises;
    gate.inputAtGiveBack = LastInputTime();
    return true;
  }
  // Every noted window went: the screen on top takes it.
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  wxWindow* window = top != nullptr ? top->GetWindow() : ProgramMainWindow();
  if (window != nullptr && window->IsShown() && !IsGoing(window) && !window->IsEnabled()) {
    QueueGiveBack();
    return false;
  }
  gate.pending.reset();
  if (!CanTakeKeyboard(window)) return false;
  Raise(GtkWindowOf(window), window);
  if (top != nullptr) top->RestoreFocus();
  gate.givenBackFrom = pending.from;
  return true;
}

// --- showing -------------------------------------------------------------------------------------

GdkRectangle WorkAreaOf(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
  GdkMonitor* monitor = shown != nullptr ? gdk_display_get_monitor_at_window(display, shown)
                                         : gdk_display_get_primary_monitor(display);
  GdkRectangle area{};
  if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

// Places and sizes the window so that it lies wholly inside the display's work area with its
// frame (before the window manager framed it, the frame is the window). Answers whether it had to.
bool FitOnDisplayNow(GtkWindow* window, const ScreenRect& frame, const ScreenRect& own) {
  const GdkRectangle area = WorkAreaOf(window);
  if (area.width <= 0 || area.height <= 0) return false;
  const WindowFit fit = FitOnDisplay(frame, own, {area.x, area.y, area.width, area.height});
  const bool resized = fit.width != own.width || fit.height != own.height;
  const bool moved = fit.frameX != frame.x || fit.frameY != frame.y;
  if (resized) gtk_window_resize(window, fit.width, fit.height);
  if (moved) gtk_window_move(window, fit.frameX, fit.frameY);
  return resized || moved;
}

// As it shows: where the toolkit means to place it (no window manager has framed it yet).
void FitAsItShows(GtkWindow* window) {
  ScreenRect now;
  gtk_window_get_position(window, &now.x, &now.y);
  gtk_window_get_size(window, &now.width, &now.height);
  [[maybe_unused]] const bool fitted = FitOnDisplayNow(window, now, now);
}

// Once shown, the frame counts. A window manager frames a window a moment after it shows, and a
// window may grow after it showed (the file and folder choosers take the size they kept as they
// map, after the window manager placed them): whenever the window is moved, sized or framed, it
// is fitted again with its frame, while it shows. A fit that does not hold (a window the toolkit
// cannot make that small, a window manager that keeps another place) is tried a few times only:
// the window and the window manager would move it to and fro for good.
constexpr int kRefits = 8;

void FitWithFrameNow(OpenWindow& open) {
  GtkWindow* window = open.window.get();
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
  if (!gtk_widget_get_mapped(GTK_WIDGET(window)) || shown == nullptr) return;
  // Without a window manager the frame is the window.
  GdkRectangle frame{};
  gdk_window_get_frame_extents(shown, &frame);
  ScreenRect own;
  gdk_window_get_origin(shown, &own.x, &own.y);
  own.width = gdk_window_get_width(shown);
  own.height = gdk_window_get_height(shown);
  if (open.refitsLeft > 0 &&
      FitOnDisplayNow(window, {frame.x, frame.y, frame.width, frame.height}, own))
    --open.refitsLeft;
}

gboolean FitWithFrame(gpointer data) {
  auto* held = static_cast<std::shared_ptr<GtkWindow>*>(data);
  if (OpenWindow* open = Opened(held->get())) {
    open->fitQueued = false;
    FitWithFrameNow(*open);
  }
  return G_SOURCE_REMOVE;
}

// Fits the window once the toolkit has done what it does with the change.
void QueueFitWithFrame(GtkWindow* window) {
  OpenWindow* open = Opened(window);
  if (open == nullptr || open->fitQueued) return;
  open->fitQueued = true;
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &FitWithFrame,
                  new std::shared_ptr<GtkWindow>(Held(window)),
                  [](gpointer data) { delete static_cast<std::shared_ptr<GtkWindow>*>(data); });
}

// A window that has the keyboard with no control of its own focused (a toolkit's window inside
// another, "Manage Custom Sizes") has its first control focused: the keys would reach nothing.
gboolean FocusFirstControl(gpointer data) {
  auto* held = static_cast<std::shared_ptr<GtkWindow>*>(data);
  GtkWindow* window = held->get();
  const OpenWindow* open = Opened(window);
  if (open != nullptr && open->takesKeyboard && gtk_window_is_active(window) &&
      gtk_window_get_focus(window) == nullptr)
    gtk_widget_child_focus(GTK_WIDGET(window), GTK_DIR_TAB_FORWARD);
  if (OpenWindow* again = Opened(window)) LogKeyboard(*again);
  return G_SOURCE_REMOVE;
}

void OnActiveChanged(GObject* object, GParamSpec* /*property*/, gpointer /*data*/) {
  GtkWindow* window = GTK_WINDOW(object);
  if (!gtk_window_is_active(window) || Opened(window) == nullptr) return;
  // The window's own code focuses its control as it shows: asked once that is done.
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &FocusFirstControl,
                  new std::shared_ptr<GtkWindow>(Held(window)),
                  [](gpointer data) { delete static_cast<std::shared_ptr<GtkWindow>*>(data); });
}

void OnFocusSet(GtkWindow* window, GtkWidget* /*focus*/, gpointer /*data*/) {
  if (OpenWindow* open = Opened(window)) LogKeyboard(*open);
}

// The answer of a dialog's button that never commits, else its close box's.
int CancelResponse(GtkDialog* dialog) {
  for (const int response :
       {GTK_RESPONSE_CANCEL, GTK_RESPONSE_CLOSE, GTK_RESPONSE_NO, GTK_RESPONSE_REJECT})
    if (gtk_dialog_get_widget_for_response(dialog, response) != nullptr) return response;
  return GTK_RESPONSE_DELETE_EVENT;
}

// Escape that nothing in a toolkit dialog took closes it as its cancel would.
gboolean OnDialogKey(GtkWidget* widget, GdkEventKey* event, gpointer /*data*/) {
  const auto modifiers = event->state & gtk_accelerator_get_default_mod_mask();
  if (event->keyval != GDK_KEY_Escape || modifiers != 0) return FALSE;
  gtk_dialog_response(GTK_DIALOG(widget), CancelResponse(GTK_DIALOG(widget)));
  return TRUE;
}

void Watch(GtkWindow* window, const wxWindow* own) {
  if (g_object_get_qdata(G_OBJECT(window), WatchedQuark()) != nullptr) return;
  g_object_set_qdata(G_OBJECT(window), WatchedQuark(), GINT_TO_POINTER(1));
  g_signal_connect(window, "notify::is-active", G_CALLBACK(&OnActiveChanged), nullptr);
  g_signal_connect(window, "set-focus", G_CALLBACK(&OnFocusSet), nullptr);
  // The window manager's frame extents are a property of the window.
  gtk_widget_add_events(GTK_WIDGET(window), GDK_PROPERTY_CHANGE_MASK);
  // After the toolkit's own keys: Escape reaches this only where the dialog did not take it.
  if (GTK_IS_DIALOG(window) && own == nullptr)
    g_signal_connect_after(window, "key-press-event", G_CALLBACK(&OnDialogKey), nullptr);
}

// Whether the window takes the keyboard as it shows: not one shown without activating (the note
// beside a question), nor the start's picture.
bool TakesKeyboard(GtkWindow* window, const wxWindow* own) {
  if (dynamic_cast<const wxSplashScreen*>(own) != nullptr) return false;
  return gtk_window_get_focus_on_map(window) && gtk_window_get_accept_focus(window);
}

void Shown(GtkWindow* window) {
  Gate& gate = State();
  wxWindow* own = WxWindowOf(window);
  if (IsMainWindow(own) || Opened(window) != nullptr) return;
  OpenWindow open;
  open.window = Held(window);
  open.number = gate.nextNumber++;
  open.takesKeyboard = TakesKeyboard(window, own);
  open.shownAtDepth = g_main_depth();
  g_object_set_qdata(G_OBJECT(window), NumberQuark(), GSIZE_TO_POINTER(open.number));
  open.below = NoteBelow(window);
  gate_log::Shown(window, own, open.below.empty() ? nullptr : open.below.front().window.get(),
                  open.takesKeyboard);
  Watch(window, own);
  StandAboveRun(window, own);
  FitAsItShows(window);
  gate.windows.push_back(std::move(open));
  if (gate.windows.back().takesKeyboard) {
    // Presenting maps the window at once: without a window manager it has the keyboard now.
    Raise(window, nullptr);
  }
  gate.windows.back().refitsLeft = kRefits;
  QueueFitWithFrame(window);
}

void Gone(GtkWindow* window) {
  Gate& gate = State();
  const auto found = std::ranges::find_if(
      gate.windows, [window](const OpenWindow& open) { return open.window.get() == window; });
  if (found == gate.windows.end()) return;
  // A window shown without the keyboard may have been given it since (the user clicked into it).
  const bool held = HadKeyboard(*found);
  Pending pending{found->number, found->below, gate.raises};
  const std::shared_ptr<GtkWindow> keep = found->window;
  gate.windows.erase(found);
  gate_log::Gone(window, held);
  if (!held) return;
  gate.pending = std::move(pending);
  TryGiveBack();
}

// The window a signal of GtkWidget was emitted for, when it is a top-level window of its own
// (not a menu, list or tip the toolkit shows above a window).
GtkWindow* TopLevelOf(unsigned count, const GValue* values) {
  if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0])) return nullptr;
  auto* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (object == nullptr || !GTK_IS_WINDOW(object)) return nullptr;
  GtkWindow* window = GTK_WINDOW(object);
  return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL ? window : nullptr;
}

gboolean OnMapped(GSignalInvocationHint* /*hint*/, guint count, const GValue* values,
                  gpointer /*data*/) {
  if (GtkWindow* window = TopLevelOf(count, values)) Shown(window);
  return TRUE;
}

gboolean OnUnmapped(GSignalInvocationHint* /*hint*/, guint count, const GValue* values,
                    gpointer /*data*/) {
  if (GtkWindow* window = TopLevelOf(count, values)) Gone(window);
  return TRUE;
}

// Moved, sized or framed (the window manager sets the frame's extents on the window).
gboolean OnConfigured(GSignalInvocationHint* /*hint*/, guint count, const GValue* values,
                      gpointer /*data*/) {
  if (GtkWindow* window = TopLevelOf(count, values)) QueueFitWithFrame(window);
  return TRUE;
}

gboolean OnPropertyChanged(GSignalInvocationHint* /*hint*/, guint count, const GValue* values,
                           gpointer /*data*/) {
  GtkWindow* window = TopLevelOf(count, values);
  if (window == nullptr || count < 2 || !G_VALUE_HOLDS_BOXED(&values[1])) return TRUE;
  const auto* event = static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]));
  if (event != nullptr && event->type == GDK_PROPERTY_NOTIFY &&
      event->property.atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"))
    QueueFitWithFrame(window);
  return TRUE;
}

// --- the end from outside ------------------------------------------------------------------------

constexpr int kEndTickMilliseconds = 20;
// How long a window asked to go may take before it is asked once more and the windows below it
// are left to the main window's close.
constexpr auto kEndPatience = std::chrono::milliseconds(300);

// Ends the window as its own cancel does: a dialog's button that never commits, else its close
// box. Asked again, a modal run of it ends with its cancel whatever its window says.
void EndWindow(GtkWindow* window, bool again) {
  wxWindow* own = WxWindowOf(window);
  if (GTK_IS_DIALOG(window)) {
    gtk_dialog_response(GTK_DIALOG(window), CancelResponse(GTK_DIALOG(window)));
  } else if (auto* dialog = dynamic_cast<wxDialog*>(own); again && dialog && dialog->IsModal()) {
    dialog->EndModal(wxID_CANCEL);
  } else if (own != nullptr) {
    own->Close();
  } else {
    gtk_window_close(window);
  }
}

gboolean EndTick(gpointer /*data*/) {
  Gate& gate = State();
  const int depth = g_main_depth();
  const auto now = std::chrono::steady_clock::now();
  // The window asked last goes first. One that stays is asked once more after a while, and the
  // windows below it are left to the main window's close: a window below one still open may hold
  // the run that one came from (a send started from a popup).
  for (OpenWindow& open : gate.windows) {
    if (!open.endAsked) continue;
    if (now - open.endAskedAt < kEndPatience) return G_SOURCE_CONTINUE;
    if (!open.endAskedAgain) {
      open.endAskedAgain = true;
      const std::shared_ptr<GtkWindow> window = open.window;
      EndWindow(window.get(), true);
      return G_SOURCE_CONTINUE;
    }
    gate.leaveTheRest = true;
  }
  if (!gate.leaveTheRest && !gate.windows.empty()) {
    OpenWindow& innermost = gate.windows.back();
    // A run above it (one without a window) has to end first.
    if (depth > innermost.shownAtDepth + 1) return G_SOURCE_CONTINUE;
    innermost.endAsked = true;
    innermost.endAskedAt = now;
    const std::shared_ptr<GtkWindow> window = innermost.window;
    EndWindow(window.get(), false);
    return G_SOURCE_CONTINUE;
  }
  // The program ends once no run is left.
  if (depth > 1) return G_SOURCE_CONTINUE;
  const std::function<void()> then = std::exchange(gate.then, nullptr);
  if (then) then();
  // Done: an end asked later (a program started anew in this process) is heard again.
  gate.ending = false;
  gate.leaveTheRest = false;
  return G_SOURCE_REMOVE;
}

}  // namespace

void WindowGate::Open() {
  Gate& gate = State();
  if (gate.open) return;
  gate.open = true;
  // The class must exist before its signals can be looked up.
  g_type_class_unref(g_type_class_ref(GTK_TYPE_WINDOW));
  g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &OnMapped, nullptr,
                             nullptr);
  g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, &OnUnmapped, nullptr,
                             nullptr);
  g_signal_add_emission_hook(g_signal_lookup("configure-event", GTK_TYPE_WIDGET), 0, &OnConfigured,
                             nullptr, nullptr);
  g_signal_add_emission_hook(g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET), 0,
                             &OnPropertyChanged, nullptr, nullptr);
}

bool WindowGate::IsOpen() { return State().open; }

void WindowGate::NoteOver(wxWindow& window, wxWindow* over) {
  GtkWindow* handle = GtkWindowOf(&window);
  if (handle == nullptr) return;
  g_object_set_qdata_full(G_OBJECT(handle), OverQuark(), new wxWeakRef<wxWindow>(over),
                          [](gpointer data) { delete static_cast<wxWeakRef<wxWindow>*>(data); });
  OpenWindow* open = Opened(handle);
  if (open == nullptr || State().pending) return;
  // Shown already: the keyboard is taken from where it is now.
  open->below = NoteBelow(handle);
}

unsigned long WindowGate::NumberOf(const wxWindow& window) {
  return NumberOfWindow(GtkWindowOf(&window));
}

bool WindowGate::GiveBack(unsigned long number) {
  Gate& gate = State();
  if (number == 0) return false;
  if (gate.pending && gate.pending->from == number) return TryGiveBack();
  return gate.givenBackFrom == number;
}

bool WindowGate::TakeKeyboardGivenBack(wxWindow& window) {
  Gate& gate = State();
  const bool givenBack =
      gate.givenBackTo != nullptr && gate.givenBackTo.get() == GtkWindowOf(&window) &&
      gate.raisesAtGiveBack == gate.raises && gate.inputAtGiveBack == LastInputTime();
  if (!givenBack || !TakeKeyboard(&window)) return false;
  // Still the keyboard given back: the manager may activate the other window more than once.
  gate.raisesAtGiveBack = gate.raises;
  return true;
}

void WindowGate::GiveBackNow() { TryGiveBack(); }

void WindowGate::EndEveryWindow(std::function<void()> then) {
  Gate& gate = State();
  gate.then = std::move(then);
  if (std::exchange(gate.ending, true)) return;
  g_timeout_add(kEndTickMilliseconds, &EndTick, nullptr);
}

bool WindowGate::IsEnding() { return State().ending; }

// --- the keyboard --------------------------------------------------------------------------------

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

bool HoldsKeyboard(wxTopLevelWindow& window) {
  if (window.IsActive()) return true;
  // The library answers a focus it was asked for as the focus until some window's focus changes,
  // also when its window never took the keyboard.
  if (ActiveWindowBut(window.GetHandle()) != nullptr) return false;
  wxWindow* focused = wxWindow::FindFocus();
  return focused != nullptr && wxGetTopLevelParent(focused) == &window;
}

bool KeyboardIsElsewhere(const wxWindow& window) {
  const GtkWidget* mine = window.GetHandle();
  if (ActiveWindowBut(mine) != nullptr) return true;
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
  if (window == nullptr || !window->IsShown() || IsGoing(window)) return false;
  GtkWindow* handle = GtkWindowOf(window);
  if (handle == nullptr) return false;
  // Kept from input by a run of another window: it stands above that run now. A screen kept from
  // input by the screens above it stays kept.
  if (!window->IsEnabled()) {
    if (ScreenOf(window) != nullptr) return false;
    window->Enable();
  }
  StandAboveRun(handle, window);
  Raise(handle, window);
  return true;
}
