/*
 * Exercises the file helpers: free-space checks against a source that tests replace through
 * UtilSeams, file lookup that ignores case, copying over a read-only target, and the tables that
 * turn errno values and file result codes into message numbers. Each test gets its own folder
 * under the temp directory, named after the process id and the test. The ScopedProgramContext
 * member restores the seams afterwards.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "core/util/Files.h"
#include "core/util/ProgramContext.h"
#include "core/util/UtilSeams.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public testing::Test {
 protected:
  // Puts the free-space source back whatever a test installed.
  ScopedProgramContext context_;

  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("tarvalon_files_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // Owner permissions on the folder are added back before removal, so cleanup cannot be blocked;
    // errors go to ec so TearDown never throws.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(FilesTest, DiskSpaceAgainstTheFreeBytes) {
  // The source reports 5 << 30 free bytes. A request up to that amount gives 0 and one byte more
  // gives 3. When the source returns no value, a nonzero request gives 6.
  UtilSeams().freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(5ull << 30); };
  EXPECT_EQ(CheckDiskSpace("/any/where", 204800), 0);
  EXPECT_EQ(CheckDiskSpace("", 5ull << 30), 0);
  EXPECT_EQ(CheckDiskSpace("/any/where", (5ull << 30) + 1), 3);
  EXPECT_EQ(CheckBackupSpace("/any/where", (5ull << 30) + 1), 3);
  UtilSeams().freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(); };
  EXPECT_EQ(CheckDiskSpace("/any/where", 1), 6);
  EXPECT_EQ(CheckDiskSpace("/any/where", 0), 0) << "nothing to store always fits";
}

TEST_F(FilesTest, RealQueryUsesTheNearestExistingFolder) {
  // With the real source, a path whose folders do not exist yet, and an empty path, both get 0 for
  // one byte.
  EXPECT_EQ(CheckDiskSpace((dir_ / "not" / "yet" / "there.xrd").string(), 1), 0);
  EXPECT_EQ(CheckDiskSpace("", 1), 0);
}

TEST_F(FilesTest, FileExistsMatchesNamesWithoutCase) {
  std::ofstream(dir_ / "XR2013.SCR") << "x";
  fs::create_directories(dir_ / "map");
  EXPECT_TRUE(FileExists((dir_ / "XR2013.SCR").string()));
  EXPECT_TRUE(FileExists((dir_ / "xr2013.scr").string()));
  EXPECT_FALSE(FileExists((dir_ / "xr2013.sc").string()));
  EXPECT_FALSE(FileExists((dir_ / "map").string())) << "a folder is no file";
  EXPECT_FALSE(FileExists(""));
  EXPECT_EQ(FindFileNoCase(dir_ / "xr2013.scr")->filename(), "XR2013.SCR");
}

TEST_F(FilesTest, CopyReplacesAReadOnlyTarget) {
  std::string content;
  // Byte i * 7 wraps past 255 and is zero at i = 0, so the copy must carry arbitrary binary
  // content.
  for (int i = 0; i < 3000; ++i) content.push_back(static_cast<char>(i * 7));
  std::ofstream(dir_ / "bron.xrd", std::ios::binary) << content;
  std::ofstream(dir_ / "doel.xrd")
      << "an older and longer text that must disappear entirely ............";
  // The target is read-only for its owner, yet CopyFileContents is expected to replace all of it.
  fs::permissions(dir_ / "doel.xrd", fs::perms::owner_read, fs::perm_options::replace);
  ASSERT_TRUE(CopyFileContents((dir_ / "bron.xrd").string(), (dir_ / "doel.xrd").string()));
  std::ifstream in(dir_ / "doel.xrd", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
  // A missing source or a target folder that does not exist makes the copy return false.
  EXPECT_FALSE(CopyFileContents((dir_ / "missing.xrd").string(), (dir_ / "doel2.xrd").string()));
  EXPECT_FALSE(
      CopyFileContents((dir_ / "bron.xrd").string(), (dir_ / "no" / "folder.xrd").string()));
}

struct NumberCase {
  int in;
  MessageNumber out;
};

class ErrnoMessages : public testing::TestWithParam<NumberCase> {};
TEST_P(ErrnoMessages, Map) { EXPECT_EQ(ErrnoToMessage(GetParam().in), GetParam().out); }
// Errno values with no entry, such as EINTR, give 0, as 0 itself does.
INSTANTIATE_TEST_SUITE_P(Files, ErrnoMessages,
                         testing::Values(NumberCase{ENOENT, 2906}, NumberCase{EBADF, 2903},
                                         NumberCase{ENOMEM, 2911}, NumberCase{EACCES, 2902},
                                         NumberCase{EEXIST, 2904}, NumberCase{EMFILE, 2905},
                                         NumberCase{ENOSPC, 2912}, NumberCase{0, 0},
                                         NumberCase{EINTR, 0}),
                         [](const auto& info) { return "errno" + std::to_string(info.param.in); });

class FileResultMessages : public testing::TestWithParam<NumberCase> {};
TEST_P(FileResultMessages, Map) { EXPECT_EQ(FileResultToMessage(GetParam().in), GetParam().out); }
// Codes 1 and 3 to 7 each have their own number, while 0, 2 and unknown codes such as 99 all give
// 4100.
INSTANTIATE_TEST_SUITE_P(Files, FileResultMessages,
                         testing::Values(NumberCase{1, 2910}, NumberCase{3, 2920},
                                         NumberCase{4, 2913}, NumberCase{5, 2908},
                                         NumberCase{6, 2907}, NumberCase{7, 3009},
                                         NumberCase{0, 4100}, NumberCase{2, 4100},
                                         NumberCase{99, 4100}),
                         [](const auto& info) { return "result" + std::to_string(info.param.in); });

}  // namespace
