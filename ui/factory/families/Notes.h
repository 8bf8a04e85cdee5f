#pragma once
// The note window (WxControlNote) and the instruction button (WxControlInstruction). Defined in
// Notes.cpp, which the note family fills in; until its controls exist each answers no control with
// status 1.
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeNote(const ControlPlace& place);
WxPlatformControl* MakeInstruction(const ControlPlace& place);
// Closes the note when it is shown: its close command is queued, as its close button sends it.
void CloseShownNote();
