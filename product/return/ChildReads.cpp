#include "product/return/ChildReads.h"

#include "core/components/GenericValues.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"

bool AnsweredYesAt(const Component& from, std::string_view path) {
  auto* question = dynamic_cast<CVraag*>(ChildAtPath(from, path));
  return question != nullptr && question->AnswerIsYes();
}

bool AnsweredNoAt(const Component& from, std::string_view path) {
  auto* question = dynamic_cast<CVraag*>(ChildAtPath(from, path));
  return question != nullptr && question->AnswerIsNo();
}

bool HasInputAt(const Component& from, std::string_view path) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr && child->HasInput();
}

bool AppliesAt(const Component& from, std::string_view path) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr && child->IsApplicable();
}

bool SelectedAt(const Component& from, std::string_view path) {
  auto* check = dynamic_cast<CBool*>(ChildAtPath(from, path));
  return check != nullptr && check->IsSelected();
}

GomValue MemberAt(Component& component, std::string_view member) {
  const int index = component.MemberIndex(member);
  if (index < 0) return GomValue();
  return component.AccessMember(index, UnsetValue(), false, nullptr, false);
}

GomValue MemberAt(const Component& from, std::string_view path, std::string_view member,
                  const GomValue& empty) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr ? MemberAt(*child, member) : empty;
}

bool WriteMember(Component& component, std::string_view member, const GomValue& value) {
  const int index = component.MemberIndex(member);
  if (index < 0 || !IsAttributeKind(component.MemberKindOf(index))) return false;
  component.AccessMember(index, value, false, nullptr, false);
  CalcCache::Instance().InvalidateAll();
  return true;
}

bool WriteMemberAt(const Component& from, std::string_view path, std::string_view member,
                   const GomValue& value) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr && WriteMember(*child, member, value);
}

void WriteForUser(Attribute& attribute, const GomValue& value) {
  Write(attribute, value, kIfApplicable);
  CalcCache::Instance().InvalidateAll();
}

void ResetAt(const Component& from, std::string_view path) {
  Component* child = ChildAtPath(from, path);
  if (child == nullptr) return;
  child->ResetSubtree();
  CalcCache::Instance().InvalidateAll();
}
