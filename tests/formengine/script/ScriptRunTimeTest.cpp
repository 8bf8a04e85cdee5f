// What the parser does to the scanner itself: loops with their name substitution, inclusions,
// scope statements, and the resets between parses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestSupport.h"

namespace {

// The text must equal a recorded rule text exactly, because ValuesOf compares whole strings. QTEXT
// is the fifth right-hand symbol, so its index is 4: label_kind 0, opt_right_align 1,
// opt_text_width 2, opt_named_definition 3, QTEXT 4.
const char kLabelRule[] =
    "label: label_kind opt_right_align opt_text_width opt_named_definition QTEXT "
    "opt_accessible_text opt_hotspots";

// Returns the QTEXT value of each label reduction, in the order of reduction. Each value keeps its
// double quotes, because DescribeValue wraps strings in them.
std::vector<std::string> LabelTexts(const RecordingActions& actions) {
  return actions.ValuesOf(kLabelRule, 4);
}

using Texts = std::vector<std::string>;

// Three passes give three labels. An open loop count of zero afterwards shows that the #next
// ending the last pass also closes the loop.
TEST(ScriptLoops, BodyIsReadOncePerValueWithTheValueSubstituted) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 3 \"Kind #i#\" #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"Kind 1\"", "\"Kind 2\"", "\"Kind 3\""}));
  EXPECT_EQ(h.parser.OpenLoopCount(), 0u);
}

// Traced: for i = 1 "#1i#" gives "2", and for i = 3 it gives "4".
TEST(ScriptLoops, DigitOneBeforeTheNameAddsOne) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 3 \"#1i#\" #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"2\"", "\"3\"", "\"4\""}));
}

// With a start of 5 and an end of 3, the body is read once with i = 5. Reading then goes on past
// #next to "na".
TEST(ScriptLoops, LoopWhoseEndIsBelowItsStartRunsOnce) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 5 #to 3 \"#i#\" #next \"na\" }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"5\"", "\"na\""}));
}

TEST(ScriptLoops, SubstitutionRulesForHashes) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 7 #to 7 \"\\#i#\" \"#x#|#i#\" \"50 # stuks\" #next }"));
  // "\#" is a plain "#"; an unknown name gives nothing; a lone "#" stays.
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"#i#\"", "\"|7\"", "\"50 # stuks\""}));
  // The same harness is reused, and the recorder never clears its records, so the result of this
  // parse is read with back().
  EXPECT_TRUE(h.Parse("ok { \"\\#i#\" }"));  // without a loop nothing is replaced
  EXPECT_EQ(LabelTexts(h.actions).back(), "\"\\#i#\"");
}

TEST(ScriptLoops, AngleAndBracketTextsAreSubstitutedToo) {
  ScriptHarness h;
  // ANGLE_TEXT is index 4 in the input_tail rule: opt_accessible_text 0, opt_width 1,
  // opt_character_class 2, opt_enabled 3.
  ASSERT_TRUE(h.Parse("ok { #for n = 1 #to 2 itekst [kind(#n#).EDI] <kind(#n#).sNaam> #next }"));
  EXPECT_EQ(h.actions.ValuesOf("opt_enabled: BRACKET_TEXT", 0),
            (Texts{"\"kind(1).EDI\"", "\"kind(2).EDI\""}));
  EXPECT_EQ(h.actions.ValuesOf("input_tail: opt_accessible_text opt_width opt_character_class "
                               "opt_enabled ANGLE_TEXT opt_max_length "
                               "opt_decimals",
                               4),
            (Texts{"\"kind(1).sNaam\"", "\"kind(2).sNaam\""}));
}

// The inner loop j runs through all its values before the outer loop i takes its next value.
TEST(ScriptLoops, NestedLoopsStepTheNewestFirst) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 2 #for j = 1 #to 2 \"#i#.#j#\" #next #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"1.1\"", "\"1.2\"", "\"2.1\"", "\"2.2\""}));
}

// Both loops are named i, and the label shows 1, so the name lookup finds the outer loop. The
// inner body still runs once, since its range is 5 to 5.
TEST(ScriptLoops, RepeatedNameTakesTheOldestLoop) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 1 #for i = 5 #to 5 \"#i#\" #next #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"1\""}));
}

// Here a loop wraps a whole screen at top level, and another loop sits inside a task block. The
// inner task texts of each outer pass follow right after that pass's own task.
TEST(ScriptLoops, LoopsWorkAsItemsAndTaskEntries) {
  ScriptHarness h;
  ASSERT_TRUE(
      h.Parse("#for s = 1 #to 2 ok { taak t \"Taak #s#\" { #for k = 1 #to 2 taak u \"#s#-#k#\" "
              "#next } } #next"));
  EXPECT_EQ(h.actions.ValuesOf(
                "task_start: task_keyword opt_partner opt_enabled IDENT opt_task_path QTEXT", 5),
            (Texts{"\"Taak 1\"", "\"1-1\"", "\"1-2\"", "\"Taak 2\"", "\"2-1\"", "\"2-2\""}));
}

TEST(ScriptLoops, HeadAndNextActBeforeTheNextTokenIsRead) {
  ScriptHarness h;
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 2 \"#i#\" #next }"));
  std::vector<std::size_t> heads, nexts;
  // rfind with position 0 acts as a prefix test on the rule text.
  for (const auto& r : h.actions.records) {
    if (r.text.rfind("loop_head:", 0) == 0) heads.push_back(r.tokensRead);
    if (r.text.rfind("loop_next:", 0) == 0) nexts.push_back(r.tokensRead);
  }
  // ok { #for i = 1 #to 2 : the head is reduced with its last token, no lookahead.
  EXPECT_EQ(heads, (std::vector<std::size_t>{8}));
  // Each "#next" is the last token read when it is reduced: 8 + "1" + #next, then + "2" + #next.
  EXPECT_EQ(nexts, (std::vector<std::size_t>{10, 12}));
}

// A loop left open does not make the parse fail. The second parse and the direct ExpandLoopNames
// call both show that no loop name is left over to replace "#i#".
TEST(ScriptLoops, OpenLoopOfOneParseDoesNotReachTheNext) {
  ScriptHarness h;
  EXPECT_TRUE(h.Parse("#for i = 1 #to 3 ok { \"#i#\" }"));  // no "#next"
  ASSERT_TRUE(h.Parse("ok { \"#i#\" }"));
  EXPECT_EQ(LabelTexts(h.actions).back(), "\"#i#\"");
  EXPECT_EQ(h.parser.ExpandLoopNames("#i#"), "#i#");
}

// A #next before any head, and a #next after screen contents, are both accepted without error.
TEST(ScriptLoops, NextWithoutHeadDoesNothing) {
  ScriptHarness h;
  EXPECT_TRUE(h.Parse("#next ok { \"a\" #next }"));
}

// The text is 523 characters long. It keeps its "#i#" even though loop i is open.
TEST(ScriptLoops, LongTextsAreNotExpanded) {
  ScriptHarness h;
  const std::string longText = std::string(520, 'a') + "#i#";
  ASSERT_TRUE(h.Parse("ok { #for i = 1 #to 1 \"" + longText + "\" #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"" + longText + "\""}));
}

// The entry name "adres" is requested as "adres.SCR". The scope path inside the angle brackets
// goes to BeginInclusion, and the entry's screen is parsed between "voor" and "na".
TEST(ScriptInclusion, EntryIsReadInPlaceWithItsScope) {
  ScriptHarness h;
  h.includes.entries["adres.SCR"] = "ok { itekst <sStraat> }\n";
  ASSERT_TRUE(h.Parse("ok { \"voor\" }\n#include <aangifte.adres> adres\nok { \"na\" }"));
  EXPECT_EQ(h.includes.requested, (Texts{"adres.SCR"}));
  EXPECT_EQ(h.actions.inclusionScopes, (Texts{"aangifte.adres"}));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"voor\"", "\"na\""}));
  EXPECT_EQ(h.actions.ValuesOf("input_tail: opt_accessible_text opt_width opt_character_class "
                               "opt_enabled ANGLE_TEXT opt_max_length "
                               "opt_decimals",
                               4),
            (Texts{"\"sStraat\""}));

  ScriptHarness g;  // without a scope path the scope is the empty text
  g.includes.entries["velden.SCR"] = "ok { \"veld\" }";
  ASSERT_TRUE(g.Parse("#include velden"));
  EXPECT_EQ(g.actions.inclusionScopes, (Texts{""}));
  EXPECT_EQ(LabelTexts(g.actions), (Texts{"\"veld\""}));
}

// Only the two includes that carry a condition ask about one. A false condition means the entry is
// never requested. "ontbreekt" is requested, but the map has no entry for it, so nothing is read
// and the parse still succeeds.
TEST(ScriptInclusion, ConditionDecidesAndMissingEntriesReadNothing) {
  ScriptHarness h;
  h.includes.entries["ja.SCR"] = "ok { \"ja\" }";
  h.includes.entries["nee.SCR"] = "ok { \"nee\" }";
  h.actions.trueConditions = {"aangifte.bJa"};
  ASSERT_TRUE(h.Parse(
      "#include [aangifte.bJa] ja #include [aangifte.bNee] nee #include ontbreekt ok { \"x\" }"));
  EXPECT_EQ(h.actions.conditionsAsked, (Texts{"aangifte.bJa", "aangifte.bNee"}));
  EXPECT_EQ(h.includes.requested, (Texts{"ja.SCR", "ontbreekt.SCR"}));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"ja\"", "\"x\""}));
}

// The #include inside entry a is not followed, so b.SCR is never requested. The rest of a, "a2",
// is still read.
TEST(ScriptInclusion, OnlyOneLevel) {
  ScriptHarness h;
  h.includes.entries["a.SCR"] = "ok { \"a\" } #include b ok { \"a2\" }";
  h.includes.entries["b.SCR"] = "ok { \"b\" }";
  ASSERT_TRUE(h.Parse("#include a ok { \"main\" }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"a\"", "\"a2\"", "\"main\""}));
  EXPECT_EQ(h.includes.requested, (Texts{"a.SCR"}));
}

// The inner #include of the same entry is ignored, just as any nested include is, so the parse
// ends after one "z".
TEST(ScriptInclusion, SelfIncludingEntryEnds) {
  ScriptHarness h;
  h.includes.entries["zelf.SCR"] = "#include zelf ok { \"z\" }";
  ASSERT_TRUE(h.Parse("#include zelf"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"z\""}));
}

// With skipRestOfInclusion set, the scope statement inside the entry ends reading of that entry.
// The main text then goes on with "main".
TEST(ScriptInclusion, ScopeStatementMaySkipTheRestOfTheEntry) {
  ScriptHarness h;
  h.includes.entries["deel.SCR"] = "ok { \"eerste\" } <aangifte.partner> ok { \"overgeslagen\" }";
  h.actions.skipRestOfInclusion = true;
  ASSERT_TRUE(h.Parse("#include deel ok { \"main\" }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"eerste\"", "\"main\""}));

  ScriptHarness g;  // without an inclusion the question is not asked and nothing is skipped
  g.actions.skipRestOfInclusion = true;
  ASSERT_TRUE(g.Parse("<aangifte> ok { \"a\" }"));
  EXPECT_EQ(LabelTexts(g.actions), (Texts{"\"a\""}));
}

// The entry is loaded again on each pass, and its text is substituted with the current value of i.
TEST(ScriptInclusion, InclusionInsideALoopIsReadEachPass) {
  ScriptHarness h;
  h.includes.entries["rij.SCR"] = "ok { \"#i#\" }";
  ASSERT_TRUE(h.Parse("#for i = 1 #to 3 #include rij #next"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"1\"", "\"2\"", "\"3\""}));
}

TEST(ScriptInclusion, LoopOpenedInAnEntryEndsWhenTheEntryEnds) {
  ScriptHarness h;
  h.includes.entries["kop.SCR"] = "#for i = 1 #to 3 ok { \"#i#\" }";
  ASSERT_TRUE(h.Parse("#include kop ok { \"na\" } #next ok { \"einde\" }"));
  // "#next" cannot return into the finished entry: the loop ends there.
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"1\"", "\"na\"", "\"einde\""}));
  // The loop opened in the entry does not stay open after the parse.
  EXPECT_EQ(h.parser.OpenLoopCount(), 0u);
}

// "#include [c] <s> x" is four tokens. The inclusion is reduced with x as the last token read,
// before any lookahead.
TEST(ScriptInclusion, InclusionActsBeforeTheNextTokenIsRead) {
  ScriptHarness h;
  h.includes.entries["x.SCR"] = "ok { \"x\" }";
  h.actions.trueConditions = {"c"};
  ASSERT_TRUE(h.Parse("#include [c] <s> x"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"x\""}));
  ASSERT_FALSE(h.actions.records.empty());
  for (const auto& r : h.actions.records) {
    if (r.text.rfind("inclusion:", 0) == 0) {
      EXPECT_EQ(r.tokensRead, 4u);
    }
  }
}

// $3$ can be read while the screen reduction runs, but NamedText returns null once the parse has
// returned.
TEST(ScriptParse, NamedTextsLiveDuringTheParseOnly) {
  ScriptHarness h;
  h.lexer.SetScreenReaderMode(true);
  std::string seen;
  h.actions.onReduce = [&](ScriptReduction& r) {
    if (r.lhs == ScriptSymbol::screen) {
      const std::string* text = h.lexer.NamedText("3");
      seen = text != nullptr ? *text : "(none)";
    }
  };
  ASSERT_TRUE(h.Parse("ok { $3$= \"Voornaam\" itekst $3$ <p> }"));
  EXPECT_EQ(seen, "Voornaam");
  EXPECT_EQ(h.lexer.NamedText("3"), nullptr);
}

// Aborting inside the first label reduction keeps only the "a" record and makes Parse return
// false. Loop state and named texts are reset, and the abort does not carry over to the next
// parse.
TEST(ScriptParse, AbortEndsTheParseAfterTheReductionAndDropsTheRecords) {
  ScriptHarness h;
  h.lexer.SetScreenReaderMode(true);
  h.actions.onReduce = [&](ScriptReduction& r) {
    if (r.lhs == ScriptSymbol::label) h.parser.AbortParse();
  };
  EXPECT_FALSE(h.Parse("ok { #for i = 1 #to 3 $1$= \"a\" \"b\" #next }"));
  EXPECT_EQ(LabelTexts(h.actions), (Texts{"\"a\""}));
  EXPECT_EQ(h.parser.OpenLoopCount(), 0u);
  EXPECT_EQ(h.lexer.NamedText("1"), nullptr);
  h.actions.onReduce = nullptr;
  ASSERT_TRUE(h.Parse("ok { \"weer\" }"));  // the next parse is not aborted
}

// ParseText called from inside a reduction returns false, while the outer parse still succeeds.
TEST(ScriptParse, AParseCannotStartAnotherParse) {
  ScriptHarness h;
  bool inner = true;
  h.actions.onReduce = [&](ScriptReduction& r) {
    if (r.lhs == ScriptSymbol::label) inner = h.parser.ParseText("ok { \"binnen\" }");
  };
  ASSERT_TRUE(h.Parse("ok { \"buiten\" }"));
  EXPECT_FALSE(inner);
}

// opt_width takes its first right-hand value, 12, or is empty ("-") in the bare form. page_kind
// reports the integer carried by its first symbol.
TEST(ScriptParse, ReductionValuesStartAsTheFirstSymbolOrEmpty) {
  ScriptHarness h;
  std::vector<std::string> results;
  h.actions.onReduce = [&](ScriptReduction& r) {
    if (r.lhs == ScriptSymbol::opt_width || r.lhs == ScriptSymbol::page_kind)
      results.push_back(DescribeValue(r.result));
  };
  ASSERT_TRUE(h.Parse("ok { itekst 12 <a> itekst <b> @(FF) }"));
  EXPECT_EQ(results, (Texts{"12", "-", "327"}));
}

// 120000 opening braces make Parse return false while ErrorCount stays 0.
TEST(ScriptParse, DeepNestingIsRefusedNotOverflowed) {
  ScriptHarness h;
  std::string script = "ok ";
  for (int i = 0; i < 120000; ++i) script += "{ ";
  EXPECT_FALSE(h.Parse(script));
  EXPECT_EQ(h.parser.ErrorCount(), 0);  // a stack overflow, not a syntax error
}

}  // namespace
