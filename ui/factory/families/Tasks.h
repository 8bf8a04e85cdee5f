#pragma once
// The task list's entries (WxControlTask), its separators and the label a task entry puts next to
// itself (WxControlTaskLabel). Defined in Tasks.cpp, which the task family fills in; until its
// controls exist each answers no control with status 1.
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeTask(const ControlPlace& place);
WxPlatformControl* MakeSeparator(const ControlPlace& place);
WxPlatformControl* MakeTaskLabel(const ControlPlace& place, int textWidth, int rightAlign,
                                 int labelKind);
