/*
 * Resolves a ReadPath by looking up each dot-separated segment below the previous component's
 * index, then reads the member through index access without force.
 */
#include "core/gom/ChildPath.h"

#include "core/gom/ComponentRegistry.h"

namespace {

Component* WalkSteps(const Component& from, std::string_view path) {
  int index = from.Index();
  while (!path.empty() && index >= 0) {
    const std::size_t dot = path.find('.');
    index = FindChild(path.substr(0, dot), index);
    // With no dot left, the rest was the last segment; a negative index from FindChild stops the
    // walk early.
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return index >= 0 ? ComponentAt(index) : nullptr;
}

}  // namespace

Component* ChildAtPath(const Component& from, const ReadPath& path) {
  return WalkSteps(from, path.Component());
}

GomValue ReadBelow(const Component& from, const ReadPath& path) {
  Component* component = ChildAtPath(from, path);
  const int index = component != nullptr ? component->MemberIndex(path.Member()) : -1;
  if (index < 0) return GomValue();
  return component->AccessMember(index, UnsetValue(), false, nullptr, false);
}
