// Damaged and cut-off saved returns: every one is refused with a state, and the open request
// stays exactly as it was.
#include <gtest/gtest.h>

#include "core/savefile/SavefileSeams.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace {

class DamageTest : public SaveFileTest, public ::testing::WithParamInterface<int> {
 protected:
  // A filled request saved under the parameter's key byte, then another request opened.
  void SetUp() override {
    SaveFileTest::SetUp();
    if (HasFatalFailure()) return;
    Root().fiscalPartner = true;
    FillRequest(1);
    static int key;
    key = GetParam();
    SavefileSeams().keyByteSource = []() -> std::uint8_t { return static_cast<std::uint8_t>(key); };
    path = DataFile("12345678.xrd");
    ASSERT_EQ(file->Write(path), FileState::kOk);
    saved = ReadBytes(path);
    ASSERT_TRUE(root->Reinitialise(true));
    FillRequest(2);
    open = Snapshot(true);
  }

  // Reads the bytes into the open request; answers the state.
  FileState ReadDamaged(std::string_view bytes) {
    const FileState checked = file->ReadContent(bytes, true);
    const FileState state = file->ReadContent(bytes, false);
    EXPECT_EQ(checked, state);
    return state;
  }

  std::string path;
  std::string saved;
  std::vector<std::string> open;
};

}  // namespace

TEST_P(DamageTest, EveryChangedByteIsRefusedAndChangesNothing) {
  ASSERT_GT(saved.size(), 2000u);
  const std::size_t header = std::string_view("Verzoek XR2013\r\n\x1a").size();
  for (std::size_t at = 0; at < saved.size(); ++at) {
    for (const char mask : {'\x01', '\x80', '\xff'}) {
      std::string damaged = saved;
      damaged[at] ^= mask;
      const FileState state = ReadDamaged(damaged);
      if (at < header) {
        EXPECT_EQ(state, FileState::kBadHeader) << "byte " << at;
      } else {
        EXPECT_TRUE(state == FileState::kBadHeader || state == FileState::kBadCrc ||
                    state == FileState::kBadRecord)
            << "byte " << at << " mask " << int(static_cast<unsigned char>(mask)) << " state "
            << static_cast<int>(state);
      }
    }
    if (HasFailure()) break;
  }
  EXPECT_EQ(Snapshot(true), open);
}

TEST_P(DamageTest, EveryCutIsRefusedAndChangesNothing) {
  for (std::size_t length = 0; length < saved.size(); ++length) {
    const FileState state = ReadDamaged(std::string_view(saved).substr(0, length));
    EXPECT_NE(state, FileState::kOk) << "cut at " << length;
    if (HasFailure()) break;
  }
  EXPECT_EQ(Snapshot(true), open);
  // Through the file on disk as well.
  for (const std::size_t length : {std::size_t{0}, saved.size() / 2, saved.size() - 1}) {
    WriteBytes(path, saved.substr(0, length));
    EXPECT_NE(file->Read(path, false), FileState::kOk);
  }
  EXPECT_EQ(Snapshot(true), open);
  WriteBytes(path, saved);
  EXPECT_EQ(file->Read(path, false), FileState::kOk);
  EXPECT_NE(Snapshot(true), open);
}

// 0xA0 makes the first scrambled byte 0, which the CRC (start 0) alone would not notice.
INSTANTIATE_TEST_SUITE_P(Keys, DamageTest, ::testing::Values(0xA0, 0x37),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Key" + std::to_string(info.param);
                         });
