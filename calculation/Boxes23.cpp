// Boxes 2 (substantial interest) and 3 (savings and investments) of one person: income, the part
// of the deductions box 1 left over, taxable income and tax, and the relief for foreign income.
#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"

using namespace calc;

namespace {

// The credit for foreign tax on box-2 income is at most this share of that income.
constexpr double kBox2ForeignCreditCap = 0.25;

CBox2* Box2Page(const Component& personReturn) {
  return dynamic_cast<CBox2*>(ChildAtPath(personReturn, path::kBox2));
}

CSparenEnBeleggen* Savings(const Component& personReturn) {
  auto* box3 = dynamic_cast<CBox3*>(ChildAtPath(personReturn, path::kBox3));
  return box3 != nullptr ? &box3->SparenEnBeleggen() : nullptr;
}

// The deductions left after the boxes before: only a box income above 0 takes from them.
GomValue Remainder(GomValue deductions, const GomValue& taken) {
  // Only a positive box income reduces the deductions; a zero, negative or empty income leaves
  // them as they were. Example: deductions 5,000 less a box-1 income of 3,000 leave 2,000, but a
  // box-1 income of -1,000 leaves 5,000.
  if (ValueGreater(taken, Zero())) deductions = ValueSubtract(deductions, taken);
  return deductions;
}

// What a box absorbs of the deductions left: at most its income, at least 0. A box without income
// absorbs nothing (the minimum of the value rules would hand it all that is left).
GomValue Absorbed(const GomValue& left, const GomValue& income) {
  // Example: 2,000 left and an income of 1,500 absorb 1,500; an income of -500 absorbs 0.
  return income.IsEmpty() ? Zero() : FloorAtZero(ValueMin(left, income));
}

}  // namespace

// --- box 2 ---------------------------------------------------------------------------------------

GomValue CBerekenen::InkomenBox2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    PersonDivision* division = DivisionOf(PersonReturn());
    // A division covering box 2 replaces the amount entered on the page. Neither path floors the
    // result, so a negative box-2 income passes through, unlike box 3.
    if (division != nullptr && division->ItemApplies(DivisionItem::kBox2)) {
      return division->Box2Share();
    }
    CBox2* box2 = Box2Page(PersonReturn());
    return box2 != nullptr ? Read(box2->AanmBelang().wBedrag_) : EmptyAmount();
  });
}

GomValue CBerekenen::AftrekBox2() {
  static CalcCache::Head head;
  // Box 1 absorbs first, then box 3, then box 2.
  return MemoAmount(head, [this] {
    const GomValue rest =
        EmptyAsZero(Remainder(Remainder(DeductionsTotal(), InkomenBox1()), InkomenBox3()));
    return Absorbed(rest, InkomenBox2());
  });
}

GomValue CBerekenen::BelastbaarInkomenBox2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue income = InkomenBox2();
    // An empty income stays empty. Otherwise the result is not floored: the flooring happens in
    // the variant below.
    return income.IsEmpty() ? EmptyAmount() : ValueSubtract(income, AftrekBox2());
  });
}

GomValue CBerekenen::BelastbaarInkomenBox2MinimaalNul() {
  static CalcCache::Head head;
  return MemoAmount(head,
                    [this] { return ValueMax(Zero(), EmptyAsZero(BelastbaarInkomenBox2())); });
}

GomValue CBerekenen::BelastingBox2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // The rate comes from the tax-year parameters and the product is rounded down to whole euros.
    return RoundDownToEuro(Times(BelastbaarInkomenBox2MinimaalNul(), Amounts().Get(tpBox2Rate)));
  });
}

GomValue CBerekenen::VerrekenenBuitBronBox2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    if (!AppliesAt(person, path::kForeignBox2)) return EmptyAmount();
    const GomValue taxable = BelastbaarInkomenBox2();
    // A taxable income of 0 or less gives a rounded 0, not empty, once the foreign block applies.
    if (!ValueGreater(taxable, Zero())) return RoundUpToEuro(Zero());
    const GomValue base =
        AnsweredNoAt(person, path::kForeignIncomeQuestion) ? taxable : InkomenBox2();
    const GomValue foreign = ForeignBlockTotal(person, path::kForeignBox2Withheld);
    const GomValue withheld = ForeignBlockWithholding(person, path::kForeignBox2Withheld);
    GomValue credit = CapAt(withheld, Times(foreign, kBox2ForeignCreditCap));
    if (!base.IsEmpty() && !ValueEqualsInt(base, 0)) {
      // The credit is the withholding, capped first at a quarter of the foreign income and then at
      // the box-2 tax in proportion foreign over base. A zero or empty base skips the second cap
      // to avoid dividing by zero. Example: withheld 1,000 and foreign 3,000 give 750; tax 2,000
      // over base 10,000 caps it at 600.
      credit = CapAt(credit, ValueDivide(ValueMultiply(BelastingBox2(), foreign), base));
    }
    return RoundUpToEuro(FloorAtZero(credit));
  });
}

GomValue CBerekenen::InkomstenBelastingBox2() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    return FloorAtZero(RoundDownToEuro(ValueSubtract(BelastingBox2(), VerrekenenBuitBronBox2())));
  });
}

// --- box 3 ---------------------------------------------------------------------------------------

GomValue CBerekenen::InkomenBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    PersonDivision* division = DivisionOf(PersonReturn());
    if (division != nullptr && division->ItemApplies(DivisionItem::kBox3)) {
      // Both paths floor at zero, so box 3 never reports a negative income.
      return FloorAtZero(division->Box3Share());
    }
    CSparenEnBeleggen* savings = Savings(PersonReturn());
    return FloorAtZero(savings != nullptr ? savings->Bedrag() : EmptyAmount());
  });
}

GomValue CBerekenen::AftrekBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // Box 3 shares second, from what box 1 leaves, before box 2.
    const GomValue rest = EmptyAsZero(Remainder(DeductionsTotal(), InkomenBox1()));
    return Absorbed(rest, InkomenBox3());
  });
}

GomValue CBerekenen::BelastbaarInkomenBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const GomValue income = InkomenBox3();
    // An empty income is passed on without subtracting the deductions.
    return FloorAtZero(income.IsEmpty() ? income : ValueSubtract(income, AftrekBox3()));
  });
}

GomValue CBerekenen::BelastingBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    return FloorAtZero(RoundDownToEuro(Times(BelastbaarInkomenBox3(), Amounts().Get(tpBox3Rate))));
  });
}

GomValue CBerekenen::CorrBelInkSparenBeleggenBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CSparenEnBeleggen* savings = Savings(PersonReturn());
    const bool threshold = savings != nullptr && !savings->SchuldenDrempel().IsEmpty();
    // Yields the taxable box-3 income only when the debt threshold is filled in; the exemption
    // below uses it as its base when the foreign-income question is answered no.
    return threshold ? BelastbaarInkomenBox3() : EmptyAmount();
  });
}

GomValue CBerekenen::RendementGrondslagBinBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CSparenEnBeleggen* savings = Savings(PersonReturn());
    if (savings == nullptr || savings->GrondslagVoordeelSparenEnBeleggen().IsEmpty()) {
      return EmptyAmount();
    }
    if (!RequestIsJoint(*this)) return savings->RendementGrondslag();
    // This person's share of the couple's yield base.
    const GomValue amount = savings->Bedrag();
    if (ValueEqualsInt(amount, 0)) return Zero();
    // Example: a box-3 income of 30,000 out of the couple's 60,000 with a yield base of 4,000
    // gives 2,000. A zero couple amount gives 0 instead of dividing.
    return ValueMultiply(ValueDivide(InkomenBox3(), amount), savings->RendementGrondslag());
  });
}

GomValue CBerekenen::RendementGrondslagBuitBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    if (!AppliesAt(PersonReturn(), path::kForeignBox3)) return EmptyAmount();
    return ForeignBlockTotal(PersonReturn(), path::kForeignBox3Exempt);
  });
}

GomValue CBerekenen::VrijstellingBuitInkomstenBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    if (!AppliesAt(person, path::kForeignBox3)) return EmptyAmount();
    GomValue foreign = RendementGrondslagBuitBox3();
    GomValue base = RendementGrondslagBinBox3();
    if (AnsweredNoAt(person, path::kForeignIncomeQuestion)) {
      // With the question answered no, the foreign total is turned into a yield by the parameter
      // rate and compared with the corrected taxable income instead of the yield bases.
      foreign = Times(foreign, Amounts().Get(tpBox3YieldRate));
      base = CorrBelInkSparenBeleggenBox3();
    }
    const GomValue tax = BelastingBox3();
    GomValue exemption = EmptyAmount();
    if (ValueEqualsInt(base, 0) && !base.IsEmpty()) {
      exemption = Zero();
    } else if (!base.IsEmpty()) {
      // Example: a foreign base of 1,000 over a base of 4,000 with a tax of 1,200 gives 300. A
      // base of 0 gives 0, and an empty base leaves the exemption empty before the cap and
      // rounding.
      exemption = ValueMultiply(ValueDivide(foreign, base), tax);
    }
    return RoundUpToEuro(CapAt(exemption, tax));
  });
}

GomValue CBerekenen::TaxBox3AfterExemption() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    return FloorAtZero(
        RoundDownToEuro(ValueSubtract(BelastingBox3(), VrijstellingBuitInkomstenBox3())));
  });
}

GomValue CBerekenen::VerrekenenBuitBronBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    if (!AppliesAt(person, path::kForeignBox3)) return EmptyAmount();
    const GomValue withheld = ForeignBlockWithholding(person, path::kForeignBox3Withheld);
    // The withholding credit is capped at the tax left after the exemption. Example: a tax of
    // 1,200 less an exemption of 300 leaves 900, so a withholding of 1,000 counts as 900.
    return RoundUpToEuro(CapAt(withheld, TaxBox3AfterExemption()));
  });
}

GomValue CBerekenen::TotaalDubbelBox3() {
  static CalcCache::Head head;
  return MemoAmount(
      head, [this] { return ValueAdd(VrijstellingBuitInkomstenBox3(), VerrekenenBuitBronBox3()); });
}

GomValue CBerekenen::InkomstenBelastingBox3() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // Subtracts both reliefs together. Continuing the example, 1,200 less 300 plus 900 gives 0;
    // the floor keeps a larger relief from producing a negative tax.
    return FloorAtZero(RoundDownToEuro(ValueSubtract(BelastingBox3(), TotaalDubbelBox3())));
  });
}
