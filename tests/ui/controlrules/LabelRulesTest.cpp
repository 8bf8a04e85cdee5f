// The label wrapper with a fixed-width measurer: six pixels a character.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/rules/LabelRules.h"

namespace {

int SixPixelsEach(std::string_view text) { return static_cast<int>(text.size()) * 6; }

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  const char* wrapped;
  bool shortened;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, LinesOfTheWidth) {
  const WrapCase& c = GetParam();
  const WrappedText result = WrapLabelText(c.text, c.width, SixPixelsEach);
  EXPECT_EQ(result.text, c.wrapped);
  EXPECT_EQ(result.shortened, c.shortened);
}

INSTANTIATE_TEST_SUITE_P(
    SixPixelsACharacter, Wrapping,
    testing::Values(WrapCase{"FitsOnOneLine", "Uw naam", 60, "Uw naam", false},
                    WrapCase{"WordsOnLinesOfTheWidth", "Dit is een lange zin over giften", 60,
                             "Dit is een\nlange zin\nover\ngiften", false},
                    WrapCase{"ExistingBreaksStay", "Eerste\nTweede regel hier", 60,
                             "Eerste\nTweede\nregel hier", false},
                    // 17 characters in 60 pixels: 7 characters and "..." are exactly 60 pixels.
                    WrapCase{"OverlongWordEndsInEllipsisThatFits", "Belastingaangifte", 60,
                             "Belasti...", true},
                    WrapCase{"OverlongWordBetweenOthers", "Een Belastingaangifte zin", 60,
                             "Een\nBelasti...\nzin", true},
                    // Below the width of "..." nothing of the word is left.
                    WrapCase{"WidthBelowEllipsis", "Woord", 12, "...", true},
                    WrapCase{"WidthZeroLeavesTheText", "Dit is een lange zin", 0,
                             "Dit is een lange zin", false},
                    WrapCase{"EmptyText", "", 60, "", false}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(Wrapping, EveryShortenedLineFitsItsWidth) {
  for (int width = 18; width <= 90; ++width) {
    const WrappedText result =
        WrapLabelText("Inkomstenbelasting premievolksverzekeringen", width, SixPixelsEach);
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = result.text.find('\n', start);
      const std::string line = result.text.substr(start, end - start);
      EXPECT_LE(SixPixelsEach(line), width) << width << ": " << line;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

TEST(Wrapping, ShortenLineLeavesALineThatFits) {
  std::string line = "Hypotheekrente";
  EXPECT_FALSE(ShortenLine(line, 84, SixPixelsEach));
  EXPECT_EQ(line, "Hypotheekrente");
  EXPECT_TRUE(ShortenLine(line, 83, SixPixelsEach));
  EXPECT_EQ(line, "Hypotheekr...");
}

TEST(Ampersands, DoubledSoNoAcceleratorForms) {
  EXPECT_EQ(DoubleAmpersands("Huur & hypotheek"), "Huur && hypotheek");
  EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
  EXPECT_EQ(DoubleAmpersands("geen"), "geen");
}

}  // namespace
