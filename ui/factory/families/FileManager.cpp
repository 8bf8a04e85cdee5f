/*
 * Builds the file manager dialog on the program's main window, handing it the host the maker
 * yields and setting the given file name as its starting text.
 */
#include "ui/factory/families/FileManager.h"

#include <utility>

#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/ModalSupport.h"

namespace {

// Starting from the file (or folder) given.
WxPlatformControl* MakeDialog(std::unique_ptr<FileManagerHost> host, std::string_view fileName) {
  auto* dialog = new WxFileManagerDialog(ProgramMainWindow(), std::move(host));
  dialog->SetText(fileName);
  return dialog;
}

}  // namespace

WxPlatformControl* MakeFileManagerDialog(const ControlPlace& /*place*/, std::string_view fileName,
                                         const FileManagerHostMaker& makeHost) {
  // An empty maker and a maker that yields null both end on the no-files host.
  std::unique_ptr<FileManagerHost> host = makeHost ? makeHost() : nullptr;
  return MakeDialog(host != nullptr ? std::move(host) : MakeNoFilesFileManagerHost(), fileName);
}
