#include "calculation/division/DeductionShares.h"

#include <string>

#include "calculation/division/Verdeling.h"
#include "core/components/CAangifte.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/deductions/HealthCare.h"

constexpr MemberEntry kVerdeelBedragRows[] = {
    AttributeRow<&CVerdeelBedrag::wBedrag_>("wBedrag"),
};
constinit const MemberTable CVerdeelBedrag::kMemberTable{kVerdeelBedragRows,
                                                         &Component::kMemberTable};

std::string_view DeductionName(JointDeduction deduction) {
  switch (deduction) {
    case JointDeduction::kSpecZorgKosten:
      return "specZorgKosten";
    case JointDeduction::kGiften:
      return "giften";
    case JointDeduction::kLevensOnderhoud:
      return "levensOnderhoud";
    case JointDeduction::kWeekendBezoek:
      return "weekendBezoek";
    case JointDeduction::kScholing:
      return "scholing";
    case JointDeduction::kMonumentenPand:
      return "monumentenPand";
    case JointDeduction::kRestantPGA:
      return "restantPGA";
    case JointDeduction::kAlimentatie:
      return "alimentatie";
    case JointDeduction::kDurfKapitaal:
      return "durfKapitaal";
  }
  return {};
}

CVerdeling* CVerdeelBedrag::Division() const { return dynamic_cast<CVerdeling*>(Parent()); }

bool CVerdeelBedrag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // An empty joint amount is not above 0.
    return Component::IsApplicable() && Division() != nullptr &&
           ValueGreater(JointAmount(), GomValue::FromInt(0));
  });
}

GomValue CVerdeelBedrag::Bedrag() { return IsApplicable() ? Read(wBedrag_) : JointAmount(); }

GomValue CVerdeelBedrag::JointAmountOf(JointDeduction deduction) const {
  const CVerdeling* division = Division();
  if (division == nullptr) return GomValue::WithKind(ValueKind::Number);
  const CAangifte& person = division->PersonReturn();
  if (deduction == JointDeduction::kSpecZorgKosten) {
    auto* costs = dynamic_cast<CSpecZorgKosten*>(ChildAtPath(person, "aftrek.specZorgKosten"));
    return costs != nullptr ? costs->Bedrag() : GomValue::WithKind(ValueKind::Number);
  }
  const GomValue amount =
      MemberAtPath(person, "aftrek." + std::string(DeductionName(deduction)), "wBedrag");
  return amount.IsUnset() ? GomValue::WithKind(ValueKind::Number) : amount;
}
