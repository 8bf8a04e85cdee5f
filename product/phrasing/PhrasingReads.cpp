/*
 * Reads the values the wordings need, each from the member or child at a fixed product path below
 * the request it is given. A value that is not there comes back as an empty Number, so the
 * wordings that compare it still get a value of the right kind.
 */
#include "product/phrasing/PhrasingReads.h"

#include "core/values/ValueOps.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

namespace path = product_path;

// Empty, but of kind Number, so it stands in for any missing amount.
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

GomValue PhrasingReads::ProvisionalAssessment(XRCAangifte& person) {
  return MemberAt(person, path::kProvisionalAssessment, EmptyNumber());
}

GomValue PhrasingReads::ContributionBalance(XRCAangifte& person) {
  // Empty while the contribution overview does not apply; otherwise due less paid, so 500 due and
  // 300 paid gives 200, and 300 due with 500 paid gives -200.
  if (!AppliesAt(person, path::kContributionOverview)) return EmptyNumber();
  return ValueSubtract(ReadBelow(person, path::kContributionDue),
                       ReadBelow(person, path::kContributionPaidBefore));
}

GomValue PhrasingReads::OwnHomeBalance(XRCAangifte& filer) {
  // A missing child, or one of another type, reads as an empty number.
  auto* home = dynamic_cast<CEigenWoning*>(ChildAtPath(filer, path::kOwnHome));
  return home != nullptr ? home->SaldoInkomstenAftrekposten() : EmptyNumber();
}

GomValue PhrasingReads::SubstantialInterest(XRCAangifte& filer) {
  return MemberAt(filer, path::kSubstantialInterest, EmptyNumber());
}

GomValue PhrasingReads::RevisionInterest(XRCAangifte& person) {
  return MemberAt(person, path::kRevisionInterest, EmptyNumber());
}

MaritalState PhrasingReads::Marital(XRCAangifte& filer) {
  // The first check that holds decides, so a status that is both married and cohabiting reads as
  // married.
  CBurgerlijkeStaat& status = filer.BurgerlijkeStaat();
  if (status.IsMarried()) return MaritalState::kMarried;
  if (status.IsCohabiting()) return MaritalState::kCohabiting;
  if (status.IsSingle()) return MaritalState::kSingle;
  return MaritalState::kNone;
}
