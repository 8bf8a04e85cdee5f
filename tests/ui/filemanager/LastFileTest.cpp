// The last data file at the start, on the running program's data folder: one that reads is
// reopened; one that no longer reads is kept as it is, forgotten, and named once with the reason;
// one that is gone is forgotten without a word.
#include <sys/fsuid.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/root/CGOM.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/dialogs/LastFileCheck.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// While it lives, the program runs as a user without special rights (root reads any file) who
// owns the home and everything in it but the file, which stays root's.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser(const std::string& file, const fs::path& home) : file_(file), home_(home) {
    if (::geteuid() != 0) return;
    Own(kNobody);
    ::setfsuid(kNobody);
    switched_ = true;
  }
  ~AsOrdinaryUser() {
    if (!switched_) return;
    ::setfsuid(0);
    Own(0);
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;

  void Own(uid_t user) const {
    [[maybe_unused]] const int top = ::lchown(home_.c_str(), user, static_cast<gid_t>(-1));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home_)) {
      if (entry.path() == file_) continue;
      [[maybe_unused]] const int own = ::lchown(entry.path().c_str(), user, static_cast<gid_t>(-1));
    }
  }

  fs::path file_;
  fs::path home_;
  bool switched_ = false;
};

struct SpoiledCase {
  const char* name;
  std::function<void(const std::string& path)> spoil;
  std::optional<MessageNumber> reason;  // none: nothing is said
  bool ordinaryUser = false;            // read by a user without special rights
};

void PrintTo(const SpoiledCase& c, std::ostream* out) { *out << c.name; }

class LastFileTest : public ProgramDialogTest, public testing::WithParamInterface<SpoiledCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWithASavedReturn());
    saved_ = Root().CurrentDataFile();
    ASSERT_FALSE(saved_.empty());
  }

  static CGOM& Root() { return *GetApplication()->GetDataRoot(); }

  // The settings read again, as at the next start: the recorded last file.
  static std::string Recorded() {
    [[maybe_unused]] const bool found = GetApplication()->LoadProgramSettings();
    return Root().CurrentDataFile();
  }

  std::string saved_;
};

TEST_F(LastFileTest, AFileThatReadsIsKeptWithoutAWord) {
  EXPECT_EQ(Recorded(), saved_);
  EXPECT_TRUE(CheckLastDataFile(Root()));
  EXPECT_EQ(Root().CurrentDataFile(), saved_);
  EXPECT_TRUE(QueuedTexts(sink_).empty());
  EXPECT_TRUE(ShownTexts(sink_).empty());
}

TEST_P(LastFileTest, AFileThatNoLongerReadsIsKeptAndNamedOnceWithItsReason) {
  GetParam().spoil(saved_);
  const bool there = fs::exists(saved_);
  const std::string bytes = there ? ReadFile(saved_) : std::string();
  ASSERT_EQ(Recorded(), saved_);
  bool reads = true;
  {
    std::optional<AsOrdinaryUser> user;
    if (GetParam().ordinaryUser) user.emplace(saved_, home.Path());
    reads = CheckLastDataFile(Root());
  }
  EXPECT_FALSE(reads);
  EXPECT_EQ(Root().CurrentDataFile(), "");
  const Texts told = GetParam().reason
                         ? Texts{FillFirstPlaceholder(
                               GetApplication()->GetMessageText(*GetParam().reason), saved_)}
                         : Texts{};
  EXPECT_EQ(QueuedTexts(sink_), told);
  EXPECT_TRUE(ShownTexts(sink_).empty());
  // The file stays as it was.
  EXPECT_EQ(fs::exists(saved_), there);
  if (there) {
    EXPECT_EQ(ReadFile(saved_), bytes);
  }

  // The next start neither reopens it nor says it again (a file that is not there is forgotten
  // again, as silently).
  const std::string next = Recorded();
  EXPECT_EQ(next, GetParam().reason ? std::string() : saved_);
  {
    std::optional<AsOrdinaryUser> user;
    if (GetParam().ordinaryUser) user.emplace(saved_, home.Path());
    EXPECT_FALSE(CheckLastDataFile(Root()));
  }
  EXPECT_EQ(QueuedTexts(sink_), told);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LastFileTest,
    testing::Values(
        // "Het bestand ... is geen geldig bestand van dit programma."
        SpoiledCase{"Emptied", [](const std::string& path) { fs::resize_file(path, 0); }, 2003_msg},
        // "Het bestand ... is beschadigd en kan niet worden gelezen."
        SpoiledCase{"OneByteChanged",
                    [](const std::string& path) {
                      std::string bytes = ReadFile(path);
                      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
                      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
                    },
                    2030_msg},
        // "Bij het lezen van het bestand ... is een fout opgetreden."
        SpoiledCase{"CutShort",
                    [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); },
                    2004_msg},
        // "Het bestand ... kan niet worden geopend."
        SpoiledCase{"NotReadable",
                    [](const std::string& path) {
                      fs::permissions(path, fs::perms::owner_write, fs::perm_options::replace);
                    },
                    2000_msg, true},
        // Never saved under that name, or removed by the user.
        SpoiledCase{"Removed", [](const std::string& path) { fs::remove(path); }, std::nullopt}),
    [](const testing::TestParamInfo<SpoiledCase>& info) { return std::string(info.param.name); });

}  // namespace
