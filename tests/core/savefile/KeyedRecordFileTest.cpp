// Numbered records of the program-settings file: reading, replacing, and never losing the old
// file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/root/SavedReturnStore.h"
#include "core/savefile/FileReplace.h"
#include "core/savefile/KeyedRecordFile.h"
#include "core/savefile/RecordCodec.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;
using namespace savefile;

namespace {

// This is the header passed to every read and write here. Its final 0x1A byte is where the reader
// ends the header, and the state test writes one differing in a single digit to get kBadRecord.
constexpr std::string_view kHeader = "Programmadata XR2013\r\n\x1a";

class KeyedRecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/': keep the folder one level deep, so that TearDown
    // removes all of it.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps concurrent test processes out of each other's folders.
    folder =
        fs::temp_directory_path() / ("tarvalon-keyed-" + std::to_string(::getpid()) + "-" + name);
    // Leftovers from an earlier run with the same id and name are removed first, since they would
    // otherwise show in FolderNames.
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (folder / "xr2013.dat").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  bool WriteRecord(int key, std::string_view value, FileWriteOps& ops = SystemFileWriteOps()) {
    // This returns false when the write is refused. Tests pass a FailingWriteOps to make one step
    // fail; otherwise the real system calls run.
    return WriteKeyedRecord(path, kHeader, key, value, ops);
  }
  std::string Read(int key) {
    // The capacity 1023 equals the longest value the writer accepts, so no value written here is
    // cut on reading. The EXPECT makes every Read also check that the file is whole.
    const KeyedRecord record = ReadKeyedRecord(path, kHeader, key, 1023);
    EXPECT_EQ(record.state, FileState::kOk);
    // "<absent>" differs from "", so Read(5) can tell an empty value from a missing key.
    return record.found ? record.value : "<absent>";
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // The keys come in file order, trailer key included, since RecordsOf stops only at the end or
    // at a refused record.
    for (const Record& record : RecordsOf(Bytes())) keys.push_back(record.key);
    return keys;
  }
  std::string Bytes() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> FolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename());
    // The names are sorted so the comparisons do not depend on directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
  std::string path;
};

}  // namespace

TEST_F(KeyedRecordFileTest, ReplacingARecordKeepsTheOthersInOrderAndAppendsIt) {
  ASSERT_TRUE(WriteRecord(2, "/data/12345678.xrd"));
  ASSERT_TRUE(WriteRecord(3, "J"));
  ASSERT_TRUE(WriteRecord(4, "/data/"));
  ASSERT_TRUE(WriteRecord(5, ""));
  ASSERT_TRUE(WriteRecord(4, "/elders/"));
  // The file held 2, 3, 4, 5. Rewriting 4 drops its old record and adds it after 5, and the
  // trailer 32767 stays last: 2, 3, 5, 4, 32767.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"2", "3", "5", "4", "32767"}));
  EXPECT_EQ(Read(4), "/elders/");
  EXPECT_EQ(Read(2), "/data/12345678.xrd");
  EXPECT_EQ(Read(5), "");
  EXPECT_EQ(Read(7), "<absent>");
  // The temporary file is gone; the file is the user's alone.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"xr2013.dat"});
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Only the owner may read and write the file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(KeyedRecordFileTest, TheFileEndsWithTheCrcAfterTheTrailer) {
  ASSERT_TRUE(WriteRecord(2, "x"));
  const std::string bytes = Bytes();
  RecordReader reader(bytes);
  ASSERT_TRUE(reader.ReadHeader() && reader.ReadKeyByte());
  Record record;
  // Reading stops right after the trailer record, so Crc() then covers everything up to and
  // including the trailer.
  while (reader.Next(record) && record.key != kTrailerKey) {
  }
  const std::uint32_t crc = reader.Crc();
  ASSERT_EQ(bytes.size() - reader.Position(), 4u);
  EXPECT_EQ(bytes.substr(reader.Position()),
            std::string({static_cast<char>(crc), static_cast<char>(crc >> 8),
                         static_cast<char>(crc >> 16), static_cast<char>(crc >> 24)}));
}

TEST_F(KeyedRecordFileTest, ReadingCutsToTheCapacityAndALaterRecordWins) {
  // The file is built by hand because WriteRecord would never leave two records with the same key.
  RecordWriter writer(kHeader, 0x77);
  ASSERT_TRUE(writer.Add("2", "first"));
  ASSERT_TRUE(writer.Add("2", "second value"));
  writer.AddTrailer();
  writer.AddCrc();
  WriteBytes(path, writer.Bytes());
  const KeyedRecord record = ReadKeyedRecord(path, kHeader, 2, 6);
  EXPECT_EQ(record.state, FileState::kOk);
  EXPECT_TRUE(record.found);
  // Capacity 6 cuts "second value" to "second", and the second key-2 record replaces the first.
  EXPECT_EQ(record.value, "second");
}

TEST_F(KeyedRecordFileTest, StatesOfUnreadableFiles) {
  // No file exists yet, so the reader cannot open it.
  EXPECT_EQ(ReadKeyedRecord(path, kHeader, 2, 10).state, FileState::kCannotRead);
  WriteBytes(path, "Programmadata XR2012\r\n\x1a");
  EXPECT_EQ(ReadKeyedRecord(path, kHeader, 2, 10).state, FileState::kBadRecord);
  // Only a header and a key byte of 0: no records.
  WriteBytes(path, std::string(kHeader) + std::string(1, '\0') + "rubbish");
  const KeyedRecord empty = ReadKeyedRecord(path, kHeader, 2, 10);
  EXPECT_EQ(empty.state, FileState::kOk);
  EXPECT_FALSE(empty.found);
  // A wrong trailer CRC.
  RecordWriter writer(kHeader, 0x11);
  ASSERT_TRUE(writer.Add("2", "x"));
  // This record stands in for a trailer, but its value "12" was not made from the running CRC, so
  // the check fails. No AddCrc follows.
  ASSERT_TRUE(writer.Add("32767", "12"));
  WriteBytes(path, writer.Bytes());
  EXPECT_EQ(ReadKeyedRecord(path, kHeader, 2, 10).state, FileState::kBadCrc);
  // No trailer at all.
  WriteBytes(path, writer.Bytes().substr(0, writer.Bytes().size() - 5));
  EXPECT_EQ(ReadKeyedRecord(path, kHeader, 2, 10).state, FileState::kBadRecord);
}

TEST_F(KeyedRecordFileTest, ADamagedOldFileIsNeitherReplacedNorLost) {
  ASSERT_TRUE(WriteRecord(2, "/data/a.xrd"));
  std::string damaged = Bytes();
  // Flipping the low bit of one middle byte damages the file, so reading it fails and the write is
  // refused before anything is replaced.
  damaged[damaged.size() / 2] ^= 0x01;
  WriteBytes(path, damaged);
  EXPECT_FALSE(WriteRecord(4, "/x/"));
  EXPECT_EQ(Bytes(), damaged);
  WriteBytes(path, "Other header\r\n\x1a");
  EXPECT_FALSE(WriteRecord(4, "/x/"));
  EXPECT_EQ(Bytes(), "Other header\r\n\x1a");
}

TEST_F(KeyedRecordFileTest, ValuesThatCannotBeReadBackAreRefused) {
  ASSERT_TRUE(WriteRecord(2, "keep"));
  const std::string before = Bytes();
  // 1024 bytes is one past the value limit. A tab cannot be stored in a value, 32767 is the
  // trailer key and negative keys are refused. None of these changes a byte of the file.
  EXPECT_FALSE(WriteRecord(4, std::string(1024, 'x')));
  EXPECT_FALSE(WriteRecord(4, "a\tb"));
  EXPECT_FALSE(WriteRecord(32767, "x"));
  EXPECT_FALSE(WriteRecord(-1, "x"));
  EXPECT_EQ(Bytes(), before);
  // 1023 bytes is the largest value accepted, and Read's capacity of 1023 gives it back whole.
  EXPECT_TRUE(WriteRecord(4, std::string(1023, 'x')));
  EXPECT_EQ(Read(4), std::string(1023, 'x'));
}

class KeyedWriteFailureTest : public KeyedRecordFileTest,
                              public ::testing::WithParamInterface<FailingWriteOps::Step> {};

TEST_P(KeyedWriteFailureTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(WriteRecord(2, "/data/a.xrd"));
  ASSERT_TRUE(WriteRecord(3, "J"));
  const std::string before = Bytes();
  // A stale temporary file of an earlier run does not stop the rewrite.
  WriteBytes(TemporaryPathFor(path), "stale");
  FailingWriteOps ops;
  ops.failAt = GetParam();
  ops.writeChunk = 7;  // several writes, the failing one in the middle
  // Because the chunking splits the write into several calls, failing on the third lands in the
  // middle of the new file. The other steps happen once per write, so they fail on their first
  // call.
  ops.failOnCall = GetParam() == FailingWriteOps::Step::kWrite ? 3 : 1;
  EXPECT_FALSE(WriteRecord(4, "/nieuw/", ops));
  EXPECT_EQ(Bytes(), before);
  // Even the stale temporary file is gone after the failed write.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"xr2013.dat"});
  EXPECT_EQ(Read(2), "/data/a.xrd");
}

std::string StepName(const ::testing::TestParamInfo<FailingWriteOps::Step>& info) {
  // The names are indexed by the enum value, so their order must match FailingWriteOps::Step from
  // its first value. The name ends up after a '/' in the test name.
  static const char* const kNames[] = {"None", "Create", "Write", "Sync", "Close", "Rename"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyedWriteFailureTest,
                         ::testing::Values(FailingWriteOps::Step::kCreate,
                                           FailingWriteOps::Step::kWrite,
                                           FailingWriteOps::Step::kSync,
                                           FailingWriteOps::Step::kClose,
                                           FailingWriteOps::Step::kRename),
                         StepName);

// A dot in a folder name is not taken as an extension. A name without an extension gets ".tmp"
// appended.
TEST(KeyedRecordPathTest, TemporaryPathReplacesTheExtension) {
  EXPECT_EQ(TemporaryPathFor("/a/xr2013.dat"), "/a/xr2013.tmp");
  EXPECT_EQ(TemporaryPathFor("/a.b/settings"), "/a.b/settings.tmp");
  EXPECT_EQ(TemporaryPathFor("plain"), "plain.tmp");
}
