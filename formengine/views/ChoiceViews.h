#pragma once
// The views of the choices. Each asks the factory for its control once, at its place, and shows
// the bound member as a selected or deselected control.
//   ListboxView       the drop-down list (list style, size and width)
//   ListboxItemView   an entry of the list: its caption; selected when it is the chosen one
//   RadioView         a radio item: selected when it is the chosen one; the Delete key clears
//                     the choice, a typed character chooses by mnemonic
//   CheckboxView      a check box: selected while its member holds
// A click the user confirms (ConfirmQueuedMessages) activates the controller with "Clicked". What
// each view asks of its controller beyond the owner's part is the interface above it.
#include <string>

#include "formengine/views/BaseView.h"

// What the list's view asks of its controller (ListboxController).
class ListboxOwner {
 public:
  virtual ~ListboxOwner() = default;
  // The script's list style (also the width the list takes) and list size.
  virtual int ListStyle() const = 0;
  virtual int ListSize() const = 0;
};

// What the view of a choice item asks of its controller (list items and radio items).
class ChoiceItemOwner {
 public:
  virtual ~ChoiceItemOwner() = default;
  // The code the member takes when the item is chosen; empty while none was given.
  virtual const std::string& AnswerCode() const = 0;
  // The Delete key on the item: its list or group clears the choice.
  virtual void ClearChoice() = 0;
};

// What a radio item's view asks further of its controller (RadioController).
class RadioOwner {
 public:
  virtual ~RadioOwner() = default;
  // The item's number in its group, 1 for the first; 0 outside a group.
  virtual int ItemNumber() const = 0;
  // The width in columns the caption wraps at (0: none).
  virtual int WrapWidth() const = 0;
  // A typed character on the item: its group chooses the item with that mnemonic.
  virtual void SelectByMnemonic(char character) = 0;
};

// What a check box's view asks of its controller (CheckboxController).
class CheckboxOwner {
 public:
  virtual ~CheckboxOwner() = default;
  // The option number: the width in columns the caption wraps at.
  virtual int Option() const = 0;
};

class ListboxView : public BaseView {
 public:
  // `list`: the list's controller, the view's owner.
  template <class List>
  explicit ListboxView(List& list) : BaseView(list), list_(list) {}
  void CreateControl() override;

 private:
  ListboxOwner& list_;
};

class ListboxItemView : public BaseViewText {
 public:
  // `item`: the item's controller, the view's owner.
  template <class Item>
  explicit ListboxItemView(Item& item) : BaseViewText(item), item_(item) {}
  void CreateControl() override;
  // The caption, then the selection.
  void UpdateControl() override;
  // The Delete key: the list's choice is cleared.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  ChoiceItemOwner& item_;
};

class RadioView : public BaseViewText {
 public:
  // `item`: the radio item's controller, the view's owner.
  template <class Item>
  explicit RadioView(Item& item) : BaseViewText(item), item_(item), radio_(item) {}
  void CreateControl() override;
  // The selection, then the caption.
  void UpdateControl() override;
  // The Delete key: the group's choice is cleared. Answers whether this view has the focus.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  // Chooses the item of the group whose mnemonic is the character; true.
  [[nodiscard, gnu::warn_unused_result]] bool CharTyped(char character) override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;
  // The group's question.
  std::string QuestionText() override;

 private:
  ChoiceItemOwner& item_;
  RadioOwner& radio_;
};

class CheckboxView : public BaseViewText {
 public:
  // `checkbox`: the check box's controller, the view's owner.
  template <class Checkbox>
  explicit CheckboxView(Checkbox& checkbox) : BaseViewText(checkbox), checkbox_(checkbox) {}
  void CreateControl() override;
  // The selection, then the caption.
  void UpdateControl() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;
  // A box with a text of its own under a question (who of the two had an income) is named by
  // its text, and the question is its own; otherwise the label as for every view.
  std::string LabelText() override;
  std::string QuestionText() override;

 private:
  CheckboxOwner& checkbox_;
};
