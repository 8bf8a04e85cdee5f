/*
 * Answers whether Shift, Control or Alt is held now from the toolkit's keyboard state, and
 * installs that query as the program's key state.
 */
#include "ui/desktop/ModifierKeys.h"

#include <wx/utils.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/KeyState.h"

bool DesktopModifierKeyDown(int key) {
  switch (key) {
    case kShiftKey:
      return wxGetKeyState(WXK_SHIFT);
    case kControlKey:
      return wxGetKeyState(WXK_CONTROL);
    case kAltKey:
      // Alt counts as held when either the Alt key or the Menu key is down.
      return wxGetKeyState(WXK_ALT) || wxGetKeyState(WXK_MENU);
    default:
      return false;
  }
}

void InstallModifierKeyQuery() { IfaceSeams().modifierKeys = &DesktopModifierKeyDown; }
