#include "core/iface/KeyState.h"

#include "core/util/ProgramContext.h"

bool IsModifierKeyDown(int key) {
  if (key != kShiftKey && key != kControlKey && key != kAltKey) return false;
  const auto& query = Program().modifierKeys;
  return query && query(key);
}
