/*
 * Computes the outcome page of one person's return from that person's calculation page
 * (CBerekenen), which is found under the same parent through path::kCalculation. From it the page
 * derives the balance of income tax less wage tax and dividend tax, the provisional assessment and
 * refund, the aggregate income, the rates and bracket taxes, and the flags and warnings the
 * screens show. Almost every member first asks IsApplicable. It is false until every return of the
 * request is done, and for a partner it stays false unless the request is joint. Then a figure
 * comes out empty and a flag false. Screens reach the members through kOverzichtRows by index, and
 * ACTUitkomstGezien records that the outcome was seen.
 */
#include "calculation/Overview.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "calculation/zvw/ZvwOverview.h"
#include "core/components/ChildArrays.h"
#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/AnnuityPremiums.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Wages.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/oversit/OverSit.h"

using namespace calc;

namespace {

// The age on a day of the tax year of a person born on the date; -1 without a birth date.
int AgeOn(const GomValue& born, int day, int month) {
  // Callers only compare the result with exact ages, so the -1 for an empty or unset birth date
  // never matches.
  if (born.IsEmpty() || born.IsUnset()) return -1;
  // The age is the difference in years, less one if the birthday comes after the given day. For
  // someone born on 15 March, 65 years before the tax year, this gives 64 on 31 January (month 3
  // is after 1) and 65 on 31 December.
  int age = CurrentTaxYear() - born.Year();
  if (born.Month() > month || (born.Month() == month && born.Day() > day)) --age;
  return age;
}

// Entered and not 0 (an empty amount counts as absent).
bool Present(const GomValue& amount) { return !amount.IsEmpty() && !ValueEqualsInt(amount, 0); }

// The opposite of Present, used where an amount must be absent for a warning to show.
bool EmptyOrZero(const GomValue& amount) { return amount.IsEmpty() || ValueEqualsInt(amount, 0); }

// A 0 subtracted from an empty term comes out as -0, which a screen would show with its sign.
GomValue WithoutNegativeZero(const GomValue& amount) {
  // Adding the integer 0 turns a -0 into 0; an empty amount is returned as it is.
  return amount.IsEmpty() ? amount : ValueAdd(amount, GomValue::FromInt(0));
}

}  // namespace

// --- member table ------------------------------------------------------------------------------

// ORDER: the member index is how screens and print layouts address a member.
constexpr MemberEntry kOverzichtRows[] = {
    AttributeRow<&COverzicht::bDone_>("bDone"),
    FunctionRow<&COverzicht::IBPVMinLHPVMinVoorheffing>("IBPVMinLHPVMinVoorheffing"),
    FunctionRow<&COverzicht::BedragVoorlopigeAanslag>("BedragVoorlopigeAanslag"),
    FunctionRow<&COverzicht::AbsBedragVoorlopigeAanslag>("AbsBedragVoorlopigeAanslag"),
    FunctionRow<&COverzicht::BedragTeruggaaf>("BedragTeruggaaf"),
    FunctionRow<&COverzicht::VerzamelInkomen>("VerzamelInkomen"),
    FunctionRow<&COverzicht::PercSchijf1>("PercSchijf1"),
    FunctionRow<&COverzicht::PercSchijf2>("PercSchijf2"),
    FunctionRow<&COverzicht::PercSchijf3>("PercSchijf3"),
    FunctionRow<&COverzicht::PercSchijf4>("PercSchijf4"),
    FunctionRow<&COverzicht::PercBelastingAB>("PercBelastingAB"),
    FunctionRow<&COverzicht::PercBelastingVermogen>("PercBelastingVermogen"),
    FunctionRow<&COverzicht::TariefIB1>("TariefIB1"),
    FunctionRow<&COverzicht::TariefIB2>("TariefIB2"),
    FunctionRow<&COverzicht::TariefIB3>("TariefIB3"),
    FunctionRow<&COverzicht::TariefIB4>("TariefIB4"),
    FunctionRow<&COverzicht::VisLHVoorheffing>("VisLHVoorheffing"),
    FunctionRow<&COverzicht::VisTotaalLoonheffing>("VisTotaalLoonheffing"),
    FunctionRow<&COverzicht::VISvoorheffingTotaal>("VISvoorheffingTotaal"),
    FunctionRow<&COverzicht::VisVoorlopigeIBPV>("VisVoorlopigeIBPV"),
    FunctionRow<&COverzicht::VisVoorlopigeIBPVBetalen>("VisVoorlopigeIBPVBetalen"),
    FunctionRow<&COverzicht::VisVoorlopigeIBPVKrijgen>("VisVoorlopigeIBPVKrijgen"),
    FunctionRow<&COverzicht::VisBedragVoorlopigeAanslagTekst>("VisBedragVoorlopigeAanslagTekst"),
    FunctionRow<&COverzicht::VISLetOpBerekendeLoonHeffing>("VISLetOpBerekendeLoonHeffing"),
    FunctionRow<&COverzicht::VISHefkortNietGemaximeerd>("VISHefkortNietGemaximeerd"),
    FunctionRow<&COverzicht::VISHefkortGemaximeerd>("VISHefkortGemaximeerd"),
    FunctionRow<&COverzicht::VISMogelijkBetalen>("VISMogelijkBetalen"),
    FunctionRow<&COverzicht::VISSchijfLB2>("VISSchijfLB2"),
    FunctionRow<&COverzicht::VISSchijfLB3>("VISSchijfLB3"),
    FunctionRow<&COverzicht::VISSchijfLB4>("VISSchijfLB4"),
    FunctionRow<&COverzicht::VISFoutInBerekening>("VISFoutInBerekening"),
    FunctionRow<&COverzicht::WRNNulAanslag>("WRNNulAanslag"),
    FunctionRow<&COverzicht::WRNGeenVoorlopigeAanslag>("WRNGeenVoorlopigeAanslag"),
    FunctionRow<&COverzicht::TXTGrens_Aanslag>("TXTGrens_Aanslag"),
    FunctionRow<&COverzicht::TXTGrens_Teruggaaf>("TXTGrens_Teruggaaf"),
    FunctionRow<&COverzicht::ACTUitkomstGezien>("ACTUitkomstGezien"),
};
// The count is pinned, so adding or removing a row fails to compile until the count is updated,
// and every row after the change moves to a new index.
static_assert(std::size(kOverzichtRows) == 36);
// The chain to Component's table puts the base members after these rows in the lookup.
constinit const MemberTable COverzicht::kMemberTable{kOverzichtRows, &Component::kMemberTable};

// --- tree --------------------------------------------------------------------------------------

void COverzicht::CreateChildren() {
  // ORDER: overzichtZvw, overzZvw.
  CreateSingleChild<COverzichtZvw>(overzichtZvw_, "overzichtZvw", this);
  CreateSingleChild<COverzZvw>(overzZvw_, "overzZvw", this);
}

COverzichtZvw& COverzicht::OverzichtZvw() const {
  // At(0) needs CreateChildren to have run; each of the two child arrays holds exactly one child.
  return static_cast<COverzichtZvw&>(overzichtZvw_.At(0));
}
COverzZvw& COverzicht::OverzZvw() const { return static_cast<COverzZvw&>(overzZvw_.At(0)); }

bool COverzicht::IsApplicable() {
  static CalcCache::Head head;
  // The static head is shared by every instance; MemoisedTruth is given *this, so the cached truth
  // is kept per object.
  return MemoisedTruth(head, *this, [this] {
    if (!Component::IsApplicable() || !request_.AllReturnsDone()) return false;
    // A partner who does not join the request has no outcome of his own.
    auto* person = dynamic_cast<CAangifte*>(Parent());
    // A parent that is not a CAangifte counts as applicable. The declarant always does, and a
    // partner only in a joint request.
    return person == nullptr || person->IsDeclarant() || RequestIsJoint(*this);
  });
}

CBerekenen* COverzicht::Calculation() const {
  // Null when there is no parent or the child at that path is not a CBerekenen; every figure below
  // then comes out empty.
  return Parent() != nullptr ? dynamic_cast<CBerekenen*>(ChildAtPath(*Parent(), path::kCalculation))
                             : nullptr;
}

GomValue COverzicht::Figure(GomValue (CBerekenen::*member)()) const {
  CBerekenen* calculation = Calculation();
  // Calls the member of the calculation through the member pointer, so each figure is computed,
  // and cached, by the calculation page itself.
  return calculation != nullptr ? (calculation->*member)() : EmptyAmount();
}

// The amounts the provisional assessment imposed, as entered on the other-situations page.
GomValue COverzicht::ImposedToPay() const { return AmountAt(*Parent(), path::kImposedToPay); }
GomValue COverzicht::ImposedToReceive() const {
  return AmountAt(*Parent(), path::kImposedToReceive);
}

GomValue COverzicht::DividendTax() const {
  // The dividend tax total of the other-situations page, empty when that page is not found.
  auto* oversit = dynamic_cast<COverSit*>(ChildAtPath(*Parent(), path::kOverSit));
  return oversit != nullptr ? oversit->DividendTotaal() : EmptyAmount();
}

// --- the outcome -------------------------------------------------------------------------------

GomValue COverzicht::IBPVMinLHPVMinVoorheffing() {
  if (!IsApplicable()) return EmptyAmount();
  // A positive balance means tax to pay. Example: income tax 5000 less wage tax 4200 less dividend
  // tax 300 gives 500.
  GomValue result = ValueSubtract(Figure(&CBerekenen::Inkomstenbelasting),
                                  Figure(&CBerekenen::TotaalLoonheffing));
  return WithoutNegativeZero(EmptyAsZero(ValueSubtract(result, DividendTax())));
}

GomValue COverzicht::BedragVoorlopigeAanslag() {
  if (!IsApplicable()) return EmptyAmount();
  // The provisional assessment already settled part of the balance. Example: 500 less 300 imposed
  // to pay, plus 0 to receive, gives 200.
  const GomValue result = ValueSubtract(IBPVMinLHPVMinVoorheffing(), ImposedToPay());
  return WithoutNegativeZero(ValueAdd(result, ImposedToReceive()));
}

GomValue COverzicht::AbsBedragVoorlopigeAanslag() {
  const GomValue amount = BedragVoorlopigeAanslag();
  if (amount.IsEmpty()) return EmptyAmount();
  // Dropping the sign gives a positive amount for both a payment and a refund: -200.75 becomes
  // 200.
  return GomValue::FromInt(std::labs(ValueAsInt(amount)));  // truncated toward zero first
}

GomValue COverzicht::BedragTeruggaaf() {
  if (!IsApplicable()) return EmptyAmount();
  // The mirror of the balance, plus the credit paid out. Example: 4200 + 300 - 5000 = -500, and
  // with a payout of 700 the refund is 200.
  GomValue result = ValueAdd(Figure(&CBerekenen::TotaalLoonheffing), DividendTax());
  result = ValueSubtract(result, Figure(&CBerekenen::Inkomstenbelasting));
  return WithoutNegativeZero(
      EmptyAsZero(ValueAdd(result, Figure(&CBerekenen::TeruggaafHeffingskorting))));
}

GomValue COverzicht::VerzamelInkomen() {
  if (!IsApplicable()) return EmptyAmount();
  // Box-1 income after box-1 deductions, plus the taxable income of boxes 2 and 3.
  GomValue income =
      ValueSubtract(Figure(&CBerekenen::InkomenBox1), Figure(&CBerekenen::AftrekBox1));
  income = ValueAdd(income, Figure(&CBerekenen::BelastbaarInkomenBox2));
  return WithoutNegativeZero(ValueAdd(income, Figure(&CBerekenen::BelastbaarInkomenBox3)));
}

// --- rates and brackets ------------------------------------------------------------------------

namespace {

GomValue WholeEuros(long euros) {
  GomValue number = GomValue::FromInt(euros);
  // With the amount flag cleared, the number is shown without the currency sign.
  number.SetAmountFlag(false);
  return number;
}

GomValue RateOrEmpty(bool applies, TaxDoubleField field) {
  // The rates come from the shared parameter table of CBerekenen, not from the person's
  // calculation.
  return applies ? Rate(CBerekenen::Amounts().Get(field)) : EmptyAmount();
}

}  // namespace

GomValue COverzicht::PercSchijf1() { return RateOrEmpty(IsApplicable(), tpBracket1Rate); }
GomValue COverzicht::PercSchijf2() { return RateOrEmpty(IsApplicable(), tpBracket2Rate); }
GomValue COverzicht::PercSchijf3() { return RateOrEmpty(IsApplicable(), tpBracket3Rate); }
GomValue COverzicht::PercSchijf4() { return RateOrEmpty(IsApplicable(), tpBracket4Rate); }
GomValue COverzicht::PercBelastingAB() { return RateOrEmpty(IsApplicable(), tpBox2Rate); }
GomValue COverzicht::PercBelastingVermogen() { return RateOrEmpty(IsApplicable(), tpBox3Rate); }

GomValue COverzicht::BracketTax(int bracket) {
  // One key per member: TariefIB1 to TariefIB4.
  static std::array<CalcCache::Head, 4> heads;
  // The bracket is used directly as an index: at() throws std::out_of_range for a value outside 0
  // to 3, and each value keeps its own cache entry.
  return CalcCache::Instance().Memoise(heads.at(bracket), *this, [&] {
    CBerekenen* calculation = Calculation();
    return IsApplicable() && calculation != nullptr ? calculation->IncomeBracketTax(bracket)
                                                    : EmptyAmount();
  });
}

// --- lines of the overview ---------------------------------------------------------------------

GomValue COverzicht::VisTotaalLoonheffing() {
  if (!IsApplicable()) return Flag(false);
  CBox1* box1 = Box1Of(Parent());
  // Wages count only when the domestic wage total is entered; a missing box-1 page counts as none.
  const bool wages =
      box1 != nullptr && !box1->Loon().LoonBinnenland().TotaalLoonBinnenland().IsEmpty();
  // Entered artists' wage tax or deviating wage tax shows the wage tax line even without wages.
  return Flag(wages || !AmountAt(*Parent(), path::kArtistWageTax).IsEmpty() ||
              !AmountAt(*Parent(), path::kDeviatingWageTax).IsEmpty());
}

GomValue COverzicht::VISvoorheffingTotaal() {
  return Flag(IsApplicable() && !DividendTax().IsEmpty());
}

GomValue COverzicht::VisLHVoorheffing() {
  // The withholding heading shows when either of its two lines shows.
  return Flag(VisTotaalLoonheffing().IsTrue() || VISvoorheffingTotaal().IsTrue());
}

GomValue COverzicht::VisVoorlopigeIBPVBetalen() {
  return Flag(IsApplicable() && !ImposedToPay().IsEmpty());
}

GomValue COverzicht::VisVoorlopigeIBPVKrijgen() {
  return Flag(IsApplicable() && !ImposedToReceive().IsEmpty());
}

GomValue COverzicht::VisVoorlopigeIBPV() {
  return Flag(VisVoorlopigeIBPVBetalen().IsTrue() || VisVoorlopigeIBPVKrijgen().IsTrue());
}

GomValue COverzicht::VisBedragVoorlopigeAanslagTekst() {
  if (!IsApplicable()) return Flag(false);
  const GomValue v = IBPVMinLHPVMinVoorheffing();
  const GomValue toPay = ImposedToPay();
  const GomValue toReceive = ImposedToReceive();
  const bool belowPaid =
      VisVoorlopigeIBPVBetalen().IsTrue() && ValueGreaterOrEqual(v, Zero()) && ValueLess(v, toPay);
  // A negative balance that is closer to 0 than minus the amount to receive. Example: -100 against
  // 250 to receive gives -100 > -250, so the text shows. An empty amount is compared without
  // negating it.
  const bool aboveReceived = VisVoorlopigeIBPVKrijgen().IsTrue() && ValueLess(v, Zero()) &&
                             ValueGreater(v, toReceive.IsEmpty() ? toReceive : toReceive.Negate());
  return Flag(belowPaid || aboveReceived);
}

GomValue COverzicht::VISLetOpBerekendeLoonHeffing() {
  if (!IsApplicable()) return Flag(false);
  auto* oversit = dynamic_cast<COverSit*>(ChildAtPath(*Parent(), path::kOverSit));
  // Flagged when the page needs a deviating wage tax that was not answered as applicable.
  return Flag(oversit != nullptr && oversit->NeedsDeviatingPayrollTax() &&
              !AppliesAt(*Parent(), path::kDeviatingWageTax));
}

GomValue COverzicht::VISHefkortGemaximeerd() {
  // The credits were capped when the credit paid out is below the standard credits.
  return Flag(IsApplicable() && ValueLess(Figure(&CBerekenen::TeruggaafHeffingskorting),
                                          Figure(&CBerekenen::StandaardHeffingsKortingen)));
}

GomValue COverzicht::VISHefkortNietGemaximeerd() {
  return Flag(IsApplicable() && !VISHefkortGemaximeerd().IsTrue());
}

GomValue COverzicht::VISMogelijkBetalen() {
  // A payment is possible when the income tax exceeds the wage tax withheld.
  return Flag(IsApplicable() && ValueGreater(Figure(&CBerekenen::Inkomstenbelasting),
                                             Figure(&CBerekenen::TotaalLoonheffing)));
}

GomValue COverzicht::VISSchijfLB2() {
  // Each bracket line of the wage tax shows only for a positive amount in that bracket.
  return Flag(IsApplicable() && ValueGreater(Figure(&CBerekenen::SchijfLB2), Zero()));
}
GomValue COverzicht::VISSchijfLB3() {
  return Flag(IsApplicable() && ValueGreater(Figure(&CBerekenen::SchijfLB3), Zero()));
}
GomValue COverzicht::VISSchijfLB4() {
  return Flag(IsApplicable() && ValueGreater(Figure(&CBerekenen::SchijfLB4), Zero()));
}

GomValue COverzicht::VISFoutInBerekening() {
  // Only a filer with a fiscal partner can get this flag.
  if (!IsApplicable() || !FilerHasFiscalPartner(*this)) return Flag(false);
  CBerekenen* calculation = Calculation();
  if (calculation == nullptr) return Flag(false);
  // The 65th birthday falls between 1 February and 31 December.
  const GomValue born = calculation->BirthDate();
  if (AgeOn(born, 31, 12) != 65 || AgeOn(born, 31, 1) != 64) return Flag(false);
  CBox1* box1 = calculation->Box1();
  const GomValue travel = AmountAt(*Parent(), path::kPublicTransportDeduction);
  const GomValue annuities =
      box1 != nullptr ? box1->ReisAftrekLijfrente().BetalingenVoorLijfrentenPerUitkAnderInk()
                      : EmptyAmount();
  // Any of these counts as a deduction: a negative home balance, or a small-debt deduction, travel
  // deduction, annuity payments or total deductions that is entered and not 0. The flag is set
  // only when none is present.
  const bool anyDeduction = ValueLess(calculation->SaldoWoning(), Zero()) ||
                            Present(calculation->AftrekGeringeSchuld()) || Present(travel) ||
                            Present(annuities) || Present(calculation->TotaalAftrek());
  return Flag(!anyDeduction);
}

// --- warnings and thresholds -------------------------------------------------------------------

GomValue COverzicht::WRNNulAanslag() {
  if (!IsApplicable()) return Flag(false);
  const GomValue whole = AbsBedragVoorlopigeAanslag();
  // The absolute amount is already truncated, so a balance of -0.5 also counts as a nil
  // assessment.
  return Flag(whole.IsEmpty() || std::fabs(whole.NumberValue()) < 0.001);
}

GomValue COverzicht::WRNGeenVoorlopigeAanslag() {
  if (!IsApplicable()) return Flag(false);
  const TaxParameters& amounts = CBerekenen::Amounts();
  const long lowest = amounts.Get(tpMinimumRefund);  // a refund bound: below 0
  const long highest = amounts.Get(tpMinimumAssessment);
  const GomValue v = IBPVMinLHPVMinVoorheffing();
  // The balance must be at or above the refund bound. With the bounds -10 and 40, a balance of -20
  // stops here, and 30 goes on to the next test.
  if (!v.IsEmpty() && !(IntLessThanValue(lowest, v) || IntEqualsValue(lowest, v))) {
    return Flag(false);
  }
  // An empty balance passes both bounds and goes on.
  if (!v.IsEmpty() && ValueGreaterThanInt(v, highest)) return Flag(false);
  // Any provisional assessment entered, in either direction, rules the warning out.
  if (!EmptyOrZero(ImposedToPay()) || !EmptyOrZero(ImposedToReceive())) return Flag(false);
  const GomValue contribution = OverzichtZvw().BijdrageVerschuldigd();
  // A Zvw contribution due above the assessment bound rules the warning out too.
  if (!contribution.IsEmpty() && ValueGreaterThanInt(contribution, highest)) return Flag(false);
  // The warning shows only when no contribution was assessed either.
  return Flag(EmptyOrZero(AmountAt(*Parent(), path::kContributionAssessed)));
}

// The thresholds go into texts that name the currency in words ("45 euro"): a plain whole number,
// not an amount, which a placeholder would write with the euro sign in front.
GomValue COverzicht::TXTGrens_Aanslag() {
  if (!IsApplicable()) return EmptyAmount();
  return WholeEuros(CBerekenen::Amounts().Get(tpMinimumAssessment));
}

GomValue COverzicht::TXTGrens_Teruggaaf() {
  if (!IsApplicable()) return EmptyAmount();
  // The refund bound is stored below 0, so it is shown without its sign.
  return WholeEuros(std::labs(CBerekenen::Amounts().Get(tpMinimumRefund)));
}

// --- the screen --------------------------------------------------------------------------------

GomValue COverzicht::ACTUitkomstGezien() {
  // Written only when it changes: a request already sent keeps its mark and is not changed.
  if (IsApplicable() && !Read(bDone_).IsTrue())
    Write(bDone_, GomValue::FromBool(true), kForcedNotified);
  // The action always reports true, whether or not it wrote anything.
  return GomValue::FromBool(true);
}
