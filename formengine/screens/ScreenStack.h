#pragma once
// The open screens of the program, bottom (the main screen) to top (the current one), each with
// the view that had the focus when it opened. It is the engine's ScreenStack while it exists.
//   OpenScreen    the layout pen goes to the screen below, which is disabled; the new screen
//                 opens (and is closed again when it cannot)
//   CloseScreen   the screen below is enabled (and brought up to date, unless it was put out of
//                 sight on purpose); the top screen closes and goes; the focus returns to the
//                 view that had it before
// The screens read their scripts from the screens archive given at construction.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/FormEngineContext.h"
#include "formengine/script/ScriptIncludeSource.h"

class AreaScreen;
class MainController;
class ScreenController;

class ProgramScreenStack final : public ScreenStack {
 public:
  explicit ProgramScreenStack(ScriptIncludeSource& entries);
  // Every screen goes, the top one first.
  ~ProgramScreenStack() override;
  ProgramScreenStack(const ProgramScreenStack&) = delete;
  ProgramScreenStack& operator=(const ProgramScreenStack&) = delete;

  // Makes the main screen (once) at the bottom of the stack, with its views.
  MainController& CreateMainScreen();
  MainController* Main() const { return main_; }
  ScreenController* Current() const;
  // The screen under that one; null for the bottom one or one not on the stack.
  ScreenController* Below(const ScreenController* screen) const;
  std::size_t Depth() const { return screens_.size(); }

  // Puts the screen on the stack and opens it; false (and the screen closed again) when it could
  // not open.
  [[nodiscard]] bool OpenScreen(std::unique_ptr<ScreenController> screen,
                                std::optional<std::string_view> name, std::string_view scopePath);
  // Closes the current screen (never the main screen).
  void CloseScreen();
  // Closes it and then refreshes the content of the screen that is current afterwards.
  void CloseScreenRefreshCurrent();

  // --- ScreenStack ----------------------------------------------------------------------------
  BaseController* CurrentScreen() override;
  BaseController* MainScreen() override;
  BaseController* EventTarget() override { return eventTarget_; }
  void SetEventTarget(BaseController* target) override { eventTarget_ = target; }
  GomScope* ContentScope() override;
  void ReevaluateBindings() override;
  void ForgetView(const BaseView* view) override;
  [[nodiscard, gnu::warn_unused_result]] bool Accept() override;
  [[nodiscard, gnu::warn_unused_result]] bool DefaultAction() override;
  [[nodiscard, gnu::warn_unused_result]] bool Cancel() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmLeave() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasNewerHistory() override;
  [[nodiscard, gnu::warn_unused_result]] bool HistoryForward() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasOlderHistory() override;
  [[nodiscard, gnu::warn_unused_result]] bool HistoryBack() override;
  [[nodiscard, gnu::warn_unused_result]] bool OpenPopupScreen(std::string_view name,
                                                              std::string_view scopePath) override;
  [[nodiscard, gnu::warn_unused_result]] bool OpenFileScreen() override;
  // Refused when the focused field holds input it does not accept and the user cancels at its
  // messages.
  [[nodiscard, gnu::warn_unused_result]] bool OpenFileManagerScreen(
      std::optional<std::string_view> fileName) override;
  void CloseScreenRefreshPrevious() override;
  void CloseFileManagerScreen(bool refresh) override;
  BaseController* ContentPanel() override;
  [[nodiscard, gnu::warn_unused_result]] bool SwitchFocusArea(bool direction) override;
  [[nodiscard, gnu::warn_unused_result]] bool IsToolbarButtonReady(ToolbarCommand command) override;
  ViewOwner* NoteInstruction() override;
  void HideNote() override;
  [[nodiscard, gnu::warn_unused_result]] bool HasNote() override;
  void SetNoteText(std::string_view text) override;
  void ShowNoteInstruction(BaseController& instruction) override;
  std::optional<std::string> ContentScreenName() override;
  void RestartTasks(bool fromFirst) override;
  [[nodiscard, gnu::warn_unused_result]] bool ChooseDirectory(std::string_view folder) override;
  [[nodiscard, gnu::warn_unused_result]] bool OpenProgressScreen() override;
  std::string CurrentScreenText() override;
  void ShowCurrentScreenView() override;
  void MarkToolbarButton(ToolbarCommand command, int value) override;

 private:
  struct Entry {
    std::unique_ptr<ScreenController> screen;
    BaseView* focus = nullptr;  // the focus when the screen opened
  };
  AreaScreen* CurrentAreaScreen() const;
  [[nodiscard]] bool IsOnStack(const ScreenController* screen) const;

  ScriptIncludeSource& entries_;
  ScreenStack* previousStack_;
  std::vector<Entry> screens_;  // bottom first
  MainController* main_ = nullptr;
  BaseController* eventTarget_ = nullptr;
  bool fileManagerRootState_ = false;  // the data root's state when the file manager opened
};
