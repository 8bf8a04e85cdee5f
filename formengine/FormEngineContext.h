#pragma once
// The form engine's program-wide state and the seams through which its controllers, views and
// bindings reach what lies outside them:
//
//   ApplicationHost   the application object: person selection, placeholders, the exit question,
//                     the batch operations, the file management, the screens' transactions
//                     (the product's application object implements it)
//   ScreenStack       the open screens: the current one with its event target, content scope and
//                     history, the main one with its toolbar and note (the screen controllers)
//   TaskCursor        the task whose screen is open (the task list)
//   MessageQueue      the message dialogs queued while a screen works (MessageDialogQueue)
//   ControllerParts   the parts a controller makes on first use: its check controller, its action
//                     list and its filling instruction, and the radio items a choice group fills
//                     itself with (StandardControllerParts)
//
// The model itself is reached directly through the access layer (core/gom/GomAccess.h) and the
// undo log (core/gom/TransLog.h). Each implementation registers itself in Engine() while it
// exists; without one, every call below says in its comment what happens instead. Tests change
// the context inside a ScopedFormEngineContext. Everything here belongs to the user-interface
// thread.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ProgramIdentity.h"
#include "core/gom/GomHost.h"
#include "core/iface/FormEngineHost.h"
#include "core/text/MessageCodes.h"
#include "core/text/MessageNumber.h"

class ActionListBase;
class BaseController;
class BaseView;
class CGOM;
class ChoiceItemController;
class GomScope;
class MessageController;
class ProgressTracker;
class ViewOwner;

// What the form engine asks of the application object.
class ApplicationHost {
 public:
  virtual ~ApplicationHost() = default;

  // The root of the data the screens show and edit; null while there is none.
  virtual CGOM* DataRoot() = 0;
  // Makes the person the one "aangifte" stands for; false when it cannot.
  [[nodiscard, gnu::warn_unused_result]] virtual bool SelectPerson(Person person) = 0;
  // Fills the "@@" placeholders of a text in place (core/iface/DisplayFormat.h); false when the
  // result does not fit the capacity.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReplacePlaceholders(std::string& text,
                                                                          int capacity,
                                                                          bool keepMode) = 0;
  // The product's closing questions; true when the program may close.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmExit() = 0;
  // Copies or prints saved returns in a batch; false when that failed (its messages are queued).
  [[nodiscard, gnu::warn_unused_result]] virtual bool BatchCopyReturns() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool BatchPrintReturns() = 0;

  // --- the file management ------------------------------------------------------------------
  // The letter the user chose on the file-management screen (a blank when none).
  virtual char FileManagementChoice() = 0;
  // Each document kind is enabled when its kind mask meets the mask (1 open, 2 earlier year,
  // 4 file manager).
  virtual void EnableDocumentKinds(int mask) = 0;
  // The document kinds as they stand; row 0 is the product's own.
  virtual std::vector<DocumentKind> DocumentKinds() = 0;
  // Whether an enabled kind of an earlier year has a folder with its files, and that folder of
  // one row (nothing when there is none).
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasEarlierDataFolder() = 0;
  virtual std::optional<std::string> FindEarlierDataFolder(int row) = 0;
  // Empties the return (the screens are refreshed, the program settings written); false when it
  // could not.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ClearReturn() = 0;
  // Marks the take-over of earlier files as done on the data root.
  virtual void MarkTakeOverDone() = 0;
  // Ends the pre-fill of a started file; false when the product has none.
  [[nodiscard, gnu::warn_unused_result]] virtual bool FinishPrefill() = 0;
  virtual void RefreshAfterLoad() = 0;
  // The data folder, whether the user chose it, and the current data file's path.
  virtual std::string DataFolder() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasChosenDataFolder() = 0;
  virtual std::string DataFileName() = 0;

  // --- the screens' transactions ----------------------------------------------------------------
  // A new frame of the undo log, with the untick-rule values of the screen recorded.
  virtual void BeginTransaction(std::string_view screenName) = 0;
  // Ends the innermost frame, restoring every logged value.
  virtual void RollbackTransaction() = 0;
  // Ends the innermost frame keeping its stored changes (transient ones are undone); the base ends
  // the undo log's frame directly.
  virtual void CommitTransaction();
  // Runs the untick rules of the screen; true when they ran.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ApplyUntickRules(
      std::string_view /*screenName*/) {
    return false;
  }
  // Saves the return to its file; false when that failed (its messages are queued).
  [[nodiscard, gnu::warn_unused_result]] virtual bool SaveReturn() {
    return true;  // nothing to save without a product
  }
  // Whether a screen asked that the task opened next stays out of the task history; taking the
  // mark clears it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool TakeKeepOutOfTaskHistory() {
    return false;  // without a product nothing asks
  }

  // --- the script actions ---------------------------------------------------------------------
  // The about text (at most 1023 characters).
  virtual std::string AboutText() = 0;
  // A numbered command the product carries out itself; its answer.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ExecuteProductCommand(int command) = 0;

  // --- the inputs -----------------------------------------------------------------------------
  // Whether typed texts must hold characters that can be sent (the product's XML option).
  [[nodiscard, gnu::warn_unused_result]] virtual bool QueryXmlOption() = 0;

  // --- the filling instructions ---------------------------------------------------------------
  // The entry of the explanations archive ("TOP") named by the identifier; nothing when there is
  // no such entry (a program without the archive has none).
  virtual std::optional<std::string> ExplanationText(std::string_view /*identifier*/) {
    return std::nullopt;
  }
};

// The open screens. Without a registered stack there is no current screen: event walks run
// without a target to watch, nothing is re-evaluated, and the screen commands do nothing.
class ScreenStack {
 public:
  virtual ~ScreenStack() = default;

  virtual BaseController* CurrentScreen() = 0;
  virtual BaseController* MainScreen() = 0;

  // The controller whose event walk the current screen runs (null: none). An action that closes
  // or replaces the screen changes it, which ends every walk of the old screen.
  virtual BaseController* EventTarget() = 0;
  virtual void SetEventTarget(BaseController* target) = 0;

  // The scope of the current screen's content area; null when it has none.
  virtual GomScope* ContentScope() = 0;
  // Re-evaluates the function and RECALC bindings of the task list and the content.
  virtual void ReevaluateBindings() = 0;
  // A view is going away: a screen that would give it the focus back forgets it.
  virtual void ForgetView(const BaseView* view) = 0;

  // The current screen's Accept, DefaultAction and Cancel.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Accept() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DefaultAction() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Cancel() = 0;
  // Whether the main screen may leave its content (no target task); asks about changes.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmLeave() = 0;
  // The history of the current screen: whether a newer or an older entry exists, and the moves.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasNewerHistory() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HistoryForward() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasOlderHistory() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HistoryBack() = 0;
  // Opens a popup screen by its script name; its content starts from the scope path (empty:
  // none).
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenPopupScreen(
      std::string_view name, std::string_view scopePath) = 0;
  // Opens the popup screen "BESTAND".
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenFileScreen() = 0;
  // Opens the file-manager screen on a file or folder (nothing: the current data file).
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenFileManagerScreen(
      std::optional<std::string_view> fileName) = 0;
  // Closes the current screen (a dialog) after refreshing the one below it.
  virtual void CloseScreenRefreshPrevious() = 0;
  // Closes the file-manager screen; with refresh the application refreshes as after a load.
  virtual void CloseFileManagerScreen(bool refresh) = 0;
  // The panel of the current screen's content area; null when it has none.
  virtual BaseController* ContentPanel() = 0;
  // Moves the focus to the next usable area of the current screen (direction: see the screens).
  [[nodiscard, gnu::warn_unused_result]] virtual bool SwitchFocusArea(bool direction) = 0;
  // Whether the main toolbar's button of that command exists and is shown.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsToolbarButtonReady(
      ToolbarCommand command) = 0;

  // The instruction whose explanation the main screen's note shows (null while it is hidden), as
  // the views see it, and closing the note.
  virtual ViewOwner* NoteInstruction() = 0;
  virtual void HideNote() = 0;
  // Whether the main screen has a note; without one the instructions show nothing.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasNote() { return false; }
  // The explanation the note shows next.
  virtual void SetNoteText(std::string_view /*text*/) {}
  // Shows the instruction's explanation in the note, or hides it when the note already shows it.
  virtual void ShowNoteInstruction(BaseController& /*instruction*/) {}
  // The script name of the current screen's content area; nothing when it has none.
  virtual std::optional<std::string> ContentScreenName() { return std::nullopt; }

  // --- what the application object asks of the screens (nothing without a main screen) -------
  // Starts the main screen's tasks again: from the first one (after a load) or the current one.
  virtual void RestartTasks(bool /*fromFirst*/) {}
  // Opens the directory dialog on the folder; false when it could not.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ChooseDirectory(std::string_view /*folder*/) {
    return false;
  }
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenProgressScreen() { return false; }
  // The text of the current screen's view, and showing that view.
  virtual std::string CurrentScreenText() { return {}; }
  virtual void ShowCurrentScreenView() {}
  // Shows (value not 0) or hides the main toolbar's button of the command.
  virtual void MarkToolbarButton(ToolbarCommand /*command*/, int /*value*/) {}
};

// The task list's current task. Without one no task is open.
class TaskCursor {
 public:
  virtual ~TaskCursor() = default;

  // The entry of the task whose screen is open; null when none.
  virtual BaseController* CurrentTaskEntry() = 0;
  // The data of the open task changed: its done mark goes (up to its main task for a sub-task)
  // and its own bound value becomes 0, without report.
  virtual void ClearCurrentTaskDone() = 0;
};

// The queue of message dialogs, shown newest first. Without a registered queue nothing can be
// queued: nothing is pending, showing does nothing and a question is answered "Cancel".
class MessageQueue {
 public:
  virtual ~MessageQueue() = default;

  // Queues the numbered message for the controller it concerns.
  virtual void QueueNumbered(MessageKind kind, MessageNumber number, BaseController* owner) = 0;
  // Queues one dialog whose text joins the texts of the numbered messages, in order.
  virtual void QueueNumberedList(MessageKind kind, std::span<const MessageNumber> numbers,
                                 BaseController* owner) = 0;
  // A screen's message fired: it goes to the head of the queue; the screen keeps owning it.
  virtual void Enqueue(MessageController& message) = 0;
  // A controller is going away: a queued message it is leaves the queue, and the messages about
  // it forget it (they are still shown, without moving the focus).
  virtual void Forget(const BaseController& controller) = 0;
  // Whether an error (kind 3) was queued since the queue was last empty.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasQueuedError() const = 0;
  // Whether any message is waiting to be shown.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasQueuedMessages() const = 0;
  // Shows every queued message, newest first, and empties the queue.
  virtual void ShowQueued() = 0;
  // Shows the queued messages newest first until one is answered No or Cancel; the rest are then
  // dropped unshown and the answer is false. True when none was refused.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ShowQueuedUntilRefused() = 0;
  // Shows the newest queued message and drops the rest.
  virtual void ShowNewest() = 0;
  // Drops every queued message unshown.
  virtual void DiscardQueued() {}
  // Shows the numbered message at once and answers the user's choice.
  virtual MessageAnswer ShowNumberedNow(MessageKind kind, ButtonSet buttons,
                                        MessageNumber number) = 0;
  // Shows a text of the program at once (never a format) and answers the user's choice.
  virtual MessageAnswer ShowTextNow(MessageKind kind, ButtonSet buttons, std::string_view title,
                                    std::string_view text) = 0;
};

// The parts a controller creates on first use. Without registered parts a controller has none:
// no checks of its own, no script actions, no instruction.
class ControllerParts {
 public:
  virtual ~ControllerParts() = default;

  // The check controller holding the owner's script messages; the owner is its parent.
  virtual std::unique_ptr<BaseController> MakeCheckController(BaseController& owner) = 0;
  // The action list running the owner's script actions; the owner is its parent.
  virtual std::unique_ptr<ActionListBase> MakeActionList(BaseController& owner) = 0;
  // The filling instruction of an element. It belongs to the container that places it and tells
  // the element when it goes (BaseController::ForgetInstruction).
  virtual std::unique_ptr<BaseController> MakeInstruction(BaseController& element) = 0;
  // A radio item for a choice group that fills itself from the model; the group adds it.
  virtual std::unique_ptr<ChoiceItemController> MakeRadioItem(BaseController& group) = 0;
};

// What every message and the screens' checks consult: 1 every message may fire, 2 warnings and
// information only for members that may change, anything else errors only.
inline constexpr int kDefaultMessageCheckMode = 6;

struct FormEngineContext {
  ApplicationHost* application = nullptr;
  ScreenStack* screens = nullptr;
  TaskCursor* tasks = nullptr;
  MessageQueue* messages = nullptr;
  ControllerParts* parts = nullptr;

  BaseView* focusedView = nullptr;   // the one view with the keyboard focus, or null
  GomScope* currentScope = nullptr;  // the scope new bindings go to; null: the program's scope
  int messageCheckMode = kDefaultMessageCheckMode;
  // The current progress tracker (a print run's, a send's), or null.
  ProgressTracker* progress = nullptr;
  bool valueViewsFocusable = false;  // read-only amounts take the focus (screen-reader mode)
};

// The one context of the form engine.
FormEngineContext& Engine();

// The data root the application shows; null without an application or a root.
CGOM* EngineDataRoot();

// Sets the message check mode and answers the previous one.
int SetMessageCheckMode(int mode);

// The message queue's operations as the controllers and views call them, with the answers of a
// program without a queue.
namespace engine {
void QueueMessage(MessageKind kind, MessageNumber number, BaseController* owner);
void QueueMessages(MessageKind kind, std::span<const MessageNumber> numbers, BaseController* owner);
[[nodiscard]] bool HasQueuedError();
[[nodiscard]] bool HasQueuedMessages();
void ShowQueued();
[[nodiscard]] bool ShowQueuedUntilRefused();
MessageAnswer AskNow(MessageKind kind, ButtonSet buttons, MessageNumber number);
}  // namespace engine

// Keeps a copy of the whole context and puts it back at the end of the scope (tests).
class ScopedFormEngineContext {
 public:
  ScopedFormEngineContext();
  ~ScopedFormEngineContext();
  ScopedFormEngineContext(const ScopedFormEngineContext&) = delete;
  ScopedFormEngineContext& operator=(const ScopedFormEngineContext&) = delete;

 private:
  FormEngineContext saved_;
};
