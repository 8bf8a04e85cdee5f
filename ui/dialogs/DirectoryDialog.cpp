#include "ui/dialogs/DirectoryDialog.h"

#include <string>
#include <utility>

#include <wx/dirdlg.h>
#include <wx/weakref.h>

#include "core/components/ModelHost.h"
#include "core/text/MessageNumber.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/WxText.h"
#include "ui/screens/ModalSupport.h"

WxDirectoryDialog::WxDirectoryDialog(std::string folder)
    : WxPlatformControl(nullptr, false), folder_(std::move(folder)) {}

void WxDirectoryDialog::Show() {
  BaseView* view = GetView();
  wxWindow* parent = WindowToStandOver();
  // Folders are file-system bytes, not the program's text.
  const wxString start = FileSystemName(folder_);
  // Owned by its parent's window as well: a parent that goes meanwhile takes it along.
  wxWeakRef<wxDirDialog> dialog(new wxDirDialog(
      parent, ToWx(ModelMessageText(2101_msg)), start, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
      wxDefaultPosition, wxDefaultSize, kDirectoryDialogName));
  bool confirmed = false;
  {
    const LibraryDialogRun run(parent);
    confirmed = dialog->ShowModal() == wxID_OK;
  }
  // Closed without a choice (or taken along by its parent), the dialog chose no folder: the one
  // it started in would read as the user's choice.
  // Handed on as a copy of its own: the view sets the text of this control, which replaces the
  // folder it was given while still reading it.
  const std::string chosen =
      confirmed && dialog ? FileSystemBytes(dialog->GetPath()) : std::string();
  if (dialog) dialog->Destroy();
  folder_ = chosen;
  if (view != nullptr) view->SetText(chosen);
}
