// The keyboard dispatcher's key table: (stage, key, modifiers, mode) -> what happens.
#include "ui/rules/KeyTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table is asked at two stages and one key can get two answers: Escape passes at kDown but
// cancels at kChar, and Shift+F6 passes at kDown but is function key 6 at kChar.
constexpr KeyStage kDown = KeyStage::kKeyDown;
constexpr KeyStage kChar = KeyStage::kCharacter;

// Each constant sets the flags its name lists: the first flag is the one kShift sets, the second
// kCtrl's and the third kAlt's, so kCtrlShift is {true, true, false}.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kCtrlShift{true, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kShiftAlt{true, false, true};
constexpr Modifiers kCtrlAlt{false, true, true};

// Modes: a view on a button, a view on a text input, no view; with screen reader or scaling.
constexpr KeyMode kButton{false, false, false, true};
// The rows show what the flags decide: the first (kReader against kButton) turns Alt+F1 into
// kSpeakName and F12 into kToggleMenu; the second (kScaled) makes F11 pass; the third makes Tab
// pass on instead of moving the focus; the fourth false (kNoView) makes most keys pass; the fifth
// swallows Up and Down, since kLines differs from kText only there and lets Up pass. Four-value
// modes leave the fifth at its default.
constexpr KeyMode kText{false, false, true, true, true};
constexpr KeyMode kLines{false, false, true, true, false};  // a field of several lines
constexpr KeyMode kReaderLabel{true, false, false, true, true};
constexpr KeyMode kNoView{false, false, false, false};
constexpr KeyMode kReader{true, false, false, true};
constexpr KeyMode kScaled{false, true, false, true};
constexpr KeyMode kReaderScaled{true, true, false, true};

// One expected decision; number and backward are compared on every row, so rows where they carry
// no meaning still state 0 and false.
struct KeyCase {
  const char* name;
  KeyStage stage;
  // Control+P is its own key value, yet the table answers for it as for F7 (number 7), and with
  // Alt as held F7.
  Key key;
  Modifiers modifiers;
  KeyMode mode;
  // kFunctionKeyHeld is the answer when Alt is down with a function key: the number is kept but it
  // differs from kFunctionKey.
  KeyAction action;
  // The function key's number for kFunctionKey and kFunctionKeyHeld (Alt+F2 gives 2); for kHistory
  // it is 1 for Alt+Right and 2 for Alt+Left; otherwise 0.
  int number;
  // True in only two rows, Shift+Tab on a button and Control+Shift+Tab; Shift+Tab in a text input
  // passes on with backward false.
  bool backward;
};

// clang-format off
const KeyCase kCases[] = {
    // Tab at key-down
    {"TabInTextInputPassesToTheLibrary",      kDown, Key::kTab, kNone,      kText,   KeyAction::kPassOn,     0, false},
    {"ShiftTabInTextInputPasses",             kDown, Key::kTab, kShift,     kText,   KeyAction::kPassOn,     0, false},
    {"ControlTabInTextInputSwitchesArea",     kDown, Key::kTab, kCtrl,      kText,   KeyAction::kSwitchArea, 0, false},
    {"ControlShiftTabSwitchesAreaBackward",   kDown, Key::kTab, kCtrlShift, kText,   KeyAction::kSwitchArea, 0, true},
    {"TabOnButtonMovesFocus",                 kDown, Key::kTab, kNone,      kButton, KeyAction::kMoveFocus,  0, false},
    {"ShiftTabOnButtonMovesFocusBackward",    kDown, Key::kTab, kShift,     kButton, KeyAction::kMoveFocus,  0, true},
    {"ControlTabOnButtonSwitchesArea",        kDown, Key::kTab, kCtrl,      kButton, KeyAction::kSwitchArea, 0, false},
    {"AltTabPasses",                          kDown, Key::kTab, kAlt,       kButton, KeyAction::kPassOn,     0, false},
    {"ControlAltTabPasses",                   kDown, Key::kTab, kCtrlAlt,   kText,   KeyAction::kPassOn,     0, false},
    {"TabWithoutViewPasses",                  kDown, Key::kTab, kCtrl,      kNoView, KeyAction::kPassOn,     0, false},
    // F6 at key-down
    {"F6SwitchesToNextArea",                  kDown, Key::kF6,  kNone,      kText,   KeyAction::kSwitchArea, 0, false},
    {"ShiftF6PassesAtKeyDown",                kDown, Key::kF6,  kShift,     kButton, KeyAction::kPassOn,     0, false},
    {"ControlF6PassesAtKeyDown",              kDown, Key::kF6,  kCtrl,      kButton, KeyAction::kPassOn,     0, false},
    {"F6WithoutViewStillSwitches",            kDown, Key::kF6,  kNone,      kNoView, KeyAction::kSwitchArea, 0, false},
    // F1 at key-down
    {"F1ShowsHelp",                           kDown, Key::kF1,  kNone,      kButton, KeyAction::kShowHelp,        0, false},
    {"ShiftF1ShowsInstruction",               kDown, Key::kF1,  kShift,     kButton, KeyAction::kShowInstruction, 0, false},
    {"ControlShiftF1ShowsHelp",               kDown, Key::kF1,  kCtrlShift, kButton, KeyAction::kShowHelp,        0, false},
    {"AltF1ShowsHelpWithoutReader",           kDown, Key::kF1,  kAlt,       kButton, KeyAction::kShowHelp,        0, false},
    {"AltF1SpeaksNameWithReader",             kDown, Key::kF1,  kAlt,       kReader, KeyAction::kSpeakName,       0, false},
    {"ShiftAltF1SpeaksNameWithReader",        kDown, Key::kF1,  kShiftAlt,  kReader, KeyAction::kSpeakName,       0, false},
    {"OtherKeysPassAtKeyDown",                kDown, Key::kF7,  kNone,      kButton, KeyAction::kPassOn,          0, false},
    {"EscapeNotReadAtKeyDown",                kDown, Key::kEscape, kNone,   kButton, KeyAction::kPassOn,          0, false},
    // characters
    {"EscapeCancels",                         kChar, Key::kEscape, kNone,   kText,   KeyAction::kCancel,          0, false},
    {"EscapeWithoutViewCancels",              kChar, Key::kEscape, kShift,  kNoView, KeyAction::kCancel,          0, false},
    {"F2IsSettings",                          kChar, Key::kF2,  kNone,      kButton, KeyAction::kFunctionKey,     2, false},
    {"F3IsAccept",                            kChar, Key::kF3,  kNone,      kText,   KeyAction::kFunctionKey,     3, false},
    {"F5IsFiles",                             kChar, Key::kF5,  kShift,     kText,   KeyAction::kFunctionKey,     5, false},
    {"ShiftF6IsTheCalculatorKey",             kChar, Key::kF6,  kShift,     kButton, KeyAction::kFunctionKey,     6, false},
    {"F7IsPrint",                             kChar, Key::kF7,  kNone,      kButton, KeyAction::kFunctionKey,     7, false},
    {"ControlPIsF7",                          kChar, Key::kControlP, kCtrl, kButton, KeyAction::kFunctionKey,     7, false},
    {"ControlShiftPIsShiftF7",                kChar, Key::kControlP, kCtrlShift, kButton, KeyAction::kFunctionKey, 7, false},
    {"AltF2IsSwallowed",                      kChar, Key::kF2,  kAlt,       kButton, KeyAction::kFunctionKeyHeld, 2, false},
    {"AltF7IsSwallowed",                      kChar, Key::kF7,  kAlt,       kText,   KeyAction::kFunctionKeyHeld, 7, false},
    {"ControlAltPIsSwallowedLikeAltF7",       kChar, Key::kControlP, kCtrlAlt, kText, KeyAction::kFunctionKeyHeld, 7, false},
    {"F2WithoutViewPasses",                   kChar, Key::kF2,  kNone,      kNoView, KeyAction::kPassOn,          0, false},
    {"F4IsNoCommand",                         kChar, Key::kF4,  kNone,      kButton, KeyAction::kPassOn,          0, false},
    {"F11TogglesFullScreen",                  kChar, Key::kF11, kNone,      kButton, KeyAction::kToggleFullScreen, 0, false},
    {"F11DoesNothingWhileScaled",             kChar, Key::kF11, kNone,      kScaled, KeyAction::kPassOn,          0, false},
    {"F12TogglesMenuWithReader",              kChar, Key::kF12, kNone,      kReader, KeyAction::kToggleMenu,      0, false},
    {"F12PassesWithoutReader",                kChar, Key::kF12, kNone,      kButton, KeyAction::kPassOn,          0, false},
    {"PageUpScrolls",                         kChar, Key::kPageUp, kNone,   kText,   KeyAction::kPageUp,          0, false},
    {"PageDownScrollsWithoutView",            kChar, Key::kPageDown, kNone, kNoView, KeyAction::kPageDown,        0, false},
    {"AltRightIsHistoryForward",              kChar, Key::kRight, kAlt,     kText,   KeyAction::kHistory,         1, false},
    {"AltLeftIsHistoryBack",                  kChar, Key::kLeft, kAlt,      kButton, KeyAction::kHistory,         2, false},
    {"LeftAloneMovesTheCaret",                kChar, Key::kLeft, kNone,     kText,   KeyAction::kPassOn,          0, false},
    {"AltLeftWithoutViewPasses",              kChar, Key::kLeft, kAlt,      kNoView, KeyAction::kPassOn,          0, false},
    {"AltEndRoundTripWithReader",             kChar, Key::kEnd, kAlt,       kReaderScaled, KeyAction::kFocusRoundTrip, 0, false},
    {"AltEndPassesWithoutReader",             kChar, Key::kEnd, kAlt,       kButton, KeyAction::kPassOn,          0, false},
    {"UpInAOneLineFieldIsSwallowed",          kChar, Key::kUp,  kNone,      kText,   KeyAction::kSwallow,         0, false},
    {"ShiftDownInAOneLineFieldIsSwallowed",   kChar, Key::kDown, kShift,    kText,   KeyAction::kSwallow,         0, false},
    {"DownOnAReadersLabelIsSwallowed",        kChar, Key::kDown, kNone,     kReaderLabel, KeyAction::kSwallow,    0, false},
    {"UpInAFieldOfLinesMovesTheCaret",        kChar, Key::kUp,  kNone,      kLines,  KeyAction::kPassOn,          0, false},
    {"DownOnAButtonPasses",                   kChar, Key::kDown, kNone,     kButton, KeyAction::kPassOn,          0, false},
    {"UpNotReadAtKeyDown",                    kDown, Key::kUp,  kNone,      kText,   KeyAction::kPassOn,          0, false},
    {"TabCharacterPasses",                    kChar, Key::kTab, kNone,      kButton, KeyAction::kPassOn,          0, false},
    {"OtherCharacterPasses",                  kChar, Key::kOther, kCtrl,    kButton, KeyAction::kPassOn,          0, false},
};
// clang-format on

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

// DecideKey is called once per row; the actions are compared through ActionName so a failure
// prints names, with the key's name added to the message.
TEST_P(KeyTableTest, DecidesTheAction) {
  const KeyCase& c = GetParam();
  const KeyDecision decision = DecideKey(c.stage, c.key, c.modifiers, c.mode);
  EXPECT_EQ(ActionName(decision.action), ActionName(c.action)) << KeyName(c.key);
  EXPECT_EQ(decision.number, c.number);
  EXPECT_EQ(decision.backward, c.backward);
}

// Each row's name becomes its test name, so names must stay unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
