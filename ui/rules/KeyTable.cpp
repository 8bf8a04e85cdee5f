#include "ui/rules/KeyTable.h"

#include <array>

namespace {

// A condition of a row: the flag must be set, must be clear, or does not matter.
enum class When : unsigned char { kAny, kYes, kNo };

constexpr bool Holds(When when, bool flag) {
  return when == When::kAny || (when == When::kYes) == flag;
}

struct KeyRule {
  KeyStage stage;
  Key key;
  When shift;
  When control;
  When alt;
  When screenReader;
  When scaleToScreen;
  When textInput;
  When hasView;
  When oneLineField;
  KeyAction action;
  int number;
};

constexpr When A = When::kAny;
constexpr When Y = When::kYes;
constexpr When N = When::kNo;
constexpr KeyStage kDown = KeyStage::kKeyDown;
constexpr KeyStage kChar = KeyStage::kCharacter;

// ORDER MATTERS: the first row that matches decides; a key without a row passes on.
//   stage, key,              Shift Ctrl Alt  SR  scale text view line  action, number
constexpr KeyRule kRules[] = {
    // Tab: a text input and Alt+Tab keep the library's own Tab; without a view there is nothing
    // to move.
    {kDown, Key::kTab, A, A, Y, A, A, A, A, A, KeyAction::kPassOn, 0},
    {kDown, Key::kTab, A, A, A, A, A, A, N, A, KeyAction::kPassOn, 0},
    {kDown, Key::kTab, A, N, A, A, A, Y, A, A, KeyAction::kPassOn, 0},
    {kDown, Key::kTab, A, Y, A, A, A, A, A, A, KeyAction::kSwitchArea, 0},
    {kDown, Key::kTab, A, A, A, A, A, A, A, A, KeyAction::kMoveFocus, 0},
    // F6 alone switches to the next area; with a modifier it goes on to the character stage.
    {kDown, Key::kF6, N, N, N, A, A, A, A, A, KeyAction::kSwitchArea, 0},
    // F1 is the help key (GTK sends no help event).
    {kDown, Key::kF1, A, A, Y, Y, A, A, A, A, KeyAction::kSpeakName, 0},
    {kDown, Key::kF1, Y, N, A, A, A, A, A, A, KeyAction::kShowInstruction, 0},
    {kDown, Key::kF1, A, A, A, A, A, A, A, A, KeyAction::kShowHelp, 0},

    {kChar, Key::kEscape, A, A, A, A, A, A, A, A, KeyAction::kCancel, 0},
    // The function keys of the views; with Alt they are swallowed.
    {kChar, Key::kF2, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 2},
    {kChar, Key::kF3, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 3},
    {kChar, Key::kF5, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 5},
    {kChar, Key::kF6, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 6},
    {kChar, Key::kF7, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 7},
    {kChar, Key::kControlP, A, A, Y, A, A, A, Y, A, KeyAction::kFunctionKeyHeld, 7},
    {kChar, Key::kF2, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 2},
    {kChar, Key::kF3, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 3},
    {kChar, Key::kF5, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 5},
    {kChar, Key::kF6, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 6},
    {kChar, Key::kF7, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 7},
    {kChar, Key::kControlP, A, A, A, A, A, A, Y, A, KeyAction::kFunctionKey, 7},
    {kChar, Key::kF11, A, A, A, A, N, A, A, A, KeyAction::kToggleFullScreen, 0},
    {kChar, Key::kF12, A, A, A, Y, A, A, A, A, KeyAction::kToggleMenu, 0},
    {kChar, Key::kPageUp, A, A, A, A, A, A, A, A, KeyAction::kPageUp, 0},
    {kChar, Key::kPageDown, A, A, A, A, A, A, A, A, KeyAction::kPageDown, 0},
    {kChar, Key::kRight, A, A, Y, A, A, A, Y, A, KeyAction::kHistory, 1},
    {kChar, Key::kLeft, A, A, Y, A, A, A, Y, A, KeyAction::kHistory, 2},
    {kChar, Key::kEnd, A, A, Y, Y, A, A, A, A, KeyAction::kFocusRoundTrip, 0},
    // A one-line field has no lines to move between. The library would move the focus in the
    // arrow's direction, onto whatever window lies there (a row's panel that holds no input):
    // the focus stays on the field.
    {kChar, Key::kUp, A, A, A, A, A, A, A, Y, KeyAction::kSwallow, 0},
    {kChar, Key::kDown, A, A, A, A, A, A, A, Y, KeyAction::kSwallow, 0},
};

constexpr bool Matches(const KeyRule& rule, KeyStage stage, Key key, Modifiers modifiers,
                       KeyMode mode) {
  return rule.stage == stage && rule.key == key && Holds(rule.shift, modifiers.shift) &&
         Holds(rule.control, modifiers.control) && Holds(rule.alt, modifiers.alt) &&
         Holds(rule.screenReader, mode.screenReader) &&
         Holds(rule.scaleToScreen, mode.scaleToScreen) && Holds(rule.textInput, mode.textInput) &&
         Holds(rule.hasView, mode.hasView) && Holds(rule.oneLineField, mode.oneLineField);
}

constexpr std::array<std::string_view, static_cast<int>(Key::kOther) + 1> kKeyNames = {
    "Tab",  "Escape", "F1", "F2",   "F3",  "F4",        "F5",     "F6",
    "F7",   "F8",     "F9", "F10",  "F11", "F12",       "PageUp", "PageDown",
    "Left", "Right",  "Up", "Down", "End", "Control+P", "other"};

constexpr std::array<std::string_view, static_cast<int>(KeyAction::kSwallow) + 1> kActionNames = {
    "PassOn",          "SwitchArea",       "MoveFocus",      "ShowHelp",
    "ShowInstruction", "SpeakName",        "Cancel",         "FunctionKey",
    "FunctionKeyHeld", "ToggleFullScreen", "ToggleMenu",     "PageUp",
    "PageDown",        "History",          "FocusRoundTrip", "Swallow"};

}  // namespace

KeyDecision DecideKey(KeyStage stage, Key key, Modifiers modifiers, KeyMode mode) {
  for (const KeyRule& rule : kRules) {
    if (!Matches(rule, stage, key, modifiers, mode)) continue;
    const bool directed =
        rule.action == KeyAction::kSwitchArea || rule.action == KeyAction::kMoveFocus;
    return {rule.action, rule.number, directed && modifiers.shift};
  }
  return {};
}

std::string_view KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

std::string_view ActionName(KeyAction action) { return kActionNames[static_cast<int>(action)]; }
