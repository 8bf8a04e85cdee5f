#pragma once
// Dates of the tax year and the lengths of periods, as the rules of the request, the tax model and
// the calculation use them. The tax year is the program's (CurrentTaxYear, set by the application
// object). Every answer is a new value; nothing here keeps state.
//
// They need nothing but the value layer, so the tax model and the calculation can share them once
// they sit below those layers.
#include "core/values/GomValue.h"

// The value as a Date (a DayMonth gets the tax year, a Text is read as a date).
GomValue ToDateValue(const GomValue& value);
// That date, not checked.
GomValue MakeDate(int day, int month, int year);
GomValue JanuaryFirst(int year);
GomValue DecemberLast(int year);
GomValue FirstDayOfTaxYear();
GomValue LastDayOfTaxYear();
GomValue FirstOfMonthDate(int month, int year);
GomValue LastOfMonthDate(int month, int year);
// The first / last day of the date's month; the following day (31-12 gives 1-1 of the next year).
// An empty date, or one without a real month, gives the empty Date.
GomValue FirstOfMonth(const GomValue& date);
GomValue LastOfMonth(const GomValue& date);
GomValue NextDay(const GomValue& date);
// Day and month of the birth date in the year of the 65th birthday (29-2 stays 29-2); empty for an
// empty birth date.
GomValue Date65thBirthday(const GomValue& birthDate);

// The length of a period of two day-months in the tax year, as whole months plus days / 100
// (3 months and 12 days give 3.12); 0 when either end is empty. A period from the first of a month
// to the last of a month is whole months; a count of exactly 30 days becomes 29.
GomValue PeriodMonthsDays(const GomValue& from, const GomValue& to);
// Days from start to end counted with 30-day months and 360-day years (1-1 to 31-12 gives 360); 0
// when either is empty or the end lies before the start.
GomValue Days360Between(const GomValue& start, const GomValue& end);
