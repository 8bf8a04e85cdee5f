#include "formengine/screens/DialogScreens.h"

#include <memory>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/views/ScreenViews.h"

bool DialogScreen::BecomeLayoutParent() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  PlatformControl* control = View() != nullptr ? View()->Control() : nullptr;
  if (factory == nullptr || control == nullptr) return false;
  factory->GetPen().SetParent(control);
  return true;
}

// --- DirectoryDialogController --------------------------------------------------------------

DirectoryDialogController::DirectoryDialogController() {
  SetView(std::make_unique<DirectoryDialogView>(*this));
}

bool DirectoryDialogController::Open(std::optional<std::string_view> folder,
                                     std::string_view /*scopePath*/) {
  SetText(folder.value_or(std::string_view()));
  CreateView();
  return BecomeLayoutParent();
}

bool DirectoryDialogController::Accept() {
  if (ScreenStack* screens = Engine().screens) screens->CloseScreenRefreshPrevious();
  return true;  // the dialog is closed (and this screen gone)
}

bool DirectoryDialogController::Cancel() {
  if (ScreenStack* screens = Engine().screens) screens->CloseScreenRefreshPrevious();
  return true;  // the dialog is closed (and this screen gone)
}

// --- FileManagerController ------------------------------------------------------------------

FileManagerController::FileManagerController() {
  SetView(std::make_unique<FileManagerView>(*this));
}

std::string FileManagerController::StartName(std::optional<std::string_view> fileName) {
  ApplicationHost* application = Engine().application;
  std::string name;
  if (fileName) {
    name = std::string(*fileName);
  } else if (application != nullptr) {
    name = application->HasChosenDataFolder() ? application->DataFolder()
                                              : application->DataFileName();
  }
  // A name cut to fit would name another file: one that does not fit is not used.
  if ((name.empty() || name.size() > kMaxNameLength) && application != nullptr)
    name = application->DataFolder();
  if (name.size() > kMaxNameLength) name.clear();
  return name;
}

bool FileManagerController::Open(std::optional<std::string_view> fileName,
                                 std::string_view /*scopePath*/) {
  SetText(StartName(fileName));
  CreateView();
  if (!BecomeLayoutParent()) return false;
  FocusForward(nullptr);
  // Showing runs the dialog, which then closes this screen.
  View()->Show();
  return true;
}

bool FileManagerController::Accept() {
  if (ScreenStack* screens = Engine().screens) screens->CloseFileManagerScreen(true);
  return true;  // the dialog is closed (and this screen gone)
}

bool FileManagerController::Cancel() {
  if (ScreenStack* screens = Engine().screens) screens->CloseFileManagerScreen(false);
  return true;  // the dialog is closed (and this screen gone)
}
