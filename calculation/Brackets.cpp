/*
 * Splits an amount over the four box 1 brackets and turns the parts into tax, premium and display
 * figures for one person. BracketPart walks the amount up through the limits that CBelastingTabel
 * builds from the tax parameters and the person's birth date. The income-tax side puts the box 1
 * taxable income through the brackets. The wage-tax side puts the wage income through them, or
 * each wage and benefit row apart when parallel incomes are declared. The tax on the highest wage
 * or benefit row is computed as if that row were the whole income. Each memoised member keeps its
 * own static cache head, passed to MemoAmount or MemoTruth.
 */
#include "calculation/Brackets.h"

#include <array>
#include <cmath>

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "core/components/CAangifte.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/common/ValueHelpers.h"

using namespace calc;

// --- plain arithmetic ----------------------------------------------------------------------------

GomValue BracketPart(const GomValue& x, int bracket, const BracketLimits& limits) {
  // Worked example with limit1 20000, width2 15000, width3 20000 and x 50000: bracket 0 gives
  // 20000, then rest is 30000 and bracket 1 gives 15000, then rest is 15000 and bracket 2 gives
  // 15000. Bracket 3 gets the rest less width3, floored, so 0. An x of 0 or below fails every
  // "greater than zero" test and falls through the floors to 0.
  if (x.IsEmpty()) return EmptyAmount();
  if (ValueGreater(x, Zero()) && bracket == 0) return ValueMin(x, limits.limit1);
  GomValue rest = FloorAtZero(ValueSubtract(x, limits.limit1));
  if (ValueGreater(rest, Zero()) && bracket == 1) return ValueMin(rest, limits.width2);
  rest = FloorAtZero(ValueSubtract(rest, limits.width2));
  if (ValueGreater(rest, Zero()) && bracket == 2) return ValueMin(rest, limits.width3);
  return FloorAtZero(ValueSubtract(rest, limits.width3));
}

// std::array::at throws std::out_of_range for a bracket outside 0 to 3.
double BracketRate(const TaxParameters& amounts, int bracket) {
  // ORDER: brackets 1 to 4.
  static constexpr std::array kRates = {tpBracket1Rate, tpBracket2Rate, tpBracket3Rate,
                                        tpBracket4Rate};
  return amounts.Get(kRates.at(static_cast<std::size_t>(bracket)));
}

long Bracket2Limit(const TaxParameters& amounts, bool bornBefore1946) {
  return bornBefore1946 ? amounts.Get(tpBracket2LimitBornBefore1946) : amounts.Get(tpBracket2Limit);
}

// --- the bracket table ---------------------------------------------------------------------------

bool CBelastingTabel::IsApplicable() { return Parent()->IsApplicable(); }

bool CBelastingTabel::BornBefore1946() {
  // The static_cast requires that the table's parent is a CBerekenen.
  const GomValue birth = static_cast<CBerekenen&>(*Parent()).BirthDate();
  return IsApplicable() && ValueLess(birth, GomValue::FromDate(1, 1, 1946));
}

GomValue CBelastingTabel::Bracket2Limit() {
  if (!IsApplicable()) return EmptyAmount();
  // The leading :: reaches the free function, which this member hides.
  return GomValue::FromInt(::Bracket2Limit(CBerekenen::Amounts(), BornBefore1946()));
}

GomValue CBelastingTabel::Bracket2Width() {
  if (!IsApplicable()) return EmptyAmount();
  // Bracket 2 runs from the common first limit to this person's own second limit.
  return ValueMinusInt(Bracket2Limit(), CBerekenen::Amounts().Get(tpBracket1Limit));
}

GomValue CBelastingTabel::Bracket3Width() {
  if (!IsApplicable()) return EmptyAmount();
  // The third limit is the same for everyone, so a later second limit narrows bracket 3 by the
  // same amount.
  return ValueSubtract(GomValue::FromInt(CBerekenen::Amounts().Get(tpBracket3Limit)),
                       Bracket2Limit());
}

BracketLimits CBelastingTabel::Limits() {
  return {GomValue::FromInt(CBerekenen::Amounts().Get(tpBracket1Limit)), Bracket2Width(),
          Bracket3Width()};
}

// --- premium maximum -----------------------------------------------------------------------------

GomValue CBerekenen::PremiumMaximum() {
  if (!IsApplicable()) return EmptyAmount();
  // The first limit plus the bracket 2 width is the person's own second limit, the top of brackets
  // 1 and 2.
  return IntPlusValue(Amounts().Get(tpBracket1Limit), BelastingTabel().Bracket2Width());
}

GomValue CBerekenen::CapToPremiumMaximum(const GomValue& x) {
  // An Unset input gives empty; an empty but set input counts as 0 and so yields 0 after the cap.
  if (!IsApplicable() || x.IsUnset()) return EmptyAmount();
  return ValueMin(EmptyAsZero(x), PremiumMaximum());
}

GomValue CBerekenen::GemaximaliseerdPremieInkomen() {
  return CapToPremiumMaximum(TaxableIncomeBox1AtLeastZero());
}

// --- income-tax side -----------------------------------------------------------------------------

GomValue CBerekenen::IncomeBracketPart(int bracket) {
  return BracketPart(BelastbaarInkomenBox1(), bracket, BelastingTabel().Limits());
}

GomValue CBerekenen::IncomeBracketTax(int bracket) {
  // Each bracket is rounded down to whole euros on its own, so TotaalTariefIB adds up four rounded
  // amounts.
  return RoundDownToEuro(Times(IncomeBracketPart(bracket), BracketRate(Amounts(), bracket)));
}

GomValue CBerekenen::SchijfIB1() {
  static CalcCache::Head head;
  // Bracket 1 keeps a 0, while brackets 2 to 4 pass through ZeroAsEmpty.
  return MemoAmount(head, [this] { return IncomeBracketPart(0); });
}

namespace {
// Brackets 2 to 4 of the income-tax side show nothing rather than 0.
GomValue ZeroAsEmpty(const GomValue& part) {
  // An empty part stays empty; only a set 0 is replaced.
  return ValueEqualsInt(part, 0) && !part.IsEmpty() ? EmptyAmount() : part;
}
}  // namespace

GomValue CBerekenen::SchijfIB2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ZeroAsEmpty(IncomeBracketPart(1)); });
}

GomValue CBerekenen::SchijfIB3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ZeroAsEmpty(IncomeBracketPart(2)); });
}

GomValue CBerekenen::SchijfIB4() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ZeroAsEmpty(IncomeBracketPart(3)); });
}

GomValue CBerekenen::SchijfIB1en2() {
  static CalcCache::Head head;
  return MemoAmount(
      head, [this] { return RoundDownToEuro(FloorAtZero(ValueAdd(SchijfIB1(), SchijfIB2()))); });
}

GomValue CBerekenen::TotaalTariefIB() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = EmptyAmount();
    for (int bracket = 0; bracket < 4; ++bracket) total.AddAssign(IncomeBracketTax(bracket));
    return total;
  });
}

GomValue CBerekenen::PremieIB1en2() {
  static CalcCache::Head head;
  // The premium is charged on brackets 1 and 2 only, at the income-tax premium rate.
  return MemoAmount(
      head, [this] { return RoundDownToEuro(ValueMultiply(SchijfIB1en2(), BelastingPremie())); });
}

// --- wage-tax side -------------------------------------------------------------------------------

GomValue CBerekenen::WageTaxIncome() {
  // Stays Unset when the calculation does not apply, when the filer has no box 1, or when no
  // partner income applies.
  GomValue income;  // Unset: no wage income to put through the brackets
  if (!IsApplicable()) return income;
  CBox1* box1 = Box1();
  const bool filer = PersonReturn().IsDeclarant();
  // The filer, or a partner who joins the request, uses the wages for wage tax from box 1. A
  // partner who does not join uses the partner income entered for that person.
  if (filer || RequestIsJoint(*this)) {
    if (box1 != nullptr) income = box1->Loon().LoonBinnenland().TotaalVoorLoonHeffing();
  } else if (AppliesAt(PersonReturn(), path::kPartnerIncomeEntered)) {
    income = AmountAt(PersonReturn(), path::kPartnerIncomeEntered);
  }
  return income;
}

GomValue CBerekenen::WageBracketPart(int bracket) {
  const BracketLimits limits = BelastingTabel().Limits();
  CBox1* box1 = Box1();
  // With parallel incomes, each of the four rows of present wages and earlier benefits starts at
  // bracket 1 again. For example, two rows of 20000 with limit1 20000 give bracket 0 a total of
  // 40000, where one income of 40000 would give 20000.
  if (box1 != nullptr && box1->Loon().LoonBinnenland().ParallelInkomstenVraag().AnswerIsYes()) {
    // Several incomes at once: each row goes through the brackets by itself.
    CLoonBinnenland& domestic = box1->Loon().LoonBinnenland();
    GomValue sum = EmptyAmount();
    for (CBinnenlandBlok* block :
         {static_cast<CBinnenlandBlok*>(&domestic.LoonTegenwoordig()),
          static_cast<CBinnenlandBlok*>(&domestic.Uitkeringen().LoonVroeger())}) {
      for (int row = 0; row < 4; ++row) {
        sum.AddAssign(BracketPart(Read(block->DomesticRow(row).wBedrag_), bracket, limits));
      }
    }
    return sum;
  }
  return BracketPart(WageTaxIncome(), bracket, limits);
}

GomValue CBerekenen::WageBracketTax(int bracket) {
  // One cache head per bracket; at() throws for a bracket outside 0 to 3.
  static std::array<CalcCache::Head, 4> heads;
  return MemoAmount(heads.at(static_cast<std::size_t>(bracket)), [this, bracket] {
    return RoundDownToEuro(Times(WageBracketPart(bracket), BracketRate(Amounts(), bracket)));
  });
}

GomValue CBerekenen::SchijfLB1() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return WageBracketPart(0); });
}

GomValue CBerekenen::SchijfLB2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return WageBracketPart(1); });
}

GomValue CBerekenen::SchijfLB3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return WageBracketPart(2); });
}

GomValue CBerekenen::SchijfLB4() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return WageBracketPart(3); });
}

GomValue CBerekenen::SchijfLB1en2() {
  static CalcCache::Head head;
  // Unlike SchijfIB1en2, the sum is neither floored nor rounded.
  return MemoAmount(head, [this] { return ValueAdd(SchijfLB1(), SchijfLB2()); });
}

GomValue CBerekenen::PremieLB1en2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // A person not insured for any premium owes no premium, so the figure is empty rather than 0.
    if (!IsInsuredForAnyPremium()) return EmptyAmount();
    return RoundDownToEuro(ValueMultiply(SchijfLB1en2(), BelastingPremieLH()));
  });
}

GomValue CBerekenen::TotaalLB() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = EmptyAmount();
    // Four separately rounded bracket taxes, plus the wage-tax premium on brackets 1 and 2.
    for (int bracket = 0; bracket < 4; ++bracket) total.AddAssign(WageBracketTax(bracket));
    total.AddAssign(PremieLB1en2());
    return total;
  });
}

GomValue CBerekenen::VISPremieBedragLHIsAfgerond() {
  static CalcCache::Head head;
  return MemoTruth(head, [this] {
    if (!VISPremieVolksverzekeringen().IsTrue()) return false;
    // The rate cut to 4 decimals after adding a half, applied to the same wages.
    const double rate = std::trunc(BelastingPremieLH().NumberValue() * 10000 + 0.5) / 10000;
    const GomValue premium = RoundDownToEuro(Times(SchijfLB1en2(), rate));
    return ValueNotEquals(premium, PremieLB1en2());
  });
}

GomValue CBerekenen::VISLetOpLH() {
  return Flag(VISPremieBedragLHIsAfgerond().IsTrue() || VISGedeeltelijkPremieplichtig().IsTrue());
}

GomValue CBerekenen::VISGegevenLoonheffingen() {
  // True when either the artist or the buy-off wage-tax entry applies on the person's return.
  return Flag(IsApplicable() && (AppliesAt(PersonReturn(), path::kArtistWageTax) ||
                                 AppliesAt(PersonReturn(), path::kBuyOffWageTax)));
}

GomValue CBerekenen::VISAfwijkendeLoonheffing() {
  static CalcCache::Head head;
  // True as soon as any deviating wage tax is entered. This member has no IsApplicable check.
  return MemoTruth(head,
                   [this] { return !AmountAt(PersonReturn(), path::kDeviatingWageTax).IsEmpty(); });
}

// --- the highest wage and benefit rows
// -------------------------------------------------------------

GomValue CBerekenen::TaxOnHighestRow(const GomValue& highest) {
  // Unlike IncomeBracketTax, the running total is rounded down after each bracket is added, not
  // each bracket's own share.
  const BracketLimits limits = BelastingTabel().Limits();
  GomValue tax = EmptyAmount();
  for (int bracket = 0; bracket < 4; ++bracket) {
    tax.AddAssign(Times(BracketPart(highest, bracket, limits), BracketRate(Amounts(), bracket)));
    tax = RoundDownToEuro(tax);
  }
  // The income-tax premium rate, not the wage-tax one.
  const GomValue premiumRate = BelastingPremie();
  // Only brackets 1 and 2 carry the premium, as in PremieIB1en2.
  for (int bracket = 0; bracket < 2; ++bracket) {
    tax.AddAssign(ValueMultiply(BracketPart(highest, bracket, limits), premiumRate));
    tax = RoundDownToEuro(tax);
  }
  return tax;
}

GomValue CBerekenen::TaxOnHighestWageRow() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    if (box1 == nullptr) return EmptyAmount();
    // The present-wages block supplies its own highest row amount.
    return TaxOnHighestRow(box1->Loon().LoonBinnenland().LoonTegenwoordig().HighestRowAmount());
  });
}

GomValue CBerekenen::TaxOnHighestBenefitRow() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    if (box1 == nullptr) return EmptyAmount();
    CUitkeringenBlok& benefits = box1->Loon().LoonBinnenland().Uitkeringen().LoonVroeger();
    // The benefit block has no highest-row operation of its own: the largest visible row.
    GomValue highest = Zero();
    for (int row = 0; row < 4; ++row) {
      highest = ValueMax(highest, Read(benefits.DomesticRow(row).wBedrag_));
    }
    return TaxOnHighestRow(highest);
  });
}
