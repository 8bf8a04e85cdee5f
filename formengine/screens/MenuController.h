#pragma once
// The task-list area of the main screen: a script-filled area whose panel holds the tasks; it
// owns the task list (registry, current task, history) of the tasks the script makes in it.
#include <string_view>

#include "formengine/bindings/GomScope.h"
#include "formengine/parser/ParserController.h"
#include "formengine/tasks/TaskControllers.h"

class PanelController;

class MenuController : public ParserController {
 public:
  static constexpr int kPanelColumns = 32;
  static constexpr int kPanelRows = 50;

  MenuController();
  ~MenuController() override;

  // --- the area -------------------------------------------------------------------------------
  int AreaKind() const override { return 0; }
  void SetScope(std::string_view /*path*/) override {}
  void TargetArea(int /*screenFlags*/) override {}
  void ShowContext(std::string_view /*text*/, bool /*shown*/) override {}
  int ScreenFlags() const override { return 0; }
  BaseController* Panel() override { return panel_; }
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override {
    return true;  // a task list needs no finishing
  }
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override;
  void SetTitle(std::string_view title) override;

  // The current task answers itself; another one is opened by the screen above.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  // Empties the registry and the history, then deletes the tasks with the area's scope current.
  void DeleteChildren() override;

  TaskList& Tasks() { return tasks_; }
  GomScope& Scope() { return scope_; }

 private:
  TaskList tasks_;
  GomScope scope_;
  PanelController* panel_ = nullptr;
};
