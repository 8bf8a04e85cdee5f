/*
 * Manages the undo-log frame of an open screen and the rules for leaving it. ScreenTransaction
 * sends begin, commit and rollback to the application host when there is one, and otherwise
 * straight to the undo log; open_ makes sure each frame ends once, and destruction rolls back.
 * CheckContent runs a content's checks under a temporary message check mode and then sends it the
 * store and accept events. LeaveTask and ConfirmLeave build on CheckContent and
 * StoredMemberChanged to choose between commit plus saving the return, and rollback. The helpers
 * reach the message queue and host through Engine() and do nothing when these are absent.
 */
#include "formengine/screens/ScreenTransaction.h"

#include <utility>

#include "core/gom/MemberTable.h"
#include "core/gom/TransLog.h"
#include "core/iface/PlatformControl.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ControllerEvent.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"

namespace {

// The message check mode for the scope of one check.
class ScopedCheckMode {
 public:
  // SetMessageCheckMode answers the mode it replaces; the destructor puts that back, so early
  // returns and nested checks restore the caller's mode.
  explicit ScopedCheckMode(int mode) : previous_(SetMessageCheckMode(mode)) {}
  ~ScopedCheckMode() { SetMessageCheckMode(previous_); }
  ScopedCheckMode(const ScopedCheckMode&) = delete;
  ScopedCheckMode& operator=(const ScopedCheckMode&) = delete;

 private:
  int previous_;
};

// Check modes of a task's content: every message, or for a task already done only those about
// members that may change.
constexpr int kCheckEverything = 1;
constexpr int kCheckChangeable = 2;

void ShowNewestQueued() {
  if (MessageQueue* queue = Engine().messages) queue->ShowNewest();
}

void DiscardQueued() {
  if (MessageQueue* queue = Engine().messages) queue->DiscardQueued();
}

MessageAnswer AskLeave(bool withErrors) {
  MessageQueue* queue = Engine().messages;
  if (queue == nullptr) return MessageAnswer{0};  // nobody can be asked
  return withErrors
             ? queue->ShowNumberedNow(MessageKind::kWarning, ButtonSet::kOkCancel, 2402_msg)
             : queue->ShowNumberedNow(MessageKind::kWarning, ButtonSet::kYesNoCancel, 2403_msg);
}

void ApplyUntickRules(const TaskController* task) {
  ApplicationHost* application = Engine().application;
  if (application == nullptr || task == nullptr) return;
  // The rules' changes show in the undo log; whether any rule ran adds nothing.
  [[maybe_unused]] const bool ran = application->ApplyUntickRules(task->ScreenName());
}

void SaveReturnShowingFailure() {
  ApplicationHost* application = Engine().application;
  if (application != nullptr && !application->SaveReturn()) engine::ShowQueued();
}

void SetTaskMember(GOMREF& member, int value) {
  // The member holds the value afterwards whether or not it changed.
  [[maybe_unused]] const bool changed = member.SetFromNumber(value, nullptr);
}

}  // namespace

// --- ScreenTransaction ----------------------------------------------------------------------

ScreenTransaction::~ScreenTransaction() {
  if (open_) Rollback();
}

void ScreenTransaction::Begin(std::string_view screenName) {
  if (open_) Rollback();
  screenName_ = std::string(screenName);
  // With a host, the host begins the frame and is given the screen name; without one, only a bare
  // undo-log frame is opened.
  if (ApplicationHost* application = Engine().application)
    application->BeginTransaction(screenName);
  else
    TransLogBegin();
  open_ = true;
}

void ScreenTransaction::Commit() {
  // std::exchange clears open_ and answers its old value, so a second Commit or Rollback, or the
  // destructor after one, does nothing.
  if (!std::exchange(open_, false)) return;
  if (ApplicationHost* application = Engine().application)
    application->CommitTransaction();
  else
    TransLogEnd(true);
}

void ScreenTransaction::Rollback() {
  if (!std::exchange(open_, false)) return;
  if (ApplicationHost* application = Engine().application)
    application->RollbackTransaction();
  else
    TransLogEnd(false);
}

bool ScreenTransaction::StoredMemberChanged() { return TransLogHasChanged(-1, -1, true); }

bool ScreenTransaction::RunOpening(const std::function<bool()>& open) {
  if (TransLogIsActive()) return open();  // the open frame holds what the opening changes
  TransLogBegin();
  const bool opened = open();
  // Read before the frame ends, while the log still holds the opening's changes.
  const bool stored = StoredMemberChanged();
  TransLogEndKeepingAll();
  if (stored) SaveReturnShowingFailure();
  return opened;
}

// --- leaving a screen -----------------------------------------------------------------------

bool CheckContent(BaseController* content, int checkMode) {
  // Set before the null check, so the mode also covers every ShowQueuedUntilRefused below and is
  // restored on each return.
  const ScopedCheckMode mode(checkMode);
  if (content == nullptr) return true;  // nothing to check
  // When Check answers true and an error is queued, only the newest queued message is shown, and
  // the content is refused without being stored.
  if (content->Check() && engine::HasQueuedError()) {
    ShowNewestQueued();
    return false;
  }
  if (!engine::ShowQueuedUntilRefused()) return false;
  // Store comes before Accept, and && skips Accept when Store refuses.
  if (content->HandleEvent(ControllerEvent::kStore) &&
      content->HandleEvent(ControllerEvent::kAccept))
    return engine::ShowQueuedUntilRefused();
  // A refusing action stops the screen (the send that failed, the warning answered No): the
  // screen is not accepted, and what the action queued says why.
  [[maybe_unused]] const bool allShown = engine::ShowQueuedUntilRefused();
  return false;
}

bool LeaveTask(LeaveScreenParts& screen) {
  TaskController* task = screen.currentTask;
  if (task == nullptr) {
    screen.transaction.Rollback();
    return true;  // nothing to accept
  }
  // With no data member, the task counts as done.
  GOMREF* doneMember = task->NearestDataRef();
  const bool done = doneMember == nullptr || doneMember->IsTrue();
  bool save = ScreenTransaction::StoredMemberChanged();
  // Captured before the checks and untick rules, so changes they make do not decide whether the
  // rules run.
  const bool changed = save;
  if (!CheckContent(screen.content, task->IsComplete() ? kCheckChangeable : kCheckEverything))
    return false;
  // For example, a task already done with no stored change runs no rules and is not saved: it only
  // commits.
  if (!done || changed) {
    ApplyUntickRules(task);
    save = save || ScreenTransaction::StoredMemberChanged();
  }
  // doneMember is non-null here, because !done can hold only with a member; a transient attribute
  // is never marked.
  if (!done && doneMember->Kind() != MemberKind::TransientAttribute) {
    SetTaskMember(*doneMember, 1);
    save = true;
  }
  screen.transaction.Commit();
  if (save) SaveReturnShowingFailure();
  return true;
}

bool AskDiscardChanges() {
  // Answers true without asking when nothing stored changed and the focused view holds no edit.
  if (!ScreenTransaction::StoredMemberChanged() && !FocusedViewHoldsEdit()) return true;
  MessageQueue* queue = Engine().messages;
  // With no queue, the answer is false and the popup keeps its changes.
  return queue != nullptr && queue->ShowNumberedNow(MessageKind::kWarning, ButtonSet::kOkCancel,
                                                    2402_msg) == MessageAnswer::kOk;
}

bool ConfirmLeave(LeaveScreenParts& screen, TaskController* target) {
  const bool noSave = (screen.screenFlags & kScreenFlagNoSave) != 0;
  const bool invalid = !FocusedViewAccepts();
  const bool changed = ScreenTransaction::StoredMemberChanged() || FocusedViewHoldsEdit();
  // An unopenable target refuses before anything is checked or asked.
  if (target != nullptr && !target->IsOpenable()) {
    ShowTaskUnavailable(*target);
    return false;
  }
  if (!changed) {
    if (invalid) return false;  // the field says why through its own message
    screen.transaction.Rollback();
    return true;
  }
  bool errorQueued = engine::HasQueuedError();
  // The content is checked only when saving is allowed and the focused field accepts its input;
  // otherwise errorQueued keeps what was already queued.
  if (!noSave && !invalid && screen.content != nullptr) {
    // Whether it found anything shows in the queue.
    [[maybe_unused]] const bool found = screen.content->Check();
    errorQueued = engine::HasQueuedError();
    if (errorQueued) ShowNewestQueued();
  }
  const bool withErrors = errorQueued || noSave;
  DiscardQueued();
  // With errors or noSave, the question is OK/Cancel, so Yes cannot be answered and the changes
  // cannot be kept; otherwise it is Yes/No/Cancel.
  switch (AskLeave(withErrors)) {
    case MessageAnswer::kYes: {
      TaskController* current = screen.currentTask;
      // On Yes, a task marked done is marked not done again before the untick rules run.
      if (current != nullptr && current->DataRef() != nullptr && current->DataRef()->IsTrue())
        SetTaskMember(*current->DataRef(), 0);
      ApplyUntickRules(current);
      // Checked again because the rules ran after the first check.
      if (target != nullptr && !target->IsOpenable()) {
        ShowTaskUnavailable(*target);
        return false;
      }
      // Only a content that stores, or no content, is committed and saved; a refused store shows
      // why and stays.
      if (screen.content == nullptr || screen.content->HandleEvent(ControllerEvent::kStore)) {
        screen.transaction.Commit();
        SaveReturnShowingFailure();
        return true;
      }
      ShowNewestQueued();
      return false;
    }
    case MessageAnswer::kCancel:
      return false;
    case MessageAnswer::kOk:
    case MessageAnswer::kNo:
      screen.transaction.Rollback();
      // The bindings are evaluated again once the rollback has restored the values.
      if (ScreenStack* screens = Engine().screens) screens->ReevaluateBindings();
      // An unopenable target is reported, but the leave still goes ahead.
      if (target != nullptr && !target->IsOpenable()) ShowTaskUnavailable(*target);
      return true;
  }
  return false;  // no answer (the dialog was not shown): stay rather than lose the changes
}
