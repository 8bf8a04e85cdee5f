/*
 * Tests how UUIDs are built: the field layout of time-based UUIDs, name-based UUIDs derived with
 * SHA-1 from a namespace UUID and a name, conversion to and from 16 bytes, and TimeUuidGenerator
 * driven by an injected tick source. The generator tests check the version and variant bits and
 * the counter used while the clock stands still. They also check that NameBasedUuidText writes 36
 * characters plus a terminator and does not repeat over 200 calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/util/ByteOrder.h"
#include "core/util/Uuid.h"

namespace {

// Five groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits joined by '-'.
bool IsUuidText(const std::string& text) {
  // Positions 8, 13, 18 and 23 must be '-' and every other one a digit or 'a' to 'f', so upper
  // case fails.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(Uuid, TimeBasedFieldsFollowTheRfcLayout) {
  // The version-1 example of RFC 9562: 22 February 2022 19:22:22 UTC.
  const std::uint64_t timestamp = 1645557742ull * 10000000ull + kUuidEpochToUnix;
  // UUID time counts 100-nanosecond ticks, so Unix seconds times 10^7 plus kUuidEpochToUnix gives
  // the timestamp.
  EXPECT_EQ(timestamp, 0x1EC9414C232AB00ull);
  const Uuid u = MakeTimeUuid(timestamp, 0x33C8, {0x9F, 0x6B, 0xDE, 0xCE, 0xD8, 0x46});
  EXPECT_EQ(u.Text(), "c232ab00-9414-11ec-b3c8-9f6bdeced846");
}

TEST(Uuid, NameBasedUuidIsSha1OfNamespaceAndName) {
  // uuid5(NAMESPACE_DNS, "python.org").
  const Uuid dns = MakeTimeUuid(0x1D19DAD6BA7B810ull, 0x00B4, {0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8});
  ASSERT_EQ(dns.Text(), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  EXPECT_EQ(MakeNameUuid(dns, bytes::AsBytes("python.org")).Text(),
            "886313e1-3b8a-5372-9b90-0c9aee199e5d");
}

TEST(Uuid, BytesRoundTrip) {
  const Uuid u = MakeTimeUuid(0x123456789ABCDEFull, 0x1234, {1, 2, 3, 4, 5, 6});
  const auto b = u.Bytes();
  EXPECT_EQ(Uuid::FromBytes(b).Text(), u.Text());
  // timeLow holds the low 32 bits, 0x89ABCDEF, and is stored high byte first, so byte 0 is 0x89.
  EXPECT_EQ(b[0], 0x89);  // time_low first, most significant byte first
}

TEST(Uuid, CallsWithinOneTickDifferAndUseTheCounter) {
  std::uint64_t calls = 0;
  // The clock stands still for ten readings, then moves on.
  TimeUuidGenerator generator(
      [&calls] { return 0x1EC9414C232AB00ull + (calls++ < 10 ? 0 : calls); });
  const Uuid first = generator.Next();
  const Uuid second = generator.Next();
  EXPECT_EQ(second.timeLow, first.timeLow + 1);
  EXPECT_EQ(first.timeHiAndVersion >> 12, 1);
  EXPECT_EQ(first.clockSeqHiAndReserved & 0xC0, 0x80);
  EXPECT_EQ(first.node[0] & 0x01, 0x01) << "multicast bit set";

  const Uuid a = NameBasedUuidFrom(generator);
  const Uuid b = NameBasedUuidFrom(generator);
  EXPECT_NE(a.Text(), b.Text());
  EXPECT_EQ(a.timeHiAndVersion >> 12, 5);
  EXPECT_EQ(a.clockSeqHiAndReserved & 0xC0, 0x80);
}

TEST(Uuid, TextOfAFreshUuidIsTerminatedAndAlwaysNew) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    char buffer[40];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(NameBasedUuidText(buffer), buffer);
    EXPECT_EQ(buffer[36], '\0');
    const std::string text(buffer);
    EXPECT_TRUE(IsUuidText(text)) << text;
    EXPECT_EQ(text[14], '5');
    EXPECT_TRUE(seen.insert(text).second) << "repeated " << text;
  }
}

}  // namespace
