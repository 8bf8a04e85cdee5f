#pragma once
// Builds the scanner tables of a token-rule file: a Thompson NFA per start condition, the subset
// DFA (each state accepting the rules of its NFA states, the rule listed first winning), Moore
// minimisation, and the packing into default/base/check rows.
#include <cstdint>
#include <vector>

#include "formengine/script/runtime/LexerTables.h"
#include "tools/scriptgen/TokenRules.h"

struct LexerBuild {
  std::vector<LexerStateRow> states;
  std::vector<LexerTransitionRow> transitions;
  std::vector<std::int16_t> matchLists;
};

LexerBuild BuildLexerTables(const TokenRuleFile& rules);
