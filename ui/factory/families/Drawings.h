#pragma once
// Lines, arrows, pictures and the read-only value display (WxControlLine, WxControlArrow,
// WxControlBitmap, WxControlValue). Defined in Drawings.cpp, which the drawing family fills in;
// until its controls exist each answers no control with status 1.
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeLine(const ControlPlace& place, int length, bool horizontal,
                            int lineOperator);
WxPlatformControl* MakeArrow(const ControlPlace& place, int endColumn, int endRow, int mark);
WxPlatformControl* MakeBitmap(const ControlPlace& place);
WxPlatformControl* MakeValueDisplay(const ControlPlace& place, int maxLength, int visibleWidth);
