/*
 * Keeps the picture as one row-major vector of width times height colours, all starting as the
 * background. Every shape reaches the pixels through Point, which drops coordinates outside the
 * canvas, so shapes may reach past the edges. Text looks up each character in a 3-by-5 table of
 * '0' and '1' strings. BmpFile reads the pixels back with At and writes them bottom-up in blue,
 * green, red order.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "ui/rules/BitmapRules.h"

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), background) {}

// No bounds check: x must lie in [0, width) and y in [0, height), or the index leaves the vector.
Rgb Canvas::At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

void Canvas::Point(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Point(i, j, colour);
}

// The four strips lie inside the rectangle and overlap at the corners, so a thickness of 2 on a
// 16-by-16 frame leaves a 12-by-12 inside.
void Canvas::FrameRect(int x, int y, int w, int h, Rgb colour, int thickness) {
  FillRect(x, y, w, thickness, colour);
  FillRect(x, y + h - thickness, w, thickness, colour);
  FillRect(x, y, thickness, h, colour);
  FillRect(x + w - thickness, y, thickness, h, colour);
}

// Clamping the centre to [radius, w - radius] gives distance zero in the central cross, so only
// corner pixels are tested against the circle. For radius 6, pixel (0, 0) has centre (0.5, 0.5),
// clamped to (6, 6), distance 7.78 > 6, so it stays undrawn. std::clamp needs 2 * radius <= w and
// <= h.
void Canvas::FillRoundRect(int x, int y, int w, int h, int radius, Rgb colour) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Distance of the pixel centre from the nearest corner circle's centre.
      const double cx = std::clamp(i + 0.5, double(radius), double(w - radius));
      const double cy = std::clamp(j + 0.5, double(radius), double(h - radius));
      if (std::hypot(i + 0.5 - cx, j + 0.5 - cy) <= radius) Point(x + i, y + j, colour);
    }
}

// Bresenham stepping: err holds dx + dy with dy negative, and each step moves x, y or both toward
// the end point.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgb colour, int thickness) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // With thickness 3 the square starts one pixel before the point and is centred. With thickness
  // 2, before is 0, so the square extends right and down.
  const int before = (thickness - 1) / 2;
  int err = dx + dy;
  for (;;) {
    FillRect(x0 - before, y0 - before, thickness, thickness, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::FillCircle(double cx, double cy, double r, Rgb colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) Point(x, y, colour);
}

void Canvas::Ring(double cx, double cy, double r, double thickness, Rgb colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r && d > r - thickness) Point(x, y, colour);
    }
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& points, Rgb colour) {
  const std::size_t n = points.size();
  for (int y = 0; y < height_; ++y) {
    const double py = y + 0.5;
    for (int x = 0; x < width_; ++x) {
      const double px = x + 0.5;
      bool inside = false;
      // j trails i and starts at the last point, so the closing edge is tested. With no points the
      // loop never runs.
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        // The inequality test skips horizontal edges, so yj - yi is never zero in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) Point(x, y, colour);
    }
  }
}

namespace {

// Digits and the few signs the pictures need; letters come from the currency sign's font.
std::string_view Glyph(char c) {
  switch (c) {
    case '0':
      return "111101101101111";
    case '1':
      return "010110010010111";
    case '2':
      return "111001111100111";
    case '3':
      return "111001111001111";
    case '4':
      return "101101111001001";
    case '5':
      return "111100111001111";
    case '6':
      return "111100111101111";
    case '7':
      return "111001001001001";
    case '8':
      return "111101111101111";
    case '9':
      return "111101111001111";
    case '?':
      return "111001011000010";
    case '!':
      return "010010010000010";
    case 'i':
      return "010000010010010";
    case ' ':
      return "000000000000000";
    // Other characters come from the currency glyphs. Text draws nothing for an empty answer but
    // still advances.
    default:
      return CurrencyGlyph(c);
  }
}

}  // namespace

// Each letter takes three columns and a gap, 4 * scale. The last gap is dropped: "?" at scale 3
// gives 12 - 3 = 9.
int Canvas::TextWidth(std::string_view text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

int Canvas::Text(int x, int y, std::string_view text, int scale, Rgb colour) {
  int at = x;
  for (char c : text) {
    const std::string_view glyph = Glyph(c);
    for (int r = 0; r < 5 && !glyph.empty(); ++r)
      for (int col = 0; col < 3; ++col)
        if (glyph[static_cast<std::size_t>(r * 3 + col)] == '1')
          FillRect(at + col * scale, y + r * scale, scale, scale, colour);
    at += 4 * scale;
  }
  return TextWidth(text, scale);
}

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> Canvas::BmpFile() const {
  // Rows round up to four bytes: width 10 gives 30 bytes, padded to 32.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height_);
  constexpr std::uint32_t kHeaders = 14 + 40;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaders + imageBytes);
  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaders + imageBytes);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, kHeaders);
  // BITMAPINFOHEADER
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width_));
  Put32(out, static_cast<std::uint32_t>(height_));  // positive: rows bottom-up
  Put16(out, 1);                                    // planes
  Put16(out, 24);                                   // bits per pixel
  Put32(out, 0);                                    // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The last canvas row is written first, because a positive height means bottom-up.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb c = At(x, y);
      out.insert(out.end(), {c.blue, c.green, c.red});
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(width_) * 3; pad < rowBytes; ++pad)
      out.push_back(0);
  }
  return out;
}
