// Bytes per second of parsing a form script and building its controllers: a generated screen of
// about 1 MB, and the largest shipped script.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"

namespace {

// Builds without binding or recording anything.
class NullSink final : public ScriptBuildSink {
 public:
  void Bind(BaseController& /*controller*/, ScriptBinding /*binding*/,
            std::string_view /*path*/) override {}
  [[nodiscard, gnu::warn_unused_result]] bool ConditionHolds(std::string_view /*path*/) override {
    return true;  // every inclusion is read
  }
};

std::string GeneratedScreen(std::size_t bytes) {
  std::string script = "ok verder \"Groot\"\n{\n";
  for (int row = 0; script.size() < bytes; ++row) {
    const std::string n = std::to_string(row);
    script += "  (+) \"Regel " + n + "\" ibedrag 12 <aangifte.wBedrag" + n +
              "> 9 error [aangifte.ERR" + n + "] \"Fout in regel " + n + "\"\n";
    script += "  keuzegroep <aangifte.wKeuze" + n + "> { 'J' \"Ja\" 'N' \"Nee\" }\n";
  }
  return script + "}\n";
}

struct ShippedScreen {
  std::string name;
  std::string text;
};

// The largest screen script (".scr") of the folder; the task list ("menu") and the task watch
// lists (".SUR") are no screens.
ShippedScreen LargestShippedScreen() {
  const std::filesystem::path folder = std::filesystem::path(TARVALON_SOURCE_DIR) / "resources/scr";
  ShippedScreen largest;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".scr" || entry.path().stem() == "menu") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > largest.text.size())
      largest = {entry.path().filename().string(), text.str()};
  }
  return largest;
}

void Build(benchmark::State& state, const std::string& script) {
  StandardControllerParts parts;
  NullSink sink;
  for (auto _ : state) {
    RecordingBuildSink unused;  // takes only the area's scope notes
    DumpArea area(unused, 3, false);
    if (!ParseScriptInto(script, area, true, sink)) state.SkipWithError("does not parse");
    benchmark::DoNotOptimize(area.Panel());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(script.size()));
}

void BM_BuildGeneratedScreen(benchmark::State& state) {
  static const std::string script = GeneratedScreen(1 << 20);
  Build(state, script);
}
BENCHMARK(BM_BuildGeneratedScreen)->Unit(benchmark::kMillisecond);

void BM_BuildLargestShippedScript(benchmark::State& state) {
  static const ShippedScreen screen = LargestShippedScreen();
  if (screen.text.empty()) state.SkipWithError("no shipped screen");  // the loop does not run
  state.SetLabel(screen.name);
  Build(state, screen.text);
}
BENCHMARK(BM_BuildLargestShippedScript);

}  // namespace
