#include "ui/factory/families/Progress.h"

#include <wx/gdicmn.h>

#include "ui/dialogs/WxProgressDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/ModalSupport.h"

// Titled as the caller asks (the tracker sets the real title next), placed by the main window,
// or by the screen's work area when there is none, and shown at once.
WxPlatformControl* MakeProgressDialog(const ControlPlace& /*place*/, std::string_view title) {
  wxWindow* main = ProgramMainWindow();
  const wxRect frame = main != nullptr ? main->GetRect() : wxGetClientDisplayRect();
  const ProgressPlace at = ProgressDialogPlace(frame.x, frame.y, frame.width, frame.height);
  auto* dialog = new WxProgressDialog(main, title, at);
  dialog->Show();
  return dialog;
}
