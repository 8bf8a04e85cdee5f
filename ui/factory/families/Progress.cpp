#include "ui/factory/families/Progress.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeProgressDialog(const ControlPlace& place, std::string_view /*title*/) {
  return place.NotMade();
}
