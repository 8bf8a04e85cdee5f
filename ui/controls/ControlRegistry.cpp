/*
 * Keeps one map for the whole program from a window's address to its platform control. Entering a
 * window again replaces its control. Lookups answer null for a window that never entered, was
 * removed or is being deleted.
 */
#include "ui/controls/ControlRegistry.h"

#include <unordered_map>

#include <wx/event.h>
#include <wx/window.h>

namespace control_registry {
namespace {

std::unordered_map<const wxWindow*, WxPlatformControl*>& Entries() {
  // Made on first use, so it exists before any window enters; 100 is only the starting bucket
  // count.
  static std::unordered_map<const wxWindow*, WxPlatformControl*> entries(100);
  return entries;
}

}  // namespace

void Enter(wxWindow& window, WxPlatformControl& control) { Entries()[&window] = &control; }

void Remove(const wxWindow& window) { Entries().erase(&window); }

WxPlatformControl* ControlOf(const wxWindow* window) {
  if (window == nullptr) return nullptr;
  const auto found = Entries().find(window);
  if (found == Entries().end() || window->IsBeingDeleted()) return nullptr;
  return found->second;
}

WxPlatformControl* ControlOfEvent(const wxEvent& event) {
  // An event from something that is not a window casts to null, which ControlOf answers with null.
  return ControlOf(dynamic_cast<const wxWindow*>(event.GetEventObject()));
}

WxPlatformControl* ControlOfNextSibling(const wxWindow* window) {
  return window != nullptr ? ControlOf(window->GetNextSibling()) : nullptr;
}

std::size_t Count() { return Entries().size(); }

void Release() { Entries().clear(); }

}  // namespace control_registry
