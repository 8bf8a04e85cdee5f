#pragma once
// The text inputs (WxControlI...): plain text, citizen number, password, PIN, date, day and month,
// several lines, number, percentage, amount, factor and balance. Defined in Inputs.cpp, which the
// input family fills in; until its controls exist each answers no control with status 1.
#include "core/iface/PlatformFactory.h"
#include "ui/factory/ControlPlace.h"

WxPlatformControl* MakeTextInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                 CharacterClass characterClass);
WxPlatformControl* MakeSoFiInput(const ControlPlace& place, int minLength, int maxLength,
                                 int visibleWidth);
WxPlatformControl* MakePasswordInput(const ControlPlace& place, int minLength, int maxLength,
                                     int visibleWidth);
WxPlatformControl* MakePincodeInput(const ControlPlace& place, int minLength, int maxLength,
                                    int visibleWidth);
WxPlatformControl* MakeDateInput(const ControlPlace& place, int minLength, int maxLength,
                                 int visibleWidth);
WxPlatformControl* MakeDayMonthInput(const ControlPlace& place, int minLength, int maxLength,
                                     int visibleWidth);
WxPlatformControl* MakeMultiInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                  int lineCount);
WxPlatformControl* MakeNumberInput(const ControlPlace& place, int maxLength, int visibleWidth);
WxPlatformControl* MakePercentageInput(const ControlPlace& place, int maxLength, int visibleWidth);
WxPlatformControl* MakeValueInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                  bool negativeAllowed);
WxPlatformControl* MakeFactorInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                   bool negativeAllowed);
WxPlatformControl* MakeBalanceInput(const ControlPlace& place, int maxLength, int visibleWidth,
                                    int option);
