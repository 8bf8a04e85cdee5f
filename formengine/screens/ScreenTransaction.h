#pragma once
// What a screen does with the changes made on it.
//   ScreenTransaction   the one undo-log frame of an open screen: begun with the untick-rule
//                       snapshot of the screen, ended by commit or rollback exactly once; and
//                       the opening of a screen (RunOpening): what it stores is saved
//   LeaveScreen         the rules for leaving a screen: the check of its content on accept
//                       (CheckContent), accepting the current task's screen (LeaveTask) and the
//                       question before the main screen leaves a changed screen (ConfirmLeave)
#include <functional>
#include <string>
#include <string_view>

#include "core/text/MessageCodes.h"

class BaseController;
class TaskController;

// Flags of a screen's commit bar that the leave rules read.
inline constexpr int kScreenFlagNoSave = 0x1000;  // the screen's changes are never kept
inline constexpr int kScreenFlagVerder = 0x40;    // the commit bar's "verder" button

class ScreenTransaction {
 public:
  ScreenTransaction() = default;
  // A screen that goes with its frame still open undoes it: nothing is kept unasked.
  ~ScreenTransaction();
  ScreenTransaction(const ScreenTransaction&) = delete;
  ScreenTransaction& operator=(const ScreenTransaction&) = delete;

  // Begins the frame of the named screen; a frame still open is rolled back first.
  void Begin(std::string_view screenName);
  void Commit();
  void Rollback();
  [[nodiscard]] bool IsOpen() const { return open_; }
  const std::string& ScreenName() const { return screenName_; }
  // Whether a stored (kind 2) member changed in the open frame.
  [[nodiscard]] static bool StoredMemberChanged();

  // Runs a screen's opening, `open` (the load of its content and its "sinit" actions), and
  // answers what it answered. The opening comes before the screen's own frame begins. What its
  // actions store (the outcome screen marks its task done) is a change to save like one made on
  // the screen, but with no frame open nothing would see it: the opening then runs in a frame of
  // the undo log's own, not a screen's (nothing to snapshot for the untick rules, no host to
  // tell), which only watches. When a stored member changed in it the return is saved; either way
  // it ends keeping every change, transient ones too, so the values stand as if no frame had
  // been open: what an opening sets for its screen (the PIN screen's signature kind) stays set,
  // and no commit has undone it to be written back. With a frame open the opening's changes are
  // that frame's, kept or dropped with the screen's own.
  [[nodiscard]] static bool RunOpening(const std::function<bool()>& open);

 private:
  bool open_ = false;
  std::string screenName_;
};

// The screen parts the leave rules work on.
struct LeaveScreenParts {
  ScreenTransaction& transaction;
  BaseController* content = nullptr;  // the content area: its checks and "ssave" actions
  int screenFlags = 0;                // the content's commit-bar flags
  TaskController* currentTask = nullptr;
};

// Checks the content with the message check mode for the duration; shows what it queued. False
// when an error stopped it or the user refused a message.
[[nodiscard]] bool CheckContent(BaseController* content, int checkMode);

// Accepting the current task's screen: checks, untick rules, done mark, commit and save. False
// when the checks refused.
[[nodiscard]] bool LeaveTask(LeaveScreenParts& screen);

// Before a popup is cancelled: true (discard) when nothing changed, else only when the user
// answers OK to 2402.
[[nodiscard]] bool AskDiscardChanges();

// Whether the main screen may leave its content for the target task (null: none). Answers of
// the question: Yes keeps the changes, Cancel stays, No and OK discard them. An answer of 0 (the
// dialog was not shown: no text, no platform) stays as well: changes are never thrown away
// without the user having seen the question.
[[nodiscard]] bool ConfirmLeave(LeaveScreenParts& screen, TaskController* target);
