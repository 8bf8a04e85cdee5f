/*
 * Builds the platform controls behind the views of a print run. Each CreateControl works the same
 * way: it returns at once when the view already has a control, lets BaseView set up its own part,
 * and then asks the platform factory for the matching print control, passing the position, style
 * and content the view stored when it was made. The view then adopts that control. Without a
 * factory the view has no control. PrintFileTextLineView then hands each text line to its control
 * as the control's text.
 */
#include "formengine/print/PrintViews.h"

#include "core/iface/PlatformFactory.h"

// --- PrintView ------------------------------------------------------------------------------

PrintView::PrintView(ViewOwner& owner, std::string_view outputName, int printOption)
    : BaseView(owner), outputName_(outputName), printOption_(printOption) {
  BaseView::SetText(outputName);
}

void PrintView::CreateControl() {
  // Repeated calls do nothing, so the factory is never asked for a second print control for the
  // same view.
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrint(this, outputName_, printOption_));
}

void PrintView::Show() {
  // With no control (no factory, or CreateControl never called) Show does nothing; otherwise the
  // control's Show runs on every call.
  if (Control() != nullptr) Control()->Show();
}

// --- the element views ----------------------------------------------------------------------

PrintStringView::PrintStringView(ViewOwner& owner, std::string_view text, int row, int column,
                                 int width)
    : PrintViewBase(owner), text_(text), row_(row), column_(column), width_(width) {}

void PrintStringView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrintString(this, text_, row_, column_, width_));
}

PrintLineView::PrintLineView(ViewOwner& owner, const PrintLineSpec& line, int row, int column,
                             int style)
    : PrintViewBase(owner), line_(line), row_(row), column_(column), style_(style) {}

void PrintLineView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  // The line spec is passed as separate factory arguments, after the row, column and style the
  // view stored.
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrintLine(this, row_, column_, style_, line_.lineOperator,
                                          line_.thickness, line_.length, line_.lineStyle,
                                          line_.horizontal));
}

PrintArrowView::PrintArrowView(ViewOwner& owner, int row, int column, int style, int endRow,
                               int endColumn)
    : PrintViewBase(owner),
      row_(row),
      column_(column),
      style_(style),
      endRow_(endRow),
      endColumn_(endColumn) {}

void PrintArrowView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrintArrow(this, row_, column_, style_, endRow_, endColumn_, 0));
}

PrintCurrencySymbolView::PrintCurrencySymbolView(ViewOwner& owner, int row, int column,
                                                 std::string_view currencyCode)
    : PrintViewBase(owner), row_(row), column_(column), currencyCode_(currencyCode) {}

void PrintCurrencySymbolView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrintCurrencySymbol(this, row_, column_, currencyCode_));
}

void PrintFileTextLineView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreatePrintFileTextLine(this));
}

bool PrintFileTextLineView::WriteLine(std::string_view line) {
  // False tells the caller the line went nowhere, because no control was ever adopted.
  if (Control() == nullptr) return false;
  Control()->SetText(line);
  return true;
}
