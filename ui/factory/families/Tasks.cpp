#include "ui/factory/families/Tasks.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeTask(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeSeparator(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeTaskLabel(const ControlPlace& place, int /*textWidth*/, int /*rightAlign*/,
                                 int /*labelKind*/) {
  return place.NotMade();
}
