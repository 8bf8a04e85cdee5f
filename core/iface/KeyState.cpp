/*
 * Answers a modifier key's state through the installed query, refusing unknown key numbers.
 */
#include "core/iface/KeyState.h"

#include "core/iface/IfaceSeams.h"

bool IsModifierKeyDown(int key) {
  if (key != kShiftKey && key != kControlKey && key != kAltKey) return false;
  const auto& query = IfaceSeams().modifierKeys;
  return query && query(key);
}
