// The look-and-feel's costs per call: a picture decoded, sized and recoloured (a cache miss),
// the same picture again (a hit), and a colour of the table in each mode; and the factory's
// cost of a plain control: 1,000 panels made through the factory and ended, windows deleted.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <cstdio>

#include "tests/ui/look/LookTestSupport.h"
#include "tests/ui/support/BenchToolkit.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WxControlScreen.h"

namespace {

void BM_GetBitmapMiss(benchmark::State& state) {
  auto look = MakeTestLook();
  const wxColour red(255, 0, 0), ink(1, 2, 3);
  for (auto _ : state) {
    look->ReleaseStaticBitmaps();
    benchmark::DoNotOptimize(look->GetBitmap("settings.bmp", red, ink, wxNullColour));
  }
}
BENCHMARK(BM_GetBitmapMiss);

void BM_GetBitmapHit(benchmark::State& state) {
  auto look = MakeTestLook();
  const wxColour red(255, 0, 0), ink(1, 2, 3);
  (void)look->GetBitmap("settings.bmp", red, ink, wxNullColour);
  for (auto _ : state)
    benchmark::DoNotOptimize(look->GetBitmap("settings.bmp", red, ink, wxNullColour));
}
BENCHMARK(BM_GetBitmapHit);

void BM_GetColour(benchmark::State& state) {
  auto look = MakeTestLook();
  (void)look->SetHighContrast(state.range(0) == 1);
  (void)look->SetScreenReaderPresent(state.range(0) == 2);
  int index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(look->GetColour(index));
    index = (index + 1) % 30;
  }
}
// 0 plain, 1 high contrast, 2 screen reader
BENCHMARK(BM_GetColour)->Arg(0)->Arg(1)->Arg(2);

// The screen the panels are made in.
class HostScreen : public wxFrame, public WxControlScreen {
 public:
  HostScreen() : wxFrame(nullptr, wxID_ANY, "Bench"), WxControlScreen(this, true) {}
};

void BM_FactoryPlainControls(benchmark::State& state) {
  constexpr int kControls = 1000;
  WxFactory factory;
  auto* host = new HostScreen;
  for (auto _ : state) {
    for (int i = 0; i < kControls; ++i) {
      Pen& pen = factory.GetPen();
      pen.SetParent(host);
      pen.SetCell(i % 40, i % 80);
      factory.CreatePanel(nullptr)->Destroy();
    }
    wxTheApp->ProcessIdle();  // the ended windows are deleted
  }
  state.SetItemsProcessed(state.iterations() * kControls);
  static_cast<PlatformControl*>(host)->Destroy();
  wxTheApp->ProcessIdle();
}
BENCHMARK(BM_FactoryPlainControls)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return RunUnderToolkit(argc, argv, "bench_ui_look", [] {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WxEventHandler::Release();
    control_registry::Release();
  });
}
