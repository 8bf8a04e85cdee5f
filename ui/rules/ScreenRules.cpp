/*
 * Places popups, sizes them and keeps top-level windows on the display from plain rectangles;
 * FittedPopupHeight takes its bounds from PopupLimitsFor, and FitOnDisplay shrinks the frame
 * before KeptInside moves it.
 */
#include "ui/rules/ScreenRules.h"

#include <algorithm>

namespace {

constexpr int kRightOfCentre = 30;
constexpr int kFitMargin = 9;

int NotNegative(int difference) { return std::max(difference, 0); }

}  // namespace

ScreenPoint PopupPosition(const ScreenRect& previous, int popupWidth, int popupHeight) {
  // Over an 800x600 screen a 500x400 popup lands at x = 30 + 299 / 2 = 179, y = 199 / 4 = 49.
  return {previous.x + kRightOfCentre + NotNegative(previous.width - popupWidth - 1) / 2,
          previous.y + NotNegative(previous.height - popupHeight - 1) / 4};
}

PopupLimits PopupLimitsFor(const LayoutMetrics& metrics) {
  const int minimum = metrics.PopupHeight();
  // Multiplying before dividing keeps 1.3 in integers: a minimum of 400 gives 520.
  return {metrics.PopupWidth(), minimum, minimum * 13 / 10};
}

int FittedPopupHeight(int contentHeight, const LayoutMetrics& metrics) {
  const PopupLimits limits = PopupLimitsFor(metrics);
  const int wanted = contentHeight + metrics.BarHeight() + kFitMargin;
  return std::clamp(wanted, limits.minimumHeight, limits.maximumHeight);
}

ScreenRect KeptInside(ScreenRect window, const ScreenRect& area) {
  // The inner min pulls the right edge in; the outer max wins for a window wider than the area,
  // pinning its left edge there.
  window.x = std::max(std::min(window.x, area.x + area.width - window.width), area.x);
  window.y = std::max(std::min(window.y, area.y + area.height - window.height), area.y);
  return window;
}

WindowFit FitOnDisplay(const ScreenRect& frame, const ScreenRect& window, const ScreenRect& area) {
  // Clamped to 0, so a frame reported smaller than its window adds no border.
  const int borderWidth = std::max(frame.width - window.width, 0);
  const int borderHeight = std::max(frame.height - window.height, 0);
  const int frameWidth = std::min(frame.width, area.width);
  const int frameHeight = std::min(frame.height, area.height);
  const ScreenRect kept = KeptInside({frame.x, frame.y, frameWidth, frameHeight}, area);
  return {.frameX = kept.x,
          .frameY = kept.y,
          .width = std::max(frameWidth - borderWidth, 1),
          .height = std::max(frameHeight - borderHeight, 1)};
}
