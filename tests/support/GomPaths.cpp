#include "tests/support/GomPaths.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/root/CGOM.h"

GomMember MemberAtPath(std::string_view path) {
  GomMember found;
  if (ResolveGomPath(path, &found.component, &found.member, -1, nullptr) < 0) return {};
  return found;
}

Component& ComponentAtPath(std::string_view path) {
  int component = -1;
  Component* resolved = ResolveGomPath(path, &component, nullptr, -1, nullptr) >= 0
                            ? ComponentAt(component)
                            : nullptr;
  if (resolved == nullptr) {
    ADD_FAILURE() << path << " does not resolve";
    return *CGOM::Root();
  }
  return *resolved;
}

namespace {

GomValue ReadMember(std::string_view path, bool force) {
  const GomMember at = MemberAtPath(path);
  EXPECT_GE(at.member, 0) << path << " does not resolve";
  if (at.member < 0) return GomValue();
  return GomValueAccess(at.component, at.member, GomValue(), force, nullptr);
}

}  // namespace

GomValue ReadAtPath(std::string_view path) { return ReadMember(path, false); }

GomValue ReadForcedAtPath(std::string_view path) { return ReadMember(path, true); }

void WriteAtPath(std::string_view path, const GomValue& value) {
  const GomMember at = MemberAtPath(path);
  ASSERT_GE(at.member, 0) << path << " does not resolve";
  GomValueAccess(at.component, at.member, value, true, nullptr);
}

void EditAtPath(std::string_view path, std::string_view text) {
  const GomMember at = MemberAtPath(path);
  ASSERT_GE(at.member, 0) << path << " does not resolve";
  GomCallChangeHook(true, at.component, at.member);
  GomValueAccess(at.component, at.member, GomValue::FromText(text), false, nullptr);
  GomCallChangeHook(false, at.component, at.member);
}

std::string AmountText(const GomValue& value) {
  if (value.IsEmpty()) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value.NumberValue());
  return text;
}
