#include "ui/factory/families/Notes.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeNote(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeInstruction(const ControlPlace& place) { return place.NotMade(); }
