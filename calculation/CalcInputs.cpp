#include "calculation/CalcInputs.h"

#include "core/components/GenericValues.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/foreign/ForeignBlocks.h"

namespace calc {

namespace {

// A member read as a screen reads it; Unset becomes the empty value of the expected kind.
GomValue MemberOrEmpty(const Component& personReturn, std::string_view path,
                       std::string_view member, ValueKind kind) {
  GomValue value = MemberAtPath(personReturn, path, member);
  return value.IsUnset() ? GomValue::WithKind(kind) : value;
}

CVraag* QuestionAt(const Component& personReturn, std::string_view path) {
  return dynamic_cast<CVraag*>(ChildAtPath(personReturn, path));
}

}  // namespace

bool AppliesAt(const Component& personReturn, std::string_view path) {
  Component* component = ChildAtPath(personReturn, path);
  return component != nullptr && component->IsApplicable();
}

bool AnsweredYesAt(const Component& personReturn, std::string_view path) {
  CVraag* question = QuestionAt(personReturn, path);
  return question != nullptr && question->AnswerIsYes();
}

bool AnsweredNoAt(const Component& personReturn, std::string_view path) {
  CVraag* question = QuestionAt(personReturn, path);
  return question != nullptr && question->AnswerIsNo();
}

GomValue AmountAt(const Component& personReturn, std::string_view path, std::string_view member) {
  return MemberOrEmpty(personReturn, path, member, ValueKind::Number);
}

GomValue DayMonthAt(const Component& personReturn, std::string_view path, std::string_view member) {
  return MemberOrEmpty(personReturn, path, member, ValueKind::DayMonth);
}

GomValue ForeignBlockTotal(const Component& personReturn, std::string_view blockPath) {
  auto* block = dynamic_cast<CBlokSpecBuitenland*>(ChildAtPath(personReturn, blockPath));
  return block != nullptr ? block->TotalAmount() : GomValue::WithKind(ValueKind::Number);
}

GomValue ForeignBlockWithholding(const Component& personReturn, std::string_view blockPath) {
  auto* block = dynamic_cast<CBlokBronBuitenland*>(ChildAtPath(personReturn, blockPath));
  return block != nullptr ? block->TotalWithholdingTax() : GomValue::WithKind(ValueKind::Number);
}

PersonDivision* DivisionOf(const Component& personReturn) {
  return dynamic_cast<PersonDivision*>(ChildAtPath(personReturn, "verdeling"));
}

bool DivisionApplies(const Component& personReturn) {
  PersonDivision* division = DivisionOf(personReturn);
  return division != nullptr && division->Applies();
}

bool DivisionItemApplies(const Component& personReturn, DivisionItem item) {
  PersonDivision* division = DivisionOf(personReturn);
  return division != nullptr && division->ItemApplies(item);
}

}  // namespace calc
