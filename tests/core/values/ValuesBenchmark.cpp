// Reading and writing amounts and dates: the work of every input field and every printed value.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/values/DecimalText.h"
#include "core/values/GomValue.h"

namespace {

// A function-local static builds the list once, outside the timed loop.
const std::vector<std::string>& AmountTexts() {
  static const std::vector<std::string> texts = {"1.234,56", "12",     "-987.654,3",
                                                 "0,05",     "45.000", "1.234.567.890,12"};
  return texts;
}

void BM_ParseAmount(benchmark::State& state) {
  GomValue member = GomValue::WithKind(ValueKind::Number);
  member.SetDecimals(2);
  std::size_t i = 0;
  for (auto _ : state) {
    // Cycles through the texts by index modulo the size, so successive iterations parse different
    // forms into the same value with 2 decimals.
    member.Parse(AmountTexts()[i++ % AmountTexts().size()]);
    benchmark::DoNotOptimize(member.NumberValue());
  }
}
BENCHMARK(BM_ParseAmount);

void BM_FormatAmount(benchmark::State& state) {
  const double amounts[] = {1234.56, 12.0, -987654.3, 0.05, 45000.0, 1234567890.12};
  std::vector<GomValue> values;
  for (const double a : amounts) {
    values.push_back(GomValue::FromDouble(a));
    // state.range(0) is the Arg given at registration, so the run is timed with 0 and with 2
    // decimals.
    values.back().SetDecimals(static_cast<int>(state.range(0)));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = values[i++ % values.size()].Format("J");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatAmount)->Arg(0)->Arg(2);

void BM_FormatDecimalPattern(benchmark::State& state) {
  double x = 1234.5;
  for (auto _ : state) {
    std::string text = FormatDecimal(x, 0, true, "%.2f");
    benchmark::DoNotOptimize(text);
    // Moving x each round makes every call format a new value.
    x += 0.01;
  }
}
BENCHMARK(BM_FormatDecimalPattern);

void BM_ParseDate(benchmark::State& state) {
  const char* texts[] = {"05-03-2013", "2013-12-31", "29022012", "31-12-1950"};
  GomValue member = GomValue::WithKind(ValueKind::Date);
  std::size_t i = 0;
  for (auto _ : state) {
    member.Parse(texts[i++ % 4]);
    MessageNumber message = 0;
    // Validate runs on each parsed date, so the timing covers parsing and validating together.
    benchmark::DoNotOptimize(member.Validate(message));
  }
}
BENCHMARK(BM_ParseDate);

void BM_FormatDate(benchmark::State& state) {
  const GomValue date = GomValue::FromDate(5, 3, 2013);
  const char* patterns[] = {"", "DD-MM-JJJJ", "JJJJ-MM-DD", "DD MMMM JJJJ"};
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = date.Format(patterns[i++ % 4]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatDate);

void BM_SumOfAmounts(benchmark::State& state) {
  std::vector<GomValue> rows;
  for (int i = 0; i < 100; ++i) rows.push_back(GomValue::FromDouble(i * 12.5));
  for (auto _ : state) {
    GomValue total = GomValue::WithKind(ValueKind::Number);
    // The total starts as an empty Number, so the first ValueAdd works from an empty side.
    // RoundValue runs once per pass, after all 100 rows.
    for (const GomValue& row : rows) total = ValueAdd(total, row);
    RoundValue(total, 2, 0);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SumOfAmounts);

}  // namespace
