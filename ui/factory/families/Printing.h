#pragma once
// The print control (WxControlPrint) and the elements a print layout places on its pages:
// lines, arrows, strings, currency signs and the lines of a text file. Defined in Printing.cpp,
// which the print family fills in; until its controls exist each answers no control with status
// 1.
//
// MakePrint prepares the print run: when that leaves a status code, the control is ended, the
// code stays and the answer is null. AppendPrintPage adds an empty page to the print control
// being filled.
#include <string_view>

#include "ui/factory/ControlPlace.h"

class PrintView;

WxPlatformControl* MakePrint(const ControlPlace& place, PrintView* view,
                             std::string_view outputName, int printOption);
WxPlatformControl* MakePrintLine(const ControlPlace& place, int row, int column, int style,
                                 int lineOperator, int thickness, int length, int lineStyle,
                                 bool horizontal);
WxPlatformControl* MakePrintArrow(const ControlPlace& place, int row, int column, int style,
                                  int endRow, int endColumn, int extra);
WxPlatformControl* MakePrintString(const ControlPlace& place, std::string_view text, int row,
                                   int column, int width);
WxPlatformControl* MakePrintCurrencySymbol(const ControlPlace& place, int row, int column,
                                           std::string_view currencyCode);
WxPlatformControl* MakePrintFileTextLine(const ControlPlace& place);
void AppendPrintPage();
