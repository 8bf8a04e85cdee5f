#pragma once
// The bars around a screen's content.
//   ToolbarController   the main window's toolbar: six buttons placed along its cursor; focus
//                       walks wrap inside it
//     ButtonController  close (4), settings (16386), calculator (1), help (2), print (8, starts
//                       hidden), files (512)
//   CommitController    the bar under every screen's content: cancel, history back and forward,
//                       and one closing button, from the screen's flags (the buttons a screen
//                       asks for again stay, unless one of them holds the focus)
// Both carry out their buttons' commands (DoCommand) on the current screen.
#include <vector>

#include "core/iface/FormEngineHost.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ButtonController.h"

// The screen flags the commit bar reads (a screen script's flag word).
struct ScreenFlags {
  static constexpr int kClose = 0x20;    // "afsluiten"
  static constexpr int kNext = 0x40;     // "verder"
  static constexpr int kSend = 0x80;     // "verzenden"
  static constexpr int kCancel = 0x800;  // "annuleren"
  static constexpr int kSign = 0x8000;   // "ondertekenen"
};

class ToolbarController : public BaseController, public ButtonContainer {
 public:
  ToolbarController();

  BaseController* NextInTree(BaseController* after, ControllerTest accept,
                             ControllerTest skip) override {
    return NextAfter(after, accept, skip);
  }
  BaseController* PreviousInTree(BaseController* before, ControllerTest accept,
                                 ControllerTest skip) override {
    return PreviousBefore(before, accept, skip);
  }
  // Every command is taken (true), also when the focused field refused to let go.
  [[nodiscard, gnu::warn_unused_result]] bool DoCommand(int commandCode) override;

  // Sets the shown flag of the print or file button (it shows at the next state update) and
  // answers the button.
  ButtonController* MarkButton(ToolbarCommand command, bool shown);
  // The button exists and its view is shown.
  [[nodiscard]] bool IsButtonReady(ToolbarCommand command) const;

 private:
  ButtonController* Button(ToolbarCommand command) const;

  ButtonController* printButton_ = nullptr;
  ButtonController* fileButton_ = nullptr;
};

class CommitController : public BaseController, public ButtonContainer {
 public:
  // `screen` is the screen the bar serves.
  explicit CommitController(BaseController* screen);

  // Replaces the buttons by those the flags ask for and creates their controls.
  void Build(int screenFlags);
  // Every command is taken (true); the screen decides what becomes of it.
  [[nodiscard, gnu::warn_unused_result]] bool DoCommand(int commandCode) override;

  int ScreenFlagWord() const { return flags_; }
  BaseController* Screen() const { return screen_; }

 private:
  // Whether the bar holds these buttons already, with their controls and none of them focused;
  // they are then kept.
  bool KeepsButtons(const std::vector<ButtonCommand>& buttons);

  int flags_ = 0;
  BaseController* screen_;
};
