#pragma once
// What the model asks of the screens (ScreenRefresh), answered over the form engine: refreshes,
// the toolbar's file marks and the directory dialog. The application object owns one and
// registers it; without a form engine every request is passed over and the dialog answers nothing.
#include <string>
#include <string_view>

#include "core/iface/ScreenRefresh.h"

class ApplicationScreens final : public ScreenRefresh {
 public:
  void RefreshCurrentScreen() override;
  void RefreshScreenBindings() override;
  void ReevaluateScreen() override;
  void MarkToolbarButton(ToolbarMark button, int value) override;
  [[nodiscard, gnu::warn_unused_result]] bool ChooseDirectory(std::string_view folder) override;
  std::string GetCurrentScreenValue() override;
  void CloseCurrentScreen() override;
};
