#include "ui/screens/WxControlScreen.h"

#include <utility>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlFrame.h"

namespace {

WxControlScreen*& Top() {
  static WxControlScreen* top = nullptr;
  return top;
}

constexpr int kStatusFields = 2;

// The open layout batches and whether the top screen's layout was asked for inside them.
struct LayoutBatches {
  int depth = 0;
  bool pending = false;
  long outermostBegun = 0;
};

LayoutBatches& Batches() {
  static LayoutBatches batches;
  return batches;
}

// A layout noted while a dialog's own event loop runs inside the batch (a refused value's
// message) is done when that loop goes idle, not only once the dialog is answered.
void FlushAtIdle() {
  static wxAppConsole* bound = nullptr;
  wxAppConsole* app = wxAppConsole::GetInstance();
  if (app == nullptr || app == bound) return;
  bound = app;
  app->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
    event.Skip();
    WxControlScreen::FlushLayout();
  });
}

// Whether a click that brought the window back put the native focus on a control below `window`
// other than `remembered` (the toolkit may report the activation only after the click moved the
// focus), not on a frame that only passes it on.
bool FocusedByClick(const wxWindow* window, const PlatformControl* remembered) {
  wxWindow* focused = wxWindow::FindFocus();
  if (window == nullptr || focused == nullptr || !window->IsDescendant(focused)) return false;
  for (wxWindow* w = focused; w != nullptr && w != window; w = w->GetParent()) {
    if (WxPlatformControl* control = control_registry::ControlOf(w))
      return control != remembered && dynamic_cast<WxControlFrame*>(control) == nullptr &&
             control == WxEventHandler::Get().ClickedSinceDeactivation();
  }
  return false;
}

// Whether the toolkit's focus in the screen's window is in the control's window (a window it is
// made of included); a window without a focus of its own says nothing against it.
bool HoldsNativeFocus(const wxWindow& screen, const wxWindow& control) {
  GtkWidget* window = screen.GetHandle();
  GtkWidget* focus = window != nullptr && GTK_IS_WINDOW(window)
                         ? gtk_window_get_focus(GTK_WINDOW(window))
                         : nullptr;
  GtkWidget* held = control.GetHandle();
  return focus == nullptr || held == nullptr || focus == held ||
         gtk_widget_is_ancestor(focus, held);
}

}  // namespace

WxControlScreen::WxControlScreen(wxWindow* window, bool registerWithDispatcher)
    : WxPlatformControl(window, registerWithDispatcher), previous_(Top()) {
  // A noted layout belongs to the screen that was on top when it was asked for.
  FlushLayout();
  Top() = this;
  if (window != nullptr) {
    window->Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
      event.Skip();
      HandleActivation(event.GetActive());
    });
  }
}

WxControlScreen::~WxControlScreen() { Unlink(); }

WxControlScreen* WxControlScreen::GetTopScreen() { return Top(); }

// Off the stack, wherever the screen stands in it: a screen above it now rests on the one below.
void WxControlScreen::Unlink() {
  if (!std::exchange(linked_, false)) return;
  if (Top() == this) {
    Batches().pending = false;  // the screen it was for goes
    Top() = previous_;
    return;
  }
  for (WxControlScreen* screen = Top(); screen != nullptr; screen = screen->previous_) {
    if (screen->previous_ == this) {
      screen->previous_ = previous_;
      return;
    }
  }
}

void WxControlScreen::ForgetArea(const WxPlatformControl& control) {
  for (WxControlScreen* screen = Top(); screen != nullptr; screen = screen->previous_) {
    if (screen->content_ == &control) screen->content_ = nullptr;
    if (screen->context_ == &control) screen->context_ = nullptr;
    if (screen->menu_ == &control) screen->menu_ = nullptr;
    if (screen->toolbar_ == &control) screen->toolbar_ = nullptr;
    if (screen->remembered_ == &control) {
      screen->remembered_ = nullptr;
      screen->rememberedInside_ = {};
    }
  }
}

void WxControlScreen::RelayoutScreen() {
  ++Work().requests;
  if (Batches().depth > 0) {
    Batches().pending = true;
    FlushAtIdle();
    return;
  }
  Batches().pending = false;
  ++Work().layouts;
  WxPlatformControl::RelayoutScreen();
}

void WxControlScreen::FlushLayout() {
  if (!std::exchange(Batches().pending, false)) return;
  WxControlScreen* top = GetTopScreen();
  if (top == nullptr) return;
  ++Work().layouts;
  top->WxPlatformControl::RelayoutScreen();
}

WxControlScreen::WorkCounts& WxControlScreen::Work() {
  static WorkCounts counts;
  return counts;
}

ScreenLayoutBatch::ScreenLayoutBatch() {
  if (Batches().depth++ == 0) ++Batches().outermostBegun;
}

long ScreenLayoutBatch::OutermostBegun() { return Batches().outermostBegun; }

ScreenLayoutBatch::~ScreenLayoutBatch() {
  if (--Batches().depth == 0) WxControlScreen::FlushLayout();
}

namespace {

WxPlatformControl* Store(WxPlatformControl*& slot, WxPlatformControl* control) {
  WxPlatformControl* previous = slot;
  if (control != nullptr) slot = control;
  return previous;
}

}  // namespace

WxPlatformControl* WxControlScreen::SetContentArea(WxPlatformControl* control) {
  return Store(content_, control);
}

WxPlatformControl* WxControlScreen::SetContextArea(WxPlatformControl* control) {
  return Store(context_, control);
}

WxPlatformControl* WxControlScreen::SetMenu(WxPlatformControl* control) {
  return Store(menu_, control);
}

WxPlatformControl* WxControlScreen::SetToolbar(WxPlatformControl* control) {
  return Store(toolbar_, control);
}

void WxControlScreen::Cancel() {
  auto* holder = dynamic_cast<CommitBarHolder*>(content_);
  WxPlatformControl* bar = holder != nullptr ? holder->CommitBar() : nullptr;
  wxWindow* barWindow = bar != nullptr ? bar->GetWindow() : nullptr;
  if (barWindow == nullptr) return;
  CommandButton* cancel = nullptr;
  for (wxWindow* child : barWindow->GetChildren()) {
    auto* button = dynamic_cast<CommandButton*>(control_registry::ControlOf(child));
    if (button != nullptr && button->CommandCode() == CommandButton::kCancelCommand)
      cancel = button;
  }
  if (cancel != nullptr) cancel->Click();
}

void WxControlScreen::Activate() {
  if (active_) return;
  active_ = true;
  if (wxWindow* window = GetWindow()) {
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, window->GetId());
    event->SetEventObject(window);
    window->GetEventHandler()->QueueEvent(event);
  }
}

void WxControlScreen::Deactivate() {
  if (!active_) return;
  active_ = false;
  if (wxWindow* window = GetWindow()) {
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, window->GetId());
    event->SetEventObject(window);
    window->GetEventHandler()->QueueEvent(event);
  }
}

void WxControlScreen::HandleActivation(bool active) {
  if (handlingActivation_) return;
  handlingActivation_ = true;
  if (wxWindow* window = GetWindow()) window->Refresh();
  active_ = active;
  if (!active) {
    RememberFocus();
  } else if (GetTopScreen() == this) {
    RestoreFocus();
    OnActivated();
  } else {
    if (WxControlScreen* top = GetTopScreen()) top->Activate();
    // The popup on top has the keyboard: what this screen remembered is spent.
    WxEventHandler::Get().Focus().Remember(std::exchange(remembered_, nullptr), false);
    rememberedInside_ = {};
    OnActivated();
  }
  handlingActivation_ = false;
}

void WxControlScreen::RememberFocus() {
  WxEventHandler& dispatcher = WxEventHandler::Get();
  dispatcher.ForgetClick();
  FocusRing& ring = dispatcher.Focus();
  PlatformControl* focused = ring.Current();
  const auto* control = dynamic_cast<const WxPlatformControl*>(focused);
  wxWindow* held = control != nullptr ? control->GetWindow() : nullptr;
  // A control of another window (a popup whose first control took the focus before this screen
  // heard it lost the keyboard) is not this screen's to remember.
  if (held == nullptr || GetWindow() == nullptr || wxGetTopLevelParent(held) != GetWindow()) return;
  // Nor is the screen's own window (a dialog screen's view takes the focus as it opens), or a
  // control the toolkit has moved the focus away from inside the window (a dialog screen's
  // controls take Tab from the toolkit): the control the toolkit has focused is where the focus
  // goes back (the gate keeps it, WindowGate.h).
  if (held == GetWindow() || !HoldsNativeFocus(*GetWindow(), *held)) return;
  rememberedInside_ = KeptFocus(GetWindow());
  if (remembered_ == focused) return;
  ring.Remember(std::exchange(remembered_, focused), false);
  ring.Remember(focused, true);
}

void WxControlScreen::RestoreFocus() {
  if (remembered_ == nullptr) return;
  FocusRing& ring = WxEventHandler::Get().Focus();
  // A control that ended left the ring; a click chose another.
  if (!ring.IsRemembered(remembered_) || FocusedByClick(GetWindow(), remembered_)) {
    ring.Remember(std::exchange(remembered_, nullptr), false);
    rememberedInside_ = {};
    return;
  }
  if (GetWindow() != nullptr && KeyboardIsElsewhere(*GetWindow())) {
    // Focusing a control through the library raises its window over the one that has the
    // keyboard (a box above): the control is only focused inside its own window, and the memory
    // stays for the screen's taking the keyboard.
    rememberedInside_.Restore();
    return;
  }
  PlatformControl* remembered = std::exchange(remembered_, nullptr);
  ring.Remember(remembered, false);
  rememberedInside_ = {};
  // The ring may count it focused still (the toolkit dropped its focus under a busy cursor, when
  // the ring does not follow): then it is only focused again.
  [[maybe_unused]] const bool back = ring.SetFocus(remembered, ring.Current() == remembered);
}

void WxControlScreen::ShowFocusInfo(WxPlatformControl* control) {
  if (auto* frame = dynamic_cast<wxFrame*>(GetWindow())) ShowFocusInfoOnFrame(*frame, control);
}

void WxControlScreen::ShowFocusInfoOnFrame(wxFrame& frame, WxPlatformControl* control) {
  wxStatusBar* status = frame.GetStatusBar();
  if (!ScreenReaderModeFlag()) {
    if (status != nullptr) {
      frame.SetStatusBar(nullptr);
      status->Destroy();
      frame.Layout();
    }
    return;
  }
  if (status == nullptr) {
    status = frame.CreateStatusBar(kStatusFields, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    MarkAsStatusLine(*status);
    frame.Layout();
  }
  if (handlingActivation_ || control == nullptr) return;
  const std::string name = control->GetAccessibleName();
  const std::string description = control->GetAccessibleDescription();
  status->SetStatusText(ToWx(name), 0);
  status->SetStatusText(ToWx(description), 1);
  // The library draws the fields itself: the line is read over the accessibility bus as its name
  // and description.
  SetAccessibleText(*status, name, description);
}

void WxControlScreen::SetText(std::string_view text) {
  title_ = std::string(text);
  wxWindow* window = GetWindow();
  if (window == nullptr) return;
  const wxString shown = ToWx(MakeDisplayString(text));
  if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window)) {
    topLevel->SetTitle(shown);
  } else {
    window->SetLabel(shown);
  }
}

void WxControlScreen::Select() {
  if (wxWindow* window = GetWindow()) window->SetFocus();
}

void WxControlScreen::Disable() {
  if (wxWindow* window = GetWindow(); window != nullptr && window->IsEnabled()) RememberFocus();
  WxPlatformControl::Disable();
}

void WxControlScreen::Enable() {
  WxPlatformControl::Enable();
  RestoreFocus();
}

// Destroy of a screen: off the stack; the control ends; a pen that placed controls in this
// screen places them in the previous one; the screen left on top is activated.
void WxControlScreen::EndControl() {
  WxControlScreen* previous = previous_;
  Unlink();
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    Pen& pen = factory->GetPen();
    if (pen.GetParent() == this) pen.SetParent(previous);
  }
  WxPlatformControl::EndControl();  // may delete this object: nothing of it is used after
  if (WxControlScreen* top = GetTopScreen()) top->Activate();
}
