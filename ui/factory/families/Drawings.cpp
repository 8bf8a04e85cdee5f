#include "ui/factory/families/Drawings.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeLine(const ControlPlace& place, int /*length*/, bool /*horizontal*/,
                            int /*lineOperator*/) {
  return place.NotMade();
}

WxPlatformControl* MakeArrow(const ControlPlace& place, int /*endColumn*/, int /*endRow*/,
                             int /*mark*/) {
  return place.NotMade();
}

WxPlatformControl* MakeBitmap(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeValueDisplay(const ControlPlace& place, int /*maxLength*/,
                                    int /*visibleWidth*/) {
  return place.NotMade();
}
