/*
 * Finds the child that a ReadPath names below a component, then reads, references, writes or
 * resets a member there. A missing child gives the caller's `empty`, an empty MemberRef, false or
 * no action. Each write and reset clears the whole calculation cache, so memoised answers are
 * worked out again from the new values.
 */
#include "product/return/ChildReads.h"

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"

GomValue MemberAt(const Component& from, const ReadPath& path, const GomValue& empty) {
  Component* child = ChildAtPath(from, path);
  if (child == nullptr) return empty;
  const int index = child->MemberIndex(path.Member());
  // A child that exists but lacks the member gives a default GomValue, not the caller's `empty`.
  if (index < 0) return GomValue();
  return child->AccessMember(index, UnsetValue(), false, nullptr, false);
}

MemberRef MemberRefAt(const Component& from, const ReadPath& path) {
  Component* child = ChildAtPath(from, path);
  const int index = child != nullptr ? child->MemberIndex(path.Member()) : -1;
  return index >= 0 ? MemberRef(child->Index(), index) : MemberRef();
}

bool WriteMemberAt(const Component& from, const ReadPath& path, const GomValue& value) {
  Component* child = ChildAtPath(from, path);
  if (child == nullptr) return false;
  const int index = child->MemberIndex(path.Member());
  // Only attribute members are written; a function member of the same name gives false.
  if (index < 0 || !IsAttributeKind(child->MemberKindOf(index))) return false;
  child->AccessMember(index, value, false, nullptr, false);
  // Cleared only after the write succeeds, so a failed write leaves cached answers alone.
  CalcCache::Instance().InvalidateAll();
  return true;
}

void WriteForUser(Attribute& attribute, const GomValue& value) {
  Write(attribute, value, kIfApplicable);
  CalcCache::Instance().InvalidateAll();
}

void ResetAt(const Component& from, const ReadPath& path) {
  Component* child = ChildAtPath(from, path);
  if (child == nullptr) return;
  child->ResetSubtree();
  CalcCache::Instance().InvalidateAll();
}
