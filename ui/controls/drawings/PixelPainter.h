#pragma once
// Draws exact pixels: strokes one pixel wide with their end point left out, single pixels and
// filled spans. The library's drawing context on this platform antialiases lines between pixel
// rows, which would blur a one-pixel line into two grey ones; filled one-pixel rectangles land on
// the pixel grid.
#include <wx/colour.h>

#include "ui/rules/DrawingRules.h"

class wxDC;

class PixelPainter {
 public:
  PixelPainter(wxDC& dc, const wxColour& colour);
  ~PixelPainter();
  PixelPainter(const PixelPainter&) = delete;
  PixelPainter& operator=(const PixelPainter&) = delete;

  void Pixel(int x, int y);
  // Horizontal and vertical strokes as one rectangle, slanted ones pixel by pixel.
  void Draw(const Stroke& stroke);
  void Fill(int x, int y, int width, int height);

 private:
  wxDC& dc_;
};
