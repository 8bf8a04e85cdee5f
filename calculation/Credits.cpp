// The tax credits of one person: the general, labour, elderly, life-course and green-investment
// credits, those the credits page computes itself, their total, the credits a payer of wages
// grants when withholding, and what may be paid out to a partner with little tax.
#include "calculation/Credits.h"

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "calculation/Premiums.h"
#include "core/components/CAangifte.h"
#include "core/root/CGOM.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Business.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"

using namespace calc;

// --- plain arithmetic ----------------------------------------------------------------------------

GomValue ScaleToLiableParts(const GomValue& credit, const TaxParameters& amounts,
                            const LiableRates& liable, bool withAow) {
  // The denominator is the full rate: the AWBZ and ANW rates plus the bracket 1 rate, plus the AOW
  // rate when withAow is set.
  const double bracket1 = amounts.Get(tpBracket1Rate);
  const double full = amounts.Get(tpAwbzRate) + amounts.Get(tpAnwRate) + bracket1 +
                      (withAow ? amounts.Get(tpAowRate) : 0.0);
  // Guards the divisions below against a zero or negative full rate.
  if (credit.IsEmpty() || full <= 0.0) return EmptyAmount();
  const double premiums = liable.awbz + liable.anw + (withAow ? liable.aow : 0.0);
  // The premium share counts only premiums the person is liable for, while the tax share always
  // counts. With made-up rates AWBZ 0.12, ANW 0.01, AOW 0.18 and bracket 1 0.02, full is 0.33. A
  // credit of 1000 for someone not liable for AOW gives 393.94, rounded up to 394, plus 60.61,
  // rounded up to 61, so 455.
  const GomValue premiumPart =
      RoundUpToEuro(ValueDivide(Times(credit, premiums), GomValue::FromDouble(full)));
  const GomValue taxPart = RoundUpToEuro(Times(credit, bracket1 / full));
  // Each part rounded up may add up to a euro more than the credit.
  return ValueMin(ValueAdd(premiumPart, taxPart), credit);
}

GomValue LabourCreditFirstStep(const GomValue& w, const TaxParameters& amounts) {
  if (w.IsEmpty()) return EmptyAmount();
  // Negative income floors the step at 0; the result is then capped at the step 1 maximum.
  const GomValue step = FloorAtZero(RoundUpToEuro(Times(w, amounts.Get(tpLabourCreditStep1Rate))));
  return ValueMin(step, GomValue::FromInt(amounts.Get(tpLabourCreditStep1Max)));
}

GomValue LabourCreditSecondStep(const GomValue& w, const TaxParameters& amounts) {
  const long threshold = amounts.Get(tpLabourCreditStep2Threshold);
  // At or below the threshold the second step is empty, not 0.
  if (w.IsEmpty() || !ValueGreaterThanInt(w, threshold)) return EmptyAmount();
  return RoundUpToEuro(Times(ValueMinusInt(w, threshold), amounts.Get(tpLabourCreditStep2Rate)));
}

GomValue LabourCreditBeforeScaling(const GomValue& w, const TaxParameters& amounts) {
  if (w.IsEmpty()) return EmptyAmount();
  // The two steps are capped at the overall maximum. Above the phase-out threshold, the reduction
  // is (w − threshold) × rate, capped at its own maximum and rounded down, and it is subtracted
  // without a floor.
  GomValue credit = ValueAdd(LabourCreditFirstStep(w, amounts), LabourCreditSecondStep(w, amounts));
  credit = ValueMin(credit, GomValue::FromInt(amounts.Get(tpLabourCreditMax)));
  const long phaseOut = amounts.Get(tpLabourCreditPhaseOutThreshold);
  if (ValueGreaterThanInt(w, phaseOut)) {
    const GomValue reduction = RoundDownToEuro(
        ValueMin(Times(ValueMinusInt(w, phaseOut), amounts.Get(tpLabourCreditPhaseOutRate)),
                 GomValue::FromInt(amounts.Get(tpLabourCreditPhaseOutMax))));
    credit = ValueSubtract(credit, reduction);
  }
  return credit;
}

// Born in April of the year that makes the person 65 at year end: ageAtYearEnd is 65 and
// ageOnNewYear is 64, so 13 − 4 = 9 months, April to December. Born on 1 January: ageOnNewYear is
// already 65, so 12.
int MonthsAged65(const GomValue& birthDate, int taxYear) {
  if (birthDate.IsEmpty()) return 0;
  // Nobody has a birthday after 31 December; on 1 January only those born on 1 January have had
  // theirs.
  const int ageAtYearEnd = taxYear - birthDate.Year();
  const bool bornOnNewYear = birthDate.Day() == 1 && birthDate.Month() == 1;
  const int ageOnNewYear = ageAtYearEnd - (bornOnNewYear ? 0 : 1);
  if (ageAtYearEnd < 65) return 0;
  if (ageOnNewYear >= 65) return 12;
  return 13 - birthDate.Month();  // 65 in the year, the birthday month included
}

double PayableShareByBirth(const TaxParameters& amounts, const GomValue& birthDate,
                           bool youngChildAtHome) {
  // The cut-offs are tested from the earliest, so the first one the birth date is at or before
  // decides. Later births get the young-child share or the default.
  if (ValueLessOrEqual(birthDate, GomValue::FromDate(31, 12, 1962))) {
    return amounts.Get(tpPayableShareBornBefore1963);
  }
  if (ValueLessOrEqual(birthDate, GomValue::FromDate(31, 12, 1971))) {
    return amounts.Get(tpPayableShareBorn1963To1971);
  }
  return youngChildAtHome ? amounts.Get(tpPayableShareWithYoungChild)
                          : amounts.Get(tpPayableShareDefault);
}

// --- what the credits read -----------------------------------------------------------------------

namespace {

GomValue ParentalLeaveCredit(const CAangifte& person) {
  return AmountAt(person, path::kParentalLeaveCredit);
}

// The premium rates the person is liable for: a premium counts when it has days of liability.
LiableRates LiableRatesOf(CBerekenen& calc) {
  const TaxParameters& amounts = CBerekenen::Amounts();
  // A premium counts only with more than 0 liable days. Fields of premiums not counted keep the
  // values LiableRates gives them.
  const auto liable = [](CPremieVerz& premium) {
    return ValueGreater(premium.LiableDays(), Zero());
  };
  LiableRates rates;
  if (liable(calc.PremieAWBZ())) rates.awbz = amounts.Get(tpAwbzRate);
  if (liable(calc.PremieANW())) rates.anw = amounts.Get(tpAnwRate);
  // AOW takes the person's own premium percentage rather than the tax parameter.
  if (liable(calc.PremieAOW())) rates.aow = ValueAsDouble(calc.PremieAOW().Percentage());
  return rates;
}

bool Is65ByYearEnd(CBerekenen& calc) {
  CPersoon* person = calc.Persoon();
  return person != nullptr && person->Is65Geworden().IsTrue();
}

bool Turns65InYear(CBerekenen& calc) {
  CPersoon* person = calc.Persoon();
  return person != nullptr && person->Turns65InYear();
}

// The filer's calculation, or a partner who joins the request: the person's own figures count.
bool HasOwnFigures(CBerekenen& calc) {
  return calc.PersonReturn().IsDeclarant() || RequestIsJoint(calc);
}

// credit x months / 12 for a person who turns 65 during the year (12 months: the whole credit).
GomValue ForMonthsAged65(const GomValue& credit, int months) {
  // A month count of 0 or below also returns the whole credit. For example, 9 months of 1000 gives
  // 9000 / 12 = 750.
  if (months <= 0 || months == 12) return credit;
  return ValueDivide(ValueTimesInt(credit, months), GomValue::FromInt(12));
}

bool ParallelIncomes(const CAangifte& person) {
  return AnsweredYesAt(person, path::kParallelIncomesQuestion);
}

// The wage the payer's labour credit is computed on; empty without wages.
GomValue WageForPayrollCredit(CBerekenen& calc) {
  CBox1* box1 = calc.Box1();
  // Empty without box 1, which LabourCredit turns into an empty credit.
  return box1 != nullptr ? box1->Loon().LoonBinnenland().LoonTegenwoordig().WageForPayrollCredit()
                         : EmptyAmount();
}

// The payer's credits added up before the cap.
GomValue UncappedPayrollCredits(CBerekenen& calc) {
  // Includes the payroll labour credit, which is empty when the benefit payer grants the credits
  // under parallel incomes.
  GomValue total = calc.AlgemeneHeffingsKorting();
  for (const GomValue& credit :
       {calc.OuderenKortingLH(), calc.ArbeidsKortingLH(), calc.LevensloopKorting(),
        calc.JongGehandicaptenkorting(), calc.AlleenStaandeOuderenKortingLH()}) {
    total.AddAssign(credit);
  }
  return total;
}

}  // namespace

// --- scaling and the income from work
// --------------------------------------------------------------

GomValue CBerekenen::CreditForLiableParts(const GomValue& credit) {
  if (!IsApplicable()) return EmptyAmount();
  // withAow is true here, so the AOW rate enters both the full rate and the liable premiums.
  return ScaleToLiableParts(credit, Amounts(), LiableRatesOf(*this), true);
}

GomValue CBerekenen::CreditForLiablePartsNoAow(const GomValue& credit) {
  if (!IsApplicable()) return EmptyAmount();
  return ScaleToLiableParts(credit, Amounts(), LiableRatesOf(*this), false);
}

GomValue CBerekenen::WorkIncome() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    if (box1 == nullptr) return EmptyAmount();
    CLoon& wages = box1->Loon();
    CInkomenZakelijk& business = box1->InkomenZakelijk();
    // ORDER: present wages, foreign wages from work, an entrepreneur's profit, other work.
    GomValue income = wages.LoonBinnenland().LoonTegenwoordig().InkomenTgwDienstbetrekking();
    income.AddAssign(Read(wages.LoonBuitenland().wBedragWerk_));
    income.AddAssign(Read(business.Winst().WinstAlsOndernemer().wBedrag_));
    income.AddAssign(business.OverigWerk().Inkomsten());
    return income;
  });
}

// --- the labour credit
// -----------------------------------------------------------------------------

GomValue CBerekenen::LabourCreditFirstStep(const GomValue& income) {
  if (!IsApplicable()) return EmptyAmount();
  // The leading :: reaches the free function that this member hides.
  return ::LabourCreditFirstStep(income, Amounts());
}

GomValue CBerekenen::LabourCreditSecondStep(const GomValue& income) {
  if (!IsApplicable()) return EmptyAmount();
  return ::LabourCreditSecondStep(income, Amounts());
}

GomValue CBerekenen::LabourCredit(const GomValue& income) {
  if (!IsApplicable() || income.IsEmpty()) return EmptyAmount();
  // The credit is computed unscaled, scaled to the liable parts, then rounded up again.
  return RoundUpToEuro(CreditForLiableParts(LabourCreditBeforeScaling(income, Amounts())));
}

GomValue CBerekenen::ArbeidsKortingIB() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue income = WorkIncome();
    // The payer may have granted more than the income from work gives.
    const GomValue payroll = ArbeidsKortingLH();
    const GomValue steps = ValueAdd(LabourCreditFirstStep(income), LabourCreditSecondStep(income));
    // The comparison uses the two uncapped steps before phase-out. For example, a payroll credit
    // of 1200 against steps of 1100 keeps 1200; otherwise the credit is computed afresh on the
    // income from work.
    return ValueGreater(payroll, steps) ? payroll : LabourCredit(income);
  });
}

// --- the general credit
// ----------------------------------------------------------------------------

GomValue CBerekenen::AlgemeneHeffingsKorting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const long full = Amounts().Get(tpGeneralCredit);
    const CAangifte& person = PersonReturn();
    CBox1* box1 = Box1();
    // Turning 65 with no income but the old-age pension: the credit for the months before the
    // birthday month, not scaled.
    const bool noOtherIncome = (box1 == nullptr || box1->HulpTotaaIinkomenBox1().IsEmpty()) &&
                               AmountAt(person, path::kSubstantialInterest).IsEmpty() &&
                               AnsweredNoAt(person, path::kAssetsQuestion);
    GomValue credit;
    if (Turns65InYear(*this) && noOtherIncome) {
      // For a birthday in April this gives the full credit × 3/12, with no scaling to liable
      // parts.
      credit = Times(GomValue::FromInt(full), (BirthDate().Month() - 1) / 12.0);
    } else {
      // In every other case, the full credit is scaled to the premiums the person is liable for.
      credit = CreditForLiableParts(GomValue::FromInt(full));
    }
    return RoundUpToEuro(FloorAtZero(credit));
  });
}

// --- the elderly credits
// ---------------------------------------------------------------------------

GomValue CBerekenen::OuderenKorting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    if (!Is65ByYearEnd(*this)) return EmptyAmount();
    const CAangifte& person = PersonReturn();
    GomValue income = EmptyAmount();
    if (HasOwnFigures(*this)) {
      // Own figures use the aggregate income of the overview. A partner who does not join uses the
      // partner income entered, if that entry applies.
      income = AmountAt(person, path::kOverviewAggregateIncome);
    } else if (AppliesAt(person, path::kPartnerIncomeEntered)) {
      income = AmountAt(person, path::kPartnerIncomeEntered);
    }
    const TaxParameters& amounts = Amounts();
    // An empty income is never above the limit, so it gets the high amount.
    const bool low =
        !income.IsEmpty() && ValueGreaterThanInt(income, amounts.Get(tpElderlyCreditIncomeLimit));
    const long full = low ? amounts.Get(tpElderlyCreditLow) : amounts.Get(tpElderlyCreditHigh);
    return RoundUpToEuro(FloorAtZero(CreditForLiablePartsNoAow(GomValue::FromInt(full))));
  });
}

GomValue CBerekenen::OuderenKortingLH() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // Only the filer or a joining partner gets this credit, always from the high amount, then pro
    // rata for the months aged 65.
    if (!Is65ByYearEnd(*this) || !HasOwnFigures(*this)) return EmptyAmount();
    const GomValue credit =
        CreditForLiablePartsNoAow(GomValue::FromInt(Amounts().Get(tpElderlyCreditHigh)));
    const int months = ::MonthsAged65(BirthDate(), CurrentTaxYear());
    return RoundUpToEuro(FloorAtZero(ForMonthsAged65(credit, months)));
  });
}

GomValue CBerekenen::AlleenStaandeOuderenKortingLH() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue credit = AmountAt(PersonReturn(), path::kSingleElderlyCredit);
    // Not floored: the page's credit is at least 0 already.
    return RoundUpToEuro(ForMonthsAged65(credit, ::MonthsAged65(BirthDate(), CurrentTaxYear())));
  });
}

// --- the other credits
// -----------------------------------------------------------------------------

GomValue CBerekenen::JongGehandicaptenkorting() {
  static CalcCache::Head head;
  // Taken as entered, with no scaling or rounding.
  return MemoAmount(head, [this] { return AmountAt(PersonReturn(), path::kYoungDisabledCredit); });
}

GomValue CBerekenen::LevensloopKorting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue claimed = AmountAt(PersonReturn(), path::kLifeCourseCredit);
    // Nothing, 0 or a negative claim gives an empty credit.
    if (!ValueGreater(claimed, Zero())) return EmptyAmount();
    return RoundUpToEuro(FloorAtZero(CreditForLiableParts(claimed)));
  });
}

GomValue CBerekenen::GroeneBeleggingen() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    const GomValue entered = AmountAt(person, path::kGreenInvestments);
    // Empty when the question does not apply or nothing is entered.
    if (!AppliesAt(person, path::kGreenInvestments) || entered.IsEmpty()) return EmptyAmount();
    // The person's share from the division; the whole amount while there is no division item.
    const GomValue share = ReadBelow(person, path::kGreenInvestmentsShare);
    const GomValue invested = share.IsUnset() ? entered : share;
    const GomValue credit =
        CreditForLiablePartsNoAow(Times(invested, Amounts().Get(tpGreenInvestmentRate)));
    return RoundUpToEuro(FloorAtZero(credit));
  });
}

GomValue CBerekenen::StandaardHeffingsKortingen() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    // Page credits are added as read, empty ones included.
    GomValue total = AlgemeneHeffingsKorting();
    // ORDER: as the overview adds them up.
    for (const GomValue& credit :
         {ArbeidsKortingIB(), AmountAt(person, path::kCombinationCredit),
          AmountAt(person, path::kSingleParentCredit), LevensloopKorting(), OuderenKorting(),
          ParentalLeaveCredit(person), AmountAt(person, path::kYoungDisabledCredit),
          AmountAt(person, path::kSingleElderlyCredit), GroeneBeleggingen()}) {
      total.AddAssign(credit);
    }
    return total;
  });
}

// --- payout to a partner with little tax
// ----------------------------------------------------------

GomValue CBerekenen::PayableCreditsTotal(const GomValue& share) {
  if (!IsApplicable()) return EmptyAmount();
  const CAangifte& person = PersonReturn();
  // Only the general credit is multiplied by the payable share; the others count in full.
  GomValue total = ValueMultiply(AlgemeneHeffingsKorting(), share);
  for (const GomValue& credit : {ArbeidsKortingIB(), ParentalLeaveCredit(person),
                                 AmountAt(person, path::kCombinationCredit), LevensloopKorting()}) {
    total.AddAssign(credit);
  }
  return total;
}

GomValue CBerekenen::PayableGeneralCreditShare() {
  if (!IsApplicable()) return AsCount(EmptyAmount());
  const TaxParameters& amounts = Amounts();
  const double standard = amounts.Get(tpPayableShareDefault);
  const CAangifte& person = PersonReturn();
  // Without a marital-status component of that class, no long partnership is found, so the
  // standard share applies.
  auto* status = dynamic_cast<CBurgerlijkeStaat*>(ChildAtPath(person, path::kMaritalStatus));
  const bool longPartner = status != nullptr && status->HasPartnerOverSixMonths();
  // An applicable payout question that is not answered yes counts as a refusal, so an unanswered
  // one does too.
  const bool payoutRefused =
      AppliesAt(person, path::kPayoutQuestion) && !AnsweredYesAt(person, path::kPayoutQuestion);
  // AsCount keeps the share from being rounded as money.
  if (!longPartner || payoutRefused) return AsCount(Rate(standard));
  return AsCount(Rate(
      PayableShareByBirth(amounts, BirthDate(), AnsweredYesAt(person, path::kYoungChildQuestion))));
}

// --- the payer's credits
// ---------------------------------------------------------------------------

GomValue CBerekenen::PayrollCreditsWithLabour() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = AlgemeneHeffingsKorting();
    for (const GomValue& credit :
         {LabourCredit(WageForPayrollCredit(*this)), OuderenKortingLH(), LevensloopKorting(),
          JongGehandicaptenkorting(), AlleenStaandeOuderenKortingLH()}) {
      total.AddAssign(credit);
    }
    return total;
  });
}

// Unlike the version with labour, this total also leaves out the life-course credit.
GomValue CBerekenen::PayrollCreditsWithoutLabour() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = AlgemeneHeffingsKorting();
    for (const GomValue& credit :
         {OuderenKortingLH(), JongGehandicaptenkorting(), AlleenStaandeOuderenKortingLH()}) {
      total.AddAssign(credit);
    }
    return total;
  });
}

bool CBerekenen::PayrollLabourCreditApplies() {
  static CalcCache::Head head;
  // The credits go with the payer, of the wages or of the benefits, that can grant more of them.
  return MemoTruth(head,
                   [this] {
                     // The labour-credit side, the wage payer, wins when the two capped amounts
                     // are equal.
                     return ValueLessOrEqual(
                         ValueMin(PayrollCreditsWithoutLabour(), TaxOnHighestBenefitRow()),
                         ValueMin(PayrollCreditsWithLabour(), TaxOnHighestWageRow()));
                   })
      .IsTrue();
}

GomValue CBerekenen::PayrollCreditsCapped() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    return PayrollLabourCreditApplies()
               ? ValueMin(PayrollCreditsWithLabour(), TaxOnHighestWageRow())
               : ValueMin(PayrollCreditsWithoutLabour(), TaxOnHighestBenefitRow());
  });
}

GomValue CBerekenen::ArbeidsKortingLH() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // When the benefit payer grants the credits under parallel incomes, the payroll labour credit
    // is empty.
    if (ParallelIncomes(PersonReturn()) && !PayrollLabourCreditApplies()) return EmptyAmount();
    return LabourCredit(WageForPayrollCredit(*this));
  });
}

GomValue CBerekenen::TotaalHefKortLH() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue total = UncappedPayrollCredits(*this);
    const GomValue capped = PayrollCreditsCapped();
    // The cap applies only with parallel incomes and only when the total is above it.
    return ParallelIncomes(PersonReturn()) && ValueGreater(total, capped) ? capped : total;
  });
}

GomValue CBerekenen::VISTotaalHefkortGemaximeerd() {
  if (!IsApplicable()) return Flag(false);
  // The question of the person on screen, the figures of this calculation.
  const ModelRoot* root = RootOf(*this);
  // Without a root or a current return, the flag is false.
  const CAangifte* shown = root != nullptr ? root->CurrentReturn() : nullptr;
  return Flag(shown != nullptr && ParallelIncomes(*shown) &&
              ValueGreater(UncappedPayrollCredits(*this), PayrollCreditsCapped()));
}
