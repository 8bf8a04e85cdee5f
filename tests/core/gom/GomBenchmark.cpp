// Costs of the object model's hot paths: resolving a path, reading a memoised computed member,
// and writing an attribute with undo logging.
#include <benchmark/benchmark.h>

#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "tests/core/gom/TestTree.h"

namespace {

// The test tree, set up on a clean object model for one benchmark.
class Tree {
 public:
  // Starts each benchmark from a cleared object model and reserves the calculation cache, as
  // GomTreeTest::SetUp does.
  Tree() {
    ResetGomState();
    root_ = std::make_unique<TestRoot>();
    SetupRoot(*root_);
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  }
  ~Tree() {
    // The tree goes before the global state is cleared, the order GomTreeTest::TearDown keeps.
    root_.reset();
    ResetGomState();
  }
  TestRoot& Root() { return *root_; }

 private:
  std::unique_ptr<TestRoot> root_;
};

void BM_ResolveFourSegmentPath(benchmark::State& state) {
  Tree tree;
  PathResolution found;
  for (auto _ : state) {
    found = ResolvePath("aangifte.gezamenlijk(1).vraag.cAntwoord");
    benchmark::DoNotOptimize(found);
  }
  // (3, 1) is cAntwoord in the vraag below gezamenlijk(1), because VISJa is member 0 of that
  // class.
  if (found.Member() != MemberRef(3, 1)) state.SkipWithError("path did not resolve");
}
BENCHMARK(BM_ResolveFourSegmentPath);

void BM_ReadMemoisedMember(benchmark::State& state) {
  Tree tree;
  const MemberRef totaal = ResolveMember("aangever.Totaal()");
  const int loon = ResolvePath("aangever.loon(0)").component;
  // The first timed read evaluates Totaal; the count checked below shows that every later read
  // came from the cache.
  MemberRef(loon, 0).Write(GomValue::FromInt(5), MemberWriteMode::kUser);
  for (auto _ : state) {
    benchmark::DoNotOptimize(totaal.Read());
  }
  if (tree.Root().Aangever().totaalEvaluations != 1) state.SkipWithError("not memoised");
}
BENCHMARK(BM_ReadMemoisedMember);

void BM_WriteWithUndoLogging(benchmark::State& state) {
  Tree tree;
  const MemberRef bedrag = ResolveMember("partner.loon(2).wBedrag");
  const GomValue values[2] = {GomValue::FromInt(100), GomValue::FromInt(200)};
  TransLogBegin();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bedrag.Write(values[i], MemberWriteMode::kUser));
    // Alternating two values makes each write a real change, since an equal value is not logged.
    i ^= 1;
  }
  // Repeated writes to one member fold into a single entry.
  if (TransactionLog::Instance().CurrentEntries().size() != 1) state.SkipWithError("not logged");
  TransLogEnd(false);
}
BENCHMARK(BM_WriteWithUndoLogging);

}  // namespace
