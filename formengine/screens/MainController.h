#pragma once
// The main window: the task list with the context line, the toolbar and the note beside the
// content of the current task's screen.
//   MainController (AreaScreen)
//     ContextController, ToolbarController, NoteController   (made at construction, in order)
//     MenuController                                         (the first LoadTaskList)
//     ContentController                                      (the first screen loaded)
// Opening a task asks first whether the changes of the open one are kept (ConfirmLeave); its
// screen then runs in a new transaction. The OK of a task's screen accepts it (LeaveTask) and
// opens the next task.
#include <optional>
#include <string_view>

#include "formengine/screens/AreaScreen.h"

class MainController : public AreaScreen {
 public:
  explicit MainController(ScriptIncludeSource& entries);

  // Accepts the current task's screen and opens the next task.
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool DefaultAction() override { return Accept(); }
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override {
    return true;  // the main screen has nothing to cancel
  }
  // Opens the task's screen after its "click" actions and the question about the open one.
  [[nodiscard, gnu::warn_unused_result]] bool GotoTask(BaseController* task) override;
  // The main screen is there from the start: nothing to open.
  [[nodiscard, gnu::warn_unused_result]] bool Open(std::optional<std::string_view> /*name*/,
                                                   std::string_view /*scopePath*/) override {
    return true;  // the main screen is always open
  }
  void Close() override { DeleteChildren(); }

  // Hides the note and loads the current task's screen into the content.
  void ShowCurrentTask();

 private:
  // The task's screen in the content, in a new transaction, with the focus in it.
  void OpenTaskScreen(TaskController* task);
};
