// A screen script is parsed once per run and rebuilt from its kept parse after that: every
// shipped script, in both modes, rebuilds exactly the tree a fresh parse builds (the reviewed
// dumps beside the shipped-script tests pin that tree); a damaged script stops where a fresh
// parse stops, every time; a changed text or included entry is parsed again.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "tests/formengine/parser/MapEntrySource.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kScripts = fs::path(TARVALON_SOURCE_DIR) / "resources" / "scr";

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "#include NAME" from a folder (NAME.scr, whatever the case), as the shipped scripts' dumps
// read it.
class FolderEntries final : public ScriptIncludeSource {
 public:
  explicit FolderEntries(fs::path folder) : folder_(std::move(folder)) {}
  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    const std::string wanted = Lower(std::string(entryName.substr(0, entryName.rfind('.'))));
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().extension() == ".scr" && Lower(entry.path().stem().string()) == wanted)
        return ReadFile(entry.path());
    return std::nullopt;
  }

 private:
  fs::path folder_;
};

// The include source set for the test's span, the kept parses forgotten before and after.
class KeptParseTest : public ::testing::Test {
 protected:
  void SetUp() override { ForgetParsedScreenScripts(); }
  void TearDown() override {
    SetScriptIncludeSource(nullptr);
    ForgetParsedScreenScripts();
  }

  StandardControllerParts parts_;
};

struct Built {
  bool ok = false;
  std::string tree;
  ScriptParseStop stop;
};

bool IsTaskList(std::string_view name) { return name == "menu"; }

Built Fresh(std::string_view name, const std::string& text, bool screenReader) {
  RecordingBuildSink sink;
  DumpArea area(sink, IsTaskList(name) ? 0 : 3, screenReader);
  Built built;
  built.ok = ParseScriptInto(text, area, !IsTaskList(name), sink);
  built.stop = LastScriptParseStop();
  built.tree = DumpControllerTree(area, sink);
  return built;
}

Built ByName(std::string_view name, const std::string& text, bool screenReader) {
  RecordingBuildSink sink;
  DumpArea area(sink, IsTaskList(name) ? 0 : 3, screenReader);
  Built built;
  built.ok = BuildScreenScriptInto(name, text, area, !IsTaskList(name), sink);
  built.stop = LastScriptParseStop();
  built.tree = DumpControllerTree(area, sink);
  return built;
}

void ExpectSameStop(const ScriptParseStop& actual, const ScriptParseStop& expected) {
  EXPECT_EQ(actual.line, expected.line);
  EXPECT_EQ(actual.column, expected.column);
  EXPECT_EQ(actual.token, expected.token);
  EXPECT_EQ(actual.entry, expected.entry);
}

TEST_F(KeptParseTest, EveryShippedScriptRebuildsTheTreeOfAFreshParse) {
  FolderEntries entries(kScripts);
  SetScriptIncludeSource(&entries);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScripts))
    if (entry.path().extension() == ".scr") names.push_back(entry.path().stem().string());
  ASSERT_GT(names.size(), 20U);
  for (const bool screenReader : {false, true}) {
    ForgetParsedScreenScripts();
    for (const std::string& name : names) {
      SCOPED_TRACE(name + (screenReader ? " with a screen reader" : ""));
      const std::string text = ReadFile(kScripts / (name + ".scr"));
      const Built fresh = Fresh(name, text, screenReader);
      ASSERT_TRUE(fresh.ok);
      const Built first = ByName(name, text, screenReader);
      const Built again = ByName(name, text, screenReader);
      EXPECT_TRUE(first.ok);
      EXPECT_TRUE(again.ok);
      EXPECT_EQ(first.tree, fresh.tree);
      EXPECT_EQ(again.tree, fresh.tree);
      ExpectSameStop(again.stop, fresh.stop);
      const ScreenScriptBuilds builds = ScreenScriptBuildsOf(name);
      EXPECT_EQ(builds.parsed, 1);
      EXPECT_EQ(builds.rebuilt, 1);
      // The reviewed dump of the plain tree.
      const fs::path golden =
          fs::path(TARVALON_SOURCE_DIR) / "tests/product/scripts" / (name + ".golden");
      if (!screenReader && fs::exists(golden)) {
        EXPECT_EQ(again.tree, ReadFile(golden));
      }
    }
  }
}

// A damaged script, and a script whose included entry is damaged: not kept, so every build
// parses it again, fails and stops where a fresh parse stops.
TEST_F(KeptParseTest, ADamagedScriptStopsWhereAFreshParseStopsEveryTime) {
  const fs::path errors = fs::path(TARVALON_SOURCE_DIR) / "tests/formengine/parser/errors";
  FolderEntries entries(errors);
  SetScriptIncludeSource(&entries);
  struct Case {
    const char* name;
    int line;
    int column;
    const char* entry;
  };
  for (const Case c : {Case{"line4", 4, 10, ""}, Case{"includer", 4, 10, "Kapot.SCR"}}) {
    SCOPED_TRACE(c.name);
    const std::string text = ReadFile(errors / (std::string(c.name) + ".scr"));
    const Built fresh = Fresh(c.name, text, false);
    EXPECT_FALSE(fresh.ok);
    EXPECT_EQ(fresh.stop.line, c.line);
    EXPECT_EQ(fresh.stop.column, c.column);
    EXPECT_EQ(fresh.stop.token, 125);
    EXPECT_EQ(fresh.stop.entry, c.entry);
    for (int build = 0; build < 3; ++build) {
      const Built built = ByName(c.name, text, false);
      EXPECT_FALSE(built.ok);
      EXPECT_EQ(built.tree, fresh.tree);
      ExpectSameStop(built.stop, fresh.stop);
    }
    EXPECT_EQ(ScreenScriptBuildsOf(c.name).parsed, 3);
    EXPECT_EQ(ScreenScriptBuildsOf(c.name).rebuilt, 0);
  }
}

// What the kept parse read must still be what the build would read.
TEST_F(KeptParseTest, AChangedTextOrIncludedEntryIsParsedAgain) {
  MapEntrySource entries;
  entries.entries["DEEL.SCR"] = "ok \"Deel\"\n{\n  \"eerste\"\n}\n";
  SetScriptIncludeSource(&entries);
  const std::string script = "#include <aangifte> DEEL\nok\n{\n  \"hier\"\n}\n";
  const Built first = ByName("SCHERM", script, false);
  ASSERT_TRUE(first.ok);
  EXPECT_NE(first.tree.find("text=\"eerste\""), std::string::npos);
  EXPECT_EQ(ByName("SCHERM", script, false).tree, first.tree);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").rebuilt, 1);

  entries.entries["DEEL.SCR"] = "ok \"Deel\"\n{\n  \"tweede\"\n}\n";
  const Built changedPart = ByName("SCHERM", script, false);
  EXPECT_NE(changedPart.tree.find("text=\"tweede\""), std::string::npos);
  EXPECT_EQ(changedPart.tree, Fresh("SCHERM", script, false).tree);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").parsed, 2);

  entries.entries.erase("DEEL.SCR");
  const Built partGone = ByName("SCHERM", script, false);
  EXPECT_EQ(partGone.tree.find("Deel"), std::string::npos);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").parsed, 3);

  const std::string changed = "ok\n{\n  \"elders\"\n}\n";
  const Built changedText = ByName("SCHERM", changed, false);
  EXPECT_NE(changedText.tree.find("text=\"elders\""), std::string::npos);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").parsed, 4);
  EXPECT_EQ(ByName("SCHERM", changed, false).tree, changedText.tree);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").rebuilt, 2);
}

// A parse that asked the model whether to include an entry is not kept: the answer may differ.
TEST_F(KeptParseTest, AConditionalInclusionIsAskedAtEveryBuild) {
  MapEntrySource entries;
  entries.entries["DEEL.SCR"] = "ok \"Deel\"\n{\n  \"binnen\"\n}\n";
  SetScriptIncludeSource(&entries);
  const std::string script = "#include [a.JA] <aangifte> DEEL\nok\n{\n  \"hier\"\n}\n";
  for (const bool holds : {true, false, true}) {
    SCOPED_TRACE(holds);
    RecordingBuildSink sink;
    if (holds) sink.trueConditions.insert("a.JA");
    DumpArea area(sink, 3, false);
    EXPECT_TRUE(BuildScreenScriptInto("SCHERM", script, area, true, sink));
    EXPECT_EQ(DumpControllerTree(area, sink).find("binnen") != std::string::npos, holds);
  }
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").parsed, 3);
  EXPECT_EQ(ScreenScriptBuildsOf("SCHERM").rebuilt, 0);
}

}  // namespace
