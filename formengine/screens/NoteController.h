#pragma once
// The note of the main screen: the pane next to the content in which the explanation of an
// instruction is shown, with a help button (command 32774) for the instruction's help topic.
#include <string_view>

#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ButtonController.h"

class NoteController : public BaseController, public ButtonContainer {
 public:
  static constexpr int kHelpCommand = 32774;

  NoteController();

  // Shows the instruction's note; asking again for the one shown hides the note (it toggles).
  void ShowInstruction(BaseController* instruction);
  void HideInstruction();
  // An instruction is going away: the note that shows it closes.
  void ForgetShownInstruction(const BaseController* instruction);

  // A shown note is disabled and enabled again so that it repaints; true when shown.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // The help button shows the help of the focused view.
  [[nodiscard, gnu::warn_unused_result]] bool DoCommand(int commandCode) override;

  BaseController* ShownInstruction() const { return instruction_; }
  [[nodiscard]] bool IsShowing() const { return shown_; }
  ButtonController& HelpButton() const { return *helpButton_; }

 private:
  BaseController* instruction_ = nullptr;
  bool shown_ = false;
  ButtonController* helpButton_;
};
