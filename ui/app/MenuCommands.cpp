/*
 * Carries out the accessible menu bar's commands through the engine's message queue and screen
 * stack and the application object, returning quietly whenever one of them is absent. The guarded
 * commands first check screen-reader mode and the focused field, then commit its typed text, and
 * open nothing when the commit is refused. Print checks the toolbar's readiness before committing,
 * so an unready print warns without touching the focused field.
 */
#include "ui/app/MenuCommands.h"

#include <optional>
#include <string>

#include "core/appl/CAppl.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"

namespace {

// The capacity handed to GetAboutText for the about text.
constexpr std::size_t kAboutTextCapacity = 1024;
constexpr std::string_view kSettingsPopup = "SETTINGS";
constexpr std::string_view kPrintPopup = "PRINT";

// Only in screen-reader mode, and only while the focused field accepts what it holds.
[[nodiscard]] bool Guarded() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  // Without a factory the command is refused before the focused field is asked.
  return factory != nullptr && factory->GetScreenReaderMode() && FocusedViewAccepts();
}

// The focused field hands its typed text to its controller (its messages shown on refusal).
[[nodiscard]] bool CommitFocusedInput() {
  BaseView* focused = BaseView::FocusedView();
  // With no focused field there is nothing to commit, so the command goes on.
  return focused == nullptr || focused->CommitInput(std::nullopt, true);
}

void ShowTextNow(MessageKind kind, ButtonSet buttons, std::string_view text) {
  if (MessageQueue* queue = Engine().messages) {
    [[maybe_unused]] const MessageAnswer answer =
        queue->ShowTextNow(kind, buttons, kInformationTitle, text);  // it only informs
  }
}

void OpenPopup(std::string_view name) {
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr) return;
  // A popup that cannot open said why.
  [[maybe_unused]] const bool opened = screens->OpenPopupScreen(name, {});
}

}  // namespace

void ShowVersionInformation() {
  CAppl* application = GetApplication();
  if (application == nullptr) return;
  ShowTextNow(MessageKind::kInformation, ButtonSet::kDefault,
              application->GetAboutText(kAboutTextCapacity));
}

void ShowFocusedHelp() {
  MainController* main = ProgramMainScreen();
  if (BaseView* view = main != nullptr ? main->OwnOrNearestView() : nullptr) view->ShowHelp();
}

void OpenFilesFromMenu() {
  if (!Guarded() || !CommitFocusedInput()) return;
  if (CAppl* application = GetApplication()) {
    [[maybe_unused]] const bool opened = application->OpenFileScreen();  // it said why not
  }
}

void OpenSettingsFromMenu() {
  if (!Guarded() || !CommitFocusedInput()) return;
  OpenPopup(kSettingsPopup);
}

void PrintFromMenu() {
  if (!Guarded()) return;
  ScreenStack* screens = Engine().screens;
  // A missing screen stack gets the same warning as a print button that is not ready.
  if (screens == nullptr || !screens->IsToolbarButtonReady(ToolbarCommand::kPrint)) {
    ShowTextNow(MessageKind::kWarning, ButtonSet::kOk, kCannotPrintText);
    return;
  }
  if (!CommitFocusedInput()) return;
  OpenPopup(kPrintPopup);
}
