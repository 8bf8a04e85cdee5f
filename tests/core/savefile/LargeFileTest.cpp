// Files that claim far more than they hold: millions of record separators, millions of records.
// Reading them takes memory for the file's bytes and little more, and a machine without enough
// memory sees a damaged file, never the end of the program.
#include <gtest/gtest.h>

#include "core/savefile/KeyedRecordFile.h"
#include "core/savefile/SavedReturnFormat.h"
#include "tests/core/savefile/AllocationLimit.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace {

constexpr std::string_view kHeader = "Verzoek XR2013\r\n\x1a";
constexpr std::size_t kMiB = std::size_t{1} << 20;

// A saved return's header and key byte followed by nothing but record separators up to `size`.
std::string SeparatorsOnly(std::size_t size) {
  constexpr std::uint8_t kKey = 0x5A;
  std::string bytes(kHeader);
  bytes.push_back(static_cast<char>(kKey));
  bytes.resize(size, static_cast<char>(savefile::TerminatorFor(kKey)));
  return bytes;
}

// A well-formed saved return of about `size` bytes: the summary, the stamp and member records as
// short as the format allows ("=": no path, no value), then the trailer.
std::string ShortestRecords(std::size_t size, std::size_t* count) {
  savefile::SavedReturnWriter writer(kHeader, 0x5A, ReturnFileSummary{}, "Ander bouwnummer");
  std::string bytes = writer.Finish();
  savefile::RecordWriter records(kHeader, 0x5A);
  for (const savefile::Record& record : RecordsOf(bytes)) {
    if (record.key.empty()) {
      EXPECT_TRUE(records.Add(record.key, record.value));
    }
  }
  *count = 0;
  while (records.Bytes().size() < size) {
    EXPECT_TRUE(records.Add({}, "="));
    ++*count;
  }
  records.AddTrailer();
  return records.TakeBytes();
}

class LargeFileTest : public SaveFileTest {};

}  // namespace

TEST_F(LargeFileTest, SixtyFourMegabytesOfSeparatorsAreRefusedWithoutALargeAllocation) {
  const std::string path = DataFile("12345678.xrd");
  WriteBytes(path, SeparatorsOnly(SavedReturnFile::kMaxFileSize));
  const auto open = Snapshot(true);
  ReturnFileSummary summary;
  // The file's bytes and a few records' worth: a reader that sized anything by the separators
  // would ask for gigabytes.
  const ScopedAllocationLimit limit(SavedReturnFile::kMaxFileSize + 4 * kMiB);
  EXPECT_EQ(file->Read(path, true), FileState::kBadRecord);
  EXPECT_EQ(file->Read(path, false), FileState::kBadRecord);
  EXPECT_EQ(file->ReadSummary(path, summary), FileState::kOk) << "the summary alone reads";
  EXPECT_EQ(limit.Refused(), 0u);
  EXPECT_LE(limit.Peak(), SavedReturnFile::kMaxFileSize + kMiB);
  EXPECT_EQ(Snapshot(true), open);
}

TEST_F(LargeFileTest, AMillionRecordsAreReadOneAtATime) {
  std::size_t count = 0;
  const std::string path = DataFile("12345678.xrd");
  const std::string bytes = ShortestRecords(3 * kMiB, &count);
  ASSERT_GT(count, 1000000u);
  WriteBytes(path, bytes);
  const ScopedAllocationLimit limit(bytes.size() + kMiB);
  EXPECT_EQ(file->Read(path, true), FileState::kOk);
  // Each record names no member: every one is passed over.
  EXPECT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(limit.Refused(), 0u);
  EXPECT_LE(limit.Peak(), bytes.size() + kMiB / 4);
}

TEST_F(LargeFileTest, AFileTheMemoryCannotHoldIsADamagedFile) {
  Root().fiscalPartner = true;
  FillRequest(1);
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  host->messages[2004] = "M2004 %s";
  ASSERT_GT(ReadBytes(path).size(), 4096u);
  FillRequest(2);
  const auto open = Snapshot(true);
  sink->Clear();
  ReturnFileSummary summary;
  std::vector<FileState> states;
  states.reserve(3);
  {
    const ScopedAllocationLimit limit(2048);  // less than the file
    states.push_back(file->Read(path, true));
    states.push_back(file->Read(path, false));
    states.push_back(file->ReadSummary(path, summary));
  }
  EXPECT_EQ(states, std::vector<FileState>(3, FileState::kBadRecord));
  EXPECT_EQ(Snapshot(true), open);
  // Opened through the root, it is reported as a damaged file and the request stays.
  bool changed = false;
  bool opened = true;
  {
    const ScopedAllocationLimit limit(2048);
    opened = root->OpenDataFile(path, &changed, true);
  }
  EXPECT_FALSE(opened);
  EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"M2004 " + path});
  EXPECT_EQ(Snapshot(true), open);
}

TEST_F(LargeFileTest, ASettingsFileOfSeparatorsIsRefusedWithoutALargeAllocation) {
  const std::string path = DataFile("xr2013.dat");
  std::string bytes(kHeader);
  bytes.push_back('\x5a');
  bytes.resize(4 * kMiB, static_cast<char>(savefile::TerminatorFor(0x5A)));
  WriteBytes(path, bytes);
  {
    const ScopedAllocationLimit limit(bytes.size() + kMiB);
    const auto record = savefile::ReadKeyedRecord(path, kHeader, 2, 260);
    EXPECT_EQ(record.state, FileState::kBadRecord);
    FailingWriteOps ops;
    EXPECT_FALSE(savefile::WriteKeyedRecord(path, kHeader, 2, "waarde", ops));
    EXPECT_EQ(limit.Refused(), 0u);
    EXPECT_LE(limit.Peak(), bytes.size() + kMiB / 4);
  }
  EXPECT_EQ(ReadBytes(path), bytes) << "the damaged file is left as it is";
  const ScopedAllocationLimit tight(1024);
  EXPECT_EQ(savefile::ReadKeyedRecord(path, kHeader, 2, 260).state, FileState::kBadRecord);
}
