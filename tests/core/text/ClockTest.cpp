/*
 * Checks that a ScopedClock swaps in a fixed or a failing clock source for ClockNow, and that
 * leaving its scope brings back the real clock, which reads a year after 2013.
 */
#include "core/util/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, FixedClockIsRestoredAtScopeEnd) {
  {
    ScopedClock fixed(LocalDateTime{2013, 5, 31, 23, 59, 58});
    const auto now = ClockNow();
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->year, 2013);
    EXPECT_EQ(now->second, 58);
  }
  const auto now = ClockNow();
  ASSERT_TRUE(now.has_value());
  EXPECT_GT(now->year, 2013);
}

TEST(Clock, FailingClockGivesNothing) {
  ScopedClock broken(ClockSource([] { return std::optional<LocalDateTime>(); }));
  EXPECT_FALSE(ClockNow().has_value());
}

}  // namespace
