#include "ui/keys/AreaWalk.h"

#include <cstddef>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/window.h>

#include "core/iface/PlatformServices.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

namespace area_walk {

namespace {

WxPlatformControl*& Remembered() {
  static WxPlatformControl* remembered = nullptr;
  return remembered;
}

WxPlatformControl* AreaControl(Area area) {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  if (top == nullptr) return nullptr;
  switch (area) {
    case Area::kContent:
      return top->ContentArea();
    case Area::kToolbar:
      return top->Toolbar();
    case Area::kMenu:
      return top->Menu();
    default:
      return nullptr;
  }
}

BaseController* ControllerOf(const WxPlatformControl* control) {
  BaseView* view = control != nullptr ? control->GetView() : nullptr;
  return view != nullptr ? view->Controller() : nullptr;
}

// The controller of the area around `from`: the one whose view shows in the area's control.
BaseController* AreaController(BaseController* from, Area area) {
  const WxPlatformControl* areaControl = AreaControl(area);
  if (areaControl == nullptr) return nullptr;
  for (BaseController* c = from; c != nullptr; c = c->Parent()) {
    BaseView* view = c->View();
    if (view != nullptr && view->Control() == areaControl) return c;
  }
  return nullptr;
}

bool IsBelow(const BaseController* controller, const BaseController* ancestor) {
  for (const BaseController* c = controller; c != nullptr; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}

// The child numbers from the root down to the controller.
std::vector<std::size_t> PlaceInTree(const BaseController& controller) {
  std::vector<std::size_t> place;
  for (const BaseController* c = &controller; c->Parent() != nullptr; c = c->Parent()) {
    const BaseController::ChildList* siblings = c->Parent()->Children();
    std::size_t index = 0;
    while (siblings != nullptr && index < siblings->size() && (*siblings)[index].get() != c)
      ++index;
    place.insert(place.begin(), index);
  }
  return place;
}

// Whether `a` comes before `b` in the walk's order (an ancestor before what it holds).
bool Precedes(const BaseController& a, const BaseController& b) {
  return PlaceInTree(a) < PlaceInTree(b);
}

// Text inputs, lists, check boxes and radios. The choices are known by their window's kind: the
// walk sits below the control families.
bool IsInputControl(const WxPlatformControl* control) {
  if (control == nullptr) return false;
  if (control->IsTextInput()) return true;
  const wxWindow* window = control->GetWindow();
  return dynamic_cast<const wxChoice*>(window) != nullptr ||
         dynamic_cast<const wxCheckBox*>(window) != nullptr ||
         dynamic_cast<const wxRadioButton*>(window) != nullptr;
}

// Whether the window holds controls of views other than `view`: a panel around stops of their
// own. A task entry's caption is part of the entry (it has the entry's view).
bool HoldsOtherControls(const wxWindow& window, const BaseView* view) {
  for (const wxWindow* child : window.GetChildren()) {
    const WxPlatformControl* held = control_registry::ControlOf(child);
    if (held != nullptr && held->GetView() != view) return true;
  }
  return false;
}

// A stop that holds the focus itself: not an area or a panel, which only pass it on to what
// they hold (the content's panel is the first stop of the form engine's walk).
bool IsLeafStop(BaseController& controller) {
  if (!IsFocusStop(controller)) return false;
  BaseView* view = controller.View();
  auto* control = view != nullptr ? dynamic_cast<WxPlatformControl*>(view->Control()) : nullptr;
  const wxWindow* window = control != nullptr ? control->GetWindow() : nullptr;
  return window != nullptr && dynamic_cast<WxControlFrame*>(control) == nullptr &&
         !HoldsOtherControls(*window, view);
}

bool IsInputStop(BaseController& controller) {
  if (!IsLeafStop(controller)) return false;
  BaseView* view = controller.View();
  return view != nullptr && IsInputControl(dynamic_cast<WxPlatformControl*>(view->Control()));
}

BaseController* FirstIn(BaseController& area, ControllerTest accept) {
  BaseController* found = area.NextInTree(nullptr, accept, IsHiddenController);
  return found != nullptr && found != &area && IsBelow(found, &area) ? found : nullptr;
}

BaseController* LastStopIn(BaseController& area) {
  BaseController* last = area.LastDescendant(IsHiddenController);
  if (last == nullptr || last == &area) return nullptr;
  if (!IsLeafStop(*last)) last = last->PreviousInTree(nullptr, IsLeafStop, nullptr);
  return last != nullptr && last != &area && IsBelow(last, &area) ? last : nullptr;
}

bool Focus(BaseController* target, const WxPlatformControl* now) {
  BaseView* view = target != nullptr ? target->OwnOrNearestView() : nullptr;
  if (view == nullptr || (now != nullptr && view == now->GetView())) return false;
  return view->Activate();
}

WxPlatformControl* CurrentControl() {
  WxEventHandler* dispatcher = WxEventHandler::Existing();
  return dispatcher != nullptr ? dynamic_cast<WxPlatformControl*>(dispatcher->Focus().Current())
                               : nullptr;
}

}  // namespace

Area AreaOf(const WxPlatformControl* control) {
  const wxWindow* window = control != nullptr ? control->GetWindow() : nullptr;
  for (const Area area : {Area::kContent, Area::kToolbar, Area::kMenu}) {
    const WxPlatformControl* areaControl = AreaControl(area);
    const wxWindow* areaWindow = areaControl != nullptr ? areaControl->GetWindow() : nullptr;
    if (areaWindow == nullptr) continue;
    for (const wxWindow* w = window; w != nullptr; w = w->GetParent()) {
      if (w == areaWindow) return area;
      if (w->IsTopLevel()) break;
    }
  }
  return Area::kNone;
}

bool TabLeavesArea(WxPlatformControl& control, bool backward) {
  const Area area = AreaOf(&control);
  BaseController* from = ControllerOf(&control);
  BaseController* areaController = AreaController(from, area);
  if (area == Area::kNone || from == nullptr || areaController == nullptr) return false;
  BaseController* next = backward ? from->PreviousInTree(nullptr, IsLeafStop, nullptr)
                                  : from->NextInTree(nullptr, IsLeafStop, IsHiddenController);
  if (next == nullptr || next == from || !IsBelow(next, areaController)) return true;
  // Round inside the area: its end was reached.
  return backward ? !Precedes(*next, *from) : !Precedes(*from, *next);
}

bool SettleAfterAreaSwitch(Area from, bool backward, bool byTab) {
  WxPlatformControl* now = CurrentControl();
  const Area to = AreaOf(now);
  if (to == Area::kNone || to == from) return false;
  BaseController* area = AreaController(ControllerOf(now), to);
  if (area == nullptr) return false;
  if (backward && byTab) return Focus(LastStopIn(*area), now);
  if (to != Area::kContent || ScreenReaderModeFlag()) return false;
  // Tab goes on to the content's first stop, so that a walk round the areas passes every one.
  if (byTab) return Focus(FirstIn(*area, IsLeafStop), now);
  WxPlatformControl* remembered = RememberedInContent();
  if (remembered != nullptr && remembered != now && AreaOf(remembered) == Area::kContent) {
    BaseView* view = remembered->GetView();
    if (view != nullptr && view->IsFocusable() && view->Activate()) return true;
  }
  BaseController* first = FirstIn(*area, IsInputStop);
  // A screen without an input is entered on its first stop.
  return Focus(first != nullptr ? first : FirstIn(*area, IsLeafStop), now);
}

bool WrappedInArea(const WxPlatformControl* previous, Area area, bool backward) {
  WxPlatformControl* now = CurrentControl();
  if (now == nullptr || now == previous || area == Area::kNone || AreaOf(now) != area) return false;
  BaseController* controller = ControllerOf(now);
  BaseController* areaController = AreaController(controller, area);
  if (areaController == nullptr) return false;
  // From inside the area only a walk that went round comes to its first (last) stop.
  const BaseController* end =
      backward ? LastStopIn(*areaController) : FirstIn(*areaController, IsLeafStop);
  return end != nullptr && end == controller;
}

void NoteFocused(WxPlatformControl* control) {
  if (IsInputControl(control) && AreaOf(control) == Area::kContent) Remembered() = control;
}

void Forget(const WxPlatformControl* control) {
  if (control != nullptr && control == Remembered()) Remembered() = nullptr;
}

WxPlatformControl* RememberedInContent() { return Remembered(); }

}  // namespace area_walk
