// Tokens per second of the form-script scanner alone and of the whole parse.
#include <benchmark/benchmark.h>

#include <string>

#include "ScriptTestSupport.h"

namespace {

// Accepts every reduction and inclusion without doing any work, treats every include condition as
// holding, and never skips. BM_ParseScript therefore times only the lexer and the parser.
class NullActions : public ScriptActions {
 public:
  void Reduce(ScriptReduction&) override {}
  bool IncludeConditionHolds(const std::string&) override { return true; }
  void BeginInclusion(const std::string&) override {}
  bool SkipRestOfInclusion() override { return false; }
};

// Built once on first use and shared by both benchmarks, so generating the script stays outside
// the timed loops.
const std::string& Script() {
  static const std::string script = LargeScript(200, 100);
  return script;
}

void BM_ScanScript(benchmark::State& state) {
  ScriptLexer lexer;
  std::size_t tokens = 0;
  for (auto _ : state) {
    // Each pass rewinds the same lexer onto the script and scans until NextToken returns 0, the
    // end of input.
    lexer.Reset(Script());
    while (lexer.NextToken() != 0) {
    }
    tokens += lexer.TokenCount();
  }
  // Items are tokens summed over all passes, and bytes are passes times script length, which gives
  // rates per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(tokens));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_ScanScript)->Unit(benchmark::kMillisecond);

void BM_ParseScript(benchmark::State& state) {
  ScriptLexer lexer;
  NullActions actions;
  ScriptGrammarParser parser(lexer, actions);
  std::size_t tokens = 0;
  for (auto _ : state) {
    // A rejected script marks the run as failed, so its timing is not reported as a valid result.
    if (!parser.ParseText(Script())) state.SkipWithError("script not accepted");
    tokens += lexer.TokenCount();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(tokens));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(BM_ParseScript)->Unit(benchmark::kMillisecond);

}  // namespace
