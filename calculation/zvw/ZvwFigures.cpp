/*
 * Turns the liability period and the military service into contribution days, then pro-rates the
 * year's maximum and the income to those days and limits the income the contribution runs on. The
 * functions share no state and do not call each other; the overview chains them, passing
 * ContributionDays into MaximumForDays and ProratedIncome, and their results into LimitedIncome
 * and IncomeLimitCase.
 */
#include "calculation/zvw/ZvwFigures.h"

#include "calculation/CalcValues.h"
#include "core/values/TaxYearDates.h"
#include "core/values/ValueOps.h"

namespace zvw {

namespace {

constexpr long kYearDays = 360;

// Days from x up to y in a 360-day year.
GomValue M(const GomValue& x, const GomValue& y) { return Days360Between(x, y); }

GomValue DaysLess(const GomValue& days, const GomValue& less) {
  return calc::AsCount(ValueSubtract(days, less));
}

}  // namespace

GomValue ContributionDays(const LiabilityDays& in) {
  const GomValue& d = in.liableDays;
  const bool serviced = !in.militaryStart.IsEmpty();
  // A part year without service needs no placing against the period: 200 liable days give 200.
  if (ValueLessThanInt(d, kYearDays) && !serviced) return calc::AsCount(d);
  // The service compares as dates of the tax year; its end counts up to the following day.
  const GomValue mS = serviced ? ToDateValue(in.militaryStart) : in.militaryStart;
  const GomValue mE = ToDateValue(in.militaryEnd);
  // A whole year with service loses the service span: service from 1 April to 30 April counts from
  // 1 April to 1 May, 30 days, leaving 330.
  if (ValueEqualsInt(d, kYearDays) && serviced) return DaysLess(d, M(mS, NextDay(mE)));
  if (!ValueLessThanInt(d, kYearDays)) return calc::Count(kYearDays);  // d empty or above 360
  const GomValue& S = in.start;
  const GomValue& E = in.end;
  // From here the year is partial and there is service; service that wholly covers the period S to
  // E leaves 0 contribution days.
  if (ValueLessOrEqual(mS, S) && ValueGreaterOrEqual(mE, E)) return calc::Count(0);
  if (ValueGreaterOrEqual(mS, E) || ValueLess(mE, S)) return calc::AsCount(d);  // no overlap
  // Service inside the period: 200 days less 30 for April gives 170. The next two cases cut only
  // the part of the service that falls after S or before E.
  if (ValueLessOrEqual(S, mS) && ValueLess(mE, E)) return DaysLess(d, M(mS, NextDay(mE)));
  if (ValueLessOrEqual(mS, S) && ValueLess(mE, E)) return DaysLess(d, M(S, NextDay(mE)));
  if (ValueLess(S, mS) && ValueLessOrEqual(E, mE)) return DaysLess(d, M(mS, E));
  return calc::AsCount(GomValue::WithKind(ValueKind::Number));  // a comparison with an empty side
}

GomValue MaximumForDays(long yearMaximum, const GomValue& days) {
  if (days.IsEmpty() || days.IsUnset()) return calc::EmptyAmount();
  // Dividing first: 180 days on a maximum of 50000 gives 0.5 x 50000 = 25000 before rounding down.
  return calc::RoundDownToEuro(
      calc::Times(GomValue::FromInt(yearMaximum), days.NumberValue() / kYearDays));
}

GomValue ProratedIncome(const GomValue& totalIncome, const GomValue& correction,
                        const GomValue& days) {
  if (days.IsEmpty() || days.IsUnset()) return calc::EmptyAmount();
  const GomValue income = ValueSubtract(totalIncome, correction);
  if (income.IsEmpty()) return calc::EmptyAmount();
  // An income of 30000 less a correction of 6000 over 90 days gives 24000 x 90 / 360 = 6000.
  return calc::RoundDownToEuro(
      GomValue::FromDouble(income.NumberValue() * days.NumberValue() / kYearDays));
}

GomValue LimitedIncome(bool reductionAccepted, const GomValue& afterCorrectionAndReduction,
                       const GomValue& prorated, long yearMaximum) {
  const GomValue income = reductionAccepted ? afterCorrectionAndReduction : prorated;
  // The cap is the year's maximum, not a maximum pro-rated to the days; an income of -500 becomes
  // 0.
  return calc::CapAt(calc::FloorAtZero(income), GomValue::FromInt(yearMaximum));
}

IncomeLimit IncomeLimitCase(const GomValue& reducedIncome, const GomValue& prorated,
                            long yearMaximum) {
  // The order of the checks matters. A negative income gets the zero note even when the pro-rated
  // income is smaller. An empty reduced income fails every test and gives kNone.
  if (ValueLessThanInt(reducedIncome, 0)) return IncomeLimit::kAtLeastZero;
  if (ValueLess(prorated, reducedIncome)) return IncomeLimit::kProrated;
  if (ValueGreaterThanInt(reducedIncome, yearMaximum)) return IncomeLimit::kMaximum;
  return IncomeLimit::kNone;
}

}  // namespace zvw
