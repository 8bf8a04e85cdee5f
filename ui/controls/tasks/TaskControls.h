#pragma once
// The entries of the task list (ui/factory/families/Tasks.h makes them):
//   WxControlTask           one task: its caption (a chained WxControlTaskLabel), the current
//                           task's rectangle, the open-task sign of a task with sub-tasks, the
//                           done mark and the focus frame; click, Enter or space opens the task
//     WxControlSeparator    the dashed line between groups of tasks
//   WxControlTaskLabel      the caption of a task, in bold for a main task; it takes the focus
//                           and the keys of its task
//   WxAcc_ControlTask       in screen-reader mode: a check item of the "Navigatie" menu of the
//                           main window's menu bar instead of an entry
//     WxAcc_ControlSeparator  a separator of that menu
//
// A task opens only on the user's click, Enter or space: the focus passing over it (Tab, the
// arrow keys) opens nothing.
#include <string>
#include <string_view>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/controls/choices/WxControlRow.h"

class TaskView;
class wxBoxSizer;
class WxControlTaskLabel;
class wxFrame;
class wxMenu;

/// One entry of the task list: a row holding its caption.
class WxControlTask : public WxControlRow {
 public:
  // A row at the position in the parent, with the background of the pen's colour pair.
  WxControlTask(wxWindow* parent, const wxPoint& position, int colourCode, int colourValue);

  // The caption label: chained, placed in the entry's sizer.
  void SetCaptionLabel(WxControlTaskLabel* label);
  WxControlTaskLabel* TaskLabel() const { return label_; }

  // Made once: the caption behind a 10-pixel indent; other children below it.
  wxSizer* GetLayoutSizer() override;
  // Fitted to what it holds only when that asks another least size (see the definition).
  void FinishLayout() override;
  void Enable() override;
  void Disable() override;
  // The selected entry: caption colour 27; Deselect: 26 when enabled, else 25.
  void Select() override;
  void Deselect() override;
  // A click on the entry opens the task when its view is shown and enabled; answers the view.
  bool AcceptsControlFocus() override { return OpenByUser(); }
  // Unlike a screen's row, an entry is a stop of its own when the focus moves through the list.
  bool IsVisibleInView() const override { return WxPlatformControl::IsVisibleInView(); }
  std::string ToolTipText() const override;
  std::string GetAccessibleName() override;

  // Opens the task as the user asked (click, Enter, space): the view's click notification under
  // the busy cursor; false for a hidden or disabled view.
  [[nodiscard]] bool OpenByUser();

  // The drawing shared with the caption, which lies over the entry: `origin` is where the
  // entry's (0, 0) falls in the device context.
  void PaintHighlight(wxDC& dc, const wxPoint& origin);
  void PaintMarks(wxDC& dc, const wxPoint& origin);
  // The view's answers (false without a task view).
  [[nodiscard]] bool HasSubTasks() const;
  [[nodiscard]] bool IsCurrentTask() const;
  [[nodiscard]] bool IsSubTask() const;
  // Whether the task is done, as the mark shows it and the name says it (see the definition).
  [[nodiscard]] bool IsTaskDone() const;
  // The focus manager's current control is the entry or its caption.
  [[nodiscard]] bool HasFocusFrame() const;
  // Repaints the entries in the list (their sub-tasks included) whose highlight or focus frame, as
  // last painted, is not the one they show now: the current task and the focus move between two
  // entries, the others stay as they are.
  static void RepaintChangedEntries(wxWindow& list);

 protected:
  // The focus goes to the caption.
  bool TakeFocus() override;
  // A request for position and size follows DecideTaskSize.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
  TaskView* Task() const;
  // The entry's own drawing over its background.
  virtual void Draw(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);
  // Repaints the whole entry and the caption over it.
  void RepaintEntry();

  WxControlTaskLabel* label_ = nullptr;
  wxBoxSizer* sizer_ = nullptr;
  // The done mark as last painted.
  bool paintedDone_ = false;
  // The highlight and the focus frame as last painted.
  bool paintedCurrent_ = false;
  bool paintedFocusFrame_ = false;
  // The accessible name as the entry and its caption last told it.
  std::string namedAs_;
  wxSize fittedTo_ = wxDefaultSize;  // the least size of the last fitting
};

/// The dashed line between groups of tasks.
class WxControlSeparator final : public WxControlTask {
 public:
  WxControlSeparator(wxWindow* parent, const wxPoint& position, int colourCode, int colourValue);

  wxSizer* GetLayoutSizer() override { return nullptr; }
  void FinishLayout() override {}
  bool AcceptsControlFocus() override { return false; }
  std::string GetAccessibleName() override { return {}; }
  // A line is passed over when the focus moves through the list.
  bool IsVisibleInView() const override { return false; }
  bool AcceptsFocus() const override { return false; }

 protected:
  bool TakeFocus() override { return false; }
  // The menu line's picture, repeated over the width.
  void Draw(wxDC& dc) override;
};

/// The caption of a task entry, drawn by itself so that it can take the focus. Its font and
/// colour are wx's only: the toolkit draws nothing of it.
class WxControlTaskLabel final : public ClassStyledWindow<wxWindow>, public WxPlatformControl {
 public:
  // Kind 3: bold (a main task); 2: the standard font (a sub-task).
  WxControlTaskLabel(WxControlTask& task, int labelKind);

  void SetText(std::string_view text) override;
  std::string GetText() const override { return caption_; }
  void SetFocusState(bool focused) override;
  // Enter or space opens the task; Up and Down move the focus backward and forward, Up on the
  // list's first entry leaves it there.
  void OnChar(wxKeyEvent& event) override;
  bool AcceptsControlFocus() override;
  std::string GetAccessibleName() override;
  void ApplyFont() override;

  bool AcceptsFocus() const override { return true; }
  bool AcceptsFocusFromKeyboard() const override { return true; }
  int LabelKind() const { return kind_; }
  WxControlTask* Task() const;

 protected:
  wxSize DoGetBestSize() const override;
  // The width the caption may take in its entry: the width it was given, before that the
  // entry's widest.
  int CaptionRoom() const;
  // Whether the focus walk backward from the task reaches another entry of the list.
  bool HasEntryBefore() const;
  // The lines the caption takes wrapped to a width.
  int LinesAt(int width) const;
  // The caption wrapped to a width.
  std::string ShownCaption(int width) const;

 private:
  void OnPaint(wxPaintEvent& event);
  // A new width may wrap the caption on other lines than its height was asked for: the screen
  // is laid out again with the height the caption asks at that width.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

  // What the last paint showed and what it was fitted from: a task list repaints its entries
  // often, and fitting a caption measures it line by line.
  struct Painted {
    std::string caption;
    int width = 0;
    wxFont font;
    std::string shown;
  };

  int kind_;
  std::string caption_;
  Painted painted_;
  int givenRoom_ = 0;             // the caption's width where its line placed it (0: not yet)
  mutable int measuredRoom_ = 0;  // the width the best size wrapped the caption at
};

/// A task in screen-reader mode: a check item of the "Navigatie" menu.
class WxAcc_ControlTask : public WxPlatformControl {
 public:
  // The menu is looked up (or made) in the main window's menu bar.
  explicit WxAcc_ControlTask(wxFrame* mainWindow);
  ~WxAcc_ControlTask() override;

  // The item's id in the menu; -1 when the menu's range is used up.
  int ItemId() const { return id_; }
  const std::string& Label() const { return label_; }
  [[nodiscard]] bool IsInMenu() const { return inMenu_; }

  // Main tasks get " (Hoofdonderwerp)", sub-tasks three blanks per task above them.
  void SetText(std::string_view caption) override;
  std::string GetText() const override { return label_; }
  // Inserted among the items in the order of their ids; checked by the done state.
  void Show() override;
  void Hide() override;
  void Enable() override;
  void Disable() override;
  void Select() override {}
  bool AcceptsControlFocus() override;
  void EndControl() override;
  // The done state: the item's check mark follows it at once, as the bus reads the menu's items
  // whether it is open or not.
  bool SetModified(bool modified) override;
  // The item's check mark follows the done state.
  void SyncCheckMark();

  // A menu command: the accessible task with the id opens; false when none has it.
  static bool ActivateItem(int id);
  // The first and the last id the menu's items take: a fixed range above the library's ids,
  // used again by every task list.
  static int FirstItemId();
  static int LastItemId();

 protected:
  bool TakeFocus() override { return false; }
  virtual void InsertItem(std::size_t position);

  wxMenu* Menu() const { return menu_.get(); }

 private:
  void Unlist();

  wxWeakRef<wxMenu> menu_;
  int id_;
  bool enabled_ = true;
  bool inMenu_ = false;
  std::string label_;
};

/// A separator of the "Navigatie" menu.
class WxAcc_ControlSeparator final : public WxAcc_ControlTask {
 public:
  using WxAcc_ControlTask::WxAcc_ControlTask;
  void SetText(std::string_view /*caption*/) override {}
  bool AcceptsControlFocus() override { return false; }
  bool IsVisibleInView() const override { return false; }

 protected:
  void InsertItem(std::size_t position) override;
};

// The "Navigatie" menu of the main window's menu bar, made when there is none yet: the
// screen-reader menu bar appends it with its "Help" menu; any other window gets both (and a menu
// bar when it has none). Null without a window.
wxMenu* NavigationMenu(wxFrame* mainWindow);
