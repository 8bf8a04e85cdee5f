// Line strokes per style and the arrow's geometry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/rules/DrawingRules.h"

// Strokes print as "(x, y) to (x, y)" in failures.
void PrintTo(const Stroke& s, std::ostream* out) {
  *out << "(" << s.from.x << ", " << s.from.y << ") to (" << s.to.x << ", " << s.to.y << ")";
}

namespace {

using ::testing::ElementsAre;

struct StrokeCase {
  const char* name;
  bool horizontal;
  int style;
  PixelSize window;
  std::vector<Stroke> strokes;
};

void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

class LineStyles : public testing::TestWithParam<StrokeCase> {};

TEST_P(LineStyles, Strokes) {
  const StrokeCase& c = GetParam();
  EXPECT_EQ(LineStrokes(c.horizontal, c.style, c.window), c.strokes);
}

// A line of 40 pixels; the end points are not drawn.
INSTANTIATE_TEST_SUITE_P(
    FortyPixels, LineStyles,
    testing::Values(StrokeCase{"Vertical", false, 0, {1, 30}, {{{0, 0}, {0, 30}}}},
                    StrokeCase{"Plain", true, 0, {40, 1}, {{{0, 0}, {40, 0}}}},
                    StrokeCase{"Minus", true, 1, {40, 5}, {{{0, 2}, {33, 2}}, {{35, 2}, {40, 2}}}},
                    StrokeCase{"PlusHasABarThreePixelsBeforeTheEnd",
                               true,
                               2,
                               {40, 5},
                               {{{0, 2}, {33, 2}}, {{35, 2}, {40, 2}}, {{37, 0}, {37, 5}}}},
                    StrokeCase{
                        "Divide", true, 3, {40, 5}, {{{0, 2}, {33, 2}}, {{34, 5}, {40, -1}}}},
                    StrokeCase{"Times",
                               true,
                               4,
                               {40, 5},
                               {{{0, 2}, {33, 2}}, {{35, 0}, {40, 5}}, {{34, 5}, {40, -1}}}},
                    StrokeCase{"FiveAndAboveTheLineAlone", true, 5, {40, 5}, {{{0, 2}, {33, 2}}}},
                    StrokeCase{"Style9AsFive", true, 9, {40, 5}, {{{0, 2}, {33, 2}}}}),
    [](const testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

TEST(LineWindow, HorizontalOnePixelHighFiveWithAMarkVerticalOneWide) {
  EXPECT_EQ(LineWindowSize(130, true, 0), (PixelSize{130, 1}));
  EXPECT_EQ(LineWindowSize(130, true, 2), (PixelSize{130, 5}));
  EXPECT_EQ(LineWindowSize(130, true, 5), (PixelSize{130, 5}));
  EXPECT_EQ(LineWindowSize(130, false, 0), (PixelSize{1, 0}));
}

// From the pen at (40, 28) to column 400 and row 84 with the arrow picture 9 pixels high.
TEST(Arrow, StartsBelowThePenAndEndsBeforeTheTargetColumn) {
  const ArrowPlacement placement = PlaceArrow({40, 28}, 400, 84, 9);
  EXPECT_EQ(placement.start, (PixelPoint{40, 33}));
  EXPECT_EQ(placement.size, (PixelSize{357, 54}));

  const ArrowDrawing drawing = DrawArrow(placement.size, {8, 9});
  EXPECT_THAT(drawing.strokes, ElementsAre(Stroke{{0, 0}, {0, 48}}, Stroke{{0, 48}, {357, 48}}));
  EXPECT_EQ(drawing.picture, (PixelPoint{349, 44}));
}

TEST(Arrow, ATargetBehindTheStartGivesAnEmptySizeNeverANegativeOne) {
  const ArrowPlacement placement = PlaceArrow({300, 100}, 200, 14, 9);
  EXPECT_EQ(placement.size, (PixelSize{0, 0}));
}

}  // namespace

namespace {

std::vector<PixelPoint> PixelsOf(const Stroke& stroke) {
  std::vector<PixelPoint> pixels;
  ForEachStrokePixel(stroke, [&](int x, int y) { pixels.push_back({x, y}); });
  return pixels;
}

TEST(StrokePixels, EndPointLeftOut) {
  EXPECT_EQ(PixelsOf({{2, 1}, {5, 1}}), (std::vector<PixelPoint>{{2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(PixelsOf({{3, 0}, {3, 5}}).size(), 5u);
  EXPECT_TRUE(PixelsOf({{3, 3}, {3, 3}}).empty());
}

// The slash of the divide mark: from (w-6, 5) up to (w, -1), one pixel a column.
TEST(StrokePixels, SlantedStrokeOnePixelAColumn) {
  EXPECT_EQ(PixelsOf({{34, 5}, {40, -1}}),
            (std::vector<PixelPoint>{{34, 5}, {35, 4}, {36, 3}, {37, 2}, {38, 1}, {39, 0}}));
}

}  // namespace

namespace {

// A computed amount more digits long than the display's maximum shows the overflow mark, not an
// empty field, and reports the too-long flag.
TEST(ValueDisplay, TooLongShowsTheOverflowMark) {
  EXPECT_EQ(FitValueDisplay("12.345", 11, 11), (ValueDisplayText{"12.345", false}));
  EXPECT_EQ(FitValueDisplay("12.345.678.901", 11, 11),
            (ValueDisplayText{std::string(kValueOverflowMark), true}));
  EXPECT_EQ(FitValueDisplay("12.345.678.90", 0, 13), (ValueDisplayText{"12.345.678.90", false}));
  EXPECT_EQ(FitValueDisplay("12.345.678.901", 0, 13).tooLong, true);
  EXPECT_EQ(FitValueDisplay("1", 0, 0), (ValueDisplayText{"1", false}));
  EXPECT_EQ(FitValueDisplay("", 5, 5), (ValueDisplayText{"", false}));
}

}  // namespace
