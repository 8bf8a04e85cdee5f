#pragma once
// What a key means once the focused control has let it pass: the one table of the keyboard
// dispatcher (ui/keys/WxEventHandler). The dispatcher reads a key twice, as the library delivers
// it: at key-down (Tab, F6, and F1, for which GTK sends no help event of its own) and, when the
// key-down passed, as a character (everything else). A row matches on the stage, the key, the
// modifiers and the mode; the first matching row decides. What a decision still asks of the view
// (whether it accepts a function key or a history step) the dispatcher asks when it carries it out.
#include <string_view>

enum class KeyStage { kKeyDown, kCharacter };

// The keys the table knows; every other key is kOther. Control+P arrives as its character code 16
// and counts as F7.
enum class Key {
  kTab,
  kEscape,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kPageUp,
  kPageDown,
  kLeft,
  kRight,
  kUp,
  kDown,
  kEnd,
  kControlP,
  kOther,
};

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// What the dispatcher knows of the moment the key arrives.
struct KeyMode {
  bool screenReader = false;   // the accessible factory's mode
  bool scaleToScreen = false;  // the main window is scaled to the screen
  bool textInput = false;      // the focused control is a text input
  bool hasView = false;        // the focused control has an owner view
  bool oneLineField = false;   // a one-line text field has the focus: an input, or (screen-reader
                               // mode) a label or a shown amount
};

enum class KeyAction {
  kPassOn,            // the library (GTK) handles the key
  kSwitchArea,        // the view switches the screen area (backward with Shift)
  kMoveFocus,         // the view moves the focus (backward with Shift)
  kShowHelp,          // the view's help topic
  kShowInstruction,   // the view's filling instruction
  kSpeakName,         // the focused control's accessible name and description in a text pop-up
  kCancel,            // the top screen's Cancel
  kFunctionKey,       // when the view accepts the key: its command, with Shift as the modifier
  kFunctionKeyHeld,   // when the view accepts the key: consumed without the command (Alt held)
  kToggleFullScreen,  // the main window enters or leaves full-screen mode
  kToggleMenu,        // the task menu area is switched on or off
  kPageUp,            // the content area scrolls a page
  kPageDown,
  kHistory,         // when the view accepts the step: a history-navigation notice
  kFocusRoundTrip,  // the content area moves the focus forward and back again; passes on
  kSwallow,         // consumed: nothing happens
};

struct KeyDecision {
  KeyAction action = KeyAction::kPassOn;
  int number = 0;         // the function key (2, 3, 5, 6, 7) or the history direction (1, 2)
  bool backward = false;  // kSwitchArea, kMoveFocus: Shift was held

  friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

KeyDecision DecideKey(KeyStage stage, Key key, Modifiers modifiers, KeyMode mode);

// For messages and test names: "Tab", "F7", "Control+P" ...
std::string_view KeyName(Key key);
std::string_view ActionName(KeyAction action);
