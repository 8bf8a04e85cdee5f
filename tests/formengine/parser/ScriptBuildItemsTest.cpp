// The parse entry points: refusals, syntax errors, sections that cannot be finished, the
// accessible texts, and the shipped scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"

namespace {

// An area whose sections cannot be laid out.
class FailingArea final : public ParserController {
 public:
  int AreaKind() const override { return 0; }
  void SetScope(std::string_view /*path*/) override {}
  void TargetArea(int /*screenFlags*/) override {}
  void ShowContext(std::string_view /*text*/, bool /*shown*/) override {}
  int ScreenFlags() const override { return 0; }
  BaseController* Panel() override { return nullptr; }
  // Counts every call and always reports failure, so a test can see how many sections the parse
  // tried to finish.
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override {
    ++finishes;
    return false;  // the layout failed
  }
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override { return false; }
  void SetTitle(std::string_view /*title*/) override {}
  int finishes = 0;
};

class ScriptParseTest : public ::testing::Test {
 protected:
  StandardControllerParts parts_;
  RecordingBuildSink sink_;
};

// ParseScript returns false both when it gets no text and when it gets no area to build into.
TEST_F(ScriptParseTest, AbsentTextOrAreaIsRefused) {
  DumpArea area(sink_, 3, false);
  EXPECT_FALSE(ParseScript(std::nullopt, &area, true));
  EXPECT_FALSE(ParseScript("ok { \"a\" }", nullptr, true));
}

TEST_F(ScriptParseTest, SyntaxErrorFailsAndKeepsWhatWasBuilt) {
  DumpArea area(sink_, 3, false);
  // The "}" straight after itekst is the token that does not fit; the label and ITextController
  // built before it stay in the tree, but no end block is added.
  EXPECT_FALSE(ParseScriptInto("ok\n{\n  \"voor\"\n  itekst }\n", area, true, sink_));
  EXPECT_EQ(DumpControllerTree(area, sink_),
            "DumpArea flags=\"16\"\n"
            "  PanelController\n"
            "    PrintCmdStartBlockController\n"
            "    RowController\n"
            "      LabelController kind=\"2\" text=\"voor\"\n"
            "      ITextController\n");
  EXPECT_EQ(LastScriptParseStop().token, '}');
  // The parser is ready for the next script.
  DumpArea next(sink_, 3, false);
  EXPECT_TRUE(ParseScriptInto("ok { \"na\" }", next, true, sink_));
}

// Where a parse stops is reported as the user counts: lines and columns from 1, at the first
// character of the token that did not fit.
struct StopCase {
  const char* name;
  const char* script;
  int line;
  int column;
  // The character of the token that did not fit, or 0 when the text ended before the script was
  // complete.
  int token;
};

TEST_F(ScriptParseTest, StopIsWhereTheTokenThatDidNotFitBegins) {
  const StopCase cases[] = {
      {"OnTheFirstLine", "ok { ( }", 1, 8, '}'},
      {"OnTheFourthLine", "ok\n{\n  \"voor\"\n  itekst }\n", 4, 10, '}'},
      {"AfterABlockCommentOverThreeLines", "/* een\n twee\n drie */ ok { ( }", 3, 17, '}'},
      {"AfterALineComment", "// een\nok { ( }", 2, 8, '}'},
      {"AfterTabsAndCarriageReturns", "ok {\r\n\t( }\r\n", 2, 4, '}'},
      {"AfterALoopThatRanThreeTimes", "#for i = 1 #to 3\n#next\nok { ( }\n", 3, 8, '}'},
      {"AtTheEndOfTheText", "ok {\n  \"a\"\n", 3, 1, 0},
      {"AtTheEndOfATextWithoutNewline", "ok { \"a\"", 1, 9, 0},
  };
  for (const StopCase& c : cases) {
    DumpArea area(sink_, 3, false);
    EXPECT_FALSE(ParseScriptInto(c.script, area, true, sink_)) << c.name;
    const ScriptParseStop stop = LastScriptParseStop();
    EXPECT_EQ(stop.line, c.line) << c.name;
    EXPECT_EQ(stop.column, c.column) << c.name;
    EXPECT_EQ(stop.token, c.token) << c.name;
    EXPECT_EQ(stop.entry, "") << c.name;  // in the script itself
  }
}

// A stop inside an included entry is where the user finds it: the entry, at the entry's own line.
TEST_F(ScriptParseTest, StopInsideAnIncludedEntryNamesTheEntry) {
  // Answers only "Deel.SCR": the inclusion names "Deel", and the stop reports it as "Deel.SCR".
  class OneEntry final : public ScriptIncludeSource {
   public:
    std::optional<std::string> LoadEntry(std::string_view name) override {
      if (name != "Deel.SCR") return std::nullopt;
      return std::string("ok\n{\n  itekst }\n");
    }
  } source;
  SetScriptIncludeSource(&source);
  DumpArea area(sink_, 3, false);
  EXPECT_FALSE(ParseScriptInto("// voor\n#include <aangifte> Deel\n", area, true, sink_));
  // Reset right after the parse, before the local source goes out of scope, so no later parse
  // reads it.
  SetScriptIncludeSource(nullptr);
  const ScriptParseStop stop = LastScriptParseStop();
  EXPECT_EQ(stop.entry, "Deel.SCR");
  EXPECT_EQ(stop.line, 3);
  // In the entry's third line "  itekst }" the "}" is column 10: two blanks, six letters, then one
  // blank.
  EXPECT_EQ(stop.column, 10);
  EXPECT_EQ(stop.token, '}');
}

TEST_F(ScriptParseTest, MalformedScriptsFailWithoutCrashing) {
  // Each of these must make ParseScriptInto return false rather than crash, from an empty text to
  // an unterminated string.
  const char* const scripts[] = {
      "",
      "{",
      "ok {",
      "ok { ( }",
      "ok { \"a\" } sokay",
      "#for i = 1 #to 99999999 ok { }",
      "ok { keuzegroep <a> { } }",
      "ok { periode { \"a\" } }",
      "\"unterminated",
      "ok { error [a] }",
      "ok { taak { } }",
  };
  for (const char* script : scripts) {
    DumpArea area(sink_, 3, false);
    EXPECT_FALSE(ParseScriptInto(script, area, true, sink_)) << script;
  }
}

TEST_F(ScriptParseTest, UnfinishedSectionFailsTheParseAtOnce) {
  FailingArea area;
  // There are two page-break sections, but finishes stays at 1, because the parse stops at the
  // first section FailingArea cannot finish.
  EXPECT_FALSE(ParseScriptInto("@(FF)\n@(FF)\n", area, true, sink_));
  EXPECT_EQ(area.finishes, 1);
}

TEST_F(ScriptParseTest, AccessibleTextJoinsQuotedStringsWithBlanks) {
  EXPECT_EQ(ComposeAccessibleText("\"Een\",\"Twee\""), "Een Twee");
  // Numbers name texts of the script being parsed: outside a parse there are none.
  EXPECT_EQ(ComposeAccessibleText("12,\"a\""), " a");
  // A text of 512 double quotes holds no characters between them and composes to the empty string.
  EXPECT_EQ(ComposeAccessibleText(std::string(512, '"')), "");
}

TEST_F(ScriptParseTest, NamedTextsOfALaterDefinitionAreEmptyWhenComposed) {
  DumpArea area(sink_, 3, true);
  // $2,1,9$ joins texts 2, 1 and 9; 9 is never defined, so it adds nothing but its joining blank,
  // giving "Twee Een ".
  ASSERT_TRUE(
      ParseScriptInto("ok { $1$= \"Een\" $2$= \"Twee\" itekst $2,1,9$ <a.x> }", area, true, sink_));
  EXPECT_NE(DumpControllerTree(area, sink_).find("accessible=\"Twee Een \""), std::string::npos);
}

TEST_F(ScriptParseTest, ScreenWithoutTitleInRowModeHasNoTitleRow) {
  DumpArea area(sink_, 3, false);
  ASSERT_TRUE(ParseScriptInto("save nosave { \"a\" }", area, true, sink_));
  // 0x1000 is the flags="4096" the dump shows; no title is given, so no title row comes before the
  // content row.
  EXPECT_EQ(area.ScreenFlags(), 0x1000);
  EXPECT_EQ(DumpControllerTree(area, sink_),
            "DumpArea flags=\"4096\"\n"
            "  PanelController\n"
            "    PrintCmdStartBlockController\n"
            "    RowController\n"
            "      LabelController kind=\"2\" text=\"a\"\n"
            "    PrintCmdEndBlockController\n");
  // The area is finished exactly once for the one screen.
  EXPECT_EQ(area.FinishCount(), 1);
}

TEST_F(ScriptParseTest, ShippedScriptsParse) {
  const std::filesystem::path folder = std::filesystem::path(TARVALON_SOURCE_DIR) / "resources/scr";
  int parsed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Unlike the benchmark, "menu" is parsed here too, and each failure names the file.
    if (entry.path().extension() != ".scr") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    DumpArea area(sink_, 3, false);
    EXPECT_TRUE(ParseScriptInto(text.str(), area, true, sink_)) << entry.path();
    ++parsed;
  }
  // Keeps the test from passing when the folder holds no screen scripts.
  EXPECT_GT(parsed, 0);
}

}  // namespace

TEST_F(ScriptParseTest, AMessageConcernsTheElementWhoseChecksHoldIt) {
  DumpArea area(sink_, 3, false);
  ASSERT_TRUE(ParseScriptInto("ok { itekst <a.x> 10 error [a.E] \"Fout\" warning \"Twee\" }\n",
                              area, true, sink_));
  BaseController* field = nullptr;
  // The lambda gets itself as self because it cannot name itself. The last ITextController met in
  // the walk is kept, and there is one here.
  const auto findField = [&](const auto& self, const BaseController& c) -> void {
    if (const BaseController::ChildList* children = c.Children())
      for (const auto& child : *children) {
        if (child == nullptr) continue;
        if (dynamic_cast<ITextController*>(child.get()) != nullptr) field = child.get();
        self(self, *child);
      }
  };
  findField(findField, area);
  ASSERT_NE(field, nullptr);
  std::vector<MessageController*> messages;
  // The error and the warning both sit under the field's check controller as MessageControllers.
  if (const BaseController::ChildList* checks = field->CheckController()->Children())
    for (const auto& child : *checks)
      if (auto* message = dynamic_cast<MessageController*>(child.get()))
        messages.push_back(message);
  ASSERT_EQ(messages.size(), 2u);
  // Without its owner a message never fires: it reads the owner's value and view.
  for (MessageController* message : messages) EXPECT_EQ(message->Owner(), field);
}
