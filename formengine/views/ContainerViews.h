#pragma once
// The container families of the views.
//   FrameView       an area that remembers which of its views had the focus last (content,
//                   task list, toolbar)
//   GroupView       a group whose arrow keys move inside it
//     RadioGroupView    radio items, named by the row's label
//     PeriodGroupView   a from and a to day-month
//     BalanceGroupView  two amounts adding up to a total
//   RowView         a row of a screen or the task list, at least its row height high
//   PanelView       the panel of a script-filled area
//   PrintViewBase   a print element: whether its drawing put content on the page
#include "formengine/views/BaseView.h"

class FrameView : public BaseView {
 public:
  explicit FrameView(ViewOwner& owner);
  ~FrameView() override;

  [[nodiscard]] bool IsSelectable() override { return true; }
  [[nodiscard]] bool IsFocusable() override { return true; }
  // Gives the focus back to the view that had it last, else to the first focusable controller
  // of the frame; false when there is none.
  [[nodiscard, gnu::warn_unused_result]] bool Activate() override;
  // Remembers the focused view before the focus leaves the area.
  [[nodiscard, gnu::warn_unused_result]] bool SwitchArea(bool direction) override;

  BaseView* LastFocusedView() const { return lastFocused_; }
  // A view is going away: no frame may give it the focus back.
  static void ForgetEverywhere(const BaseView* view);

 private:
  BaseView* lastFocused_ = nullptr;
};

class GroupView : public BaseView {
 public:
  GroupView(ViewOwner& owner, bool hasRowLabel) : BaseView(owner), hasRowLabel_(hasRowLabel) {}

  void CreateControl() override;
  [[nodiscard]] bool HasRowLabel() const override { return hasRowLabel_; }
  // The control of the row label's view, when the group has a row label.
  PlatformControl* RowLabelControl() override;
  // Directions 0 and 1 move to the previous focusable item of the group, 2 and 3 to the next;
  // both wrap inside the group.
  [[nodiscard, gnu::warn_unused_result]] bool ArrowKey(int direction) override;

 protected:
  // The kind's control; the plain group's (which no controller makes) in the base.
  virtual PlatformControl* MakeControl(AbstractPlatformFactory& factory);

 private:
  bool hasRowLabel_;
};

class RadioGroupView : public GroupView {
 public:
  explicit RadioGroupView(ViewOwner& owner) : GroupView(owner, true) {}

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class PeriodGroupView : public GroupView {
 public:
  explicit PeriodGroupView(ViewOwner& owner) : GroupView(owner, false) {}

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class BalanceGroupView : public GroupView {
 public:
  explicit BalanceGroupView(ViewOwner& owner) : GroupView(owner, false) {}

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class RowView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;

  void CreateControl() override;
  // Showing and hiding always reach the control, whatever the view thinks it shows.
  void Show() override;
  void Hide() override;

  void SetRowHeight(int rows) { rowHeight_ = rows; }
  int RowHeight() const { return rowHeight_; }

 private:
  int rowHeight_ = 0;  // grid rows; 0: the default height
};

class PanelView : public BaseView {
 public:
  using BaseView::BaseView;
  void CreateControl() override;
};

class PrintViewBase : public BaseView {
 public:
  using BaseView::BaseView;
  // Draws the element; whether the print control received content.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasPrintContent();
};
