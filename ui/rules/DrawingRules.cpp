/*
 * Computes line and arrow geometry as plain values: a line's window size feeds its strokes, and an
 * arrow's placement gives the window size its drawing is laid out in.
 */
#include "ui/rules/DrawingRules.h"

#include <algorithm>

PixelSize LineWindowSize(int lengthPixels, bool horizontal, int style) {
  if (!horizontal) return {1, 0};
  return {std::max(lengthPixels, 0), style != 0 ? 5 : 1};
}

std::vector<Stroke> LineStrokes(bool horizontal, int style, PixelSize window) {
  const int w = window.width;
  if (!horizontal) return {{{0, 0}, {0, window.height}}};
  // The shortened line runs along the middle row y=2 and stops 7 pixels before the right edge,
  // leaving room for the marks; with w=100 it covers x 0..92.
  const Stroke shortened{{0, 2}, {w - 7, 2}};
  switch (style) {
    case 0:
      return {{{0, 0}, {w, 0}}};
    case 1:
      return {shortened, {{w - 5, 2}, {w, 2}}};
    case 2:
      return {shortened, {{w - 5, 2}, {w, 2}}, {{w - 3, 0}, {w - 3, 5}}};
    case 3:
      return {shortened, {{w - 6, 5}, {w, -1}}};
    case 4:
      return {shortened, {{w - 5, 0}, {w, 5}}, {{w - 6, 5}, {w, -1}}};
    default:
      // A mark the program does not know draws the line alone; below 0 there is none.
      if (style < 0) return {{{0, 0}, {w, 0}}};
      return {shortened};
  }
}

ArrowPlacement PlaceArrow(PixelPoint pen, int targetColumnPixels, int targetRowPixels,
                          int pictureHeight) {
  ArrowPlacement placement;
  placement.start = {pen.x, pen.y + 5};
  placement.size.width = std::max(0, targetColumnPixels - placement.start.x - 3);
  // Example: pen (10,20), target column 200, row 80, picture 16 high: start (10,25), width
  // 200-10-3=187, height 80+8-25-1=62.
  placement.size.height = std::max(0, targetRowPixels + pictureHeight / 2 - placement.start.y - 1);
  return placement;
}

ArrowDrawing DrawArrow(PixelSize window, PixelSize picture) {
  // Example: window 187×62, picture 16×16 gives y=62-8-2=52 and the picture at (171,44), centred
  // on the horizontal stroke.
  const int y = window.height - picture.height / 2 - 2;
  ArrowDrawing drawing;
  drawing.strokes = {{{0, 0}, {0, y}}, {{0, y}, {window.width, y}}};
  drawing.picture = {window.width - picture.width, y - picture.height / 2};
  return drawing;
}

ValueDisplayText FitValueDisplay(std::string_view text, int maxLength, int visibleLength) {
  const int limit = maxLength != 0 ? maxLength : visibleLength;
  // A zero or negative limit lets any text through unchanged.
  if (limit > 0 && text.size() > static_cast<std::size_t>(limit))
    return {std::string(kValueOverflowMark), true};
  return {std::string(text), false};
}
