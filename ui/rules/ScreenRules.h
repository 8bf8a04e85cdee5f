#pragma once
// Where the top-level screens stand and how high a popup is, decided without a window.
//
// A popup stands over the screen below it: 30 pixels right of the horizontal centre position and
// a quarter of the height difference below the top; a difference that would be negative counts
// as 0, so a popup larger than its screen starts at the screen's corner (plus the 30 pixels).
// Its height follows its content between a minimum and a maximum; its width stays.
#include "ui/rules/Metrics.h"

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The popup's position over the previous screen's rectangle.
[[nodiscard]] ScreenPoint PopupPosition(const ScreenRect& previous, int popupWidth,
                                        int popupHeight);

// The popup's size limits at a scale: as wide as the content area and its scroll bar; at least
// 65 % of the screen area high (truncated), at most 1.3 times that.
struct PopupLimits {
  int width = 0;
  int minimumHeight = 0;
  int maximumHeight = 0;
};
[[nodiscard]] PopupLimits PopupLimitsFor(const LayoutMetrics& metrics);

// The height that fits the content: the content area's height, a bar's height (26 scaled) and 9
// pixels, within the limits.
[[nodiscard]] int FittedPopupHeight(int contentHeight, const LayoutMetrics& metrics);
