#pragma once
// What the application object needs of the form engine above it: the current screen, its task
// list and bindings, the screens it opens for the file manager and the placeholder bindings (the
// sends are the product's send service's). The form engine implements FormEngineHost and registers
// it (IfaceSeams().formEngine) when its main screen exists; tests register a double. Without a host
// the screen operations do nothing and answer false (see CAppl's facade operations for each
// answer).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A member's value as a binding in the current scope shows it: the text (at most 254
// characters), its display format letter, its currency text and character.
struct BoundValueText {
  std::string text;
  char letter = 0;  // 0: none
  std::string currencyText;
  char currencyChar = 'e';
};

// The toolbar's command numbers as the screen scripts give them.
enum class ToolbarCommand : int { kPrint = 8, kFile = 512 };

class FormEngineHost {
 public:
  virtual ~FormEngineHost() = default;

  // Refreshes every controller of the current content scope bound to that member; nothing
  // without a current screen with a content area.
  virtual void RefreshBoundControllers(int component, int member) = 0;
  // Whether the current screen may be left (asks the user when it changed).
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmLeaveScreen() = 0;
  // The task-state update of the screen controller: with `check`, a changed watched value takes
  // the mark of a done task; without, the watched values are only read again as a new start.
  virtual void UpdateTaskStates(bool check) = 0;
  // Resets every task of the main screen (not done), in a transaction of its own.
  virtual void ResetTaskStates() = 0;
  // Restarts the main screen's tasks (reload: after a file was loaded).
  virtual void RestartTasks(bool reload) = 0;
  // Requests a refresh of the task list and the content of the current screen.
  virtual void RefreshCurrentScreen() = 0;
  // The name of the current task's screen ("VERZEND" ...), empty without one.
  virtual std::string CurrentTaskScreenName() = 0;

  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenFileManagerScreen(
      std::string_view fileName) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool ChooseDirectory(std::string_view folder) = 0;
  virtual std::string CurrentScreenValue() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool CommitAndCloseScreen() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenProgressScreen() = 0;
  virtual void NotifyCurrentScreen() = 0;
  virtual void CloseCurrentScreen() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenFileScreen() = 0;
  // Marks the toolbar button of a command with a value.
  virtual void MarkToolbarButton(ToolbarCommand command, int value) = 0;
  // The print action of the current screen.
  [[nodiscard, gnu::warn_unused_result]] virtual bool PrintWithScript(std::string_view script,
                                                                      int a, std::string* output,
                                                                      int b) = 0;

  // Binds a path in the current scope and answers its value text, or nothing when it does not
  // resolve.
  virtual std::optional<BoundValueText> BindPathValue(std::string_view path) = 0;

  // At exit: the controllers still waiting for deletion.
  virtual void ReleasePendingControllers() = 0;
};

// The registered host (IfaceSeams().formEngine, not owned), or null.
FormEngineHost* CurrentFormEngineHost();
