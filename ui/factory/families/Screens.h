#pragma once
// The screens and their furniture: the main window (WxControlMain; the accessible factory's
// WxAcc_ControlMain), popups (WxControlPopup), the folder chooser (WxDirectoryDialog), the task
// menu area (WxControlMenu; the accessible menu bar WxAcc_ControlMenu), the toolbar
// (WxControlToolbar, WxAcc_ControlToolbar), the panel (WxControlPanel) and the message dialog
// (WxControlMessage). Defined in Screens.cpp, which the screens' family fills in; until their
// controls exist each answers no control with status 1, except the panel: a plain panel on the
// control base stands in for it.
//
// The main window is made with the pen's parent null; the factory keeps it as its main window.
// A message dialog leaves the user's answer as the factory's status code when it is shown.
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
