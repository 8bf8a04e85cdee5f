/*
 * Finds the window that modal runs are placed by and parented to, and pauses the busy cursor while
 * the user answers one. ProgramMainWindow prefers the factory's main screen and falls back to the
 * bottom of the screen stack.
 */
#include "ui/dialogs/ModalSupport.h"

#include <wx/utils.h>

#include "core/iface/PlatformFactory.h"
#include "ui/screens/WxControlScreen.h"

wxWindow* ProgramMainWindow() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    // The status code is read first and written back after GetMainScreen, so the caller's pending
    // code is as it was.
    const int status = factory->GetStatusCode();
    PlatformControl* main = factory->GetMainScreen();
    factory->SetStatusCode(status);
    if (auto* control = dynamic_cast<WxPlatformControl*>(main); control != nullptr)
      return control->GetWindow();
  }
  WxControlScreen* bottom = WxControlScreen::GetTopScreen();
  while (bottom != nullptr && bottom->PreviousScreen() != nullptr)
    bottom = bottom->PreviousScreen();
  return bottom != nullptr ? bottom->GetWindow() : nullptr;
}

BusyCursorPause::BusyCursorPause() {
  while (levels_ < kMostLevels && wxIsBusy()) {
    wxEndBusyCursor();
    ++levels_;
  }
}

BusyCursorPause::~BusyCursorPause() {
  for (int i = 0; i < levels_; ++i) wxBeginBusyCursor();
}
