// The factory's rules without a display: fitting a value text to a width, the platform line of
// the about text, URL encoding, and the pen's pixels on the grid.
#include <gtest/gtest.h>

#include <string>

#include "ui/factory/FactoryRules.h"
#include "ui/factory/WxPen.h"

namespace {

// Every character 10 pixels wide, so "..." is 30.
int FixedWidth(std::string_view text) { return static_cast<int>(text.size()) * 10; }

struct FitCase {
  const char* name;
  std::string text;
  int limit;
  std::string expected;
};

class FitText : public testing::TestWithParam<FitCase> {};

TEST_P(FitText, WithAFixedWidthFont) {
  const FitCase& c = GetParam();
  std::string text = c.text;
  FitTextToWidth(text, c.limit, FixedWidth);
  EXPECT_EQ(text, c.expected);
  EXPECT_LE(text.size(), c.text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitText,
    testing::Values(
        // Three characters or fewer never change, even when they do not fit.
        FitCase{"ShortTextStays", "abc", 10, "abc"}, FitCase{"EmptyStays", "", 0, ""},
        // A text that fits stays.
        FitCase{"FitsExactly", "123456", 60, "123456"},
        // "..." not below the limit: nothing can be done.
        FitCase{"DotsAtTheLimit", "1234567890", 30, "1234567890"},
        FitCase{"DotsAboveTheLimit", "1234567890", 25, "1234567890"},
        // 70 pixels: 4 characters fit beside the dots (40 + 30); the text keeps one fewer.
        FitCase{"CutKeepsOneFewerThanFits", "1234567890", 70, "123..."},
        FitCase{"CutAtEightyPixels", "1.234.567,89", 80, "1.23..."},
        // Only just over: 4 characters, 35 pixels -- none fits beside the dots (5 pixels left):
        // the dots begin the text instead of being written before it.
        FitCase{"NothingFitsBesideTheDots", "abcd", 35, "..."},
        FitCase{"NothingFitsLongText", "abcdefghij", 39, "..."},
        // One character fits: position k - 1 is 0, the dots begin the text.
        FitCase{"OneFits", "abcdefghij", 40, "..."}),
    [](const auto& info) { return std::string(info.param.name); });

// A wide last character: all but it fit beside the dots, so the dots go at length - 3, the
// smaller of the two positions.
TEST(FitTextRule, DotsNeverPastLengthMinusThree) {
  std::string text = "abcdW";
  FitTextToWidth(text, 80, [](std::string_view part) {
    int width = 0;
    for (const char c : part) width += c == 'W' ? 100 : 10;
    return width;
  });
  EXPECT_EQ(text, "ab...");
}

TEST(FitTextRule, MeasuresFromTheEndUntilTheRestFits) {
  std::vector<std::string> measured;
  std::string text = "abcdefgh";
  FitTextToWidth(text, 60, [&](std::string_view part) {
    measured.emplace_back(part);
    return FixedWidth(part);
  });
  EXPECT_EQ(text, "ab...");
  const std::vector<std::string> expected = {"abcdefgh", "...",   "abcdefgh", "abcdefg",
                                             "abcdef",   "abcde", "abcd",     "abc"};
  EXPECT_EQ(measured, expected);
}

// A field's room: the grid's columns at the program's own font, the font's average characters
// where those are wider.
TEST(FieldPixelsRule, TheGridsColumnsOrTheFontsCharactersWhicheverIsWider) {
  struct Case {
    const char* name;
    int columns;
    int columnPixels;
    int characterPixels;
    int pixels;
  };
  const Case cases[] = {
      {"OwnFontNarrowerThanTheGrid", 10, 6, 5, 60},
      {"OwnFontAsTheGrid", 10, 6, 6, 60},
      {"LargerFont", 10, 6, 10, 100},
      {"ScaledGrid", 10, 9, 7, 90},
      {"NoColumns", 0, 6, 10, 0},
      {"NoGridYet", 4, 0, 7, 28},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldPixels(c.columns, c.columnPixels, c.characterPixels), c.pixels) << c.name;
}

// A rate in a field of 10 columns, in a font like the program's own (digits 7 pixels, the
// average character 6) and in one of 14 points (digits 12, average 10): whole in both.
TEST(FieldPixelsRule, ARateFitsItsFieldAtALargerFont) {
  struct Font {
    const char* name;
    int digit;
    int character;
  };
  for (const Font font : {Font{"Own", 7, 6}, Font{"Larger", 12, 10}}) {
    const auto measure = [&](std::string_view part) {
      int width = 0;
      for (const char c : part) width += c >= '0' && c <= '9' ? font.digit : c == '%' ? 18 : 4;
      return width;
    };
    std::string rate = "10,85%";
    FitTextToWidth(rate, FieldPixels(10, 6, font.character), measure);
    EXPECT_EQ(rate, "10,85%") << font.name;
    // A value longer than its field still ends in "...".
    std::string amount = "1.234.567.890,12";
    FitTextToWidth(amount, FieldPixels(10, 6, font.character), measure);
    EXPECT_TRUE(amount.ends_with("...")) << font.name << ": " << amount;
  }
}

TEST(PlatformVersion, OsAndToolkitEachEndWithAFullStop) {
  EXPECT_EQ(PlatformVersionText("Linux 6.1.0 x86_64", "wxWidgets 3.2.2", 128),
            "Linux 6.1.0 x86_64.\nwxWidgets 3.2.2.");
  // The about text's buffer keeps its terminator: at most capacity - 1 characters.
  EXPECT_EQ(PlatformVersionText("Linux", "wxWidgets 3.2.2", 10), "Linux.\nwx");
  EXPECT_EQ(PlatformVersionText("Linux", "wx", 0), "");
}

TEST(UrlEncoding, LettersDigitsBlanksAndTheRest) {
  EXPECT_EQ(UrlEncode("a b&"), "a+b%26");
  EXPECT_EQ(UrlEncode("Z9\t/"), "Z9+%2F");
  // Bytes above 127 are encoded as bytes: the euro sign of Windows-1252.
  EXPECT_EQ(UrlEncode("\x80\xEF"), "%80%EF");
  EXPECT_EQ(UrlEncode(""), "");
}

struct PenCase {
  const char* name;
  int scale;
  int frameBorder;
  int row;
  int column;
  int x;
  int y;
};

class PenPixels : public testing::TestWithParam<PenCase> {};

// Columns of the grid at scale 100: a content area of 800 - 273 + 1 = 528 pixels, a grid of
// 508, 80 columns of 6 pixels; rows of 14. At 150: 1200 - 409 + 1 = 792, grid 772, columns of
// 9, rows of 21.
TEST_P(PenPixels, CellToPixels) {
  const PenCase& c = GetParam();
  WxPen pen([&c] { return LayoutMetrics(c.scale, c.frameBorder); });
  pen.SetCell(c.row, c.column);
  EXPECT_EQ(pen.GetX(), c.x);
  EXPECT_EQ(pen.GetY(), c.y);
}

INSTANTIATE_TEST_SUITE_P(Table, PenPixels,
                         testing::Values(PenCase{"Origin", 100, 0, 0, 0, 0, 0},
                                         PenCase{"Plain", 100, 0, 3, 10, 60, 42},
                                         PenCase{"LastColumn", 100, 0, 1, 79, 474, 14},
                                         PenCase{"Scaled", 150, 0, 3, 10, 90, 63},
                                         PenCase{"FrameBorder", 100, 40, 2, 10, 50, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pen, RowAndColumnAloneExtentAndParent) {
  WxPen pen([] { return LayoutMetrics(100, 0); });
  pen.SetCell(3, 10);
  pen.SetRow(5);
  EXPECT_EQ(pen.GetY(), 70);
  EXPECT_EQ(pen.GetX(), 60);
  pen.SetColumn(1);
  EXPECT_EQ(pen.GetX(), 6);
  EXPECT_EQ(pen.ExtentCode(), 1);
  pen.SetExtent(7, 0x123456);
  EXPECT_EQ(pen.ExtentCode(), 7);
  EXPECT_EQ(pen.ExtentValue(), 0x123456);
  EXPECT_EQ(pen.GetParent(), nullptr);
}

}  // namespace
