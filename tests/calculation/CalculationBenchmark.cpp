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
#include "product/root/XRCGOM.h"
#include "tests/calculation/CalculationFixture.h"
#include "tests/support/ModelTestHost.h"

namespace {

using MemberRef = std::pair<int, int>;  // (component index, member index)

class FilledRequest {
 public:
  FilledRequest() {
    root_ = std::make_unique<XRCGOM>();
    context_.host.root = root_.get();
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
    if (!root_->Reinitialise(true) ||
        !ControleerResourceVersie(
            FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts_)) {
      std::abort();  // no figures to measure
    }
    DataSeams().taxParameters = &amounts_;
    CalcCache::Instance().EnableIfNeeded();
    FillTwoPersonRequest(&CalculationTest::Edit);
    for (const char* person : {"/aangever", "/partner"}) {
      for (const char* child : {"", ".premieAOW", ".premieANW", ".premieAWBZ"}) {
        int component = -1;
        if (ResolveGomPath(std::string(person) + ".berekenen" + child, &component, nullptr, -1,
                           nullptr) < 0) {
          std::abort();
        }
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
    wage_ = Resolve("/aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag");
  }

  static MemberRef Resolve(const std::string& path) {
    int component = -1;
    int member = -1;
    if (ResolveGomPath(path, &component, &member, -1, nullptr) < 0) std::abort();
    return {component, member};
  }
  static void ReadAll(const std::vector<MemberRef>& members) {
    for (const auto& [component, member] : members) {
      benchmark::DoNotOptimize(GomValueAccess(component, member, GomValue(), false, nullptr));
    }
  }
  void EditWage(long amount) const {
    const auto [component, member] = wage_;
    GomCallChangeHook(true, component, member);
    GomValueAccess(component, member, GomValue::FromInt(amount), true, nullptr);
    GomCallChangeHook(false, component, member);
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

FilledRequest& Request() {
  static FilledRequest request;
  return request;
}

void BM_FullRecalculationFromEmptyCache(benchmark::State& state) {
  FilledRequest& request = Request();
  for (auto _ : state) {
    CalcCache::Instance().InvalidateAll();
    FilledRequest::ReadAll(request.All());
  }
  state.counters["members"] = static_cast<double>(request.All().size());
}
BENCHMARK(BM_FullRecalculationFromEmptyCache);

void BM_EditThenReadOutcome(benchmark::State& state) {
  FilledRequest& request = Request();
  long wage = 52000;
  for (auto _ : state) {
    request.EditWage(++wage);
    FilledRequest::ReadAll(request.Outcome());
  }
}
BENCHMARK(BM_EditThenReadOutcome);

}  // namespace
