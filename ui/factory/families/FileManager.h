#pragma once
// The file manager dialog (WxFileManagerDialog): showing it runs it modally; IsModified then tells
// whether the user confirmed. Defined in FileManager.cpp, which the file manager fills in; until
// its controls exist each answers no control with status 1.
#include <functional>
#include <memory>
#include <string_view>

#include "ui/factory/ControlPlace.h"

class FileManagerHost;

// Makes the answers the dialog asks for (FileManagerHost), once per dialog: the composition root
// hands the factory the application object's (MakeApplicationFileManagerHost).
using FileManagerHostMaker = std::function<std::unique_ptr<FileManagerHost>()>;

// On the answers of the maker; without a maker, a program without files.
WxPlatformControl* MakeFileManagerDialog(const ControlPlace& place, std::string_view fileName,
                                         const FileManagerHostMaker& makeHost);
