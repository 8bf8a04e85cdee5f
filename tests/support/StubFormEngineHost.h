#pragma once
// A form-engine host without screens: every operation does nothing and answers as a program
// without a current screen does. Test doubles derive from it and override what their test watches.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/FormEngineHost.h"

class StubFormEngineHost : public FormEngineHost {
 public:
  void RefreshBoundControllers(int /*component*/, int /*member*/) override {}
  bool ConfirmLeaveScreen() override { return true; }
  void UpdateTaskStates(bool /*check*/) override {}
  void ResetTaskStates() override {}
  void RestartTasks(bool /*reload*/) override {}
  void RefreshCurrentScreen() override {}
  std::string CurrentTaskScreenName() override { return {}; }
  bool OpenFileManagerScreen(std::string_view /*fileName*/) override { return false; }
  bool ChooseDirectory(std::string_view /*folder*/) override { return false; }
  std::string CurrentScreenValue() override { return {}; }
  bool CommitAndCloseScreen() override { return false; }
  bool OpenProgressScreen() override { return false; }
  void NotifyCurrentScreen() override {}
  void CloseCurrentScreen() override {}
  bool OpenFileScreen() override { return false; }
  void MarkToolbarButton(ToolbarCommand /*command*/, int /*value*/) override {}
  bool PrintWithScript(std::string_view /*script*/, int /*a*/, std::string* /*output*/,
                       int /*b*/) override {
    return false;
  }
  std::optional<BoundValueText> BindPathValue(std::string_view /*path*/) override {
    return std::nullopt;
  }
  void ReleasePendingControllers() override {}
};
