// The batch operations on saved returns in the running program (its entry's wiring, a copy of the
// built resource folder, a home of its own, a PIN edition), with the recording platform factory
// in place of the windows:
//   BM_BatchMove100    100 saved returns moved into the companion folder, each copy staged,
//                      flushed to the disk and renamed into place
//   BM_BatchPrint20    20 saved returns read and printed through the print layout onto the
//                      recording factory's print control (no printer, no PostScript)
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "product/appl/BatchReturns.h"
#include "product/appl/ProgramWiring.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder(const std::string& purpose) {
  std::string pattern = (fs::temp_directory_path() / ("tarvalon-" + purpose + "-XXXXXX")).string();
  return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// Citizen numbers that pass the eleven test, each naming its own saved return (the first eight
// digits differ).
std::vector<std::string> CitizenNumbers(int count) {
  std::vector<std::string> numbers;
  for (long prefix = 10000000; static_cast<int>(numbers.size()) < count; ++prefix) {
    const std::string digits = std::to_string(prefix);
    int sum = 0;
    for (int i = 0; i < 8; ++i) sum += (digits[static_cast<std::size_t>(i)] - '0') * (9 - i);
    const int last = sum % 11;  // sum - last must be a multiple of 11
    if (last <= 9) numbers.push_back(digits + std::to_string(last));
  }
  return numbers;
}

bool Fill(const std::string& path, const std::string& text) {
  const MemberRef member = ResolveMember("/" + path);
  if (!member.Exists()) return false;
  if (!member.ValidateText(text, nullptr)) return false;
  member.BeforeChange();
  member.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  member.AfterChange();
  return true;
}

// The program, started as its entry starts it, for the life of a benchmark.
class Program {
 public:
  Program() {
    fs::copy(TARVALON_RESOURCE_DIR, resources_, fs::copy_options::recursive);
    ::setenv("HOME", home_.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
      ::unsetenv(name);
    started_ = StartProgram(resources_.string()) && StartMainScreen();
    if (started_) {
      queue_.emplace();
      GetApplication()->SetEditionCode("QZOL");
      GetApplication()->SetCompanionFolder((companion_ / "pelmo").string());
    }
  }
  ~Program() {
    queue_.reset();
    StopProgram();
    ResetGomState();
    std::error_code ec;
    for (const fs::path& folder : {resources_, home_, companion_}) fs::remove_all(folder, ec);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return started_; }
  RecordingPlatformFactory& Factory() { return factory_; }
  fs::path DataFolder() const { return fs::path(GetApplication()->GetDataFolder()); }
  fs::path Companion() const { return companion_ / "pelmo"; }

  // A single filer's return, saved by the program; its path.
  std::string SaveReturn(const std::string& citizenNumber) {
    CAppl* appl = GetApplication();
    if (!appl->ClearReturn()) return {};
    const bool filled =
        Fill("aangever.sNaam", "Jan de Vries") && Fill("aangever.soFi.sNr", citizenNumber) &&
        Fill("aangever.persoon.alAanslagVraag.cAntwoord", "N") &&
        Fill("aangever.persoon.rekVraagWijzigen.cAntwoord", "N") &&
        Fill("aangever.burgerlijkeStaat.cAntwoord", "A") &&
        Fill("aangever.geboorte.dGeboorte", "01-05-1970") &&
        Fill("aangever.box1.loonVraag.bGeselecteerd", "J") &&
        Fill(
            "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0)."
            "sOmschrijving",
            "Werkgever BV") &&
        Fill("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "40000");
    return filled && appl->SaveReturn() ? appl->CurrentDataFileName() : std::string();
  }

 private:
  // Wired once for the process, before the first context: each context goes back to it.
  const bool wired_ = [] {
    static const bool once = [] {
      WireProgram();
      return true;
    }();
    return once;
  }();
  fs::path resources_ = MakeFolder("bench-resources");
  fs::path home_ = MakeFolder("bench-home");
  fs::path companion_ = MakeFolder("bench-companion");
  ScopedProgramContext context_;
  ScopedFormEngineContext engineContext_;
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  std::optional<MessageDialogQueue> queue_;
  bool started_ = false;
};

void BM_BatchMove100(benchmark::State& state) {
  Program program;
  if (!program.Started()) {
    state.SkipWithError("the program did not start");
    return;
  }
  const std::string saved = program.SaveReturn(CitizenNumbers(1).front());
  std::ifstream in(saved, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<std::string> numbers = CitizenNumbers(100);
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(program.Companion(), ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(program.DataFolder()))
      fs::remove(entry.path(), ec);
    std::vector<std::string> paths;
    for (const std::string& number : numbers) {
      paths.push_back((program.DataFolder() / (number.substr(0, 8) + ".xrd")).string());
      std::ofstream(paths.back(), std::ios::binary) << bytes;
    }
    program.Factory().ClearCalls();
    program.Factory().ScriptFileSelection(paths);
    state.ResumeTiming();
    if (!BatchCopyReturns(*GetApplication())) state.SkipWithError("the move failed");
  }
  state.SetItemsProcessed(state.iterations() * 100);
  state.SetBytesProcessed(state.iterations() * 100 * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BatchMove100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchPrint20(benchmark::State& state) {
  Program program;
  if (!program.Started()) {
    state.SkipWithError("the program did not start");
    return;
  }
  std::vector<std::string> paths;
  for (const std::string& number : CitizenNumbers(20)) paths.push_back(program.SaveReturn(number));
  for (auto _ : state) {
    state.PauseTiming();
    program.Factory().ClearCalls();
    program.Factory().ScriptFileSelection(paths);
    state.ResumeTiming();
    if (!BatchPrintReturns(*GetApplication())) state.SkipWithError("the print failed");
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_BatchPrint20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
