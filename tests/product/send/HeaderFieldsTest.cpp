// The arithmetic of the message header fields: the PIN digest, the pre-fill reference and the
// time stamp, as plain functions.
#include <gtest/gtest.h>

#include <string>

#include "product/send/HeaderFields.h"

namespace {

struct DigestCase {
  const char* name;
  std::string text;
  const char* hex;
};

void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class PinDigest : public ::testing::TestWithParam<DigestCase> {};

TEST_P(PinDigest, IsTheMd5OfAtMostSevenCharactersInLowerCaseHex) {
  EXPECT_EQ(Md5HexDigest(GomValue::FromText(GetParam().text)), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, PinDigest,
    ::testing::Values(
        // RFC 1321's own vectors, then the five characters of a PIN.
        DigestCase{"OneLetter", "a", "0cc175b9c0f1b6a831c399e269772661"},
        DigestCase{"ThreeLetters", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestCase{"FiveDigitPin", "12345", "827ccb0eea8a706c4c34a16891f84e7b"},
        DigestCase{"SevenCharacters", "1234567", "fcea920f7412b5da7be0cf42b8c93759"},
        // Only the first seven characters are hashed: "message digest" hashes as "message".
        DigestCase{"LongerTextIsCutAtSeven", "message digest", "78e731027d8fd50ed642340b7c9a63b3"},
        // The Windows-1252 bytes themselves, not their UTF-8 form.
        DigestCase{"Windows1252Bytes", "\xe9t\xe9", "70b06e3087350c8c4fc3f13e741879f3"}),
    [](const ::testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.name); });

TEST(PinDigestEdges, AnEmptyValueHasNoDigest) {
  EXPECT_EQ(Md5HexDigest(GomValue::FromText("")), "");
  EXPECT_EQ(Md5HexDigest(GomValue()), "");
}

struct KenmerkCase {
  const char* name;
  const char* own;
  const char* other;
  const char* kenmerk;
};

void PrintTo(const KenmerkCase& c, std::ostream* os) { *os << c.name; }

class Kenmerk : public ::testing::TestWithParam<KenmerkCase> {};

TEST_P(Kenmerk, FromTheTwoDigests) {
  EXPECT_EQ(KenmerkOf(GetParam().own, GetParam().other), GetParam().kenmerk);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Kenmerk,
    ::testing::Values(
        KenmerkCase{"FilerAloneTakesTheFirstEight", "dGhlIGRpZ2VzdA==", "", "dGhlIGRp"},
        KenmerkCase{"FilerAloneWithAShortDigest", "ABC", "", "ABC"},
        KenmerkCase{"NoDigestAtAll", "", "", ""},
        // XOR of the first 8 bytes of both, Base64, the first 8 characters.
        KenmerkCase{"TwoDigests", "dGhlIGRpZ2VzdA==", "c2Vjb25kIGRpZ2VzdA==", "B3U+Bit1"},
        KenmerkCase{"LetterCaseOnly", "ABCDEFGHIJKL", "abcdefghij", "ICAgICAg"},
        // Bytes past a short digest are the zeros of its buffer.
        KenmerkCase{"ShortFilerDigestIsZeroFilled", "AB", "ABCDEFGH", "AABDREVG"},
        KenmerkCase{"EqualDigestsGiveZeros", "ABCDEFGH", "ABCDEFGH", "AAAAAAAA"}),
    [](const ::testing::TestParamInfo<KenmerkCase>& info) { return std::string(info.param.name); });

TEST(MessageTime, FourteenDigitsWithLeadingZeros) {
  EXPECT_EQ(MessageTimeText({2013, 1, 2, 3, 4, 5}), "20130102030405");
  EXPECT_EQ(MessageTimeText({2014, 12, 31, 23, 59, 59}), "20141231235959");
}

}  // namespace
