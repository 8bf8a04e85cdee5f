#include "ui/factory/families/FileManager.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeFileManagerDialog(const ControlPlace& place, std::string_view /*fileName*/) {
  return place.NotMade();
}
