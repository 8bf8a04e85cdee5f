#include "ui/factory/families/Printing.h"

// Not made yet: the print controls come with their own work.

WxPlatformControl* MakePrint(const ControlPlace& place, PrintView* /*view*/,
                             std::string_view /*outputName*/, int /*printOption*/) {
  return place.NotMade();
}

WxPlatformControl* MakePrintLine(const ControlPlace& place, int /*row*/, int /*column*/,
                                 int /*style*/, int /*lineOperator*/, int /*thickness*/,
                                 int /*length*/, int /*lineStyle*/, bool /*horizontal*/) {
  return place.NotMade();
}

WxPlatformControl* MakePrintArrow(const ControlPlace& place, int /*row*/, int /*column*/,
                                  int /*style*/, int /*endRow*/, int /*endColumn*/, int /*extra*/) {
  return place.NotMade();
}

WxPlatformControl* MakePrintString(const ControlPlace& place, std::string_view /*text*/,
                                   int /*row*/, int /*column*/, int /*width*/) {
  return place.NotMade();
}

WxPlatformControl* MakePrintCurrencySymbol(const ControlPlace& place, int /*row*/, int /*column*/,
                                           std::string_view /*currencyCode*/) {
  return place.NotMade();
}

WxPlatformControl* MakePrintFileTextLine(const ControlPlace& place) { return place.NotMade(); }

// Without print controls no print run reaches its pages.
void AppendPrintPage() {}
