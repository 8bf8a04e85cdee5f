// A staged copy killed on its way (kill -9 of a batch move or of a backup after a send): it
// leaves no copy of a return behind, and what the instant between a replacing copy's link and its
// rename leaves is removed by the next copy into that folder, never while its copy lives. Each
// copy runs in a child process of its own that the test kills.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/savefile/FileReplace.h"
#include "product/appl/StagedCopy.h"
#include "tests/product/appl/BatchFixture.h"

namespace batchtest {
namespace {

using Strings = std::vector<std::string>;

// A child process running the step, which reports on the pipe when it is where it is to be
// killed ('R'), or that it never got there ('F').
class Child {
 public:
  explicit Child(const std::function<void(int report)>& step) {
    int ends[2];
    if (::pipe(ends) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      step(ends[1]);
      Report(ends[1], 'F');
      ::_exit(1);
    }
    ::close(ends[1]);
    report_ = ends[0];
  }
  ~Child() {
    if (pid_ > 0) Kill();
    if (report_ >= 0) ::close(report_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Waits for the child's report: true when it is where it is to be killed.
  bool Ready() {
    char answer = 'F';
    return ::read(report_, &answer, 1) == 1 && answer == 'R';
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  pid_t Pid() const { return pid_; }

  static void Report(int report, char what) {
    [[maybe_unused]] const auto written = ::write(report, &what, 1);
  }
  // The child waits to be killed.
  [[noreturn]] static void Wait() {
    for (;;) ::pause();
  }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
};

// Renames as the system does, after reporting once that the next rename is the one to kill at.
class StopBeforeRename : public FileWriteOps {
 public:
  explicit StopBeforeRename(int report) : report_(report) {}
  bool Rename(const std::string& /*from*/, const std::string& /*to*/) override {
    Child::Report(report_, 'R');
    Child::Wait();
  }

 private:
  int report_;
};

class KilledCopyTest : public ::testing::Test {
 protected:
  KilledCopyTest() {
    fs::create_directories(source_);
    fs::create_directories(target_);
    WriteFile(source_ / "12345678.xrd", std::string(256 * 1024, 'n'));
    WriteFile(target_ / "12345678.xrd", "eerder");
  }

  TempFolder folder_{"killed-copy"};
  fs::path source_ = folder_.Path() / "bron";
  fs::path target_ = folder_.Path() / "doel";
};

TEST_F(KilledCopyTest, KilledWhileStagedLeavesNoCopyOfTheReturn) {
  Child child([&](int report) {
    StagedCopy copy(source_ / "12345678.xrd", target_);
    if (!copy.Staged()) return;
    Child::Report(report, 'R');
    Child::Wait();
  });
  ASSERT_TRUE(child.Ready());
  child.Kill();
  // Unnamed until its commit, the copy went with the process; a named one waits for the sweep.
  if (HasUnnamedFiles(target_)) {
    EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
  }
  EXPECT_EQ(RemoveStaleStagedCopies(target_), HasUnnamedFiles(target_) ? 0 : 1);
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "eerder");
}

TEST_F(KilledCopyTest, KilledBetweenLinkAndRenameLeavesAHiddenCopyForTheNextCopyToRemove) {
  Child child([&](int report) {
    StopBeforeRename ops(report);
    StagedCopy copy(source_ / "12345678.xrd", target_, ops);
    [[maybe_unused]] const bool committed = copy.Staged() && copy.Commit("12345678.xrd", true);
  });
  ASSERT_TRUE(child.Ready());
  const Strings named = Names(target_);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_TRUE(IsStagedCopyName(named[0])) << named[0];
  // Its copy lives: the copy is no leftover, whoever sweeps.
  EXPECT_EQ(RemoveStaleStagedCopies(target_), 0);
  EXPECT_EQ(Names(target_), named);

  child.Kill();
  StagedCopy next(source_ / "23456780.xrd", target_);  // a copy that fails still sweeps
  EXPECT_FALSE(next.Staged());
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "eerder");
}

// Kills at random moments of copies that replace the return again and again: the return is
// always the old one or the whole new one, and after the sweep nothing else is there.
TEST_F(KilledCopyTest, KillsAtAnyMomentLeaveTheOldOrTheNewReturnAndNothingElse) {
  const std::string newer(4 * 1024 * 1024, 'n');
  WriteFile(source_ / "12345678.xrd", newer);
  std::mt19937 random(59);
  std::uniform_int_distribution<int> delay(0, 20);
  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE(kill);
    Child child([&](int report) {
      Child::Report(report, 'R');
      for (;;) {
        StagedCopy copy(source_ / "12345678.xrd", target_);
        [[maybe_unused]] const bool committed = copy.Commit("12345678.xrd", true);
      }
    });
    ASSERT_TRUE(child.Ready());
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    child.Kill();
    [[maybe_unused]] const int swept = RemoveStaleStagedCopies(target_);
    ASSERT_EQ(Names(target_), Strings{"12345678.xrd"});
    const std::string kept = ReadFile(target_ / "12345678.xrd");
    ASSERT_TRUE(kept == "eerder" || kept == newer) << kept.size() << " bytes";
  }
}

}  // namespace
}  // namespace batchtest
