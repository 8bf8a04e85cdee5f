/*
 * Turns dotted model-tree paths into component and member indices through ResolvePath and then
 * reads or writes through MemberRef; a path that does not resolve becomes a failure of the running
 * gtest test. MemberAtPath is the shared first step. Reads differ only in force. Writes come in
 * two kinds: a forced write with no hooks, or a user-mode write placed between BeforeChange and
 * AfterChange.
 */
#include "tests/support/GomPaths.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/root/CGOM.h"

GomMember MemberAtPath(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  if (found.target == PathTarget::kNothing) return {};
  // A bare "aangifte" or "ander" names no component of its own here.
  if (found.target == PathTarget::kPersonReturn) return {-1, found.member};
  return {found.component, found.member};
}

Component& ComponentAtPath(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  // Only a member or component target carries a usable component index; a person-return or
  // unresolved path gives null here.
  Component* resolved = found.target == PathTarget::kMember || found.IsComponent()
                            ? ComponentAt(found.component)
                            : nullptr;
  if (resolved == nullptr) {
    // ADD_FAILURE does not stop the test, so the root is returned to give every caller a valid
    // reference.
    ADD_FAILURE() << path << " does not resolve";
    return *CGOM::Root();
  }
  return *resolved;
}

namespace {

GomValue ReadMember(std::string_view path, bool force) {
  const GomMember at = MemberAtPath(path);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from a void function.
  EXPECT_GE(at.member, 0) << path << " does not resolve";
  // An empty GomValue lets the test go on after the recorded failure.
  if (at.member < 0) return GomValue();
  const MemberRef member(at.component, at.member);
  return force ? member.ReadForced() : member.Read();
}

}  // namespace

GomValue ReadAtPath(std::string_view path) { return ReadMember(path, false); }

GomValue ReadForcedAtPath(std::string_view path) { return ReadMember(path, true); }

void WriteAtPath(std::string_view path, const GomValue& value) {
  const GomMember at = MemberAtPath(path);
  // In this void function ASSERT_GE returns at once, so nothing is written for a bad path.
  ASSERT_GE(at.member, 0) << path << " does not resolve";
  MemberRef(at.component, at.member).Write(value, MemberWriteMode::kForced);
}

void EditAtPath(std::string_view path, std::string_view text) {
  const GomMember at = MemberAtPath(path);
  ASSERT_GE(at.member, 0) << path << " does not resolve";
  const MemberRef member(at.component, at.member);
  // The hooks must bracket the write in this order, as a screen does when a field is left.
  member.BeforeChange();
  member.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  member.AfterChange();
}

std::string AmountText(const GomValue& value) {
  if (value.IsEmpty()) return "";
  char text[32];
  // Ten significant digits: 1234567.891 gives "1234567.891" and 1.0/3 gives "0.3333333333".
  std::snprintf(text, sizeof text, "%.10g", value.NumberValue());
  return text;
}
