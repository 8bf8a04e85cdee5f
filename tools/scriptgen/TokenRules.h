#pragma once
// The token-rule file of a scanner: start conditions and rules in priority order, each a pattern
// (parsed into a small regular-expression tree) with what the scanner does when it matches.
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/script/ScriptLexRule.h"

struct RegexNode {
  enum class Kind { kChars, kConcat, kAlternative, kStar, kPlus, kOptional, kRepeat };
  Kind kind = Kind::kChars;
  std::bitset<256> chars;           // kChars
  std::vector<RegexNode> children;  // the operands
  int min = 0;                      // kRepeat
  int max = 0;
};

struct TokenRule {
  int number = 0;               // 1, 2, ... in file order
  int line = 0;                 // in the rule file, for messages
  std::vector<int> conditions;  // start-condition numbers (0, 2, 4 ...)
  RegexNode pattern;
  LexAction action = LexAction::kSkip;
  LexValue value = LexValue::kNone;
  std::string token;       // kToken: a token name, or a character literal such as '<'
  int beginCondition = 0;  // kBegin
};

struct TokenRuleFile {
  std::vector<std::string> conditions;  // index k is start condition 2k; "INITIAL" first
  std::vector<TokenRule> rules;
};

// Throws std::runtime_error with the line number on a malformed file.
TokenRuleFile ReadTokenRules(std::string_view text);

// Whether the pattern matches the empty text.
bool MatchesEmpty(const RegexNode& node);
