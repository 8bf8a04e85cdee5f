#pragma once
// The entries of the task list and the list that keeps them.
//   RowController
//     TaskController        one task: a screen of the return for one person, marked done when
//                           the screen was accepted, un-marked when a watched value changes
//       SeperatorController a separator line: always shown, never enabled
//   TaskList                the registry of tasks (creation order), the current task, the first
//                           and last task, the navigation history; it is the engine's TaskCursor
//                           while it exists
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gom/GomHost.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/tasks/TaskWatchList.h"
#include "formengine/views/AreaViews.h"

class TaskList;

class TaskController : public RowController, public TaskEntry {
 public:
  static constexpr std::size_t kMaxScreenName = 8;

  // `previous`: the entry created before this one (the chain of the list).
  TaskController(TaskList& list, BaseController* previous);
  ~TaskController() override;
  TaskController(const TaskController&) = delete;
  TaskController& operator=(const TaskController&) = delete;

  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  void Refresh() override;
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;
  BaseController* ClearMarks() override;
  void UnbindRefs() override;
  void ForgetBinding(const GOMREF& node) override;

  // Watches the member the path names (not a transient one); nothing when it does not resolve.
  virtual void AddWatchedPath(std::string_view path);

  // --- what the script sets ----------------------------------------------------------------
  // Copies the name (at most 8 characters) and registers the task.
  void SetScreenName(std::string_view name);
  void SetPerson(Person person) { person_ = person; }
  void SetTaskPath(std::string_view path) { taskPath_ = std::string(path); }
  // The data binding of the subtask block's angle text.
  void BindBlockRef(std::string_view path);
  void SetNested(bool nested) { nested_ = nested; }

  const std::string& ScreenName() const { return screenName_; }
  Person GetPerson() const { return person_; }
  const std::string& TaskPath() const { return taskPath_; }
  BaseController* Previous() const { return previous_; }
  // The task path, ":0:" (taxpayer) or ":1:" (partner), the screen name.
  std::string Identifier() const;
  [[nodiscard]] bool IsComplete() const { return complete_; }
  void ClearDoneMark() { complete_ = false; }
  [[nodiscard]] bool HasBlockRef() const { return blockRef_ != nullptr; }
  const std::vector<WatchedValue>& WatchedValues() const { return watched_; }
  // The task above a subtask; null for a main task.
  TaskController* ParentTask() const;

  // With the task's person selected: reset (check false) takes a new baseline of every watched
  // value; a check un-marks a task that is not current when one of its values changed. A reset
  // while a screen's frame is open (the screen being left) first un-marks a done task that is not
  // current when one of its values differs from the one it was done with.
  void CheckWatchedValues(bool check);
  // Not done: complete byte, done member and block state cleared.
  void Reset();
  // Sets the block state into the block binding; a cleared state also clears the blocks above.
  void PropagateBlockState(bool state);
  // Whether it may be opened: visible and its nearest enabled binding not false.
  [[nodiscard]] bool IsOpenable();

  // TaskEntry
  [[nodiscard, gnu::warn_unused_result]] bool HasSubTasks() override { return subtaskShown_; }
  [[nodiscard, gnu::warn_unused_result]] bool IsCurrentTask() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsSubTask() override { return nested_; }
  [[nodiscard, gnu::warn_unused_result]] bool IsDone() override { return complete_; }

 protected:
  // Separators have a view of their own.
  struct SeparatorTag {};
  TaskController(TaskList& list, BaseController* previous, SeparatorTag);

 private:
  // Whether the current task is this task or lies below it through nested links.
  [[nodiscard]] bool LeadsToCurrentTask() const;
  // The done member holds (without one: the task and its shown subtasks are done).
  [[nodiscard]] bool IsMarkedDone();
  void SetDoneMember(int value);

  TaskList& list_;
  BaseController* previous_;
  std::vector<WatchedValue> watched_;
  std::string screenName_;
  Person person_ = Person::kTaxpayer;
  bool nested_ = false;
  bool complete_ = false;
  bool subtaskShown_ = false;
  GOMREF* blockRef_ = nullptr;
  std::string taskPath_;
};

class SeperatorController : public TaskController {
 public:
  SeperatorController(TaskList& list, BaseController* previous);
  [[nodiscard, gnu::warn_unused_result]] bool IsVisible() override {
    return true;  // a separator line always shows
  }
  [[nodiscard, gnu::warn_unused_result]] bool IsEnabled() override { return false; }
};

// Shows message 1602 about the task at once (its text filled in; warning, OK).
void ShowTaskUnavailable(BaseController& task);

class TaskList : public TaskCursor {
 public:
  // Fetches an entry of the screens archive by name; nothing when absent.
  using EntrySource = std::function<std::optional<std::string>(std::string_view name)>;
  // Opens a task's screen (the main screen's GotoTask); false when it did not.
  using GotoTask = std::function<bool(TaskController& task)>;

  TaskList();
  ~TaskList() override;
  TaskList(const TaskList&) = delete;
  TaskList& operator=(const TaskList&) = delete;

  // The list the task list's script fills (the last one made that still exists); null when none.
  static TaskList* Active();

  // TaskCursor
  BaseController* CurrentTaskEntry() override { return current_; }
  void ClearCurrentTaskDone() override;

  // --- the registry -------------------------------------------------------------------------
  void NoteConstructed(TaskController& task);
  void Register(TaskController& task);
  void Forget(TaskController& task);
  // Empties the registry and the history (the tasks themselves belong to the task-list area).
  void Clear();
  const std::vector<TaskController*>& Tasks() const { return tasks_; }
  TaskController* Current() const { return current_; }
  TaskController* FirstConstructed() const { return firstConstructed_; }
  TaskController* LastConstructed() const { return lastConstructed_; }

  // Every task's watch list, then a new baseline of its values.
  void LoadAllWatchLists(const EntrySource& entries);
  void LoadTaskWatchList(TaskController& task, const EntrySource& entries);
  void UpdateTaskStates(bool check);
  void ResetAllTasks();
  // The first registered task that is visible and enabled, else the first registered one.
  TaskController* FirstVisibleEnabledTask();
  // The task becomes current (null: none) and is recorded unless recording is suppressed once.
  void SelectTask(TaskController* task);
  // The task after (before) the current one that is worth opening; the last (first) task stays.
  TaskController* NextTask(bool forward);

  // --- the history --------------------------------------------------------------------------
  void RecordHistory(TaskController* task);
  void ClearHistory();
  // The next selection is not recorded (a history move selects its own target).
  void SkipNextRecord() { skipRecord_ = true; }
  [[nodiscard]] bool HistoryBack(const GotoTask& gotoTask) { return HistoryMove(-1, gotoTask); }
  [[nodiscard]] bool HistoryForward(const GotoTask& gotoTask) { return HistoryMove(1, gotoTask); }
  TaskController* HistoryPrevious() const;
  TaskController* HistoryNext() const;
  const std::vector<TaskController*>& History() const { return history_; }
  // The cursor entry's index; -1 while the history is empty.
  int HistoryCursor() const { return cursor_; }

 private:
  [[nodiscard]] bool HistoryMove(int step, const GotoTask& gotoTask);
  int IndexOf(const TaskController* task) const;

  TaskCursor* previousCursor_;
  TaskList* previousActive_;
  std::vector<TaskController*> tasks_;
  TaskController* current_ = nullptr;
  TaskController* firstConstructed_ = nullptr;
  TaskController* lastConstructed_ = nullptr;
  std::vector<TaskController*> history_;
  int cursor_ = -1;
  bool recording_ = true;
  bool skipRecord_ = false;
};

// The entries the task-list script creates, for the script's builder: a kind is made inside the
// active task list (TaskList::Active()) after the entry made before it.
enum class TaskPartKind : int { kTask = 0, kSeparator = 1 };
// Null without an active task list or for an unknown kind.
std::unique_ptr<TaskController> MakeTaskPart(TaskPartKind kind, BaseController* previous);
