// The form-script grammar: every construct accepted, the greedy reading of every optional trailing
// part, and a syntax error that stops the parse at the token that does not fit.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"

namespace {

// Runs once for each sample script from ConstructScripts, named by the sample's name.
class Constructs : public testing::TestWithParam<SampleScript> {};

// Each script must parse with the screen reader off and on, because only the screen reader mode
// turns named texts into tokens. On failure, the message gives the held token and how many tokens
// were read.
TEST_P(Constructs, AreAcceptedWithAndWithoutScreenReader) {
  for (bool screenReader : {false, true}) {
    ScriptHarness h;
    h.lexer.SetScreenReaderMode(screenReader);
    h.actions.trueConditions = {"aangifte.bOpnemen"};
    EXPECT_TRUE(h.Parse(GetParam().text))
        << "screen reader " << screenReader << ": stopped at "
        << DescribeToken(h.parser.LookaheadToken(), h.parser.LookaheadValue()) << " after token "
        << h.lexer.TokenCount();
  }
}

INSTANTIATE_TEST_SUITE_P(ScriptGrammar, Constructs, testing::ValuesIn(ConstructScripts()),
                         [](const testing::TestParamInfo<SampleScript>& info) {
                           return info.param.name;
                         });

// Every rule from 1 to kScriptRuleCount - 1 must be reduced by at least one construct script.
// Screen reader mode is on so that rules taking named-text tokens can be reached, and the parse
// result itself is ignored.
TEST(ScriptGrammar, TheConstructScriptsReduceEveryRule) {
  std::set<int> reduced;
  for (const auto& script : ConstructScripts()) {
    ScriptHarness h;
    h.lexer.SetScreenReaderMode(true);
    h.Parse(script.text);
    for (const auto& record : h.actions.records) reduced.insert(record.rule);
  }
  std::vector<std::string> missing;
  // Starting at 1 leaves rule 0 out of the check. Each missing rule is reported by its text from
  // ScriptRules.
  for (int rule = 1; rule < kScriptRuleCount; ++rule) {
    if (reduced.count(rule) == 0)
      missing.push_back(ScriptRules()[static_cast<std::size_t>(rule)].text);
  }
  EXPECT_TRUE(missing.empty()) << "never reduced: " << testing::PrintToString(missing);
}

// Each optional trailing part that could also start what follows is read greedily.
struct GreedyCase {
  const char* name;
  const char* script;
  std::vector<std::string> reduced;     // rules the greedy reading reduces
  std::vector<std::string> notReduced;  // rules only the other reading would reduce
};

// Makes gtest print only the case name instead of the struct's bytes.
void PrintTo(const GreedyCase& c, std::ostream* os) { *os << c.name; }

class Greedy : public testing::TestWithParam<GreedyCase> {};

// The script must parse, and then each rule in reduced must appear among the records while no rule
// in notReduced does.
TEST_P(Greedy, OptionalTrailingPartIsTaken) {
  const GreedyCase& c = GetParam();
  ScriptHarness h;
  ASSERT_TRUE(h.Parse(c.script)) << DescribeToken(h.parser.LookaheadToken(),
                                                  h.parser.LookaheadValue());
  for (const auto& rule : c.reduced) EXPECT_TRUE(h.actions.Has(rule)) << "expected " << rule;
  for (const auto& rule : c.notReduced) EXPECT_FALSE(h.actions.Has(rule)) << "unexpected " << rule;
}

// In "ok { lijn - }", the "-" could be either the line operator or the line style. The greedy
// reading takes it as the operator and reduces the style as empty.
const GreedyCase kGreedyCases[] = {
    {"LineMinusIsTheOperator",
     "ok { lijn - }",
     {"opt_line_operator: MINUS", "opt_line_style: %empty"},
     {"opt_line_style: MINUS"}},
    {"LineNumberIsTheLength",
     "ok { lijn 5 \"x\" }",
     {"opt_line_length: NUMBER", "opt_text_width: %empty"},
     {"opt_text_width: NUMBER"}},
    {"MultiNumberIsTheLineCount",
     "ok { imulti 4 <p> }",
     {"opt_line_count: NUMBER", "opt_width: %empty"},
     {"opt_width: NUMBER"}},
    {"ElementBracketIsItsVisibility",
     "ok { \"a\" [v] { \"b\" } }",
     {"opt_visibility: BRACKET_TEXT", "group_start: '{'"},
     {"group_start: BRACKET_TEXT '{'"}},
    {"StepButtonTextIsItsCaption",
     "ok { links \"b\" }",
     {"opt_caption: QTEXT"},
     {"label: label_kind opt_right_align opt_text_width opt_named_definition QTEXT "
      "opt_accessible_text opt_hotspots"}},
    {"TaskBracketIsItsVisibility",
     "ok { taak s \"S\" [v] { taak t \"T\" } }",
     {"opt_visibility: BRACKET_TEXT", "subtasks_start: '{' opt_block_path"},
     {"group_start: BRACKET_TEXT '{'"}},
    {"TaskBraceOpensSubtasks",
     "ok { taak s \"S\" { taak t \"T\" } }",
     {"subtasks_start: '{' opt_block_path"},
     {"group_start: '{'"}},
    {"MessageSecondTextIsItsTitle",
     "ok { itekst <a> error \"m\" \"t\" }",
     {"opt_message_title: QTEXT"},
     {"label: label_kind opt_right_align opt_text_width opt_named_definition QTEXT "
      "opt_accessible_text opt_hotspots"}},
    {"MessageTopicBeforeNextScreen",
     "ok { \"a\" } error \"m\" t0001 ok { \"b\" }",
     {"opt_message_topic: TNUMBER", "opt_help_topic: %empty"},
     {"opt_help_topic: TNUMBER"}},
    {"InputNumberIsTheMaxLength",
     "ok { itekst <a> 5 \"b\" }",
     {"opt_max_length: NUMBER", "opt_text_width: %empty"},
     {"opt_text_width: NUMBER"}},
    {"InstructionBracketIsItsVisibility",
     "ok { itekst <a> help 1 [v] { \"b\" } }",
     {"opt_instruction_visibility: BRACKET_TEXT", "group_start: '{'"},
     {"group_start: BRACKET_TEXT '{'"}},
};

INSTANTIATE_TEST_SUITE_P(ScriptGrammar, Greedy, testing::ValuesIn(kGreedyCases),
                         [](const testing::TestParamInfo<GreedyCase>& info) {
                           return std::string(info.param.name);
                         });

// The first token that does not fit ends the parse; nothing after it is read or built.
struct ErrorCase {
  const char* name;
  const char* script;
  std::string offending;   // the token held when the parse stopped
  std::size_t tokensRead;  // including the offending one
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SyntaxErrors : public testing::TestWithParam<ErrorCase> {};

// A failed parse must leave the offending token as the lookahead, with exactly tokensRead tokens
// scanned and one error counted. No reduction may have happened after more tokens than that were
// read.
TEST_P(SyntaxErrors, StopTheParseAtTheOffendingToken) {
  const ErrorCase& c = GetParam();
  ScriptHarness h;
  EXPECT_FALSE(h.Parse(c.script));
  EXPECT_EQ(DescribeToken(h.parser.LookaheadToken(), h.parser.LookaheadValue()), c.offending);
  EXPECT_EQ(h.lexer.TokenCount(), c.tokensRead);
  EXPECT_EQ(h.parser.ErrorCount(), 1);
  for (const auto& record : h.actions.records) EXPECT_LE(record.tokensRead, c.tokensRead);
}

// In "ok { itekst 5 5 <a> }", the tokens read are ok, {, itekst, 5 and 5, so the second NUMBER is
// the fifth token and the parse stops on it. For the empty script, $end is held with 0 tokens
// counted.
const ErrorCase kErrorCases[] = {
    {"EmptyScript", "", "$end", 0},
    {"OnlyComments", "/* niets */ // hier", "$end", 0},
    {"BodyWithoutScreenFlags", "{ \"a\" }", "'{'", 1},
    {"EmptyBody", "ok \"Titel\" { }", "'}'", 4},
    {"TwoWidthsInAnInput", "ok { itekst 5 5 <a> }", "NUMBER(5)", 5},
    {"ThirdElementInAPeriod", "ok { periode { \"a\" \"b\" \"c\" } }", "QTEXT(\"c\")", 7},
    {"StrayBraceAfterAScreen", "ok { \"a\" } }", "'}'", 5},
    {"EventWithoutArgument", "ok { \"a\" } sokay sokay", "SOKAY", 6},
    {"LabelInsideSubtasks", "ok { taak s \"S\" { \"x\" } }", "QTEXT(\"x\")", 7},
    {"AngleTextAsAnElement", "ok { <a> }", "ANGLE_TEXT(\"a\")", 3},
    {"LoopHeadWithoutTo", "#for i = 1 3", "NUMBER(3)", 5},
};

INSTANTIATE_TEST_SUITE_P(ScriptGrammar, SyntaxErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                           return std::string(info.param.name);
                         });

// Reductions made before the error stay recorded. The first screen is completed, and of the second
// screen only its label is reduced before the second 5 ends the parse.
TEST(ScriptGrammar, WhatWasBuiltBeforeAnErrorIsKept) {
  ScriptHarness h;
  EXPECT_FALSE(h.Parse("ok { \"eerste\" } ok { \"tweede\" itekst 5 5 }"));
  // The first screen was completed; of the second, the label before the error.
  EXPECT_EQ(h.actions.Of("screen").size(), 1u);
  std::vector<std::string> labels;
  for (const auto& record : h.actions.records) {
    // values[4] is the QTEXT, the fifth symbol of the label rule quoted in kGreedyCases.
    if (record.text.rfind("label:", 0) == 0) labels.push_back(record.values[4]);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"\"eerste\"", "\"tweede\""}));
}

}  // namespace

namespace {

// The larger generated script must also be accepted. On failure, the message gives the token and
// the count at which the parse stopped.
TEST(ScriptGrammar, BenchmarkScriptIsAccepted) {
  ScriptHarness h;
  EXPECT_TRUE(h.Parse(LargeScript(2, 16)))
      << DescribeToken(h.parser.LookaheadToken(), h.parser.LookaheadValue()) << " after token "
      << h.lexer.TokenCount();
}

}  // namespace
