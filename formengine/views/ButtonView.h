#pragma once
// The view of a button: its caption (the code's caption message, or the script's text) and the
// platform's button, made with the code, the caption and the button's accessible label as its
// tool tip.
#include "formengine/views/BaseView.h"

// What a button's view asks of its controller (ButtonController).
class ButtonOwner {
 public:
  virtual ~ButtonOwner() = default;
  // The command code: the platform's button and its caption go by it.
  virtual int CommandCode() const = 0;
  // A command with a caption message of its own takes it as the button's text; the others keep
  // the script's.
  virtual void UseCaptionMessage() = 0;
};

class ButtonView : public BaseViewText {
 public:
  // `button`: the button's controller, the view's owner.
  template <class Button>
  explicit ButtonView(Button& button) : BaseViewText(button), button_(button) {}

  // A caption with "@@" placeholders is made empty and filled in when the view is shown.
  void CreateControl() override;
  // A bound button is selected while its member holds; then the caption is pushed.
  void UpdateControl() override;
  // The user pressed the button.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  ButtonOwner& button_;
};
