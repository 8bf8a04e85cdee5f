/*
 * Computes the box 3 assets part as a chain of amounts, each empty while the part does not apply.
 * The nine assets are summed, debts above the threshold are taken off, then the page's tax-free
 * capital, then the elderly supplement, with each step floored at 0. The notional yield is the
 * final base times the yield-rate parameter, rounded down to whole euros. The elderly-supplement
 * child either computes its amount from the persons' requests and calculations or takes the
 * entered amount, depending on the fiscal partner, the joint request and the shared own-home
 * balance. Applicability runs downward from the box 3 page through the assets question to this
 * part and its supplement.
 */
#include "taxmodel/box3/Savings.h"

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/common/WholeEuros.h"
#include "taxmodel/ownhome/OwnHome.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }
GomValue Zero() { return GomValue::FromInt(0); }

// The larger of the amount and 0.
GomValue AtLeastZeroOf(const GomValue& amount) { return ValueMax(amount, Zero()); }

// The person qualifies for the elderly allowance (asked of the product's request).
bool Qualifies(CAangifte* personReturn) {
  // A return that is not a product request makes no one qualify.
  PersonRequest* request = RequestOf(personReturn);
  return request != nullptr && request->QualifiesForElderlyAllowance();
}

// SaldoAbsoluut of the couple's own home; empty while there is none or it does not apply.
GomValue OwnHomeBalance(const Component& from) {
  CEigenWoning* home = SharedOwnHome(from);
  return home != nullptr ? home->SaldoAbsoluut() : EmptyAmount();
}

}  // namespace

// The limits are tested in order with at-most comparisons; with limits of 100 and 200, an income
// of 100 gets the maximum, 150 gets the second amount, and 201 gets 0.
std::int32_t ElderlySupplementFor(const TaxParameters& amounts, const GomValue& income) {
  if (income.IsEmpty() || ValueAtMostInt(income, amounts.Get(tpElderlyAllowanceIncomeLimit1))) {
    return amounts.Get(tpElderlyAllowanceMax);
  }
  if (ValueAtMostInt(income, amounts.Get(tpElderlyAllowanceIncomeLimit2))) {
    return amounts.Get(tpElderlyAllowanceSecond);
  }
  return 0;
}

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kOuderenToeslagRows[] = {
    AttributeRow<&COuderenToeslag::wBedrag_>("wBedrag"),
    FunctionRow<&COuderenToeslag::FixedBedrag>("FixedBedrag"),
    FunctionRow<&COuderenToeslag::VISBlok1>("VISBlok1"),
    FunctionRow<&COuderenToeslag::VISFixedBedrag>("VISFixedBedrag"),
    FunctionRow<&COuderenToeslag::VISInvulBedrag>("VISInvulBedrag"),
    FunctionRow<&COuderenToeslag::Totaal>("Totaal"),
    FunctionRow<&COuderenToeslag::ERRTeVeelOfTeWeinig>("ERRTeVeelOfTeWeinig"),
    FunctionRow<&COuderenToeslag::BERBedrag>("BERBedrag"),
};
constinit const MemberTable COuderenToeslag::kMemberTable{kOuderenToeslagRows,
                                                          &Component::kMemberTable};

constexpr MemberEntry kSparenEnBeleggenRows[] = {
    FunctionRow<&CSparenEnBeleggen::SchuldenDrempel>("SchuldenDrempel"),
    FunctionRow<&CSparenEnBeleggen::WaardeBezittingen>("WaardeBezittingen"),
    FunctionRow<&CSparenEnBeleggen::SchuldenNaDrempel>("SchuldenNaDrempel"),
    FunctionRow<&CSparenEnBeleggen::RendementGrondslag>("RendementGrondslag"),
    FunctionRow<&CSparenEnBeleggen::SaldoGrondslag>("SaldoGrondslag"),
    FunctionRow<&CSparenEnBeleggen::GrondslagVoordeelSparenEnBeleggen>(
        "GrondslagVoordeelSparenEnBeleggen"),
    FunctionRow<&CSparenEnBeleggen::Totaal>("Totaal"),
    FunctionRow<&CSparenEnBeleggen::Bedrag>("Bedrag"),
    FunctionRow<&CSparenEnBeleggen::BERHeffingvrijVermogen>("BERHeffingvrijVermogen"),
};
constinit const MemberTable CSparenEnBeleggen::kMemberTable{kSparenEnBeleggenRows,
                                                            &Component::kMemberTable};

// --- CSparenEnBeleggen -------------------------------------------------------------------------

void CSparenEnBeleggen::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  bankGiroSpaarTegoeden_.Create("bankGiroSpaarTegoeden", this, 1);
  // Each array gets one element, because Asset(i), Schulden() and OuderenToeslag() all take At(0).
  bankSpaarBuitenland_.Create("bankSpaarBuitenland", this, 1);
  aandelenObligatiesEd_.Create("aandelenObligatiesEd", this, 1);
  contanten_.Create("contanten", this, 1);
  tweedeWoning_.Create("tweedeWoning", this, 1);
  overigeOnroerendeZaken_.Create("overigeOnroerendeZaken", this, 1);
  nietVrijeKaptaalVerzekeringen_.Create("nietVrijeKaptaalVerzekeringen", this, 1);
  rechtenUitkeringen_.Create("rechtenUitkeringen", this, 1);
  overigeBezittingen_.Create("overigeBezittingen", this, 1);
  schulden_.Create("schulden", this, 1);
  ouderenToeslag_.Create("ouderenToeslag", this, 1);
}

// The result is null when the parent is not the box 3 page, and SaldoGrondslag and
// BERHeffingvrijVermogen test for that.
CBox3* CSparenEnBeleggen::Box3() const { return dynamic_cast<CBox3*>(Component::Parent()); }

bool CSparenEnBeleggen::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CBox3* page = Box3();
    return page != nullptr && page->IsApplicable() && page->BezittingenVraag().AnswerIsYes();
  });
}

GomValue CSparenEnBeleggen::SchuldenDrempel() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
  return GomValue::FromInt(amounts->Get(FilerHasFiscalPartner(*this) ? tpBox3DebtThresholdPartner
                                                                     : tpBox3DebtThresholdSingle));
}

GomValue CSparenEnBeleggen::WaardeBezittingen() {
  GomValue total = EmptyAmount();
  if (!IsApplicable()) return total;
  // AddAssign accumulates into the empty start; for example, assets of 1000 and 2500 with the rest
  // empty give 3500.
  for (int i = 0; i < kAssetCount; ++i) total.AddAssign(Read(Asset(i).wBedrag_));
  return total;
}

GomValue CSparenEnBeleggen::SchuldenNaDrempel() {
  if (!IsApplicable()) return EmptyAmount();
  // With a threshold of 3400, debts of 3000 give 0 rather than -400, and debts of 5000 give 1600.
  return AtLeastZeroOf(ValueSubtract(Read(Schulden().wBedrag_), SchuldenDrempel()));
}

GomValue CSparenEnBeleggen::RendementGrondslag() {
  if (!IsApplicable()) return EmptyAmount();
  // Assets of 3500 less 1600 of debts above the threshold give 1900; more debts than assets give
  // 0.
  return AtLeastZeroOf(ValueSubtract(WaardeBezittingen(), SchuldenNaDrempel()));
}

GomValue CSparenEnBeleggen::SaldoGrondslag() {
  CBox3* page = Box3();
  // The tax-free capital comes from the parent page, so a part hung anywhere else yields an empty
  // amount.
  if (!IsApplicable() || page == nullptr) return EmptyAmount();
  return AtLeastZeroOf(
      ValueSubtract(RendementGrondslag(), page->HeffingvrijVermogenExclKinderen()));
}

GomValue CSparenEnBeleggen::GrondslagVoordeelSparenEnBeleggen() {
  if (!IsApplicable()) return EmptyAmount();
  // The supplement taken off is either computed or entered, as COuderenToeslag::Totaal chooses.
  return AtLeastZeroOf(ValueSubtract(SaldoGrondslag(), OuderenToeslag().Totaal()));
}

GomValue CSparenEnBeleggen::Totaal() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
  const GomValue base = GrondslagVoordeelSparenEnBeleggen();
  // A base of 0 or less gives a filled 0 rather than an empty amount; otherwise the product of the
  // base and the rate parameter is rounded down to whole euros.
  if (!ValueGreaterThanNumber(base, 0)) return Zero();
  return RoundDownToEuro(ValueTimesFactor(base, amounts->Get(tpBox3YieldRate)));
}

// CBox3's switches and IsToBeDivided read the yield through this alias.
GomValue CSparenEnBeleggen::Bedrag() { return Totaal(); }

GomValue CSparenEnBeleggen::BERHeffingvrijVermogen() {
  CBox3* page = Box3();
  if (!IsApplicable() || page == nullptr) return EmptyAmount();
  return page->HeffingvrijVermogenExclKinderen();
}

// --- COuderenToeslag ---------------------------------------------------------------------------

CSparenEnBeleggen* COuderenToeslag::Assets() const {
  return dynamic_cast<CSparenEnBeleggen*>(Component::Parent());
}

bool COuderenToeslag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSparenEnBeleggen* assets = Assets();
    return assets != nullptr && assets->IsApplicable();
  });
}

GomValue COuderenToeslag::FixedBedrag() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
    long supplement = 0;
    CAangifte* filer = FilerReturn(*this);
    // The filer's income comes from the calculation and stays Unset until that calculation
    // answers, which counts as within the first limit.
    if (Qualifies(filer))
      supplement += ElderlySupplementFor(*amounts, ElderlySupplementIncomeOf(filer));
    // The partner's own supplement counts in a joint request, unless the own-home balance is to be
    // divided (then the couple enters the supplement themselves).
    const GomValue homeBalance = OwnHomeBalance(*this);
    // An empty balance and a balance of 0 both count as none; two qualifying persons within the
    // first limit then give twice the maximum.
    if (RequestIsJoint(*this) && (homeBalance.IsEmpty() || ValueEqualsInt(homeBalance, 0))) {
      CAangifte* partner = PartnerReturn(*this);
      if (Qualifies(partner)) {
        supplement += ElderlySupplementFor(*amounts, ElderlySupplementIncomeOf(partner));
      }
    }
    return GomValue::FromInt(supplement);
  });
}

GomValue COuderenToeslag::VISBlok1() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Unlike FixedBedrag, this test counts the partner's qualifying regardless of the joint
    // request and the own-home balance.
    return Bool(IsApplicable() &&
                (Qualifies(FilerReturn(*this)) || Qualifies(PartnerReturn(*this))));
  });
}

GomValue COuderenToeslag::VISFixedBedrag() {
  // When the part applies and there is a fiscal partner, this switch and VISInvulBedrag are each
  // other's negation, so the amount is either computed or entered; without a partner it is always
  // computed.
  return Bool(IsApplicable() &&
              (!FilerHasFiscalPartner(*this) ||
               (RequestIsJoint(*this) && !ValueGreaterThanNumber(OwnHomeBalance(*this), 0))));
}

GomValue COuderenToeslag::VISInvulBedrag() {
  return Bool(IsApplicable() && FilerHasFiscalPartner(*this) &&
              (ValueGreaterThanNumber(OwnHomeBalance(*this), 0) || !RequestIsJoint(*this)));
}

GomValue COuderenToeslag::Totaal() {
  if (!IsApplicable()) return EmptyAmount();
  // The entered wBedrag_ is used whenever the amount is not computed.
  return VISFixedBedrag().IsTrue() ? FixedBedrag() : Read(wBedrag_);
}

GomValue COuderenToeslag::ERRTeVeelOfTeWeinig() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return Bool(false);
  const GomValue entered = Read(wBedrag_);
  // The bound is twice the maximum parameter, so with a maximum of 1000, 2000 is accepted and 2001
  // is flagged; the entered value is checked even while the amount is computed.
  return Bool(ValueLessThanNumber(entered, 0) ||
              ValueGreaterThanNumber(entered, 2.0 * amounts->Get(tpElderlyAllowanceMax)));
}

GomValue COuderenToeslag::BERBedrag() {
  // Nothing is shown when no one qualifies; otherwise the switches choose the computed or the
  // entered amount, and the result is empty when neither switch is on.
  if (!IsApplicable() || !VISBlok1().IsTrue()) return EmptyAmount();
  if (VISFixedBedrag().IsTrue()) return FixedBedrag();
  if (VISInvulBedrag().IsTrue()) return Read(wBedrag_);
  return EmptyAmount();
}
