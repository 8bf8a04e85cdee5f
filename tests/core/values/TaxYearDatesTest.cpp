// Dates of the tax year and the lengths of periods.
#include <gtest/gtest.h>

#include "core/values/GomValue.h"
#include "core/values/TaxYear.h"
#include "core/values/TaxYearDates.h"

namespace {

GomValue Dm(int day, int month) { return GomValue::FromDayMonth(day, month); }
GomValue Date(int day, int month, int year) { return GomValue::FromDate(day, month, year); }
GomValue EmptyDate() { return GomValue::WithKind(ValueKind::Date); }

// Formats a date as DD-MM-YYYY, e.g. "01-01-2013", so expectations read as plain dates.
std::string Text(const GomValue& date) { return date.Format("DD-MM-JJJJ"); }

class TaxYearDatesTest : public ::testing::Test {
 protected:
  // Sets tax year 2013 for each test; day-month values get their year from it.
  ScopedTaxYear year{2013};
};

struct PeriodCase {
  const char* name;
  GomValue from;
  GomValue to;
  double expected;  // months + days / 100
};

class PeriodMonthsDaysTest : public TaxYearDatesTest,
                             public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodMonthsDaysTest, MonthsAndDays) {
  const PeriodCase& c = GetParam();
  const GomValue length = PeriodMonthsDays(c.from, c.to);
  EXPECT_EQ(length.Kind(), ValueKind::Number);
  EXPECT_DOUBLE_EQ(length.NumberValue(), c.expected);
}

// Both ends count, so 10 May to 10 May is one day, 0.01. 15 January to 14 February fills exactly
// one month. 1 March to 12 June is three whole months plus twelve days, 3.12. An empty end on
// either side gives 0.
const PeriodCase kPeriods[] = {
    {"WholeYear", Dm(1, 1), Dm(31, 12), 12},
    {"WholeFebruary", Dm(1, 2), Dm(28, 2), 1},
    {"ThirtyDaysCountAsTwentyNine", Dm(1, 1), Dm(30, 1), 0.29},
    {"SixteenthToFifteenthIsWholeMonths", Dm(15, 1), Dm(14, 2), 1},
    {"AcrossAMonthEnd", Dm(16, 1), Dm(14, 2), 0.29},
    {"SixMonthsExactly", Dm(15, 3), Dm(14, 9), 6},
    {"MonthsAndDays", Dm(1, 3), Dm(12, 6), 3.12},
    {"LastDayToLastDay", Dm(31, 1), Dm(30, 4), 3.01},
    {"OneDay", Dm(10, 5), Dm(10, 5), 0.01},
    {"EmptyStart", GomValue::WithKind(ValueKind::DayMonth), Dm(31, 12), 0},
    {"EmptyEnd", Dm(1, 1), GomValue::WithKind(ValueKind::DayMonth), 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PeriodMonthsDaysTest, ::testing::ValuesIn(kPeriods),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaxYearDatesTest, PeriodMonthsDaysTakesMonthLengthsFromTheTaxYear) {
  // A second ScopedTaxYear switches to 2012. February then has 29 days, so 1 to 28 February is 28
  // days (0.28) and only 1 to 29 February is a whole month.
  ScopedTaxYear leap(2012);
  EXPECT_DOUBLE_EQ(PeriodMonthsDays(Dm(1, 2), Dm(28, 2)).NumberValue(), 0.28);
  EXPECT_DOUBLE_EQ(PeriodMonthsDays(Dm(1, 2), Dm(29, 2)).NumberValue(), 1);
}

struct Days360Case {
  const char* name;
  GomValue start;
  GomValue end;
  long expected;
};

class Days360Test : public TaxYearDatesTest, public ::testing::WithParamInterface<Days360Case> {};

TEST_P(Days360Test, ThirtyDayMonths) {
  const Days360Case& c = GetParam();
  EXPECT_EQ(Days360Between(c.start, c.end).NumberAsInt(), c.expected);
}

// Every month counts as 30 days, so 1 January to 31 December gives 360 and 10 to 25 March gives
// 15. 20 February to 10 March gives 18. An end before the start or an empty date gives 0.
const Days360Case kDays360[] = {
    {"WholeYear", Date(1, 1, 2013), Date(31, 12, 2013), 360},
    {"MidMonthToMidMonth", Date(15, 1, 2013), Date(14, 2, 2013), 30},
    {"FirstToFirst", Date(1, 1, 2013), Date(1, 2, 2013), 30},
    {"SameMonth", Date(10, 3, 2013), Date(25, 3, 2013), 15},
    {"SameDay", Date(10, 3, 2013), Date(10, 3, 2013), 0},
    {"AcrossTheYear", Date(1, 12, 2012), Date(31, 1, 2013), 60},
    {"FebruaryStart", Date(20, 2, 2013), Date(10, 3, 2013), 18},
    {"EndBeforeStart", Date(2, 3, 2013), Date(1, 3, 2013), 0},
    {"EmptyStart", EmptyDate(), Date(1, 3, 2013), 0},
    {"EmptyEnd", Date(1, 3, 2013), EmptyDate(), 0},
    // Day-months are dates of the tax year.
    {"DayMonths", Dm(1, 1), Dm(31, 12), 360},
};

INSTANTIATE_TEST_SUITE_P(Cases, Days360Test, ::testing::ValuesIn(kDays360),
                         [](const auto& info) { return std::string(info.param.name); });

// The first and last days follow the 2013 tax year. LastOfMonthDate gives 29 February only in
// 2012. ToDateValue gives a day-month the tax year's year, but a date text keeps its own year.
TEST_F(TaxYearDatesTest, DatesOfTheYear) {
  EXPECT_EQ(Text(FirstDayOfTaxYear()), "01-01-2013");
  EXPECT_EQ(Text(LastDayOfTaxYear()), "31-12-2013");
  EXPECT_EQ(Text(JanuaryFirst(2014)), "01-01-2014");
  EXPECT_EQ(Text(DecemberLast(2012)), "31-12-2012");
  EXPECT_EQ(Text(FirstOfMonthDate(2, 2013)), "01-02-2013");
  EXPECT_EQ(Text(LastOfMonthDate(2, 2013)), "28-02-2013");
  EXPECT_EQ(Text(LastOfMonthDate(2, 2012)), "29-02-2012");
  EXPECT_EQ(Text(LastOfMonthDate(4, 2013)), "30-04-2013");
  EXPECT_EQ(Text(MakeDate(5, 6, 2013)), "05-06-2013");
  EXPECT_EQ(Text(ToDateValue(Dm(5, 6))), "05-06-2013");
  EXPECT_EQ(Text(ToDateValue(GomValue::FromText("05-06-2012"))), "05-06-2012");
}

TEST_F(TaxYearDatesTest, MonthsOfADate) {
  EXPECT_EQ(Text(FirstOfMonth(Date(17, 2, 2013))), "01-02-2013");
  EXPECT_EQ(Text(LastOfMonth(Date(17, 2, 2013))), "28-02-2013");
  EXPECT_EQ(Text(LastOfMonth(Date(1, 12, 2013))), "31-12-2013");
  EXPECT_TRUE(FirstOfMonth(EmptyDate()).IsEmpty());
  EXPECT_TRUE(LastOfMonth(EmptyDate()).IsEmpty());
}

TEST_F(TaxYearDatesTest, NextDay) {
  // NextDay rolls over month and year ends, and into 29 February only in a leap year.
  EXPECT_EQ(Text(NextDay(Date(31, 12, 2013))), "01-01-2014");
  EXPECT_EQ(Text(NextDay(Date(28, 2, 2013))), "01-03-2013");
  EXPECT_EQ(Text(NextDay(Date(28, 2, 2012))), "29-02-2012");
  EXPECT_EQ(Text(NextDay(Date(30, 4, 2013))), "01-05-2013");
  EXPECT_EQ(Text(NextDay(Date(14, 7, 2013))), "15-07-2013");
  EXPECT_TRUE(NextDay(EmptyDate()).IsEmpty());
  // A date that did not read (an impossible text) has no next day.
  EXPECT_TRUE(NextDay(ToDateValue(GomValue::FromText("x"))).IsEmpty());
}

TEST_F(TaxYearDatesTest, SixtyFifthBirthday) {
  // Adding 65 years to 1948 gives 2013, and an empty date stays empty.
  EXPECT_EQ(Text(Date65thBirthday(Date(12, 5, 1948))), "12-05-2013");
  // 29 February is kept as it is, whatever the year of the birthday.
  const GomValue leap = Date65thBirthday(Date(29, 2, 1948));
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Year(), 2013);
  EXPECT_TRUE(Date65thBirthday(EmptyDate()).IsEmpty());
}

}  // namespace
