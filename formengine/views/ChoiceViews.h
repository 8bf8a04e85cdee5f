#pragma once
// The views of the choices (ChoiceControllers.h). Each asks the factory for its control once, at
// its place, and shows the bound member as a selected or deselected control.
//   ListboxView       the drop-down list (list style, size and width)
//   ListboxItemView   an entry of the list: its caption; selected when it is the chosen one
//   RadioView         a radio item: selected when it is the chosen one; the Delete key clears
//                     the choice, a typed character chooses by mnemonic
//   CheckboxView      a check box: selected while its member holds
// A click the user confirms (ConfirmQueuedMessages) activates the controller with "Clicked".
#include "formengine/views/BaseView.h"

class CheckboxController;
class ListboxController;
class ListboxItemController;
class RadioController;

class ListboxView : public BaseView {
 public:
  explicit ListboxView(ListboxController& controller);
  void CreateControl() override;

 private:
  ListboxController& list_;
};

class ListboxItemView : public BaseViewText {
 public:
  explicit ListboxItemView(ListboxItemController& controller);
  void CreateControl() override;
  // The caption, then the selection.
  void UpdateControl() override;
  // The Delete key: the list's choice is cleared.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  ListboxItemController& item_;
};

class RadioView : public BaseViewText {
 public:
  explicit RadioView(RadioController& controller);
  void CreateControl() override;
  // The selection, then the caption.
  void UpdateControl() override;
  // The Delete key: the group's choice is cleared. Answers whether this view has the focus.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  // Chooses the item of the group whose mnemonic is the character; true.
  [[nodiscard, gnu::warn_unused_result]] bool CharTyped(char character) override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  RadioController& item_;
};

class CheckboxView : public BaseViewText {
 public:
  explicit CheckboxView(CheckboxController& controller);
  void CreateControl() override;
  // The selection, then the caption.
  void UpdateControl() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  CheckboxController& checkbox_;
};
