/*
 * Checks the CRC-32 and Base64 helpers against fixed vectors. Each CRC vector is computed three
 * ways, and all three must agree: Crc32 over the whole block, UpdateCrc32 one byte at a time, and
 * Crc32Buffer over two pieces sharing a running value. This shows the running value carries across
 * calls. CBase64 must encode into a caller buffer without writing a terminator, decode back, map
 * exactly 64 characters, and refuse malformed text by returning no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Base64.h"
#include "core/util/ByteOrder.h"
#include "core/util/Crc32.h"

namespace {

struct CrcCase {
  const char* name;
  std::string data;
  std::uint32_t crc;
};

// Returns the 256 bytes 0 to 255 in order, as input that holds every byte value.
std::string AllBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
  return s;
}

class Crc32Vectors : public testing::TestWithParam<CrcCase> {};

// Start value 0 and no final inversion: not the zlib values.
TEST_P(Crc32Vectors, WholeAndByteByByteAndInPieces) {
  const auto& c = GetParam();
  EXPECT_EQ(Crc32(bytes::AsBytes(c.data)), c.crc);

  std::uint32_t stepwise = 0;
  for (unsigned char b : c.data) stepwise = UpdateCrc32(b, stepwise);
  EXPECT_EQ(stepwise, c.crc);

  std::uint32_t running = 0;
  const auto* p = reinterpret_cast<const std::uint8_t*>(c.data.data());
  // Lengths go in as std::uint16_t; for "abc" the first piece is 1 byte and the second 2, so odd
  // sizes split unevenly.
  const auto half = static_cast<std::uint16_t>(c.data.size() / 2);
  Crc32Buffer(p, half, running);
  Crc32Buffer(p + half, static_cast<std::uint16_t>(c.data.size() - half), running);
  EXPECT_EQ(running, c.crc);
}

INSTANTIATE_TEST_SUITE_P(
    Crc32, Crc32Vectors,
    testing::Values(CrcCase{"empty", "", 0x00000000u}, CrcCase{"a", "a", 0x3AB551CEu},
                    CrcCase{"abc", "abc", 0xCA6598D0u}, CrcCase{"digits", "123456789", 0x2DFD2D88u},
                    CrcCase{"ffffffff", std::string(4, '\xff'), 0xDEBB20E3u}),
    [](const testing::TestParamInfo<CrcCase>& info) { return std::string(info.param.name); });

// 300 copies of the 256 bytes make 76800 bytes, more than a 16-bit length holds, so the block goes
// in as 65535 bytes and then the remaining 11265.
TEST(Crc32, LongBlockEqualsPiecesOfAtMost65535Bytes) {
  std::string data;
  for (int i = 0; i < 300; ++i) data += AllBytes();  // 76800 bytes
  std::uint32_t running = 0;
  const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
  Crc32Buffer(p, 65535, running);
  Crc32Buffer(p + 65535, static_cast<std::uint16_t>(data.size() - 65535), running);
  EXPECT_EQ(running, Crc32(bytes::AsBytes(data)));
}

struct Base64Case {
  const char* name;
  std::string plain;
  std::string encoded;
};

class Base64Vectors : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
  const auto& c = GetParam();
  CBase64 codec;
  // The buffer is one byte longer than EncodedLength and filled with '#', so its last byte shows
  // whether Encode wrote past the text; for "foob" EncodedLength is 8 and the buffer 9.
  std::string out(CBase64::EncodedLength(c.plain.size()) + 1, '#');
  EXPECT_EQ(codec.Encode(reinterpret_cast<const std::uint8_t*>(c.plain.data()), c.plain.size(),
                         out.data()),
            0);
  EXPECT_EQ(out.substr(0, out.size() - 1), c.encoded);
  EXPECT_EQ(out.back(), '#') << "no terminator is written";
  EXPECT_EQ(codec.Decode(c.encoded), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Base64, Base64Vectors,
    testing::Values(Base64Case{"empty", "", ""}, Base64Case{"f", "f", "Zg=="},
                    Base64Case{"fo", "fo", "Zm8="}, Base64Case{"foo", "foo", "Zm9v"},
                    Base64Case{"foob", "foob", "Zm9vYg=="},
                    Base64Case{"fooba", "fooba", "Zm9vYmE="},
                    Base64Case{"foobar", "foobar", "Zm9vYmFy"}, Base64Case{"hi", "hi", "aGk="},
                    Base64Case{"high", "\xfb\xff\xbf", "+/+/"}),
    [](const testing::TestParamInfo<Base64Case>& info) { return std::string(info.param.name); });

TEST(Base64, NullOutputAnswers104) {
  CBase64 codec;
  const std::uint8_t data[] = {1, 2, 3};
  EXPECT_EQ(codec.Encode(data, 3, nullptr), 104);
}

TEST(Base64, DecodingTableMapsOnlyTheAlphabet) {
  CBase64 codec;
  EXPECT_EQ(codec.DecodeValue('A'), 0);
  EXPECT_EQ(codec.DecodeValue('Z'), 25);
  EXPECT_EQ(codec.DecodeValue('a'), 26);
  EXPECT_EQ(codec.DecodeValue('z'), 51);
  EXPECT_EQ(codec.DecodeValue('0'), 52);
  EXPECT_EQ(codec.DecodeValue('9'), 61);
  EXPECT_EQ(codec.DecodeValue('+'), 62);
  EXPECT_EQ(codec.DecodeValue('/'), 63);
  int mapped = 0;
  // Counts the byte values that decode to 0 or more; only the 64 alphabet characters may, so '='
  // and high bytes give -1.
  for (int c = 0; c < 256; ++c) mapped += codec.DecodeValue(static_cast<unsigned char>(c)) >= 0;
  EXPECT_EQ(mapped, 64);
  EXPECT_EQ(codec.DecodeValue('='), -1);
  EXPECT_EQ(codec.DecodeValue(0xC1), -1);
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
  const std::string all = AllBytes();
  CBase64 codec;
  EXPECT_EQ(codec.Decode(Base64Encode(bytes::AsBytes(all))), all);
}

TEST(Base64, MalformedTextIsRefused) {
  CBase64 codec;
  // Cases cover padding of the wrong length, text after padding, a character outside the alphabet,
  // padding first, and a second padded group.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9", "Zg==Zg=="})
    EXPECT_FALSE(codec.Decode(bad).has_value()) << bad;
}

}  // namespace
