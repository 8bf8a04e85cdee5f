// The totals of one person's tax: box 1 after the relief for foreign income, with the premiums,
// the three boxes together, the credits actually granted against that total (a person with a
// partner and too little tax of his own may have part of them paid out, up to the partner's tax),
// the tax after credits, and the partner's tax that the filing message reports.
//   TotaalTariefIB - TotaalDubbelBox1 = TotaalIB;  + PVBelasting = TotaalIBPV
//   TotaalIBPV + box 2 + box 3 = TotaalBelasting;  - credits granted = Inkomstenbelasting
#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "calculation/Premiums.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/person/MaritalStatus.h"

using namespace calc;

namespace {

// The age on 31 December of the tax year; -1 without a birth date.
int AgeAtYearEnd(const GomValue& born) {
  if (born.IsEmpty() || born.IsUnset()) return -1;
  return CurrentTaxYear() - born.Year();
}

CBerekenen* CalculationUnder(CAangifte* personReturn) {
  return personReturn != nullptr
             ? dynamic_cast<CBerekenen*>(ChildAtPath(*personReturn, path::kCalculation))
             : nullptr;
}

}  // namespace

GomValue CBerekenen::TotaalIB() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ValueSubtract(TotaalTariefIB(), TotaalDubbelBox1()); });
}

GomValue CBerekenen::TotaalIBPV() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ValueAdd(TotaalIB(), PVBelasting()); });
}

GomValue CBerekenen::TaxAndPremiumsBox1() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return TotaalIBPV(); });
}

GomValue CBerekenen::TotaalBelasting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue total = ValueAdd(TaxAndPremiumsBox1(), InkomstenBelastingBox2());
    return ValueAdd(total, InkomstenBelastingBox3());
  });
}

GomValue CBerekenen::ExcessCredits() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue credits = StandaardHeffingsKortingen();
    if (credits.IsEmpty()) return EmptyAmount();
    return FloorAtZero(ValueSubtract(credits, TotaalBelasting()));
  });
}

GomValue CBerekenen::TeruggaafHeffingskorting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue tax = EmptyAsZero(TotaalBelasting());
    const GomValue credits = StandaardHeffingsKortingen();
    const GomValue foreignRelief = ForeignReliefTotal();
    const GomValue payable = ValueSubtract(
        RoundUpToEuro(PayableCreditsTotal(PayableGeneralCreditShare())), foreignRelief);
    const CAangifte& person = PersonReturn();
    auto* status = dynamic_cast<CBurgerlijkeStaat*>(ChildAtPath(person, path::kMaritalStatus));
    if (status == nullptr || !status->HasPartnerOverSixMonths()) {
      return FloorAtZero(ValueMin(tax, credits));
    }
    if (!ValueGreater(ExcessCredits(), Zero())) return FloorAtZero(credits);
    if (!ValueLess(tax, payable)) return FloorAtZero(tax);
    // The partner's tax the credits may further be set against.
    GomValue partnerTax = Zero();
    if (RequestIsJoint(*this)) {
      CBerekenen* other = dynamic_cast<CBerekenen*>(OtherPersonCounterpart());
      if (other != nullptr) {
        const GomValue otherTax = other->TotaalBelasting();
        const GomValue otherCredits = other->StandaardHeffingsKortingen();
        if (ValueGreater(otherTax, otherCredits))
          partnerTax = ValueSubtract(otherTax, otherCredits);
      }
    } else if (!AmountAt(person, path::kPartnerIncomeEntered).IsEmpty()) {
      partnerTax = PartnerTaxAfterCredits();
    }
    if (!ValueGreater(partnerTax, Zero())) return FloorAtZero(tax);
    if (AnsweredNoAt(person, path::kPayoutQuestion)) return FloorAtZero(tax);
    const GomValue together = ValueAdd(partnerTax, tax);
    if (ValueGreater(together, payable)) return FloorAtZero(payable);
    return FloorAtZero(ValueSubtract(together, foreignRelief));
  });
}

GomValue CBerekenen::Inkomstenbelasting() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue tax = TotaalBelasting();
    if (tax.IsEmpty()) return EmptyAmount();
    const GomValue excess = ExcessCredits();
    if (!excess.IsEmpty() && ValueEqualsInt(excess, 0)) {
      return ValueSubtract(tax, StandaardHeffingsKortingen());
    }
    // The credits exceed the tax: what is granted of them (negative when paid out).
    return ValueSubtract(tax, TeruggaafHeffingskorting());
  });
}

GomValue CBerekenen::PartnerTaxAfterCredits() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CAangifte* partnerReturn = PartnerReturn(*this);
    CBerekenen* partner = CalculationUnder(partnerReturn);
    if (partner == nullptr) return EmptyAmount();
    const GomValue income = AmountAt(*partnerReturn, path::kPartnerIncomeEntered);
    if (income.IsEmpty()) return EmptyAmount();
    GomValue tax = partner->TotaalLB();
    if (tax.IsEmpty()) return EmptyAmount();
    tax = ValueSubtract(tax, partner->AlgemeneHeffingsKorting());
    const GomValue born = partner->BirthDate();
    const int age = AgeAtYearEnd(born);
    if (age > 64) tax = ValueSubtract(tax, partner->OuderenKorting());
    if (age >= 0 && age < 66) {
      GomValue workIncome = income;
      // In the year of the 65th birthday the labour credit runs on the months up to the birthday
      // month, that month included.
      if (age == 65)
        workIncome = Times(ValueDivide(workIncome, GomValue::FromInt(12)), born.Month());
      tax = ValueSubtract(tax, partner->LabourCredit(workIncome));
    }
    return FloorAtZero(tax);
  });
}

GomValue CBerekenen::EDIVerschuldigdeBelastingPartner() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    if (!AnsweredYesAt(PersonReturn(), path::kPayoutQuestion)) return EmptyAmount();
    if (!RequestIsJoint(*this)) return FloorAtZero(PartnerTaxAfterCredits());
    auto* other = dynamic_cast<CBerekenen*>(OtherPersonCounterpart());
    return other != nullptr ? FloorAtZero(other->Inkomstenbelasting()) : EmptyAmount();
  });
}

GomValue CBerekenen::VISPremieTotaalIsAfgerond() {
  static CalcCache::Head head;
  return MemoTruth(head, [this] {
    GomValue components = PremieAOW().PVBelasting();
    components = ValueAdd(components, PremieANW().PVBelasting());
    components = ValueAdd(components, PremieAWBZ().PVBelasting());
    return ValueNotEquals(PVBelasting(), components);
  });
}
