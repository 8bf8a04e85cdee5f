/*
 * Implements the Date value type on a payload of day, month and year plus the partialDate and
 * allowAfterTaxYear flags. All zeros is empty and all -1 marks unreadable text. Parse and
 * AssignFrom fill the parts, Validate checks them against month lengths and a window of 120 years
 * around the current tax year, and Format writes them by pattern name. Ordering compares year,
 * then month, then day.
 */
#include "core/values/Calendar.h"
#include "core/values/EType.h"
#include "core/values/NumberPattern.h"
#include "core/values/TaxYear.h"
#include "core/values/TextHelpers.h"

namespace {

void SetParts(GomValue& value, int day, int month, int year) {
  auto& d = value.AsDate();
  d.day = day;
  d.month = month;
  d.year = year;
}

// Any field that is not all digits makes the whole date invalid.
void SetReadParts(GomValue& value, int day, int month, int year) {
  if (day < 0 || month < 0 || year < 0) {
    SetParts(value, -1, -1, -1);
  } else {
    SetParts(value, day, month, year);
  }
}

bool AllInvalid(const DatePayload& d) { return d.day == -1 && d.month == -1 && d.year == -1; }

std::string D2(int n) { return FormatPaddedInt(n, 2); }
std::string D4(int n) { return FormatPaddedInt(n, 4); }

}  // namespace

bool EDatum::Validate(const GomValue& value, MessageNumber& message) const {
  message = 0;
  if (IsEmpty(value)) return true;
  const DatePayload& d = value.AsDate();
  const int taxYear = CurrentTaxYear();
  // Set before the checks so that every early refusal below carries 1001.
  message = 1001_msg;
  // A partial date may leave the day, or both day and month, at 0. So 00-00-1985 stands for a
  // known year only and needs a year of at least 1900, while 00-05-1985 is refused.
  if (d.partialDate) {
    if (d.day < 0 || d.month < 0) return false;
    if (d.day == 0 && d.month == 0) {
      if (d.year < 1900) return false;
    } else if (d.day == 0) {
      return false;  // a known month needs a known day
    }
  } else if (d.day < 1 || d.month < 1) {
    return false;
  }
  // For a partial 00-00 date DaysInMonth(0, year) is 0, so the day test passes; 31-04 fails
  // because 31 > 30.
  if (d.month > 12 || d.year < 0 || d.day > DaysInMonth(d.month, d.year)) return false;
  // The message comes from the first rule that fails: a year after the tax year unless the flag
  // allows it, then more than 120 years before it, then more than 120 after, which is reachable
  // only with allowAfterTaxYear set.
  if (!d.allowAfterTaxYear && d.year > taxYear) {
    message = 1014_msg;
    return false;
  }
  if (d.year < taxYear - 120) {
    message = 1012_msg;
    return false;
  }
  if (d.year > taxYear + 120) {
    message = 1011_msg;
    return false;
  }
  message = 0;
  return true;
}

bool EDatum::IsEmpty(const GomValue& value) const {
  const DatePayload& d = value.AsDate();
  return d.day == 0 && d.month == 0 && d.year == 0;
}

void EDatum::Clear(GomValue& value) const { SetParts(value, 0, 0, 0); }

void EDatum::Parse(GomValue& value, std::string_view text) const {
  // Anything after the tenth character is ignored.
  const std::string_view t = text.substr(0, 10);
  if (t.empty()) {
    Clear(value);
  } else if (t.size() == 10 && t[2] == '-' && t[5] == '-') {  // DD-MM-JJJJ
    SetReadParts(value, ReadDigitField(t.substr(0, 2)), ReadDigitField(t.substr(3, 2)),
                 ReadDigitField(t.substr(6, 4)));
  } else if (t.size() == 10 && t[4] == '-' && t[7] == '-') {  // JJJJ-MM-DD
    SetReadParts(value, ReadDigitField(t.substr(8, 2)), ReadDigitField(t.substr(5, 2)),
                 ReadDigitField(t.substr(0, 4)));
  } else if (t.size() == 8 && IsAllDigits(t) && t != "00000000") {  // DDMMJJJJ
    SetParts(value, ReadDigitField(t.substr(0, 2)), ReadDigitField(t.substr(2, 2)),
             ReadDigitField(t.substr(4, 4)));
  } else {
    SetParts(value, -1, -1, -1);
  }
}

void EDatum::AssignFrom(GomValue& target, const GomValue& source) const {
  switch (source.Kind()) {
    case ValueKind::Date:
      SetParts(target, source.Day(), source.Month(), source.Year());
      break;
    case ValueKind::DayMonth:
      // A DayMonth gets the current tax year, the same year its own checks use.
      SetParts(target, source.Day(), source.Month(), CurrentTaxYear());
      break;
    case ValueKind::Text:
      Parse(target, source.TextValue());
      break;
    default:
      break;
  }
}

std::string EDatum::Format(const GomValue& value, std::string_view pattern) const {
  if (IsEmpty(value)) return {};
  const DatePayload& d = value.AsDate();
  // The year-only patterns also serve partial dates. A -1 year, or a -1 month and year for
  // JJJJ-MM, gives empty text.
  if (pattern == "JJJJ") return d.year == -1 ? std::string() : D4(d.year);
  if (pattern == "JJJJ-MM") {
    return d.month == -1 && d.year == -1 ? std::string() : D4(d.year) + "-" + D2(d.month);
  }
  const bool known = pattern.empty() || pattern == "DDMMJJJJ" || pattern == "DDMMEEJJ" ||
                     pattern == "JJJJMMDD" || pattern == "DD-MM-JJJJ" || pattern == "JJJJ-MM-DD" ||
                     pattern == "DD MMMM JJJJ";
  // Unknown patterns and unreadable dates give empty text, and the remaining patterns write a
  // partial date's zero parts as 00.
  if (!known || AllInvalid(d)) return {};
  if (pattern == "JJJJMMDD") return D4(d.year) + D2(d.month) + D2(d.day);
  if (pattern == "DD-MM-JJJJ") return D2(d.day) + "-" + D2(d.month) + "-" + D4(d.year);
  if (pattern == "JJJJ-MM-DD") return D4(d.year) + "-" + D2(d.month) + "-" + D2(d.day);
  if (pattern == "DD MMMM JJJJ") {
    return D2(d.day) + " " + std::string(MonthName(d.month)) + " " + D4(d.year);
  }
  // The empty pattern and DDMMJJJJ give day, month and a four-digit year without separators.
  return D2(d.day) + D2(d.month) + D4(d.year);
}

bool EDatum::Equal(const GomValue& a, const GomValue& b) const {
  return a.Day() == b.Day() && a.Month() == b.Month() && a.Year() == b.Year();
}
bool EDatum::Less(const GomValue& a, const GomValue& b) const {
  if (a.Year() != b.Year()) return a.Year() < b.Year();
  if (a.Month() != b.Month()) return a.Month() < b.Month();
  return a.Day() < b.Day();
}
