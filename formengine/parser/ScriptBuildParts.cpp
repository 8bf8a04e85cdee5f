/*
 * Connects the script builder to the live model. ModelBuildSink applies each ScriptBinding through
 * a table of binder functions indexed by the enum, and tests conditions with a throwaway
 * controller. Task parts come in two kinds, plain rows or task-list entries.
 * CurrentScriptTaskParts picks a registered set first, then the task list's parts when a task list
 * is active, else plain rows.
 */
#include "formengine/parser/ScriptBuildParts.h"

#include <array>

#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/tasks/TaskControllers.h"

namespace {

using BindFunction = void (*)(BaseController& controller, std::string_view path);

// Fill bindings reach only group controllers and any other controller is left unbound; source true
// binds the fill source ("fill-from"), false the fill condition ("fill-if").
void BindFill(BaseController& controller, std::string_view path, bool source) {
  auto* group = dynamic_cast<BaseGroupController*>(&controller);
  if (group == nullptr) return;
  if (source) {
    group->BindFillSource(path);
  } else {
    group->BindFillCondition(path);
  }
}

// Indexed by ScriptBinding.
constexpr std::array<BindFunction, kScriptBindingCount> kBinders = {
    [](BaseController& c, std::string_view path) { c.BindDataRef(path); },
    [](BaseController& c, std::string_view path) { c.BindVisibilityRef(path); },
    [](BaseController& c, std::string_view path) { c.BindEnabledRef(path); },
    [](BaseController& c, std::string_view path) { BindFill(c, path, false); },
    [](BaseController& c, std::string_view path) { BindFill(c, path, true); },
    [](BaseController& c, std::string_view path) { c.BindDataRef(path); },
    [](BaseController& c, std::string_view path) {
      // A condition binding affects only message controllers; other controllers ignore it.
      if (auto* message = dynamic_cast<MessageController*>(&c)) message->AddCondition(path);
    },
};

// Must keep the ScriptBinding order used by kBinders, because both tables are indexed by the same
// enum value.
constexpr std::array<std::string_view, kScriptBindingCount> kBindingNames = {
    "data", "visible", "enabled", "fill-if", "fill-from", "function", "condition"};

// Not owned; it stays null until RegisterScriptTaskParts is called.
ScriptTaskParts* registeredTaskParts = nullptr;

}  // namespace

std::string_view ScriptBindingName(ScriptBinding binding) {
  // at() throws std::out_of_range for a value beyond the table instead of reading past it.
  return kBindingNames.at(static_cast<std::size_t>(binding));
}

void ModelBuildSink::Bind(BaseController& controller, ScriptBinding binding,
                          std::string_view path) {
  // For example, binding 5 ("function") runs the same BindDataRef as binding 0 ("data").
  kBinders.at(static_cast<std::size_t>(binding))(controller, path);
}

bool ModelBuildSink::ConditionHolds(std::string_view path) {
  // A temporary binding, released with the probe at once.
  BaseController probe;
  // The condition counts as holding only if a reference could be bound and reads true; an
  // unresolved path gives false.
  probe.BindVisibilityRef(path);
  GOMREF* ref = probe.VisibilityRef();
  const bool holds = ref != nullptr && ref->IsTrue();
  // Released before the probe goes out of scope, so no binding outlives the check.
  probe.UnbindRefs();
  return holds;
}

std::unique_ptr<BaseController> RowTaskParts::MakeTask(BaseController* previous, bool /*partner*/) {
  // The partner flag is ignored: tasks and separators both become plain rows chained after
  // previous.
  return std::make_unique<RowController>(previous);
}

std::unique_ptr<BaseController> RowTaskParts::MakeSeparator(BaseController* previous) {
  return std::make_unique<RowController>(previous);
}

void RowTaskParts::SetTaskTexts(BaseController& task, std::string_view /*screenName*/,
                                std::string_view /*taskPath*/, std::string_view caption) {
  // Only the caption is shown; screen name and task path have no place on a plain row.
  task.SetText(caption);
}

std::unique_ptr<BaseController> TaskListParts::MakeTask(BaseController* previous, bool partner) {
  std::unique_ptr<TaskController> task = MakeTaskPart(TaskPartKind::kTask, previous);
  // MakeTaskPart may return null, in which case no person is set and null is passed on.
  if (task != nullptr) task->SetPerson(partner ? Person::kPartner : Person::kTaxpayer);
  return task;
}

std::unique_ptr<BaseController> TaskListParts::MakeSeparator(BaseController* previous) {
  return MakeTaskPart(TaskPartKind::kSeparator, previous);
}

void TaskListParts::SetTaskTexts(BaseController& task, std::string_view screenName,
                                 std::string_view taskPath, std::string_view caption) {
  auto* entry = dynamic_cast<TaskController*>(&task);
  // A controller that is not a task entry receives no texts.
  if (entry == nullptr) return;
  entry->SetScreenName(screenName);
  entry->SetTaskPath(taskPath);
  entry->SetText(caption);
}

void TaskListParts::BindBlock(BaseController& task, std::string_view path) {
  if (auto* entry = dynamic_cast<TaskController*>(&task)) entry->BindBlockRef(path);
}

void TaskListParts::MarkNested(BaseController& task) {
  if (auto* entry = dynamic_cast<TaskController*>(&task)) entry->SetNested(true);
}

void RegisterScriptTaskParts(ScriptTaskParts* parts) { registeredTaskParts = parts; }

ScriptTaskParts& CurrentScriptTaskParts() {
  // Both defaults are created on the first call and live for the rest of the program. A registered
  // set takes precedence even while a task list is active.
  static RowTaskParts standIn;
  static TaskListParts taskList;
  if (registeredTaskParts != nullptr) return *registeredTaskParts;
  return TaskList::Active() != nullptr ? static_cast<ScriptTaskParts&>(taskList) : standIn;
}
