#include "core/appl/ApplicationScreens.h"

#include "core/iface/FormEngineHost.h"

void ApplicationScreens::RefreshScreenBindings() {
  if (FormEngineHost* host = CurrentFormEngineHost()) host->UpdateTaskStates(false);
}

// A return saved by another version of the program is taken as it is only after every task was
// gone through again: its tasks count as not done.
void ApplicationScreens::ReevaluateScreen() {
  if (FormEngineHost* host = CurrentFormEngineHost()) host->ResetTaskStates();
}

void ApplicationScreens::RefreshCurrentScreen() {
  if (FormEngineHost* host = CurrentFormEngineHost()) host->RefreshCurrentScreen();
}

bool ApplicationScreens::ChooseDirectory(std::string_view folder) {
  FormEngineHost* host = CurrentFormEngineHost();
  return host && host->ChooseDirectory(folder);
}

std::string ApplicationScreens::GetCurrentScreenValue() {
  FormEngineHost* host = CurrentFormEngineHost();
  return host ? host->CurrentScreenValue() : std::string();
}

void ApplicationScreens::CloseCurrentScreen() {
  if (FormEngineHost* host = CurrentFormEngineHost()) host->CloseCurrentScreen();
}

void ApplicationScreens::MarkToolbarButton(ToolbarMark button, int value) {
  FormEngineHost* host = CurrentFormEngineHost();
  if (!host) return;
  switch (button) {
    case ToolbarMark::kPrint:
      host->MarkToolbarButton(ToolbarCommand::kPrint, value);
      break;
    case ToolbarMark::kFile:
      host->MarkToolbarButton(ToolbarCommand::kFile, value);
      break;
  }
}
