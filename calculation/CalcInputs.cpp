/*
 * Reads a person's input members and related components by path, without setting them. A missing
 * member becomes the empty value of the expected kind. A child that is absent or of another class
 * reads as absent.
 */
#include "calculation/CalcInputs.h"

#include "taxmodel/foreign/ForeignBlocks.h"

namespace calc {

namespace {

// A member read as a screen reads it; Unset becomes the empty value of the expected kind.
GomValue MemberOrEmpty(const Component& personReturn, const ReadPath& path, ValueKind kind) {
  GomValue value = ReadBelow(personReturn, path);
  // Turning Unset into a typed empty value lets later arithmetic keep the figure empty instead of
  // failing on an unset value.
  return value.IsUnset() ? GomValue::WithKind(kind) : value;
}

}  // namespace

GomValue AmountAt(const Component& personReturn, const ReadPath& path) {
  return MemberOrEmpty(personReturn, path, ValueKind::Number);
}

GomValue DayMonthAt(const Component& personReturn, const ReadPath& path) {
  return MemberOrEmpty(personReturn, path, ValueKind::DayMonth);
}

GomValue ForeignBlockTotal(const Component& personReturn, const ReadPath& block) {
  // dynamic_cast gives null when the path finds nothing or a component of another class; both
  // cases give an empty Number.
  auto* found = dynamic_cast<CBlokSpecBuitenland*>(ChildAtPath(personReturn, block));
  return found != nullptr ? found->TotalAmount() : GomValue::WithKind(ValueKind::Number);
}

GomValue ForeignBlockWithholding(const Component& personReturn, const ReadPath& block) {
  auto* found = dynamic_cast<CBlokBronBuitenland*>(ChildAtPath(personReturn, block));
  return found != nullptr ? found->TotalWithholdingTax() : GomValue::WithKind(ValueKind::Number);
}

PersonDivision* DivisionOf(const Component& personReturn) {
  return dynamic_cast<PersonDivision*>(ChildAtPath(personReturn, path::kDivision));
}

bool DivisionApplies(const Component& personReturn) {
  PersonDivision* division = DivisionOf(personReturn);
  // A return without a division never applies it, so readers fall back to the entered amounts.
  return division != nullptr && division->Applies();
}

bool DivisionItemApplies(const Component& personReturn, DivisionItem item) {
  PersonDivision* division = DivisionOf(personReturn);
  return division != nullptr && division->ItemApplies(item);
}

}  // namespace calc
