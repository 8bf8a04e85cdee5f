/*
 * Tests the address opened for signing one or two messages. The base must be an https address
 * naming a host, with no query, fragment or anything a browser could read as another host.
 * Identifiers must arrive percent-encoded, so that they cannot add parameters. An address longer
 * than kMaxSigningAddressLength is refused rather than cut. ParseSigningAddress takes a recorded
 * address apart into its base and its still-encoded identifiers.
 */
#include "formengine/send/SigningAddress.h"

#include <gtest/gtest.h>

namespace {

// The first identifier goes after "berichtID=" and the second after "&bericht2ID=". No
// identifiers, or three, give no address.
TEST(SigningAddress, NamesOneOrTwoMessages) {
  EXPECT_EQ(SigningAddress("https://teken.example/t", {"A1"}),
            "https://teken.example/t?berichtID=A1");
  EXPECT_EQ(SigningAddress("https://teken.example/t", {"A1", "B2"}),
            "https://teken.example/t?berichtID=A1&bericht2ID=B2");
  EXPECT_EQ(SigningAddress("https://teken.example/t", {}), std::nullopt);
  EXPECT_EQ(SigningAddress("https://teken.example/t", {"A", "B", "C"}), std::nullopt);
}

TEST(SigningAddress, IdentifiersCannotChangeWhatTheAddressSays) {
  // Unreserved characters stay as they are; every other byte, including one above 127, becomes "%"
  // and two uppercase hex digits.
  EXPECT_EQ(PercentEncoded("a-b_c.d~e"), "a-b_c.d~e");
  EXPECT_EQ(PercentEncoded("1&bericht2ID=x#y z/\xE9"), "1%26bericht2ID%3Dx%23y%20z%2F%E9");
  EXPECT_EQ(SigningAddress("https://teken.example/t", {PercentEncoded("1&x=2")}),
            "https://teken.example/t?berichtID=1%26x%3D2");
  // Not encoded: refused.
  EXPECT_EQ(SigningAddress("https://teken.example/t", {"1&x=2"}), std::nullopt);
}

// Refused are other schemes, an uppercase scheme, an empty host, a base carrying a query or
// fragment, and spaces or tabs. So are user info, backslashes, an encoded dot in the host, an
// empty or non-numeric port, and a bad escape in the path.
TEST(SigningAddress, OnlyAnHttpsBaseOfAHostIsOpened) {
  for (const char* base :
       {"http://teken.example/t", "javascript:alert(1)", "file:///etc/passwd", "https://",
        "https:///pad", "https://teken.example/t?x=1", "https://teken.example/t#a",
        "https://teken example/t", "HTTPS://teken.example/t", "",
        // Nothing a browser would read as another host.
        "https://teken.example@evil.example/t", "https://evil.example\\@teken.example/t",
        "https://teken%2Eexample/t", "https://teken.example:/t", "https://teken.example:44a/t",
        "https://teken.example/t\\u", "https://teken.example/t%zz", "https://teken.example\tx/t"}) {
    EXPECT_FALSE(IsSigningBase(base)) << base;
    EXPECT_EQ(SigningAddress(base, {"A1"}), std::nullopt) << base;
  }
  // A numeric port and a path of several segments are accepted.
  EXPECT_TRUE(IsSigningBase("https://teken.example:8443/t/u"));
}

TEST(SigningAddress, TooLongIsRefusedNotCut) {
  const std::string base = "https://teken.example/";
  // 11 is the length of "?berichtID=", so the identifier fills the address to exactly the maximum;
  // one more character and the whole address is refused.
  const std::string fits(kMaxSigningAddressLength - base.size() - 11, 'a');  // "?berichtID="
  EXPECT_EQ(SigningAddress(base, {fits})->size(), kMaxSigningAddressLength);
  EXPECT_EQ(SigningAddress(base, {fits + "a"}), std::nullopt);
}

TEST(SigningAddress, RecordedAddressIsTakenApartAgain) {
  // The identifiers come back still encoded ("A%261" stays as it is), ready to be given to
  // SigningAddress again.
  const auto two = ParseSigningAddress("https://teken.example/t?berichtID=A%261&bericht2ID=B2");
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->base, "https://teken.example/t");
  EXPECT_EQ(two->encodedIds, (std::vector<std::string>{"A%261", "B2"}));
  const auto one = ParseSigningAddress("https://teken.example/t?berichtID=A1");
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->encodedIds, std::vector<std::string>{"A1"});
  // Refused are an empty text, an address without the query, an http address, and an identifier
  // holding a raw "&".
  for (const char* other : {"", "https://teken.example/t", "http://teken.example/t?berichtID=A1",
                            "https://teken.example/t?berichtID=A&1"}) {
    EXPECT_FALSE(ParseSigningAddress(other).has_value()) << other;
  }
}

}  // namespace
