/*
 * Checks the sizing rules: the scale factor chosen for a screen size, the ScaleSetting that stores
 * it, the layout measures LayoutMetrics derives from a scale and a frame border, and the font
 * sizes of the standard and user-chosen fonts. Scale factors are percentages, and at 100 the
 * screen area is 800 by 600. Each measure is a plain function of its inputs, so every case builds
 * its object fresh.
 */
#include <gtest/gtest.h>

#include "ui/rules/FontRules.h"
#include "ui/rules/Metrics.h"

namespace {

struct FactorCase {
  int width;
  int height;
  int factor;
};

class ScaleFactors : public testing::TestWithParam<FactorCase> {};

// The factor is the smaller of width / 800 and height / 600 as a percentage, and never below 100.
// So 1920 by 1080 gives min(240, 180) = 180, 1280 by 1024 gives min(160, 170) = 160, and a zero
// side gives 100.
TEST_P(ScaleFactors, SmallerRatioNeverBelowHundred) {
  EXPECT_EQ(ScaleFactorFor(GetParam().width, GetParam().height), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleFactors,
                         testing::Values(FactorCase{1600, 1200, 200}, FactorCase{1000, 600, 100},
                                         FactorCase{800, 600, 100}, FactorCase{1024, 768, 128},
                                         FactorCase{1280, 1024, 160}, FactorCase{1920, 1080, 180},
                                         FactorCase{640, 480, 100}, FactorCase{0, 1200, 100},
                                         FactorCase{2400, 0, 100}));

// ScaleFactor(w, h) stores the factor for the size but returns 100 while scaling to the screen is
// off. A zero size leaves the stored factor as it is. SetScaleToScreen returns whether the value
// actually changed.
TEST(ScaleSetting, AppliesOnlyWhileScalingToTheScreen) {
  ScaleSetting setting;
  EXPECT_EQ(setting.ScaleFactor(1600, 1200), 100);  // stored, not in force
  EXPECT_TRUE(setting.SetScaleToScreen(true));
  // Switching on brings the stored 200 into force without a new size.
  EXPECT_EQ(setting.ScaleFactor(), 200);
  EXPECT_EQ(setting.ScaleFactor(1000, 600), 100);
  EXPECT_EQ(setting.ScaleFactor(0, 0), 100);  // no size: the stored factor stays
  EXPECT_EQ(setting.ScaleFactor(1280, 1024), 160);
  EXPECT_FALSE(setting.SetScaleToScreen(true));  // the same value twice: no change
  EXPECT_TRUE(setting.SetScaleToScreen(false));
  EXPECT_EQ(setting.Current(), 100);
}

struct MetricsCase {
  const char* name;
  int scale;
  int border;
  // Expected measures for one scale and border; ColumnToPixels and RowToPixels are checked as
  // plain multiples of column and row.
  int usable, taskList, content, taskText, grid, column, row;
};

class Metrics : public testing::TestWithParam<MetricsCase> {};

TEST_P(Metrics, AtWidth) {
  const auto& c = GetParam();
  const LayoutMetrics m(c.scale, c.border);
  EXPECT_EQ(m.UsableWidth(), c.usable);
  EXPECT_EQ(m.TaskListWidth(), c.taskList);
  EXPECT_EQ(m.ContentWidth(), c.content);
  EXPECT_EQ(m.TaskTextWidth(), c.taskText);
  EXPECT_EQ(m.GridWidth(), c.grid);
  EXPECT_EQ(m.ColumnWidth(), c.column);
  EXPECT_EQ(m.ColumnToPixels(10), 10 * c.column);
  EXPECT_EQ(m.RowHeight(), c.row);
  EXPECT_EQ(m.RowToPixels(3), 3 * c.row);
}

// The usable width is the screen area minus the border on both sides: 800 - 2 * 4 = 792, and it
// stays at 0 for a 500 border. The content width follows it (528, then 520), the grid is 20
// narrower, and the task list and task text widths change only with scale.
INSTANTIATE_TEST_SUITE_P(Table, Metrics,
                         testing::Values(
                             // W = 800 without a frame border: the design layout.
                             MetricsCase{"Design", 100, 0, 800, 273, 528, 260, 508, 6, 14},
                             // A platform reporting no border (-1) counts as none.
                             MetricsCase{"NegativeBorder", 100, -1, 800, 273, 528, 260, 508, 6, 14},
                             MetricsCase{"FrameBorder4", 100, 4, 792, 273, 520, 260, 500, 6, 14},
                             MetricsCase{"Scale125", 125, 0, 1000, 341, 660, 328, 640, 8, 17},
                             MetricsCase{"Scale128", 128, 0, 1024, 349, 676, 336, 656, 8, 17},
                             MetricsCase{"Scale200", 200, 0, 1600, 546, 1055, 533, 1035, 12, 28},
                             // A border wider than the screen area: nothing is negative.
                             MetricsCase{"HugeBorder", 100, 500, 0, 273, 0, 260, 0, 0, 14},
                             MetricsCase{"NoScale", 0, 0, 0, 0, 1, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup is 19 wider than the content width. Popup height, scroll step and the two bar heights
// scale from 390, 15, 26 and 38 and are truncated: at 150 the scroll step is 22.5, which becomes
// 22.
TEST(Metrics, ScreenAreaPopupAndFixedValues) {
  const LayoutMetrics m(100, 0);
  EXPECT_EQ(m.ScreenAreaWidth(), 800);
  EXPECT_EQ(m.ScreenAreaHeight(), 600);
  EXPECT_EQ(m.PopupWidth(), 19 + 528);
  EXPECT_EQ(m.PopupHeight(), 390);
  EXPECT_EQ(m.ScrollStep(), 15);
  EXPECT_EQ(m.BarHeight(), 26);
  EXPECT_EQ(m.TallBarHeight(), 38);
  const LayoutMetrics big(150, 0);
  EXPECT_EQ(big.ScreenAreaHeight(), 900);
  EXPECT_EQ(big.PopupHeight(), 585);
  EXPECT_EQ(big.ScrollStep(), 22);
  EXPECT_EQ(big.BarHeight(), 39);
  EXPECT_EQ(big.TallBarHeight(), 57);
}

// The pixels (8 per unit) are divided by the column width and truncated. When the border leaves no
// column width, the result is 0 instead of a division by zero.
TEST(Metrics, EightPixelUnitsToColumns) {
  EXPECT_EQ(LayoutMetrics(100, 0).EightPixelUnitsToColumns(10), 13);   // 80 / 6
  EXPECT_EQ(LayoutMetrics(200, 0).EightPixelUnitsToColumns(10), 13);   // 160 / 12
  EXPECT_EQ(LayoutMetrics(100, 500).EightPixelUnitsToColumns(10), 0);  // no column width
}

struct FontCase {
  StandardFont font;
  int scale;
  FontSpec spec;
};

class StandardFonts : public testing::TestWithParam<FontCase> {};

TEST_P(StandardFonts, ScaledSizes) {
  EXPECT_EQ(StandardFontSpec(GetParam().font, GetParam().scale), GetParam().spec);
}

// The design sizes 8, 9 and 15 points are scaled and truncated: bold at 150 is 13.5, which becomes
// 13, and large bold is 22.5, which becomes 22. Small has the standard font's size, and
// underlining goes only with bold underlined.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardFonts,
    testing::Values(FontCase{StandardFont::kStandard, 100, {8, false, false}},
                    FontCase{StandardFont::kBold, 100, {9, true, false}},
                    FontCase{StandardFont::kBoldUnderlined, 100, {9, true, true}},
                    FontCase{StandardFont::kLargeBold, 100, {15, true, false}},
                    FontCase{StandardFont::kSmall, 100, {8, false, false}},
                    FontCase{StandardFont::kStandard, 150, {12, false, false}},
                    FontCase{StandardFont::kBold, 150, {13, true, false}},
                    FontCase{StandardFont::kLargeBold, 150, {22, true, false}},
                    FontCase{StandardFont::kStandard, 200, {16, false, false}},
                    FontCase{StandardFont::kBoldUnderlined, 200, {18, true, true}},
                    FontCase{StandardFont::kLargeBold, 200, {30, true, false}}));

// A chosen size replaces the design size of every standard font and keeps its bold and underline
// flags: 10 at 150 gives 15. A chosen size of 0 leaves large bold at its design 15, which gives 30
// at 200.
TEST(ChosenFonts, AllTakeTheChosenSizeScaled) {
  EXPECT_EQ(ChosenFontSpec(StandardFont::kStandard, 10, 150), (FontSpec{15, false, false}));
  EXPECT_EQ(ChosenFontSpec(StandardFont::kSmall, 10, 150), (FontSpec{15, false, false}));
  EXPECT_EQ(ChosenFontSpec(StandardFont::kBold, 10, 150), (FontSpec{15, true, false}));
  EXPECT_EQ(ChosenFontSpec(StandardFont::kBoldUnderlined, 10, 100), (FontSpec{10, true, true}));
  EXPECT_EQ(ChosenFontSpec(StandardFont::kLargeBold, 11, 200), (FontSpec{22, true, false}));
  EXPECT_EQ(ChosenFontSpec(StandardFont::kLargeBold, 0, 200), (FontSpec{30, true, false}));
}

// Only Windows-1252, Windows-1250 and ISO 8859-15 give 0x80; ISO 8859-1 gives 0, and passing true
// gives 0 even for Windows-1252.
TEST(ChosenFonts, CurrencySignByEncoding) {
  EXPECT_EQ(CurrencySignCode(FontEncoding::kWindows1252, false), 0x80);
  EXPECT_EQ(CurrencySignCode(FontEncoding::kWindows1250, false), 0x80);
  EXPECT_EQ(CurrencySignCode(FontEncoding::kIso8859_15, false), 0x80);
  EXPECT_EQ(CurrencySignCode(FontEncoding::kIso8859_1, false), 0);
  EXPECT_EQ(CurrencySignCode(FontEncoding::kWindows1252, true), 0);
}

// The message puts the font description in quotes after -L, ready to be used as a program
// argument.
TEST(ChosenFonts, MessageAfterTheFontDialog) {
  EXPECT_EQ(ChosenFontMessage("DejaVu Sans Bold 10"),
            "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n"
            " -L \"DejaVu Sans Bold 10\"");
}

}  // namespace
