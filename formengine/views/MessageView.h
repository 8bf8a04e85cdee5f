#pragma once
// The dialog of a MessageController. The platform's message dialog is made when the message is
// shown, runs modally, and is ended right after; the button the user chose stays as the answer.
#include <optional>
#include <string>
#include <string_view>

#include "core/text/MessageCodes.h"
#include "formengine/views/BaseView.h"

// What a message's view asks of its controller (MessageController).
class MessageOwner {
 public:
  virtual ~MessageOwner() = default;
  // The controller the message is about (null: none).
  virtual ViewOwner* Owner() const = 0;
  virtual MessageKind Kind() const = 0;
  virtual ButtonSet Buttons() const = 0;
  virtual const std::optional<std::string>& Title() const = 0;
  // Whether the dialog also points to the help and asks whether to go on.
  [[nodiscard]] virtual bool HasHints() const = 0;
};

class MessageView : public BaseView {
 public:
  // The longest text a dialog shows, hints included.
  static constexpr std::size_t kMaxDialogText = 1023;

  // `message`: the message's controller, the view's owner.
  template <class Message>
  explicit MessageView(Message& message) : BaseView(message), message_(message) {}

  // Nothing to make before the dialog runs.
  void CreateControl() override {}
  // The message text as it was set (never read as a format).
  void SetText(std::string_view text) override;
  std::string Text() override { return text_; }
  // Runs the dialog: without a text nothing is shown and the answer is 0.
  void Show() override;

  int Answer() const { return answer_; }
  // The help topic the dialog offers: the message's own, else its owner's own; 0 for none.
  int DialogHelpTopic() const;
  // The text the dialog shows: the message text with the hints its flag asks for, cut to the
  // dialog's length, "@@" placeholders filled once.
  std::string DialogText(int helpTopic) const;

 private:
  MessageOwner& message_;
  std::string text_;
  int answer_ = 0;
};
