/*
 * Keeps the tasks of a task list and their done, blocked and shown states. A TaskController is a
 * row whose done state lives in its data member, or else in complete_. Watched values clear that
 * done state when they change, a block member is written for the task and for its nested parents,
 * and the task's view is shown or hidden. A TaskList becomes the engine's active list while it
 * exists and restores the previous list when destroyed. It holds the tasks registered once they
 * have a screen name, the current task, and a back-and-forward history with a cursor. Watch lists
 * come from "<screen>.SUR" entries. MakeTaskPart makes tasks and separators for the active list.
 */
#include "formengine/tasks/TaskControllers.h"

#include <algorithm>
#include <utility>

#include "core/components/ModelHost.h"
#include "core/gom/GomAccess.h"
#include "core/gom/TransLog.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/screens/ScreenController.h"

namespace {

// Each TaskList remembers the value it replaced here and puts it back when destroyed, so nested
// lists unwind in reverse order.
TaskList* activeList = nullptr;

// Screens flagged so let every task open, whatever its bindings say.
constexpr int kOpenAnyTask = 0x1000;

// The partner is returned only when a return is current and it is the partner's; with no current
// return (a negative index) the taxpayer is returned.
Person SelectedPerson() {
  const int current = CurrentReturnIndex();
  return current >= 0 && current == PersonReturnIndex(Person::kPartner) ? Person::kPartner
                                                                        : Person::kTaxpayer;
}

// Selects a person for the scope of a task's work and puts the previous one back.
class ScopedPerson {
 public:
  // The previous person is read before the new one is selected, so the destructor restores what
  // was selected on entry.
  explicit ScopedPerson(Person person) : previous_(SelectedPerson()) { Select(person); }
  ~ScopedPerson() { Select(previous_); }
  ScopedPerson(const ScopedPerson&) = delete;
  ScopedPerson& operator=(const ScopedPerson&) = delete;

 private:
  static void Select(Person person) {
    // Without an application nothing is selected and nothing is restored.
    if (ApplicationHost* application = Engine().application) {
      // A person that cannot be selected leaves the current one, which is all we can do.
      [[maybe_unused]] const bool selected = application->SelectPerson(person);
    }
  }
  Person previous_;
};

// Returns 0 when there is no screen stack, no current screen, or the current screen is not a
// ScreenController; a flag test on 0 then finds every flag unset.
int CurrentScreenFlags() {
  ScreenStack* screens = Engine().screens;
  auto* screen =
      dynamic_cast<ScreenController*>(screens != nullptr ? screens->CurrentScreen() : nullptr);
  return screen != nullptr ? screen->ScreenFlags() : 0;
}

}  // namespace

// When the model host does not have text 1602, the numbered message is shown as it is. Otherwise
// the first "%s" in the text is replaced by the task's caption; later occurrences stay as they
// are.
void ShowTaskUnavailable(BaseController& task) {
  MessageQueue* queue = Engine().messages;
  if (queue == nullptr) return;
  ModelHost* host = CurrentModelHost();
  bool found = false;
  std::string text = host != nullptr ? host->GetMessageText(1602_msg, &found) : std::string();
  if (!found) {
    [[maybe_unused]] const MessageAnswer answer =
        queue->ShowNumberedNow(MessageKind::kWarning, ButtonSet::kOk, 1602_msg);  // only OK
    return;
  }
  // The task's own text (its caption in the list): a task has no label of its own.
  std::string caption = task.ViewText();
  if (caption.empty()) caption = task.LabelOrRowLabel();
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, caption);
  [[maybe_unused]] const MessageAnswer answer =
      queue->ShowTextNow(MessageKind::kWarning, ButtonSet::kOk, {}, text);  // only OK
}

// --- TaskController -------------------------------------------------------------------------

TaskController::TaskController(TaskList& list, BaseController* previous)
    : RowController(previous), list_(list), previous_(previous) {
  // The separator constructor below differs only in its view; both note the task with the list,
  // which only records it as first or last made, not as registered.
  SetView(std::make_unique<TaskView>(*this));
  list_.NoteConstructed(*this);
}

TaskController::TaskController(TaskList& list, BaseController* previous, SeparatorTag)
    : RowController(previous), list_(list), previous_(previous) {
  SetView(std::make_unique<SeperatorView>(*this));
  list_.NoteConstructed(*this);
}

// Removing the task from the list also drops it as current task and from the history. The block
// reference is detached so that it no longer holds this task as a dependant.
TaskController::~TaskController() {
  list_.Forget(*this);
  if (GOMREF* bound = std::exchange(blockRef_, nullptr)) bound->RemoveDependant(*this);
}

void TaskController::UnbindRefs() {
  if (GOMREF* bound = std::exchange(blockRef_, nullptr)) bound->RemoveDependant(*this);
  RowController::UnbindRefs();
}

void TaskController::ForgetBinding(const GOMREF& node) {
  // Only the pointer is dropped here; RemoveDependant is not called for this node.
  if (blockRef_ != nullptr && &blockRef_->Target() == &node) blockRef_ = nullptr;
  RowController::ForgetBinding(node);
}

void TaskController::SetScreenName(std::string_view name) {
  // A task joins the list's tasks (and so its walks, navigation and watch lists) only here, once
  // it has a screen name; Register ignores a second call.
  screenName_ = std::string(name.substr(0, kMaxScreenName));
  list_.Register(*this);
  BindRecalcRef();  // every task listens to RECALC
}

void TaskController::BindBlockRef(std::string_view path) {
  // An empty path keeps the current binding. Otherwise the old binding is detached before the new
  // one is made, so the task is never a dependant of two block members.
  if (path.empty()) return;
  if (GOMREF* bound = std::exchange(blockRef_, nullptr)) bound->RemoveDependant(*this);
  blockRef_ = BindPathRef(*this, path);
}

std::string TaskController::Identifier() const {
  // For task path "A/B", the partner and screen "S1" the result is "A/B:1:S1". LoadTaskWatchList
  // uses it to pick this task's paths from the screen's watch list.
  return taskPath_ + (person_ == Person::kTaxpayer ? ":0:" : ":1:") + screenName_;
}

TaskController* TaskController::ParentTask() const {
  return dynamic_cast<TaskController*>(Parent());
}

bool TaskController::IsCurrentTask() { return list_.Current() == this; }

bool TaskController::IsOpenable() {
  if (!IsVisible()) return false;
  GOMREF* enabled = NearestEnabledRef();
  // A task with no enabled member on itself or above it is openable whenever it is visible.
  return enabled == nullptr || enabled->IsTrue();
}

void TaskController::AddWatchedPath(std::string_view path) {
  // Paths that WatchedValue cannot resolve are skipped without error.
  if (std::optional<WatchedValue> watched = WatchedValue::ForPath(path))
    watched_.push_back(std::move(*watched));
}

void TaskController::SetDoneMember(int value) {
  if (GOMREF* done = DataRef()) {
    // Whether the member changed does not matter: it holds the value now.
    [[maybe_unused]] const bool changed = done->SetFromNumber(value, nullptr);
  }
}

bool TaskController::IsMarkedDone() {
  GOMREF* done = DataRef();
  // Without a data member the flag kept in the controller stands in for the done mark.
  return done != nullptr ? done->IsTrue() : complete_;
}

void TaskController::CheckWatchedValues(bool check) {
  // The task's person is selected while the values and the done member are read and written, then
  // put back.
  const ScopedPerson person(person_);
  const bool current = IsCurrentTask();
  if (!check) {
    // The program takes new baselines when a task's screen is left, before the screen's frame is
    // committed: a value that screen changed behind a done task's back is then compared with the
    // value the task was done with first, or the change would never be seen. Without an open
    // frame (a return read or emptied) the values are only a new start.
    const bool compare = !current && TransLogIsActive() && IsMarkedDone();
    bool changed = false;
    for (WatchedValue& watched : watched_) {
      if (compare && watched.Changed()) changed = true;
      watched.Rebase();
    }
    if (changed) {
      complete_ = false;
      SetDoneMember(0);
    }
    return;
  }
  // In check mode an incomplete, childless task that is not current is not looked at. Values are
  // not rebased here, so a changed value stays changed until the next rebase.
  if (!complete_ && !HasChildren() && !current) return;
  for (WatchedValue& watched : watched_) {
    // The current task never loses its done mark here; only other tasks do.
    if (watched.Changed() && !current) {
      complete_ = false;
      SetDoneMember(0);
    }
  }
}

// Clears the done mark in both places and unblocks the task; for a nested task this also writes 0
// into the block members above it.
void TaskController::Reset() {
  const ScopedPerson person(person_);
  complete_ = false;
  SetDoneMember(0);
  PropagateBlockState(false);
}

// Setting writes 1 only into this task's block member. Clearing also climbs: with C nested in B, B
// nested in A and A not nested, clearing C writes 0 into C, B and A, then stops after A.
void TaskController::PropagateBlockState(bool state) {
  if (blockRef_ != nullptr) {
    [[maybe_unused]] const bool changed = blockRef_->SetFromNumber(state ? 1 : 0, nullptr);
  }
  if (state || !nested_) return;
  for (TaskController* above = ParentTask(); above != nullptr; above = above->ParentTask()) {
    if (above->blockRef_ != nullptr) {
      [[maybe_unused]] const bool changed = above->blockRef_->SetFromNumber(0, nullptr);
    }
    if (!above->nested_) break;
  }
}

bool TaskController::LeadsToCurrentTask() const {
  // True when this is the current task, or the current task reaches it by climbing through nested
  // parents only.
  for (const TaskController* task = list_.Current(); task != nullptr;
       task = task->nested_ ? task->ParentTask() : nullptr)
    if (task == this) return true;
  return false;
}

bool TaskController::UpdateState(bool& hasData, BaseController** rowLabel) {
  hasData = HasDataRef();
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  // A task without a data member starts as not done here, so it is never complete by this path.
  // Otherwise each visible child task that is not complete clears it.
  bool done = DataRef() != nullptr && DataRef()->IsTrue();
  bool anyChildShown = false;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    BaseController& child = *(*Children())[i];
    bool childHasData = false;
    // The child is updated before its complete_ is read, so the parent sees the child's fresh
    // state.
    [[maybe_unused]] const bool shown = child.UpdateState(childHasData, rowLabel);  // see below
    auto* subtask = dynamic_cast<TaskController*>(&child);
    // A subtask folded away still counts by its own visibility.
    if (subtask == nullptr || !subtask->IsVisible()) continue;
    anyChildShown = true;
    if (!subtask->complete_) done = false;
  }
  complete_ = done;
  subtaskShown_ = anyChildShown;
  PropagateBlockState(done);
  BaseView* view = View();
  // A nested task whose parent is not on the way to the current task is hidden and reports false.
  // Its complete_ and block state have already been updated above.
  if (nested_) {
    const TaskController* parent = ParentTask();
    if (parent != nullptr && !parent->LeadsToCurrentTask()) {
      if (view != nullptr) view->Hide();
      return false;
    }
  }
  if (view == nullptr) return true;
  view->Show();
  // The current task's view keeps the enabled state it has.
  if (!IsCurrentTask()) {
    GOMREF* enabled = EnabledRef();
    if (enabled != nullptr && !enabled->IsTrue())
      view->Disable();
    else
      view->Enable();
  }
  view->UpdateControl();
  return true;
}

// A shown view follows whether the task can be opened; a hidden view is only ever enabled here,
// never disabled.
void TaskController::Refresh() {
  if (IsCurrentTask()) return;
  if (BaseView* view = View()) {
    const bool openable = IsVisible() && IsEnabled();
    if (view->IsShown()) {
      if (openable)
        view->Enable();
      else
        view->Disable();
    } else if (openable) {
      view->Enable();
    }
  }
  RowController::Refresh();
}

// The current screen's kOpenAnyTask flag skips the check. An already current task succeeds without
// asking the parent. With no parent the activation fails.
bool TaskController::Activate(Activation /*how*/) {
  if ((CurrentScreenFlags() & kOpenAnyTask) == 0 && !IsOpenable()) {
    ShowTaskUnavailable(*this);
    return false;
  }
  if (IsCurrentTask()) return true;  // already open
  return Parent() != nullptr && Parent()->OnChildActivated(this);
}

// Only the controller's flag is cleared; the data member keeps its value.
BaseController* TaskController::ClearMarks() {
  complete_ = false;
  return RowController::ClearMarks();
}

SeperatorController::SeperatorController(TaskList& list, BaseController* previous)
    : TaskController(list, previous, SeparatorTag{}) {}

// --- TaskList -------------------------------------------------------------------------------

TaskList::TaskList() : previousCursor_(Engine().tasks), previousActive_(activeList) {
  Engine().tasks = this;
  activeList = this;
}

TaskList::~TaskList() {
  if (Engine().tasks == this) Engine().tasks = previousCursor_;
  if (activeList == this) activeList = previousActive_;
}

TaskList* TaskList::Active() { return activeList; }

// The done mark is cleared on the current task and on each parent above it while the task climbed
// from is a subtask. Then the current task's data member is set to 0.
void TaskList::ClearCurrentTaskDone() {
  if (current_ == nullptr) return;
  for (TaskController* task = current_; task != nullptr;
       task = task->IsSubTask() ? task->ParentTask() : nullptr)
    task->ClearDoneMark();
  if (GOMREF* done = current_->DataRef()) {
    [[maybe_unused]] const bool changed = done->SetFromNumber(0, nullptr);  // holds 0 now
  }
}

void TaskList::NoteConstructed(TaskController& task) {
  if (firstConstructed_ == nullptr) firstConstructed_ = &task;
  lastConstructed_ = &task;
}

void TaskList::Register(TaskController& task) {
  if (IndexOf(&task) < 0) tasks_.push_back(&task);
}

void TaskList::Forget(TaskController& task) {
  std::erase(tasks_, &task);
  if (current_ == &task) current_ = nullptr;
  if (firstConstructed_ == &task) firstConstructed_ = nullptr;
  if (lastConstructed_ == &task) lastConstructed_ = nullptr;
  // Entries are removed from the back, and the cursor moves down for each removed entry at or
  // before it. History [A,B,A,C] with the cursor at 3, forgetting A, gives [B,C] with the cursor
  // at 1, still on C.
  for (int i = static_cast<int>(history_.size()) - 1; i >= 0; --i) {
    if (history_[static_cast<std::size_t>(i)] != &task) continue;
    history_.erase(history_.begin() + i);
    if (cursor_ >= i) --cursor_;
  }
  // If the cursor's own entry was the first and is gone, the cursor falls to -1 and is moved to
  // the new first entry.
  if (cursor_ < 0 && !history_.empty()) cursor_ = 0;
}

void TaskList::Clear() {
  tasks_.clear();
  current_ = nullptr;
  firstConstructed_ = nullptr;
  lastConstructed_ = nullptr;
  ClearHistory();
}

int TaskList::IndexOf(const TaskController* task) const {
  const auto found = std::ranges::find(tasks_, task);
  return found == tasks_.end() ? -1 : static_cast<int>(found - tasks_.begin());
}

void TaskList::LoadTaskWatchList(TaskController& task, const EntrySource& entries) {
  // Only a task with a data or block member, a screen name and an entry source gets a watch list;
  // a missing entry leaves it with none.
  if (!task.HasDataRef() && !task.HasBlockRef()) return;
  if (task.ScreenName().empty() || !entries) return;
  const std::optional<std::string> text = entries(task.ScreenName() + ".SUR");
  if (!text) return;
  for (const std::string& path : ReadTaskWatchList(*text, task.Identifier()))
    task.AddWatchedPath(path);
}

void TaskList::LoadAllWatchLists(const EntrySource& entries) {
  // The loop walks a copy, so tasks registered or forgotten during a call do not disturb it.
  for (TaskController* task : std::vector<TaskController*>(tasks_)) {
    LoadTaskWatchList(*task, entries);
    // Without check the values only take their first baselines after loading.
    task->CheckWatchedValues(false);
  }
}

void TaskList::UpdateTaskStates(bool check) {
  for (TaskController* task : std::vector<TaskController*>(tasks_)) task->CheckWatchedValues(check);
}

void TaskList::ResetAllTasks() {
  for (TaskController* task : std::vector<TaskController*>(tasks_)) task->Reset();
}

TaskController* TaskList::FirstVisibleEnabledTask() {
  for (TaskController* task : tasks_)
    if (task->IsVisible() && task->IsEnabled()) return task;
  // When no task can be opened, the first task is still returned; null comes only from an empty
  // list.
  return tasks_.empty() ? nullptr : tasks_.front();
}

void TaskList::SelectTask(TaskController* task) {
  TaskController* previous = std::exchange(current_, task);
  if (previous != nullptr && previous != task && previous->View() != nullptr)
    previous->View()->UpdateControl();
  if (task != nullptr && task->View() != nullptr) task->View()->Focus();
  // A set skipRecord_ keeps exactly one selection out of the history and is cleared by it.
  if (std::exchange(skipRecord_, false)) return;
  RecordHistory(task);
}

// Forward, this finds the next visible, enabled task that is not complete, or the last task even
// when complete; backward works the same way towards index 0. With tasks [A,B,C], the current task
// A, and B and C complete and openable, forward gives C; if C cannot be opened, A stays.
TaskController* TaskList::NextTask(bool forward) {
  if (tasks_.empty()) return nullptr;
  const int at = IndexOf(current_);
  if (at < 0) return FirstVisibleEnabledTask();
  const int last = static_cast<int>(tasks_.size()) - 1;
  if (forward) {
    for (int i = at + 1; i <= last; ++i) {
      TaskController* task = tasks_[static_cast<std::size_t>(i)];
      const bool focusable = task->IsVisible() && task->IsEnabled();
      if (focusable && (!task->IsComplete() || i == last)) return task;
    }
    return current_;
  }
  for (int i = at - 1; i >= 0; --i) {
    TaskController* task = tasks_[static_cast<std::size_t>(i)];
    if (!(task->IsVisible() && task->IsEnabled())) continue;
    if (!task->IsComplete() || i == 0) return task;
  }
  return current_;
}

void TaskList::RecordHistory(TaskController* task) {
  if (!recording_ || task == nullptr) return;
  // Selecting the task already at the cursor adds nothing. Otherwise entries after the cursor are
  // cut off before appending: [A,B,C] with the cursor at 1, selecting D, gives [A,B,D] with the
  // cursor at 2.
  if (cursor_ >= 0 && history_[static_cast<std::size_t>(cursor_)] == task) return;
  history_.resize(static_cast<std::size_t>(cursor_ + 1));
  history_.push_back(task);
  cursor_ = static_cast<int>(history_.size()) - 1;
}

void TaskList::ClearHistory() {
  history_.clear();
  cursor_ = -1;
}

TaskController* TaskList::HistoryPrevious() const {
  return cursor_ > 0 ? history_[static_cast<std::size_t>(cursor_ - 1)] : nullptr;
}

TaskController* TaskList::HistoryNext() const {
  return cursor_ >= 0 && cursor_ + 1 < static_cast<int>(history_.size())
             ? history_[static_cast<std::size_t>(cursor_ + 1)]
             : nullptr;
}

bool TaskList::HistoryMove(int step, const GotoTask& gotoTask) {
  const int start = cursor_;
  const int size = static_cast<int>(history_.size());
  if (start < 0 || start + step < 0 || start + step >= size) return false;
  // Recording is off for the move, so a selection reached through gotoTask does not rewrite the
  // history being walked.
  recording_ = false;
  bool moved = false;
  bool found = false;
  // The walk goes from the cursor by step. Each entry that cannot be opened is reported and
  // skipped. The cursor is set to the first openable entry before gotoTask runs, and goes back to
  // start when gotoTask is empty or fails.
  for (int i = start + step; i >= 0 && i < size; i += step) {
    TaskController& task = *history_[static_cast<std::size_t>(i)];
    if (!(task.IsVisible() && task.IsEnabled())) {
      ShowTaskUnavailable(task);
      continue;
    }
    found = true;
    cursor_ = i;
    moved = gotoTask && gotoTask(task);
    if (!moved) cursor_ = start;
    break;
  }
  // If no entry could be opened, the cursor stays at start, the task there is shown again, and the
  // move reports false.
  if (!found) {
    cursor_ = start;
    if (gotoTask) {
      // Back to the task at the cursor; the move itself failed either way.
      [[maybe_unused]] const bool back = gotoTask(*history_[static_cast<std::size_t>(start)]);
    }
  }
  recording_ = true;
  return moved;
}

// --- the script's creation table ------------------------------------------------------------

namespace {

using TaskPartMaker = std::unique_ptr<TaskController> (*)(TaskList&, BaseController*);

// The index is the kind's value: 0 makes a plain task, 1 a separator.
constexpr TaskPartMaker kTaskPartMakers[] = {
    [](TaskList& list, BaseController* previous) -> std::unique_ptr<TaskController> {
      return std::make_unique<TaskController>(list, previous);
    },
    [](TaskList& list, BaseController* previous) -> std::unique_ptr<TaskController> {
      return std::make_unique<SeperatorController>(list, previous);
    },
};

}  // namespace

std::unique_ptr<TaskController> MakeTaskPart(TaskPartKind kind, BaseController* previous) {
  TaskList* list = TaskList::Active();
  const auto index = static_cast<std::size_t>(kind);
  // Null when no task list is active or the kind has no maker. Otherwise the new part notes itself
  // with the active list.
  if (list == nullptr || index >= std::size(kTaskPartMakers)) return nullptr;
  return kTaskPartMakers[index](*list, previous);
}
