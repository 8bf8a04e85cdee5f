/*
 * Implements one person's annuity-payment area of box 1: its member table, seven child arrays of
 * one amount each, a memoised rule for when the area applies, and two sums. Both sums read the six
 * amounts listed in payments_ through Payment(i). The bought-off annuities are not among them; the
 * box-1 page reads that amount itself.
 */
#include "taxmodel/box1/AnnuityPremiums.h"

#include "core/gom/CalcCache.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"

namespace {

GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

bool CLijfrenteBedrag::IsApplicable() { return Component::IsApplicable(); }

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kReisAftrekLijfrenteRows[] = {
    AttributeRow<&CReisAftrekLijfrente::bDone_>("bDone"),
    FunctionRow<&CReisAftrekLijfrente::BetalingenVoorLijfrentenPerUitkAnderInk>(
        "BetalingenVoorLijfrentenPerUitkAnderInk"),
    FunctionRow<&CReisAftrekLijfrente::Totaal>("Totaal"),
};
// The three rows sit on top of Component's own table, which is the base of this one.
constinit const MemberTable CReisAftrekLijfrente::kMemberTable{kReisAftrekLijfrenteRows,
                                                               &Component::kMemberTable};

// --- CReisAftrekLijfrente ----------------------------------------------------------------------

void CReisAftrekLijfrente::CreateChildren() {
  // Each array is made with one element, and Payment and the accessors reach it with At(0).
  premiesLijfrenten_.Create("premiesLijfrenten", this, 1);
  lijfrenteReserveringsruimte_.Create("lijfrenteReserveringsruimte", this, 1);
  lijfrenteOudedagOfStaking_.Create("lijfrenteOudedagOfStaking", this, 1);
  lijfrenteInvalideOfKleinKind_.Create("lijfrenteInvalideOfKleinKind", this, 1);
  premiesInvaliditeitZiekteOngeval_.Create("premiesInvaliditeitZiekteOngeval", this, 1);
  premiesVrijwilligANW_.Create("premiesVrijwilligANW", this, 1);
  afkoopLijfrenten_.Create("afkoopLijfrenten", this, 1);
}

bool CReisAftrekLijfrente::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CBox1* page = EnclosingPage(*this);
    // Without an enclosing box-1 page the area never applies.
    return page != nullptr && Component::IsApplicable() &&
           page->Selected(Box1Kind::kReisAftrekLijfrente);
  });
}

// Both sums ask whether the page applies, not this area: while the area is not chosen its amounts
// read as empty, and so do the sums.
GomValue CReisAftrekLijfrente::BetalingenVoorLijfrentenPerUitkAnderInk() {
  GomValue total = EmptyNumber();
  Component* page = Parent();
  if (page == nullptr || !page->IsApplicable()) return total;
  // With premiums 1000, reservation room 200 and disability insurance 300, and the other three
  // payments at 0, the total is 1500.
  for (int i = 0; i < kPaymentCount; ++i) total.AddAssign(Read(Payment(i).wBedrag_));
  return total;
}

GomValue CReisAftrekLijfrente::Totaal() {
  Component* page = Parent();
  if (page == nullptr || !page->IsApplicable()) return EmptyNumber();
  GomValue total = BetalingenVoorLijfrentenPerUitkAnderInk();
  // Continuing the example, 1500 - 1000 = 500: the other five payments without the annuity
  // premiums.
  total.SubtractAssign(Read(PremiesLijfrenten().wBedrag_));
  return total;
}
