// The staged copy of a saved return: nothing under a return's name changes until the whole copy
// is on the disk, and a failed copy leaves the folder as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/ProgramContext.h"
#include "core/util/UtilSeams.h"
#include "product/appl/StagedCopy.h"
#include "tests/product/appl/BatchFixture.h"

namespace batchtest {
namespace {

using Strings = std::vector<std::string>;

// The members build one temporary folder per test, with a source folder and a target folder; the
// source holds one return whose five-byte contents each commit is checked against.
class StagedCopyTest : public ::testing::Test {
 protected:
  // The body runs after every member is initialized, so source_ and target_ already hold their
  // paths here.
  StagedCopyTest() {
    fs::create_directories(source_);
    fs::create_directories(target_);
    WriteFile(source_ / "12345678.xrd", "nieuw");
  }

  // Declared first, so it is built before the temporary folder and destroyed after it.
  ScopedProgramContext context_;
  TempFolder folder_{"staged-copy"};
  // Members are initialized in declaration order, so folder_ must stay above source_ and target_,
  // which read its path.
  fs::path source_ = folder_.Path() / "bron";
  fs::path target_ = folder_.Path() / "doel";
};

TEST_F(StagedCopyTest, NothingHasTheNameUntilTheCommit) {
  StagedCopy copy(source_ / "12345678.xrd", target_);
  ASSERT_TRUE(copy.Staged());
  const Strings staged = Names(target_);
  // Where the folder can hold a staged file that has no name, nothing is listed before the commit;
  // otherwise exactly one hidden staged name shows, readable and writable by the owner alone.
  if (HasUnnamedFiles(target_)) {
    EXPECT_TRUE(staged.empty()) << staged[0];
  } else {
    ASSERT_EQ(staged.size(), 1u);
    EXPECT_TRUE(IsStagedCopyName(staged[0])) << staged[0];
    EXPECT_EQ(fs::status(target_ / staged[0]).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }

  // With replace false the commit succeeds only because nothing has this name yet; the staged file
  // then takes it and no other entry is left.
  ASSERT_TRUE(copy.Commit("12345678.xrd", false));
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "nieuw");
  // A new file is the user's alone.
  EXPECT_EQ(fs::status(target_ / "12345678.xrd").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

// The copy is destroyed in the inner scope without a commit, and its staged file goes with it.
TEST_F(StagedCopyTest, ACopyNeverCommittedIsRemoved) {
  {
    StagedCopy copy(source_ / "12345678.xrd", target_);
    ASSERT_TRUE(copy.Staged());
  }
  EXPECT_TRUE(Names(target_).empty());
}

TEST_F(StagedCopyTest, WithoutReplaceAnExistingFileStays) {
  WriteFile(target_ / "12345678.xrd", "eerder");
  StagedCopy copy(source_ / "12345678.xrd", target_);
  ASSERT_TRUE(copy.Staged());
  // Without replace, a commit onto a name already taken fails with kExists, and the earlier file
  // keeps its contents.
  EXPECT_FALSE(copy.Commit("12345678.xrd", false));
  EXPECT_EQ(copy.Why(), StagedCopy::Failure::kExists);
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "eerder");
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
}

// The first commit replaces a plain file whose rights are owner-read and group-read; the
// replacement keeps those rights rather than owner read-write. The second replaces a symbolic link
// that points outside the target: the name becomes a plain file and the file it pointed to is
// unchanged.
TEST_F(StagedCopyTest, AReplacedFileHandsItsRightsOnAndALinkIsNotWrittenThrough) {
  WriteFile(target_ / "12345678.xrd", "eerder");
  fs::permissions(target_ / "12345678.xrd", fs::perms::owner_read | fs::perms::group_read,
                  fs::perm_options::replace);
  WriteFile(folder_.Path() / "elders", "niet van ons");
  fs::create_symlink(folder_.Path() / "elders", target_ / "23456780.xrd");

  StagedCopy first(source_ / "12345678.xrd", target_);
  ASSERT_TRUE(first.Commit("12345678.xrd", true));
  StagedCopy second(source_ / "12345678.xrd", target_);
  ASSERT_TRUE(second.Commit("23456780.xrd", true));

  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "nieuw");
  EXPECT_EQ(fs::status(target_ / "12345678.xrd").permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(fs::is_symlink(target_ / "23456780.xrd"));
  EXPECT_EQ(ReadFile(folder_.Path() / "elders"), "niet van ons");
}

struct FailureCase {
  const char* name;
  // Four free bytes against the five-byte source makes staging fail with kNoSpace; with ample
  // space but a source that does not exist, it fails with kRead.
  std::optional<std::uintmax_t> free;  // what the free-space source says
  const char* source;                  // the file to copy
  StagedCopy::Failure failure;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class StagedCopyFailureTest : public StagedCopyTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StagedCopyFailureTest, LeavesTheFolderAsItWas) {
  const FailureCase& c = GetParam();
  WriteFile(target_ / "12345678.xrd", "eerder");
  // c is taken by reference; the parameter outlives the copy made below.
  UtilSeams().freeSpace = [&c](const fs::path&) { return c.free; };
  StagedCopy copy(source_ / c.source, target_);
  EXPECT_FALSE(copy.Staged());
  EXPECT_EQ(copy.Why(), c.failure);
  // A copy that never staged refuses to commit even with replace, so the earlier file stays the
  // only entry.
  EXPECT_FALSE(copy.Commit("12345678.xrd", true));
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "eerder");
}

INSTANTIATE_TEST_SUITE_P(Batch, StagedCopyFailureTest,
                         ::testing::Values(FailureCase{"FullDisk", 4, "12345678.xrd",
                                                       StagedCopy::Failure::kNoSpace},
                                           FailureCase{"MissingSource", 1ull << 30, "weg.xrd",
                                                       StagedCopy::Failure::kRead}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 256 KiB source under a 64 KiB file-size limit: the write stops partway, is reported as kWrite,
// and no partial file remains beside the earlier one.
TEST_F(StagedCopyTest, AWriteThatFailsHalfwayLeavesNothingBehind) {
  WriteFile(source_ / "groot.xrd", std::string(256 * 1024, 'x'));
  WriteFile(target_ / "groot.xrd", "eerder");
  bool staged = true;
  StagedCopy::Failure why = StagedCopy::Failure::kNone;
  {
    const ScopedFileSizeLimit limit(64 * 1024);
    StagedCopy copy(source_ / "groot.xrd", target_);
    // Staged and Why are read inside the scope: the copy, declared after the limit, is destroyed
    // first, so its partial file is removed while the limit still holds.
    staged = copy.Staged();
    why = copy.Why();
  }
  EXPECT_FALSE(staged);
  EXPECT_EQ(why, StagedCopy::Failure::kWrite);
  EXPECT_EQ(Names(target_), Strings{"groot.xrd"});
  EXPECT_EQ(ReadFile(target_ / "groot.xrd"), "eerder");
}

// A staged name is the hidden prefix followed by exactly six letters or digits; a save's temporary
// name does not match.
TEST(StagedCopyName, IsThePrefixAndSixLettersOrDigits) {
  EXPECT_TRUE(IsStagedCopyName(".tarvalon-kopie-aZ09xY"));
  EXPECT_FALSE(IsStagedCopyName(".tarvalon-kopie-aZ09x"));    // too short
  EXPECT_FALSE(IsStagedCopyName(".tarvalon-kopie-aZ09xYz"));  // too long
  EXPECT_FALSE(IsStagedCopyName(".tarvalon-kopie-aZ0.xY"));   // not a letter or digit
  EXPECT_FALSE(IsStagedCopyName("tarvalon-kopie-aZ09xYz"));   // not hidden
  EXPECT_FALSE(IsStagedCopyName("12345678.xrd.~k3v9x0qa"));   // a save's temporary
}

// A leftover is a staged copy's name on a plain file that nobody holds: anything else stays.
TEST_F(StagedCopyTest, TheSweepRemovesLeftoversOnly) {
  WriteFile(target_ / ".tarvalon-kopie-abc123", "achtergebleven");
  WriteFile(target_ / ".tarvalon-kopie-abc12", "geen kopie");
  WriteFile(target_ / "12345678.xrd", "aangifte");
  fs::create_directory(target_ / ".tarvalon-kopie-map123");
  fs::create_symlink(target_ / "12345678.xrd", target_ / ".tarvalon-kopie-link12");
  // Of the five entries only the first is a plain file with a staged name: abc12 has five
  // characters after the prefix, map123 is a folder and link12 is a link, so the sweep removes
  // one.
  EXPECT_EQ(RemoveStaleStagedCopies(target_), 1);
  EXPECT_EQ(Names(target_), (Strings{".tarvalon-kopie-abc12", ".tarvalon-kopie-link12",
                                     ".tarvalon-kopie-map123", "12345678.xrd"}));
  EXPECT_EQ(ReadFile(target_ / "12345678.xrd"), "aangifte");
  // A folder that does not exist counts zero removals rather than failing.
  EXPECT_EQ(RemoveStaleStagedCopies(folder_.Path() / "weg"), 0);
}

// Making a copy into a folder first sweeps its leftovers, so after the commit only the committed
// name is listed.
TEST_F(StagedCopyTest, ACopyIntoAFolderFirstSweepsItsLeftovers) {
  WriteFile(target_ / ".tarvalon-kopie-abc123", "achtergebleven");
  StagedCopy copy(source_ / "12345678.xrd", target_);
  ASSERT_TRUE(copy.Commit("12345678.xrd", true));
  EXPECT_EQ(Names(target_), Strings{"12345678.xrd"});
}

}  // namespace
}  // namespace batchtest
