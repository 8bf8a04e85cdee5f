#pragma once
// The view of a ButtonController: its caption (the code's caption message, or the script's text)
// and the platform's button, made with the code, the caption and the button's accessible label as
// its tool tip.
#include "formengine/views/BaseView.h"

class ButtonController;

class ButtonView : public BaseViewText {
 public:
  explicit ButtonView(ButtonController& controller);

  // A caption with "@@" placeholders is made empty and filled in when the view is shown.
  void CreateControl() override;
  // A bound button is selected while its member holds; then the caption is pushed.
  void UpdateControl() override;
  // The user pressed the button.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  ButtonController& button_;
};
