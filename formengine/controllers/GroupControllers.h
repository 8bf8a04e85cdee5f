#pragma once
// The containers of a screen: a content area holds a panel, the panel holds rows, rows hold
// fields and labels, and groups gather the fields that belong together.
//   BaseGroupController     two layout sizes, a fill condition and source; the state update and
//                           print layout every container shares; the choice operations of radio
//                           and list items
//     GroupController       a plain group without a view; prints as one block kept on a page
//     RadioGroupController  radio items, possibly filled from the model (RadioGroupView)
//     PeriodGroupController a from and a to day-month (PeriodGroupView)
//     BalanceGroupController two amounts that add up to the bound total (BalanceGroupView)
//     RowController         a layout row that collects the label naming it (RowView)
//     PanelController       the panel of a script-filled area (PanelView)
//   ChoiceItemController    an item of a choice group: its answer code (radio and list items)
//
// A group's state follows its data-bearing children: once a bound child is met, only bound
// children decide whether the group shows. Printing drops a group that printed nothing, or whose
// bound fields are all empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/controllers/BaseController.h"
#include "formengine/views/ChoiceViews.h"

class IBalanceController;

// An item of a choice group: the answer code the group's member takes when it is chosen, and
// its caption (the view's text, '&' marking the mnemonic).
class ChoiceItemController : public BaseController, public ChoiceItemOwner {
 public:
  // The first code given stays: a later one does not replace it.
  void SetAnswerCode(std::string_view code);
  // Empty while none was given.
  const std::string& AnswerCode() const override;
  // The Delete key on the item: the group holding it clears the choice (nothing outside one).
  void ClearChoice() override;

 private:
  std::optional<std::string> answerCode_;
};

class BaseGroupController : public BaseController {
 public:
  BaseGroupController(int sizeA, int sizeB);
  ~BaseGroupController() override;

  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // Unbound groups may always change.
  [[nodiscard, gnu::warn_unused_result]] bool IsChangeable() override;
  // A group with a view is labelled by its row; one without has no label.
  BaseController* RowLabel() override;
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  void UnbindRefs() override;
  void ForgetBinding(const GOMREF& node) override;

  // The condition under which the group fills itself, and the text that yields its items one
  // by one. An empty path is ignored.
  virtual void BindFillCondition(std::string_view path);
  virtual void BindFillSource(std::string_view path);
  // Builds the items from the fill source; nothing in the base.
  virtual void Fill() {}

  // The Delete key on an item: the member becomes a single blank and every item is deselected.
  virtual void ClearChoice();
  // A typed character on an item: the first item from there on (wrapping inside the group)
  // whose caption has '&' before that character is chosen and focused.
  virtual void SelectByMnemonic(BaseController& item, char character);

  int SizeA() const { return sizeA_; }
  int SizeB() const { return sizeB_; }
  GOMREF* FillCondition() const { return fillCondition_; }
  GOMREF* FillSource() const { return fillSource_; }

  // A fill source yields at most this many texts: one that never runs dry ends there.
  static constexpr int kMaxFillReads = 512;

 protected:
  // The group state update with the row-label slot given.
  [[nodiscard]] bool UpdateGroupState(bool& hasData, BaseController** rowLabel);
  // The common print layout of containers.
  [[nodiscard]] bool RenderGroup(PrintPanelController& panel, int& boundCount, int& filledCount);
  // Reads the fill source while the fill condition holds and appends an item made by `make` for
  // every text "<mark><code>\t<caption>".
  void FillWith(const std::function<std::unique_ptr<ChoiceItemController>()>& make);
  // Column limit: the larger of sizeA and 64; row limit: the larger of sizeB and 50.
  void LimitCursor();
  // The bound member's value text (empty without a binding).
  std::string MemberText() const;

 private:
  void UnbindFill();

  int sizeA_;
  int sizeB_;
  GOMREF* fillCondition_ = nullptr;
  GOMREF* fillSource_ = nullptr;
};

class GroupController : public BaseGroupController {
 public:
  GroupController(int sizeA, int sizeB) : BaseGroupController(sizeA, sizeB) {}

  // The instruction of a child goes beside that child, not beside the group.
  std::unique_ptr<BaseController> PlaceInstruction(
      BaseController& child, std::unique_ptr<BaseController> instruction) override;
  // The group stays on one page.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
};

class RadioGroupController : public BaseGroupController {
 public:
  RadioGroupController(int sizeA, int sizeB);

  // An item was chosen: the member takes its code, then the click actions run.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  // Radio items from the fill source.
  void Fill() override;
};

class PeriodGroupController : public BaseGroupController {
 public:
  PeriodGroupController(int sizeA, int sizeB);
  ~PeriodGroupController() override;

  // The first child is the from half, the second the to half.
  BaseController* AddChild(std::unique_ptr<BaseController> child, bool append) override;
  void DeleteChildren() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasValue() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsChangeable() override;
  // A text of one half passes; the whole group (no text) passes when the start does not lie
  // after the end. A refusal queues 1002 or 1003.
  [[nodiscard, gnu::warn_unused_result]] bool AcceptInput(
      std::optional<std::string_view> text) override;

  BaseController* FromHalf() const { return from_; }
  BaseController* ToHalf() const { return to_; }

 private:
  BaseController* from_ = nullptr;
  BaseController* to_ = nullptr;
};

class BalanceGroupController : public BaseGroupController {
 public:
  BalanceGroupController(int sizeA, int sizeB);
  ~BalanceGroupController() override;

  void DeleteChildren() override;
  // Halves that do not add up to the total are cleared before the state update.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // Both halves empty, or both filled and adding up to the total.
  [[nodiscard, gnu::warn_unused_result]] bool AcceptInput(
      std::optional<std::string_view> text) override;
  [[nodiscard, gnu::warn_unused_result]] bool ValidateInput() override;

  // A half tells the group it exists when it creates its view.
  virtual void RegisterHalf(IBalanceController& half);
  [[nodiscard]] bool HasBothHalves() const { return first_ != nullptr && second_ != nullptr; }
  // The half changed by `step` (1: the half's Activate; 0: the half was left): the other half
  // becomes the rest of the total and both members follow.
  [[nodiscard]] bool Split(IBalanceController& half, int step);

  IBalanceController* FirstHalf() const { return first_; }
  IBalanceController* SecondHalf() const { return second_; }

 private:
  IBalanceController* OtherHalf(const IBalanceController& half) const;
  // The halves' members agree with the total (both empty, or both filled and adding up).
  [[nodiscard]] bool MembersAddUp();

  IBalanceController* first_ = nullptr;
  IBalanceController* second_ = nullptr;
};

class RowController : public BaseGroupController {
 public:
  // `linked`: the row made before this one, whose instruction this row shows when it has none.
  explicit RowController(BaseController* linked);

  void DeleteChildren() override;
  // The first shown label with a text inside the row becomes the row's label.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  void ShowInstruction() override;
  BaseController* RowLabel() override { return rowLabel_; }
  // The row takes at least its row height.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  virtual BaseController* LinkedController() { return linked_; }

 private:
  BaseController* rowLabel_ = nullptr;
  BaseController* linked_;
};

class PanelController : public BaseGroupController {
 public:
  PanelController();

  // The instruction goes in front of the children of the element it explains, at the start of
  // the element's row.
  std::unique_ptr<BaseController> PlaceInstruction(
      BaseController& child, std::unique_ptr<BaseController> instruction) override;
  // A panel prints nothing itself.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  // A block that stays on one page; nothing to keep together outside a printout.
  [[nodiscard, gnu::warn_unused_result]] virtual bool BeginKeepTogether() {
    return true;  // a screen panel has no pages
  }
  [[nodiscard, gnu::warn_unused_result]] virtual bool EndKeepTogether() {
    return true;  // a screen panel has no pages
  }
};
