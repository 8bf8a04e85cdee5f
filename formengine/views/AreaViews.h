#pragma once
// The views of the screen areas and the task entries. Each asks the factory for its control once;
// the screen windows without a place of their own (the pen's parent is none of theirs).
//   ContextView          the context line above the content
//   ContentView          the content area (a frame: it gives the focus back where it was)
//   MenuView             the task-list area (a frame)
//   NoteView             the note beside the main screen's content that shows an explanation
//   MainView             the main window (a screen): it takes every key
//   PopupView            a popup screen, run modally
//   ProgressDialogView   the progress dialog of a long run
//   TaskView             an entry of the task list (a row), drawn from its TaskEntry
//     SeperatorView      a separator line between entries
#include "formengine/views/ContainerViews.h"
#include "formengine/views/ScreenViews.h"

class ContextView : public BaseView {
 public:
  using BaseView::BaseView;
  void CreateControl() override;
};

class ContentView : public FrameView {
 public:
  using FrameView::FrameView;
  void CreateControl() override;
};

class MenuView : public FrameView {
 public:
  using FrameView::FrameView;
  void CreateControl() override;
};

class NoteView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;
  void CreateControl() override;
  // Makes the control first when it is missing.
  void Show() override;
  // The help of what the note explains.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  // The user closed the note.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;
  // The view of the element whose explanation the note shows; null while it shows none.
  BaseView* SubjectView();
};

class MainView : public ScreenView {
 public:
  using ScreenView::ScreenView;
  // The main window, titled with the program's title; shown as soon as it exists.
  void CreateControl() override;
  [[nodiscard, gnu::warn_unused_result]] bool AcceptsKey(int /*keyKind*/) override {
    return true;  // the main window takes every key
  }
  [[nodiscard, gnu::warn_unused_result]] bool KeyDown(int /*key*/) override {
    return true;  // the main window takes every key
  }
};

class PopupView : public ScreenView {
 public:
  using ScreenView::ScreenView;
  // Titled with the view's text; counts as shown from then on.
  void CreateControl() override;
  // The key kinds 1, 3 and 6 (the popup's own keys).
  [[nodiscard, gnu::warn_unused_result]] bool AcceptsKey(int keyKind) override;
  [[nodiscard, gnu::warn_unused_result]] bool Navigate(HistoryStep /*step*/) override {
    return false;  // a popup has no history
  }
  [[nodiscard, gnu::warn_unused_result]] bool KeyDown(int /*key*/) override { return false; }
  // The close button cancels the popup; true.
  [[nodiscard, gnu::warn_unused_result]] bool RequestClose() override;
};

class ProgressDialogView : public DialogScreenView {
 public:
  using DialogScreenView::DialogScreenView;

 protected:
  PlatformControl* MakeDialog(AbstractPlatformFactory& factory) override;
};

// What a task entry's view reads of its controller for the control's drawing (the task list's
// controllers implement it).
class TaskEntry {
 public:
  virtual ~TaskEntry() = default;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasSubTasks() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsCurrentTask() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsSubTask() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsDone() = 0;
};

class TaskView : public RowView {
 public:
  using RowView::RowView;
  void CreateControl() override;
  // A RECALC-bound caption without placeholders goes straight into the control; then the done
  // state.
  void UpdateControl() override;
  // Hidden, the entry still takes its caption (see the definition).
  void Hide() override;
  // Activates the task; answers whether this view has the focus.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;
  // The control's modified flag is the task's done mark, never an edit.
  [[nodiscard]] bool ModifiedMeansEdited() const override { return false; }

  // For the control's drawing; false for a controller that is no task entry.
  [[nodiscard]] bool HasSubTasks();
  [[nodiscard]] bool IsCurrentTask();
  [[nodiscard]] bool IsSubTask();
  [[nodiscard]] bool IsDone();

 private:
  TaskEntry* Entry() const;
  void UpdateCaption();
};

class SeperatorView : public TaskView {
 public:
  using TaskView::TaskView;
  void CreateControl() override;
};
