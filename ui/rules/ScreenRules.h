#pragma once
// Where the top-level windows stand and how high a popup is, decided without a window.
//
// A popup stands over the screen below it: 30 pixels right of the horizontal centre position and
// a quarter of the height difference below the top; a difference that would be negative counts
// as 0, so a popup larger than its screen starts at the screen's corner (plus the 30 pixels).
// Its height follows its content between a minimum and a maximum; its width stays.
//
// Every window above the main window lies wholly on the display, the frame a window manager adds
// included (FitOnDisplay): no window manager keeps a window there, and one that does keeps only
// the window itself there.
#include "ui/rules/Metrics.h"

// A rectangle on the display, in the display's pixels.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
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

// The position that puts a window of that size wholly inside the area, moved as little as it
// can: a window larger than the area keeps its top left corner inside it.
[[nodiscard]] ScreenRect KeptInside(ScreenRect window, const ScreenRect& area);

// Where a top-level window goes so that it lies wholly inside the display's work area with its
// frame (the frame a window manager draws around it; without one the frame is the window): the
// frame's top left corner, and the window's own size. A frame larger than the area is made as
// large as the area by making the window smaller (the borders keep their size); then it moves as
// little as it can. A window that lies inside already keeps its place and size.
struct WindowFit {
  int frameX = 0;
  int frameY = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowFit&) const = default;
};
[[nodiscard]] WindowFit FitOnDisplay(const ScreenRect& frame, const ScreenRect& window,
                                     const ScreenRect& area);
