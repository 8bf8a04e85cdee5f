/*
 * Computes the national-insurance premiums of one person. CBerekenen::PVBelasting asks each of the
 * three premium children for its UnroundedPremium, which is PremieInkomenVV times Percentage.
 * PremieInkomenVV keeps the smallest of several limits built from the shared TaxableIncome, the
 * premium maximum and the liable days. The liable days come from the period entered once the
 * AOW/ANW question is answered; otherwise they run from the later of 1 January and the birth date
 * to 31 December. Each memoised member keeps its own function-local cache head and passes it to
 * the memo helpers.
 */
#include "calculation/Premiums.h"

#include <cmath>

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "core/values/TaxYear.h"
#include "core/values/TaxYearDates.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/Person.h"

using namespace calc;

namespace {

// Cuts a positive fraction after adding 1e-8, so that a rate that should come out whole is not
// a hair below it: truncate(x + 1e-8).
double CutAfterNudge(double x) { return std::trunc(x + 1e-8); }

// The person's age tests; false without a "persoon".
bool IsUnder65(CBerekenen& calc) {
  CPersoon* person = calc.Persoon();
  return person != nullptr && person->IsUnder65();
}
bool Turns65InYear(CBerekenen& calc) {
  CPersoon* person = calc.Persoon();
  return person != nullptr && person->Turns65InYear();
}
bool Was65BeforeYear(CBerekenen& calc) {
  CPersoon* person = calc.Persoon();
  return person != nullptr && person->Was65BeforeYear();
}

}  // namespace

// --- the calculation's premium members -----------------------------------------------------------

GomValue CBerekenen::InsuredIncome() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return AmountAt(PersonReturn(), path::kInsuredIncome); });
}

GomValue CBerekenen::InsuredIncomeReduction() {
  static CalcCache::Head head;
  return MemoAmount(head,
                    [this] { return AmountAt(PersonReturn(), path::kInsuredIncomeReduction); });
}

GomValue CBerekenen::LiabilityStartDate() {
  static CalcCache::Head head;
  // The later of 1 January and the birth date; an empty birth date leaves 1 January.
  return Memo(head, [this] { return ValueMax(FirstDayOfTaxYear(), BirthDate()); });
}

GomValue CBerekenen::LiabilityEndDate() {
  static CalcCache::Head head;
  return Memo(head, [] { return LastDayOfTaxYear(); });
}

// Counted by Days360Between, not in calendar days. For a person born during the year the count
// starts at the birth date.
GomValue CBerekenen::DaysInYearFromBirth() {
  static CalcCache::Head head;
  return Memo(head,
              [this] { return AsCount(Days360Between(LiabilityStartDate(), LiabilityEndDate())); });
}

GomValue CBerekenen::PVBelasting() {
  static CalcCache::Head head;
  // Added unrounded and rounded once: it may differ a euro from the three rounded premiums.
  return MemoAmount(head, [this] {
    GomValue total = EmptyAmount();
    // Each premium adds its own unrounded premium. The total is rounded once, below.
    for (CPremieVerz* premium : {&PremieAOW(), &PremieANW(), &PremieAWBZ()}) {
      total.AddAssign(premium->UnroundedPremium());
    }
    return RoundDownToEuro(total);
  });
}

// Age here is only the tax year less the birth year. A person who turns 65 in the year gets a rate
// weighted by months. With hypothetical rates AOW+ANW+AWBZ = 0.3 and ANW+AWBZ = 0.12 and an April
// birth: before = 0.3*3/12 = 0.075 and after = 0.12*9/12 = 0.09, so the rate is 0.165.
GomValue CBerekenen::BelastingPremie() {
  if (!IsApplicable()) return EmptyAmount();
  const TaxParameters& amounts = Amounts();
  const double aow = amounts.Get(tpAowRate);
  const double anw = amounts.Get(tpAnwRate);
  const double awbz = amounts.Get(tpAwbzRate);
  const GomValue birth = BirthDate();
  const int age = CurrentTaxYear() - birth.Year();
  if (age < 65) return Rate(aow + anw + awbz);
  if (age > 65) return Rate(anw + awbz);
  // 65 in the year: the full rate for the months before the birth month, without AOW from it;
  // each part cut to 5 decimals, their sum to 4.
  const int month = birth.Month();
  // Scaling by 100000 and truncating keeps 5 decimals. The 1e-8 nudge stops a product such as
  // 7499.9999999 from losing a unit to truncation.
  const double before = CutAfterNudge((aow + anw + awbz) * (month - 1) / 12 * 100000);
  const double after = CutAfterNudge((anw + awbz) * (13 - month) / 12 * 100000);
  return Rate(CutAfterNudge((before / 100000 + after / 100000) * 10000) / 10000);
}

// Unlike BelastingPremie, this drops the rates of insurances answered No and uses the person's age
// tests. Without a "persoon" every age test is false, so the month split below applies. The
// weighted parts are not truncated.
GomValue CBerekenen::BelastingPremieLH() {
  if (!IsApplicable()) return EmptyAmount();
  const TaxParameters& amounts = Amounts();
  double aow = amounts.Get(tpAowRate);
  double anw = amounts.Get(tpAnwRate);
  double awbz = amounts.Get(tpAwbzRate);
  // A No to the AOW/ANW question removes both the AOW rate and the ANW rate.
  if (AnsweredNoAt(PersonReturn(), path::kAowAnwQuestion)) aow = anw = 0.0;
  if (AnsweredNoAt(PersonReturn(), path::kAwbzQuestion)) awbz = 0.0;
  if (IsUnder65(*this)) return Rate(aow + anw + awbz);
  if (Was65BeforeYear(*this)) return Rate(anw + awbz);
  const int month = BirthDate().Month();
  return Rate((aow + anw + awbz) * (month - 1) / 12 + (anw + awbz) * (13 - month) / 12);
}

bool CBerekenen::IsInsuredForAnyPremium() {
  static CalcCache::Head head;
  // An unanswered question counts as insured.
  return MemoTruth(head,
                   [this] {
                     // Not insured only when both questions are answered No.
                     return !(AnsweredNoAt(PersonReturn(), path::kAowAnwQuestion) &&
                              AnsweredNoAt(PersonReturn(), path::kAwbzQuestion));
                   })
      .IsTrue();
}

GomValue CBerekenen::VISPremieVolksverzekeringen() {
  static CalcCache::Head head;
  return MemoTruth(head, [this] { return IsInsuredForAnyPremium(); });
}

GomValue CBerekenen::VISGedeeltelijkPremieplichtig() {
  static CalcCache::Head head;
  return MemoTruth(head, [this] {
    const CAangifte& person = PersonReturn();
    // Not the whole year: a period other than 1 January to 31 December, or the other insurance
    // refused.
    const auto partOfYear = [&](const ReadPath& from, const ReadPath& to) {
      return ValueNotEqualsText(DayMonthAt(person, from), "0101") ||
             ValueNotEqualsText(DayMonthAt(person, to), "3112");
    };
    // For example, AOW/ANW answered Yes with the period 0101 to 3006 counts as partial. So does
    // AOW/ANW Yes for the whole year while AWBZ is answered No.
    return (AnsweredYesAt(person, path::kAowAnwQuestion) &&
            (partOfYear(path::kAowAnwPeriodFrom, path::kAowAnwPeriodTo) ||
             AnsweredNoAt(person, path::kAwbzQuestion))) ||
           (AnsweredYesAt(person, path::kAwbzQuestion) &&
            (partOfYear(path::kAwbzPeriodFrom, path::kAwbzPeriodTo) ||
             AnsweredNoAt(person, path::kAowAnwQuestion)));
  });
}

// --- the premium components ----------------------------------------------------------------------

constexpr MemberEntry kPremieVerzRows[] = {
    FunctionRow<&CPremieVerz::Percentage>("Percentage"),
    FunctionRow<&CPremieVerz::PVBelasting>("PVBelasting"),
    FunctionRow<&CPremieVerz::PremieInkomenVV>("PremieInkomenVV"),
};
// Rows are looked up in this table first, then in Component's table.
constinit const MemberTable CPremieVerz::kMemberTable{kPremieVerzRows, &Component::kMemberTable};

bool CPremieVerz::IsApplicable() { return Parent()->IsApplicable(); }

// Every premium component is created under a CBerekenen. The cast relies on that.
CBerekenen& CPremieVerz::Calculation() const { return static_cast<CBerekenen&>(*Parent()); }

// AOW and ANW both read the AOW/ANW period; only AWBZ overrides these paths.
const ReadPath& CPremieVerz::PeriodFromPath() const { return path::kAowAnwPeriodFrom; }
const ReadPath& CPremieVerz::PeriodToPath() const { return path::kAowAnwPeriodTo; }
const ReadPath& CPremieAWBZ::PeriodFromPath() const { return path::kAwbzPeriodFrom; }
const ReadPath& CPremieAWBZ::PeriodToPath() const { return path::kAwbzPeriodTo; }

GomValue CPremieVerz::PeriodeVan() {
  return DayMonthAt(Calculation().PersonReturn(), PeriodFromPath());
}
GomValue CPremieVerz::PeriodeTot() {
  return DayMonthAt(Calculation().PersonReturn(), PeriodToPath());
}

// Only the AOW/ANW question is tested, also for AWBZ.
bool CPremieVerz::InsuranceQuestionAnswered() {
  const CAangifte& person = Calculation().PersonReturn();
  return AnsweredYesAt(person, path::kAowAnwQuestion) ||
         AnsweredNoAt(person, path::kAowAnwQuestion);
}

GomValue CPremieVerz::InsuredIncome() {
  return IsApplicable() ? Calculation().InsuredIncome() : EmptyAmount();
}
GomValue CPremieVerz::InsuredIncomeReduction() {
  return IsApplicable() ? Calculation().InsuredIncomeReduction() : EmptyAmount();
}

// Once the question is answered, the entered day-month is used. Otherwise the derived start, from
// the birth date or 1 January, is used.
GomValue CPremieVerz::LiabilityPeriodStart() {
  return InsuranceQuestionAnswered() ? ToDateValue(PeriodeVan())
                                     : Calculation().LiabilityStartDate();
}
GomValue CPremieVerz::LiabilityPeriodEnd() {
  return InsuranceQuestionAnswered() ? ToDateValue(PeriodeTot()) : Calculation().LiabilityEndDate();
}

bool CPremieVerz::HasLiabilityPeriod() {
  return !PeriodeVan().IsEmpty() && !PeriodeTot().IsEmpty();
}

// The entered period must match the calculation's derived start and end. For a person born in the
// year, it must therefore begin on the birth day.
bool CPremieVerz::PeriodCoversYear() {
  if (!HasLiabilityPeriod()) return false;
  const GomValue start = Calculation().LiabilityStartDate();
  const GomValue end = Calculation().LiabilityEndDate();
  return ValueEquals(PeriodeVan(), GomValue::FromDayMonth(start.Day(), start.Month())) &&
         ValueEquals(PeriodeTot(), GomValue::FromDayMonth(end.Day(), end.Month()));
}

// There are three cases: unanswered gives the days from birth; answered with an incomplete period
// gives 0; otherwise the 360-day count of the entered period.
GomValue CPremieVerz::LiableDaysByPeriod() {
  if (!InsuranceQuestionAnswered()) return Calculation().DaysInYearFromBirth();
  if (!HasLiabilityPeriod()) return Count(0);
  return AsCount(Days360Between(LiabilityPeriodStart(), LiabilityPeriodEnd()));
}

GomValue CPremieVerz::LiableDays() { return LiableDaysByPeriod(); }

GomValue CPremieAOW::LiableDays() {
  // Nothing for AOW once the person was 65 before the year.
  CBerekenen& calc = Calculation();
  // A person who was 65 before the year gets 0 days, so PremieInkomenVV returns Zero for AOW.
  return IsUnder65(calc) || Turns65InYear(calc) ? LiableDaysByPeriod() : Count(0);
}

GomValue CPremieVerz::LiableFraction() {
  if (!IsApplicable()) return EmptyAmount();
  return ValueDivide(LiableDays(), Calculation().DaysInYearFromBirth());
}

GomValue CPremieAOW::DaysLiableAowOrAwbz() {
  const GomValue a1 = LiabilityPeriodStart();
  const GomValue a2 = LiabilityPeriodEnd();
  CPremieVerz& awbz = Calculation().PremieAWBZ();
  const GomValue w1 = awbz.LiabilityPeriodStart();
  const GomValue w2 = awbz.LiabilityPeriodEnd();
  // The periods are disjoint when one ends before the other starts. Then the two counts are added.
  // For example, AOW 0101 to 3006 and AWBZ 0107 to 3112 give the sum of both counts. When the
  // periods overlap, the span from the earlier start to the later end is counted.
  if (ValueLess(a2, w1) || ValueLess(w2, a1)) {
    return AsCount(ValueAdd(Days360Between(a1, a2), Days360Between(w1, w2)));
  }
  // ValueMin/ValueMax pass over an empty date.
  return AsCount(Days360Between(ValueMin(a1, w1), ValueMax(a2, w2)));
}

// A person under 65 gets the full rate. A person who is older, or who has no liable days, gets
// Zero. A person turning 65 gets the rate scaled by the days before the first of the birthday
// month over DaysLiableAowOrAwbz. With hypothetical counts of 180 and 360 that is half the rate.
// The result is rounded down to 4 decimals and never exceeds the rate.
GomValue CPremieAOW::Percentage() {
  // Zero here, while ANW and AWBZ give an empty amount when not applicable.
  if (!IsApplicable()) return Zero();
  CBerekenen& calc = Calculation();
  const double rate = CBerekenen::Amounts().Get(tpAowRate);
  if (IsUnder65(calc)) return Rate(rate);
  if (!Turns65InYear(calc) || !ValueGreaterThanInt(DaysLiableAowOrAwbz(), 0)) return Zero();
  const GomValue birth = calc.BirthDate();
  // Liable from the birth month on: no AOW at all this year.
  if (LiabilityPeriodStart().Month() >= birth.Month()) return Zero();
  // The share of the liable days before the month of the 65th birthday.
  const GomValue before65 =
      Days360Between(FirstDayOfTaxYear(), FirstOfMonth(Date65thBirthday(birth)));
  GomValue result =
      RoundDownTo4Decimals(ValueMultiply(ValueDivide(before65, DaysLiableAowOrAwbz()), Rate(rate)));
  return ValueGreater(result, Rate(rate)) ? Rate(rate) : result;
}

GomValue CPremieANW::Percentage() {
  return IsApplicable() ? Rate(CBerekenen::Amounts().Get(tpAnwRate)) : EmptyAmount();
}

GomValue CPremieAWBZ::Percentage() {
  return IsApplicable() ? Rate(CBerekenen::Amounts().Get(tpAwbzRate)) : EmptyAmount();
}

GomValue CPremieVerz::TaxableIncome() {
  static CalcCache::Head head;
  // Memoised per component, since *this is passed with the head.
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return IsApplicable() ? Calculation().TaxableIncomeBox1AtLeastZero() : EmptyAmount();
  });
}

// The result is the smallest of these limits: the income capped to the maximum; (income - insured)
// times the liable fraction; the maximum times days/360; and, with a reduction and a partial
// period, income - insured - reduction. Example: income 30000, insured 0, maximum 32000 and 180
// days of 360 give the limits 30000, 15000 and 16000, so the result is 15000.
GomValue CPremieVerz::PremieInkomenVV() {
  if (!IsApplicable() || !ValueGreaterThanInt(LiableDays(), 0)) return Zero();
  CBerekenen& calc = Calculation();
  const GomValue income = TaxableIncome();
  const GomValue maximum = calc.PremiumMaximum();
  const GomValue insured = InsuredIncome();
  const GomValue reduction = InsuredIncomeReduction();
  // The smallest of the limits, taken step by step (an empty limit keeps the other).
  GomValue result = calc.CapToPremiumMaximum(income);
  // This stays Zero when no days from birth are counted, so the whole result becomes Zero.
  GomValue byFraction = Zero();
  if (ValueGreaterThanInt(calc.DaysInYearFromBirth(), 0)) {
    // The fraction is capped at 1, so an entered period longer than the year from birth cannot
    // raise the income.
    const GomValue fraction = ValueMin(LiableFraction(), Rate(1.0));
    byFraction = ValueMin(
        FloorAtZero(RoundDownToEuro(ValueMultiply(ValueSubtract(income, insured), fraction))),
        maximum);
  }
  result = ValueMin(result, byFraction);
  const double days = LiableDays().NumberValue();
  result = ValueMin(result, FloorAtZero(RoundDownToEuro(Times(maximum, days / 360))));
  if (ValueGreaterThanInt(reduction, 0) && !PeriodCoversYear()) {
    result = ValueMin(
        result,
        ValueMin(FloorAtZero(ValueSubtract(ValueSubtract(income, insured), reduction)), maximum));
  }
  return result;
}

// Not rounded, so CBerekenen::PVBelasting can round the sum of the three premiums once.
GomValue CPremieVerz::UnroundedPremium() {
  if (!IsApplicable()) return EmptyAmount();
  return ValueMultiply(PremieInkomenVV(), Percentage());
}

// Rounded per premium. The three rounded figures may differ from the calculation's total by a
// euro.
GomValue CPremieVerz::PVBelasting() { return RoundDownToEuro(UnroundedPremium()); }
