#include "ui/keys/WxEventHandler.h"

#include <optional>
#include <utility>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlDispatch.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/controls/WxText.h"
#include "ui/keys/AreaWalk.h"
#include "ui/keys/KeyEvents.h"
#include "ui/keys/TextPopup.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WindowRects.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

namespace {

std::unique_ptr<WxEventHandler>& Holder() {
  static std::unique_ptr<WxEventHandler> holder;
  return holder;
}

// One level of the factory's busy cursor around a control's hook: events that arrive meanwhile
// are consumed (every handler first asks whether the library is busy).
class FactoryBusy {
 public:
  FactoryBusy() : factory_(GetPlatformFactory()) {
    if (factory_ != nullptr) factory_->SetBusyCursor(true);
  }
  ~FactoryBusy() {
    if (factory_ != nullptr) factory_->SetBusyCursor(false);
  }
  FactoryBusy(const FactoryBusy&) = delete;
  FactoryBusy& operator=(const FactoryBusy&) = delete;

 private:
  AbstractPlatformFactory* factory_;
};

// Runs a control's hook on the event; true when the hook consumed it.
template <class Event, class Hook>
bool HookConsumes(Event& event, Hook hook) {
  event.Skip(false);
  {
    FactoryBusy busy;
    hook(event);
  }
  const bool consumed = !event.GetSkipped();
  event.Skip(false);
  return consumed;
}

WxPlatformControl* AsWx(PlatformControl* control) {
  return dynamic_cast<WxPlatformControl*>(control);
}

wxWindow* WindowOf(PlatformControl& control) {
  WxPlatformControl* wx = AsWx(&control);
  return wx != nullptr ? wx->GetWindow() : nullptr;
}

wxWindow* ContentWindow() {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  WxPlatformControl* content = top != nullptr ? top->ContentArea() : nullptr;
  return content != nullptr ? content->GetWindow() : nullptr;
}

void QueueToContent(wxEvent* event) {
  if (wxWindow* content = ContentWindow()) {
    event->SetEventObject(content);
    content->GetEventHandler()->QueueEvent(event);
  } else {
    delete event;
  }
}

bool ScaleToScreen() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory != nullptr && factory->GetScaleToScreen();
}

void SetModifierFlags(int flags) {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetKeyModifierFlags(flags);
}

void ToggleFullScreen() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  PlatformControl* main = factory != nullptr ? factory->GetMainScreen() : nullptr;
  auto* frame = main != nullptr ? dynamic_cast<wxTopLevelWindow*>(WindowOf(*main)) : nullptr;
  if (frame != nullptr) frame->ShowFullScreen(!frame->IsFullScreen(), wxFULLSCREEN_NOBORDER);
}

// What the key table reads of the moment for the focused control.
KeyMode ModeOf(WxPlatformControl& control) {
  const auto* field = dynamic_cast<const wxTextCtrl*>(control.GetWindow());
  return {ScreenReaderModeFlag(), ScaleToScreen(), control.IsTextInput(),
          control.GetView() != nullptr, field != nullptr && !field->IsMultiLine()};
}

}  // namespace

// --- life -------------------------------------------------------------------------------------

WxEventHandler& WxEventHandler::Get() {
  if (!Holder()) Holder().reset(new WxEventHandler());
  return *Holder();
}

WxEventHandler* WxEventHandler::Existing() { return Holder().get(); }

void WxEventHandler::Release() { Holder().reset(); }

namespace {

// The control base reaches the dispatcher and the screen stack through this; it holds nothing,
// so the dispatcher is still made on first use.
class DispatchForControls final : public ControlDispatch {
 public:
  void RegisterWindow(wxWindow& window) override { WxEventHandler::Get().RegisterWindow(window); }
  bool DispatcherExists() const override { return WxEventHandler::Existing() != nullptr; }
  void ForgetControl(WxPlatformControl& control, wxWindow* boundWindow) override {
    WxEventHandler* dispatcher = WxEventHandler::Existing();
    if (dispatcher == nullptr) return;
    dispatcher->ForgetControl(control);
    if (boundWindow != nullptr) dispatcher->UnregisterWindow(*boundWindow);
  }
  void ForgetArea(WxPlatformControl& control) override { WxControlScreen::ForgetArea(control); }
  bool TakeFocus(WxPlatformControl& control) override {
    return WxEventHandler::Get().Focus().SetFocus(&control, false);
  }
  WxPlatformControl* TopScreen() override { return WxControlScreen::GetTopScreen(); }
};

// Installed while the program's initialisers run, before any window exists: it touches nothing
// of the library.
[[maybe_unused]] const bool kDispatchInstalled = [] {
  static DispatchForControls dispatch;
  ControlDispatch::Install(&dispatch);
  return true;
}();

}  // namespace

namespace {

// Every dispatcher made gets a number of its own.
unsigned NextDispatcherNumber() {
  static unsigned made = 0;
  return ++made;
}

}  // namespace

WxEventHandler::WxEventHandler() : number_(NextDispatcherNumber()) {}

// Held messages are dropped, never shown: at exit there is no window left to show them over.
WxEventHandler::~WxEventHandler() { deferral_.DropAll(); }

template <typename Event, void (WxEventHandler::*Handler)(Event&)>
void WxEventHandler::Forward<Event, Handler>::operator()(Event& event) const {
  WxEventHandler* current = Existing();
  if (current == nullptr || current->number_ != dispatcher) {
    event.Skip();  // its dispatcher ended
    return;
  }
  (current->*Handler)(event);
}

template <typename Operation>
void WxEventHandler::ForEachBinding(Operation&& operation) {
  operation(wxEVT_NAVIGATION_KEY, navigationKey_);
  operation(wxEVT_SET_FOCUS, focus_);
  operation(wxEVT_KILL_FOCUS, focus_);
  operation(wxEVT_KEY_DOWN, keyDown_);
  operation(wxEVT_CHAR, char_);
  operation(wxEVT_LEFT_DOWN, leftDown_);
  operation(wxEVT_LEFT_UP, leftUp_);
  operation(wxEVT_RIGHT_DOWN, rightDown_);
  operation(wxEVT_HELP, help_);
}

void WxEventHandler::RegisterWindow(wxWindow& window) {
  ForEachBinding([&window](const auto& type, const auto& handler) { window.Bind(type, handler); });
}

void WxEventHandler::UnregisterWindow(wxWindow& window) {
  ForEachBinding(
      [&window](const auto& type, const auto& handler) { window.Unbind(type, handler); });
}

void WxEventHandler::ForgetControl(const PlatformControl& control) {
  ring_.Forget(&control);
  deferral_.Forget(&control);
  if (clicked_ == &control) clicked_ = nullptr;
  area_walk::Forget(dynamic_cast<const WxPlatformControl*>(&control));
}

// --- focus --------------------------------------------------------------------------------------

bool WxEventHandler::MayMoveFocusTo(WxPlatformControl* control, bool force) {
  wxWindow* window = control != nullptr ? control->GetWindow() : nullptr;
  if (window == nullptr || window->IsBeingDeleted()) return false;
  if (force) return true;
  WxControlScreen::FlushLayout();  // whether it can take the focus depends on the layout
  FactoryBusy busy;
  if (control->CanReceiveFocus()) return control->AcceptsControlFocus();
  [[maybe_unused]] const bool back = ring_.SetFocus(ring_.Current(), false);  // may be none
  return false;
}

bool WxEventHandler::MayMoveFocusToWindow(wxWindow* window) {
  for (; window != nullptr; window = window->GetParent()) {
    if (WxPlatformControl* control = control_registry::ControlOf(window))
      return MayMoveFocusTo(control, false);
    if (window->IsTopLevel()) break;
  }
  return true;
}

bool WxEventHandler::IsAlive(PlatformControl& control) {
  wxWindow* window = WindowOf(control);
  return window != nullptr && !window->IsBeingDeleted();
}

bool WxEventHandler::CanHoldFocus(PlatformControl& control) {
  WxControlScreen::FlushLayout();  // a noted layout may show or hide it
  wxWindow* window = WindowOf(control);
  return window != nullptr && window->IsShown() && window->IsEnabled();
}

bool WxEventHandler::GiveNativeFocus(PlatformControl& control) {
  wxWindow* window = WindowOf(control);
  if (window == nullptr) return false;
  WxControlScreen::FlushLayout();  // scrolled into view where the layout put it
  window->SetFocus();
  // What the program or a key gives the focus is seen, also where the toolkit reports no focus
  // change of its own (the scrolled frames' child focus does the rest, a click among them). An
  // area passes the focus on to one of its controls: that one is seen.
  wxWindow* focused = wxWindow::FindFocus();
  for (wxWindow* holder = focused; holder != nullptr && !holder->IsTopLevel();
       holder = holder->GetParent()) {
    WxPlatformControl* held = control_registry::ControlOf(holder);
    if (held == nullptr) continue;
    if (dynamic_cast<WxControlFrame*>(held) == nullptr) ScrollIntoViews(*holder);
    break;
  }
  return focused == window;
}

void WxEventHandler::FocusNextSibling(PlatformControl& control) {
  WxControlScreen::FlushLayout();
  wxWindow* window = WindowOf(control);
  for (wxWindow* sibling = window != nullptr ? window->GetNextSibling() : nullptr;
       sibling != nullptr; sibling = sibling->GetNextSibling()) {
    WxPlatformControl* next = control_registry::ControlOf(sibling);
    if (next != nullptr && sibling->IsShown() && sibling->IsEnabled() && sibling->AcceptsFocus()) {
      sibling->SetFocus();
      return;
    }
  }
}

void WxEventHandler::SetFocusState(PlatformControl& control, bool focused) {
  if (WxPlatformControl* wx = AsWx(&control)) wx->SetFocusState(focused);
}

// --- handlers -----------------------------------------------------------------------------------

void WxEventHandler::OnFocusEvent(wxFocusEvent& event) {
  event.Skip();
  const bool gained = event.GetEventType() == wxEVT_SET_FOCUS;
  WxPlatformControl* control = control_registry::ControlOfEvent(event);
  // The program moves the focus itself under its busy cursor (a click, a field's Tab, a screen
  // that opens): the ring keeps its own record then, but what a screen reader reads of the
  // focused control, and the status line, follow the focus all the same.
  if (!wxIsBusy()) ring_.NoteFocusEvent(control, gained);
  if (!gained || control == nullptr) return;
  area_walk::NoteFocused(control);
  control->UpdateAccessible();
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->ShowFocusInfo(control);
}

void WxEventHandler::OnNavigationKey(wxNavigationKeyEvent& event) {
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;  // one layout for whatever the key changes
  WxPlatformControl* from = control_registry::ControlOfEvent(event);
  WxPlatformControl* current = AsWx(ring_.Current());
  if (current == nullptr) {
    event.Skip();
    return;
  }
  if (from != nullptr && from->IsTextInput() != current->IsTextInput()) {
    // The library moved between a text input and another control: the Tab goes through the
    // key-down rules of the current control instead.
    if (wxWindow* window = current->GetWindow()) {
      auto* tab = new wxKeyEvent(wxEVT_KEY_DOWN);
      tab->m_keyCode = WXK_TAB;
      tab->SetControlDown(wxGetKeyState(WXK_CONTROL));
      tab->SetShiftDown(wxGetKeyState(WXK_SHIFT));
      tab->SetEventObject(window);
      window->GetEventHandler()->QueueEvent(tab);
    }
    event.Skip();
    return;
  }
  if (HookConsumes(event, [current](wxNavigationKeyEvent& e) { current->OnFocusChange(e); }))
    return;
  event.Skip();
}

namespace {

// Whether the control stands in a screen's window (the main window, a popup, a dialog of the
// program's own), not in a window of its own beside them.
bool OnAScreen(WxPlatformControl& control) {
  wxWindow* window = control.GetWindow();
  wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
  return top == nullptr ||
         dynamic_cast<WxControlScreen*>(control_registry::ControlOf(top)) != nullptr;
}

}  // namespace

void WxEventHandler::OnKeyDown(wxKeyEvent& event) {
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;  // one layout for whatever the key changes
  if (PlatformControl* splash = CurrentSplashControl()) {
    splash->Destroy();
    return;
  }
  WxPlatformControl* current = KeyHolder(event);
  if (current == nullptr) return;
  if (HookConsumes(event, [current](wxKeyEvent& e) { current->OnEvent(e); })) return;

  // A window that is no screen (the note) goes round its own parts with Tab: the toolkit's.
  if (KeyOfKeyDown(event) == Key::kTab && !OnAScreen(*current)) {
    event.Skip();
    return;
  }
  BaseView* view = current->GetView();
  const KeyMode mode = ModeOf(*current);
  const KeyDecision decision =
      DecideKey(KeyStage::kKeyDown, KeyOfKeyDown(event), ModifiersOf(event), mode);
  switch (decision.action) {
    case KeyAction::kSwitchArea:
      if (view != nullptr) SwitchArea(*current, decision.backward, false);
      return;
    case KeyAction::kMoveFocus: {
      // At an area's end the Tab goes on to the next area instead of round inside this one.
      if (area_walk::TabLeavesArea(*current, decision.backward)) {
        SwitchArea(*current, decision.backward, true);
        return;
      }
      const area_walk::Area area = area_walk::AreaOf(current);
      [[maybe_unused]] const bool moved = view->MoveFocus(decision.backward);
      FollowNativeFocus();
      if (area_walk::WrappedInArea(current, area, decision.backward)) {
        if (auto* now = AsWx(ring_.Current())) SwitchArea(*now, decision.backward, true);
      }
      return;
    }
    case KeyAction::kSpeakName:
      if (!SpeakName(*current)) event.Skip();
      return;
    case KeyAction::kShowInstruction:
    case KeyAction::kShowHelp:
      ShowHelpOf(current, event.ShiftDown(), event.ControlDown());
      return;
    default:
      break;
  }
  // Tab in a field passes to the library, whose navigation event then leaves the field through
  // its own hook (validated and stored). GTK moves the focus itself and raises no such event, so
  // the Tab becomes that event here; a consumed one keeps GTK from moving the focus as well.
  if (KeyOfKeyDown(event) == Key::kTab && current->IsTextInput() && view != nullptr &&
      !event.ControlDown() && !event.AltDown() && current->GetWindow() != nullptr) {
    wxNavigationKeyEvent navigation;
    navigation.SetDirection(!event.ShiftDown());
    navigation.SetFromTab(true);
    navigation.SetCurrentFocus(current->GetWindow());
    navigation.SetEventObject(current->GetWindow());
    OnNavigationKey(navigation);
    if (!navigation.GetSkipped()) return;
  }
  event.Skip();
}

WxPlatformControl* WxEventHandler::KeyHolder(const wxKeyEvent& event) {
  WxPlatformControl* current = AsWx(ring_.Current());
  // A key belongs to the control it came to. The toolkit may have given that one the focus on
  // its own (a screen that opens on its title, the sibling of a control that could not take
  // it): the ring follows, so that the key's Tab goes on from there and not from elsewhere.
  WxPlatformControl* holder = control_registry::ControlOfEvent(event);
  if (holder == nullptr || holder == current || dynamic_cast<WxControlFrame*>(holder) != nullptr)
    return current;
  wxWindow* window = holder->GetWindow();
  wxWindow* focused = wxWindow::FindFocus();
  const bool holds = focused != nullptr && window != nullptr &&
                     (focused == window || window->IsDescendant(focused));
  if (!holds || !IsAlive(*holder) || !CanHoldFocus(*holder)) return current;
  ring_.SetCurrent(holder);
  return holder;
}

void WxEventHandler::SwitchArea(WxPlatformControl& from, bool backward, bool byTab) {
  BaseView* view = from.GetView();
  if (view == nullptr) return;
  const area_walk::Area area = area_walk::AreaOf(&from);
  // A refused switch leaves the focus where it is; its messages were shown.
  if (!view->SwitchArea(backward)) return;
  [[maybe_unused]] const bool settled = area_walk::SettleAfterAreaSwitch(area, backward, byTab);
  FollowNativeFocus();
}

void WxEventHandler::FollowNativeFocus() {
  // A stop whose window cannot hold the focus passes it to the next sibling (a group's panel in
  // screen-reader mode): what holds it is what the next key moves on from.
  WxPlatformControl* native = nullptr;
  for (wxWindow* w = wxWindow::FindFocus(); w != nullptr && native == nullptr && !w->IsTopLevel();
       w = w->GetParent())
    native = control_registry::ControlOf(w);
  if (native == nullptr || native == ring_.Current() ||
      dynamic_cast<WxControlFrame*>(native) != nullptr || !IsAlive(*native))
    return;
  ring_.SetCurrent(native);
}

void WxEventHandler::OnChar(wxKeyEvent& event) {
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;  // one layout for whatever the key changes
  WxPlatformControl* current = AsWx(ring_.Current());
  if (current == nullptr) return;
  if (HookConsumes(event, [current](wxKeyEvent& e) { current->OnChar(e); })) return;

  BaseView* view = current->GetView();
  const KeyMode mode = ModeOf(*current);
  const KeyDecision decision =
      DecideKey(KeyStage::kCharacter, KeyOfCharacter(event), ModifiersOf(event), mode);
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  switch (decision.action) {
    case KeyAction::kCancel:
      if (top != nullptr) top->Cancel();
      return;
    case KeyAction::kFunctionKey:
    case KeyAction::kFunctionKeyHeld: {
      if (!view->AcceptsKey(decision.number)) {
        event.Skip();
        return;
      }
      SetModifierFlags(ModifierFlagsOf(event));
      if (decision.action == KeyAction::kFunctionKey) {
        // A function key is always taken, whatever its command did.
        [[maybe_unused]] const bool taken =
            view->KeyCommand(static_cast<ViewCommand>(decision.number), event.ShiftDown());
      }
      SetModifierFlags(0);
      return;
    }
    case KeyAction::kToggleFullScreen:
      ToggleFullScreen();
      return;
    case KeyAction::kToggleMenu:
      if (auto* menu = top != nullptr ? dynamic_cast<TaskMenuArea*>(top->Menu()) : nullptr) {
        menu->ToggleMenu();
        return;
      }
      event.Skip();
      return;
    case KeyAction::kPageUp:
      QueueToContent(new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEUP));
      return;
    case KeyAction::kPageDown:
      QueueToContent(new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEDOWN));
      return;
    case KeyAction::kHistory:
      if (!view->KeyDown(decision.number)) {
        event.Skip();
        return;
      }
      {
        auto* notice = new wxCommandEvent(EVT_HISTORY_NOTICE);
        notice->SetInt(decision.number);
        QueueToContent(notice);
      }
      return;
    case KeyAction::kFocusRoundTrip: {
      WxPlatformControl* content = top != nullptr ? top->ContentArea() : nullptr;
      BaseView* contentView = content != nullptr ? content->GetView() : nullptr;
      if (contentView != nullptr && contentView->MoveFocus(false)) {
        if (BaseView* focused = BaseView::FocusedView()) {
          [[maybe_unused]] const bool back = focused->MoveFocus(true);
        }
      }
      event.Skip();
      return;
    }
    case KeyAction::kSwallow:
      return;
    default:
      event.Skip();
      return;
  }
}

void WxEventHandler::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  clicked_ = control_registry::ControlOfEvent(event);
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;
  deferral_.SetDeferring(true);
  // A refusal has put the focus back; the click still reaches the library.
  [[maybe_unused]] const bool may =
      MayMoveFocusToWindow(dynamic_cast<wxWindow*>(event.GetEventObject()));
}

void WxEventHandler::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;
  deferral_.SetDeferring(false);
  if (PlatformControl* refocus = deferral_.Flush()) {
    [[maybe_unused]] const bool focused = ring_.SetFocus(refocus, true);
  }
}

void WxEventHandler::OnRightDown(wxMouseEvent& event) {
  if (wxIsBusy()) return;
  PlatformControl* current = ring_.Current();
  if (current != nullptr && control_registry::ControlOfEvent(event) == current) event.Skip();
}

void WxEventHandler::OnHelp(wxHelpEvent& event) {
  if (wxIsBusy()) return;
  const ScreenLayoutBatch layout;  // one layout for whatever the key changes
  ShowHelpOf(control_registry::ControlOfEvent(event), wxGetKeyState(WXK_SHIFT),
             wxGetKeyState(WXK_CONTROL));
}

void WxEventHandler::ShowHelpOf(WxPlatformControl* control, bool shift, bool controlKey) {
  BaseView* view = control != nullptr ? control->GetView() : nullptr;
  if (view == nullptr) return;
  if (!shift || controlKey) {
    view->ShowHelp();
    return;
  }
  PlatformControl* noted = ring_.Current();
  view->ShowInstruction();
  if (!ScreenReaderModeFlag()) KeepKeyboardOnTopScreen(noted);
}

void WxEventHandler::KeepKeyboardOnTopScreen(PlatformControl* noted) {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  if (top == nullptr) return;
  if (!top->IsActiveScreen()) {
    top->Activate();
  } else if (noted != nullptr) {
    // A control that refuses keeps the focus where it is.
    [[maybe_unused]] const bool back = ring_.SetFocus(noted, false);
  }
}

bool WxEventHandler::SpeakName(WxPlatformControl& control) {
  if (control.GetView() == nullptr) return false;
  std::string text = control.GetAccessibleName();
  const std::string description = control.GetAccessibleDescription();
  if (!description.empty()) text += "\n" + description;
  wxWindow* window = control.GetWindow();
  ShowTextPopup(text, window != nullptr ? window->GetScreenPosition() : wxGetMousePosition());
  return true;
}

// --- free functions -----------------------------------------------------------------------------

void RepaintOnTopScreen(WxPlatformControl& control, const wxRect* rect) {
  wxWindow* window = control.GetWindow();
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  wxWindow* screen = top != nullptr ? top->GetWindow() : nullptr;
  if (window == nullptr || screen == nullptr) return;
  wxRect area = window->GetRect();
  if (rect != nullptr && *rect != wxRect(-1, -1, -1, -1)) area = *rect;
  // From the positions up the parent chain, clipped to what shows: the display server is never
  // asked. A control of another window (a popup's, under the top screen) repaints in its own.
  std::optional<wxRect> shown = VisibleRectInAncestor(*window, area, *screen);
  wxWindow* target = screen;
  if (!shown) {
    target = wxGetTopLevelParent(window);
    if (target == nullptr || target == window) return;
    shown = VisibleRectInAncestor(*window, area, *target);
  }
  if (!shown || shown->IsEmpty()) return;
  ++WxControlScreen::Work().repaints;
  // Not the window's own Refresh: a top-level window's repaints the whole window whatever
  // rectangle it is given (the task list, the bars and the whole screen at every moved row). The
  // window's client area repaints the rectangle alone, with whatever lies under it.
  target->wxWindow::Refresh(true, &*shown);
}
