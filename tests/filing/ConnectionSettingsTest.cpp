#include "filing/ConnectionSettings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/util/SettingsScrambler.h"
#include "tests/filing/server/TempFolder.h"

namespace {

using connection_settings::DecodeStatus;
using connection_settings::Texts;
using filing_test::TempFolder;

Texts SampleTexts() {
  return {"https://ontvangst.example/aanleveren",
          "gebruiker",
          "geheim-wachtwoord \x80\xE9",  // euro sign and e acute in Windows-1252
          "30",
          "60",
          "120",
          "certs/ca.pem",
          "",
          std::string(connection_settings::kMaxTextLength, 'x'),
          "a",
          "slot tien"};
}

std::string Encoded(const Texts& texts) {
  std::string bytes;
  std::size_t badSlot = 0;
  EXPECT_TRUE(connection_settings::Encode(texts, bytes, badSlot));
  return bytes;
}

// Offset of the length byte of string `slot` in the encoding of texts.
std::size_t LengthOffset(const Texts& texts, std::size_t slot) {
  std::size_t at = 4;
  for (std::size_t i = 0; i < slot; ++i) at += 1 + texts[i].size() + 1;
  return at;
}

SettingsScrambler FileScrambler() {
  SettingsScrambler scrambler;
  scrambler.SetKey(connection_settings::kConnectionSettingsKey);
  return scrambler;
}

TEST(ConnectionSettings, WrittenFileReadsBackWholeWithEveryCharacter) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error)) << error;

  SenderConfig record;
  ASSERT_TRUE(ReadSenderConfig(record, path));
  EXPECT_TRUE(record.IsValid());
  EXPECT_EQ(record.Version(), 2);
  EXPECT_EQ(record.FileKey(), connection_settings::kConnectionSettingsKey);
  for (std::size_t slot = 0; slot < connection_settings::kSlotCount; ++slot) {
    EXPECT_EQ(record.Slot(slot), SampleTexts()[slot]) << "slot " << slot;
  }
  EXPECT_EQ(record.Endpoint(), "https://ontvangst.example/aanleveren");
  EXPECT_EQ(record.User(), "gebruiker");
  EXPECT_EQ(record.CaFile(), "certs/ca.pem");
  EXPECT_EQ(record.Slot(8).size(), 254u);
  EXPECT_EQ(record.Slot(11), "");
}

TEST(ConnectionSettings, FileLayoutIsSignatureVersionAndLengthPrefixedScrambledTexts) {
  const Texts texts = SampleTexts();
  const std::string bytes = Encoded(texts);
  ASSERT_EQ(bytes.substr(0, 4), std::string("QYT\x02", 4));
  std::size_t at = 4;
  for (const auto& text : texts) {
    ASSERT_LT(at, bytes.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[at]), text.size() + 1);
    EXPECT_EQ(bytes[at + text.size() + 1], '\0');
    at += text.size() + 2;
  }
  EXPECT_EQ(at, bytes.size());
  // The texts are stored scrambled, the password included.
  EXPECT_EQ(bytes.find("geheim"), std::string::npos);
  EXPECT_EQ(bytes.find("gebruiker"), std::string::npos);
}

TEST(ConnectionSettings, WriterKeepsTheFileToItsOwner) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ConnectionSettings, WriterRefusesTextsTheFileCannotHoldWithoutShowingThem) {
  TempFolder folder;
  Texts tooLong = SampleTexts();
  tooLong[2] = std::string(255, 'p');
  std::string error;
  EXPECT_FALSE(WriteSenderConfig(folder.File("a.cfg"), tooLong, error));
  EXPECT_NE(error.find("slot 2"), std::string::npos) << error;
  EXPECT_EQ(error.find("ppp"), std::string::npos);

  Texts withZero = SampleTexts();
  withZero[2] = std::string("geh\0eim", 7);
  std::string bytes;
  std::size_t badSlot = 99;
  EXPECT_FALSE(connection_settings::Encode(withZero, bytes, badSlot));
  EXPECT_EQ(badSlot, 2u);
  EXPECT_TRUE(folder.Names().empty());
}

struct DamagedCase {
  const char* name;
  std::function<std::string(const Texts&, std::string)> damage;
  DecodeStatus expected;
  int versionRead;  // -1: none
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedSettingsFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettingsFile, IsRefusedWholeAndLeavesTheRecordEmpty) {
  const DamagedCase& c = GetParam();
  const Texts texts = SampleTexts();
  const std::string bytes = c.damage(texts, Encoded(texts));

  Texts decoded;
  decoded[0] = "unchanged";
  std::uint8_t version = 0;
  EXPECT_EQ(connection_settings::Decode(bytes, FileScrambler(), decoded, version), c.expected);
  EXPECT_EQ(decoded[0], "unchanged");

  TempFolder folder;
  const std::string path = folder.File("damaged.cfg");
  TempFolder::Write(path, bytes);
  SenderConfig record;
  EXPECT_FALSE(ReadSenderConfig(record, path));
  EXPECT_FALSE(record.IsValid());
  EXPECT_EQ(record.Version(), c.versionRead < 0 ? 0 : c.versionRead);
  for (std::size_t slot = 0; slot < connection_settings::kSlotCount; ++slot) {
    EXPECT_EQ(record.Slot(slot), "") << "slot " << slot;
  }
}

std::string Cut(std::string bytes, std::size_t size) { return bytes.substr(0, size); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    testing::Values(
        DamagedCase{"Empty", [](const Texts&, std::string) { return std::string(); },
                    DecodeStatus::kWrongSignature, -1},
        DamagedCase{"ShortSignature", [](const Texts&, std::string b) { return Cut(b, 2); },
                    DecodeStatus::kWrongSignature, -1},
        DamagedCase{"WrongSignature",
                    [](const Texts&, std::string b) {
                      b[2] = 'X';
                      return b;
                    },
                    DecodeStatus::kWrongSignature, -1},
        DamagedCase{"SignatureOnly", [](const Texts&, std::string b) { return Cut(b, 3); },
                    DecodeStatus::kNoVersion, -1},
        DamagedCase{"VersionOne",
                    [](const Texts&, std::string b) {
                      b[3] = 1;
                      return b;
                    },
                    DecodeStatus::kWrongVersion, 1},
        DamagedCase{"VersionThree",
                    [](const Texts&, std::string b) {
                      b[3] = 3;
                      return b;
                    },
                    DecodeStatus::kWrongVersion, 3},
        DamagedCase{"NoStrings", [](const Texts&, std::string b) { return Cut(b, 4); },
                    DecodeStatus::kTruncated, 2},
        DamagedCase{"EndsInsideTheFifthString",
                    [](const Texts& t, std::string b) { return Cut(b, LengthOffset(t, 4) + 2); },
                    DecodeStatus::kTruncated, 2},
        DamagedCase{"EndsAfterALengthByte",
                    [](const Texts& t, std::string b) { return Cut(b, LengthOffset(t, 6) + 1); },
                    DecodeStatus::kTruncated, 2},
        DamagedCase{"LastStringMissing",
                    [](const Texts& t, std::string b) { return Cut(b, LengthOffset(t, 10)); },
                    DecodeStatus::kTruncated, 2},
        DamagedCase{"LastTerminatorMissing",
                    [](const Texts&, std::string b) { return Cut(b, b.size() - 1); },
                    DecodeStatus::kTruncated, 2},
        DamagedCase{"ZeroLengthFirstString",
                    [](const Texts& t, std::string b) {
                      b[LengthOffset(t, 0)] = 0;
                      return b;
                    },
                    DecodeStatus::kZeroLength, 2},
        DamagedCase{"ZeroLengthLastString",
                    [](const Texts& t, std::string b) {
                      b[LengthOffset(t, 10)] = 0;
                      return b;
                    },
                    DecodeStatus::kZeroLength, 2},
        DamagedCase{"TerminatorNotZero",
                    [](const Texts&, std::string b) {
                      b.back() = 'z';
                      return b;
                    },
                    DecodeStatus::kNotTerminated, 2}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(ConnectionSettings, BytesAfterTheLastStringAreIgnored) {
  std::string bytes = Encoded(SampleTexts()) + "extra";
  Texts decoded;
  std::uint8_t version = 0;
  ASSERT_EQ(connection_settings::Decode(bytes, FileScrambler(), decoded, version),
            DecodeStatus::kOk);
  EXPECT_EQ(decoded, SampleTexts());
}

TEST(ConnectionSettings, MissingFileIsNotRead) {
  TempFolder folder;
  SenderConfig record;
  EXPECT_FALSE(ReadSenderConfig(record, folder.File("none.cfg")));
  EXPECT_FALSE(ReadSenderConfig(record, folder.Path()));  // a folder is not a settings file
  EXPECT_FALSE(record.IsValid());
}

TEST(ConnectionSettings, ReaderGivesTheSharedScramblerItsKeyBack) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error));
  SettingsScrambler& shared = GetSettingsScrambler();

  shared.SetKey(0x33);
  SenderConfig record;
  EXPECT_EQ(record.KeyAtConstruction(), 0x33);
  ASSERT_TRUE(ReadSenderConfig(record, path));
  EXPECT_EQ(shared.GetKey(), 0x33);

  // Made while no key was set: the file's key stays.
  shared.SetKey(0);
  SenderConfig second;
  ASSERT_TRUE(ReadSenderConfig(second, path));
  EXPECT_EQ(shared.GetKey(), connection_settings::kConnectionSettingsKey);
  EXPECT_EQ(second.Password(), SampleTexts()[2]);
  shared.SetKey(0);
}

TEST(ConnectionSettings, TimeoutTextsReadAsTheProgramAlwaysDid) {
  using connection_settings::ParseTimeout;
  const std::pair<const char*, int> cases[] = {{"30", 30},   {"", 0},     {"abc", 0},
                                               {" 7", 7},    {"12s", 12}, {"-5", -5},
                                               {"+4", 4},    {"0", 0},    {"99999999999", INT_MAX},
                                               {"\t15 ", 15}};
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ParseTimeout(text), seconds) << text;
}

}  // namespace
