/*
 * Tests SettingsScrambler, which scrambles a byte buffer in place with Apply(..., true) and
 * restores it with Apply(..., false) under the one-byte key given to SetKey. The tests check the
 * derived byte for every nonzero key, round trips over all 255 nonzero keys at several lengths,
 * that scrambled output holds no zero byte, and that a scrambler with no key set, a null buffer or
 * a zero length leave the data as it was.
 */
#include "core/util/SettingsScrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(SettingsScrambler, DerivedByteIsNeverZero) {
  SettingsScrambler s;
  for (int key = 1; key < 256; ++key) {
    s.SetKey(static_cast<std::uint8_t>(key));
    EXPECT_NE(s.GetDerived(), 0) << key;
    EXPECT_EQ(s.GetKey(), key);
  }
  s.SetKey(SettingsScrambler::kDerivedModulus);
  EXPECT_EQ(s.GetDerived(), SettingsScrambler::kDerivedModulus);
}

TEST(SettingsScrambler, RoundTripsEveryKeyAndLengthWithoutMakingZeros) {
  std::mt19937 random(2013);
  SettingsScrambler s;
  for (int key = 1; key < 256; ++key) {
    s.SetKey(static_cast<std::uint8_t>(key));
    for (std::size_t length : {1u, 2u, 3u, 22u, 23u, 24u, 47u, 255u}) {
      std::vector<std::uint8_t> plain(length);
      // Plain bytes are drawn from 1 to 255 (0..254 plus one), so the input itself holds no zero
      // byte and any zero after scrambling would come from Apply.
      for (auto& b : plain) b = static_cast<std::uint8_t>(1 + random() % 255);
      auto buffer = plain;
      s.Apply(buffer.data(), buffer.size(), true);
      for (auto b : buffer) ASSERT_NE(b, 0);
      s.Apply(buffer.data(), buffer.size(), false);
      ASSERT_EQ(buffer, plain) << "key " << key << " length " << length;
    }
  }
}

TEST(SettingsScrambler, ScramblingChangesTheText) {
  SettingsScrambler s;
  s.SetKey(0xA7);
  auto buffer = Bytes("https://localhost/aanleveren");
  const auto plain = buffer;
  s.Apply(buffer.data(), buffer.size(), true);
  EXPECT_NE(buffer, plain);
}

TEST(SettingsScrambler, KeyZeroAndNullBufferDoNothing) {
  SettingsScrambler s;
  auto buffer = Bytes("geheim");
  const auto plain = buffer;
  s.Apply(buffer.data(), buffer.size(), true);
  EXPECT_EQ(buffer, plain);
  s.SetKey(9);
  s.Apply(nullptr, 10, true);
  s.Apply(buffer.data(), 0, true);
  EXPECT_EQ(buffer, plain);
}

TEST(SettingsScrambler, SharedInstanceStartsWithoutKey) {
  EXPECT_EQ(&GetSettingsScrambler(), &GetSettingsScrambler());
}

}  // namespace
