// The record format: byte layout, limits, trailer values and the key byte.
#include <gtest/gtest.h>

#include <string>

#include "core/savefile/RecordCodec.h"
#include "core/savefile/SavefileSeams.h"
#include "core/util/Crc32.h"
#include "core/util/ProgramContext.h"

using namespace savefile;

namespace {

// The chars are viewed as unsigned bytes without copying.
std::uint32_t CrcOf(std::string_view bytes) {
  return Crc32({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

TEST(RecordCodecTest, WritesHeaderKeyScrambledRecordsAndTrailer) {
  RecordWriter writer("Verzoek XR2013\r\n\x1a", 0x5A);
  ASSERT_TRUE(writer.Add("7", "AB"));
  // TAB 0x09 swapped is 0x90, XOR 0x5A gives the terminator 0xCA; '7' 0x37 -> 0x73 ^ 0x5A = 0x29;
  // 'A' 0x41 -> 0x4E; 'B' 0x42 -> 0x7E.
  const std::string expected =
      std::string("Verzoek XR2013\r\n\x1a\x5A", 18) + "\x29\xCA\x4E\x7E\xCA";
  EXPECT_EQ(writer.Bytes(), expected);
  EXPECT_EQ(writer.Crc(), CrcOf("\x29\x4E\x7E"));  // scrambled key and value, no terminators

  // This is the CRC before the trailer; the trailer's value must encode it.
  const std::uint32_t before = writer.Crc();
  writer.AddTrailer();
  writer.AddCrc();
  RecordReader reader(writer.Bytes());
  // The header returned includes its closing 0x1A.
  ASSERT_EQ(reader.ReadHeader(), std::string_view("Verzoek XR2013\r\n\x1a"));
  ASSERT_TRUE(reader.ReadKeyByte());
  EXPECT_EQ(reader.Key(), 0x5A);
  Record record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.key, "7");
  EXPECT_EQ(record.value, "AB");
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.key, "32767");
  EXPECT_EQ(record.value, TrailerValue(before));
  EXPECT_TRUE(TrailerMatches(record.value, before));
  // The CRC after the trailer follows in 4 bytes, little-endian.
  const std::string& bytes = writer.Bytes();
  // After the trailer, the reader's CRC equals the writer's CRC after AddCrc, and the 4 stored
  // bytes hold that same value.
  const std::uint32_t after = reader.Crc();
  EXPECT_EQ(after, writer.Crc());
  EXPECT_EQ(bytes.substr(bytes.size() - 4),
            std::string({static_cast<char>(after), static_cast<char>(after >> 8),
                         static_cast<char>(after >> 16), static_cast<char>(after >> 24)}));
}

TEST(RecordCodecTest, KeyByteZeroIsReplaced) {
  RecordWriter writer("H\x1a", 0);
  EXPECT_EQ(writer.Key(), kFallbackKeyByte);
  // The header "H\x1a" is 2 bytes, so byte 2 is the key byte.
  EXPECT_EQ(static_cast<std::uint8_t>(writer.Bytes()[2]), kFallbackKeyByte);
  ScopedProgramContext context;
  SavefileSeams().keyByteSource = []() -> std::uint8_t { return 0; };
  // A drawn 0 is replaced in the same way as a 0 given to the writer.
  EXPECT_EQ(DrawKeyByte(), kFallbackKeyByte);
  SavefileSeams().keyByteSource = []() -> std::uint8_t { return 0x33; };
  EXPECT_EQ(DrawKeyByte(), 0x33);
  SavefileSeams().keyByteSource = nullptr;
  // With no source set, the real draw runs and never yields 0.
  EXPECT_NE(DrawKeyByte(), 0);
}

TEST(RecordCodecTest, EveryByteButTabRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    if (b != '\t') all += static_cast<char>(b);
  }
  // Key byte 0 is left out, since the writer would replace it anyway.
  for (int key = 1; key < 256; ++key) {
    RecordWriter writer("H\x1a", static_cast<std::uint8_t>(key));
    // Only 200 bytes go into the key because keys are limited to 255 bytes; values may hold all
    // 255 non-tab bytes.
    ASSERT_TRUE(writer.Add(all.substr(0, 200), all));
    RecordReader reader(writer.Bytes());
    ASSERT_TRUE(reader.ReadHeader() && reader.ReadKeyByte());
    Record record;
    ASSERT_TRUE(reader.Next(record)) << key;
    EXPECT_EQ(record.key, all.substr(0, 200));
    EXPECT_EQ(record.value, all);
  }
}

TEST(RecordCodecTest, LimitsOfKeysAndValues) {
  RecordWriter writer("H\x1a", 0x21);
  // 255 key bytes and 1023 value bytes are the largest fields accepted.
  EXPECT_TRUE(writer.Add(std::string(255, 'k'), std::string(1023, 'v')));
  const std::size_t size = writer.Bytes().size();
  EXPECT_FALSE(writer.Add(std::string(256, 'k'), "v"));
  EXPECT_FALSE(writer.Add("k", std::string(1024, 'v')));
  EXPECT_FALSE(writer.Add("k\t", "v"));
  EXPECT_FALSE(writer.Add("k", "a\tb"));
  // Each refused Add leaves the byte string exactly as it was.
  EXPECT_EQ(writer.Bytes().size(), size);  // refused records leave nothing behind

  RecordReader reader(writer.Bytes());
  ASSERT_TRUE(reader.ReadHeader() && reader.ReadKeyByte());
  Record record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.key.size(), 255u);
  EXPECT_EQ(record.value.size(), 1023u);
  // At the end of the data, Next returns false.
  EXPECT_FALSE(reader.Next(record));  // the end
}

TEST(RecordCodecTest, OverlongFieldsOnReadingFail) {
  // A writer of another kind could put 256 key bytes before a terminator: the reader refuses them.
  const std::uint8_t key = 0x21;
  // This is the byte a tab becomes under key byte 0x21; it ends each field.
  const char terminator = static_cast<char>(TerminatorFor(key));
  std::string bytes = std::string("H\x1a") + static_cast<char>(key);
  const std::string longKey = bytes + std::string(256, 'x') + terminator + "v" + terminator;
  const std::string longValue = bytes + "k" + terminator + std::string(1024, 'x') + terminator;
  // The last value has no terminator, so the record is incomplete.
  const std::string cut = bytes + "k" + terminator + "val";
  for (const std::string* file : {&longKey, &longValue, &cut}) {
    RecordReader reader(*file);
    ASSERT_TRUE(reader.ReadHeader() && reader.ReadKeyByte());
    Record record;
    EXPECT_FALSE(reader.Next(record));
  }
}

TEST(RecordCodecTest, HeaderEndsAtTheFirst1AWithin1023Bytes) {
  const std::string ok = std::string(1022, 'h') + "\x1a" + "rest";
  const std::string tooLong = std::string(1023, 'h') + "\x1a";
  // 1022 bytes plus the 0x1A make 1023, which is accepted. The bytes after it are not part of the
  // header.
  EXPECT_EQ(RecordReader(ok).ReadHeader()->size(), 1023u);
  // 1023 bytes plus the 0x1A make 1024, one too many. "no end" has no 0x1A at all.
  EXPECT_FALSE(RecordReader(tooLong).ReadHeader().has_value());
  EXPECT_FALSE(RecordReader("no end").ReadHeader().has_value());
}

TEST(RecordCodecTest, TrailerOfACrcAbove2To31IsNegativeAndMatches) {
  // The trailer prints the CRC as a signed 32-bit number: 0x80000000 becomes -2147483648 and
  // 0xFFFFFFFF becomes -1.
  EXPECT_EQ(TrailerValue(0x80000000u), "-2147483648");
  EXPECT_EQ(TrailerValue(0xFFFFFFFFu), "-1");
  EXPECT_EQ(TrailerValue(12345u), "12345");
  // A real running CRC at or above 2^31.
  for (int n = 0;; ++n) {
    RecordWriter writer("H\x1a", 0x42);
    ASSERT_TRUE(writer.Add({}, "v" + std::to_string(n)));
    if (writer.Crc() < 0x80000000u) continue;
    const std::uint32_t crc = writer.Crc();
    writer.AddTrailer();
    const auto records = writer.Bytes();
    RecordReader reader(records);
    ASSERT_TRUE(reader.ReadHeader() && reader.ReadKeyByte());
    Record record;
    ASSERT_TRUE(reader.Next(record));
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.value.front(), '-');
    EXPECT_TRUE(TrailerMatches(record.value, crc));
    break;
  }
}

// These are the trailer text, the CRC it is checked against, the expected answer, and the name
// gtest gives the case.
struct TrailerCase {
  const char* name;
  const char* text;
  std::uint32_t crc;
  bool matches;
};

class TrailerMatchTest : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(TrailerMatchTest, Matches) {
  EXPECT_EQ(TrailerMatches(GetParam().text, GetParam().crc), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrailerMatchTest,
    ::testing::Values(TrailerCase{"Signed", "-1", 0xFFFFFFFFu, true},
                      TrailerCase{"Unsigned", "4294967295", 0xFFFFFFFFu, true},
                      TrailerCase{"Plain", "42", 42, true}, TrailerCase{"Other", "43", 42, false},
                      TrailerCase{"Empty", "", 0, false}, TrailerCase{"Letters", "abc", 0, false},
                      TrailerCase{"TrailingText", "42x", 42, false},
                      TrailerCase{"LeadingBlank", " 42", 42, false},
                      TrailerCase{"TooLarge", "4294967338", 42, false},
                      TrailerCase{"TooSmall", "-2147483649", 0x7FFFFFFFu, false}),
    [](const ::testing::TestParamInfo<TrailerCase>& info) { return std::string(info.param.name); });

// Leading zeros are accepted. "1234567890" is refused even though it fits in a 32-bit int, so the
// limit lies below that.
TEST(RecordCodecTest, RecordKeysAreStrictDecimals) {
  EXPECT_EQ(ParseRecordKey("4"), 4);
  EXPECT_EQ(ParseRecordKey("32767"), 32767);
  EXPECT_EQ(ParseRecordKey("004"), 4);
  EXPECT_FALSE(ParseRecordKey("").has_value());
  EXPECT_FALSE(ParseRecordKey("-4").has_value());
  EXPECT_FALSE(ParseRecordKey("4a").has_value());
  EXPECT_FALSE(ParseRecordKey("1234567890").has_value());
}
