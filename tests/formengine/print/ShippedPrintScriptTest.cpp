// The print scripts the program ships must be accepted by the form-script grammar.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptLexer.h"

namespace {

class NoBuild : public ScriptActions {
 public:
  void Reduce(ScriptReduction& /*reduction*/) override {}
  bool IncludeConditionHolds(const std::string& /*path*/) override { return true; }
  void BeginInclusion(const std::string& /*scopePath*/) override {}
  bool SkipRestOfInclusion() override { return false; }
};

std::string ShippedScript(const std::string& name) {
  std::ifstream file(std::string(TARVALON_SOURCE_DIR) + "/resources/pfr/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ShippedPrintScriptTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedPrintScriptTest, Parses) {
  const std::string script = ShippedScript(GetParam());
  ASSERT_FALSE(script.empty());
  ScriptLexer lexer;
  NoBuild actions;
  ScriptGrammarParser parser(lexer, actions);
  EXPECT_TRUE(parser.ParseText(script));
  EXPECT_EQ(parser.OpenLoopCount(), 0u);
}

// The request and the calculation (the print popup's two choices).
INSTANTIATE_TEST_SUITE_P(Scripts, ShippedPrintScriptTest,
                         ::testing::Values("aangifte.PRT", "bereken.PRT"));

}  // namespace
