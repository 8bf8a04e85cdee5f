#include "formengine/screens/PopupController.h"

#include <memory>
#include <string>

#include "core/gom/GomHost.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/Areas.h"
#include "formengine/views/AreaViews.h"

namespace {

// The popup whose accept is under way; an action that closes it meanwhile clears it, so the
// accept knows not to touch the popup any more.
PopupController* pendingAccept = nullptr;

void CloseCurrentScreen() {
  if (ScreenStack* screens = Engine().screens) screens->CloseScreenRefreshPrevious();
}

}  // namespace

PopupController::PopupController(ScriptIncludeSource& entries) : AreaScreen(entries) {
  SetView(std::make_unique<PopupView>(*this));
}

PopupController::~PopupController() {
  if (pendingAccept == this) pendingAccept = nullptr;
}

bool PopupController::Open(std::optional<std::string_view> name, std::string_view scopePath) {
  CreateView();
  BecomeLayoutParent();
  if (!name || name->empty()) return false;
  if (!LoadContent(*name, GomCurrentPerson() == Person::kTaxpayer, scopePath)) return false;
  BeginTransaction(*name);
  UpdateScreenState();
  RefreshScreenLayout();
  if (View() != nullptr) View()->Show();
  if (Content() != nullptr) Content()->FocusForward(nullptr);
  // The "sinfo" actions inform; they have nothing to refuse.
  [[maybe_unused]] const bool informed = HandleEvent(ControllerEvent::kShown);
  return true;
}

bool PopupController::Accept() {
  if (!FocusedViewAccepts()) {
    ShowNewestQueuedMessage();
    return false;
  }
  pendingAccept = this;
  if (!CheckContent(1)) {
    if (pendingAccept == this) pendingAccept = nullptr;
    return false;
  }
  if (pendingAccept != this) return true;  // an action closed the popup: nothing left to do
  pendingAccept = nullptr;
  const std::string name = Content() != nullptr ? Content()->ScreenName() : std::string();
  const bool noSave = (ScreenFlags() & kScreenFlagNoSave) != 0;
  if (noSave && (name == kPrintPopup || name == kSettingsPopup)) {
    RollbackTransaction();
  } else {
    changedOnAccept_ = ScreenTransaction::StoredMemberChanged();
    CommitTransaction();
  }
  CloseCurrentScreen();
  return true;
}

bool PopupController::Cancel() {
  if (View() != nullptr) View()->Disable();
  if (Content() != nullptr && !Content()->HandleEvent(ControllerEvent::kCancel)) {
    if (View() != nullptr) View()->Enable();
    return false;
  }
  if ((ScreenFlags() & kScreenFlagNoSave) == 0 && !AskDiscardChanges()) {
    if (View() != nullptr) View()->Enable();
    return false;
  }
  RollbackTransaction();
  CloseCurrentScreen();
  return true;
}

void PopupController::Close() { DeleteChildren(); }

// --- ProgressDialogController ---------------------------------------------------------------

ProgressDialogController::ProgressDialogController() {
  SetView(std::make_unique<ProgressDialogView>(*this));
}

bool ProgressDialogController::Open(std::optional<std::string_view> title,
                                    std::string_view /*scopePath*/) {
  SetText(title.value_or(std::string_view()));
  CreateView();
  return BecomeLayoutParent();
}

bool ProgressDialogController::Accept() {
  CloseCurrentScreen();
  return true;  // the dialog is closed (and this screen gone)
}

bool ProgressDialogController::Cancel() {
  CloseCurrentScreen();
  return true;  // the dialog is closed (and this screen gone)
}
