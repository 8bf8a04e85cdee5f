#pragma once
// WxDirectoryDialog: the folder chooser of the settings (the data folder, the companion program's
// folder). A control without a window of its own: showing it runs the library's folder dialog
// over the top screen, titled with message 2101 and starting in the view's current text; the
// folder the user confirms becomes the view's text. The dialog is gone when Show returns.
#include <string>

#include "ui/controls/WxPlatformControl.h"

// The name of the library's folder dialog window.
inline constexpr char kDirectoryDialogName[] = "wxDirCtrl";

class WxDirectoryDialog final : public WxPlatformControl {
 public:
  WxDirectoryDialog();

  void Show() override;

 private:
  ~WxDirectoryDialog() override = default;
};
