// Saving and reopening a fully filled two-person request.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/gom/GomAccess.h"
#include "core/savefile/SavedReturnFile.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

// The test tree's application with the real saved-return file, every member filled.
class FilledRequest {
 public:
  FilledRequest() {
    folder_ = fs::temp_directory_path() / ("tarvalon-bench-savefile-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "program");
    fs::create_directories(folder_ / "data");
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    ResetGomState();
    SetMessageSink(&sink_);
    appl_ = std::make_unique<TreeAppl>();
    appl_->SetProgramFolder((folder_ / "program").string());
    appl_->CreateRoot();
    root_ = static_cast<TwoPersonRoot*>(appl_->GetDataRoot());
    auto file = std::make_unique<SavedReturnFile>(*root_);
    file_ = file.get();
    root_->SetSavedReturnStore(std::move(file));
    root_->Reinitialise(true);
    root_->fiscalPartner = true;
    FillEveryMember(3);
    path_ = (folder_ / "data" / "12345678.xrd").string();
  }
  ~FilledRequest() {
    appl_.reset();
    SetMessageSink(nullptr);
    ResetGomState();
    fs::remove_all(folder_);
  }

  SavedReturnFile& File() { return *file_; }
  TwoPersonRoot& Root() { return *root_; }
  const std::string& Path() const { return path_; }

 private:
  fs::path folder_;
  RecordingMessageSink sink_;
  std::unique_ptr<TreeAppl> appl_;
  TwoPersonRoot* root_ = nullptr;
  SavedReturnFile* file_ = nullptr;
  std::string path_;
};

void BM_Save(benchmark::State& state) {
  FilledRequest request;
  for (auto _ : state) {
    if (request.File().Write(request.Path()) != 0) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(request.Path())));
}
BENCHMARK(BM_Save);

void BM_CheckRead(benchmark::State& state) {
  FilledRequest request;
  request.File().Write(request.Path());
  for (auto _ : state) {
    if (request.File().Read(request.Path(), true) != 0) state.SkipWithError("check failed");
  }
}
BENCHMARK(BM_CheckRead);

void BM_Reopen(benchmark::State& state) {
  FilledRequest request;
  request.File().Write(request.Path());
  for (auto _ : state) {
    request.Root().Reinitialise(true);
    if (request.File().Read(request.Path(), false) != 0) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_Reopen);

void BM_SaveAndReopen(benchmark::State& state) {
  FilledRequest request;
  for (auto _ : state) {
    if (request.File().Write(request.Path()) != 0) state.SkipWithError("save failed");
    request.Root().Reinitialise(true);
    if (request.File().Read(request.Path(), false) != 0) state.SkipWithError("read failed");
    state.PauseTiming();
    FillEveryMember(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveAndReopen);

}  // namespace
