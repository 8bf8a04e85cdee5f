// Relief of one person for box-1 income that was also taxed abroad: the exemption for foreign
// income the treaty leaves to the other country, and the credits for foreign tax withheld on
// wages, on artists' and sportsmen's income and on dividends. Each is the share of the box-1
// tax in proportion to the foreign part of the income; a credit is further held to the foreign
// tax withheld and to the tax the reliefs before it left.
//   oversit.dubbelBel.dubbelBelBox1 (CDubbelBelBox1)
//     vrijstelling                  other foreign income (exemption)
//     verrekeningLoon               wages with foreign withholding
//     verrekeningSport              artists and sportsmen with foreign withholding
//     verrekening                   dividends with foreign withholding
#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/AnnuityPremiums.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/oversit/DoubleTaxation.h"

using namespace calc;

namespace {

CDubbelBelBox1* ForeignBox1(const Component& personReturn) {
  return dynamic_cast<CDubbelBelBox1*>(ChildAtPath(personReturn, path::kForeignBox1));
}

// The credit for the foreign tax withheld in a block: the ratio relief on the block's income with
// withholding, at most the tax withheld, at most the room the reliefs before it left (the room
// counts as 0 when they took more). Empty while the block holds no input.
GomValue WithholdingCredit(CBerekenen& calculation, CBlokBronBuitenland* block,
                           const GomValue& room) {
  if (block == nullptr || !block->IsInUse()) return EmptyAmount();
  const GomValue byRatio = calculation.ForeignReliefByRatio(block->TotalIncomeWithWithholding());
  GomValue credit = ValueMin(block->TotalWithholdingTax(), byRatio);
  if (!credit.IsEmpty()) credit = ValueMin(FloorAtZero(room), credit);
  return credit;
}

}  // namespace

GomValue CBerekenen::ForeignReliefByRatio(const GomValue& foreignIncome) {
  if (!IsApplicable()) return EmptyAmount();
  const GomValue taxable = BelastbaarInkomenBox1();
  // An empty taxable income is not "at most 0": it goes on to the share.
  if (ValueLessOrEqual(taxable, Zero()) && !taxable.IsEmpty()) return Zero();
  const CAangifte& person = PersonReturn();
  GomValue denominator;
  if (AnsweredNoAt(person, path::kForeignIncomeQuestion)) {
    denominator = ValueAdd(taxable, AmountAt(person, path::kLossToSetOff));
  } else {
    CBox1* box1 = Box1();
    const GomValue annuities =
        box1 != nullptr ? box1->ReisAftrekLijfrente().BetalingenVoorLijfrentenPerUitkAnderInk()
                        : EmptyAmount();
    denominator = ValueAdd(InkomenBox1(), annuities);
  }
  GomValue share = Zero();
  if (denominator.IsEmpty() || ValueEqualsInt(denominator, 0)) {
    share = GomValue::FromInt(1);
  } else {
    share = ValueDivide(foreignIncome, denominator);
    if (ValueGreaterThanInt(share, 1)) share = GomValue::FromInt(1);
  }
  return RoundUpToEuro(ValueMultiply(TotaalTariefIB(), share));
}

GomValue CBerekenen::VrijstellingBuitBronOverig() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CDubbelBelBox1* foreign = ForeignBox1(PersonReturn());
    if (foreign == nullptr || !foreign->IsApplicable()) return EmptyAmount();
    const GomValue relief = ForeignReliefByRatio(foreign->ForeignIncomeTotal());
    const GomValue tax = TotaalTariefIB();
    return ValueGreater(relief, tax) ? tax : relief;
  });
}

GomValue CBerekenen::VerrekenenBuitBronLoon() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CDubbelBelBox1* foreign = ForeignBox1(PersonReturn());
    const GomValue room = ValueSubtract(TotaalTariefIB(), VrijstellingBuitBronOverig());
    return WithholdingCredit(*this, foreign != nullptr ? &foreign->VerrekeningLoon() : nullptr,
                             room);
  });
}

GomValue CBerekenen::VerrekenenBuitBronSport() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CDubbelBelBox1* foreign = ForeignBox1(PersonReturn());
    const GomValue room = ValueSubtract(
        ValueSubtract(TotaalTariefIB(), VrijstellingBuitBronOverig()), VerrekenenBuitBronLoon());
    return WithholdingCredit(*this, foreign != nullptr ? &foreign->VerrekeningSport() : nullptr,
                             room);
  });
}

GomValue CBerekenen::VerrekenenBuitBronDividend() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    CDubbelBelBox1* foreign = ForeignBox1(PersonReturn());
    GomValue room = ValueSubtract(TotaalTariefIB(), VrijstellingBuitBronOverig());
    room = ValueSubtract(ValueSubtract(room, VerrekenenBuitBronLoon()), VerrekenenBuitBronSport());
    return WithholdingCredit(*this, foreign != nullptr ? &foreign->Verrekening() : nullptr, room);
  });
}

GomValue CBerekenen::TotaalDubbelBox1() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = VrijstellingBuitBronOverig();
    total = ValueAdd(total, VerrekenenBuitBronLoon());
    total = ValueAdd(total, VerrekenenBuitBronSport());
    return ValueAdd(total, VerrekenenBuitBronDividend());
  });
}

GomValue CBerekenen::ForeignReliefTotal() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    GomValue total = TotaalDubbelBox1();
    total = ValueAdd(total, VerrekenenBuitBronBox2());
    total = ValueAdd(total, VrijstellingBuitInkomstenBox3());
    return ValueAdd(total, VerrekenenBuitBronBox3());
  });
}
