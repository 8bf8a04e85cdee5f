/*
 * Forwards each screen and task request to the ScreenStack or TaskCursor registered in Engine(),
 * fetched afresh on every call. Without one, each call falls back to a neutral answer (false, an
 * empty string or doing nothing), except ConfirmLeaveScreen, which answers true. Closing goes
 * through StackWithDialog, so the main screen is never closed. Printing builds a script parser
 * over the stored source, or over one that finds nothing, and hands it to the free
 * PrintWithScript.
 */
#include "formengine/ProgramFormEngineHost.h"

#include "formengine/FormEngineContext.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/print/PrintRun.h"
#include "formengine/screens/AreaScreen.h"
#include "formengine/tasks/TaskControllers.h"

namespace {

// The screen stack when it has a screen above the main one (the only kind that closes).
ScreenStack* StackWithDialog() {
  // Null both without a registered stack and when the current screen is missing or is the main
  // one, so callers treat both as nothing to close.
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr) return nullptr;
  BaseController* current = screens->CurrentScreen();
  return current != nullptr && current != screens->MainScreen() ? screens : nullptr;
}

}  // namespace

bool ProgramFormEngineHost::ConfirmLeaveScreen() {
  ScreenStack* screens = Engine().screens;
  return screens == nullptr || screens->ConfirmLeave();  // true on purpose: no screen to leave
}

void ProgramFormEngineHost::UpdateTaskStates(bool check) {
  // The registered TaskCursor need not be a TaskList; any other kind skips the update silently.
  if (auto* list = dynamic_cast<TaskList*>(Engine().tasks)) list->UpdateTaskStates(check);
}

void ProgramFormEngineHost::ResetTaskStates() {
  ScreenStack* screens = Engine().screens;
  // Only a main screen that is an AreaScreen has task states to reset; any other main screen is
  // left alone.
  if (auto* main = screens != nullptr ? dynamic_cast<AreaScreen*>(screens->MainScreen()) : nullptr)
    main->ResetTaskStates();
}

void ProgramFormEngineHost::RestartTasks(bool reload) {
  // A loaded file starts from the first task; otherwise the current one opens again.
  if (ScreenStack* screens = Engine().screens) screens->RestartTasks(reload);
}

void ProgramFormEngineHost::RefreshCurrentScreen() {
  if (ScreenStack* screens = Engine().screens) screens->ReevaluateBindings();
}

std::string ProgramFormEngineHost::CurrentTaskScreenName() {
  TaskCursor* tasks = Engine().tasks;
  if (tasks == nullptr) return {};
  // An entry that is not a TaskController yields the empty name, the same as having no entry.
  const auto* task = dynamic_cast<const TaskController*>(tasks->CurrentTaskEntry());
  return task != nullptr ? task->ScreenName() : std::string();
}

bool ProgramFormEngineHost::OpenFileManagerScreen(std::string_view fileName) {
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr) return false;
  // An empty name turns into nullopt, so the stack receives no name at all rather than an empty
  // one.
  return screens->OpenFileManagerScreen(fileName.empty() ? std::nullopt : std::optional(fileName));
}

bool ProgramFormEngineHost::ChooseDirectory(std::string_view folder) {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->ChooseDirectory(folder);
}

std::string ProgramFormEngineHost::CurrentScreenValue() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr ? screens->CurrentScreenText() : std::string();
}

bool ProgramFormEngineHost::CommitAndCloseScreen() {
  ScreenStack* screens = StackWithDialog();
  if (screens == nullptr) return false;
  // Reports true once a dialog was closed; CloseCurrentScreen does the same but drops the outcome.
  screens->CloseScreenRefreshPrevious();
  return true;
}

bool ProgramFormEngineHost::OpenProgressScreen() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->OpenProgressScreen();
}

void ProgramFormEngineHost::NotifyCurrentScreen() {
  if (ScreenStack* screens = Engine().screens) screens->ShowCurrentScreenView();
}

void ProgramFormEngineHost::CloseCurrentScreen() {
  if (ScreenStack* screens = StackWithDialog()) screens->CloseScreenRefreshPrevious();
}

bool ProgramFormEngineHost::OpenFileScreen() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->OpenFileScreen();
}

void ProgramFormEngineHost::MarkToolbarButton(ToolbarCommand command, int value) {
  if (ScreenStack* screens = Engine().screens) screens->MarkToolbarButton(command, value);
}

bool ProgramFormEngineHost::PrintWithScript(std::string_view script, int a, std::string* output,
                                            int b) {
  // Without a stored source, the fallback answers nullopt for every name, so script lookups find
  // nothing instead of calling an empty std::function, which would throw bad_function_call.
  PrintScriptParser parser(printScripts_ ? printScripts_ : PrintScriptSource([](std::string_view) {
    return std::optional<std::string>();
  }));
  // The ints become bools by a non-zero test; a null output hands an empty string in its place.
  return ::PrintWithScript(parser, script, a != 0, output != nullptr ? *output : std::string(),
                           b != 0);
}
