#pragma once
// The seams of the script builder.
//   ScriptBuildSink   where the builder's bindings go (the model's binding trees; a recorder in
//                     the tree dump), and what it notes about each controller it sets up
//     ModelBuildSink  binds into the current GOM scope
//   ScriptTaskParts   makes the task-list kinds (tasks and separators)
//     TaskListParts   the active task list's entries (MakeTaskPart)
//     RowTaskParts    rows standing in for them where no task list is active (the tree dump)
#include <memory>
#include <string>
#include <string_view>

class BaseController;

enum class ScriptBinding : int {
  kData = 0,
  kVisibility,
  kEnabled,
  kFillCondition,     // a group filled from the model: when to fill
  kFillSource,        // ... and the member listing the items
  kActionFunction,    // the function an action calls
  kMessageCondition,  // a message's condition; empty: the message fires only on empty input
};
inline constexpr int kScriptBindingCount = 7;

std::string_view ScriptBindingName(ScriptBinding binding);

class ScriptBuildSink {
 public:
  virtual ~ScriptBuildSink() = default;
  virtual void Bind(BaseController& controller, ScriptBinding binding, std::string_view path) = 0;
  // An attribute the builder set ("text", "width" ...), for whoever records the build.
  virtual void Note(BaseController& /*controller*/, std::string_view /*name*/,
                    std::string_view /*value*/) {}
  // The truth of an inclusion's condition path; false when it does not resolve.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConditionHolds(std::string_view path) = 0;
};

class ModelBuildSink final : public ScriptBuildSink {
 public:
  void Bind(BaseController& controller, ScriptBinding binding, std::string_view path) override;
  [[nodiscard, gnu::warn_unused_result]] bool ConditionHolds(std::string_view path) override;
};

class ScriptTaskParts {
 public:
  virtual ~ScriptTaskParts() = default;
  // A task after the previous one of its list (null: the first); a partner task or the
  // taxpayer's.
  virtual std::unique_ptr<BaseController> MakeTask(BaseController* previous, bool partner) = 0;
  virtual std::unique_ptr<BaseController> MakeSeparator(BaseController* previous) = 0;
  virtual void SetTaskTexts(BaseController& task, std::string_view screenName,
                            std::string_view taskPath, std::string_view caption) = 0;
  // The block binding of a task with subtasks.
  virtual void BindBlock(BaseController& task, std::string_view path) = 0;
  virtual void MarkNested(BaseController& task) = 0;
};

// Rows in place of tasks and separators (a program without a task list).
class RowTaskParts final : public ScriptTaskParts {
 public:
  std::unique_ptr<BaseController> MakeTask(BaseController* previous, bool partner) override;
  std::unique_ptr<BaseController> MakeSeparator(BaseController* previous) override;
  void SetTaskTexts(BaseController& task, std::string_view screenName, std::string_view taskPath,
                    std::string_view caption) override;
  void BindBlock(BaseController& /*task*/, std::string_view /*path*/) override {}
  void MarkNested(BaseController& /*task*/) override {}
};

// The task list's own entries (MakeTaskPart), null while no task list is active.
class TaskListParts final : public ScriptTaskParts {
 public:
  std::unique_ptr<BaseController> MakeTask(BaseController* previous, bool partner) override;
  std::unique_ptr<BaseController> MakeSeparator(BaseController* previous) override;
  void SetTaskTexts(BaseController& task, std::string_view screenName, std::string_view taskPath,
                    std::string_view caption) override;
  void BindBlock(BaseController& task, std::string_view path) override;
  void MarkNested(BaseController& task) override;
};

// Parts registered by whoever builds tasks differently; null: the task list's entries while a
// task list is active, else RowTaskParts.
void RegisterScriptTaskParts(ScriptTaskParts* parts);
ScriptTaskParts& CurrentScriptTaskParts();
