#pragma once
// Packs bison's LALR(1) automaton into the parser tables: per state a default action and its
// token actions (comb-packed; a state whose actions equal an earlier state's continues there),
// per state its gotos, and the rule rows.
#include <string>
#include <vector>

#include "formengine/script/runtime/ParserTables.h"
#include "tools/scriptgen/BisonReport.h"

struct ParserRuleInfo {
  int lhs = 0;  // nonterminal number
  int length = 0;
  int alternative = 0;  // position among the rules of the same left-hand side
  std::string text;     // "lhs: a b c" or "lhs: %empty"
};

struct ParserBuild {
  std::vector<ParserStateRow> states;
  std::vector<ParserTokenRow> tokens;
  std::vector<ParserGotoRow> gotos;
  std::vector<ParserNonterminalRow> nonterminals;
  std::vector<ParserRuleRow> rules;
  std::vector<ParserRuleInfo> ruleInfo;
  std::vector<std::string> nonterminalNames;  // index = nonterminal number; "$accept" first
};

// lookaheadFree: left-hand sides whose reductions must happen without reading a token (they act
// on the scanner); a state that would need a token for them is an error.
ParserBuild BuildParserTables(const BisonReport& report,
                              const std::vector<std::string>& lookaheadFree);
