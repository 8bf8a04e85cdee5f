// Saves that do not finish: a program killed between writing its temporary file and renaming it
// leaves the old request whole, and the next save of the same request leaves exactly one file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>

#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

class InterruptedSaveTest : public SaveFileTest {
 protected:
  std::vector<std::string> DataFolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Saves in a child process that is killed the moment its temporary file is complete, before
  // the rename.
  void SaveAndGetKilledBeforeTheRename(const std::string& path) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      struct KilledBeforeRename : FileWriteOps {
        bool Rename(const std::string&, const std::string&) override {
          ::kill(::getpid(), SIGKILL);
          for (;;) ::pause();
        }
      } killed;
      file->SetWriteOps(&killed);
      [[maybe_unused]] const FileState state = file->Write(path);
      ::_exit(0);  // not reached: a save that got past the rename is no interrupted one
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  }
};

}  // namespace

TEST_F(InterruptedSaveTest, TheNextSaveLeavesOneFileAndNoTemporary) {
  FillRequest(1);
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  const std::string first = ReadBytes(path);

  FillRequest(2);
  const auto second = Snapshot();
  for (int round = 0; round < 3; ++round) SaveAndGetKilledBeforeTheRename(path);
  EXPECT_EQ(ReadBytes(path), first) << "the old request stays whole";
  // Each interrupted save took away the leftover of the one before it.
  const auto names = DataFolderNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "12345678.xrd");
  EXPECT_TRUE(IsTemporaryName(names[1], "12345678.xrd")) << names[1];
  struct stat info {};
  ASSERT_EQ(::stat(DataFile(names[1]).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  ASSERT_EQ(file->Write(path), FileState::kOk);
  EXPECT_EQ(DataFolderNames(), std::vector<std::string>{"12345678.xrd"});
  ASSERT_TRUE(root->Reinitialise(true));
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_EQ(Snapshot(), second);
}

TEST_F(InterruptedSaveTest, ANewRequestKilledBeforeItsFirstRenameLeavesNoFileBehind) {
  FillRequest(3);
  const std::string path = DataFile("12345678.xrd");
  SaveAndGetKilledBeforeTheRename(path);
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(DataFolderNames().size(), 1u);
  ASSERT_EQ(file->Write(path), FileState::kOk);
  EXPECT_EQ(DataFolderNames(), std::vector<std::string>{"12345678.xrd"});
}

TEST_F(InterruptedSaveTest, OnlyTheTargetsUnlockedTemporariesAreRemoved) {
  const std::string path = DataFile("12345678.xrd");
  const std::vector<std::string> others = {
      "12345678.xrd.~short",     // not a name the program makes
      "12345678.xrd.~abc_efgh",  // nor this
      "98765432.xrd.~abcdefgh",  // another request's
      "12345678.xrd.bak",
      "12345678.xrd.~k3v9x0qa",  // written by a save that still runs (locked below)
  };
  for (const std::string& name : others) WriteBytes(DataFile(name), "oud");
  const std::vector<std::string> stale = {"12345678.xrd.~0a1b2c3d", "12345678.XRD.~ZZZZZZZZ"};
  for (const std::string& name : stale) WriteBytes(DataFile(name), "oud");
  const int running = ::open(DataFile(others.back()).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);

  FillRequest(4);
  ASSERT_EQ(file->Write(path), FileState::kOk);
  std::vector<std::string> expected = others;
  expected.push_back("12345678.xrd");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DataFolderNames(), expected);

  // Once that save has ended, its temporary is a leftover too.
  ::close(running);
  ASSERT_EQ(file->Write(path), FileState::kOk);
  expected.erase(std::find(expected.begin(), expected.end(), others.back()));
  EXPECT_EQ(DataFolderNames(), expected);
}

// A temporary left by an interrupted save holds a whole return (names, citizen numbers) until that
// same return is saved again, which may be never: opening any return takes every unlocked one of
// the data folder away.
TEST_F(InterruptedSaveTest, OpeningAReturnRemovesTheStaleTemporariesOfTheDataFolder) {
  FillRequest(5);
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  SaveAndGetKilledBeforeTheRename(DataFile("98765432.xrd"));  // a return never saved again
  const std::string running = DataFile("55555555.XRD.~k3v9x0qa");
  const std::vector<std::string> kept = {"12345678.xrd.~short", "12345678.txt.~abcdefgh",
                                         "notities.txt"};
  for (const std::string& name : kept) WriteBytes(DataFile(name), "oud");
  WriteBytes(DataFile("77777777.XRD.~0A1B2C3D"), "oud");
  WriteBytes(running, "oud");
  const int lock = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  ASSERT_EQ(DataFolderNames().size(), 7u);

  ASSERT_EQ(file->Read(path, true), FileState::kOk);  // a check alone removes nothing
  EXPECT_EQ(DataFolderNames().size(), 7u);
  ASSERT_EQ(file->Read(path, false), FileState::kOk);
  std::vector<std::string> expected = kept;
  expected.push_back("12345678.xrd");
  expected.push_back("55555555.XRD.~k3v9x0qa");  // a save still writes it
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DataFolderNames(), expected);
  ::close(lock);

  // At start-up the program sweeps the data folder the same way.
  EXPECT_EQ(RemoveStaleReturnTemporaries(), 1);
  expected.erase(std::find(expected.begin(), expected.end(), "55555555.XRD.~k3v9x0qa"));
  EXPECT_EQ(DataFolderNames(), expected);
}

TEST(TemporaryName, IsTheTargetsNameAndEightLettersOrDigits) {
  EXPECT_TRUE(IsTemporaryName("12345678.xrd.~k3v9x0qa", "12345678.xrd"));
  EXPECT_TRUE(IsTemporaryName("12345678.XRD.~K3V9X0QA", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName("12345678.xrd.~k3v9x0q", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName("12345678.xrd.~k3v9x0qaa", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName("12345678.xrd~.k3v9x0qa", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName("12345678.xrd.~k3v9x0q/", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName("1234567.xrd.~k3v9x0qa", "12345678.xrd"));
  EXPECT_FALSE(IsTemporaryName(".~k3v9x0qa", ""));
}
