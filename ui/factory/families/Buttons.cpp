#include "ui/factory/families/Buttons.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeButton(const ControlPlace& place, int /*commandCode*/,
                              std::string_view /*caption*/, std::string_view /*toolTip*/) {
  return place.NotMade();
}
