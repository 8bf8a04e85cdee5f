#include "ui/factory/families/Choices.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeCheckbox(const ControlPlace& place, int /*wrapWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeRadio(const ControlPlace& place, int /*itemNumber*/, int /*wrapWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeRadioGroup(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeListbox(const ControlPlace& place, int /*listStyle*/, int /*listSize*/,
                               int /*minimumWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeListboxItem(const ControlPlace& place, std::string_view /*caption*/) {
  return place.NotMade();
}

WxPlatformControl* MakeGroup(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakePeriodGroup(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeBalanceGroup(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeRow(const ControlPlace& place, int /*rowHeight*/) { return place.NotMade(); }
