#pragma once
// The stored members of the running program's tree, read and written by path as the product's
// tests set up a request and check what an operation left.
#include <string_view>

#include <gtest/gtest.h>

#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/values/GomValue.h"

namespace producttest {

// The stored member at the path, read as it stands.
inline GomValue ValueAt(std::string_view path) {
  const MemberRef at = ResolveMember(path);
  EXPECT_TRUE(at.Exists()) << path;
  return at.ReadForced();
}

inline bool Truth(std::string_view path) { return ValueAt(path).IsTrue(); }

// Writes the stored member past its rules and drops what was calculated, so what is read next
// follows from it.
inline void SetAt(std::string_view path, const GomValue& value) {
  const MemberRef at = ResolveMember(path);
  ASSERT_TRUE(at.Exists()) << path;
  at.Write(value, MemberWriteMode::kForced);
  CalcCache::Instance().InvalidateAll();
}

}  // namespace producttest
