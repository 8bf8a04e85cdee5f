/*
 * Stores the pen's parent and colour pair, and turns each row and column into pixels with the
 * metrics source.
 */
#include "ui/factory/WxPen.h"

#include <utility>

#include "ui/look/LookAndFeel.h"

WxPen::WxPen(MetricsSource metrics) : metrics_(std::move(metrics)) {
  if (!metrics_) metrics_ = [] { return Look().Metrics(); };
}

void WxPen::SetCell(int row, int column) {
  SetRow(row);
  SetColumn(column);
}

// The metrics are fetched on every call, so a scale change reaches later cells but not positions
// already set.
void WxPen::SetRow(int row) { y_ = metrics_().RowToPixels(row); }

void WxPen::SetColumn(int column) { x_ = metrics_().ColumnToPixels(column); }

void WxPen::SetExtent(int code, int value) {
  extentCode_ = code;
  extentValue_ = value;
}
