#include "formengine/controllers/FileManagement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ProgramIdentity.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/ActionControllers.h"

namespace {

// The current screen agrees to be cancelled (without screens there is nothing to refuse).
[[nodiscard]] bool CurrentScreenCancels() {
  ScreenStack* screens = Engine().screens;
  return screens == nullptr || screens->Cancel();
}

[[nodiscard]] bool OnMainScreen() {
  ScreenStack* screens = Engine().screens;
  return screens == nullptr || screens->CurrentScreen() == screens->MainScreen();
}

void OpenFileManager(std::optional<std::string_view> fileName) {
  if (ScreenStack* screens = Engine().screens) {
    // The file manager reports its own failures.
    [[maybe_unused]] const bool opened = screens->OpenFileManagerScreen(fileName);
  }
}

// The first folder of earlier files, trying the enabled kinds with a type code from row 1 on.
std::optional<std::string> FirstEarlierFolder(ApplicationHost& application) {
  if (!application.HasEarlierDataFolder()) return std::nullopt;
  const std::vector<DocumentKind> kinds = application.DocumentKinds();
  for (std::size_t row = 1; row < kinds.size(); ++row) {
    if (kinds[row].extension.empty()) break;  // the rows end at the first without a kind
    if (!kinds[row].enabled || kinds[row].typeCode == 0) continue;
    std::optional<std::string> folder = application.FindEarlierDataFolder(static_cast<int>(row));
    // A folder cut to fit would be another folder: one that does not fit is passed over.
    if (folder && !folder->empty() && folder->size() <= kMaxFolderNameLength) return folder;
  }
  return std::nullopt;
}

bool FileManagementFromEarlierYear(ApplicationHost& application) {
  if (!CurrentScreenCancels()) return false;
  application.EnableDocumentKinds(kDocumentTakeOver);
  if (const std::optional<std::string> folder = FirstEarlierFolder(application)) {
    OpenFileManager(*folder);
    return true;
  }
  MessageQueue* messages = Engine().messages;
  if (messages != nullptr &&
      messages->ShowNumberedNow(MessageKind::kInformation, ButtonSet::kOkCancel, 2109_msg) ==
          MessageAnswer::kOk)
    OpenFileManager(std::nullopt);
  return true;
}

bool FileManagementNewReturn(ApplicationHost& application) {
  if (!OnMainScreen() && !CurrentScreenCancels()) return false;
  ScreenStack* screens = Engine().screens;
  if (screens != nullptr && !screens->ConfirmLeave()) return true;  // kept: nothing is emptied
  // A return that could not be emptied has said why; the rest still follows.
  [[maybe_unused]] const bool cleared = application.ClearReturn();
  application.MarkTakeOverDone();
  // Only a product with pre-fill has one to finish.
  [[maybe_unused]] const bool finished = application.FinishPrefill();
  application.RefreshAfterLoad();
  return true;
}

bool FileManagementOpen(ApplicationHost& application) {
  if (!CurrentScreenCancels()) return false;
  application.EnableDocumentKinds(kDocumentOwn);
  OpenFileManager(std::nullopt);
  return true;
}

}  // namespace

bool RunFileManagementChoice() {
  ApplicationHost* application = Engine().application;
  if (application == nullptr) return false;
  switch (static_cast<FileManagementLetter>(application->FileManagementChoice())) {
    case FileManagementLetter::kFromEarlierYear:
      return FileManagementFromEarlierYear(*application);
    case FileManagementLetter::kManage:
      return OpenFileManagement(true, std::nullopt);
    case FileManagementLetter::kNewReturn:
      return FileManagementNewReturn(*application);
  }
  return FileManagementOpen(*application);
}

bool OpenFileManagement(bool closeCurrent, std::optional<std::string_view> fileName) {
  ApplicationHost* application = Engine().application;
  if (closeCurrent) {
    if (!CurrentScreenCancels()) return false;
    if (application != nullptr) application->EnableDocumentKinds(kDocumentPrefill);
    OpenFileManager(fileName);
    return true;
  }
  if (application != nullptr) {
    application->BeginTransaction("");
    application->EnableDocumentKinds(kDocumentPrefill);
  }
  OpenFileManager(fileName);
  if (application != nullptr) application->RollbackTransaction();
  return true;
}

void QueueFileManagementAction() {
  ScreenStack* screens = Engine().screens;
  BaseController* panel = screens != nullptr ? screens->ContentPanel() : nullptr;
  ActionListBase* actions = panel != nullptr ? panel->ActionList() : nullptr;
  if (actions == nullptr) return;
  auto action = std::make_unique<ActionController>(ControllerEvent::kQueuedAction,
                                                   static_cast<int>(ActionKind::kCallFunction));
  {
    // The binding belongs to the content's trees, which go with the screen.
    std::optional<ScopedCurrentScope> content;
    if (GomScope* scope = screens->ContentScope()) content.emplace(*scope);
    action->BindDataRef(kQueuedFileManagementPath);
  }
  actions->AddChild(std::move(action), true);
}
