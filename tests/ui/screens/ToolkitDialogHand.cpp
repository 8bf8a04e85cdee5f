/*
 * A timer firing every 50 ms looks for mapped toolkit dialogs, takes a reference to the first one
 * not yet answered and records it in `seen_`. On later ticks it notes whether that dialog became
 * the active window, runs `prepare`, then types Escape or sends the affirmative response. Once the
 * dialog unmaps it moves to `answered_`, whose held references keep the pointer comparisons there
 * valid until the destructor drops them. The remaining helpers restrict printing to files, build a
 * focused screen, and read X window ids.
 */
#include "tests/ui/screens/ToolkitDialogHand.h"

#include <algorithm>
#include <utility>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

namespace {

constexpr int kTickMilliseconds = 50;
// How long a dialog may take to show as the active window, and an Escape to close it.
constexpr int kMostTicks = 5000 / kTickMilliseconds;
// With 50 ms ticks: 5000 / 50 = 100 ticks of waiting at most, and a pending confirmation resent
// every 200 / 50 = 4 ticks.
constexpr int kAgainTicks = 200 / kTickMilliseconds;

// A shown dialog of the toolkit's own: the program's windows are plain toolkit windows, the
// toolkit's choosers are dialogs of its own.
std::vector<GtkWindow*> ShownToolkitDialogs() {
  std::vector<GtkWindow*> found;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    auto* window = static_cast<GtkWindow*>(item->data);
    // Only mapped GtkDialog instances count, so the program's plain toolkit windows are never
    // picked up.
    if (GTK_IS_DIALOG(window) && gtk_widget_get_mapped(GTK_WIDGET(window))) found.push_back(window);
  }
  g_list_free(windows);
  return found;
}

// The response of the dialog's affirmative button.
int Affirmative(GtkDialog* dialog) {
  // The first response with a button wins, in this order; a dialog with none of them is sent OK.
  for (const int response : {GTK_RESPONSE_ACCEPT, GTK_RESPONSE_OK, GTK_RESPONSE_YES}) {
    if (gtk_dialog_get_widget_for_response(dialog, response) != nullptr) return response;
  }
  return GTK_RESPONSE_OK;
}

}  // namespace

ToolkitDialogHand::ToolkitDialogHand(Answer answer, std::function<bool(GtkWindow*)> prepare)
    : answer_(answer), prepare_(std::move(prepare)) {
  timer_.Bind(wxEVT_TIMER, &ToolkitDialogHand::OnTick, this);
  timer_.Start(kTickMilliseconds);
}

ToolkitDialogHand::~ToolkitDialogHand() {
  timer_.Stop();
  for (GtkWindow* window : answered_) g_object_unref(window);
  if (waiting_ != nullptr) g_object_unref(waiting_);
}

void ToolkitDialogHand::OnTick(wxTimerEvent& /*event*/) {
  if (waiting_ == nullptr) {
    for (GtkWindow* dialog : ShownToolkitDialogs()) {
      // An answered dialog may still be mapped for a tick or two; skipping it keeps the hand from
      // meeting it twice.
      if (std::ranges::find(answered_, dialog) != answered_.end()) continue;
      waiting_ = GTK_WINDOW(g_object_ref(dialog));
      waitedTicks_ = 0;
      answering_ = false;
      const char* title = gtk_window_get_title(dialog);
      seen_.push_back({.title = title != nullptr ? title : "",
                       .kind = G_OBJECT_TYPE_NAME(dialog),
                       .standsOver = gtk_window_get_transient_for(dialog),
                       .tookKeyboard = false});
      break;
    }
    if (waiting_ == nullptr) return;
  }
  GtkWindow* dialog = waiting_;
  // Unmapped means the answer took effect; the reference moves to `answered_` instead of being
  // released.
  if (!gtk_widget_get_mapped(GTK_WIDGET(dialog))) {
    answered_.push_back(dialog);
    waiting_ = nullptr;
    return;
  }
  SeenToolkitDialog& seen = seen_.back();
  // Activity is noted only before the hand answers, so focus changes caused by the answer do not
  // count.
  if (!answering_ && gtk_window_is_active(dialog)) seen.tookKeyboard = true;
  ++waitedTicks_;
  if (!seen.tookKeyboard || answering_) {
    // A dialog that never took the keyboard, or did not hear the key, is cancelled after the
    // wait, so that the test goes on to fail; a choice still on its way (a file chooser reading
    // its folder) is confirmed again meanwhile.
    if (waitedTicks_ >= kMostTicks) {
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    } else if (answering_ && answer_ == Answer::kConfirm && waitedTicks_ % kAgainTicks == 0) {
      gtk_dialog_response(GTK_DIALOG(dialog), Affirmative(GTK_DIALOG(dialog)));
    }
    return;
  }
  // A `prepare` that keeps answering false holds the answer back, but only until `waitedTicks_`
  // (counted from first sight) reaches 100; the dialog is then answered regardless.
  if (prepare_ && !prepare_(dialog) && waitedTicks_ < kMostTicks) return;
  answering_ = true;
  // The count restarts, so the dialog gets a fresh 100 ticks to close after the answer.
  waitedTicks_ = 0;
  if (answer_ == Answer::kEscape) {
    // The simulated key goes to whichever window holds the keyboard, so a dialog without it stays
    // open until cancelled above.
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
  } else {
    gtk_dialog_response(GTK_DIALOG(dialog), Affirmative(GTK_DIALOG(dialog)));
  }
}

void OnlyTheFilePrinter() {
  // The print dialog then lists no backend but the file printer.
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
}

ScreenWithTheKeyboard::ScreenWithTheKeyboard(const wxString& title) {
  screen_ = new TestScreen(title);
  auto* panel = new TestPanel(screen_);
  first_ = new TestField(panel);
  second_ = new TestField(panel);
  panel->Place(*first_);
  panel->Place(*second_);
  for (PlatformControl* control :
       {static_cast<PlatformControl*>(panel), static_cast<PlatformControl*>(first_),
        static_cast<PlatformControl*>(second_)}) {
    views_.push_back(std::make_unique<RecordingView>("control", log_));
    views_.back()->Adopt(control);
    views_.back()->Show();
  }
  screen_->ShowScreenWithKeyboard();
  [[maybe_unused]] const bool focused = static_cast<PlatformControl*>(second_)->SetFocus();
}

ScreenWithTheKeyboard::~ScreenWithTheKeyboard() {
  views_.clear();
  static_cast<PlatformControl*>(screen_)->Destroy();
  PumpPending();
}

bool ScreenWithTheKeyboard::HasTheKeyboard() const {
  // Both the library's focus and the toolkit window's own focus widget must agree on the second
  // field.
  return screen_->IsActive() && wxWindow::FindFocus() == second_ &&
         gtk_window_get_focus(ToolkitWindow()) == second_->GetHandle();
}

GtkWindow* ScreenWithTheKeyboard::ToolkitWindow() const { return GTK_WINDOW(screen_->GetHandle()); }

unsigned long DisplayWindowOf(wxWindow& window) {
  GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
  // A widget not yet realized has no GdkWindow and yields 0.
  return shown != nullptr ? GDK_WINDOW_XID(shown) : 0;
}

unsigned long KeyboardFocusWindow() {
  ::Window focus = None;
  int revert = 0;
  // This asks the X server directly, so it reflects the latest focus request before any event
  // about it arrives.
  XGetInputFocus(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), &focus, &revert);
  return focus;
}
