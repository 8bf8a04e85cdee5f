/*
 * Gives the base share item its one-row member table, checks at compile time that each joint
 * deduction has exactly one path, and implements the shared behaviour of the nine deduction
 * shares. IsApplicable is memoised per item and needs both a CVerdeling parent and a joint amount
 * above 0. Bedrag uses it to choose between the entered share and the whole joint amount.
 * JointAmountOf reads the deduction from the division's person return and turns every absent value
 * into an empty Number.
 */
#include "calculation/division/DeductionShares.h"

#include <iterator>

#include "calculation/InputPaths.h"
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

// kDurfKapitaal is the last enumerator, so the count is its value plus 1, which is 9. Adding an
// enumerator without adding a path breaks the build instead of letting JointAmountOf index past
// the array.
static_assert(std::size(calc::path::kJointDeductions) ==
                  static_cast<std::size_t>(JointDeduction::kDurfKapitaal) + 1,
              "one path per joint deduction");

CVerdeling* CVerdeelBedrag::Division() const { return dynamic_cast<CVerdeling*>(Parent()); }

bool CVerdeelBedrag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // An empty joint amount is not above 0.
    return Component::IsApplicable() && Division() != nullptr &&
           ValueGreater(JointAmount(), GomValue::FromInt(0));
  });
}

// While the item does not apply, it passes the undivided joint amount through, so the total still
// gets the full deduction.
GomValue CVerdeelBedrag::Bedrag() { return IsApplicable() ? Read(wBedrag_) : JointAmount(); }

GomValue CVerdeelBedrag::JointAmountOf(JointDeduction deduction) const {
  const CVerdeling* division = Division();
  // An empty Number instead of a null value, so that IsApplicable's comparison with 0 is simply
  // false.
  if (division == nullptr) return GomValue::WithKind(ValueKind::Number);
  const CAangifte& person = division->PersonReturn();
  const ReadPath& path = calc::path::kJointDeductions[static_cast<std::size_t>(deduction)];
  // Care costs come from CSpecZorgKosten::Bedrag; the other eight are read as stored values under
  // their paths.
  if (deduction == JointDeduction::kSpecZorgKosten) {
    auto* costs = dynamic_cast<CSpecZorgKosten*>(ChildAtPath(person, path));
    return costs != nullptr ? costs->Bedrag() : GomValue::WithKind(ValueKind::Number);
  }
  const GomValue amount = ReadBelow(person, path);
  // An unset read is normalised to an empty Number, so callers see one kind of absent amount.
  return amount.IsUnset() ? GomValue::WithKind(ValueKind::Number) : amount;
}
