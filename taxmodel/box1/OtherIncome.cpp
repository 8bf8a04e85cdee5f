/*
 * Totals a person's other income on the box-1 page: alimony less its deductible costs, periodic
 * benefits less their costs, and everything together with refunds received and remaining other
 * income. CInkomenOverig owns seven amount children and reads their wBedrag_ values. It applies
 * only when the enclosing CBox1 page has the other-income kind selected, and each total returns an
 * empty number otherwise. A text member names whose home the periodic benefits concern, as shown
 * on screen.
 */
#include "taxmodel/box1/OtherIncome.h"

#include <string>

#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"

namespace {

GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

// --- the amounts -------------------------------------------------------------------------------

bool COverigBedrag::IsApplicable() {
  static CalcCache::Head head;
  // Memoises the base rule, whereas CTerugontvangen below asks the base rule on every call.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

bool CTerugontvangen::IsApplicable() { return Component::IsApplicable(); }

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kInkomenOverigRows[] = {
    AttributeRow<&CInkomenOverig::bDone_>("bDone"),
    FunctionRow<&CInkomenOverig::TotaalAliment>("TotaalAliment"),
    FunctionRow<&CInkomenOverig::TussenTotaalPeriodiek>("TussenTotaalPeriodiek"),
    FunctionRow<&CInkomenOverig::TotaalPeriodiek>("TotaalPeriodiek"),
    FunctionRow<&CInkomenOverig::UwEigenWoningDeWoningvanNaanFipa>(
        "UwEigenWoningDeWoningvanNaanFipa"),
};
// TotalOtherIncome has no row here, so it is reachable only from code, not by name.
constinit const MemberTable CInkomenOverig::kMemberTable{kInkomenOverigRows,
                                                         &Component::kMemberTable};

// --- CInkomenOverig ----------------------------------------------------------------------------

void CInkomenOverig::CreateChildren() {
  // The names given to Create differ from the member names, e.g. ontvangen_ is found as
  // "ontvangenAlimentOfAfkoop".
  ontvangen_.Create("ontvangenAlimentOfAfkoop", this, 1);
  kostenAliment_.Create("aftrekbareKostenAliment", this, 1);
  uitkWoning_.Create("periodiekeUitkWoning", this, 1);
  uitkOverig_.Create("periodiekeUitkOverig", this, 1);
  kostenPeriodiek_.Create("aftrekbareKostenPeriodiek", this, 1);
  terugontvangen_.Create("terugontvangen", this, 1);
  overigInkomen_.Create("overigInkomen", this, 1);
}

bool CInkomenOverig::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CBox1* page = EnclosingPage(*this);
    // A null page means no box-1 page above, and the other income then never applies.
    return page != nullptr && Component::IsApplicable() && page->Selected(Box1Kind::kInkomenOverig);
  });
}

GomValue CInkomenOverig::TotaalAliment() {
  GomValue total = EmptyNumber();
  if (!IsApplicable()) return total;
  // Costs without alimony make the total negative.
  total.AddAssign(Read(OntvangenAlimentOfAfkoop().wBedrag_));
  // For example, alimony 1000 with costs 300 gives 700.
  total.SubtractAssign(Read(AftrekbareKostenAliment().wBedrag_));
  return total;
}

GomValue CInkomenOverig::TussenTotaalPeriodiek() {
  GomValue total = EmptyNumber();
  if (!IsApplicable()) return total;
  total.AddAssign(Read(PeriodiekeUitkWoning().wBedrag_));
  total.AddAssign(Read(PeriodiekeUitkOverig().wBedrag_));
  return total;
}

GomValue CInkomenOverig::TotaalPeriodiek() {
  if (!IsApplicable()) return EmptyNumber();
  // The subtotal makes its own IsApplicable check; the costs are then taken off, e.g. benefits 500
  // and 200 with costs 100 give 600.
  GomValue total = TussenTotaalPeriodiek();
  total.SubtractAssign(Read(AftrekbareKostenPeriodiek().wBedrag_));
  return total;
}

GomValue CInkomenOverig::TotalOtherIncome() {
  GomValue total = EmptyNumber();
  if (!IsApplicable()) return total;
  // Net totals are added, so costs above their income lower the overall total.
  total.AddAssign(TotaalAliment());
  total.AddAssign(TotaalPeriodiek());
  total.AddAssign(Read(Terugontvangen().wBedrag_));
  total.AddAssign(Read(OverigInkomen().wBedrag_));
  return total;
}

GomValue CInkomenOverig::UwEigenWoningDeWoningvanNaanFipa() {
  if (!IsApplicable()) return EmptyText();
  CBox1* page = EnclosingPage(*this);
  ModelRoot* root = RootOf(*this);
  // The partner's name is used only on the partner's page of a joint request; a missing page or
  // root, or any other case, gives the person's own home.
  if (page != nullptr && page->IsPartnersPage() && root != nullptr && root->IsJointRequest()) {
    return GomValue::FromText("de woning van " + root->Name(Person::kPartner));
  }
  return GomValue::FromText("uw eigen woning");
}
