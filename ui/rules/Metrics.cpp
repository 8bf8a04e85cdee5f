/*
 * Computes the scale factor from a window size and derives the layout's pixel sizes from that
 * factor and the frame border. Widths built by subtraction are clamped at 0.
 */
#include "ui/rules/Metrics.h"

#include <algorithm>

int ScaleFactorFor(int width, int height) {
  // Example: 1200 by 800 gives min(150, 133) = 133; 640 by 480 gives 80, raised to 100.
  return std::max(100, std::min(width * 100 / kDesignWidth, height * 100 / kDesignHeight));
}

int ScaleSetting::ScaleFactor(int width, int height) {
  if (width > 0 || height > 0) stored_ = ScaleFactorFor(width, height);
  return Current();
}

bool ScaleSetting::SetScaleToScreen(bool on) {
  if (scaleToScreen_ == on) return false;
  scaleToScreen_ = on;
  return true;
}

int LayoutMetrics::UsableWidth() const {
  const int frame = border_ > 0 ? 2 * border_ : 0;
  return std::max(0, ScreenAreaWidth() - frame);
}

// The task list takes 34.125 % of the screen area.
int LayoutMetrics::TaskListWidth() const { return ScreenAreaWidth() * 34125 / 100000; }

int LayoutMetrics::ContentWidth() const { return std::max(0, UsableWidth() - TaskListWidth() + 1); }

int LayoutMetrics::TaskTextWidth() const { return std::max(0, TaskListWidth() - kTaskTextMargin); }

int LayoutMetrics::GridWidth() const { return std::max(0, ContentWidth() - kGridMargin); }

int LayoutMetrics::EightPixelUnitsToColumns(int units) const {
  const int column = ColumnToPixels(1);
  // Example at scale 100, border 0: grid 508, column 6, so 3 units give 3 * 8 / 6 = 4 columns.
  return column == 0 ? 0 : units * ScaledSize(8) / column;
}
