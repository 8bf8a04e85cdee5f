/*
 * Checks the helpers that format and parse numbers. FormatDecimal and its variants turn a double
 * into text with a fixed precision or a printf-style pattern, and can write a comma as the decimal
 * point. FormatFixed and FormatNumberPattern must round exact halfway values away from zero.
 * ParseDecimalText skips dots and blanks, treats the comma as decimal point when told to, and
 * stops at the first character it does not accept. A final suite compares the formatters with the
 * C library over random inputs and corrects that library's round-to-even on exact ties.
 */
#include "core/values/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/values/NumberPattern.h"

namespace {

TEST(FormatDecimal, FixedDecimalsWithAndWithoutComma) {
  struct Case {
    double x;
    int precision;
    bool comma;
    const char* pattern;
    const char* text;
  };
  // 0.125 and 0.375 are exact ties and round away from zero, while 1.005 and 1.015 lie just below
  // halfway in binary and round down. A negative value that rounds to zero prints without a minus
  // sign, as "0,00" from -0.004 shows.
  const Case cases[] = {
      {-0.004, 2, true, "", "0,00"},
      {1234.5, 2, true, "", "1234,50"},
      {1234.5, 2, false, "", "1234.50"},
      {1234.5, 0, true, "", "1235"},
      {-0.5, 0, true, "", "-1"},
      {-0.49, 0, true, "", "0"},
      {0.125, 2, true, "", "0,13"},
      {0.375, 2, true, "", "0,38"},
      {-0.125, 2, true, "", "-0,13"},
      {1.005, 2, true, "", "1,00"},  // 1.00499999999999989...
      {2.5, 0, false, "", "3"},
      {3.5, 0, false, "", "4"},
      {999.995, 2, true, "", "1000,00"},  // 999.99500000000000454...
      {1.015, 2, true, "", "1,01"},       // 1.01499999999999990230...
      {9.5, 0, true, "", "10"},
      {99.96, 1, true, "", "100,0"},
      {1e20, 2, true, "", "100000000000000000000,00"},
      {1e22, 2, false, "", "10000000000000000000000.0"},  // cut to 25 characters
      {1234.5, 2, true, "%.1f", "1234,5"},
      {1234.5, 2, true, "%.0f EUR", "1235 EUR"},
      {-0.001, 2, true, "%.2f", "0,00"},
      {0.5, 0, true, "%.2f%%", "0,50%"},
      {12.0, 0, true, "%8.2f", "   12,00"},
      {12.0, 0, true, "%-8.1f|", "12,0    |"},
      {12.0, 0, true, "%+09.2f", "+00012,00"},
      {0.25, 0, true, "%.4g", "0,25"},
      {1234567.0, 0, true, "%.4g", "1,235e+06"},
      {0.00001234, 0, true, "%g", "1,234e-05"},
      {100.0, 0, true, "%g", "100"},
      {1.5, 0, true, "%e", "1,500000e+00"},
      {-7.9, 0, true, "%d", "-7"},
      {1.5, 0, true, "a.b %f", "a.b 1,500000"},
      {1.5, 0, false, "%f and %f", "1.500000 and "},
      {1.5, 0, false, "%s|%5", "%s|%5"},
  };
  // With a pattern, the pattern's own conversion replaces the precision argument. Only the first
  // conversion is filled, so a second %f is dropped, and a pattern with no usable conversion comes
  // back as it was. Only the number's point becomes a comma, not a dot in the literal text, and %d
  // cuts -7.9 to -7.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDecimal(c.x, c.precision, c.comma, c.pattern), c.text)
        << c.x << " / " << c.precision << " / " << c.pattern;
  }
  EXPECT_EQ(FormatDecimalComma(-1234.567, 1), "-1234,6");
  EXPECT_EQ(FormatWholeNumber(1234.5), "1235");
  EXPECT_EQ(FormatWholeNumber(1234.5, "%.1f"), "1234,5");
}

TEST(NumberPattern, HalfwayValuesRoundAwayFromZeroEverywhere) {
  // Every value k + 0.5 and k/8 is exact in binary: all of them are true halfway cases.
  for (int k = -50; k <= 50; ++k) {
    // The value takes the sign of k, so k = -3 gives -3.5 and expects -4, while k = 0 gives 0.5
    // and expects 1.
    const double half = k + (k < 0 ? -0.5 : 0.5);
    const long expected = k < 0 ? k - 1 : k + 1;
    EXPECT_EQ(FormatFixed(half, 0), std::to_string(expected)) << half;
  }
  // 0.0625 is exact, so three decimals make a true tie. 5e-324 prints as 0.00, 20 decimals show
  // 0.1's binary expansion, and a negative precision gives no decimals.
  EXPECT_EQ(FormatFixed(0.0625, 3), "0.063");
  EXPECT_EQ(FormatFixed(-0.0625, 3), "-0.063");
  EXPECT_EQ(FormatFixed(5e-324, 2), "0.00");
  EXPECT_EQ(FormatFixed(0.1, 20), "0.10000000000000000555");
  EXPECT_EQ(FormatFixed(-0.0, 1), "-0.0");
  EXPECT_EQ(FormatFixed(1.0, -3), "1");
  // Upper-case INF, the # flag keeping the point, %d precision as minimum digits, the space flag
  // and the l modifier are all honoured; %.* falls back to six decimals.
  EXPECT_EQ(FormatNumberPattern("%f", INFINITY), "inf");
  EXPECT_EQ(FormatNumberPattern("%F", -INFINITY), "-INF");
  EXPECT_EQ(FormatNumberPattern("%#.0f", 3.0), "3.");
  EXPECT_EQ(FormatNumberPattern("%#g", 1.0), "1.00000");
  EXPECT_EQ(FormatNumberPattern("%.3d", 5.0), "005");
  EXPECT_EQ(FormatNumberPattern("% .1f", 5.0), " 5.0");
  EXPECT_EQ(FormatNumberPattern("%lf", 5.0), "5.000000");
  EXPECT_EQ(FormatNumberPattern("%.*f", 5.0), "5.000000");
}

TEST(NumberPattern, PaddedIntegers) {
  // Pads with zeros to the width, counting the minus sign, and never shortens a longer number.
  EXPECT_EQ(FormatPaddedInt(5, 2), "05");
  EXPECT_EQ(FormatPaddedInt(2013, 4), "2013");
  EXPECT_EQ(FormatPaddedInt(12345, 4), "12345");
  EXPECT_EQ(FormatPaddedInt(-1, 2), "-1");
  EXPECT_EQ(FormatPaddedInt(-1, 4), "-001");
  EXPECT_EQ(FormatPaddedInt(0, 0), "0");
}

struct TextCase {
  const char* name;
  const char* text;
  bool commaIsDecimal;
  double value;
};

class ParseDecimal : public ::testing::TestWithParam<TextCase> {};

// For "-1.000,25" with comma as decimal, the sign is read, the dot skipped and the comma starts
// the fraction, giving -1000.25. A second comma, as in "1,2,3", ends the number.
TEST_P(ParseDecimal, ReadsTheNumber) {
  EXPECT_DOUBLE_EQ(ParseDecimalText(GetParam().text, GetParam().commaIsDecimal), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, ParseDecimal, ::testing::Values(
    TextCase{"ThousandsAndComma", "1.234,5", true, 1234.5},
    TextCase{"LeadingBlankAndPercent", " 12,5 %", true, 12.5},
    TextCase{"CommaEndsWhenNotDecimal", "12,5", false, 12},
    TextCase{"DotsAreAlwaysSkipped", "1.5", false, 15},
    TextCase{"Negative", "-1.000,25", true, -1000.25},
    TextCase{"Plus", "+7", true, 7},
    TextCase{"TabsAndNewlines", "\t1\n2\r", true, 12},
    TextCase{"Letters", "abc", true, 0},
    TextCase{"Empty", "", true, 0},
    TextCase{"SignOnly", "-", true, 0},
    TextCase{"DoubleSign", "--5", true, 0},
    TextCase{"SignInside", "12-5", true, 12},
    TextCase{"SecondCommaEnds", "1,2,3", true, 1.2},
    TextCase{"LeadingComma", ",5", true, 0.5},
    TextCase{"TrailingComma", "5,", true, 5},
    TextCase{"HighByteEnds", "5\xA0" "0", true, 5},
    TextCase{"LongFraction", "0,1000000000000000055511151231257827", true, 0.1},
    TextCase{"ManyDigits", "123456789012345678901234567890", true, 1.2345678901234568e29}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ParseDecimalText, HugeAndTinyTexts) {
  // 400 nines overflow to plus or minus HUGE_VAL, and a 1 after 400 fraction zeros underflows to
  // 0.
  EXPECT_EQ(ParseDecimalText(std::string(400, '9'), true), HUGE_VAL);
  EXPECT_EQ(ParseDecimalText("-" + std::string(400, '9'), true), -HUGE_VAL);
  EXPECT_EQ(ParseDecimalText("0," + std::string(400, '0') + "1", true), 0.0);
}

TEST(IntegerPower, RepeatedSquaring) {
  EXPECT_EQ(IntegerPower(10, 0), 1.0);
  EXPECT_EQ(IntegerPower(10, 2), 100.0);
  EXPECT_EQ(IntegerPower(2, 10), 1024.0);
  EXPECT_EQ(IntegerPower(2, -2), 0.25);
  EXPECT_EQ(IntegerPower(-3, 3), -27.0);
  EXPECT_EQ(IntegerPower(1, -2147483647 - 1), 1.0);
}

TEST(Tolerance, TwoToTheMinus52) {
  // 0.1 + 0.2 misses 0.3 by about 5.6e-17, less than 2^-52 (about 2.2e-16), while 1.0 and 1.0 +
  // 1e-15 differ by more.
  EXPECT_EQ(kValueTolerance, std::ldexp(1.0, -52));
  EXPECT_TRUE(EqualWithinTolerance(0.1 + 0.2, 0.3));
  EXPECT_FALSE(EqualWithinTolerance(1.0, 1.0 + 1e-15));
  EXPECT_TRUE(IsZeroWithinTolerance(-1e-16));
}

}  // namespace

namespace {

// The C library's conversion (exact in glibc) is the reference. On an exact tie glibc rounds to
// even; the program rounds away from zero, so the reference is then the exact text cut after the
// last decimal with that decimal raised by one.
std::string Reference(double x, int decimals) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  std::string exact(1200, '\0');
  exact.resize(static_cast<std::size_t>(
      std::snprintf(exact.data(), exact.size(), "%.*f", decimals + 1100, x)));
  // For 0.125 with 2 decimals, next points at the 5 and only zeros follow, so it is a tie and the
  // text is cut to "0.12"; the point is kept only when decimals > 0.
  const std::size_t cut =
      exact.find('.') + (decimals > 0 ? 1 : 0) + static_cast<std::size_t>(decimals);
  const std::size_t next = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
  const bool tie =
      exact[next] == '5' && exact.find_first_not_of('0', next + 1) == std::string::npos;
  if (!tie) return text;
  std::string away = exact.substr(0, cut);
  std::size_t i = away.size();
  // Raises the last digit, turning 9s into 0s and carrying left past the point. For 9.5 with 0
  // decimals, "9" becomes "0" and a 1 is then put in front, after any minus sign, giving "10".
  while (i-- > 0) {
    if (away[i] == '.') continue;
    if (away[i] == '-') break;
    if (away[i] != '9') {
      ++away[i];
      return away;
    }
    away[i] = '0';
  }
  away.insert(away[0] == '-' ? 1 : 0, "1");
  return away;
}

// Whether x lies exactly halfway when written with `decimals` digits after the first one.
bool IsScientificTie(double x, int decimals) {
  std::string exact(1200, '\0');
  exact.resize(static_cast<std::size_t>(std::snprintf(exact.data(), exact.size(), "%.1100e", x)));
  const std::size_t next = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
  const std::size_t end = exact.find('e');
  return exact[next] == '5' && exact.find_first_not_of('0', next + 1) >= end;
}

TEST(NumberPattern, MatchesTheCLibraryAndBreaksTiesAwayFromZero) {
  std::uint64_t state = 12345;
  // A 64-bit linear congruential generator with a fixed seed gives the same 4000 inputs each run;
  // dividing its top 53 bits by 2^53 gives a fraction in [0, 1).
  const auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 11;
  };
  char reference[400];
  for (int i = 0; i < 4000; ++i) {
    const double unit = static_cast<double>(next()) / static_cast<double>(1ull << 53);
    const int scale = static_cast<int>(next() % 40) - 12;
    const double x = (next() % 2 ? -1 : 1) * unit * std::pow(10.0, scale);
    const int decimals = static_cast<int>(next() % 22);
    ASSERT_EQ(FormatFixed(x, decimals), Reference(x, decimals)) << x << " with " << decimals;
    // Scientific forms are compared only when the C library's result is not an exact tie. For %g
    // the tie is checked one digit earlier, because %.Ng shows N significant digits, and %.0g is
    // treated as one.
    if (!IsScientificTie(x, decimals)) {
      std::snprintf(reference, sizeof reference, "%.*e", decimals, x);
      ASSERT_EQ(FormatNumberPattern("%." + std::to_string(decimals) + "e", x), reference) << x;
    }
    if (!IsScientificTie(x, decimals == 0 ? 0 : decimals - 1)) {
      std::snprintf(reference, sizeof reference, "%.*g", decimals, x);
      ASSERT_EQ(FormatNumberPattern("%." + std::to_string(decimals) + "g", x), reference) << x;
    }
  }
}

}  // namespace
