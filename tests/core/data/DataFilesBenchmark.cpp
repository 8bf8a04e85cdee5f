// Opening the resource folder: every archive read and verified (header, index, each entry),
// the message texts parsed and the amounts file loaded, as at program start.
#include <benchmark/benchmark.h>

#include <string>

#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/data/TaxParameters.h"
#include "tests/core/data/SharedIncludeMessages.h"

namespace {

FixedDataFileContext Folder() {
  // The resource folder comes from the TARVALON_RESOURCE_DIR build definition and needs a trailing
  // slash.
  return FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/");
}

void BM_OpenAndVerifyAllArchives(benchmark::State& state) {
  const auto context = Folder();
  for (auto _ : state) {
    // A fresh set is made on every iteration, so opening and verifying are timed each time.
    RepositorySet set;
    bool ok = set.OpenMessages(context) && set.OpenAllButMessages(context);
    if (!ok) state.SkipWithError("resource folder does not open");
    benchmark::DoNotOptimize(set.ArchiveByKey("SCR"));
  }
}
BENCHMARK(BM_OpenAndVerifyAllArchives);

void BM_ParseMessageTexts(benchmark::State& state) {
  // The message archive is opened once, outside the loop, so only the parsing is timed.
  RepositorySet set;
  if (!set.OpenMessages(Folder())) state.SkipWithError("no message archive");
  for (auto _ : state) {
    MeldingenList list([&set](std::string_view name) { return set.EntryContent(name, "MLD"); });
    const bool read = list.Parse();
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_ParseMessageTexts);

// A tampered archive whose includes share includes (about 6 KB), refused at the budget.
void BM_RefuseSharedIncludeMessages(benchmark::State& state) {
  // The texts are served from memory, and a name that is absent yields nullopt.
  const auto entries = datatest::SharedIncludeMessages(40);
  const MessageEntryReader reader =
      [&entries](std::string_view name) -> std::optional<std::string> {
    const auto found = entries.find(std::string(name));
    if (found == entries.end()) return std::nullopt;
    return found->second;
  };
  for (auto _ : state) {
    MeldingenList list(reader);
    // Parse is expected to refuse these texts, so success is reported as an error.
    if (list.Parse()) state.SkipWithError("the tampered texts were read");
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_RefuseSharedIncludeMessages)->Unit(benchmark::kMillisecond);

void BM_LoadAmounts(benchmark::State& state) {
  const auto context = Folder();
  for (auto _ : state) {
    TaxParameters record;
    // ControleerResourceVersie fills the record from the amounts file. Reading one value keeps the
    // load from being optimised away.
    if (!ControleerResourceVersie(context, record)) state.SkipWithError("amounts do not load");
    benchmark::DoNotOptimize(record.Get(tpGeneralCredit));
  }
}
BENCHMARK(BM_LoadAmounts);

}  // namespace
