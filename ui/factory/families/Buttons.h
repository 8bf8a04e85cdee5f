#pragma once
// The buttons (WxControlButton, the accessible factory's WxAcc_ControlButton). The factory itself
// answers no control for the command codes that have none. Defined in Buttons.cpp, which the button
// family fills in; until its controls exist each answers no control with status 1.
#include <string_view>

#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeButton(const ControlPlace& place, int commandCode, std::string_view caption,
                              std::string_view toolTip);
