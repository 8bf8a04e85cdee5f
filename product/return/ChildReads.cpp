#include "product/return/ChildReads.h"

#include "core/components/GenericValues.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"

Component* ChildAt(const Component& from, std::string_view path) {
  int index = from.Index();
  while (!path.empty() && index >= 0) {
    const std::size_t dot = path.find('.');
    index = FindChild(path.substr(0, dot), index);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return index >= 0 ? ComponentAt(index) : nullptr;
}

bool AnsweredYesAt(const Component& from, std::string_view path) {
  auto* question = dynamic_cast<CVraag*>(ChildAt(from, path));
  return question != nullptr && question->AnswerIsYes();
}

bool AnsweredNoAt(const Component& from, std::string_view path) {
  auto* question = dynamic_cast<CVraag*>(ChildAt(from, path));
  return question != nullptr && question->AnswerIsNo();
}

bool HasInputAt(const Component& from, std::string_view path) {
  Component* child = ChildAt(from, path);
  return child != nullptr && child->HasInput();
}

bool AppliesAt(const Component& from, std::string_view path) {
  Component* child = ChildAt(from, path);
  return child != nullptr && child->IsApplicable();
}

bool SelectedAt(const Component& from, std::string_view path) {
  auto* check = dynamic_cast<CBool*>(ChildAt(from, path));
  return check != nullptr && check->IsSelected();
}

GomValue MemberAt(Component& component, std::string_view member) {
  const int index = component.MemberIndex(member);
  if (index < 0) return GomValue();
  return component.AccessMember(index, UnsetValue(), false, nullptr, false);
}

GomValue MemberAt(const Component& from, std::string_view path, std::string_view member,
                  const GomValue& empty) {
  Component* child = ChildAt(from, path);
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
  Component* child = ChildAt(from, path);
  return child != nullptr && WriteMember(*child, member, value);
}

void WriteForUser(Attribute& attribute, const GomValue& value) {
  Write(attribute, value, kIfApplicable);
  CalcCache::Instance().InvalidateAll();
}

void ResetAt(const Component& from, std::string_view path) {
  Component* child = ChildAt(from, path);
  if (child == nullptr) return;
  child->ResetSubtree();
  CalcCache::Instance().InvalidateAll();
}
