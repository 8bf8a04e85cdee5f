#include "ui/factory/families/Inputs.h"

// Not made yet: the family's controls come with their own work.

WxPlatformControl* MakeTextInput(const ControlPlace& place, int /*maxLength*/, int /*visibleWidth*/,
                                 CharacterClass /*characterClass*/) {
  return place.NotMade();
}

WxPlatformControl* MakeSoFiInput(const ControlPlace& place, int /*minLength*/, int /*maxLength*/,
                                 int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakePasswordInput(const ControlPlace& place, int /*minLength*/,
                                     int /*maxLength*/, int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakePincodeInput(const ControlPlace& place, int /*minLength*/, int /*maxLength*/,
                                    int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeDateInput(const ControlPlace& place, int /*minLength*/, int /*maxLength*/,
                                 int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeDayMonthInput(const ControlPlace& place, int /*minLength*/,
                                     int /*maxLength*/, int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeMultiInput(const ControlPlace& place, int /*maxLength*/,
                                  int /*visibleWidth*/, int /*lineCount*/) {
  return place.NotMade();
}

WxPlatformControl* MakeNumberInput(const ControlPlace& place, int /*maxLength*/,
                                   int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakePercentageInput(const ControlPlace& place, int /*maxLength*/,
                                       int /*visibleWidth*/) {
  return place.NotMade();
}

WxPlatformControl* MakeValueInput(const ControlPlace& place, int /*maxLength*/,
                                  int /*visibleWidth*/, bool /*negativeAllowed*/) {
  return place.NotMade();
}

WxPlatformControl* MakeFactorInput(const ControlPlace& place, int /*maxLength*/,
                                   int /*visibleWidth*/, bool /*negativeAllowed*/) {
  return place.NotMade();
}

WxPlatformControl* MakeBalanceInput(const ControlPlace& place, int /*maxLength*/,
                                    int /*visibleWidth*/, int /*option*/) {
  return place.NotMade();
}
