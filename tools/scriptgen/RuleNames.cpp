/*
 * Derives C++ names for a grammar's rules and checks that the grammar still matches bison's
 * report. NameRules groups rules by left-hand side in first-seen order; for each rule,
 * NamePositions names the right-hand positions and AlternativeName joins those names. Every name
 * passes through CheckName, which refuses non-identifiers, C++ keywords and the generated code's
 * own names. Any failure throws through Fail with the grammar line and the rule's text.
 */
#include "tools/scriptgen/RuleNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string_view>

namespace {

// ORDER: sorted, for the binary search.
constexpr std::array<std::string_view, 92> kKeywords{
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char16_t",    "char32_t",
    "char8_t",       "class",       "co_await",
    "co_return",     "co_yield",    "compl",
    "concept",       "const",       "const_cast",
    "consteval",     "constexpr",   "constinit",
    "continue",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq"};

// The names the generated namespaces hold besides the rules' own.
constexpr std::array<std::string_view, 2> kGeneratedNames{"kAlternative", "kAlternatives"};

[[noreturn]] void Fail(const GrammarRule& rule, const std::string& what) {
  throw std::runtime_error("grammar line " + std::to_string(rule.line) + ": " + RuleText(rule) +
                           ": " + what);
}

void CheckName(const GrammarRule& rule, const std::string& name) {
  if (!IsUsableCppName(name)) Fail(rule, name + " is no usable C++ name");
  if (std::find(kGeneratedNames.begin(), kGeneratedNames.end(), name) != kGeneratedNames.end()) {
    Fail(rule, name + " is a name the generated code uses itself");
  }
}

// Counts unlabelled uses first, so only repeated names are numbered. For colour colour[x] colour
// '{', colour's count is 2, giving colour_1, x, colour_2, and '{' is skipped. A label that matches
// a derived name, such as colour[colour_1] colour colour, is caught by the duplicate check.
std::vector<NamedPosition> NamePositions(const GrammarRule& rule) {
  std::map<std::string, int> unlabelled;  // how often each symbol occurs without a label
  for (const auto& symbol : rule.rhs) {
    if (symbol.label.empty() && !symbol.IsLiteral()) ++unlabelled[symbol.name];
  }
  std::map<std::string, int> seen;
  std::vector<NamedPosition> positions;
  for (std::size_t i = 0; i < rule.rhs.size(); ++i) {
    const GrammarSymbol& symbol = rule.rhs[i];
    std::string name = symbol.label;
    if (name.empty() && !symbol.IsLiteral()) {
      name = symbol.name;
      if (unlabelled[symbol.name] > 1) name += "_" + std::to_string(++seen[symbol.name]);
    }
    if (name.empty()) continue;
    CheckName(rule, name);
    for (const auto& earlier : positions) {
      if (earlier.name == name) Fail(rule, "two symbols named " + name);
    }
    positions.push_back({name, static_cast<int>(i)});
  }
  return positions;
}

// A rule whose right side holds only unlabelled literals has no name and is refused.
std::string AlternativeName(const GrammarRule& rule, const std::vector<NamedPosition>& positions) {
  if (rule.rhs.empty()) return "empty";
  std::string name;
  for (const auto& position : positions) name += (name.empty() ? "" : "_") + position.name;
  if (name.empty()) Fail(rule, "no symbol to name the rule by; label one");
  return name;
}

}  // namespace

// Characters are tested as unsigned char, so bytes above 127 never reach the character-class
// functions as negative values.
bool IsUsableCppName(std::string_view name) {
  const bool identifier =
      !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
      std::all_of(name.begin(), name.end(),
                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return identifier && !std::binary_search(kKeywords.begin(), kKeywords.end(), name);
}

std::vector<NamedRule> NameRules(const std::vector<GrammarRule>& rules) {
  std::vector<NamedRule> named;
  std::map<std::string, std::size_t> indexOf;
  for (const auto& rule : rules) {
    // The left-hand side is checked once, on its first rule. Alternative numbers count from 0
    // within it, the same way ParserTableBuilder counts alternatives when the two rule orders
    // agree.
    const auto [it, added] = indexOf.emplace(rule.lhs, named.size());
    if (added) {
      CheckName(rule, rule.lhs);
      named.push_back({rule.lhs, {}});
    }
    NamedRule& entry = named[it->second];
    NamedAlternative alternative;
    alternative.positions = NamePositions(rule);
    alternative.name = AlternativeName(rule, alternative.positions);
    alternative.number = static_cast<int>(entry.alternatives.size());
    alternative.text = RuleText(rule);
    // A rule named "empty" by its own symbol also collides here with a %empty alternative.
    for (const auto& earlier : entry.alternatives) {
      if (earlier.name == alternative.name) {
        Fail(rule, "named " + alternative.name + " like the rule \"" + earlier.text +
                       "\"; label a symbol to tell them apart");
      }
    }
    entry.alternatives.push_back(std::move(alternative));
  }
  return named;
}

void CheckRulesMatchReport(const std::vector<GrammarRule>& rules, const BisonReport& report) {
  // The report has one extra rule, rule 0 for $accept, so grammar rule i is report rule i + 1.
  if (rules.size() + 1 != report.rules.size()) {
    throw std::runtime_error("the grammar has " + std::to_string(rules.size()) +
                             " rules, bison's report " + std::to_string(report.rules.size() - 1) +
                             ": is the report out of date?");
  }
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const BisonRule& reported = report.rules[i + 1];
    std::vector<std::string> symbols;
    for (const auto& symbol : rules[i].rhs) symbols.push_back(symbol.name);
    // Only symbol names are compared, because the report carries no labels, so relabelling never
    // trips this check.
    if (reported.lhs != rules[i].lhs || reported.rhs != symbols) {
      Fail(rules[i], "bison's report has rule " + std::to_string(reported.number) + " as " +
                         reported.lhs + " with other symbols: is the report out of date?");
    }
  }
}
