#include "ui/controls/KeyboardOwner.h"

#include <wx/toplevel.h>
#include <wx/window.h>

bool HoldsKeyboard(wxTopLevelWindow& window) {
  if (window.IsActive()) return true;
  wxWindow* focused = wxWindow::FindFocus();
  return focused != nullptr && wxGetTopLevelParent(focused) == &window;
}

void GiveKeyboardBack(wxWindow* window) {
  if (window != nullptr && window->IsShown() && window->IsEnabled() && !window->IsBeingDeleted())
    window->Raise();
}
