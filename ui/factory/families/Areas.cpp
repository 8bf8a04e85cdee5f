#include "ui/factory/families/Areas.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeContext(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeContent(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeCommitBar(const ControlPlace& place) { return place.NotMade(); }
