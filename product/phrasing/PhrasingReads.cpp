#include "product/phrasing/PhrasingReads.h"

#include "core/values/ValueOps.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

GomValue PhrasingReads::ProvisionalAssessment(XRCAangifte& person) {
  return MemberAt(person, "overzicht", "BedragVoorlopigeAanslag", EmptyNumber());
}

GomValue PhrasingReads::ContributionBalance(XRCAangifte& person) {
  Component* overview = ChildAtPath(person, "overzicht.overzZvw");
  if (overview == nullptr || !overview->IsApplicable()) return EmptyNumber();
  return ValueSubtract(MemberAt(*overview, "BijdrageVerschuldigd"),
                       MemberAt(*overview, "EerderBetaaldeZvw"));
}

GomValue PhrasingReads::OwnHomeBalance(XRCAangifte& filer) {
  auto* home = dynamic_cast<CEigenWoning*>(ChildAtPath(filer, "box1.eigenWoning"));
  return home != nullptr ? home->SaldoInkomstenAftrekposten() : EmptyNumber();
}

GomValue PhrasingReads::SubstantialInterest(XRCAangifte& filer) {
  return MemberAt(filer, "box2.aanmBelang", "wBedrag", EmptyNumber());
}

GomValue PhrasingReads::RevisionInterest(XRCAangifte& person) {
  return MemberAt(person, "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.revisieRente",
                  "wBedrag", EmptyNumber());
}

MaritalState PhrasingReads::Marital(XRCAangifte& filer) {
  CBurgerlijkeStaat& status = filer.BurgerlijkeStaat();
  if (status.IsMarried()) return MaritalState::kMarried;
  if (status.IsCohabiting()) return MaritalState::kCohabiting;
  if (status.IsSingle()) return MaritalState::kSingle;
  return MaritalState::kNone;
}
