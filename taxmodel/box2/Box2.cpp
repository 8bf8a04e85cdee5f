/*
 * Computes the box 2 page's values from its one child amount: the amount made positive for the
 * partner division, two visibility switches, and two screen actions. ACTSaveValues remembers the
 * amount when the screen opens, and ACTCheckGewijzigd compares against it when the screen closes,
 * so the save must run first. Every value first asks the memoised IsApplicable, which chains to
 * the parent and to the request's done state.
 */
#include "taxmodel/box2/Box2.h"

#include <cmath>

#include "core/gom/CalcCache.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/common/ValueHelpers.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

}  // namespace

// Each row binds a script name to an attribute or a method, and the table is linked to Component's
// own table.
constexpr MemberEntry kBox2Rows[] = {
    AttributeRow<&CBox2::bDone_>("bDone"),
    FunctionRow<&CBox2::TeVerdelenBedrag>("TeVerdelenBedrag"),
    FunctionRow<&CBox2::VISGeenAanmerkelijkBelang>("VISGeenAanmerkelijkBelang"),
    FunctionRow<&CBox2::VISWelAanmerkelijkBelang>("VISWelAanmerkelijkBelang"),
    FunctionRow<&CBox2::ACTSaveValues>("ACTSaveValues"),
    FunctionRow<&CBox2::ACTCheckGewijzigd>("ACTCheckGewijzigd"),
};
constinit const MemberTable CBox2::kMemberTable{kBox2Rows, &Component::kMemberTable};

// AanmBelang() reads At(0), which needs this single element, so CreateChildren must run before any
// value below is asked.
void CBox2::CreateChildren() { aanmBelang_.Create("aanmBelang", this, 1); }

bool CBox2::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    return Parent() != nullptr && Parent()->IsApplicable() && request_.AllReturnsDone();
  });
}

// The amount is read first, but an empty Number is returned whenever the page does not apply;
// otherwise only the number is replaced in place, so -5000 becomes 5000.
GomValue CBox2::TeVerdelenBedrag() {
  GomValue amount = Read(AanmBelang().wBedrag_);
  if (!IsApplicable() || amount.IsEmpty()) return GomValue::WithKind(ValueKind::Number);
  amount.AsNumber().value = std::fabs(amount.NumberValue());
  return amount;
}

// A filled amount of 0 gives false, just as an empty one does.
GomValue CBox2::VISWelAanmerkelijkBelang() {
  const GomValue amount = Read(AanmBelang().wBedrag_);
  return Bool(IsApplicable() && !amount.IsEmpty() && ValueNotEqualsInt(amount, 0));
}

// VISWelAanmerkelijkBelang already tests IsApplicable, so exactly one of the two switches is true
// in every case.
GomValue CBox2::VISGeenAanmerkelijkBelang() {
  return Bool(!IsApplicable() || !VISWelAanmerkelijkBelang().IsTrue());
}

// A loss counts too, because TeVerdelenBedrag has already made it positive.
bool CBox2::IsToBeDivided() {
  return IsApplicable() && ValueGreaterThanNumber(TeVerdelenBedrag(), 0) &&
         FilerHasFiscalPartner(*this);
}

GomValue CBox2::ACTSaveValues() {
  if (IsApplicable()) savedAmount_ = Read(AanmBelang().wBedrag_);
  return Bool(true);  // an action of the screen: it never stops the screen
}

GomValue CBox2::ACTCheckGewijzigd() {
  // ResetDivisionItem empties the item in both returns and also clears the whole calculation
  // cache.
  if (IsApplicable() && ValueNotEquals(Read(AanmBelang().wBedrag_), savedAmount_)) {
    ResetDivisionItem(*this, taxmodel_path::kSubstantialInterestDivision);
  }
  return Bool(true);  // an action of the screen: it never stops the screen
}
