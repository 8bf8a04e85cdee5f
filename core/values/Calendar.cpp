/*
 * Applies Gregorian calendar rules to GomValue dates: leap years, month lengths, Dutch month
 * names, the clock's current date and time, and moving a day and month by months and days. The
 * year passed to the moving functions only decides month lengths, and the result of AddMonthsDays
 * carries no year. GetToday and GetCurrentTime refill a static on each call, so a reference kept
 * from an earlier call shows the newer value.
 */
#include "core/values/Calendar.h"

#include <array>

#include "core/util/Clock.h"

// 1900 is not a leap year, but 2000 is.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int month, int year) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Months outside 1 to 12 have 0 days.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "januari", "februari", "maart",     "april",   "mei",      "juni",
      "juli",    "augustus", "september", "oktober", "november", "december"};
  if (month < 1 || month > 12) return " ";
  return kNames[static_cast<std::size_t>(month - 1)];
}

const GomValue& GetToday() {
  static GomValue today = GomValue::WithKind(ValueKind::Date);
  const auto now = ClockNow();
  // Without a clock reading, the answer is an empty Date value.
  today = now ? GomValue::FromDate(now->day, now->month, now->year)
              : GomValue::WithKind(ValueKind::Date);
  return today;
}

const GomValue& GetCurrentTime() {
  static GomValue time = GomValue::WithKind(ValueKind::Time);
  const auto now = ClockNow();
  time = now ? GomValue::FromTime(now->hour, now->minute, now->second)
             : GomValue::WithKind(ValueKind::Time);
  return time;
}

GomValue AddMonthsDays(int year, const GomValue& value, int months, int days) {
  GomValue result = GomValue::WithKind(ValueKind::DayMonth);
  const ValueKind kind = value.Kind();
  if (kind != ValueKind::Date && kind != ValueKind::DayMonth) return result;
  // An empty value, or one whose day or month was never valid, has no place to move from.
  if (value.Month() < 1 || value.Month() > 12 || value.Day() < 1) return result;

  // Months carried into the year (whole years at once).
  long y = year;
  long month = static_cast<long>(value.Month()) + months;
  // Month 0 gives back 1, so December of the year before; month -13 gives back 2, so November two
  // years back.
  if (month < 1) {
    const long back = (12 - month) / 12;
    month += 12 * back;
    y -= back;
  } else if (month > 12) {
    // Month 14 gives ahead 1, so February of the next year.
    const long ahead = (month - 1) / 12;
    month -= 12 * ahead;
    y += ahead;
  }
  const auto daysIn = [](long m, long yy) {
    return DaysInMonth(static_cast<int>(m), static_cast<int>(yy));
  };

  long day = value.Day();
  // The day is clamped first: 31 January plus one month becomes the last day of February before
  // any days are added.
  if (day > daysIn(month, y)) day = daysIn(month, y);
  day += days;
  // The calendar repeats every 400 years (146097 days): skip whole cycles of a long move.
  constexpr long kCycleDays = 146097;
  if (day > kCycleDays || day < -kCycleDays) {
    // Division truncates toward zero, leaving less than one cycle in either direction for the
    // loops below.
    const long cycles = day / kCycleDays;
    day -= cycles * kCycleDays;
    y += 400 * cycles;
  }
  while (day < 1) {
    if (--month < 1) {
      month = 12;
      --y;
    }
    day += daysIn(month, y);
  }
  while (day > daysIn(month, y)) {
    day -= daysIn(month, y);
    if (++month > 12) {
      month = 1;
      ++y;
    }
  }
  auto& dm = result.AsDayMonth();
  dm.day = static_cast<int>(day);
  dm.month = static_cast<int>(month);
  return result;
}

GomValue ValueAddToDate(int year, const GomValue& value, int months, int days) {
  GomValue copy = value;
  const ValueKind kind = value.Kind();
  if (kind != ValueKind::Date && kind != ValueKind::DayMonth) return copy;
  const GomValue moved = AddMonthsDays(year, value, months, days);
  if (kind == ValueKind::Date) {
    // Only day and month are written back, and the copy keeps the year it had.
    copy.AsDate().day = moved.Day();
    copy.AsDate().month = moved.Month();
  } else {
    copy.AsDayMonth() = moved.AsDayMonth();
  }
  return copy;
}
