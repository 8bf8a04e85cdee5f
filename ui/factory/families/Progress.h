#pragma once
// The progress dialog (WxProgressDialog) of long runs: the print and the send. Defined in
// Progress.cpp, which the progress dialog fills in; until its controls exist each answers no
// control with status 1.
#include <string_view>

#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeProgressDialog(const ControlPlace& place, std::string_view title);
