#include "ui/factory/families/FileManager.h"

#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/ModalSupport.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/factory/WxFactory.h"

// On the application object's files, starting from the file (or folder) given.
WxPlatformControl* MakeFileManagerDialog(const ControlPlace& /*place*/, std::string_view fileName) {
  auto* dialog = new WxFileManagerDialog(ProgramMainWindow(), MakeApplicationFileManagerHost());
  dialog->SetText(fileName);
  return dialog;
}
