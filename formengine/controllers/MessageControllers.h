#pragma once
// The messages of the screens and their checks.
//   MessageController   one error, warning or information dialog: a script message attached to
//                       the field it concerns and fired by its conditions, or a dialog the
//                       message queue makes for a text (MessageDialogQueue)
//   CheckController     a controller's script messages, evaluated during the screen check
//
// A script message fires when its owner is shown and bound and, with conditions, its first
// condition holds (warnings and information only in the check modes that allow them); without
// conditions it is a required field and fires while the owner is empty. Firing puts it at the
// head of the message queue; the screen keeps owning it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/MessageCodes.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/MessageView.h"

class MessageController : public BaseController, public MessageOwner {
 public:
  // With hints the dialog also points to the help (when it has a topic) and asks whether to go
  // on (for the default and the yes/no buttons).
  MessageController(bool hints, MessageKind kind);
  ~MessageController() override;

  // Fires the message (see above): true when it went into the queue.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // A message shows nothing of the model.
  void Refresh() override {}
  void ForgetBinding(const GOMREF& node) override;

  // Runs the dialog and then gives the focus to the owner, a field; a message about the screen
  // (its panel's check) or a button gives it back to the control that had it while that one is
  // still shown and enabled on the screen. Answers the button chosen (0 when nothing was shown).
  // Nothing of the message is touched after the focus moved: the actions that run then may close
  // the screen it belongs to.
  virtual int Show();

  // A condition path; an empty one means "only while the owner is empty".
  void AddCondition(std::string_view path);
  // A text of at least one character; an empty one is ignored.
  void SetTitle(std::string_view title);
  const std::optional<std::string>& Title() const override { return title_; }
  void SetOwner(BaseController* owner) { owner_ = owner; }
  BaseController* Owner() const override { return owner_; }
  void SetButtonSet(ButtonSet buttons) { buttons_ = buttons; }
  ButtonSet Buttons() const override { return buttons_; }
  void SetKind(MessageKind kind) { kind_ = kind; }
  MessageKind Kind() const override { return kind_; }
  [[nodiscard]] bool HasHints() const override { return hints_; }
  [[nodiscard]] bool OnlyWhenEmpty() const { return onlyWhenEmpty_; }
  std::size_t ConditionCount() const { return conditions_.size(); }
  // The button chosen the last time the dialog ran (0 before, or without a view).
  int Answer() const;

 private:
  [[nodiscard]] bool Fires();

  bool hints_;
  MessageKind kind_;
  ButtonSet buttons_ = ButtonSet::kDefault;
  BaseController* owner_ = nullptr;
  // Visibility bindings; a path that did not bind stays as null and never holds.
  std::vector<GOMREF*> conditions_;
  bool onlyWhenEmpty_ = false;
  std::optional<std::string> title_;
};

class CheckController : public BaseController {
 public:
  // Evaluates the messages in order; true when one fired. The first error that fires ends the
  // walk.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
};
