#pragma once
// Whether a modifier key is held. The user interface installs the real key-state query at
// start-up (IfaceSeams().modifierKeys); until then (and in tests that install nothing) no key
// is held.

constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;  // Control, or Command
constexpr int kAltKey = 3;      // Alt, or Menu

// True when the key (kShiftKey, kControlKey, kAltKey) is held; false for any other number.
[[nodiscard]] bool IsModifierKeyDown(int key);
