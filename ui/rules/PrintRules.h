#pragma once
// The printed page without a printer: the output file's name, the page set-up that scales the
// grid of 80 columns and 72 rows to a page, and where each print element puts its strokes on
// that grid. The print controls (ui/controls/print/) keep the elements as PrintItems and draw
// them through a PrintCanvas on the device of the printer or the preview; tests draw them on a
// recording canvas.
//
// Lines and arrows run over cell widths down as well as across (a vertical line of length 3 is
// three cell widths long, an arrow's stroke starts a cell width below the top of its start row):
// formengine/print/PrintGeometry.h.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/rules/BitmapRules.h"

inline constexpr int kPrintGridColumns = 80;
inline constexpr int kPrintGridRows = 72;
inline constexpr double kPrintMarginMillimetres = 15.0;
// The page font fills this share of a cell.
inline constexpr double kPrintFontShare = 0.9;
// The print dialog's page range at start.
inline constexpr int kPrintFirstPage = 1;
inline constexpr int kPrintLastPage = 9999;
inline constexpr std::string_view kPrintTitle = "Cijnshuis document";
inline constexpr std::string_view kPrintCancelledText = "U hebt de print afgebroken.";
inline constexpr std::string_view kPrintFailedText =
    "Er is een probleem opgetreden bij het printen.";

// --- the output file ---------------------------------------------------------------------------
inline constexpr std::string_view kDefaultOutputName = "aangifte";
inline constexpr std::string_view kDefaultOutputExtension = ".txt";

// The output name completed: without a name part "aangifte", without an extension ".txt", and a
// relative name placed in the data folder. Empty stays empty (the printer or the preview).
std::string CompleteOutputName(std::string_view name, std::string_view dataFolder);
// A name with two or more ':' cannot name a file of ours (message 2006).
[[nodiscard]] bool HasTooManyColons(std::string_view name);

// --- the page set-up ---------------------------------------------------------------------------
struct PrintPageSetup {
  int margin = 0;      // pixels on every side: 15 mm at the resolution
  int cellWidth = 0;   // (page width - 2 margins) / 80, whole pixels
  int cellHeight = 0;  // (page height - 2 margins) / 72, whole pixels
  int fontWidth = 0;   // round(0.9 x cell width)
  int fontHeight = 0;  // round(0.9 x cell height)
  friend bool operator==(const PrintPageSetup&, const PrintPageSetup&) = default;
};
// r: vertical pixels per inch of the device; the page's size in its pixels.
PrintPageSetup ComputePrintPageSetup(int resolution, int pageWidth, int pageHeight);

// The test edition's watermark on a page: "TEST" from x 0 at 0.75 of the page height (from the
// margins' origin), in a font one fifth of the page height, rotated by 45 degrees.
struct PrintWatermark {
  int x = 0;
  int y = 0;
  int fontHeight = 0;
};
PrintWatermark PrintWatermarkFor(int pageHeight);

// A font whose glyphs came out wider or taller than asked is scaled down so a glyph fits its
// cell: the factor (at most 1) to apply to the font's height.
double PrintFontFitFactor(const PrintPageSetup& setup, int glyphWidth, int glyphHeight);

// --- the elements --------------------------------------------------------------------------------
struct PrintGrid {
  int cellWidth = 1;
  int cellHeight = 1;
};

// What the elements draw on, in the page's pixels (origin at the margins).
class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;
  // A black solid line of width 1.
  virtual void Line(PixelPoint from, PixelPoint to) = 0;
  // Text in the page font, its top left corner at the point.
  virtual void Text(std::string_view text, PixelPoint at) = 0;
  // A black-filled triangle.
  virtual void Triangle(const std::array<PixelPoint, 3>& corners) = 0;
  // The currency sign of the code as a bitmap of the size, its top left corner at the point.
  virtual void CurrencySymbol(std::string_view code, PixelPoint at, int width, int height) = 0;
};

// A text at (column x cell width, row x cell height).
struct PrintStringItem {
  std::string text;
  int row = 0;
  int column = 0;
};
// A ruled line: horizontal over length x cell width, for markers 1-4 the sign "-", "+", "/" or
// "x" half a cell beyond its end and half a row higher; vertical over length x cell width. The
// line style is kept but always drawn solid.
struct PrintLineItem {
  int row = 0;
  int column = 0;
  int marker = 0;
  int length = 0;
  int lineStyle = 0;
  bool horizontal = true;
};
// An arrow: down from a cell width below the start row's top to the middle of the arrow row,
// then across to the end column, its head filling the cell before the end column, the tip on it.
struct PrintArrowItem {
  int startRow = 0;
  int startColumn = 0;
  int arrowRow = 0;
  int endColumn = 0;
};
// The currency sign at its column, centred in its row.
struct PrintCurrencyItem {
  int row = 0;
  int column = 0;
  std::string code;
};
using PrintItem = std::variant<PrintStringItem, PrintLineItem, PrintArrowItem, PrintCurrencyItem>;

void DrawPrintItem(PrintCanvas& canvas, const PrintGrid& grid, const PrintItem& item);

// The currency sign's bitmap size in a cell: its 7 by 11 shape as large as fits in the font's
// share of the cell.
struct PrintSymbolSize {
  int width = 0;
  int height = 0;
};
PrintSymbolSize CurrencySymbolSize(const PrintGrid& grid);
