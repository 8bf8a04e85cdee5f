/*
 * Tests the connection settings file from both ends: texts are encoded as a signature, a version
 * byte and eleven length-prefixed scrambled strings, written to disk by WriteSenderConfig and read
 * back into a SenderConfig by ReadSenderConfig. Round-trip tests check that every byte of every
 * slot survives, and layout tests walk the encoding byte by byte. Parameterised suites replace
 * existing files and links, or damage the encoding at chosen offsets, to check the status Decode
 * reports and that a failed read leaves the record empty. Further tests cover file modes, a FIFO,
 * error texts, the shared scrambler's key and timeout parsing.
 */
#include "filing/ConnectionSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <future>

#include "core/util/SettingsScrambler.h"
#include "tests/filing/server/TempFolder.h"

namespace {

using connection_settings::DecodeStatus;
using connection_settings::Texts;
using filing_test::TempFolder;

// Eleven texts, one per slot, chosen to reach the edges of the encoding: bytes above 0x7F in the
// password, an empty slot 7 that still takes a length byte and a terminator, and slot 8 at
// kMaxTextLength.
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

// Encodes through connection_settings::Encode and records a test failure if it refuses, without
// aborting; badSlot is needed here only as the out parameter.
std::string Encoded(const Texts& texts) {
  std::string bytes;
  std::size_t badSlot = 0;
  EXPECT_TRUE(connection_settings::Encode(texts, bytes, badSlot));
  return bytes;
}

// Offset of the length byte of string `slot` in the encoding of texts.
std::size_t LengthOffset(const Texts& texts, std::size_t slot) {
  // Four bytes come before the first string, and each string then takes its length byte, its text
  // and a terminator; slot 0 of the sample holds a 36-character endpoint, so LengthOffset(texts,
  // 1) is 4 + 1 + 36 + 1 = 42.
  std::size_t at = 4;
  for (std::size_t i = 0; i < slot; ++i) at += 1 + texts[i].size() + 1;
  return at;
}

// A separate scrambler set to the file's own key, which Decode is given to unscramble the texts;
// the shared scrambler from GetSettingsScrambler is not touched.
SettingsScrambler FileScrambler() {
  SettingsScrambler scrambler;
  scrambler.SetKey(connection_settings::kConnectionSettingsKey);
  return scrambler;
}

TEST(ConnectionSettings, WrittenFileReadsBackWholeWithEveryCharacter) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  // The streamed error text shows only when the write fails, so a failing run says why.
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error)) << error;

  SenderConfig record;
  // The two-argument ReadSenderConfig is used here; some tests further down use the overload that
  // also returns an error text.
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
  // Slot 8 keeps all 254 characters: with the terminator counted, 254 + 1 = 255 is the largest
  // length one byte can hold.
  EXPECT_EQ(record.Slot(8).size(), 254u);
  // Slot 11 lies past the eleven slots and reads as an empty string.
  EXPECT_EQ(record.Slot(11), "");
}

TEST(ConnectionSettings, FileLayoutIsSignatureVersionAndLengthPrefixedScrambledTexts) {
  const Texts texts = SampleTexts();
  const std::string bytes = Encoded(texts);
  // The first three bytes are the signature and the fourth is the format version, 2.
  ASSERT_EQ(bytes.substr(0, 4), std::string("QYT\x02", 4));
  std::size_t at = 4;
  for (const auto& text : texts) {
    ASSERT_LT(at, bytes.size());
    // The length byte counts the text plus its terminator, so the empty slot 7 is stored as the
    // byte 1 followed by a single zero.
    EXPECT_EQ(static_cast<unsigned char>(bytes[at]), text.size() + 1);
    EXPECT_EQ(bytes[at + text.size() + 1], '\0');
    // Each string therefore takes its size plus two bytes, and the last one must end exactly at
    // the end of the encoding.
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
  // Masking with 0777 drops the file type bits, so only the permission bits are compared.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// What lstat reports for a path, without following a final link; a path that does not exist gives
// the all-false default.
struct FileState {
  mode_t mode = 0;
  bool regular = false;
  bool link = false;
};

FileState StateOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {};
  // Keeping 07777 also keeps the setuid, setgid and sticky bits, so a file that gained any of them
  // would not compare equal to 0600.
  return {static_cast<mode_t>(info.st_mode & 07777), S_ISREG(info.st_mode), S_ISLNK(info.st_mode)};
}

// What was at the path before the writer ran: it must be replaced by a new file of the owner
// only, never written through or left with its looser mode.
struct ExistingCase {
  const char* name;
  // Builds the prior state at the path; it receives the folder so that a link can point at a
  // sibling file.
  std::function<void(const TempFolder&, const std::string& path)> make;
};

// Lets gtest print a case by its name instead of as the raw bytes of the struct.
void PrintTo(const ExistingCase& c, std::ostream* out) { *out << c.name; }

class WriterOverExisting : public testing::TestWithParam<ExistingCase> {};

TEST_P(WriterOverExisting, MakesTheFileAnewForItsOwnerOnly) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  // A bystander file for the links below to point at; its content and mode are checked afterwards
  // to show that nothing was written or changed through the link.
  TempFolder::Write(folder.File("elders.txt"), "niet van ons");
  GetParam().make(folder, path);

  std::string error;
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error)) << error;
  // StateOf uses lstat, so a link left at the path would show as a link and not as the file it
  // points to.
  const FileState state = StateOf(path);
  EXPECT_TRUE(state.regular);
  EXPECT_FALSE(state.link);
  EXPECT_EQ(state.mode, 0600u);
  SenderConfig record;
  // Reading back through the checked reader also confirms that the new mode passes the reader's
  // rule against writers other than the owner.
  ASSERT_TRUE(ReadSenderConfig(record, path, error)) << error;
  EXPECT_EQ(record.Password(), SampleTexts()[2]);
  // Nothing written through a link, no temporary file left behind.
  EXPECT_EQ(TempFolder::Read(folder.File("elders.txt")), "niet van ons");
  EXPECT_EQ(StateOf(folder.File("elders.txt")).mode, 0600u);
  // Exactly these two names: the writer left no temporary file, and for LinkToNothing it did not
  // create the link's target.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"elders.txt", "verbinding.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriterOverExisting,
    testing::Values(ExistingCase{"FileOpenToEveryone",
                                 [](const TempFolder&, const std::string& path) {
                                   TempFolder::Write(path, "oud");
                                   // Group and others may write, a mode the reader would refuse.
                                   ASSERT_EQ(chmod(path.c_str(), 0666), 0);
                                 }},
                    ExistingCase{"FileOpenToTheGroup",
                                 [](const TempFolder&, const std::string& path) {
                                   TempFolder::Write(path, "oud");
                                   // Group may only read, yet the writer must still narrow the
                                   // file to 0600.
                                   ASSERT_EQ(chmod(path.c_str(), 0640), 0);
                                 }},
                    ExistingCase{"LinkToAnotherFile",
                                 [](const TempFolder& folder, const std::string& path) {
                                   ASSERT_EQ(
                                       symlink(folder.File("elders.txt").c_str(), path.c_str()), 0);
                                 }},
                    ExistingCase{
                        "LinkToNothing",
                        [](const TempFolder& folder, const std::string& path) {
                          // A dangling link: writing through it would create nergens.txt, which
                          // the name check in the test rules out.
                          ASSERT_EQ(symlink(folder.File("nergens.txt").c_str(), path.c_str()), 0);
                        }}),
    [](const testing::TestParamInfo<ExistingCase>& info) { return std::string(info.param.name); });

TEST(ConnectionSettings, WriterThatCannotReplaceLeavesNothingBehind) {
  TempFolder folder;
  // A directory at the target path cannot be replaced by a file.
  ASSERT_EQ(mkdir(folder.File("map").c_str(), 0700), 0);
  std::string error;
  EXPECT_FALSE(WriteSenderConfig(folder.File("map"), SampleTexts(), error));
  // rfind from position 0 checks that the error starts with the prefix; the system's reason
  // follows the colon.
  EXPECT_EQ(error.rfind("cannot replace " + folder.File("map") + ": ", 0), 0u) << error;
  // The failed replacement leaves nothing beside the directory.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"map"});

  // The parent folder does not exist, so not even a file beside the target can be made.
  EXPECT_FALSE(WriteSenderConfig(folder.File("geen/verbinding.cfg"), SampleTexts(), error));
  EXPECT_EQ(error.rfind("cannot create a file beside " + folder.File("geen/verbinding.cfg"), 0), 0u)
      << error;
}

TEST(ConnectionSettings, WriterRefusesTextsTheFileCannotHoldWithoutShowingThem) {
  TempFolder folder;
  Texts tooLong = SampleTexts();
  // 255 characters is one past kMaxTextLength, so the length with its terminator would not fit in
  // one byte.
  tooLong[2] = std::string(255, 'p');
  std::string error;
  EXPECT_FALSE(WriteSenderConfig(folder.File("a.cfg"), tooLong, error));
  // The error names the slot by index but must not contain the text itself, since slot 2 holds the
  // password.
  EXPECT_NE(error.find("slot 2"), std::string::npos) << error;
  EXPECT_EQ(error.find("ppp"), std::string::npos);

  Texts withZero = SampleTexts();
  // The explicit length keeps the embedded zero, which would otherwise end the literal after
  // "geh"; a zero inside a text would be taken for its terminator.
  withZero[2] = std::string("geh\0eim", 7);
  std::string bytes;
  // Starts at 99 so that the check shows Encode really set it.
  std::size_t badSlot = 99;
  EXPECT_FALSE(connection_settings::Encode(withZero, bytes, badSlot));
  EXPECT_EQ(badSlot, 2u);
  // Neither refusal created a file in the folder.
  EXPECT_TRUE(folder.Names().empty());
}

// A way to spoil a good encoding, the status Decode must report for it, and the version the record
// shows after the refused read.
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
  // Each case damages a fresh encoding of the sample texts, so offsets computed by LengthOffset
  // match the bytes.
  const std::string bytes = c.damage(texts, Encoded(texts));

  Texts decoded;
  // A sentinel: a refused decode must write no slot, not even the strings it read before it found
  // the fault.
  decoded[0] = "unchanged";
  std::uint8_t version = 0;
  EXPECT_EQ(connection_settings::Decode(bytes, FileScrambler(), decoded, version), c.expected);
  EXPECT_EQ(decoded[0], "unchanged");

  TempFolder folder;
  const std::string path = folder.File("damaged.cfg");
  TempFolder::Write(path, bytes);
  SenderConfig record;
  // The same bytes go through the file reader, which must refuse them as well.
  EXPECT_FALSE(ReadSenderConfig(record, path));
  EXPECT_FALSE(record.IsValid());
  // A version byte that was read stays visible even though the record is refused; cases that fail
  // before reaching it leave the version at 0.
  EXPECT_EQ(record.Version(), c.versionRead < 0 ? 0 : c.versionRead);
  for (std::size_t slot = 0; slot < connection_settings::kSlotCount; ++slot) {
    EXPECT_EQ(record.Slot(slot), "") << "slot " << slot;
  }
}

// Keeps the first size bytes, ending the encoding at a chosen offset.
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
                      // Changes the third signature byte and leaves the length as it was.
                      b[2] = 'X';
                      return b;
                    },
                    DecodeStatus::kWrongSignature, -1},
        DamagedCase{"SignatureOnly", [](const Texts&, std::string b) { return Cut(b, 3); },
                    DecodeStatus::kNoVersion, -1},
        DamagedCase{"VersionOne",
                    [](const Texts&, std::string b) {
                      // Any version byte other than 2 is refused, and the byte is still reported
                      // as the record's version.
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
                      // The first string's length byte set to 0, which cannot cover even the
                      // terminator.
                      b[LengthOffset(t, 0)] = 0;
                      return b;
                    },
                    DecodeStatus::kZeroLength, 2},
        DamagedCase{"ZeroLengthLastString",
                    [](const Texts& t, std::string b) {
                      // The same on the last string, so the check is shown to run for the last
                      // slot as well as the first.
                      b[LengthOffset(t, 10)] = 0;
                      return b;
                    },
                    DecodeStatus::kZeroLength, 2},
        DamagedCase{"TerminatorNotZero",
                    [](const Texts&, std::string b) {
                      // The last byte should be the terminator of slot 10; any other value gives
                      // kNotTerminated and not kTruncated.
                      b.back() = 'z';
                      return b;
                    },
                    DecodeStatus::kNotTerminated, 2}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(ConnectionSettings, BytesAfterTheLastStringAreIgnored) {
  // Five bytes appended after the final terminator still decode to the sample texts.
  std::string bytes = Encoded(SampleTexts()) + "extra";
  Texts decoded;
  std::uint8_t version = 0;
  ASSERT_EQ(connection_settings::Decode(bytes, FileScrambler(), decoded, version),
            DecodeStatus::kOk);
  EXPECT_EQ(decoded, SampleTexts());
}

TEST(ConnectionSettings, ReaderRefusesAFileOthersMayChange) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  ASSERT_TRUE(WriteSenderConfig(path, SampleTexts(), error));
  // Each mode gives write access to the group, to others, or to both.
  for (const mode_t mode : {0666, 0622, 0620, 0602}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    SenderConfig record;
    EXPECT_FALSE(ReadSenderConfig(record, path, error));
    char modeText[8];
    // Formats the mode as four octal digits, so mode 0602 appears as "0602" in the expected text.
    std::snprintf(modeText, sizeof modeText, "%04o", static_cast<unsigned>(mode));
    EXPECT_EQ(error, path + " may be changed by users other than its owner (mode " + modeText +
                         "); only its owner may write it (mode 0600)");
    EXPECT_FALSE(record.IsValid());
    // The file is refused before anything is taken from it, so even the version stays 0.
    EXPECT_EQ(record.Version(), 0);
    EXPECT_EQ(record.Endpoint(), "");
  }
  // Others may read it (the scrambling is not secrecy, the mode is the installation's choice).
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  SenderConfig readable;
  EXPECT_TRUE(ReadSenderConfig(readable, path, error)) << error;
}

TEST(ConnectionSettings, ReaderRefusesAFifoWithoutWaitingForAWriter) {
  TempFolder folder;
  const std::string path = folder.File("verbinding.cfg");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // The read runs on its own thread, so a reader that blocks opening the FIFO cannot hang the
  // test.
  auto reading = std::async(std::launch::async, [&] {
    SenderConfig record;
    std::string error;
    const bool read = ReadSenderConfig(record, path, error);
    return std::make_pair(read, error);
  });
  if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // Let the blocked reader go (a writer that closes at once), then fail.
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    ADD_FAILURE() << "the reader waited on the FIFO";
  }
  const auto [read, error] = reading.get();
  EXPECT_FALSE(read);
  // The refusal must come from the file type, before anything is read.
  EXPECT_EQ(error, path + " is not a regular file");
}

TEST(ConnectionSettings, ReaderSaysWhyItRefuses) {
  TempFolder folder;
  std::string error;
  SenderConfig record;
  // The error carries the system's text for the failed open.
  EXPECT_FALSE(ReadSenderConfig(record, folder.File("none.cfg"), error));
  EXPECT_EQ(error, "cannot open " + folder.File("none.cfg") + ": No such file or directory");
  EXPECT_FALSE(ReadSenderConfig(record, folder.Path(), error));
  EXPECT_EQ(error, folder.Path() + " is not a regular file");
  // The right signature with version 1.
  TempFolder::Write(folder.File("ander.cfg"), "QYT\x01");
  EXPECT_FALSE(ReadSenderConfig(record, folder.File("ander.cfg"), error));
  EXPECT_EQ(error, folder.File("ander.cfg") + " is of another format version");
  // Version 2 with a length byte of 5 and no text after it.
  TempFolder::Write(folder.File("kort.cfg"), "QYT\x02\x05");
  EXPECT_FALSE(ReadSenderConfig(record, folder.File("kort.cfg"), error));
  EXPECT_EQ(error, folder.File("kort.cfg") + " is damaged: it ends early");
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
  // The scrambler is shared across the process, so this test must leave its key at 0 when it ends.
  SettingsScrambler& shared = GetSettingsScrambler();

  shared.SetKey(0x33);
  SenderConfig record;
  // The record notes the shared key at the moment it is made.
  EXPECT_EQ(record.KeyAtConstruction(), 0x33);
  ASSERT_TRUE(ReadSenderConfig(record, path));
  // After the read, the shared scrambler again holds the key it had when the record was made, not
  // the file's key.
  EXPECT_EQ(shared.GetKey(), 0x33);

  // Made while no key was set: the file's key stays.
  shared.SetKey(0);
  SenderConfig second;
  ASSERT_TRUE(ReadSenderConfig(second, path));
  // The shared scrambler now holds the file's key, and the password still decodes correctly.
  EXPECT_EQ(shared.GetKey(), connection_settings::kConnectionSettingsKey);
  EXPECT_EQ(second.Password(), SampleTexts()[2]);
  // Resets the shared key so that later tests start with no key set.
  shared.SetKey(0);
}

TEST(ConnectionSettings, TimeoutTextsReadAsTheProgramAlwaysDid) {
  using connection_settings::ParseTimeout;
  // Leading whitespace and a sign are accepted, parsing stops at the first character that is not a
  // digit, text without digits gives 0, and a value past the int range is clamped to INT_MAX.
  const std::pair<const char*, int> cases[] = {{"30", 30},   {"", 0},     {"abc", 0},
                                               {" 7", 7},    {"12s", 12}, {"-5", -5},
                                               {"+4", 4},    {"0", 0},    {"99999999999", INT_MAX},
                                               {"\t15 ", 15}};
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ParseTimeout(text), seconds) << text;
}

}  // namespace
