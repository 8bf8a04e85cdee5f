#pragma once
// The two native dialogs that run as screens.
//   DirectoryDialogController   the platform's folder choice, opened on a folder; OK and cancel
//                               both close it and refresh the screen below
//   FileManagerController       the platform's file manager, opened on a file (or the current
//                               data file, or the data folder); it runs while it is shown and
//                               closes itself with what the user did
// They have no tasks and no history.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/screens/ScreenController.h"

class DialogScreen : public ScreenController {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool DefaultAction() override {
    return true;  // a dialog has no default action to refuse
  }
  [[nodiscard, gnu::warn_unused_result]] bool GotoTask(BaseController* /*task*/) override {
    return false;
  }
  [[nodiscard, gnu::warn_unused_result]] bool HistoryBack() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool HistoryForward() override { return false; }
  // The platform's dialog ends with the screen.
  void Close() override { DeleteChildren(); }
  BaseController* HistoryPreviousController() override { return nullptr; }
  BaseController* HistoryNextController() override { return nullptr; }

 protected:
  // Makes the dialog's control the parent of the controls made from now on; false without one.
  [[nodiscard]] bool BecomeLayoutParent();
};

class DirectoryDialogController : public DialogScreen {
 public:
  DirectoryDialogController();

  // The folder the dialog starts in.
  [[nodiscard, gnu::warn_unused_result]] bool Open(std::optional<std::string_view> folder,
                                                   std::string_view scopePath) override;
  // Both close the dialog and refresh the screen below; what was chosen the platform keeps.
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override;
};

class FileManagerController : public DialogScreen {
 public:
  // The longest file or folder name the dialog is opened on.
  static constexpr std::size_t kMaxNameLength = 260;

  FileManagerController();

  // Runs the dialog at once; when it returns the dialog screen has closed itself (this object
  // may be gone).
  [[nodiscard, gnu::warn_unused_result]] bool Open(std::optional<std::string_view> fileName,
                                                   std::string_view scopePath) override;
  // Closes with the refresh after a load (a file was chosen) or without it.
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override;

  // The name the dialog opens on: the given one, else the data folder when the user chose one,
  // else the current data file; the data folder when that is empty or too long.
  static std::string StartName(std::optional<std::string_view> fileName);
};
