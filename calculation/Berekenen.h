#pragma once
// The calculation of one person: the child "berekenen" of each person's return. There is no
// calculation pass and nothing is stored: every figure is a computed member, pulled by name by
// the screens, print layouts and message templates, memoised in the calculation cache until the
// next change of a stored value, and empty until the whole request is done.
//   aangever / partner (the person's return)
//     berekenen (CBerekenen: 87 computed members)
//       premieAOW  premieANW  premieAWBZ (CPremieVerz family, Premiums.h)
//       belastingTabel (CBelastingTabel, Brackets.h)
// The members are spread over files by family: box-1 income and deductions (Box1Income.cpp), the
// premiums (Premiums.cpp), the brackets (Brackets.cpp), boxes 2 and 3 (Boxes23.cpp), the credits
// (Credits.cpp), the wage tax (WageTax.cpp), the relief for foreign income (ForeignRelief.cpp)
// and the totals (Totals.cpp). The outcome of the request is the overview's (Overview.h).
#include "core/components/CAangifte.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/common/RequestReads.h"

class CBelastingTabel;
class CBox1;
class CPersoon;
class CPremieVerz;

class CBerekenen : public Component, public PersonCalculation {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (87 function rows)

  // The request (handed over by the product) tells whether every person's part of it is done.
  explicit CBerekenen(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "premieAOW", "premieANW", "premieAWBZ", "belastingTabel".
  void CreateChildren() override;
  // Memoised: the person's return applies and every return of the request is done.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // --- virtual operations, in slot order ------------------------------------------------------
  virtual GomValue PVBelasting();
  virtual GomValue TaxableIncomeBox1AtLeastZero();
  virtual GomValue InsuredIncome();
  virtual GomValue InsuredIncomeReduction();
  virtual GomValue LiabilityStartDate();
  virtual GomValue LiabilityEndDate();
  virtual GomValue VISPremieVolksverzekeringen();

  // --- wage tax, credits, relief and totals (built with their own work; empty until then) ----
  GomValue EDIVerschuldigdeBelastingPartner();
  GomValue TotaalLHBerekend();
  GomValue TotaalLoonheffing();
  GomValue AlgemeneHeffingsKorting();
  GomValue Inkomstenbelasting();
  GomValue TotaalIB();
  GomValue TotaalDubbelBox1();
  GomValue TotaalIBPV();
  GomValue VerrekenenBuitBronLoon();
  GomValue VerrekenenBuitBronSport();
  GomValue VerrekenenBuitBronDividend();
  GomValue VrijstellingBuitBronOverig();
  GomValue VISPremieTotaalIsAfgerond();
  // The profit entered on the person's contribution page (calculation/zvw/Zvw.cpp).
  GomValue BijdrageZVW();
  GomValue TeruggaafHeffingskorting();
  GomValue TotaalBelasting();
  GomValue OuderenKorting();
  GomValue OuderenKortingLH();
  GomValue AlleenStaandeOuderenKortingLH();
  GomValue ArbeidsKortingLH();
  GomValue ArbeidsKortingIB();
  GomValue LevensloopKorting();
  GomValue JongGehandicaptenkorting();
  GomValue GroeneBeleggingen();
  GomValue StandaardHeffingsKortingen();
  GomValue TotaalHefKortLH();
  GomValue VISTotaalHefkortGemaximeerd();

  // --- credits (Credits.cpp) and the wage tax (WageTax.cpp): operations without a row --------
  // A full credit scaled to the parts of tax and premiums the person is liable for, rounded up,
  // at most the credit; the second without the old-age pension part (not memoised).
  GomValue CreditForLiableParts(const GomValue& credit) override;
  GomValue CreditForLiablePartsNoAow(const GomValue& credit) override;
  // Memoised: wages, foreign wages from work, an entrepreneur's profit and other work.
  GomValue WorkIncome() override;
  // The labour credit for an income from work and its two steps (not memoised; empty for an
  // empty income).
  GomValue LabourCreditFirstStep(const GomValue& income);
  GomValue LabourCreditSecondStep(const GomValue& income);
  GomValue LabourCredit(const GomValue& income);
  // Memoised: what the payer of the wage grants, with and without the labour credit; whether the
  // wage's payer (rather than the benefit's) grants them; their total capped at the tax withheld.
  GomValue PayrollCreditsWithLabour();
  GomValue PayrollCreditsWithoutLabour();
  [[nodiscard]] bool PayrollLabourCreditApplies();
  GomValue PayrollCreditsCapped();
  // The credits that may be paid out for a share of the general credit (not rounded), and that
  // share for this person (a fraction, the amount flag off); neither memoised.
  GomValue PayableCreditsTotal(const GomValue& share) override;
  GomValue PayableGeneralCreditShare();

  // --- relief for foreign income (ForeignRelief.cpp) and the totals (Totals.cpp) -------------
  // The box-1 tax on a foreign income, in proportion to the box-1 income, rounded up (not
  // memoised; 0 when the taxable box-1 income is 0 or below).
  GomValue ForeignReliefByRatio(const GomValue& foreignIncome);
  // Memoised: the relief of box 1 plus the foreign credits and exemption of boxes 2 and 3.
  GomValue ForeignReliefTotal();
  // Memoised: TotaalIBPV (the tax and premiums of box 1).
  GomValue TaxAndPremiumsBox1();
  // Memoised: the credits above the total tax, at least 0; empty without credits.
  GomValue ExcessCredits();
  // Memoised: the tax after credits of the partner who does not join the request, from the income
  // the filer entered for the partner (always the partner's, whichever calculation asks).
  GomValue PartnerTaxAfterCredits();
  // The income-tax bracket tax (bracket 0 to 3), rounded down; no applicability test.
  GomValue IncomeBracketTax(int bracket);

  // --- premiums (Premiums.cpp) ----------------------------------------------------------------
  GomValue BelastingPremie();    // rate, income-tax side (not memoised)
  GomValue BelastingPremieLH();  // rate, wage-tax side (not memoised)
  GomValue VISGedeeltelijkPremieplichtig();
  // Memoised count: the days from LiabilityStartDate to LiabilityEndDate in a 360-day year.
  GomValue DaysInYearFromBirth();
  // Memoised: applicable and not both insurance questions answered N.
  [[nodiscard]] bool IsInsuredForAnyPremium();

  // --- brackets (Brackets.cpp) ----------------------------------------------------------------
  GomValue TariefLB1() { return WageBracketTax(0); }
  GomValue TariefLB2() { return WageBracketTax(1); }
  GomValue TariefLB3() { return WageBracketTax(2); }
  GomValue TariefLB4() { return WageBracketTax(3); }
  GomValue SchijfLB1();
  GomValue SchijfLB2();
  GomValue SchijfLB3();
  GomValue SchijfLB4();
  GomValue SchijfLB1en2();
  GomValue PremieLB1en2();
  GomValue TotaalLB();
  GomValue TotaalTariefIB();
  GomValue SchijfIB1();
  GomValue SchijfIB2();
  GomValue SchijfIB3();
  GomValue SchijfIB4();
  GomValue SchijfIB1en2();
  GomValue PremieIB1en2();
  GomValue GemaximaliseerdPremieInkomen();  // not memoised
  GomValue VISGegevenLoonheffingen();       // not memoised
  GomValue VISLetOpLH();                    // not memoised
  GomValue VISPremieBedragLHIsAfgerond();
  GomValue VISAfwijkendeLoonheffing();
  // Empty while not applicable: the upper limit of bracket 2 for this person; X capped at it (an
  // empty X as 0; empty for an Unset X).
  GomValue PremiumMaximum();
  GomValue CapToPremiumMaximum(const GomValue& x);
  // The wage income the wage-tax brackets run on: the person's wages and benefits; for a partner
  // who does not join, the income the filer entered; Unset when there is none.
  GomValue WageTaxIncome();
  // Memoised: the bracket tax on the highest wage row / benefit row with the premiums over
  // brackets 1 and 2 (read by the payroll credits).
  GomValue TaxOnHighestWageRow();
  GomValue TaxOnHighestBenefitRow();

  // --- box 1 (Box1Income.cpp) -----------------------------------------------------------------
  GomValue AftrekBox1();
  GomValue BelastbaarInkomenBox1();
  GomValue VISMeerDan1Post();  // not memoised
  GomValue TotaalAftrek();
  GomValue SaldoWoning();
  GomValue SaldoWoningAbs();  // not memoised
  GomValue AftrekGeringeSchuld();
  GomValue VISAftrekGeringeSchuld();  // not memoised
  GomValue InkomenBox1();
  GomValue InkomenBox1SubTotaal();
  GomValue NietVerdeelPostenBijtellingLeegToNul();
  GomValue VISSubTotaalInkomen();
  GomValue VISAftrekPosten();
  GomValue InkomstenWerkWoning();  // not memoised
  // Memoised: the income the elderly supplement of box 3 is tested against.
  GomValue ElderlySupplementIncome() override;
  // Memoised: box-1 income less the deductions, plus the exempt income.
  GomValue IncomeForCreditPayout();

  // --- boxes 2 and 3 (Boxes23.cpp) -------------------------------------------------------------
  GomValue BelastbaarInkomenBox2();
  GomValue BelastbaarInkomenBox2MinimaalNul();
  GomValue InkomenBox2();
  GomValue BelastingBox2();
  GomValue AftrekBox2();
  GomValue InkomstenBelastingBox2();
  GomValue VerrekenenBuitBronBox2();
  GomValue BelastbaarInkomenBox3();
  GomValue InkomenBox3();
  GomValue TotaalDubbelBox3();
  GomValue BelastingBox3();
  GomValue AftrekBox3();
  GomValue InkomstenBelastingBox3();
  GomValue VrijstellingBuitInkomstenBox3();
  GomValue VerrekenenBuitBronBox3();
  GomValue CorrBelInkSparenBeleggenBox3();
  GomValue RendementGrondslagBinBox3();
  GomValue RendementGrondslagBuitBox3();
  // Memoised: BelastingBox3 less the exemption, rounded down, at least 0.
  GomValue TaxBox3AfterExemption();

  // --- children and neighbours ----------------------------------------------------------------
  CPremieVerz& PremieAOW() const;
  CPremieVerz& PremieANW() const;
  CPremieVerz& PremieAWBZ() const;
  CBelastingTabel& BelastingTabel() const;
  // The person's return (the parent) and its pages; null while a page is not there.
  CAangifte& PersonReturn() const;
  CPersoon* Persoon() const;
  CBox1* Box1() const;
  // The birth date (a Date; empty when unknown).
  GomValue BirthDate() const;
  // The tax-year amounts (all 0 before they were loaded).
  static const TaxParameters& Amounts();

 private:
  // The memoised evaluation of a member on this calculation.
  template <class Compute>
  GomValue Memo(CalcCache::Head& head, Compute&& compute) {
    return CalcCache::Instance().Memoise(head, *this, compute);
  }
  // The member's value when the calculation applies, else the empty amount (memoised or not).
  template <class Compute>
  GomValue MemoAmount(CalcCache::Head& head, Compute&& compute);
  template <class Compute>
  GomValue MemoTruth(CalcCache::Head& head, Compute&& compute);

  GomValue WageBracketPart(int bracket);
  GomValue WageBracketTax(int bracket);
  GomValue IncomeBracketPart(int bracket);
  GomValue TaxOnHighestRow(const GomValue& highest);
  // The total of the deductions: the divided one when the division applies, else the entered.
  GomValue DeductionsTotal();

  const RequestFacts& request_;
  ComponentArray premieAOW_;
  ComponentArray premieANW_;
  ComponentArray premieAWBZ_;
  ComponentArray belastingTabel_;
};

template <class Compute>
GomValue CBerekenen::MemoAmount(CalcCache::Head& head, Compute&& compute) {
  return Memo(head,
              [&] { return IsApplicable() ? compute() : GomValue::WithKind(ValueKind::Number); });
}

template <class Compute>
GomValue CBerekenen::MemoTruth(CalcCache::Head& head, Compute&& compute) {
  return Memo(head, [&] { return GomValue::FromBool(IsApplicable() && compute()); });
}
