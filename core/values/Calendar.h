#pragma once
// The calendar of the value rules: leap years, month lengths, Dutch month names, today and now,
// and moving a day-month by months and days.
#include <string_view>

#include "core/values/GomValue.h"

// Gregorian: divisible by 4, and not by 100 unless by 400 (negative years alike).
[[nodiscard]] bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);
int DaysInYear(int year);
// "januari" ... "december" for 1 to 12; " " (one blank) otherwise.
std::string_view MonthName(int month);

// Today as a Date in one shared value that every call
// overwrites; empty when the clock cannot be read. Copy it to keep it.
const GomValue& GetToday();
// Now as a Time in one shared value; empty when the clock cannot be read.
const GomValue& GetCurrentTime();

// The day and month of a Date or DayMonth value moved by months and then days, month lengths
// taken from the year (which moves along but is not part of the answer): a DayMonth. A day that
// the target month lacks becomes its last day (31-01 plus one month is 28-02 in 2013). An empty
// value, one without a real day and month (invalid or partial) or one of another kind gives the
// empty DayMonth.
GomValue AddMonthsDays(int year, const GomValue& value, int months, int days);
// A copy of a Date or DayMonth value with its day and month moved by AddMonthsDays; a Date keeps
// its year. Other values are copied unchanged.
GomValue ValueAddToDate(int year, const GomValue& value, int months, int days);
