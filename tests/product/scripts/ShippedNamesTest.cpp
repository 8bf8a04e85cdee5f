// The names a screen reader reads for the inputs of every shipped screen, as the parse of its
// script completes them, plain and in screen-reader mode: one reviewed listing beside this test
// (accessible_names.golden; the person's placeholders as written), so that a change of the naming
// rules shows as the names it changes. TARVALON_UPDATE_GOLDEN=1 writes it anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "tests/product/scripts/ScriptSources.h"

namespace {

namespace fs = std::filesystem;
using script_sources::FolderIncludes;
using script_sources::ReadFile;
using script_sources::SourceFolder;
using script_sources::Stems;

// The task list names no inputs; the person's questions and the marital status are read only
// through "#include", as parts of the screens that include them.
constexpr std::string_view kNotScreens[] = {"menu", "persoon", "burgst"};

std::vector<std::string> ShippedScreens() {
  std::vector<std::string> screens = Stems("scr", ".scr");
  std::erase_if(screens, [](const std::string& name) {
    return std::ranges::find(kNotScreens, name) != std::end(kNotScreens);
  });
  return screens;
}

// Each input bound to data, in the screen's order: its path and the name it reads (empty: none
// of its own).
void CollectNames(const BaseController& node, const RecordingBuildSink& sink,
                  std::vector<std::pair<std::string, std::string>>& out) {
  for (const auto& [note, value] : sink.NotesOf(node))
    if (note == "data") out.emplace_back(value, node.LabelText().value_or(""));
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectNames(*child, sink, out);
}

std::vector<std::pair<std::string, std::string>> NamesOf(const std::string& script,
                                                         bool screenReader) {
  RecordingBuildSink sink;
  DumpArea area(sink, 3, screenReader);
  EXPECT_TRUE(ParseScriptInto(script, area, true, sink));
  std::vector<std::pair<std::string, std::string>> names;
  CollectNames(area, sink, names);
  return names;
}

// One line an input: `path "name"`, or, where screen-reader mode reads another name (or has
// other inputs), the two names.
std::string Listing() {
  StandardControllerParts parts;
  const FolderIncludes includes;
  std::string listing;
  for (const std::string& screen : ShippedScreens()) {
    const std::string script = ReadFile(SourceFolder("scr") / (screen + ".scr"));
    const auto plain = NamesOf(script, false);
    const auto reader = NamesOf(script, true);
    listing += screen + "\n";
    const std::size_t both = std::max(plain.size(), reader.size());
    for (std::size_t i = 0; i < both; ++i) {
      const bool inPlain = i < plain.size();
      const bool inReader = i < reader.size();
      if (inPlain && inReader && plain[i] == reader[i]) {
        listing += "  " + plain[i].first + " \"" + plain[i].second + "\"\n";
        continue;
      }
      if (inPlain) listing += "  plain " + plain[i].first + " \"" + plain[i].second + "\"\n";
      if (inReader) listing += "  -A    " + reader[i].first + " \"" + reader[i].second + "\"\n";
    }
  }
  return listing;
}

TEST(ShippedScriptNamesTest, EveryInputReadsTheNameOfTheListing) {
  const fs::path golden =
      fs::path(TARVALON_SOURCE_DIR) / "tests/product/scripts/accessible_names.golden";
  const std::string listing = Listing();
  if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(golden, std::ios::binary) << listing;
    return;  // written anew: review the difference
  }
  ASSERT_TRUE(fs::exists(golden)) << "no listing " << golden.string();
  EXPECT_EQ(listing, ReadFile(golden)) << "after review, regenerate with TARVALON_UPDATE_GOLDEN=1";
}

}  // namespace
