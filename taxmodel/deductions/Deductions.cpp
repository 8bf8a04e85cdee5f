/*
 * Gathers the couple's nine deduction items and answers the calculation's questions about them.
 * CreateChildren makes one element per child array, and Items reads element 0 of each. The
 * health-care item is read through its Bedrag, so its threshold and direct-entry fallback apply;
 * the rest come from wBedrag_. TotalDeductions, HasDeductions and HasMoreThanOneItem all build on
 * that list, and IsApplicable is cached through CalcCache with a static head.
 */
#include "taxmodel/deductions/Deductions.h"

#include "core/gom/CalcCache.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/ValueHelpers.h"

constexpr MemberEntry kAftrekRows[] = {
    AttributeRow<&CAftrek::bDone_>("bDone"),
};
constinit const MemberTable CAftrek::kMemberTable{kAftrekRows, &Component::kMemberTable};

void CAftrek::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  giften_.Create("giften", this, 1);
  specZorgKosten_.Create("specZorgKosten", this, 1);
  levensOnderhoud_.Create("levensOnderhoud", this, 1);
  weekendBezoek_.Create("weekendBezoek", this, 1);
  scholing_.Create("scholing", this, 1);
  monumentenPand_.Create("monumentenPand", this, 1);
  alimentatie_.Create("alimentatie", this, 1);
  durfKapitaal_.Create("durfKapitaal", this, 1);
  restantPGA_.Create("restantPGA", this, 1);
}

bool CAftrek::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    return Parent() != nullptr && Parent()->IsApplicable() && request_.AllReturnsDone();
  });
}

std::array<GomValue, 9> CAftrek::Items() {
  return {
      SpecZorgKosten().Bedrag(),
      Read(giften_.At(0).wBedrag_),
      Read(levensOnderhoud_.At(0).wBedrag_),
      Read(weekendBezoek_.At(0).wBedrag_),
      Read(scholing_.At(0).wBedrag_),
      Read(monumentenPand_.At(0).wBedrag_),
      Read(restantPGA_.At(0).wBedrag_),
      Read(alimentatie_.At(0).wBedrag_),
      Read(durfKapitaal_.At(0).wBedrag_),
  };
}

GomValue CAftrek::TotalDeductions() {
  // An empty Number that only AddAssign fills, so with every item empty the total stays empty
  // instead of 0.
  GomValue total = GomValue::WithKind(ValueKind::Number);
  if (!IsApplicable()) return total;
  for (const GomValue& item : Items()) total.AddAssign(item);
  return total;
}

bool CAftrek::HasDeductions() {
  return IsApplicable() && ValueGreaterThanNumber(TotalDeductions(), 0);
}

bool CAftrek::HasMoreThanOneItem() {
  const GomValue total = TotalDeductions();
  if (!IsApplicable() || !ValueGreaterThanNumber(total, 0)) return false;
  for (const GomValue& item : Items()) {
    // Any filled item below the total means another item contributed. Items 300 and 200 give 500,
    // and 300 < 500 is true. A lone 500 is not below 500. A filled 0 beside a 500 counts.
    if (!item.IsEmpty() && ValueLess(item, total)) return true;
  }
  return false;
}
