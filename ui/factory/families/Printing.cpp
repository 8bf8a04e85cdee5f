/*
 * Makes the print control and the elements a layout places on its pages. Only MakePrint can fail:
 * it sets the output name and the preview flag before Create, and on failure ends the control
 * through Destroy and answers NotMade(1). The element makers ignore the place and copy their
 * coordinates and styles into a new element. AppendPrintPage works on whichever print control is
 * current.
 */
#include "ui/factory/families/Printing.h"

#include "ui/controls/print/WxControlPrint.h"
#include "ui/controls/print/WxPrintElements.h"
#include "ui/factory/WxFactory.h"

// The output name is completed first; a file that may not be replaced or cannot be written
// leaves no control and status code 1 (its message is shown or queued).
WxPlatformControl* MakePrint(const ControlPlace& place, PrintView* /*view*/,
                             std::string_view outputName, int printOption) {
  auto* print = new WxControlPrint();
  print->SetText(outputName);
  // Any nonzero option means preview, so 2 gives preview just as 1 does.
  print->SetPreview(printOption != 0);
  if (!print->Create()) {
    // Ended through Destroy, not delete, while NotMade(1) leaves status 1 and a null answer.
    print->Destroy();
    return place.NotMade(1);
  }
  return print;
}

WxPlatformControl* MakePrintLine(const ControlPlace& /*place*/, int row, int column, int style,
                                 int lineOperator, int thickness, int length, int lineStyle,
                                 bool horizontal) {
  return new WxControlPrintLine(row, column, style, lineOperator, thickness, length, lineStyle,
                                horizontal);
}

WxPlatformControl* MakePrintArrow(const ControlPlace& /*place*/, int row, int column, int style,
                                  int endRow, int endColumn, int extra) {
  return new WxControlPrintArrow(row, column, style, endRow, endColumn, extra);
}

WxPlatformControl* MakePrintString(const ControlPlace& /*place*/, std::string_view text, int row,
                                   int column, int width) {
  return new WxControlPrintString(text, row, column, width);
}

WxPlatformControl* MakePrintCurrencySymbol(const ControlPlace& /*place*/, int row, int column,
                                           std::string_view currencyCode) {
  return new WxControlPrintCurrencySymbol(row, column, currencyCode);
}

WxPlatformControl* MakePrintFileTextLine(const ControlPlace& /*place*/) {
  return new WxControlPrintFileTextLine();
}

void AppendPrintPage() {
  // With no print control being filled, nothing happens.
  if (WxControlPrint* print = WxControlPrint::Current()) print->AppendPage();
}
