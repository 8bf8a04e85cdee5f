#pragma once
// Names for the rules of a grammar, so that the code acting on a reduction says which alternative
// it tests and which right-hand value it reads instead of counting.
//
// A position is named by the symbol's label when the grammar gives one, else by the symbol's own
// name; a symbol that occurs more than once in a rule without a label is numbered (colour_1,
// colour_2); a literal such as '{' has no name unless labelled. An alternative is named by the
// names of its positions joined with '_' ("CONTEXTTEKST_QTEXT"), or "empty" for %empty. Two
// alternatives with one name, or one without a name, are refused: a label tells them apart.
#include <string>
#include <string_view>
#include <vector>

#include "tools/scriptgen/BisonReport.h"
#include "tools/scriptgen/GrammarFile.h"

struct NamedPosition {
  std::string name;
  int index = 0;  // among the right-hand values, from 0
};

struct NamedAlternative {
  std::string name;
  int number = 0;    // the reduction's alternative: its place among the rules of its left side
  std::string text;  // the rule as written, labels included
  std::vector<NamedPosition> positions;
};

struct NamedRule {
  std::string lhs;
  std::vector<NamedAlternative> alternatives;
};

// An identifier that is no C++ keyword.
bool IsUsableCppName(std::string_view name);

// One entry per left-hand side, in the order of its first rule. Throws std::runtime_error (with
// the grammar line) on a name that cannot be used or does not tell two things apart.
std::vector<NamedRule> NameRules(const std::vector<GrammarRule>& rules);

// Throws unless the grammar's rules are the report's (rule 0, $accept, aside): a report made
// from another version of the grammar would give the names the wrong numbers.
void CheckRulesMatchReport(const std::vector<GrammarRule>& rules, const BisonReport& report);
