// Printing a full two-person request to a text file: per person a header section and sections
// of labelled, bound rows (names, numbers, amounts), laid out, paginated away and written.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/GomSeams.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/print/PrintControllers.h"
#include "formengine/print/PrintRun.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/print/PrintTestSupport.h"

namespace {

// Sections per person and rows per section: about the size of a filled request.
constexpr int kSections = 12;
// Each section yields these rows plus one more counted line, so one print counts 2 × 12 × (10 + 1)
// = 264 lines; see the counter in the loop.
constexpr int kRowsPerSection = 10;

// Builds one section under the panel: a start block, then kRowsPerSection rows, then an end block.
// Each row holds a label, a text field at column 44 bound to sNaam, and a value field at column 60
// bound to one of the three loon amounts.
void FillSection(BaseController& panel) {
  panel.AddChild(MakePrintPart(PrintPart::kStartBlock), true);
  for (int i = 0; i < kRowsPerSection; ++i) {
    auto& row = *panel.AddChild(std::make_unique<RowController>(nullptr), true);
    row.AddChild(std::make_unique<PrintLabel>(
                     "Omschrijving && toelichting van regel " + std::to_string(i), 0, 2),
                 true);
    auto& name = *row.AddChild(std::make_unique<ITextController>(), true);
    name.SetColumn(44);
    name.BindDataRef("sNaam");
    auto& amount = *row.AddChild(std::make_unique<IValueController>(false), true);
    amount.SetColumn(60);
    // i % 3 walks the rows over loon(0), loon(1) and loon(2) in turn (rows 0, 3, 6 and 9 read
    // loon(0)), the three amounts the setup writes for each person.
    amount.BindDataRef("loon(" + std::to_string(i % 3) + ").wBedrag");
  }
  panel.AddChild(MakePrintPart(PrintPart::kEndBlock), true);
}

// Runs as the print runner's parse step. For each of the two scopes it fills and finishes
// kSections sections in the print area. The first failing Finish ends the run with false and
// leaves the scope set; only a full run puts the scope back to empty.
bool PrintRequest(PrintController& area) {
  for (const char* person : {"aangever", "partner"}) {
    area.SetScope(person);
    for (int s = 0; s < kSections; ++s) {
      FillSection(*area.Panel());
      if (!area.Finish()) return false;
    }
  }
  area.SetScope("");
  return true;
}

// Writes one member in user mode. A path that does not resolve is skipped without error, and the
// value Write returns is dropped.
void WriteMember(const std::string& path, const GomValue& value) {
  const MemberRef member = ResolveMember(path);
  if (!member.Exists()) return;
  [[maybe_unused]] const GomValue written = member.Write(value, MemberWriteMode::kUser);
}

// Setup runs once outside the timed loop: engine context, GOM reset with a recording host, the
// test tree (skipped with an error if SetupRoot fails), cache reservation, then the names and
// amounts of both persons. Each iteration then prints the whole request to a text file through a
// fresh print controller.
void BM_PrintTwoPersonRequestToText(benchmark::State& state) {
  EngineTestContext engine;
  RecordingGomHost gomHost;
  ResetGomState();
  GomSeams().gomHost = &gomHost;
  auto root = std::make_unique<TestRoot>();
  if (SetupRoot(*root) != 0) {
    state.SkipWithError("no tree");
    return;
  }
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  for (const char* person : {"aangever", "partner"}) {
    const std::string base = person;
    WriteMember(base + ".sNaam", GomValue::FromText("Jansen & de Vries"));
    for (int i = 0; i < 3; ++i)
      WriteMember(base + ".loon(" + std::to_string(i) + ").wBedrag",
                  GomValue::FromInt(12345 * (i + 1)));
  }
  ProgressScreenHost host(engine.factory);
  ScopedFormEngineHost installed(host);
  ScriptedRunner runner;
  // The runner maps the script name to its text and uses PrintRequest as its parse step, so
  // running "aangifte.PRT" builds the content through PrintRequest.
  runner.scripts["aangifte.PRT"] = "script";
  runner.parse = PrintRequest;
  std::int64_t lines = 0;
  for (auto _ : state) {
    // Clears the factory's recorded calls, so calls from earlier iterations do not pile up across
    // the run.
    engine.factory.ClearCalls();
    PrintController area;
    const bool printed = area.RunPrintScript(runner, "aangifte.PRT", false, "aangifte.txt", false);
    benchmark::DoNotOptimize(printed);
    // Counted whether or not the print succeeded: 264 lines per iteration.
    lines += 2 * kSections * (kRowsPerSection + 1);
  }
  // kIsRate divides the summed line count by the elapsed time, which gives lines per second.
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
  // The tree is released before the transaction log and GOM state are reset.
  root.reset();
  TransactionLog::Instance().Reset();
  ResetGomState();
}

BENCHMARK(BM_PrintTwoPersonRequestToText)->Unit(benchmark::kMillisecond);

}  // namespace
