#pragma once
// A small raster to draw the program's pictures on: filled and outlined shapes, thick lines and
// block letters, written out as an uncompressed 24-bit Windows bitmap (the type the program's
// bitmap loader reads from the GUI archive).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/rules/Colours.h"

inline constexpr Rgb kInk{0, 0, 0};
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kClear{255, 0, 0};  // pure red: transparent in the program

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;

  void Point(int x, int y, Rgb colour);
  void FillRect(int x, int y, int w, int h, Rgb colour);
  void FrameRect(int x, int y, int w, int h, Rgb colour, int thickness = 1);
  // A rectangle with corners rounded by the radius.
  void FillRoundRect(int x, int y, int w, int h, int radius, Rgb colour);
  void Line(int x0, int y0, int x1, int y1, Rgb colour, int thickness = 1);
  void FillCircle(double cx, double cy, double r, Rgb colour);
  void Ring(double cx, double cy, double r, double thickness, Rgb colour);
  // Fills the polygon (even-odd rule, pixel centres).
  void FillPolygon(const std::vector<std::pair<double, double>>& points, Rgb colour);
  // Block letters of the 3-by-5 font, each pixel `scale` pixels square, one blank column
  // between letters. Answers the width drawn.
  int Text(int x, int y, std::string_view text, int scale, Rgb colour);
  static int TextWidth(std::string_view text, int scale);

  // The whole file: BITMAPFILEHEADER, BITMAPINFOHEADER, rows bottom-up padded to four bytes.
  std::vector<std::uint8_t> BmpFile() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};
