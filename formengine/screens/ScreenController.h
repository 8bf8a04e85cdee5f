#pragma once
// What every screen answers: the main window, the popups, the progress dialog and the two native
// dialogs (DialogScreens.h). The screen stack (Engine().screens) calls these on the current
// screen; the screen controllers' own fields and areas come with the screens themselves.
#include <optional>
#include <string_view>

#include "formengine/controllers/BaseController.h"

class ScreenController : public BaseController {
 public:
  // --- screen operations, in slot order -------------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] virtual bool Accept() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DefaultAction() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Cancel() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool GotoTask(BaseController* task) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HistoryBack() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HistoryForward() = 0;
  // Opens the screen on a name (a script, a folder, a file; nothing: the screen's default) with
  // a scope path (empty: none); false when it could not.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Open(std::optional<std::string_view> name,
                                                           std::string_view scopePath) = 0;
  // The screen is done; the stack that owns it lets it go right after.
  virtual void Close() = 0;
  // The task of the history entry before (after) the cursor; null when none.
  virtual BaseController* HistoryPreviousController() = 0;
  virtual BaseController* HistoryNextController() = 0;

  // The flag word of the screen's content (its commit bar); 0 without one.
  virtual int ScreenFlags() { return 0; }
};
