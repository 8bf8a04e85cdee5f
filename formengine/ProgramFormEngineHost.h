#pragma once
// The program's FormEngineHost: the bindings' share (BindingsHost), the print action over the
// form-script parser, and the screen and task operations over the registered ScreenStack and
// TaskCursor (without one each answers as without a screen, see below).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/bindings/BindingsHost.h"

class ProgramFormEngineHost : public BindingsHost {
 public:
  // Fetches an entry of the print archive (key "PRT"); nothing when absent.
  using PrintScriptSource = std::function<std::optional<std::string>(std::string_view name)>;

  explicit ProgramFormEngineHost(PrintScriptSource printScripts)
      : printScripts_(std::move(printScripts)) {}

  // The current screen's ConfirmLeave; true without screens (nothing to leave).
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmLeaveScreen() override;
  // The task list's state update with that flag; nothing without a task list.
  void UpdateTaskStates(bool check) override;
  // The main screen's task-state reset; nothing without a main screen.
  void ResetTaskStates() override;
  // The main screen's tasks from the first one (reload) or the current one; nothing without
  // screens.
  void RestartTasks(bool reload) override;
  // Re-evaluates the bindings of the task list and the content; nothing without screens.
  void RefreshCurrentScreen() override;
  // The current task's screen name; empty without a current task.
  std::string CurrentTaskScreenName() override;

  // The file-manager screen on the file (empty: the current data file); false without screens.
  [[nodiscard, gnu::warn_unused_result]] bool OpenFileManagerScreen(
      std::string_view fileName) override;
  // Opens the directory dialog screen on the folder; false without screens.
  [[nodiscard, gnu::warn_unused_result]] bool ChooseDirectory(std::string_view folder) override;
  // The current screen's view text; empty without screens.
  std::string CurrentScreenValue() override;
  // Closes the current screen (a dialog) after refreshing the one below it; false without one.
  [[nodiscard, gnu::warn_unused_result]] bool CommitAndCloseScreen() override;
  // Opens the progress dialog screen; false without screens.
  [[nodiscard, gnu::warn_unused_result]] bool OpenProgressScreen() override;
  // Shows the current screen's view; nothing without screens.
  void NotifyCurrentScreen() override;
  // Closes the current screen (a dialog), refreshing the one below; nothing without one.
  void CloseCurrentScreen() override;
  // The popup screen "BESTAND"; false without screens.
  [[nodiscard, gnu::warn_unused_result]] bool OpenFileScreen() override;
  // Shows or hides the main toolbar's button; nothing without screens.
  void MarkToolbarButton(ToolbarCommand command, int value) override;
  // The print action: a non-zero a waits per page, output names the text file (null: printed),
  // a non-zero b closes the progress before the preview.
  [[nodiscard, gnu::warn_unused_result]] bool PrintWithScript(std::string_view script, int a,
                                                              std::string* output, int b) override;

  // Controllers go with their parents; the engine defers no deletion, so none wait.
  void ReleasePendingControllers() override {}

 private:
  PrintScriptSource printScripts_;
};
