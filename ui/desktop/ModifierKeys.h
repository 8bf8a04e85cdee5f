#pragma once
// The modifier-key query of the desktop (Shift, Control, Alt as core/iface/KeyState.h numbers
// them), installed at start-up as the program's key state, so that IsModifierKeyDown answers
// from the keyboard.

// Whether the key is held now: kShiftKey Shift, kControlKey Control, kAltKey Alt or Menu; false
// for any other number.
[[nodiscard]] bool DesktopModifierKeyDown(int key);

// Installs DesktopModifierKeyDown as IfaceSeams().modifierKeys.
void InstallModifierKeyQuery();
