/*
 * Turns doubles into display text and text back into doubles for the value rules. FormatDecimal
 * builds the text from FormatFixed or a printf pattern, cuts it to 25 characters, turns the point
 * into a comma on request and drops a sign left on a zero; the two wrappers only fix its
 * arguments. ParseDecimalText first filters the input into a scratch string of digits, signs and
 * comma-turned points, then ReadLeadingNumber converts the front of it with std::from_chars.
 * IntegerPower stands apart from the text routines.
 */
#include "core/values/DecimalText.h"

#include <charconv>
#include <cmath>

#include "core/values/NumberPattern.h"
#include "core/values/TextHelpers.h"

namespace {

constexpr std::size_t kMaxNumberText = 25;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the longest number at the start of text: a sign, digits with at most one point.
double ReadLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken here because std::from_chars does not accept a leading '+'; the sign is
  // applied again at the return.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);
  // A number must start with a digit, or with a point followed by a digit, so ".5" reads 0.5 while
  // ".", "-" or "+-5" give 0.
  const bool startsNumber =
      !rest.empty() &&
      (IsDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && IsDigit(rest[1])));
  if (!startsNumber) return 0.0;
  double value = 0.0;
  const auto result =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Only fixed notation reaches here: far too many integer digits, or a vanishing fraction.
    std::size_t digits = 0;
    bool significant = false;
    for (const char c : rest) {
      if (!IsDigit(c)) break;
      significant = significant || c != '0';
      if (significant) ++digits;
    }
    // Leading zeros are not counted. So "0.000…01" with a fraction too small for a double counts
    // no digits and reads 0, while an integer part of more than 300 significant digits reads
    // infinity.
    value = digits > 300 ? HUGE_VAL : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

std::string FormatDecimal(double x, int precision, bool comma, std::string_view pattern) {
  std::string text = pattern.empty() ? FormatFixed(x, precision) : FormatNumberPattern(pattern, x);
  // The cut comes before the comma step, so only the kept characters are searched for the point.
  if (text.size() > kMaxNumberText) text.resize(kMaxNumberText);
  if (comma) {
    if (pattern.empty()) {
      const auto length = static_cast<int>(text.size());
      // Without a pattern the point sits precision+1 from the end. For 3.14159 with precision 2
      // the text is "3.14", length 4, so index 4-2-1 = 1 is checked. Precision 0 has no point, and
      // a cut text may have lost it, hence the test for '.'.
      if (precision > 0 && precision < length) {
        char& point = text[static_cast<std::size_t>(length - precision - 1)];
        if (point == '.') point = ',';
      }
    } else if (const auto last = text.rfind('.'); last != std::string::npos) {
      text[last] = ',';
    }
  }
  // For example "-0,00" becomes "0,00", and a pattern's "-0" loses its sign as well.
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

std::string FormatDecimalComma(double x, int precision) {
  return FormatDecimal(x, precision, true);
}

std::string FormatWholeNumber(double x, std::string_view pattern) {
  return FormatDecimal(x, 0, true, pattern);
}

double ParseDecimalText(std::string_view text, bool commaIsDecimal) {
  // Spaces and points are skipped rather than ending the number, so "1 234.5" reads 12345 whatever
  // commaIsDecimal says.
  std::string scratch;
  scratch.reserve(text.size());
  for (const char c : text) {
    // A sign is kept wherever it stands, but only a leading one counts, because from_chars stops
    // at a later one: "5-3" reads 5.
    if (IsDigit(c) || c == '-' || c == '+') {
      scratch += c;
    } else if (IsAsciiSpace(c) || c == '.') {
      continue;
    } else if (c == ',' && commaIsDecimal) {
      scratch += '.';
    } else {
      break;
    }
  }
  return ReadLeadingNumber(scratch);
}

double IntegerPower(double x, int n) {
  // Widened so that the magnitude of the smallest int can be taken.
  long long exponent = n;
  // For 2 to the power -3 the exponent is 3: result 2, then 2*4 = 8, and the answer is 1/8. An n
  // of 0 gives 1 for any x.
  const bool reciprocal = exponent < 0;
  if (reciprocal) exponent = -exponent;
  double result = 1.0;
  double square = x;
  while (exponent > 0) {
    if (exponent & 1) result *= square;
    square *= square;
    exponent >>= 1;
  }
  return reciprocal ? 1.0 / result : result;
}
