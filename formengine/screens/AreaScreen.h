#pragma once
// A screen made of areas: the main window and the popups.
//   AreaScreen
//     MenuController      the task list (main screen only; made by the first LoadTaskList)
//     ContextController   the context line (main screen only)
//     ToolbarController   (main screen only)
//     NoteController      (main screen only)
//     ContentController   the content the screen scripts are loaded into (made on first use)
// Every screen but the bare main screen runs inside one undo-log frame (its ScreenTransaction):
// begun when content is loaded for a task or a popup, committed by accepting, rolled back by
// cancelling or discarding. The leave rules themselves live in ScreenTransaction.h.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/screens/ScreenController.h"
#include "formengine/screens/ScreenTransaction.h"
#include "formengine/script/ScriptIncludeSource.h"

class BaseView;
class ContentController;
class ContextController;
class MenuController;
class NoteController;
class ParserController;
class TaskController;
class TaskList;
class ToolbarController;

class AreaScreen : public ScreenController {
 public:
  // `entries`: the screens archive the scripts are read from (name + ".SCR").
  explicit AreaScreen(ScriptIncludeSource& entries);
  ~AreaScreen() override;

  // --- loading --------------------------------------------------------------------------------
  // Loads the script into the area in place of the one there; false when the entry is missing or
  // does not parse.
  [[nodiscard]] bool LoadScreen(ParserController& area, std::string_view name,
                                std::string_view scopePath, bool rowMode);
  // Loads the script into the content (made when missing) for the taxpayer or the partner. What
  // its opening stores with no screen's frame open is saved (ScreenTransaction::RunOpening).
  [[nodiscard]] bool LoadContent(std::string_view name, bool taxpayer, std::string_view scopePath);
  // Loads the task list (made when missing) and opens the first task that can be opened; false
  // when the script does not load.
  [[nodiscard]] bool LoadTaskList(std::string_view name);
  // The next LoadTaskList loads the task list alone and leaves its first task to the next
  // RestartTasks: the program's start, whose start file ends in that restart, builds the first
  // screen once instead of building it, reading the start file and building it again.
  void LeaveFirstTaskToRestart() { firstTaskLeft_ = true; }
  [[nodiscard]] bool FirstTaskLeftToRestart() const { return firstTaskLeft_; }
  // Opens the first task as LoadTaskList would have, when no restart came to open it.
  void OpenLeftFirstTask();

  // --- the transaction ------------------------------------------------------------------------
  void BeginTransaction(std::string_view name) { transaction_.Begin(name); }
  void CommitTransaction() { transaction_.Commit(); }
  void RollbackTransaction() { transaction_.Rollback(); }
  ScreenTransaction& Transaction() { return transaction_; }

  // --- the tasks ------------------------------------------------------------------------------
  // A new frame resets every task and is committed at once.
  void ResetTaskStates();
  void UpdateTaskStates(bool check);
  // Starts the task list again: from the first task that can be opened, or with the current one.
  void RestartTasks(bool fromFirst);
  // The task whose screen the content shows; null without a task list.
  TaskController* CurrentTask() const;
  TaskList* Tasks() const;

  // --- leaving --------------------------------------------------------------------------------
  [[nodiscard]] bool CheckContent(int checkMode);
  [[nodiscard]] bool LeaveTask();
  // Whether the content may be left for the target task (null: none); asks about changes.
  [[nodiscard]] bool ConfirmLeave(TaskController* target);
  // At exit: the open frame is rolled back and the children go.
  void DiscardAndClear();

  // --- the areas ------------------------------------------------------------------------------
  // Requests a refresh of the chosen areas, re-evaluates their bindings, updates the state and
  // lays the screen out.
  void RefreshAreas(bool taskList, bool content);
  // The state update of the whole screen (the areas waiting for a refresh).
  void UpdateScreenState();
  // Re-evaluates the function and RECALC bindings of the task list and the content.
  void ReevaluateBindings();
  // The next usable area in the direction (see the screens' focus rules); false when the
  // focused field refused to let go or no area could take the focus.
  [[nodiscard]] bool SwitchFocusArea(bool direction);
  // Marks the area for the next state update (its marks cleared first).
  void RequestRefresh(ParserController& area);

  MenuController* Menu() const { return menu_; }
  ContextController* Context() const { return context_; }
  ContentController* Content() const { return content_; }
  ToolbarController* Toolbar() const { return toolbar_; }
  NoteController* Note() const { return note_; }
  void HideNote();
  int ScreenFlags() override;

  // --- the controller -------------------------------------------------------------------------
  // Areas not waiting for a refresh are left as they are.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // Without a start the walk begins in the task list when there is one.
  BaseController* FocusForward(BaseController* start) override;
  // Updates the state and lays the screen out again.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  // The content's scope is current while the areas go; the areas are forgotten.
  void DeleteChildren() override;

  // The history: the main screen's task list (none on a popup).
  [[nodiscard, gnu::warn_unused_result]] bool HistoryBack() override;
  [[nodiscard, gnu::warn_unused_result]] bool HistoryForward() override;
  BaseController* HistoryPreviousController() override;
  BaseController* HistoryNextController() override;

 protected:
  // The areas the main screen adds at construction.
  void AdoptContext(ContextController* context) { context_ = context; }
  void AdoptToolbar(ToolbarController* toolbar) { toolbar_ = toolbar; }
  void AdoptNote(NoteController* note) { note_ = note; }
  ContentController& EnsureContent();
  // The task becomes current unless the application asked to keep it out of the history.
  void SelectTask(TaskController* task);
  // Lets the layout pen place new controls in this screen's window.
  void BecomeLayoutParent();
  ScriptIncludeSource& Entries() { return entries_; }

 private:
  LeaveScreenParts Parts();
  // Loads the first task that can be opened into the content and selects it.
  void OpenFirstTask();

  ScriptIncludeSource& entries_;
  ScreenTransaction transaction_;
  MenuController* menu_ = nullptr;
  ContextController* context_ = nullptr;
  ContentController* content_ = nullptr;
  ToolbarController* toolbar_ = nullptr;
  NoteController* note_ = nullptr;
  bool menuPending_ = true;
  bool contentPending_ = true;
  bool firstTaskLeft_ = false;
};

// The platform's busy cursor for the span of a screen's opening or closing.
class ScopedBusyCursor {
 public:
  ScopedBusyCursor();
  ~ScopedBusyCursor();
  ScopedBusyCursor(const ScopedBusyCursor&) = delete;
  ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;
};

// Shows the newest queued message and drops the rest.
void ShowNewestQueuedMessage();
// Whether the current screen reads the accessible texts (the factory's screen-reader mode).
[[nodiscard]] bool IsScreenReaderMode();
