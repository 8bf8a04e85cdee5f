// What the progress dialog, the print and the file manager cost, in the running program (its
// entry's wiring, a copy of the built resource folder, a home of its own; no screens):
//   BM_PreviewFirstPage       the shipped request of a filled two-person request previewed, up to
//                             its first page shown
//   BM_PostScriptRequest      the same request printed as a PostScript file
//   BM_BatchPrint20           20 saved returns chosen for the batch print, each read and printed
//                             as a PostScript file through the print control (a PIN edition)
//   BM_FileManagerFill        the file manager's list filled from a folder of 500 saved returns
//   BM_ProgressPoll           one poll of the progress dialog (a safe yield and the flag)
// Needs a display (DISPLAY, GDK_BACKEND=x11).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "formengine/FormEngineContext.h"
#include "product/appl/BatchReturns.h"
#include "product/appl/ProgramWiring.h"
#include "tests/product/road/RoadCases.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "tests/ui/support/BenchToolkit.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/print/WxControlPrint.h"
#include "ui/controls/print/WxPrintout.h"
#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/dialogs/WxProgressDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"

namespace {

namespace fs = std::filesystem;

// The real factory, with the file chooser answered by the benchmark: the files the user picks.
class ChosenFilesFactory final : public WxFactory {
 public:
  using WxFactory::WxFactory;
  std::vector<std::string> SelectFiles(std::string_view /*title*/, std::string_view /*filterText*/,
                                       std::string_view /*extension*/,
                                       std::string_view /*folder*/) override {
    return chosen;
  }
  std::vector<std::string> chosen;
};

// The program with the couple's request filled in, for the whole run.
class Program {
 public:
  Program() {
    ::setenv("HOME", home_.Path().c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
      ::unsetenv(name);
    fs::copy(TARVALON_RESOURCE_DIR, resources_.Path(), fs::copy_options::recursive);
    FakeDesktop desktop;
    FactoryParts parts;
    parts.desktop = std::move(desktop.services);
    factory_ = std::make_unique<ChosenFilesFactory>(std::move(parts));
    IfaceSeams().platformFactory = factory_.get();
    IfaceSeams().modifierKeys = [](int) { return false; };
    WireProgram();
    started_ = StartProgram(resources_.Path());
    for (const road::Input& input : road::kCouple.inputs)
      started_ = started_ && FillInput(input.path, input.value);
    started_ = started_ && GetApplication()->SaveReturn();
  }
  ~Program() {
    StopProgram();
    ResetGomState();
    IfaceSeams().platformFactory = nullptr;
    factory_.reset();
  }

  [[nodiscard]] bool Started() const { return started_; }
  ChosenFilesFactory& Factory() { return *factory_; }
  const TempFolder& Home() const { return home_; }

 private:
  TempFolder home_;
  TempFolder resources_;
  std::unique_ptr<ChosenFilesFactory> factory_;
  bool started_ = false;
};

// Made once the toolkit runs, ended before it stops.
std::unique_ptr<Program>& ProgramSlot() {
  static std::unique_ptr<Program> program;
  return program;
}

Program& TheProgram() { return *ProgramSlot(); }

WxPreviewFrame* OpenPreview() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<WxPreviewFrame*>(window); frame && !frame->IsBeingDeleted())
      return frame;
  return nullptr;
}

void BM_PreviewFirstPage(benchmark::State& state) {
  if (!TheProgram().Started()) return state.SkipWithError("the program did not start");
  for (auto _ : state) {
    if (!GetApplication()->PrintWithScript("aangifte.PRT", 0, nullptr, 1))
      return state.SkipWithError("the preview failed");
    WxPreviewFrame* frame = OpenPreview();
    if (frame == nullptr || !PumpUntil([frame] { return frame->IsShownOnScreen(); }))
      return state.SkipWithError("no preview shown");
    frame->Update();  // the first page is painted
    state.PauseTiming();
    frame->Close();
    PumpUntil([] { return OpenPreview() == nullptr; });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

void BM_PostScriptRequest(benchmark::State& state) {
  if (!TheProgram().Started()) return state.SkipWithError("the program did not start");
  const std::string file = TheProgram().Home().File("verzoek.ps");
  ::setenv(kPrintFileVariable, file.c_str(), 1);
  for (auto _ : state) {
    if (!GetApplication()->PrintWithScript("aangifte.PRT", 0, nullptr, 0))
      return state.SkipWithError("the print failed");
  }
  ::unsetenv(kPrintFileVariable);
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_PostScriptRequest)->Unit(benchmark::kMillisecond);

void BM_BatchPrint20(benchmark::State& state) {
  if (!TheProgram().Started()) return state.SkipWithError("the program did not start");
  constexpr int kFiles = 20;
  const std::string saved = GetApplication()->GetDataRoot()->CurrentDataFile();
  const std::string folder = TheProgram().Home().File("twintig");
  fs::create_directory(folder);
  std::vector<std::string>& chosen = TheProgram().Factory().chosen;
  chosen.clear();
  for (int i = 0; i < kFiles; ++i) {
    chosen.push_back(folder + "/verzoek" + std::to_string(i) + ".xrd");
    fs::copy_file(saved, chosen.back(), fs::copy_options::overwrite_existing);
  }
  const std::string file = TheProgram().Home().File("reeks.ps");
  ::setenv(kPrintFileVariable, file.c_str(), 1);
  const std::string edition = GetApplication()->GetEditionCode();
  GetApplication()->SetEditionCode("QZOL");
  for (auto _ : state) {
    if (!BatchPrintReturns(*GetApplication())) return state.SkipWithError("the print failed");
  }
  GetApplication()->SetEditionCode(edition);
  ::unsetenv(kPrintFileVariable);
  chosen.clear();
  state.SetItemsProcessed(state.iterations() * kFiles);
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_BatchPrint20)->Unit(benchmark::kMillisecond);

void BM_FileManagerFill(benchmark::State& state) {
  if (!TheProgram().Started()) return state.SkipWithError("the program did not start");
  constexpr int kFiles = 500;
  const std::string saved = GetApplication()->GetDataRoot()->CurrentDataFile();
  const std::string folder = TheProgram().Home().File("vijfhonderd");
  fs::create_directory(folder);
  for (int i = 0; i < kFiles; ++i)
    fs::copy_file(saved, folder + "/verzoek" + std::to_string(i) + ".xrd",
                  fs::copy_options::overwrite_existing);
  GetApplication()->EnableDocumentKinds(kDocumentOwn);
  auto* dialog =
      new WxFileManagerDialog(nullptr, MakeApplicationFileManagerHost(*GetApplication()));
  for (auto _ : state) {
    dialog->FillFolder(folder);
    if (dialog->List()->GetItemCount() != kFiles) return state.SkipWithError("files missing");
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
  static_cast<PlatformControl*>(dialog)->Destroy();
  wxTheApp->ProcessIdle();
}
BENCHMARK(BM_FileManagerFill)->Unit(benchmark::kMillisecond);

void BM_ProgressPoll(benchmark::State& state) {
  if (!TheProgram().Started()) return state.SkipWithError("the program did not start");
  auto* dialog = dynamic_cast<WxProgressDialog*>(
      TheProgram().Factory().CreateProgressDialog(nullptr, "Afdrukken"));
  if (dialog == nullptr) return state.SkipWithError("no progress dialog");
  PumpUntil([dialog] { return dialog->IsShownOnScreen(); });
  for (auto _ : state) benchmark::DoNotOptimize(dialog->Poll());
  static_cast<ProgressDialogImp*>(dialog)->Destroy();
  wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ProgressPoll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return RunUnderToolkit(argc, argv, "bench_ui_dialogs", [] {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    ProgramSlot() = std::make_unique<Program>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramSlot().reset();
    WxEventHandler::Release();
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    wxTheApp->ProcessIdle();
    control_registry::Release();
  });
}
