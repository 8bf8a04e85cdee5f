// The label wrapper with a fixed-width measurer: six pixels a character.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ui/rules/LabelRules.h"

namespace {

// Width is simply proportional to length, so each expected wrap can be counted in characters: 60
// pixels is 10 characters.
int SixPixelsEach(std::string_view text) { return static_cast<int>(text.size()) * 6; }

// A wrap case: the input text, the width in pixels, the text expected with its line breaks, and
// whether a word had to be cut to an ellipsis.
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

// In "WordsOnLinesOfTheWidth", "Dit is een" is exactly 60 pixels. "over giften" would be 66, so
// "over" stands alone. A width of 0 leaves the text as it is, with no wrapping.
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
  // The loop starts at 18, the width of "...". Below that, even the ellipsis alone is wider than
  // the line, as "WidthBelowEllipsis" expects.
  for (int width = 18; width <= 90; ++width) {
    const WrappedText result =
        WrapLabelText("Inkomstenbelasting premievolksverzekeringen", width, SixPixelsEach);
    std::size_t start = 0;
    for (;;) {
      // On the last line, find gives npos, and substr then takes the rest of the text.
      const std::size_t end = result.text.find('\n', start);
      const std::string line = result.text.substr(start, end - start);
      EXPECT_LE(SixPixelsEach(line), width) << width << ": " << line;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

// Narrow and wide letters, as a proportional font has them.
int ProportionalWidth(std::string_view text) {
  // Widths add up per character with no kerning. The uneven widths make greedy word filling differ
  // from what plain character counts would give.
  int width = 0;
  for (const char c : text)
    width += c == ' '                                                       ? 3
             : std::string_view("iljtf.").find(c) != std::string_view::npos ? 3
             : std::string_view("mwMW").find(c) != std::string_view::npos   ? 10
                                                                            : 6;
  return width;
}

// The wrapping rule word by word: each word joins the line while the line still fits.
std::string WrapWordByWord(std::string_view text, int width) {
  // A reference implementation: existing line breaks split the text first, and then each line is
  // filled greedily, word by word.
  std::string wrapped;
  std::size_t lineStart = 0;
  for (;;) {
    const std::size_t lineEnd = text.find('\n', lineStart);
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    std::string current;
    std::size_t wordStart = 0;
    for (bool first = true;; first = false) {
      const std::size_t wordEnd = line.find(' ', wordStart);
      const std::string_view word = line.substr(wordStart, wordEnd - wordStart);
      // The first word of a line always starts it, even when it is too wide on its own;
      // ShortenLine cuts it later.
      if (first) {
        current = std::string(word);
      } else if (ProportionalWidth(current + ' ' + std::string(word)) <= width) {
        current += ' ' + std::string(word);
      } else {
        // The line that no longer takes the next word is shortened before it is emitted, so an
        // overlong word ends in an ellipsis.
        std::string kept = current;
        ShortenLine(kept, width, ProportionalWidth);
        wrapped += kept + '\n';
        current = std::string(word);
      }
      if (wordEnd == std::string_view::npos) break;
      wordStart = wordEnd + 1;
    }
    // An empty line, from "\n\n", reaches this point as an empty string and is kept as an empty
    // line.
    ShortenLine(current, width, ProportionalWidth);
    wrapped += current;
    if (lineEnd == std::string_view::npos) return wrapped;
    wrapped += '\n';
    lineStart = lineEnd + 1;
  }
}

TEST(Wrapping, BreaksWhereAddingOneWordAtATimeWould) {
  constexpr std::string_view kTexts[] = {
      "Heeft u in 2013 giften gedaan aan instellingen die het algemeen nut beogen?",
      "Wat was de WOZ-waarde van uw woning op 1 januari 2012 volgens de beschikking van de "
      "gemeente",
      "Een  dubbele  spatie en een arbeidsongeschiktheidsverzekering midden in de zin",
      "Eerste regel\nTweede regel die veel langer is dan de eerste\n\nNa een lege regel",
      "mmmmmmmm iiiiiiii mmmm iiii m i",
  };
  for (const std::string_view text : kTexts) {
    // Both the wrapper and the reference use the same measurer and ShortenLine. For every width,
    // including those below the ellipsis, any difference must come from where lines break.
    for (int width = 1; width <= 400; ++width)
      EXPECT_EQ(WrapLabelText(text, width, ProportionalWidth).text, WrapWordByWord(text, width))
          << width << ": " << text;
  }
}

TEST(Wrapping, ShortenLineLeavesALineThatFits) {
  std::string line = "Hypotheekrente";
  // "Hypotheekrente" is 14 × 6 = 84 pixels, so at 84 it fits and ShortenLine reports false.
  EXPECT_FALSE(ShortenLine(line, 84, SixPixelsEach));
  EXPECT_EQ(line, "Hypotheekrente");
  // At 83, eleven characters plus "..." would make 84. Ten characters plus "..." make 78, so
  // "Hypotheekr..." is kept and ShortenLine reports true.
  EXPECT_TRUE(ShortenLine(line, 83, SixPixelsEach));
  EXPECT_EQ(line, "Hypotheekr...");
}

TEST(Ampersands, DoubledSoNoAcceleratorForms) {
  // Every ampersand is doubled, including ones that are already paired, so "&&" becomes four.
  EXPECT_EQ(DoubleAmpersands("Huur & hypotheek"), "Huur && hypotheek");
  EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
  EXPECT_EQ(DoubleAmpersands("geen"), "geen");
}

}  // namespace
