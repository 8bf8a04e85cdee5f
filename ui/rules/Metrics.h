#pragma once
// The screen scale and the layout grid. Everything the program draws is laid out for a screen
// area of 800 by 600 pixels; when scaling to the screen is on, a larger main window enlarges it
// by a percentage (the scale factor). The content area is a grid of 80 columns and rows of
// fixed height, into which the form engine's pen places every control.

// The design size of the screen area.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;
inline constexpr int kGridColumns = 80;

// The factor a window of width by height pixels calls for: the smaller of the two ratios to the
// design size in percent (integer division), never below 100.
[[nodiscard]] int ScaleFactorFor(int width, int height);

// The stored scale factor and the scaling switch.
class ScaleSetting {
 public:
  // When width or height is above 0, the stored factor becomes ScaleFactorFor(width, height).
  // Answers the factor in force: the stored one while scaling to the screen is on, else 100.
  int ScaleFactor(int width = 0, int height = 0);
  // The factor in force, without updating it.
  int Current() const { return scaleToScreen_ ? stored_ : 100; }
  bool ScaleToScreen() const { return scaleToScreen_; }
  // Answers whether the switch changed.
  [[nodiscard]] bool SetScaleToScreen(bool on);

 private:
  int stored_ = 100;
  bool scaleToScreen_ = false;
};

// The layout metrics at one scale factor. frameBorder is the system's frame border width
// (0 or less when the platform reports none); the usable width leaves twice that out.
class LayoutMetrics {
 public:
  LayoutMetrics(int scaleFactor, int frameBorder) : scale_(scaleFactor), border_(frameBorder) {}

  int ScaleFactor() const { return scale_; }
  // n enlarged by the scale factor (integer).
  int ScaledSize(int n) const { return n * scale_ / 100; }

  int ScreenAreaWidth() const { return ScaledSize(kDesignWidth); }
  int ScreenAreaHeight() const { return ScaledSize(kDesignHeight); }
  int UsableWidth() const;
  int TaskListWidth() const;
  int ContentWidth() const;
  int TaskTextWidth() const;
  int GridWidth() const;
  int ColumnWidth() const { return GridWidth() / kGridColumns; }
  int ColumnToPixels(int columns) const { return columns * ColumnWidth(); }
  int RowHeight() const { return ScaledSize(kRowHeight); }
  int RowToPixels(int rows) const { return rows * RowHeight(); }
  // The popup screen: as wide as the content area and its scroll bar, 65 % of the screen area
  // high (truncated).
  int PopupWidth() const { return ScaledSize(kPopupExtraWidth) + ContentWidth(); }
  int PopupHeight() const { return ScreenAreaHeight() * 65 / 100; }
  // Scroll steps and bar heights.
  int ScrollStep() const { return ScaledSize(15); }
  int BarHeight() const { return ScaledSize(26); }
  int TallBarHeight() const { return ScaledSize(38); }
  // A width given in units of eight (design) pixels, in grid columns; 0 while a column has no
  // width.
  int EightPixelUnitsToColumns(int units) const;

  static constexpr int kRowHeight = 14;
  static constexpr int kPopupExtraWidth = 19;
  static constexpr int kTaskTextMargin = 13;  // task text inside the task list
  static constexpr int kGridMargin = 20;      // grid inside the content area
  static constexpr int kTextIndent = 6;       // form code on the background picture
  static constexpr int kTextLift = 12;

 private:
  int scale_;
  int border_;
};
