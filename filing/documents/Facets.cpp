/*
 * Parses template setting attributes into ElementSettings and checks value texts against them.
 * ApplySettingAttribute looks each attribute name up in a table of setters; a setter leaves its
 * field unchanged when a numeric value does not parse. MeetsFacets runs every rule over the same
 * text and ands the results, so every rule runs even after one has failed. A pattern item is first
 * looked up among the named date and time checks, and only when it is none of them is it compiled
 * as an extended regular expression.
 */
#include "filing/documents/Facets.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <wx/log.h>
#include <wx/regex.h>

#include "core/text/Cp1252.h"

namespace {

// Splits on every ";" without trimming: "a;;b" gives "a", "" and "b", and an empty list gives one
// empty item.
std::vector<std::string> SplitItems(std::string_view list) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    const std::size_t end = list.find(';', start);
    items.emplace_back(list.substr(start, end - start));
    if (end == std::string_view::npos) return items;
    start = end + 1;
  }
}

// The whole text as a number, or nothing.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // A partial parse is refused too: "12x" stops before "x" and yields nothing.
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

// A decimal text ("-12,5" or "3.25") as a double, or nothing.
std::optional<double> DecimalValue(std::string_view text) {
  std::string plain(text);
  std::replace(plain.begin(), plain.end(), ',', '.');
  // from_chars takes no leading "+", so it is removed; "+3,5" becomes "3.5".
  if (!plain.empty() && plain.front() == '+') plain.erase(0, 1);
  return WholeNumber<double>(plain);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int CountDigits(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsDigit));
}

// --- the named patterns --------------------------------------------------------------------

// Digits at fixed places of a fixed-width text; -1 when one is not a digit.
int DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  // A window past the end counts as a non-digit, so a short text gives -1 rather than being read
  // out of range.
  if (at + count > text.size()) return -1;
  int n = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12; each caller checks it before this lookup.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// JJJJ-MM-DD of a real day.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const int year = DigitsAt(text, 0, 4);
  const int month = DigitsAt(text, 5, 2);
  const int day = DigitsAt(text, 8, 2);
  // "2023-02-29" fails and "2024-02-29" passes, because 2024 is a leap year.
  return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// HH:MM:SS.
bool IsTime(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  const int hour = DigitsAt(text, 0, 2);
  const int minute = DigitsAt(text, 3, 2);
  const int second = DigitsAt(text, 6, 2);
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// A zone: "Z" or +HH:MM / -HH:MM.
bool IsZone(std::string_view text) {
  if (text == "Z") return true;
  // Zone hours run from 0 to 14 and minutes from 0 to 59, so "+14:00" passes and "+15:00" fails.
  return text.size() == 6 && (text[0] == '+' || text[0] == '-') && text[3] == ':' &&
         DigitsAt(text, 1, 2) >= 0 && DigitsAt(text, 1, 2) <= 14 && DigitsAt(text, 4, 2) >= 0 &&
         DigitsAt(text, 4, 2) <= 59;
}

// A date, "T" or a blank, a time, then optionally a fraction of a second and a zone.
bool IsDateTime(std::string_view text) {
  // Index 10 is read only after the size check; 19 characters cover a date, its separator and a
  // time.
  if (text.size() < 19 || (text[10] != 'T' && text[10] != ' ')) return false;
  if (!IsDate(text.substr(0, 10)) || !IsTime(text.substr(11, 8))) return false;
  std::string_view rest = text.substr(19);
  if (!rest.empty() && rest.front() == '.') {
    std::size_t digits = 1;
    while (digits < rest.size() && IsDigit(rest[digits])) ++digits;
    // A point with no digit after it, as in "...:00.Z", is refused.
    if (digits == 1) return false;
    rest.remove_prefix(digits);
  }
  return rest.empty() || IsZone(rest);
}

bool IsYear(std::string_view text) { return text.size() == 4 && DigitsAt(text, 0, 4) >= 0; }

bool IsYearMonth(std::string_view text) {
  if (text.size() != 7 || text[4] != '-' || DigitsAt(text, 0, 4) < 0) return false;
  const int month = DigitsAt(text, 5, 2);
  return month >= 1 && month <= 12;
}

bool IsMonthDay(std::string_view text) {
  if (text.size() != 7 || text.substr(0, 2) != "--" || text[4] != '-') return false;
  const int month = DigitsAt(text, 2, 2);
  const int day = DigitsAt(text, 5, 2);
  // Any year: 29 February is a month-day.
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(2000, month);
}

bool MatchesExpression(std::string_view expression, std::string_view text) {
  const wxLogNull quiet;  // a pattern that does not compile accepts nothing, silently
  wxRegEx re;
  // Both texts go from Windows-1252 through UTF-8 into wxString before compiling and matching, and
  // the match is unanchored.
  if (!re.Compile(wxString::FromUTF8(cp1252::ToUtf8(expression)), wxRE_EXTENDED)) return false;
  return re.Matches(wxString::FromUTF8(cp1252::ToUtf8(text)));
}

// ORDER: the named items are tried before an item is read as an expression.
struct NamedPattern {
  std::string_view name;
  bool (*accepts)(std::string_view text);
};
// Names are compared exactly, so "date" in lower case is compiled as a regular expression.
constexpr NamedPattern kNamedPatterns[] = {
    {"DATE", &IsDate}, {"TIME", &IsTime},           {"DATETIME", &IsDateTime},
    {"YEAR", &IsYear}, {"YEARMONTH", &IsYearMonth}, {"MONTHDAY", &IsMonthDay},
};

// --- the settings ------------------------------------------------------------------------------

void SetInt(int& field, std::string_view value) {
  // A value that is not a whole int, such as "5a" or "", leaves the field as it was.
  if (const auto n = WholeNumber<int>(value)) field = *n;
}

void SetFlag(bool& field, std::string_view value) {
  // Only "0" and "1" change the flag; "true" or "" leave it as it was.
  if (value == "0" || value == "1") field = value == "1";
}

// An inclusive bound of 0 is no bound (the templates have always used it so); an exclusive one
// is kept exclusive: the nearest whole number inside would refuse fractions and, below zero,
// let the bound itself through.
void SetBound(ElementSettings::Bound& bound, std::string_view value, bool exclusive) {
  const auto v = WholeNumber<double>(value);
  if (!v) return;
  // The middle member is Bound::set. maxInclusive "0" gives {0, false, false}, which is no bound,
  // while maxExclusive "0" gives {0, true, true}, which allows only values below zero.
  bound = {*v, exclusive || *v != 0, exclusive};
}

using SettingSetter = void (*)(ElementSettings& s, std::string_view value);
struct SettingAttribute {
  std::string_view name;
  SettingSetter set;
};
// Each setter writes one field. enumeration and pattern replace the whole list with the split
// items, and mask and label keep the text as given.
constexpr SettingAttribute kSettingAttributes[] = {
    {"mask", [](ElementSettings& s, std::string_view v) { s.mask = std::string(v); }},
    {"maxLength", [](ElementSettings& s, std::string_view v) { SetInt(s.maxLength, v); }},
    {"minLength", [](ElementSettings& s, std::string_view v) { SetInt(s.minLength, v); }},
    {"length", [](ElementSettings& s, std::string_view v) { SetInt(s.length, v); }},
    {"enumeration", [](ElementSettings& s, std::string_view v) { s.enumeration = SplitItems(v); }},
    {"totalDigits", [](ElementSettings& s, std::string_view v) { SetInt(s.totalDigits, v); }},
    {"supportsNegative",
     [](ElementSettings& s, std::string_view v) { SetFlag(s.negativesAllowed, v); }},
    {"maxInclusive", [](ElementSettings& s, std::string_view v) { SetBound(s.maximum, v, false); }},
    {"maxExclusive", [](ElementSettings& s, std::string_view v) { SetBound(s.maximum, v, true); }},
    {"minInclusive", [](ElementSettings& s, std::string_view v) { SetBound(s.minimum, v, false); }},
    {"minExclusive", [](ElementSettings& s, std::string_view v) { SetBound(s.minimum, v, true); }},
    {"fractionDigits", [](ElementSettings& s, std::string_view v) { SetInt(s.fractionDigits, v); }},
    {"maxOccurs", [](ElementSettings& s, std::string_view v) { SetInt(s.maxOccurs, v); }},
    {"minOccurs", [](ElementSettings& s, std::string_view v) { SetInt(s.minOccurs, v); }},
    {"pattern", [](ElementSettings& s, std::string_view v) { s.patterns = SplitItems(v); }},
    {"outputInUTF8", [](ElementSettings& s, std::string_view v) { SetFlag(s.outputInUtf8, v); }},
    {"label", [](ElementSettings& s, std::string_view v) { s.label = std::string(v); }},
};

// --- the rules ---------------------------------------------------------------------------------

bool MeetsLengths(const ElementSettings& s, std::string_view text) {
  const auto size = static_cast<int>(text.size());
  // Lengths count bytes, which in Windows-1252 are characters, and a limit of 0 is no limit. With
  // length 5, both "abcd" and "abcdef" are refused.
  return !(s.maxLength != 0 && size > s.maxLength) && !(s.minLength != 0 && size < s.minLength) &&
         !(s.length != 0 && size != s.length);
}

bool MeetsEnumeration(const ElementSettings& s, std::string_view text) {
  // The empty text always passes an enumeration.
  return s.enumeration.empty() || text.empty() ||
         std::find(s.enumeration.begin(), s.enumeration.end(), text) != s.enumeration.end();
}

bool MeetsTotalDigits(const ElementSettings& s, std::string_view text) {
  if (s.totalDigits == 0) return true;
  const bool numeric = std::all_of(text.begin(), text.end(), [](char c) {
    return IsDigit(c) || c == '-' || c == '.' || c == ',';
  });
  // Only digits, minus signs, points and commas may appear, and the text must not be empty. With
  // totalDigits 4, "-12,50" passes and "12345" fails.
  return !text.empty() && numeric && CountDigits(text) <= s.totalDigits;
}

bool MeetsSign(const ElementSettings& s, std::string_view text) {
  // A "-" anywhere in the text counts, not only a leading sign.
  return s.negativesAllowed || text.find('-') == std::string_view::npos;
}

bool BelowMaximum(const ElementSettings::Bound& max, double value) {
  return !max.set || (max.exclusive ? value < max.value : value <= max.value);
}

bool AboveMinimum(const ElementSettings::Bound& min, double value) {
  return !min.set || (min.exclusive ? value > min.value : value >= min.value);
}

bool MeetsBounds(const ElementSettings& s, std::string_view text) {
  // The comma is read as a point, so "12,5" is compared as 12.5.
  const auto value = DecimalValue(text);
  if (!value) return true;  // not a number: the bounds do not speak
  return BelowMaximum(s.maximum, *value) && AboveMinimum(s.minimum, *value);
}

bool MeetsFractionDigits(const ElementSettings& s, std::string_view text) {
  if (s.fractionDigits == 0) return true;
  const std::size_t point = text.find_first_of(".,");
  // Only the digits after the first point or comma are counted. With fractionDigits 2, "3.125"
  // fails and "3" passes.
  return point == std::string_view::npos || CountDigits(text.substr(point + 1)) <= s.fractionDigits;
}

bool MeetsPatterns(const ElementSettings& s, std::string_view text) {
  // Items are alternatives: one accepting item is enough, and an empty list means there is no
  // pattern rule.
  return s.patterns.empty() ||
         std::any_of(s.patterns.begin(), s.patterns.end(),
                     [&](const std::string& item) { return MatchesPatternItem(item, text); });
}

}  // namespace

bool ApplySettingAttribute(ElementSettings& settings, std::string_view name,
                           std::string_view value) {
  // A matching name is consumed even when its setter ignores the value, so a "maxLength" of "x"
  // still returns true and is not written out.
  for (const SettingAttribute& attribute : kSettingAttributes) {
    if (attribute.name == name) {
      attribute.set(settings, value);
      return true;
    }
  }
  return false;
}

bool MatchesPatternItem(std::string_view item, std::string_view text) {
  for (const NamedPattern& named : kNamedPatterns) {
    // A named pattern decides alone, so "DATE" is never also tried as a regular expression.
    if (named.name == item) return named.accepts(text);
  }
  return MatchesExpression(item, text);
}

bool MeetsFacets(const ElementSettings& settings, std::string_view text) {
  // Every rule is applied (none short-cuts another).
  bool ok = MeetsLengths(settings, text);
  ok = MeetsEnumeration(settings, text) && ok;
  ok = MeetsTotalDigits(settings, text) && ok;
  ok = MeetsSign(settings, text) && ok;
  ok = MeetsBounds(settings, text) && ok;
  ok = MeetsFractionDigits(settings, text) && ok;
  ok = MeetsPatterns(settings, text) && ok;
  return ok;
}
