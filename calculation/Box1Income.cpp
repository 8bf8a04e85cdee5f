// Box-1 income, the personal deductions and the part of them box 1 absorbs, the taxable income of
// box 1, and the lines of the box-1 overview.
#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/deductions/Deductions.h"
#include "taxmodel/ownhome/OwnHome.h"

using namespace calc;

namespace {

// Null when the deductions page is absent or of another type; every caller tests for it before
// reading.
CAftrek* DeductionsPage(const Component& personReturn) {
  return dynamic_cast<CAftrek*>(ChildAtPath(personReturn, path::kDeductions));
}

// Returns the address of the box-1 page's own-home child, so the result is null only when the
// box-1 page itself is missing.
CEigenWoning* OwnHome(CBox1* box1) { return box1 != nullptr ? &box1->EigenWoning() : nullptr; }

// Box-1 amounts read from the page; empty without it.
GomValue NonDivisibleItems(CBox1* box1) {
  // These readers let the members below treat a missing box-1 page the same as blank lines on it.
  return box1 != nullptr ? box1->NietVerdeelPostenBijtelling() : EmptyAmount();
}
GomValue OwnHomeTotal(CBox1* box1) {
  return box1 != nullptr ? box1->OwnHomeTotal() : EmptyAmount();
}
GomValue PublicTransportDeduction(CBox1* box1) {
  return box1 != nullptr ? Read(box1->Loon().ReisAftrekOV().wBedrag_) : EmptyAmount();
}
GomValue AnnuityPayments(CBox1* box1) {
  return box1 != nullptr ? box1->ReisAftrekLijfrente().BetalingenVoorLijfrentenPerUitkAnderInk()
                         : EmptyAmount();
}
GomValue ExemptIncome(CBox1* box1) {
  return box1 != nullptr ? box1->Loon().VrijgesteldeInkomsten().Totaal() : EmptyAmount();
}
// Without a page the non-divisible block counts as hidden.
bool ShowsNonDivisibleItems(CBox1* box1) {
  return box1 != nullptr && box1->VISNietVerdeelPostenBijtelling().IsTrue();
}

}  // namespace

// When the person's division covers the own home, the divided net home share replaces the page's
// own-home total; otherwise the page's total is added. Example: net non-divisible income 40,000
// and an own-home total of -3,000 give 37,000.
GomValue CBerekenen::InkomenBox1() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    GomValue income = box1 != nullptr ? box1->NetNonDivisibleIncome() : EmptyAmount();
    PersonDivision* division = DivisionOf(PersonReturn());
    if (division != nullptr && division->ItemApplies(DivisionItem::kOwnHome)) {
      return ValueAdd(income, division->NetHomeShare());
    }
    return ValueAdd(income, OwnHomeTotal(box1));
  });
}

// Uses the same division switch as InkomenBox1. The switch picks the divided home balance, or else
// the page's balance of own-home income and deductions.
GomValue CBerekenen::SaldoWoning() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    PersonDivision* division = DivisionOf(PersonReturn());
    if (division != nullptr && division->ItemApplies(DivisionItem::kOwnHome)) {
      return division->HomeBalanceShare();
    }
    CEigenWoning* home = OwnHome(Box1());
    return home != nullptr ? home->SaldoInkomstenAftrekposten() : EmptyAmount();
  });
}

// Not memoised: a negative balance is negated, so -2,500 shows as 2,500, and any other balance
// passes unchanged.
GomValue CBerekenen::SaldoWoningAbs() {
  if (!IsApplicable()) return EmptyAmount();
  const GomValue balance = SaldoWoning();
  return ValueLess(balance, Zero()) ? balance.Negate() : balance;
}

// Both paths floor at zero, so a negative small-debt amount, divided or entered, yields 0.
GomValue CBerekenen::AftrekGeringeSchuld() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    PersonDivision* division = DivisionOf(PersonReturn());
    if (division != nullptr && division->ItemApplies(DivisionItem::kOwnHome)) {
      return FloorAtZero(division->HomeSmallDebtShare());
    }
    CEigenWoning* home = OwnHome(Box1());
    return FloorAtZero(home != nullptr ? home->GeringeSchuld().Bedrag() : EmptyAmount());
  });
}

GomValue CBerekenen::VISAftrekGeringeSchuld() {
  // The undivided amount of the shared home, also when the division applies.
  CEigenWoning* home = IsApplicable() ? OwnHome(Box1()) : nullptr;
  // True only when the entered amount is above zero; when the calculation does not apply there is
  // no home, so the flag is false.
  return Flag(home != nullptr && ValueGreater(home->GeringeSchuld().Bedrag(), Zero()));
}

// The overview's subtotal: the non-divisible items plus the possibly divided home balance, before
// the deductions.
GomValue CBerekenen::InkomenBox1SubTotaal() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return ValueAdd(NonDivisibleItems(Box1()), SaldoWoning()); });
}

GomValue CBerekenen::NietVerdeelPostenBijtellingLeegToNul() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    const bool otherLines = !OwnHomeTotal(box1).IsEmpty() ||
                            !PublicTransportDeduction(box1).IsEmpty() ||
                            !AnnuityPayments(box1).IsEmpty();
    // Yields 0 only when the non-divisible items are blank while the own-home, public-transport or
    // annuity line has a value, so the overview shows 0 beside filled lines rather than a gap.
    return NonDivisibleItems(box1).IsEmpty() && otherLines ? Zero() : EmptyAmount();
  });
}

// Not memoised. A division that applies at all, not just to one item, takes over the whole
// deductions total. Besides TotaalAftrek, boxes 2 and 3 read it directly to share out what box 1
// leaves.
GomValue CBerekenen::DeductionsTotal() {
  PersonDivision* division = DivisionOf(PersonReturn());
  if (division != nullptr && division->Applies()) return division->DividedDeductionsTotal();
  CAftrek* deductions = DeductionsPage(PersonReturn());
  return deductions != nullptr ? deductions->TotalDeductions() : EmptyAmount();
}

GomValue CBerekenen::TotaalAftrek() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return DeductionsTotal(); });
}

// Not memoised; it follows the same divided-or-entered choice as DeductionsTotal so the flag
// matches the total shown.
GomValue CBerekenen::VISMeerDan1Post() {
  if (!IsApplicable()) return Flag(false);
  PersonDivision* division = DivisionOf(PersonReturn());
  if (division != nullptr && division->Applies()) {
    return Flag(division->MoreThanOneDividedDeduction());
  }
  CAftrek* deductions = DeductionsPage(PersonReturn());
  return Flag(deductions != nullptr && deductions->HasMoreThanOneItem());
}

GomValue CBerekenen::AftrekBox1() {
  static CalcCache::Head head;
  // Box 1 absorbs the deductions first; what it leaves passes to box 3 and then box 2.
  return MemoAmount(head, [this] {
    const GomValue total = TotaalAftrek();
    // Blank deductions give 0 rather than empty, so the subtraction in BelastbaarInkomenBox1
    // always has a number to take.
    if (total.IsEmpty()) return Zero();
    // Example: deductions 5,000 and box-1 income 3,000 give 3,000 absorbed, leaving 2,000 for the
    // other boxes; a box-1 income of -1,000 gives the minimum -1,000, floored to 0.
    return FloorAtZero(ValueMin(total, InkomenBox1()));
  });
}

GomValue CBerekenen::BelastbaarInkomenBox1() {
  static CalcCache::Head head;
  // Not floored: a loss of box 1 stays visible here.
  return MemoAmount(head, [this] {
    // The loss to set off is read from the return at its path and also subtracted. Example: income
    // 37,000, absorbed deductions 3,000 and a loss of 4,000 give 30,000.
    return ValueSubtract(ValueSubtract(InkomenBox1(), AftrekBox1()),
                         AmountAt(PersonReturn(), path::kLossToSetOff));
  });
}

GomValue CBerekenen::TaxableIncomeBox1AtLeastZero() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] { return FloorAtZero(BelastbaarInkomenBox1()); });
}

GomValue CBerekenen::VISSubTotaalInkomen() {
  static CalcCache::Head head;
  // True only when the non-divisible block is shown and the home balance changed the subtotal away
  // from the items alone.
  return MemoTruth(head, [this] {
    CBox1* box1 = Box1();
    return ShowsNonDivisibleItems(box1) &&
           ValueNotEquals(InkomenBox1SubTotaal(), NonDivisibleItems(box1));
  });
}

GomValue CBerekenen::VISAftrekPosten() {
  static CalcCache::Head head;
  // Shows the deductions line only when the deductions moved income away from the subtotal, and
  // either the home balance moved the subtotal or the non-divisible block is shown.
  return MemoTruth(head, [this] {
    CBox1* box1 = Box1();
    return ValueNotEquals(InkomenBox1(), InkomenBox1SubTotaal()) &&
           (ValueNotEquals(InkomenBox1SubTotaal(), NonDivisibleItems(box1)) ||
            ShowsNonDivisibleItems(box1));
  });
}

GomValue CBerekenen::InkomstenWerkWoning() {
  if (!IsApplicable()) return EmptyAmount();
  CBox1* box1 = Box1();
  const GomValue income = InkomenBox1();
  // Not memoised. When any related overview line has a value, the income is returned as is, even
  // when empty; only when all of them are blank does an empty income become 0.
  if (ShowsNonDivisibleItems(box1) || !SaldoWoningAbs().IsEmpty() || VISAftrekPosten().IsTrue() ||
      !AftrekGeringeSchuld().IsEmpty() || !PublicTransportDeduction(box1).IsEmpty() ||
      !AnnuityPayments(box1).IsEmpty()) {
    return income;
  }
  return income.IsEmpty() ? Zero() : income;
}

GomValue CBerekenen::ElderlySupplementIncome() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CBox1* box1 = Box1();
    if (box1 == nullptr) return EmptyAmount();
    // Unlike InkomenBox1, this ignores the division and always uses the page's own-home total; the
    // exempt income is added on top.
    return ValueAdd(ValueAdd(box1->NetNonDivisibleIncome(), ExemptIncome(box1)),
                    OwnHomeTotal(box1));
  });
}

GomValue CBerekenen::IncomeForCreditPayout() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // Subtracts the full deductions total rather than the part box 1 absorbed. Example: income
    // 30,000, deductions 2,000 and exempt income 1,500 give 29,500.
    return ValueAdd(ValueSubtract(InkomenBox1(), TotaalAftrek()), ExemptIncome(Box1()));
  });
}
