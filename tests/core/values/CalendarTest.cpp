/*
 * Tests the calendar helpers: leap years including negative years, month and year lengths, Dutch
 * month names, and today and the current time read from the clock. It also tests moving a DayMonth
 * or Date value by months and days within a given year. A move clamps the day to the length of the
 * target month and wraps around the year end. An empty, non-date or impossible input gives an
 * empty value.
 */
#include "core/values/Calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/Clock.h"

namespace {

TEST(Calendar, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2012));
  EXPECT_FALSE(IsLeapYear(2013));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(-4));
  EXPECT_FALSE(IsLeapYear(-100));
  EXPECT_TRUE(IsLeapYear(-400));
  // The 4, 100 and 400 rule holds for negative years too: -4 and -400 are leap years, while -100
  // and -1 are not.
  EXPECT_FALSE(IsLeapYear(-1));

  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(DaysInMonth(month, 2013), lengths[month - 1]);
  // Months outside 1 to 12 give 0 days rather than failing.
  EXPECT_EQ(DaysInMonth(0, 2013), 0);
  EXPECT_EQ(DaysInMonth(13, 2013), 0);
  EXPECT_EQ(DaysInMonth(-1, 2013), 0);
  EXPECT_EQ(DaysInYear(2012), 366);
  EXPECT_EQ(DaysInYear(2013), 365);
}

TEST(Calendar, DutchMonthNames) {
  const char* names[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                         "juli",    "augustus", "september", "oktober", "november", "december"};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(MonthName(month), names[month - 1]);
  EXPECT_EQ(MonthName(0), " ");
  EXPECT_EQ(MonthName(13), " ");
}

TEST(Calendar, TodayAndNowComeFromTheClock) {
  {
    ScopedClock clock(LocalDateTime{2013, 4, 30, 23, 59, 7});
    EXPECT_EQ(GetToday().Format("DD-MM-JJJJ"), "30-04-2013");
    EXPECT_EQ(GetToday().Kind(), ValueKind::Date);
    EXPECT_EQ(GetCurrentTime().Format("HH:MM:SS"), "23:59:07");
  }
  // A clock source that gives no value leaves today and now empty, but they keep their kinds Date
  // and Time.
  ScopedClock broken(ClockSource([] { return std::optional<LocalDateTime>(); }));
  EXPECT_TRUE(GetToday().IsEmpty());
  EXPECT_EQ(GetToday().Kind(), ValueKind::Date);
  EXPECT_TRUE(GetCurrentTime().IsEmpty());
  EXPECT_EQ(GetCurrentTime().Kind(), ValueKind::Time);
}

struct MoveCase {
  const char* name;
  int day, month, months, days;
  int year;
  const char* result;  // DDMM, "" for empty
};

class AddMonthsDaysCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(AddMonthsDaysCases, MovesTheDayMonth) {
  // 31 January plus one month gives 28 February in 2013 and 29 in 2012. 31 March minus one month
  // is clamped to 28 February, and one more day then gives 1 March. The Date copy carries 1999, a
  // non-leap year, yet gives the same result, so month lengths come from the year argument.
  const MoveCase& c = GetParam();
  const GomValue moved =
      AddMonthsDays(c.year, GomValue::FromDayMonth(c.day, c.month), c.months, c.days);
  EXPECT_EQ(moved.Kind(), ValueKind::DayMonth);
  EXPECT_EQ(moved.Format("DDMM"), c.result);
  // A Date moves the same way.
  EXPECT_EQ(AddMonthsDays(c.year, GomValue::FromDate(c.day, c.month, 1999), c.months, c.days)
                .Format("DDMM"),
            c.result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, AddMonthsDaysCases, ::testing::Values(
    MoveCase{"EndOfJanuaryPlusMonth", 31, 1, 1, 0, 2013, "2802"},
    MoveCase{"EndOfJanuaryPlusMonthLeap", 31, 1, 1, 0, 2012, "2902"},
    MoveCase{"EndOfJanuaryPlusDay", 31, 1, 0, 1, 2013, "0102"},
    MoveCase{"NewYearMinusDay", 1, 1, 0, -1, 2013, "3112"},
    MoveCase{"NewYearsEvePlusDay", 31, 12, 0, 1, 2013, "0101"},
    MoveCase{"NewYearsEvePlusMonth", 31, 12, 1, 0, 2013, "3101"},
    MoveCase{"MinusThirteenMonths", 15, 3, -13, 0, 2013, "1502"},
    MoveCase{"PlusTwentyFiveMonths", 15, 3, 25, 0, 2013, "1504"},
    MoveCase{"MarchFirstMinusDayLeap", 1, 3, 0, -1, 2012, "2902"},
    MoveCase{"MarchFirstMinusDay", 1, 3, 0, -1, 2013, "2802"},
    MoveCase{"YearOfDays", 1, 1, 0, 365, 2013, "0101"},
    MoveCase{"ManyDaysForward", 1, 1, 0, 146097 * 3 + 31, 2013, "0102"},
    MoveCase{"ManyDaysBack", 1, 1, 0, -146097 * 2 - 1, 2013, "3112"},
    MoveCase{"MonthBackThenDayOverflow", 31, 3, -1, 1, 2013, "0103"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Calendar, AddMonthsDaysOfNothingIsEmpty) {
  // A DayMonth that was never set, a default value, an integer, and parts such as -1/-1 or 0/0 all
  // give an empty result.
  EXPECT_TRUE(AddMonthsDays(2013, GomValue::WithKind(ValueKind::DayMonth), 0, 1).IsEmpty());
  EXPECT_TRUE(AddMonthsDays(2013, GomValue(), 0, 1).IsEmpty());
  EXPECT_TRUE(AddMonthsDays(2013, GomValue::FromInt(5), 0, 1).IsEmpty());
  EXPECT_TRUE(AddMonthsDays(2013, GomValue::FromDayMonth(-1, -1), 0, 1).IsEmpty());
  EXPECT_TRUE(AddMonthsDays(2013, GomValue::FromDate(0, 0, 1950), 0, 1).IsEmpty());
}

TEST(Calendar, ValueAddToDateKeepsTheKind) {
  const GomValue dm = ValueAddToDate(2013, GomValue::FromDayMonth(31, 12), 0, 1);
  EXPECT_EQ(dm.Kind(), ValueKind::DayMonth);
  EXPECT_EQ(dm.Text(), "0101");
  GomValue date = GomValue::FromDate(28, 2, 2013);
  date.SetAllowAfterTaxYear(true);
  // The move keeps the allow-after-tax-year flag, and a text value comes back unchanged.
  const GomValue moved = ValueAddToDate(2013, date, 0, 1);
  EXPECT_EQ(moved.Text(), "01032013");  // the year is not carried
  EXPECT_TRUE(moved.AllowsAfterTaxYear());
  EXPECT_EQ(ValueAddToDate(2013, GomValue::FromText("x"), 0, 1).TextValue(), "x");
  EXPECT_TRUE(ValueAddToDate(2013, GomValue::WithKind(ValueKind::DayMonth), 0, 1).IsEmpty());
}

}  // namespace
