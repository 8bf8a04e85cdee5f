// Take-over of a full two-person request of 2012 into the product's tree.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/gom/CalcCache.h"
#include "core/savefile/SavedReturnFile.h"
#include "product/root/XRCGOM.h"
#include "tests/product/takeover/TakeOverFiles.h"
#include "tests/support/ModelTestHost.h"

namespace {

// The tree, the cache reservation and the file bytes are all prepared before the timed loop, so
// each iteration measures only ReadContent on one file.
void BM_TakeOverFullTwoPersonRequest(benchmark::State& state) {
  ModelTestContext context;
  context.host.recordNotifications = false;
  auto root = std::make_unique<XRCGOM>();
  context.host.root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  // Without a reinitialised tree there is nothing to take over into, so the benchmark is skipped
  // rather than timed.
  if (!root->Reinitialise(true)) {
    state.SkipWithError("no tree");
    return;
  }
  const std::string bytes = WriteTakeOverFile(kRequest2012Header, FullRequest2012());
  // One SavedReturnFile is reused across all iterations, each reading the same bytes again into
  // the same root.
  SavedReturnFile file(*root);
  for (auto _ : state) {
    context.sink.Clear();  // the partner question is answered yes each time
    const FileState read = file.ReadContent(bytes, false);
    if (read != FileState::kOk) state.SkipWithError("take-over failed");
    benchmark::DoNotOptimize(read);
  }
  // Throughput is iterations times file size. For example, 1000 iterations of a 20000-byte file
  // report 20000000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
  root.reset();
}
BENCHMARK(BM_TakeOverFullTwoPersonRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
