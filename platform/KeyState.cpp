/*
 * Keeps one process-wide key-state query, which is asked only about the three modifier numbers;
 * while none is installed, no key is held.
 */
#include "platform/KeyState.h"

#include <utility>

namespace {

ModifierKeyQuery& Query() {
  static ModifierKeyQuery query;
  return query;
}

}  // namespace

bool IsModifierKeyDown(int key) {
  if (key != kShiftKey && key != kControlKey && key != kAltKey) return false;
  return Query() && Query()(key);
}

void SetModifierKeyQuery(ModifierKeyQuery query) { Query() = std::move(query); }
