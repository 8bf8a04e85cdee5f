#pragma once
// The labels (WxControlLabel; for the accessible factory a read-only text field), and the extra
// label the accessible factory puts in front of a row's child. Defined in Labels.cpp, which the
// label family fills in; until its controls exist each answers no control with status 1.
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeLabel(const ControlPlace& place, int textWidth, int rightAlign,
                             int labelKind);
WxPlatformControl* MakeExtraLabel(const ControlPlace& place, int textWidth, int rightAlign,
                                  int labelKind);
