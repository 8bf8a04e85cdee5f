#include "ui/keys/KeyEvents.h"

#include <utility>

wxDEFINE_EVENT(EVT_HISTORY_NOTICE, wxCommandEvent);

namespace {

// Control+P as a character (the library's code for Control with a letter is its place in the
// alphabet).
constexpr int kControlP = 16;

// ORDER: the library's key codes of the keys both stages know.
constexpr std::pair<int, Key> kKeys[] = {
    {WXK_TAB, Key::kTab},
    {WXK_ESCAPE, Key::kEscape},
    {WXK_F1, Key::kF1},
    {WXK_F2, Key::kF2},
    {WXK_F3, Key::kF3},
    {WXK_F4, Key::kF4},
    {WXK_F5, Key::kF5},
    {WXK_F6, Key::kF6},
    {WXK_F7, Key::kF7},
    {WXK_F8, Key::kF8},
    {WXK_F9, Key::kF9},
    {WXK_F10, Key::kF10},
    {WXK_F11, Key::kF11},
    {WXK_F12, Key::kF12},
    {WXK_PAGEUP, Key::kPageUp},
    {WXK_PAGEDOWN, Key::kPageDown},
    {WXK_LEFT, Key::kLeft},
    {WXK_RIGHT, Key::kRight},
    {WXK_UP, Key::kUp},
    {WXK_DOWN, Key::kDown},
    {WXK_END, Key::kEnd},
    {WXK_NUMPAD_TAB, Key::kTab},
    {WXK_NUMPAD_PAGEUP, Key::kPageUp},
    {WXK_NUMPAD_PAGEDOWN, Key::kPageDown},
    {WXK_NUMPAD_LEFT, Key::kLeft},
    {WXK_NUMPAD_RIGHT, Key::kRight},
    {WXK_NUMPAD_UP, Key::kUp},
    {WXK_NUMPAD_DOWN, Key::kDown},
    {WXK_NUMPAD_END, Key::kEnd},
};

Key KeyOfCode(int code) {
  for (const auto& [wxCode, key] : kKeys)
    if (wxCode == code) return key;
  return Key::kOther;
}

}  // namespace

Key KeyOfKeyDown(const wxKeyEvent& event) { return KeyOfCode(event.GetKeyCode()); }

Key KeyOfCharacter(const wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  if (code == kControlP) return Key::kControlP;
  // Some input methods deliver the letter itself with Control held.
  if ((code == 'p' || code == 'P') && event.ControlDown()) return Key::kControlP;
  return KeyOfCode(code);
}

Modifiers ModifiersOf(const wxKeyEvent& event) {
  return {event.ShiftDown(), event.ControlDown(), event.AltDown()};
}

int ModifierFlagsOf(const wxKeyEvent& event) {
  return (event.ShiftDown() ? 1 : 0) | (event.ControlDown() ? 2 : 0) | (event.AltDown() ? 4 : 0);
}
