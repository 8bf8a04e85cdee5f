// Costs of the object model's hot paths: resolving a path, reading a memoised computed member,
// and writing an attribute with undo logging.
#include <benchmark/benchmark.h>

#include "core/gom/TransLog.h"
#include "tests/core/gom/TestTree.h"

namespace {

// The test tree, set up on a clean object model for one benchmark.
class Tree {
 public:
  Tree() {
    ResetGomState();
    root_ = std::make_unique<TestRoot>();
    SetupRoot(*root_);
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  }
  ~Tree() {
    root_.reset();
    ResetGomState();
  }
  TestRoot& Root() { return *root_; }

 private:
  std::unique_ptr<TestRoot> root_;
};

void BM_ResolveFourSegmentPath(benchmark::State& state) {
  Tree tree;
  int component = -1;
  int member = -1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ResolveGomPath("aangifte.gezamenlijk(1).vraag.cAntwoord", &component,
                                            &member, -1, nullptr));
  }
  if (component != 3 || member != 1) state.SkipWithError("path did not resolve");
}
BENCHMARK(BM_ResolveFourSegmentPath);

void BM_ReadMemoisedMember(benchmark::State& state) {
  Tree tree;
  int component = -1;
  int member = -1;
  ResolveGomPath("aangever.Totaal()", &component, &member, -1, nullptr);
  int loon = -1;
  ResolveGomPath("aangever.loon(0)", &loon, nullptr, -1, nullptr);
  GomValueAccess(loon, 0, GomValue::FromInt(5), false, nullptr);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GomValueAccess(component, member, GomValue(), false, nullptr));
  }
  if (tree.Root().Aangever().totaalEvaluations != 1) state.SkipWithError("not memoised");
}
BENCHMARK(BM_ReadMemoisedMember);

void BM_WriteWithUndoLogging(benchmark::State& state) {
  Tree tree;
  int component = -1;
  int member = -1;
  ResolveGomPath("partner.loon(2).wBedrag", &component, &member, -1, nullptr);
  const GomValue values[2] = {GomValue::FromInt(100), GomValue::FromInt(200)};
  TransLogBegin();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GomValueAccess(component, member, values[i], false, nullptr));
    i ^= 1;
  }
  if (TransactionLog::Instance().CurrentEntries().size() != 1) state.SkipWithError("not logged");
  TransLogEnd(false);
}
BENCHMARK(BM_WriteWithUndoLogging);

}  // namespace
