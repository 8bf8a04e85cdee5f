// The calculation's speed on a filled two-person request (both employed, a home, savings, box 2,
// deductions) with the 2013 amounts: every member of both persons' calculations pulled from an
// empty cache, and one edit of a wage followed by reading the figures that make up the outcome.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "product/root/XRCGOM.h"
#include "tests/calculation/CalculationFixture.h"
#include "tests/support/ModelTestHost.h"

namespace {

// Builds one filled two-person request once and keeps member references to it. all_ holds every
// member of both calculations and their premium components, outcome_ holds the six totals, and
// wage_ is the filer's first wage row.
class FilledRequest {
 public:
  FilledRequest() {
    root_ = std::make_unique<XRCGOM>();
    context_.host.root = root_.get();
    // The root is attached to the test host and the cache reserved before Reinitialise. If the
    // tree cannot initialise or the 2013 amounts file fails its check, the process aborts, because
    // a benchmark without figures would measure nothing.
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
    if (!root_->Reinitialise(true) ||
        !ControleerResourceVersie(
            FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts_)) {
      std::abort();  // no figures to measure
    }
    // The calculation reads its amounts through this seam, so amounts_ must outlive every read; it
    // does, as a member of the static request.
    DataSeams().taxParameters = &amounts_;
    CalcCache::Instance().EnableIfNeeded();
    FillTwoPersonRequest(&CalculationTest::Edit);
    for (const char* person : {"/aangever", "/partner"}) {
      for (const char* child : {"", ".premieAOW", ".premieANW", ".premieAWBZ"}) {
        const PathResolution found = ResolvePath(std::string(person) + ".berekenen" + child);
        if (!found.IsComponent()) std::abort();
        const int component = found.component;
        // A component's members are counted by asking for rows until MemberRow answers null, so
        // all_ follows the member table without a fixed count.
        for (int member = 0; ComponentAt(component)->MemberRow(member) != nullptr; ++member) {
          all_.emplace_back(component, member);
        }
      }
      for (const char* member :
           {"TotaalTariefIB()", "PremieIB1en2()", "PVBelasting()", "TotaalLB()",
            "InkomstenBelastingBox2()", "InkomstenBelastingBox3()"}) {
        outcome_.push_back(Resolve(std::string(person) + ".berekenen." + member));
      }
    }
    // This is the same row that FillTwoPersonRequest set to 52000.
    wage_ = Resolve("/aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag");
  }

  static MemberRef Resolve(const std::string& path) {
    const MemberRef member = ResolveMember(path);
    if (!member.Exists()) std::abort();
    return member;
  }
  static void ReadAll(const std::vector<MemberRef>& members) {
    for (const MemberRef& member : members) {
      benchmark::DoNotOptimize(member.Read());
    }
  }
  // Writes between the change hooks, as CalculationTest::Edit does.
  void EditWage(long amount) const {
    wage_.BeforeChange();
    wage_.Write(GomValue::FromInt(amount), MemberWriteMode::kForced);
    wage_.AfterChange();
  }

  const std::vector<MemberRef>& All() const { return all_; }
  const std::vector<MemberRef>& Outcome() const { return outcome_; }

 private:
  ModelTestContext context_;
  std::unique_ptr<XRCGOM> root_;
  TaxParameters amounts_;
  std::vector<MemberRef> all_;
  std::vector<MemberRef> outcome_;
  MemberRef wage_;
};

// A function-local static, built on the first benchmark's first call and shared by both
// benchmarks, so the fill and the setup aborts stay outside the timed loops.
FilledRequest& Request() {
  static FilledRequest request;
  return request;
}

void BM_FullRecalculationFromEmptyCache(benchmark::State& state) {
  FilledRequest& request = Request();
  for (auto _ : state) {
    // Invalidating before each pass makes every read compute its member again instead of returning
    // a cached figure.
    CalcCache::Instance().InvalidateAll();
    FilledRequest::ReadAll(request.All());
  }
  state.counters["members"] = static_cast<double>(request.All().size());
}
BENCHMARK(BM_FullRecalculationFromEmptyCache);

void BM_EditThenReadOutcome(benchmark::State& state) {
  FilledRequest& request = Request();
  // Pre-increment makes the first write 52,001 and each later one a euro more, so every iteration
  // writes a value that differs from the one before.
  long wage = 52000;
  for (auto _ : state) {
    request.EditWage(++wage);
    FilledRequest::ReadAll(request.Outcome());
  }
}
BENCHMARK(BM_EditThenReadOutcome);

}  // namespace
