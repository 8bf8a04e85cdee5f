#pragma once
// The choices of a screen besides typed inputs.
//   ListboxController       a drop-down list (the choice group of screen-reader mode and of the
//                           script's choice lists): its member takes the chosen item's answer
//                           code (ListboxView)
//     ListboxItemController an item: its answer code and caption (ListboxItemView)
//   RadioController         an item of a radio group (RadioGroupController): its answer code and
//                           caption (RadioView)
//   CheckboxController      a check box that flips its bound truth value (CheckboxView)
//
// A choice the member refuses leaves the member as it was and redraws every item from it.
#include <string_view>

#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/ScriptAttributes.h"

class ListboxController : public BaseGroupController, public ListboxOwner, public ButtonContainer {
 public:
  // The script's list style (also the width the list takes) and list size.
  ListboxController(int listStyle, int listSize);

  // A list is chosen through its items: pressing or commanding the list itself does nothing.
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation /*how*/) override {
    return true;  // nothing to do, nothing refused
  }
  [[nodiscard, gnu::warn_unused_result]] bool DoCommand(int /*commandCode*/) override {
    return true;  // a list has no commands
  }
  // An item was chosen: the member takes its code (reported upwards). Unlike a radio group, a
  // list runs no click actions. Answers whether the member took it.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  // List items from the fill source.
  void Fill() override;

  // The Delete key on an item: the member becomes a single blank; on success the item is
  // deselected and the list takes the focus.
  void ClearSelection(BaseController& item);

  int ListStyle() const override { return SizeA(); }
  int ListSize() const override { return SizeB(); }
};

class ListboxItemController : public ChoiceItemController {
 public:
  ListboxItemController();

  // Only the chosen item of a visible list prints: its caption at the list's width.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  // The Delete key on the item: the list clears its choice.
  void ClearChoice() override;
  // The list holding the item; null outside one.
  ListboxController* List() const;
};

class RadioController : public ChoiceItemController, public RadioOwner, public TextWidthAttribute {
 public:
  RadioController();

  // The width in columns the caption wraps at (0: none).
  void SetTextWidth(int width) override { wrapWidth_ = width; }
  int WrapWidth() const override { return wrapWidth_; }
  // The item's number in its group, 1 for the first; 0 outside a group.
  int ItemNumber() const override;
  // The group chooses by mnemonic from this item.
  void SelectByMnemonic(char character) override;
  // Only the chosen item prints: its caption.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  // The group holding the item; null outside one.
  BaseGroupController* Group() const;

 private:
  int wrapWidth_ = 0;
};

// The looks of a check box's caption (the numbers are the scripts').
enum class CheckboxStyle : int { kNormal = 2, kBold = 3 };

class CheckboxController : public BaseController, public CheckboxOwner, public TextWidthAttribute {
 public:
  explicit CheckboxController(CheckboxStyle style);

  // The option number: the width in columns the caption wraps at and prints in.
  void SetTextWidth(int width) override { option_ = width; }
  int Option() const override { return option_; }
  CheckboxStyle Style() const { return style_; }

  // Flips the bound truth value. A changed member takes the focus to the box; a refused one
  // redraws it from the member. Answers whether the member changed.
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;
  // Counts the bound field; prints the caption when the member holds.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

 private:
  CheckboxStyle style_;
  int option_ = 0;
};
