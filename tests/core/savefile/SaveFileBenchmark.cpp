// Saving and reopening a fully filled two-person request.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/savefile/SavedReturnFile.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

// The test tree with the real saved-return file behind it, every member filled, and a program
// folder of its own for the program settings.
class FilledRequest {
 public:
  // folder_ is declared before context_, so it is built first and Prepared can make the folders
  // before the host is made.
  FilledRequest()
      : folder_(fs::temp_directory_path() /
                ("tarvalon-bench-savefile-" + std::to_string(::getpid()))),
        context_(Prepared(folder_)) {
    // The data folder ends in '/', like the program folder from Prepared.
    context_.host.dataFolder = (folder_ / "data").string() + "/";
    context_.host.recordNotifications = false;
    root_ = std::make_unique<TwoPersonRoot>();
    context_.host.root = root_.get();
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
    auto file = std::make_unique<SavedReturnFile>(*root_);
    file_ = file.get();
    // The root now owns the store; file_ stays valid while root_ lives.
    root_->SetSavedReturnStore(std::move(file));
    // If the tree cannot be built, ready_ stays false and every benchmark skips.
    ready_ = root_->Reinitialise(true);
    root_->fiscalPartner = true;
    FillEveryMember(3);
    path_ = (folder_ / "data" / "12345678.xrd").string();
  }
  ~FilledRequest() {
    // The tree goes first, before its folder is removed.
    root_.reset();
    std::error_code error;
    // With an error_code, a failed removal sets the code instead of throwing out of the
    // destructor.
    fs::remove_all(folder_, error);
  }

  // Whether the tree was built; a benchmark without one measures nothing.
  bool Ready() const { return ready_; }
  SavedReturnFile& File() { return *file_; }
  TwoPersonRoot& Root() { return *root_; }
  const std::string& Path() const { return path_; }

 private:
  // The folders exist before the host is made; answers the program folder for the host.
  static std::string Prepared(const fs::path& folder) {
    fs::create_directories(folder / "program");
    fs::create_directories(folder / "data");
    return (folder / "program").string() + "/";
  }

  fs::path folder_;
  ModelTestContext context_;
  std::unique_ptr<TwoPersonRoot> root_;
  SavedReturnFile* file_ = nullptr;
  std::string path_;
  bool ready_ = false;
};

void BM_Save(benchmark::State& state) {
  FilledRequest request;
  if (!request.Ready()) state.SkipWithError("no tree");
  for (auto _ : state) {
    if (request.File().Write(request.Path()) != FileState::kOk) state.SkipWithError("save failed");
  }
  std::error_code error;
  const auto size = fs::file_size(request.Path(), error);
  if (!error) {
    // The size is that of the last file written, times the number of rounds.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
  }
}
BENCHMARK(BM_Save);

void BM_CheckRead(benchmark::State& state) {
  FilledRequest request;
  // One save first, so there is a file to read.
  if (!request.Ready() || request.File().Write(request.Path()) != FileState::kOk) {
    state.SkipWithError("save failed");
  }
  for (auto _ : state) {
    // Each round runs the check read only.
    if (request.File().Read(request.Path(), true) != FileState::kOk) {
      state.SkipWithError("check failed");
    }
  }
}
BENCHMARK(BM_CheckRead);

void BM_Reopen(benchmark::State& state) {
  FilledRequest request;
  if (!request.Ready() || request.File().Write(request.Path()) != FileState::kOk) {
    state.SkipWithError("save failed");
  }
  for (auto _ : state) {
    // Each round empties the tree, then reads the file back into it.
    if (!request.Root().Reinitialise(true)) state.SkipWithError("emptying failed");
    if (request.File().Read(request.Path(), false) != FileState::kOk) {
      state.SkipWithError("read failed");
    }
  }
}
BENCHMARK(BM_Reopen);

void BM_SaveAndReopen(benchmark::State& state) {
  FilledRequest request;
  if (!request.Ready()) state.SkipWithError("no tree");
  for (auto _ : state) {
    if (request.File().Write(request.Path()) != FileState::kOk) state.SkipWithError("save failed");
    if (!request.Root().Reinitialise(true)) state.SkipWithError("emptying failed");
    if (request.File().Read(request.Path(), false) != FileState::kOk) {
      state.SkipWithError("read failed");
    }
    // Refilling is left out of the timing, so each round saves the filled tree again.
    state.PauseTiming();
    FillEveryMember(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveAndReopen);

}  // namespace
