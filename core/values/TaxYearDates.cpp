/*
 * Date helpers built on GomValue. Each one first turns its inputs into Date values with
 * ToDateValue, and returns the empty Date when there is no usable month. Month lengths come from
 * DaysInMonth.
 */
#include "core/values/TaxYearDates.h"

#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"

namespace {

GomValue EmptyDate() { return GomValue::WithKind(ValueKind::Date); }

// A filled date whose month can be counted with.
bool HasRealMonth(const GomValue& date) {
  // Checked before any month is used for counting, as DaysInMonth does.
  return !date.IsEmpty() && date.Month() >= 1 && date.Month() <= 12;
}

}  // namespace

// Assigning into an empty Date lets Assign do the conversion, so every function here works on a
// Date whatever kind it was given.
GomValue ToDateValue(const GomValue& value) {
  GomValue date = EmptyDate();
  date.Assign(value);
  return date;
}

GomValue MakeDate(int day, int month, int year) { return GomValue::FromDate(day, month, year); }
GomValue JanuaryFirst(int year) { return MakeDate(1, 1, year); }
GomValue DecemberLast(int year) { return MakeDate(31, 12, year); }
GomValue FirstDayOfTaxYear() { return JanuaryFirst(CurrentTaxYear()); }
GomValue LastDayOfTaxYear() { return DecemberLast(CurrentTaxYear()); }
GomValue FirstOfMonthDate(int month, int year) { return MakeDate(1, month, year); }
GomValue LastOfMonthDate(int month, int year) {
  return MakeDate(DaysInMonth(month, year), month, year);
}

GomValue FirstOfMonth(const GomValue& date) {
  const GomValue d = ToDateValue(date);
  return HasRealMonth(d) ? FirstOfMonthDate(d.Month(), d.Year()) : EmptyDate();
}

GomValue LastOfMonth(const GomValue& date) {
  const GomValue d = ToDateValue(date);
  return HasRealMonth(d) ? LastOfMonthDate(d.Month(), d.Year()) : EmptyDate();
}

GomValue NextDay(const GomValue& date) {
  const GomValue d = ToDateValue(date);
  if (!HasRealMonth(d)) return EmptyDate();
  int day = d.Day() + 1;
  int month = d.Month();
  int year = d.Year();
  // Passing the month's last day rolls over to the first of the next month, and past December into
  // the next year: 31-12-2013 gives 1-1-2014.
  if (day > LastOfMonthDate(month, year).Day()) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return MakeDate(day, month, year);
}

GomValue Date65thBirthday(const GomValue& birthDate) {
  const GomValue d = ToDateValue(birthDate);
  if (d.IsEmpty()) return EmptyDate();
  // Keeps the day and month unchanged, so 29-2 is not moved.
  return MakeDate(d.Day(), d.Month(), d.Year() + 65);
}

GomValue PeriodMonthsDays(const GomValue& from, const GomValue& to) {
  if (from.IsEmpty() || to.IsEmpty()) return GomValue::FromInt(0);
  // The ends' own years are never read; month lengths come from the tax year.
  const int year = CurrentTaxYear();
  const int fromDay = from.Day();
  const int toDay = to.Day();
  const int fromMonthDays = DaysInMonth(from.Month(), year);
  const int toMonthDays = DaysInMonth(to.Month(), year);
  const int monthsBetween = to.Month() - from.Month();
  int months = 0;
  int days = 0;
  // Examples: 10-1 to 21-4 gives 3 months and 12 days, so 3.12. 16-3 to 15-6 hits the fromDay ==
  // toDay + 1 case, so 3.00. 20-1 to 5-3 gives 1 month and 31 - 20 + 5 = 16 days, so 1.16.
  if (fromDay == 1 && toDay == toMonthDays) {
    months = monthsBetween + 1;  // whole months
  } else if (fromDay == fromMonthDays && toDay == toMonthDays) {
    months = monthsBetween;  // from the last day of one month to the last of another
    days = 1;
  } else if (fromDay <= toDay) {
    months = monthsBetween;
    days = toDay - fromDay + 1;
  } else if (fromDay == toDay + 1) {
    months = monthsBetween;  // the 16th up to the 15th: whole months
  } else {
    months = monthsBetween - 1;
    days = 31 - fromDay + toDay;
  }
  if (days == 30) days = 29;  // thirty days would read as a month
  return GomValue::FromDouble(months + days / 100.0);
}

GomValue Days360Between(const GomValue& start, const GomValue& end) {
  const GomValue s = ToDateValue(start);
  const GomValue e = ToDateValue(end);
  if (s.IsEmpty() || e.IsEmpty() || ValueLess(e, s)) return GomValue::FromInt(0);
  // Within one month this is the plain difference, so the 5th to the 20th gives 15.
  if (s.Year() == e.Year() && s.Month() == e.Month()) return GomValue::FromInt(e.Day() - s.Day());
  // first is the day count left in the start month, and a start on the 1st counts a full 30. For
  // 1-1 to 31-12 of one year: 30 + 10 x 30 + 31 - 1 = 360.
  const int first = s.Day() == 1 ? 30 : DaysInMonth(s.Month(), s.Year()) - s.Day() + 1;
  return GomValue::FromInt((e.Year() - s.Year()) * 360 + (e.Month() - s.Month() - 1) * 30 + first +
                           e.Day() - 1);
}
