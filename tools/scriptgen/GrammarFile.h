#pragma once
// The rules of a bison grammar file as written, with the labels (bison's named references,
// `colour[row_colour]`) that bison's XML report leaves out. Only the rules section is read; the
// grammar keeps its actions out (every reduction goes to the script actions), so an action block
// is refused.
#include <string>
#include <string_view>
#include <vector>

struct GrammarSymbol {
  std::string name;   // as bison's report writes it: IDENT, opt_title, '{'
  std::string label;  // the named reference, or empty
  bool IsLiteral() const { return !name.empty() && (name[0] == '\'' || name[0] == '"'); }
};

struct GrammarRule {
  int line = 0;  // where its right-hand side starts, for messages
  std::string lhs;
  std::vector<GrammarSymbol> rhs;  // empty for %empty
};

// The rules in file order (bison numbers them the same way, from 1). Throws std::runtime_error
// with the line on what it cannot read.
std::vector<GrammarRule> ReadGrammarRules(std::string_view text);

// "lhs: a b[label] '{'", or "lhs: %empty".
std::string RuleText(const GrammarRule& rule);
