#pragma once
// WxDirectoryDialog: the folder chooser of the settings (the data folder, the companion program's
// folder). A control without a window of its own: showing it runs the library's folder dialog
// over the window that has the keyboard (the settings), titled with message 2101 and starting in
// the view's current text; the folder the user confirms becomes the view's text, and a dialog
// closed without a choice leaves it empty (it chose nothing). The dialog takes
// the keyboard as it opens and gives it back as it closes (LibraryDialogRun). The dialog is gone
// when Show returns.
#include <string>
#include <string_view>

#include "ui/controls/WxPlatformControl.h"

// The name of the library's folder dialog window.
inline constexpr char kDirectoryDialogName[] = "wxDirCtrl";

class WxDirectoryDialog final : public WxPlatformControl {
 public:
  // Starts in the folder (file-system bytes) until its view gives another.
  explicit WxDirectoryDialog(std::string folder);

  void Show() override;
  // The folder: where the dialog starts, and what the user chose (empty: nothing).
  void SetText(std::string_view text) override { folder_ = std::string(text); }
  std::string GetText() const override { return folder_; }

 private:
  ~WxDirectoryDialog() override = default;

  std::string folder_;
};
