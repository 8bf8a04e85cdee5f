// What a screen's layout asks of the rules each time it is built: planning a row of inputs
// and laying the plan out, and wrapping a long question text.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "ui/rules/LabelRules.h"
#include "ui/rules/RowRules.h"

namespace {

// A row of three pen lines with a label and seven inputs each: the widest rows of the screens.
void BM_RowPlanAndLayout(benchmark::State& state) {
  constexpr int kLines = 3;
  constexpr int kPerLine = 8;
  std::map<int, int> widths;
  for (int i = 0; i < kLines * kPerLine; ++i) widths[i] = i % kPerLine == 0 ? 180 : 48;
  for (auto _ : state) {
    RowPlanner planner(14, 0, kLines * kPerLine - 1);
    for (int i = 0; i < kLines * kPerLine; ++i) {
      const int column = i % kPerLine;
      planner.Arrange(
          {i, {column == 0 ? 0 : 140 + column * 52, (i / kPerLine) * 14}, widths[i], false});
    }
    planner.Finish({528, 14});
    benchmark::DoNotOptimize(PlanWindowX(planner.Plan(), 528, widths));
  }
}
BENCHMARK(BM_RowPlanAndLayout);

void BM_WrapQuestionText(benchmark::State& state) {
  std::string text;
  while (text.size() < 400)
    text += "Hebt u in 2013 een uitkering ontvangen van het UWV of de SVB? ";
  const TextWidthOf measure = [](std::string_view part) {
    return static_cast<int>(part.size()) * 6;
  };
  for (auto _ : state) benchmark::DoNotOptimize(WrapLabelText(text, 300, measure));
}
BENCHMARK(BM_WrapQuestionText);

}  // namespace
