/*
 * Implements the DayMonth value type on a day and month pair, where 0/0 is empty and -1/-1 marks
 * text that could not be read. Month lengths come from the current tax year, both when a day is
 * checked and when Subtract counts days. Ordering is by month first, then by day, and the
 * inclusive orderings come from ECalendarType.
 */
#include "core/values/Calendar.h"
#include "core/values/EType.h"
#include "core/values/NumberPattern.h"
#include "core/values/TaxYear.h"
#include "core/values/TextHelpers.h"

namespace {

void SetParts(GomValue& value, int day, int month) {
  value.AsDayMonth().day = day;
  value.AsDayMonth().month = month;
}

std::string D2(int n) { return FormatPaddedInt(n, 2); }

}  // namespace

bool EDagMnd::Validate(const GomValue& value, MessageNumber& message) const {
  message = 0;
  if (IsEmpty(value)) return true;
  const int day = value.Day();
  const int month = value.Month();
  const bool valid = month >= 1 && month <= 12 && day >= 1 &&
                     (day <= 28 || day <= DaysInMonth(month, CurrentTaxYear()));
  if (!valid) message = 1005_msg;
  return valid;
}

bool EDagMnd::IsEmpty(const GomValue& value) const {
  return value.Day() == 0 && value.Month() == 0;
}

void EDagMnd::Clear(GomValue& value) const { SetParts(value, 0, 0); }

void EDagMnd::Parse(GomValue& value, std::string_view text) const {
  // Only the first five characters count, so "12-03xyz" reads as 12-03.
  const std::string_view t = text.substr(0, 5);
  if (t.empty()) {
    Clear(value);
    return;
  }
  int day = -1;
  int month = -1;
  if (t.size() == 5 && t[2] == '-') {  // DD-MM
    day = ReadDigitField(t.substr(0, 2));
    month = ReadDigitField(t.substr(3, 2));
  } else if (t.size() == 4 && IsAllDigits(t) && t != "0000") {  // DDMM
    day = ReadDigitField(t.substr(0, 2));
    month = ReadDigitField(t.substr(2, 2));
  }
  // A negative field, one that could not be read as digits, makes both parts -1, so Validate
  // refuses the value as a whole.
  if (day < 0 || month < 0) day = month = -1;
  SetParts(value, day, month);
}

void EDagMnd::AssignFrom(GomValue& target, const GomValue& source) const {
  switch (source.Kind()) {
    case ValueKind::Date:
    case ValueKind::DayMonth:
      SetParts(target, source.Day(), source.Month());
      break;
    case ValueKind::Text:
      Parse(target, source.TextValue());
      break;
    default:
      break;
  }
}

std::string EDagMnd::Format(const GomValue& value, std::string_view pattern) const {
  if (IsEmpty(value)) return {};
  const int day = value.Day();
  const int month = value.Month();
  // The default format is DDMM with -1 parts shown as 00, so an unreadable value formats as
  // "0000", which Parse again reads as invalid.
  if (pattern.empty()) return D2(day < 0 ? 0 : day) + D2(month < 0 ? 0 : month);
  if (pattern == "MMDD") return D2(month) + D2(day);
  if (pattern == "MM-DD") return D2(month) + "-" + D2(day);
  if (pattern == "--MM-DD") return "--" + D2(month) + "-" + D2(day);
  if (pattern == "DDMM") return D2(day) + D2(month);
  if (pattern == "JJJJ-MM-DD") {
    // The year printed is the current tax year, since a DayMonth carries none.
    return FormatPaddedInt(CurrentTaxYear(), 4) + "-" + D2(month) + "-" + D2(day);
  }
  return {};
}

bool EDagMnd::Equal(const GomValue& a, const GomValue& b) const {
  return a.Day() == b.Day() && a.Month() == b.Month();
}
bool EDagMnd::Less(const GomValue& a, const GomValue& b) const {
  if (a.Month() != b.Month()) return a.Month() < b.Month();
  return a.Day() < b.Day();
}

GomValue EDagMnd::Subtract(const GomValue& a, const GomValue& b) const {
  MessageNumber message = 0;
  const bool usable = b.Kind() == ValueKind::DayMonth && !IsEmpty(a) && !IsEmpty(b) &&
                      Validate(a, message) && Validate(b, message) && !Less(a, b);
  if (!usable) return GomValue::WithKind(ValueKind::Number);
  const int year = CurrentTaxYear();
  long days;
  // Both ends are counted: 05-03 minus 05-03 is 1 day, and 10-03 minus 05-03 is 10-5+1 = 6.
  if (Equal(a, b)) {
    days = 1;
  } else if (a.Month() == b.Month()) {
    days = a.Day() - b.Day() + 1;
  } else {
    // The days left in b's month, then the whole months between, then a's day. From 28-02 to 02-04
    // in a common year that is 1 + 31 + 2 = 34.
    days = DaysInMonth(b.Month(), year) - b.Day() + 1;
    for (int m = b.Month() + 1; m < a.Month(); ++m) days += DaysInMonth(m, year);
    days += a.Day();
  }
  return GomValue::FromInt(days);
}
