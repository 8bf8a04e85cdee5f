#pragma once
// The screens opened above the main one.
//   PopupController             a popup window ("SETTINGS", "PRINT", "BESTAND" ...) with a
//                               content of its own, run in a transaction nested in the one of
//                               the screen below
//   ProgressDialogController    the progress dialog of a long run; accepting or cancelling it
//                               closes it
#include <optional>
#include <string_view>

#include "formengine/screens/AreaScreen.h"
#include "formengine/screens/DialogScreens.h"

// Popups whose accept throws their changes away when their flags carry 0x1000.
inline constexpr std::string_view kPrintPopup = "PRINT";
inline constexpr std::string_view kSettingsPopup = "SETTINGS";

class PopupController : public AreaScreen {
 public:
  explicit PopupController(ScriptIncludeSource& entries);
  ~PopupController() override;

  // Loads the named screen for the selected person (with the scope path) and shows it.
  [[nodiscard, gnu::warn_unused_result]] bool Open(std::optional<std::string_view> name,
                                                   std::string_view scopePath) override;
  // Checks the content, commits (or, for a no-save print or settings popup, discards) and
  // closes; false when the checks refused.
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool DefaultAction() override { return Accept(); }
  // After its "scancel" actions and, for a changed popup, the question: rolls back and closes.
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override;
  [[nodiscard, gnu::warn_unused_result]] bool GotoTask(BaseController* /*task*/) override {
    return false;  // a popup has no tasks
  }
  // The popup's areas go; the stack then refreshes the screen below when the accept kept a
  // change (ChangedOnAccept).
  void Close() override;

  // Whether the accept kept a change of a stored member.
  [[nodiscard]] bool ChangedOnAccept() const { return changedOnAccept_; }

 private:
  bool changedOnAccept_ = false;
};

class ProgressDialogController : public DialogScreen {
 public:
  ProgressDialogController();

  // Titled with the name; its control becomes the parent of the controls made from now on.
  [[nodiscard, gnu::warn_unused_result]] bool Open(std::optional<std::string_view> title,
                                                   std::string_view scopePath) override;
  // Both close the dialog (and the screen is gone).
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override;
};
