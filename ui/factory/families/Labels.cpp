#include "ui/factory/families/Labels.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeLabel(const ControlPlace& place, int /*textWidth*/, int /*rightAlign*/,
                             int /*labelKind*/) {
  return place.NotMade();
}

WxPlatformControl* MakeExtraLabel(const ControlPlace& place, int /*textWidth*/, int /*rightAlign*/,
                                  int /*labelKind*/) {
  return place.NotMade();
}
