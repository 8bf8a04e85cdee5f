#include "formengine/screens/MainController.h"

#include <memory>
#include <string>

#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MenuController.h"
#include "formengine/screens/NoteController.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/AreaViews.h"

namespace {

void ActivateView(BaseController* controller) {
  if (controller == nullptr || controller->View() == nullptr) return;
  // The task is selected whether or not its entry could take the focus.
  [[maybe_unused]] const bool activated = controller->View()->Activate();
}

[[nodiscard]] bool LoadTaskScreen(AreaScreen& screen, const TaskController& task) {
  return screen.LoadContent(task.ScreenName(), task.GetPerson() == Person::kTaxpayer,
                            task.TaskPath());
}

}  // namespace

MainController::MainController(ScriptIncludeSource& entries) : AreaScreen(entries) {
  AdoptContext(
      static_cast<ContextController*>(AddChild(std::make_unique<ContextController>(), true)));
  AdoptToolbar(
      static_cast<ToolbarController*>(AddChild(std::make_unique<ToolbarController>(), true)));
  AdoptNote(static_cast<NoteController*>(AddChild(std::make_unique<NoteController>(), true)));
  SetView(std::make_unique<MainView>(*this));
}

void MainController::OpenTaskScreen(TaskController* task) {
  if (task != nullptr && !LoadTaskScreen(*this, *task)) engine::ShowQueued();
  BeginTransaction(task != nullptr ? std::string_view(task->ScreenName()) : std::string_view());
  // The task list too: the open task's sub-tasks come into view and the other tasks' done marks
  // follow what leaving the last screen changed.
  RefreshAreas(true, true);
}

bool MainController::GotoTask(BaseController* task) {
  auto* target = dynamic_cast<TaskController*>(task);
  if (target == nullptr) return false;
  if (!target->HandleEvent(ControllerEvent::kClick)) {
    engine::ShowQueued();
    return false;
  }
  if (!ConfirmLeave(target)) return false;
  HideNote();
  // A task that closed itself meanwhile gives way to the open one, which is loaded afresh.
  TaskController* open = target->IsOpenable() ? target : CurrentTask();
  if (open == nullptr) return false;
  SelectTask(open);
  ActivateView(open);
  OpenTaskScreen(open);
  if (Content() != nullptr) Content()->FocusForward(nullptr);
  // The "sinfo" actions inform; they have nothing to refuse.
  [[maybe_unused]] const bool informed = HandleEvent(ControllerEvent::kShown);
  return true;
}

bool MainController::Accept() {
  if (Content() != nullptr && Content()->Panel() != nullptr &&
      Content()->Panel()->RunFirstAction(ControllerEvent::kQueuedAction))
    return true;  // the queued file-management action took the OK
  if (!FocusedViewAccepts()) {
    engine::ShowQueued();
    return false;
  }
  if (!engine::ShowQueuedUntilRefused()) return false;
  HideNote();
  if (!LeaveTask()) return false;
  if (Menu() != nullptr) {
    RequestRefresh(*Menu());
    UpdateScreenState();
  }
  TaskController* next = Tasks() != nullptr ? Tasks()->NextTask(true) : nullptr;
  if (next != nullptr) {
    SelectTask(next);
    ActivateView(next);
  }
  {
    const ScopedBusyCursor busy;
    OpenTaskScreen(next);
    if (Content() != nullptr) {
      BaseController* last = next != nullptr && next->IsComplete()
                                 ? Content()->LastDescendant(IsHiddenController)
                                 : nullptr;
      if (last != nullptr && last != Content()) {
        ActivateView(last);  // normally the commit bar's last button
      } else {
        Content()->FocusForward(nullptr);
      }
    }
  }
  // The "sinfo" actions inform; they have nothing to refuse.
  [[maybe_unused]] const bool informed = HandleEvent(ControllerEvent::kShown);
  return true;
}

void MainController::ShowCurrentTask() {
  HideNote();
  TaskController* task = CurrentTask();
  if (task == nullptr) return;
  if (!LoadTaskScreen(*this, *task)) engine::ShowQueued();
  if (task->View() != nullptr) task->View()->Focus();
  ActivateView(task);
}
