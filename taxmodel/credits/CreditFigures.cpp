/*
 * Computes the full credit figures from the tax year's amounts and turns a scaled figure into a
 * final whole-euro credit. The pages call CombinationCreditFull, SingleParentSupplementFull and
 * ParentalLeaveCreditFull for the full figures. SingleParentCredit passes each of its parts
 * through the scaling it is given, adds them and then calls FinishCredit. Any operand that is not
 * a Number becomes an empty Number first, so callers test for emptiness and never need to check
 * the kind.
 */
#include "taxmodel/credits/CreditFigures.h"

#include "core/values/Calendar.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/common/WholeEuros.h"

namespace {

// A Number kind holding no value: the result of every credit here that cannot be computed.
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

GomValue AmountOrEmpty(const GomValue& value) {
  // Only the kind is checked, so an empty Number passes through unchanged, the same as a filled
  // one.
  return value.Kind() == ValueKind::Number ? value : EmptyAmount();
}

GomValue FinishCredit(const GomValue& scaled) {
  // Clamping comes before rounding: a scaled -5 becomes 0, and a scaled 123.10 becomes 124.
  return RoundUpToEuro(AtLeastZero(AmountOrEmpty(scaled)));
}

GomValue CombinationCreditFull(const TaxParameters& amounts, const GomValue& workIncome) {
  // Income below the threshold gives a negative difference, which the next line resets to 0, so
  // the credit is then just the base amount.
  GomValue above = ValueMinusInt(workIncome, amounts.Get(tpCombinationCreditThreshold));
  if (ValueLessThanInt(above, 0)) above = GomValue::FromInt(0);
  GomValue credit = IntPlusValue(amounts.Get(tpCombinationCreditBase),
                                 NumberTimesValue(amounts.Get(tpCombinationCreditRate), above));
  // Example: threshold 5000, base 1000, rate 0.1 and maximum 2500 with an income of 12000 give
  // 7000 above the threshold and 1000 + 700 = 1700, which is under the cap.
  if (ValueGreaterThanInt(credit, amounts.Get(tpCombinationCreditMax))) {
    credit = GomValue::FromInt(amounts.Get(tpCombinationCreditMax));
  }
  return credit;
}

GomValue SingleParentSupplementFull(const TaxParameters& amounts, const GomValue& workIncome) {
  GomValue supplement =
      NumberTimesValue(amounts.Get(tpSingleParentSupplementRate), AmountOrEmpty(workIncome));
  if (ValueGreaterThanInt(supplement, amounts.Get(tpSingleParentSupplementMax))) {
    supplement = GomValue::FromInt(amounts.Get(tpSingleParentSupplementMax));
  }
  // The floor comes after the cap, so a negative income times the rate yields 0 rather than a
  // negative supplement.
  if (ValueLessThanInt(supplement, 0)) supplement = GomValue::FromInt(0);
  return supplement;
}

GomValue SingleParentCredit(const TaxParameters& amounts, const GomValue& workIncome,
                            bool withSupplement, const CreditScaling& scale) {
  // The credit and the supplement are scaled separately and added, so rounding up happens only
  // once, on the total.
  GomValue credit = AmountOrEmpty(scale(GomValue::FromInt(amounts.Get(tpSingleParentCredit))));
  if (withSupplement) {
    credit.AddAssign(AmountOrEmpty(scale(SingleParentSupplementFull(amounts, workIncome))));
  }
  return FinishCredit(credit);
}

GomValue ParentalLeaveCreditFull(const TaxParameters& amounts, const GomValue& hours,
                                 const GomValue& wageDrop) {
  // An empty wage drop, or one that is 0 or below, gives no credit whatever the hours.
  if (wageDrop.IsEmpty() || !ValueGreaterThanInt(wageDrop, 0)) return EmptyAmount();
  GomValue credit = ValueTimesFactor(AmountOrEmpty(hours), amounts.Get(tpParentalLeaveCreditRate));
  // The hours are a count: the credit they give is an amount.
  credit.SetAmountFlag(true);
  // Example: 100 hours at 5 an hour give 500, and a wage drop of 300 caps the credit at 300.
  if (ValueLess(wageDrop, credit)) credit = wageDrop;
  return credit;
}

// A 365-day year gives 2920 hours and a leap year gives 2928.
int MaxHoursPerYear(int taxYear) { return DaysInYear(taxYear) * 8; }
