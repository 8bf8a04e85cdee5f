#pragma once
// The grammar and the LALR(1) automaton as bison reports them with --xml.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct BisonRule {
  int number = 0;
  std::string lhs;
  std::vector<std::string> rhs;  // empty for an empty rule
};

struct BisonTerminal {
  std::string name;  // as written in the grammar: NUMBER, '{', $end, error
  int symbolNumber = 0;
  int tokenNumber = 0;
};

struct BisonNonterminal {
  std::string name;
  int symbolNumber = 0;
};

struct BisonState {
  int number = 0;
  std::vector<std::pair<std::string, int>> shifts;      // terminal -> state
  std::vector<std::pair<std::string, int>> gotos;       // nonterminal -> state
  std::vector<std::string> errors;                      // terminals made errors by %nonassoc
  std::vector<std::pair<std::string, int>> reductions;  // enabled ones only; "$default" for the
                                                        // default; rule -1 is the accept rule
};

struct BisonReport {
  std::vector<BisonRule> rules;  // index = rule number; rule 0 is $accept: start $end
  std::vector<BisonTerminal> terminals;
  std::vector<BisonNonterminal> nonterminals;  // in symbol-number order; $accept first
  std::vector<BisonState> states;              // index = state number
};

BisonReport ReadBisonReport(std::string_view xml);
