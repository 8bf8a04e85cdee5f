#pragma once
// Whether a modifier key is held. The user interface installs the real key-state query at
// start-up; until then (and in tests that install nothing) no key is held.
#include <functional>

constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;  // Control, or Command
constexpr int kAltKey = 3;      // Alt, or Menu

using ModifierKeyQuery = std::function<bool(int key)>;

// True when the key (kShiftKey, kControlKey, kAltKey) is held; false for any other number.
bool IsModifierKeyDown(int key);

// Installs the key-state query; an empty function restores "nothing held".
void SetModifierKeyQuery(ModifierKeyQuery query);
