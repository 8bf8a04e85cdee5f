#pragma once
// Finds the platform control of a library window. Keyed by the window itself: window
// identifiers are not unique across the windows of a GTK program. A window enters with its
// control's construction and leaves when the control ends; a window that is being deleted has no
// control, so events that still arrive for it are left to the library.
#include <cstddef>

class WxPlatformControl;
class wxEvent;
class wxWindow;

namespace control_registry {

void Enter(wxWindow& window, WxPlatformControl& control);
void Remove(const wxWindow& window);

// The control of a window; null for none or a window being deleted.
WxPlatformControl* ControlOf(const wxWindow* window);
// The control of the window an event came from.
WxPlatformControl* ControlOfEvent(const wxEvent& event);
// The control of the window that follows this one among its siblings.
WxPlatformControl* ControlOfNextSibling(const wxWindow* window);

std::size_t Count();
// Forgets every entry (at exit, after the windows went).
void Release();

}  // namespace control_registry
