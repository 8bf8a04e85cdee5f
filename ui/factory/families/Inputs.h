#pragma once
// The text inputs (WxControlI..., ui/controls/inputs): plain text, citizen number, password, PIN,
// date, day and month, several lines, number, percentage, amount, factor and balance. Each makes
// its control at the pen in the pen's parent window and hands it to that container to place;
// without a parent window it answers no control with status 1. The minimum lengths are the
// views' to check: the controls do not use them.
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
