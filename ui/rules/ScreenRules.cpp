#include "ui/rules/ScreenRules.h"

#include <algorithm>

namespace {

constexpr int kRightOfCentre = 30;
constexpr int kFitMargin = 9;

int NotNegative(int difference) { return std::max(difference, 0); }

}  // namespace

ScreenPoint PopupPosition(const ScreenRect& previous, int popupWidth, int popupHeight) {
  return {previous.x + kRightOfCentre + NotNegative(previous.width - popupWidth - 1) / 2,
          previous.y + NotNegative(previous.height - popupHeight - 1) / 4};
}

PopupLimits PopupLimitsFor(const LayoutMetrics& metrics) {
  const int minimum = metrics.PopupHeight();
  return {metrics.PopupWidth(), minimum, minimum * 13 / 10};
}

int FittedPopupHeight(int contentHeight, const LayoutMetrics& metrics) {
  const PopupLimits limits = PopupLimitsFor(metrics);
  const int wanted = contentHeight + metrics.BarHeight() + kFitMargin;
  return std::clamp(wanted, limits.minimumHeight, limits.maximumHeight);
}
