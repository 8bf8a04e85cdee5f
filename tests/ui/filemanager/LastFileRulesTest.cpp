// The start's look at the last data file, without a display, by edition and data folder: a file
// that cannot be opened is in use elsewhere -- said by the read itself, not again here, and tried
// again at the next start -- in an edition without sending or on a shared data folder, either of
// the two; elsewhere, and for every other reason a file does not read, it is named once and
// forgotten.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/FileState.h"
#include "core/root/SavedReturnStore.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"
#include "ui/dialogs/LastFileCheck.h"

namespace {

using Texts = std::vector<std::string>;

constexpr char kLastFile[] = "/gedeeld/aangifte/JANSEN.xr3";

// A saved-return file whose check of the last file answers a set state; the settings records
// in memory.
class ScriptedStore final : public SavedReturnStore {
 public:
  explicit ScriptedStore(FileState& state, std::map<int, std::string>& records)
      : state_(state), records_(records) {}
  FileState Read(const std::string& /*path*/, bool /*checkOnly*/) override { return state_; }
  FileState Write(const std::string& /*path*/) override { return FileState::kOk; }
  FileState ReadSummary(const std::string& /*path*/, ReturnFileSummary& /*summary*/) override {
    return FileState::kOk;
  }
  std::optional<std::string> ReadRecord(int key, std::size_t maxLength) override {
    const auto found = records_.find(key);
    if (found == records_.end()) return std::nullopt;
    return found->second.substr(0, maxLength);
  }
  bool WriteRecord(int key, std::string_view value) override {
    records_[key] = std::string(value);
    return true;
  }

 private:
  FileState& state_;
  std::map<int, std::string>& records_;
};

class BareRoot final : public TestRootBase {};

struct LastFileCase {
  const char* name;
  FileState state;
  const char* edition;  // "RZEM": without sending
  bool sharedFolder;
  std::optional<int> told;  // the message queued; none: nothing is said
};

void PrintTo(const LastFileCase& c, std::ostream* out) { *out << c.name; }

class LastFileRulesTest : public testing::TestWithParam<LastFileCase> {
 protected:
  void SetUp() override {
    context_.host.messages[2000] = "Het bestand %s kan niet worden geopend.";
    context_.host.messages[2003] = "Het bestand %s is geen geldig bestand van dit programma.";
    context_.host.identity = TestProductIdentity(GetParam().edition);
    context_.host.sharedDataFolder = GetParam().sharedFolder;
    context_.host.dataFolder = "/gedeeld/aangifte/";
    context_.host.root = &root_;
    root_.SetSavedReturnStore(std::make_unique<ScriptedStore>(state_, records_));
    root_.SetDataFilePath(kLastFile);
  }

  ModelTestContext context_;
  FileState state_ = FileState::kOk;
  std::map<int, std::string> records_;
  BareRoot root_;
};

TEST_P(LastFileRulesTest, InUseElsewhereIsLeftToTheReadEverythingElseIsNamedOnce) {
  const LastFileCase& c = GetParam();
  ASSERT_EQ(root_.CurrentDataFile(), kLastFile);
  state_ = c.state;
  EXPECT_FALSE(CheckLastDataFile(root_));
  EXPECT_EQ(root_.CurrentDataFile(), "");
  const Texts told =
      c.told ? Texts{FillFirstPlaceholder(context_.host.messages.at(*c.told), kLastFile)} : Texts{};
  EXPECT_EQ(context_.QueuedTexts(), told);
  EXPECT_TRUE(context_.ShownTexts().empty());
  // Only a file named is forgotten by the settings; one in use is tried again next time.
  const auto recorded = records_.find(kSessionLastFile);
  if (c.told) {
    ASSERT_NE(recorded, records_.end());
    EXPECT_EQ(recorded->second, "");
  } else {
    EXPECT_EQ(recorded, records_.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, LastFileRulesTest,
    testing::Values(
        // Either the edition without sending or the shared folder makes it in use elsewhere.
        LastFileCase{"CannotOpenSendingOwnFolder", FileState::kCannotRead, "QZOL", false, 2000},
        LastFileCase{"CannotOpenWithoutSending", FileState::kCannotRead, "RZEM", false,
                     std::nullopt},
        LastFileCase{"CannotOpenSharedFolder", FileState::kCannotRead, "QZOL", true, std::nullopt},
        LastFileCase{"CannotOpenWithoutSendingShared", FileState::kCannotRead, "RZEM", true,
                     std::nullopt},
        // A file that opens but does not read is no file in use, in any edition.
        LastFileCase{"DamagedWithoutSending", FileState::kBadHeader, "RZEM", false, 2003},
        LastFileCase{"DamagedSharedFolder", FileState::kBadHeader, "QZOL", true, 2003},
        // Gone: forgotten without a word.
        LastFileCase{"MissingWithoutSendingShared", FileState::kMissing, "RZEM", true,
                     std::nullopt}),
    [](const testing::TestParamInfo<LastFileCase>& info) { return std::string(info.param.name); });

}  // namespace
