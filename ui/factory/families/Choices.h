#pragma once
// Check boxes, radio items and their groups, list boxes and their items, groups and rows. The
// ordinary factory's period and balance groups are plain groups; the accessible factory's have
// variants of their own, and so has its row. Defined in Choices.cpp, which the choice family fills
// in; until its controls exist each answers no control with status 1.
#include <string_view>

#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeCheckbox(const ControlPlace& place, int wrapWidth);
WxPlatformControl* MakeRadio(const ControlPlace& place, int itemNumber, int wrapWidth);
WxPlatformControl* MakeRadioGroup(const ControlPlace& place);
WxPlatformControl* MakeListbox(const ControlPlace& place, int listStyle, int listSize,
                               int minimumWidth);
WxPlatformControl* MakeListboxItem(const ControlPlace& place, std::string_view caption);
WxPlatformControl* MakeGroup(const ControlPlace& place);
WxPlatformControl* MakePeriodGroup(const ControlPlace& place);
WxPlatformControl* MakeBalanceGroup(const ControlPlace& place);
WxPlatformControl* MakeRow(const ControlPlace& place, int rowHeight);
