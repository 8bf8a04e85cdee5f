/*
 * Turns the printed page into numbers and strokes: it completes the output file name, scales the
 * 80 by 72 grid and its font to a page, places the watermark, sizes the currency sign and draws
 * each PrintItem on a PrintCanvas. DrawPrintItem hands the item to a Drawer through std::visit,
 * which picks the operator for the variant's alternative. Lines and arrows take their endpoints
 * from PrintGeometry and only convert them to pixel points.
 */
#include "ui/rules/PrintRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "formengine/print/PrintGeometry.h"

namespace {

// The signs of the line markers 1 to 4.
constexpr std::string_view kMarkerSigns[] = {"-", "+", "/", "x"};  // ORDER: markers 1, 2, 3, 4

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// Holds only references, so it lives just for the one std::visit call in DrawPrintItem.
struct Drawer {
  PrintCanvas& canvas;
  const PrintGrid& grid;

  void operator()(const PrintStringItem& item) const {
    canvas.Text(item.text, {item.column * grid.cellWidth, item.row * grid.cellHeight});
  }

  void operator()(const PrintLineItem& item) const {
    const int w = grid.cellWidth;
    const int h = grid.cellHeight;
    const PrintRuleStroke stroke =
        RuledLineStroke(item.row, item.column, item.length, item.horizontal, w, h);
    const PixelPoint to = Pixel(stroke.to);
    canvas.Line(Pixel(stroke.from), to);
    // Only horizontal lines with a marker from 1 to 4 get a sign. With cells of 10 by 20 and a
    // line ending at (100, 40), the sign's corner lies at (105, 30).
    if (item.horizontal && item.marker >= 1 && item.marker <= 4)
      canvas.Text(kMarkerSigns[item.marker - 1], {to.x + w / 2, to.y - h / 2});
  }

  void operator()(const PrintArrowItem& item) const {
    const PrintArrowStrokes arrow = ArrowStrokes(item.startRow, item.startColumn, item.arrowRow,
                                                 item.endColumn, grid.cellWidth, grid.cellHeight);
    canvas.Line(Pixel(arrow.top), Pixel(arrow.corner));
    canvas.Line(Pixel(arrow.corner), Pixel(arrow.end));
    canvas.Triangle({Pixel(arrow.head[0]), Pixel(arrow.head[1]), Pixel(arrow.head[2])});
  }

  // The geometry already works in page pixels, so the conversion only copies x and y.
  static PixelPoint Pixel(PrintGridPoint point) { return {point.x, point.y}; }

  void operator()(const PrintCurrencyItem& item) const {
    const PrintSymbolSize size = CurrencySymbolSize(grid);
    const int h = grid.cellHeight;
    // The symbol's top is the row's middle less half its height and one more pixel: row 3, cell
    // height 20 and symbol height 18 give 60 + 10 - 9 - 1 = 60.
    canvas.CurrencySymbol(
        item.code, {item.column * grid.cellWidth, item.row * h + h / 2 - size.height / 2 - 1},
        size.width, size.height);
  }
};

}  // namespace

std::string CompleteOutputName(std::string_view name, std::string_view dataFolder) {
  if (name.empty()) return {};
  const std::size_t slash = name.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
  std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // Only '/' separates the folder from the file, and the extension is searched for in the file
  // part alone. For example, "/tmp/.csv" gives an empty stem and ".csv", so the result is
  // "/tmp/aangifte.csv".
  const std::size_t dot = file.rfind('.');
  std::string_view stem = dot == std::string_view::npos ? file : file.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  if (stem.empty()) stem = kDefaultOutputName;
  if (extension.empty()) extension = kDefaultOutputExtension;
  std::string completed;
  // A name with no folder or with a relative one goes into the data folder, with a slash added
  // between them unless the data folder is empty or already ends in one: "out" with "/data" gives
  // "/data/out.txt".
  if (folder.empty() || folder.front() != '/') {
    completed = std::string(dataFolder);
    if (!completed.empty() && completed.back() != '/') completed += '/';
  }
  completed += folder;
  completed += stem;
  completed += extension;
  return completed;
}

bool HasTooManyColons(std::string_view name) {
  return std::count(name.begin(), name.end(), ':') >= 2;
}

PrintPageSetup ComputePrintPageSetup(int resolution, int pageWidth, int pageHeight) {
  PrintPageSetup setup;
  // At 300 pixels per inch the margin is round(15 x 300 / 25.4) = 177. An A4 page of 2480 by 3508
  // then gets cells of 2126 / 80 = 26 by 3154 / 72 = 43 and a font of 23 by 39. The floors of 1
  // keep every size positive on a page smaller than its margins.
  setup.margin = Rounded(kPrintMarginMillimetres * resolution / 25.4);
  setup.cellWidth = std::max((pageWidth - 2 * setup.margin) / kPrintGridColumns, 1);
  setup.cellHeight = std::max((pageHeight - 2 * setup.margin) / kPrintGridRows, 1);
  setup.fontWidth = std::max(Rounded(kPrintFontShare * setup.cellWidth), 1);
  setup.fontHeight = std::max(Rounded(kPrintFontShare * setup.cellHeight), 1);
  return setup;
}

PrintWatermark PrintWatermarkFor(int pageHeight) {
  return {0, Rounded(0.75 * pageHeight), std::max(pageHeight / 5, 1)};
}

double PrintFontFitFactor(const PrintPageSetup& setup, int glyphWidth, int glyphHeight) {
  double factor = 1.0;
  // The factor only shrinks, and the smaller ratio wins when both sides overflow. Glyph sizes of
  // zero or less leave it at 1. Cell width 26 and glyph width 30 give 26 / 30, about 0.87.
  if (glyphWidth > setup.cellWidth && glyphWidth > 0)
    factor = std::min(factor, static_cast<double>(setup.cellWidth) / glyphWidth);
  if (glyphHeight > setup.cellHeight && glyphHeight > 0)
    factor = std::min(factor, static_cast<double>(setup.cellHeight) / glyphHeight);
  return factor;
}

void DrawPrintItem(PrintCanvas& canvas, const PrintGrid& grid, const PrintItem& item) {
  std::visit(Drawer{canvas, grid}, item);
}

PrintSymbolSize CurrencySymbolSize(const PrintGrid& grid) {
  constexpr int kShapeWidth = kCurrencyWidth;
  constexpr int kShapeHeight = kCurrencyHeight;
  const int room = std::max(Rounded(kPrintFontShare * grid.cellHeight), 1);
  int height = room;
  int width = std::max(height * kShapeWidth / kShapeHeight, 1);
  // Integer division keeps the shape's ratio. When that width overflows the cell, the width
  // becomes the cell width and the height is worked out again from it.
  if (width > grid.cellWidth) {
    width = std::max(grid.cellWidth, 1);
    height = std::max(width * kShapeHeight / kShapeWidth, 1);
  }
  return {width, height};
}
