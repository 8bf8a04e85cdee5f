// The wage tax of one person: what a payer would have withheld on the domestic wages (the
// wage-tax brackets less the payer's credits), and the wage tax the outcome takes into account
// (a deviating amount the person states, or the computed one plus the wage tax withheld on an
// artist's or sportsman's income and on bought-off annuities). The income the wage-tax brackets
// run on is WageTaxIncome (Brackets.cpp).
#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"

using namespace calc;

GomValue CBerekenen::TotaalLHBerekend() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue tax = TotaalLB();
    if (!tax.IsEmpty()) {
      tax = ValueSubtract(tax, TotaalHefKortLH());
    } else {
      // No wages, but a wage tax entered elsewhere (0 included): the computed part is 0, not
      // nothing.
      const CAangifte& person = PersonReturn();
      if (ValueGreaterOrEqual(AmountAt(person, path::kArtistWageTax), Zero()) ||
          ValueGreaterOrEqual(AmountAt(person, path::kBuyOffWageTax), Zero())) {
        tax = Zero();
      }
    }
    return FloorAtZero(tax);
  });
}

GomValue CBerekenen::TotaalLoonheffing() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    const CAangifte& person = PersonReturn();
    // A stated wage tax replaces everything else, also when it is 0.
    const GomValue deviating = AmountAt(person, path::kDeviatingWageTax);
    if (!deviating.IsEmpty()) return FloorAtZero(deviating);
    GomValue total = TotaalLHBerekend();
    total.AddAssign(AmountAt(person, path::kArtistWageTax));
    total.AddAssign(AmountAt(person, path::kBuyOffWageTax));
    return FloorAtZero(total);
  });
}
