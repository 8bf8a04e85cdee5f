#pragma once
// The file manager dialog (WxFileManagerDialog): showing it runs it modally; IsModified then tells
// whether the user confirmed. Defined in FileManager.cpp, which the file manager fills in; until
// its controls exist each answers no control with status 1.
#include <string_view>

#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeFileManagerDialog(const ControlPlace& place, std::string_view fileName);
