/*
 * Converts number, date and citizen-number texts between display, stored and edit forms, and
 * computes number-field widths. Scan is the one reader the number functions share: it yields a
 * sign, the integer digits, a comma flag and the decimals. UnformatNumberText, EditNumberText and
 * LiveNumberText then differ in what they make of an empty integer part, trailing zeros and the
 * minus. The date and citizen-number unformatters strip their marks only when the text has the
 * exact length and mark positions, so anything else passes unchanged. The width functions all run
 * ComputeNumberWidths and then adjust its results.
 */
#include "formengine/views/TextFormats.h"

#include <algorithm>
#include <cstddef>

namespace textformat {

namespace {

// The integer part never holds more digits than this (as the display form).
constexpr std::size_t kMaxIntegerDigits = 50;

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Besides the blank, this is the range from '\t' to '\r': tab, line feed, vertical tab, form feed
// and carriage return.
[[nodiscard]] bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number text read the way the fields read it: white space first, a '-' when signs are
// allowed, blanks and leading zeros, the integer digits ('.' and white space between them
// skipped), then a ',' and the decimals.
struct ScannedNumber {
  bool negative = false;
  bool zeroSeen = false;  // a leading zero was skipped
  std::string integer;    // without leading zeros
  bool comma = false;     // the integer part ended at a ','
  std::string fraction;   // at most the field's decimals
};

// Worked: "1.234,50" with two decimals gives integer "1234", comma true and fraction "50"; the
// digit loop skips the '.' and stops at the ','.
ScannedNumber Scan(std::string_view text, bool signAllowed, std::size_t integerLimit,
                   int decimals) {
  ScannedNumber number;
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && text[i] == '-' && signAllowed) {
    number.negative = true;
    ++i;
  }
  for (; i < text.size() && (text[i] == ' ' || text[i] == '0'); ++i)
    if (text[i] == '0') number.zeroSeen = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      // A digit past the limit stops the scan, so the comma test below fails and the decimals are
      // dropped: "12345,6" with limit 4 gives integer "1234" and no comma.
      if (number.integer.size() >= integerLimit) break;
      if (c == '0' && number.integer.empty()) {
        number.zeroSeen = true;  // "0.005": zeros behind a grouping dot are leading zeros too
        continue;
      }
      number.integer += c;
    } else if (c != '.' && !IsSpace(c)) {
      break;
    }
  }
  // This is tested even when the field has no decimals, so UnformatNumberText still turns a bare
  // "," into "0".
  number.comma = i < text.size() && text[i] == ',';
  if (decimals > 0 && number.comma) {
    for (++i; i < text.size(); ++i) {
      const char c = text[i];
      if (IsSpace(c)) continue;
      // Blanks between decimals are skipped; any other non-digit, or reaching the field's number
      // of decimals, ends the fraction.
      if (!IsDigit(c) || number.fraction.size() >= static_cast<std::size_t>(decimals)) break;
      number.fraction += c;
    }
  }
  return number;
}

// Empty parts count as zero, so a minus is never put in front of an empty or all-zero value.
[[nodiscard]] bool IsZero(const ScannedNumber& number) {
  const auto zero = [](char c) { return c == '0'; };
  return std::all_of(number.integer.begin(), number.integer.end(), zero) &&
         std::all_of(number.fraction.begin(), number.fraction.end(), zero);
}

// "1234567" as "1.234.567".
std::string Grouped(std::string_view digits) {
  std::string grouped;
  for (std::size_t n = 0; n < digits.size(); ++n) {
    // A dot goes before each digit that has a multiple of three digits after it: in "1234567" it
    // goes before '2' (six left) and before '5' (three left).
    if (n > 0 && (digits.size() - n) % 3 == 0) grouped += '.';
    grouped += digits[n];
  }
  return grouped;
}

// Whether the text has `mark` exactly at each of the positions and is `length` long.
[[nodiscard]] bool HasMarksAt(std::string_view text, std::size_t length, char mark,
                              std::initializer_list<std::size_t> positions) {
  // The length test comes first, so the position lookups never read past a shorter text.
  return text.size() == length && std::all_of(positions.begin(), positions.end(),
                                              [&](std::size_t at) { return text[at] == mark; });
}

std::string Without(std::string_view text, char mark) {
  std::string out(text);
  std::erase(out, mark);
  return out;
}

int CountDigits(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsDigit));
}

}  // namespace

// --- raw form -------------------------------------------------------------------------------

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  // An empty or all-blank text has no non-blank character, so find gives npos and the result is
  // empty.
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string UnformatCitizenNumber(std::string_view text) {
  if (HasMarksAt(text, 11, '.', {4, 7}) || HasMarksAt(text, 10, '.', {3, 6}))
    return Without(text, '.');
  return std::string(text);
}

std::string UnformatDateText(std::string_view text) {
  return HasMarksAt(text, 10, '-', {2, 5}) ? Without(text, '-') : std::string(text);
}

std::string UnformatDayMonthText(std::string_view text) {
  return HasMarksAt(text, 5, '-', {2}) ? Without(text, '-') : std::string(text);
}

std::string UnformatNumberText(std::string_view text, bool signAllowed, int decimals) {
  ScannedNumber number = Scan(text, signAllowed, kMaxIntegerDigits, decimals);
  // Texts such as "0", "-" or "," carry a zero, sign or comma but no other digit, and they give
  // "0"; a text with none of these stays "".
  if (number.integer.empty() && (number.zeroSeen || number.negative || number.comma))
    number.integer = "0";
  while (!number.fraction.empty() && number.fraction.back() == '0') number.fraction.pop_back();
  std::string result = number.negative && !IsZero(number) ? "-" : "";
  result += number.integer;
  if (!number.fraction.empty()) result += "," + number.fraction;
  return result;
}

// --- edit form ------------------------------------------------------------------------------

std::string EditNumberText(std::string_view text, bool signAllowed, int integerDigits,
                           int decimals) {
  // A negative digit count becomes 0, so no integer digit is taken and the result starts with "0";
  // the 50-digit cap also applies.
  const std::size_t limit = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(integerDigits, 0)), kMaxIntegerDigits);
  ScannedNumber number = Scan(text, signAllowed, limit, decimals);
  if (number.integer.empty()) number.integer = "0";
  // A zero value loses its minus here: "-0,00" with two decimals gives "0,00", with the decimals
  // kept as typed.
  std::string result = number.negative && !IsZero(number) ? "-" : "";
  result += Grouped(number.integer);
  if (decimals > 0 && number.comma) result += "," + number.fraction;
  return result;
}

// --- while typed ---------------------------------------------------------------------------

std::string LiveNumberText(std::string_view text, bool signAllowed, int integerDigits,
                           int decimals) {
  const std::size_t limit = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(integerDigits, 0)), kMaxIntegerDigits);
  ScannedNumber number = Scan(text, signAllowed, limit, decimals);
  // Unlike the edit form, a minus or comma without digits stays as typed: "-" gives "-", and ","
  // gives "," when the field has decimals.
  if (number.integer.empty() && number.zeroSeen) number.integer = "0";
  std::string result = number.negative ? "-" : "";
  result += Grouped(number.integer);
  if (decimals > 0 && number.comma) result += "," + number.fraction;
  return result;
}

// --- number fields --------------------------------------------------------------------------

void ComputeNumberWidths(NumberWidths& w) {
  // Worked: no sign, maxLength 0, two decimals and visibleWidth 0 give maxLength 8 and
  // integerDigits 8, then maxLength 8+3+2 grouping dots = 13 and visibleWidth 11.
  const int cap = w.signAllowed ? 12 : 13;
  w.maxLength = w.maxLength > 0 ? std::min(w.maxLength, cap) : 8;
  // Capping the decimals at cap-1 leaves at least one integer digit under the cap.
  w.decimals = std::min(w.decimals, cap - 1);
  w.integerDigits = std::max(std::min(w.maxLength, cap - w.decimals), 1);
  w.maxLength = w.integerDigits + (w.decimals > 0 ? w.decimals + 1 : 0) + (w.signAllowed ? 1 : 0) +
                std::max((w.integerDigits - 1) / 3, 0);
  w.visibleWidth = std::max(w.visibleWidth, std::max(w.integerDigits + w.decimals, 8) + 1);
}

void ComputePercentWidths(NumberWidths& w) {
  // Read before ComputeNumberWidths, which raises visibleWidth.
  const int scriptWidth = w.visibleWidth;
  ComputeNumberWidths(w);
  if (scriptWidth == 0) {
    w.visibleWidth = w.maxLength + 1;
  } else if (scriptWidth + 1 < w.visibleWidth) {
    w.visibleWidth = scriptWidth + 1;
  }
}

void ComputeBalanceWidths(NumberWidths& w) {
  // Taken before ComputeNumberWidths turns an unset maxLength into 8.
  const bool scriptMaximum = w.maxLength > 0;
  w.decimals = 0;
  ComputeNumberWidths(w);
  if (!scriptMaximum) {
    w.minLength = 1;
    w.maxLength = 11;
    // Nine digits and two grouping dots fill the 11 characters.
    w.integerDigits = 9;
  }
}

void ComputeValueDisplayWidths(NumberWidths& w) {
  ComputeNumberWidths(w);
  w.maxLength += 2;
  // Set after the width rule, so the cap and the sign character still follow the script's own sign
  // flag.
  w.signAllowed = true;
}

int NumberPrintWidth(const NumberWidths& w) {
  // Example: integerDigits 0 and maxLength 13 with a sign give 18, which is lowered to 17; two
  // decimals then make 19.
  int width = (w.integerDigits != 0 ? w.integerDigits : w.maxLength) + 5;
  if (width == 18 && w.signAllowed) width = 17;
  if (w.decimals > 0) width += w.decimals;
  return width;
}

bool HasRoomForDigit(std::string_view text, int caret, int integerDigits, int decimals) {
  if (text.empty()) return true;
  const std::size_t comma = text.find(',');
  // Without a comma every digit belongs to the integer part; grouping dots are not counted.
  if (comma == std::string_view::npos) return CountDigits(text) < integerDigits;
  // A caret on the comma itself counts as the integer side. For "1.234,5" with caret 7 and two
  // decimals there is one decimal digit, so there is room.
  if (caret > static_cast<int>(comma)) return CountDigits(text.substr(comma)) < decimals;
  return CountDigits(text.substr(0, comma)) < integerDigits;
}

}  // namespace textformat
