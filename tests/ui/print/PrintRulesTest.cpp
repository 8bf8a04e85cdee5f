// The printed page without a printer: the output file's name, the page set-up, and where each
// element puts its strokes, drawn on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formengine/print/PrintGeometry.h"
#include "ui/rules/PrintRules.h"

namespace {

// --- the output file -----------------------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* given;
  const char* completed;
};

class OutputNames : public testing::TestWithParam<NameCase> {};

// Each case completes its given name against the same data folder, which already ends in its
// separator. An absolute name ignores that folder. A name with neither extension nor base gets
// ".txt" and the base "aangifte": ".txt" becomes aangifte.txt and "kopie/" becomes
// kopie/aangifte.txt.
TEST_P(OutputNames, AreCompletedInTheDataFolder) {
  EXPECT_EQ(CompleteOutputName(GetParam().given, "/home/jan/Documents/Tarvalon/"),
            GetParam().completed);
}

// The case name doubles as the test name through the generator at the end. The empty name stays
// empty, which the print control takes as printing or previewing rather than writing a file. A dot
// inside a folder, as in a.b, does not count as the name's extension.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputNames,
    testing::Values(
        NameCase{"EmptyPrintsOrPreviews", "", ""},
        NameCase{"NameOnly", "verzoek", "/home/jan/Documents/Tarvalon/verzoek.txt"},
        NameCase{"OwnExtension", "verzoek.prn", "/home/jan/Documents/Tarvalon/verzoek.prn"},
        NameCase{"ExtensionOnly", ".txt", "/home/jan/Documents/Tarvalon/aangifte.txt"},
        NameCase{"FolderOnly", "kopie/", "/home/jan/Documents/Tarvalon/kopie/aangifte.txt"},
        NameCase{"Absolute", "/tmp/verzoek", "/tmp/verzoek.txt"},
        NameCase{"DotInTheFolderIsNoExtension", "/tmp/a.b/verzoek", "/tmp/a.b/verzoek.txt"},
        NameCase{"Relative", "kopie/verzoek.txt",
                 "/home/jan/Documents/Tarvalon/kopie/verzoek.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator is inserted when the folder lacks it: "/data" and "verzoek" give
// "/data/verzoek.txt", not "/dataverzoek.txt".
TEST(OutputNames, ADataFolderWithoutItsSeparatorGetsOne) {
  EXPECT_EQ(CompleteOutputName("verzoek", "/data"), "/data/verzoek.txt");
}

// Two colons are rejected whether they stand apart, as in a:b:c, or together, as in a::b. A single
// colon after a drive letter still passes.
TEST(OutputNames, TwoColonsCannotNameAFile) {
  EXPECT_TRUE(HasTooManyColons("a:b:c"));
  EXPECT_TRUE(HasTooManyColons("/data/a::b.txt"));
  EXPECT_FALSE(HasTooManyColons("C:verzoek.txt"));
  EXPECT_FALSE(HasTooManyColons("/data/verzoek.txt"));
}

// --- the page set-up -----------------------------------------------------------------------------

TEST(PageSetup, A4At600DotsPerInch) {
  // A4 at 600 dpi in device pixels. The margin is round(15 mm × 600 / 25.4) = round(354.3). The
  // page minus both margins is split into 80 columns and 72 rows, truncated. The expected font
  // sizes are nine tenths of each cell, rounded: 53 × 0.9 = 47.7 gives 48.
  const PrintPageSetup setup = ComputePrintPageSetup(600, 4961, 7016);
  EXPECT_EQ(setup.margin, 354);
  EXPECT_EQ(setup.cellWidth, 53);   // (4961 - 708) / 80
  EXPECT_EQ(setup.cellHeight, 87);  // (7016 - 708) / 72
  EXPECT_EQ(setup.fontWidth, 48);   // round(47.7)
  EXPECT_EQ(setup.fontHeight, 78);  // round(78.3)
}

TEST(PageSetup, TheScreenOfThePreview) {
  // The same rules on a 96 dpi preview page. The margin is round(56.7) = 57, and (794 − 114) / 80
  // = 8.5 truncates to 8. The font height is 14 × 0.9 = 12.6, which rounds to 13.
  const PrintPageSetup setup = ComputePrintPageSetup(96, 794, 1123);
  EXPECT_EQ(setup.margin, 57);  // round(56.7)
  EXPECT_EQ(setup.cellWidth, 8);
  EXPECT_EQ(setup.cellHeight, 14);
  EXPECT_EQ(setup.fontWidth, 7);
  EXPECT_EQ(setup.fontHeight, 13);
}

TEST(PageSetup, ATinyPageStillHasCellsOfAPixel) {
  // Two margins of 354 exceed a 100-pixel page, so the computed cells would be zero or negative.
  // They are held at one pixel each way instead.
  const PrintPageSetup setup = ComputePrintPageSetup(600, 100, 100);
  EXPECT_EQ(setup.cellWidth, 1);
  EXPECT_EQ(setup.cellHeight, 1);
  EXPECT_EQ(setup.fontHeight, 1);
}

TEST(PageSetup, AGlyphTooWideOrTooTallScalesTheFontDown) {
  const PrintPageSetup setup = ComputePrintPageSetup(600, 4961, 7016);
  // The factor is one when the measured glyph is no wider and no taller than its cell. Otherwise
  // it is the smaller of the two ratios, so 53 / 106 and 87 / 174 both halve the font.
  EXPECT_DOUBLE_EQ(PrintFontFitFactor(setup, 47, 80), 1.0);  // narrower glyphs are accepted
  EXPECT_DOUBLE_EQ(PrintFontFitFactor(setup, 53, 87), 1.0);
  EXPECT_DOUBLE_EQ(PrintFontFitFactor(setup, 106, 80), 0.5);
  EXPECT_DOUBLE_EQ(PrintFontFitFactor(setup, 40, 174), 0.5);
}

TEST(PageSetup, TheWatermarkStandsAtThreeQuartersOfThePage) {
  // Both values are derived from the page height of 7016: y is 7016 × 3 / 4 = 5262, and the font
  // height is 7016 / 5 = 1403.2, truncated to 1403.
  const PrintWatermark mark = PrintWatermarkFor(7016);
  EXPECT_EQ(mark.x, 0);
  EXPECT_EQ(mark.y, 5262);
  EXPECT_EQ(mark.fontHeight, 1403);
}

// --- the elements
// ----------------------------------------------------------------------------------

class RecordingCanvas : public PrintCanvas {
 public:
  // Each call appends one readable string, so a test can compare the order and the pixel
  // coordinates of everything an item draws.
  void Line(PixelPoint from, PixelPoint to) override {
    strokes.push_back("line " + Point(from) + " " + Point(to));
  }
  void Text(std::string_view text, PixelPoint at) override {
    strokes.push_back("text \"" + std::string(text) + "\" " + Point(at));
  }
  void Triangle(const std::array<PixelPoint, 3>& corners) override {
    strokes.push_back("triangle " + Point(corners[0]) + " " + Point(corners[1]) + " " +
                      Point(corners[2]));
  }
  void CurrencySymbol(std::string_view code, PixelPoint at, int width, int height) override {
    strokes.push_back("currency " + std::string(code) + " " + Point(at) + " " +
                      std::to_string(width) + "x" + std::to_string(height));
  }

  std::vector<std::string> strokes;

 private:
  static std::string Point(PixelPoint p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
};

using Strokes = std::vector<std::string>;

// Cells of 10 by 20 pixels: a vertical extent that were measured in rows would come out at twice
// its length.
constexpr PrintGrid kGrid{10, 20};

// Draws a single item on the 10 by 20 grid and returns its strokes in the order they were drawn.
Strokes Drawn(const PrintItem& item) {
  RecordingCanvas canvas;
  DrawPrintItem(canvas, kGrid, item);
  return canvas.strokes;
}

TEST(Elements, AStringStandsAtItsCell) {
  // A string's anchor is the top left of its cell: column 34 × 10 = 340, row 3 × 20 = 60.
  EXPECT_EQ(Drawn(PrintStringItem{"Naam", 3, 34}), (Strokes{"text \"Naam\" (340,60)"}));
}

TEST(Elements, AHorizontalLineWithItsMarker) {
  // The line runs 13 cell widths, from x 50 to 50 + 130. A marker's sign stands half a cell right
  // of the end and half a row above it: (180 + 5, 40 − 10).
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 0, 13, 0, true}), (Strokes{"line (50,40) (180,40)"}));
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 2, 13, 3, true}),
            (Strokes{"line (50,40) (180,40)", "text \"+\" (185,30)"}));
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 4, 3, 0, true}),
            (Strokes{"line (50,40) (80,40)", "text \"x\" (85,30)"}));
  // Markers outside 1 to 4 draw no sign.
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 5, 3, 0, true}), (Strokes{"line (50,40) (80,40)"}));
}

TEST(Elements, AVerticalLineOfLengthThreeIsThreeCellWidthsLong) {
  // The length of 3 adds 30 to y, which is three cell widths of 10, not the 60 that three rows of
  // 20 would give.
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 0, 3, 0, false}), (Strokes{"line (50,40) (50,70)"}));
  // A marker belongs to a horizontal line.
  EXPECT_EQ(Drawn(PrintLineItem{2, 5, 2, 3, 0, false}), (Strokes{"line (50,40) (50,70)"}));
}

TEST(Elements, AnArrowToTheRightStartsACellWidthDownAndEndsWithItsTipOnTheEndColumn) {
  // Start row 1, column 2; across on row 4 to column 8: from 1 * 20 + 10 down to
  // m = 4 * 20 + 10, g = 80 - 10.
  EXPECT_EQ(Drawn(PrintArrowItem{1, 2, 4, 8}),
            (Strokes{"line (20,30) (20,90)", "line (20,90) (70,90)",
                     "triangle (70,100) (80,90) (70,80)"}));
}

TEST(Elements, AnArrowOfOneColumnAndOneToTheLeftHaveTheirHeadsInTheirLastCell) {
  // When the end column is only one past the start, g = 50 − 10 = 40 equals the start x. The
  // crossing stroke then has zero length. Going left, the head's base is at the end column (40)
  // and its tip lies one cell width beyond it (30).
  EXPECT_EQ(Drawn(PrintArrowItem{0, 4, 2, 5}),
            (Strokes{"line (40,10) (40,50)", "line (40,50) (40,50)",
                     "triangle (40,60) (50,50) (40,40)"}));
  EXPECT_EQ(Drawn(PrintArrowItem{0, 9, 2, 3}),
            (Strokes{"line (90,10) (90,50)", "line (90,50) (40,50)",
                     "triangle (40,60) (30,50) (40,40)"}));
}

// --- the strokes of lines and arrows on the grid (cells of 10 by 20: a vertical extent measured
// in rows would come out at twice its length)

struct StrokeCase {
  const char* name;
  PrintRuleStroke line;
  PrintRuleStroke expected;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

class RuledLine : public ::testing::TestWithParam<StrokeCase> {};

// The strokes are computed when the table is built, with the cell width 10 and height 20 passed as
// the last two arguments. Only the two end points are compared here.
TEST_P(RuledLine, RunsOverCellWidths) {
  const PrintRuleStroke& line = GetParam().line;
  const PrintRuleStroke& expected = GetParam().expected;
  EXPECT_EQ(line.from, expected.from);
  EXPECT_EQ(line.to, expected.to);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RuledLine,
    ::testing::Values(
        StrokeCase{
            "HorizontalOfThirteen", RuledLineStroke(2, 5, 13, true, 10, 20), {{50, 40}, {180, 40}}},
        // Three cell widths long, not three rows.
        StrokeCase{
            "VerticalOfThree", RuledLineStroke(2, 5, 3, false, 10, 20), {{50, 40}, {50, 70}}},
        StrokeCase{"VerticalOfNothing", RuledLineStroke(0, 0, 0, false, 10, 20), {{0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
  const char* name;
  PrintArrowStrokes arrow;
  PrintArrowStrokes expected;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class Arrow : public ::testing::TestWithParam<ArrowCase> {};

// The vertical stroke, the corner, the end of the crossing stroke and all three corners of the
// head are each checked.
TEST_P(Arrow, StartsACellWidthBelowItsRowAndEndsWithItsTipOnTheEndColumn) {
  const PrintArrowStrokes& arrow = GetParam().arrow;
  const PrintArrowStrokes& expected = GetParam().expected;
  EXPECT_EQ(arrow.top, expected.top);
  EXPECT_EQ(arrow.corner, expected.corner);
  EXPECT_EQ(arrow.end, expected.end);
  EXPECT_EQ(arrow.head, expected.head);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, Arrow,
    ::testing::Values(
        // Start row 1, column 2; across on row 4 to column 8: the stroke from 1 x 20 + 10 down to
        // m = 4 x 20 + 10, then to g = 80 - 10.
        ArrowCase{"ToTheRight",
                  ArrowStrokes(1, 2, 4, 8, 10, 20),
                  {{20, 30}, {20, 90}, {70, 90}, {{{70, 100}, {80, 90}, {70, 80}}}}},
        ArrowCase{"OfOneColumn",
                  ArrowStrokes(0, 4, 2, 5, 10, 20),
                  {{40, 10}, {40, 50}, {40, 50}, {{{40, 60}, {50, 50}, {40, 40}}}}},
        ArrowCase{"ToTheLeft",
                  ArrowStrokes(0, 9, 2, 3, 10, 20),
                  {{90, 10}, {90, 50}, {40, 50}, {{{40, 60}, {30, 50}, {40, 40}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Elements, TheCurrencySignIsCentredInItsRow) {
  // In cells of 10 by 20 the 7 by 11 sign is 10 by 15: top = 3 * 20 + 10 - 7 - 1.
  EXPECT_EQ(Drawn(PrintCurrencyItem{3, 40, "EUR"}), (Strokes{"currency EUR (400,62) 10x15"}));
}

TEST(Elements, TheCurrencySignKeepsItsShapeInsideTheCell) {
  // On the evidence of these numbers, the height starts from nine tenths of the cell height and
  // the width is 7/11 of it: 87 × 0.9 rounds to 78, and 78 × 7 / 11 = 49. In a 10 by 40 cell the
  // width 36 × 7 / 11 = 22 would overflow. The width is then held to 10, and the height is taken
  // as 10 × 11 / 7 = 15.
  const PrintSymbolSize tall = CurrencySymbolSize({53, 87});
  EXPECT_EQ(tall.width, 49);  // 78 * 7 / 11
  EXPECT_EQ(tall.height, 78);
  const PrintSymbolSize narrow = CurrencySymbolSize({10, 40});
  EXPECT_EQ(narrow.width, 10);
  EXPECT_EQ(narrow.height, 15);
}

}  // namespace
