#pragma once
// The screens and their furniture: the main window (WxControlMain; the accessible factory's
// WxAcc_ControlMain), popups (WxControlPopup), the folder chooser (WxDirectoryDialog), the task
// menu area (WxControlMenu; the accessible menu bar WxAcc_ControlMenu), the toolbar
// (WxControlToolbar, WxAcc_ControlToolbar), the panel (WxControlPanel) and the message dialog
// (WxControlMessage). The classes live in ui/screens and ui/dialogs.
//
// The main window is made with the pen's parent null; the factory keeps it as its main window.
// A popup needs a screen to stand over, the menu, the toolbar and the panel a parent window
// (else: no control, status 1). The accessible factory's toolbar goes into the accessible main
// window's main panel. A message dialog leaves the user's answer as the factory's status code
// when it is shown.
#include <string_view>

#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeMainWindow(const ControlPlace& place, std::string_view title);
WxPlatformControl* MakePopupWindow(const ControlPlace& place, std::string_view title);
WxPlatformControl* MakeDirectoryDialog(const ControlPlace& place, std::string_view folder);
WxPlatformControl* MakeMenu(const ControlPlace& place);
WxPlatformControl* MakeToolbar(const ControlPlace& place);
WxPlatformControl* MakePanel(const ControlPlace& place);
WxPlatformControl* MakeMessage(const ControlPlace& place, std::string_view text, int kind,
                               int buttonSet, std::string_view title, int helpTopic);
