#pragma once
// The two-person test tree (tests/core/components/PersonTree.h) with the real saved-return file
// behind its root, a program-settings folder of its own, and helpers to fill a request, take a
// snapshot of it and take saved files apart. Link PersonTree.cpp and SaveFileFixture.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/savefile/FileReplace.h"
#include "core/savefile/RecordCodec.h"
#include "core/savefile/SavedReturnFile.h"
#include "tests/core/components/PersonTree.h"

// Write calls that fail on request: the n-th call of one kind (counted from 1) answers failure.
class FailingWriteOps : public FileWriteOps {
 public:
  enum class Step { kNone, kCreate, kWrite, kSync, kClose, kRename };

  int CreateNew(const std::string& path) override;
  long Write(int fd, const char* data, std::size_t size) override;
  bool Sync(int fd) override;
  bool Close(int fd) override;
  bool Rename(const std::string& from, const std::string& to) override;

  Step failAt = Step::kNone;
  int failOnCall = 1;
  std::size_t writeChunk = 0;  // when non-zero, writes at most this many bytes per call
  std::vector<std::string> created;

 private:
  bool Fails(Step step);
  int calls_[6] = {};
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// The plain records of a saved file, trailer included.
std::vector<savefile::Record> RecordsOf(std::string_view bytes);
// The records of a saved file (summary, stamp, members; the trailer left out) handed to `change`,
// then written again under the same header and key with a fresh trailer.
std::string RewriteRecords(std::string_view bytes,
                           const std::function<void(std::vector<savefile::Record>&)>& change);

// Gives every stored attribute below the root a value of its kind (seeded, so two fills can
// differ), then names, citizen numbers and both persons' PINs.
void FillEveryMember(int seed);

class SaveFileTest : public PersonTreeTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<SavedReturnStore> MakeStore(TwoPersonRoot& tree) override;

  static void FillRequest(int seed = 0) { FillEveryMember(seed); }
  // "path=kind:text" of every attribute (stored ones; with transient ones when asked), read with
  // force.
  static std::vector<std::string> Snapshot(bool withTransient = false);

  // The data folder's file of that name.
  std::string DataFile(std::string_view name) const { return dataFolder + std::string(name); }
  std::string SettingsFile() const;

  SavedReturnFile* file = nullptr;
  std::string configFolder;  // the program's own files (the program settings), without a final '/'
};
