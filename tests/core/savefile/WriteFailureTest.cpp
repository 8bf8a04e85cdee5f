// A save that fails at any step reports it and leaves the previous file whole.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

// One failing step: a name used as the test's name, the step and the call of it that fail, and the
// state Write must answer.
struct FailureCase {
  const char* name;
  FailingWriteOps::Step step;
  int failOnCall;
  FileState state;
};

class WriteFailureTest : public SaveFileTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // Sorted names of everything in the data folder. A temporary file left by a failed save would
  // show up as a second name.
  std::vector<std::string> DataFolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

TEST_P(WriteFailureTest, TheOldFileStaysWhole) {
  // Seed 1 for the save that succeeds and seed 2 for the one that fails, so their contents differ.
  FillRequest(1);
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string before = ReadBytes(path);

  FillRequest(2);
  FailingWriteOps ops;
  ops.failAt = GetParam().step;
  ops.failOnCall = GetParam().failOnCall;
  ops.writeChunk = 100;  // a file of several writes: the failure can come half-way
  file->SetWriteOps(&ops);
  EXPECT_EQ(file->Write(path), GetParam().state);
  // The failing calls are detached before the file is read back.
  file->SetWriteOps(nullptr);

  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(DataFolderNames(), std::vector<std::string>{"12345678.xrd"});  // no temporary left
  // The seed-2 tree, which the failed save must not have put into the file.
  const auto expected = Snapshot();
  ASSERT_TRUE(root->Reinitialise(true));
  // Refilling with seed 1 rebuilds what the first save held, for comparison with the reloaded
  // file.
  FillRequest(1);
  const auto first = Snapshot();
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(Snapshot(), first);
  // The two seeds must differ; otherwise getting the old file back would prove nothing.
  EXPECT_NE(first, expected);
}

// HalfWay fails the fifth write call, after four calls of at most 100 bytes each. Only a failed
// create answers kCannotWrite; every later step answers kWriteFailed.
INSTANTIATE_TEST_SUITE_P(
    Steps, WriteFailureTest,
    ::testing::Values(
        FailureCase{"Create", FailingWriteOps::Step::kCreate, 1, FileState::kCannotWrite},
        FailureCase{"FirstWrite", FailingWriteOps::Step::kWrite, 1, FileState::kWriteFailed},
        FailureCase{"HalfWay", FailingWriteOps::Step::kWrite, 5, FileState::kWriteFailed},
        FailureCase{"Flush", FailingWriteOps::Step::kSync, 1, FileState::kWriteFailed},
        FailureCase{"Close", FailingWriteOps::Step::kClose, 1, FileState::kWriteFailed},
        FailureCase{"Rename", FailingWriteOps::Step::kRename, 1, FileState::kWriteFailed}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, AFullDiskIsAFailedWrite) {
  // /dev/full takes no byte: the real write call fails as on a full disk.
  struct FullDisk : FileWriteOps {
    int CreateNew(const std::string& path) override {
      FileWriteOps::CreateNew(path);                     // the temporary file exists ...
      return ::open("/dev/full", O_WRONLY | O_CLOEXEC);  // ... but its writes go nowhere
    }
  } full;
  // The test is skipped where the device does not exist.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string before = ReadBytes(path);
  Write("/aangever.sNaam", Text("Nieuwe naam"));
  file->SetWriteOps(&full);
  // The save fails at writing, and the file saved first stays as it was.
  EXPECT_EQ(file->Write(path), FileState::kWriteFailed);
  file->SetWriteOps(nullptr);
  EXPECT_EQ(ReadBytes(path), before);
}
