#pragma once
// The areas of a screen: the context line, the content area and the commit bar (WxControlContext,
// WxControlContent, WxControlCommit). The accessible factory asks for the accessible content area
// only while the main window is the top screen; in a popup it asks for the ordinary one. Defined in
// Areas.cpp, which the area family fills in; until its controls exist each answers no control with
// status 1.
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeContext(const ControlPlace& place);
WxPlatformControl* MakeContent(const ControlPlace& place);
WxPlatformControl* MakeCommitBar(const ControlPlace& place);
