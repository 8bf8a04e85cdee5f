#pragma once
// The geometry of the drawn decorations of a screen, without a window: the size and strokes of a
// line (a separator, or a total line with its operator mark at the right end) and the place,
// size and strokes of an arrow from a question down and right to the column of its amount.
#include <string>
#include <string_view>
#include <vector>

#include "ui/rules/BitmapRules.h"

// One stroke of a one-pixel pen; the end point is not drawn.
struct Stroke {
  PixelPoint from;
  PixelPoint to;
  friend constexpr bool operator==(const Stroke&, const Stroke&) = default;
};

// The length of a line when its script gives none, in grid columns.
inline constexpr int kDefaultLineColumns = 13;

// A horizontal line is as long as given and 1 pixel high, 5 when it carries a mark (style not 0);
// a vertical one is 1 pixel wide and 0 high (its row or group stretches it).
PixelSize LineWindowSize(int lengthPixels, bool horizontal, int style);

// The strokes in the line window's own coordinates. Horizontal lines by style: 0 plain; 1 a gap
// before the last 5 pixels (minus); 2 with a short vertical bar 3 pixels before the end (plus);
// 3 a slash at the end (divide); 4 a cross at the end (times); 5 and above the line alone, ending
// 7 pixels early.
std::vector<Stroke> LineStrokes(bool horizontal, int style, PixelSize window);

// Where an arrow's window goes and how large it is, in the coordinates of the control it starts
// in: from 5 pixels below the pen, right to 3 pixels before the target column and down to the
// middle of the arrow picture at the target row. A target left of or above the start gives an
// empty size, never a negative one.
struct ArrowPlacement {
  PixelPoint start;
  PixelSize size;
  friend constexpr bool operator==(const ArrowPlacement&, const ArrowPlacement&) = default;
};
ArrowPlacement PlaceArrow(PixelPoint pen, int targetColumnPixels, int targetRowPixels,
                          int pictureHeight);

// What an arrow draws in its window: down from the top left corner, then right along the line
// where the arrow picture's middle lies, the picture at the right end.
struct ArrowDrawing {
  std::vector<Stroke> strokes;
  PixelPoint picture;
  friend constexpr bool operator==(const ArrowDrawing&, const ArrowDrawing&) = default;
};
ArrowDrawing DrawArrow(PixelSize window, PixelSize picture);

// The pixels of a stroke from its start up to, not including, its end, as a one-pixel pen sets
// them (Bresenham's steps).
template <class Plot>
void ForEachStrokePixel(const Stroke& stroke, Plot plot) {
  int x = stroke.from.x;
  int y = stroke.from.y;
  const int dx = stroke.to.x > x ? stroke.to.x - x : x - stroke.to.x;
  const int dy = stroke.to.y > y ? y - stroke.to.y : stroke.to.y - y;  // not above 0
  const int sx = x < stroke.to.x ? 1 : -1;
  const int sy = y < stroke.to.y ? 1 : -1;
  int error = dx + dy;
  while (x != stroke.to.x || y != stroke.to.y) {
    plot(x, y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// --- the read-only amount ------------------------------------------------------------------------

// What a computed amount too long for its field shows. An empty field would read as "no amount";
// the mark says there is one that does not fit (the field's tool tip says it is computed).
inline constexpr std::string_view kValueOverflowMark = "####";

struct ValueDisplayText {
  std::string shown;
  bool tooLong = false;
  friend bool operator==(const ValueDisplayText&, const ValueDisplayText&) = default;
};

// The limit is the maximum length, or the visible length when the maximum is 0 (no limit when both
// are 0); a longer text shows the overflow mark and is too long.
ValueDisplayText FitValueDisplay(std::string_view text, int maxLength, int visibleLength);
