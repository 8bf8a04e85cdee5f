// The look-and-feel's costs per call: a picture decoded, sized and recoloured (a cache miss),
// the same picture again (a hit), and a colour of the table in each mode.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

#include "tests/ui/look/LookTestSupport.h"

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

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fputs("bench_ui_look needs a display (DISPLAY, GDK_BACKEND=x11)\n", stderr);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
