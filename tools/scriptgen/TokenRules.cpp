/*
 * Reads a scanner's token-rule file line by line into a TokenRuleFile. Blank and '#' lines are
 * skipped, '%condition NAME' lines add start conditions, and every other line becomes a rule. A
 * rule line holds an optional '<a,b>' condition list, then a pattern that PatternEnd cuts off at
 * the first unquoted white space, then an action: skip, begin or token. PatternParser turns the
 * pattern into a RegexNode tree by recursive descent (alternative, concatenation, repetition,
 * atom), and MatchesEmpty then rejects patterns that could match nothing. A condition must be
 * declared above any rule that names it, because names resolve against the list read so far.
 */
#include "tools/scriptgen/TokenRules.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

class PatternParser {
 public:
  PatternParser(std::string_view text, int line) : text_(text), line_(line) {}

  // Parses the whole text as an alternative. Alternative stops at a ')' without consuming it, so
  // anything left over, such as an unmatched ')', is reported here.
  RegexNode Parse() {
    RegexNode node = Alternative();
    if (pos_ != text_.size()) Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return node;
  }

 private:
  // Errors carry the line of the rule file, not a position inside the pattern.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("line " + std::to_string(line_) + ": pattern: " + what);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Precondition: !AtEnd(); callers test that first.
  char Peek() const { return text_[pos_]; }

  static RegexNode Chars(std::bitset<256> set) {
    RegexNode node;
    node.kind = RegexNode::Kind::kChars;
    node.chars = set;
    return node;
  }

  // Builds a unary node (star, plus, optional, repeat) that owns its one child; for kRepeat the
  // caller sets min and max afterwards.
  static RegexNode Wrap(RegexNode::Kind kind, RegexNode child) {
    RegexNode node;
    node.kind = kind;
    node.children.push_back(std::move(child));
    return node;
  }

  // Called with pos_ just past a backslash. n, t, r and 0 map to control characters, and any other
  // character stands for itself, so a backslash before a quote gives a quote. The result is a byte
  // value 0–255, usable as a bitset index.
  int Escape() {
    if (AtEnd()) Fail("lone backslash");
    const char c = text_[pos_++];
    switch (c) {
      case 'n':
        return '\n';
      case 't':
        return '\t';
      case 'r':
        return '\r';
      case '0':
        return 0;
      default:
        return static_cast<unsigned char>(c);
    }
  }

  // Parses concatenations separated by '|'. A single branch is returned unwrapped, so a
  // kAlternative node always has at least two children.
  RegexNode Alternative() {
    RegexNode first = Concatenation();
    if (AtEnd() || Peek() != '|') return first;
    RegexNode node;
    node.kind = RegexNode::Kind::kAlternative;
    node.children.push_back(std::move(first));
    while (!AtEnd() && Peek() == '|') {
      ++pos_;
      node.children.push_back(Concatenation());
    }
    return node;
  }

  // Collects repetitions until '|', ')' or the end. An empty branch, as in 'a|' or '()', fails. A
  // single item is returned as it is, so a kConcat built here has two or more children.
  RegexNode Concatenation() {
    RegexNode node;
    node.kind = RegexNode::Kind::kConcat;
    while (!AtEnd() && Peek() != '|' && Peek() != ')') node.children.push_back(Repetition());
    if (node.children.empty()) Fail("empty alternative");
    if (node.children.size() == 1) return std::move(node.children.front());
    return node;
  }

  // Reads a decimal repeat bound and fails as soon as it passes 255, so '{300}' fails on its third
  // digit and a long digit run cannot overflow int.
  int Count() {
    if (AtEnd() || !std::isdigit(static_cast<unsigned char>(Peek()))) Fail("count expected");
    int value = 0;
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > 255) Fail("count too large");
    }
    return value;
  }

  // Applies postfix operators left to right, any number of them, so 'a+?' becomes
  // Optional(Plus(a)).
  RegexNode Repetition() {
    RegexNode node = Atom();
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '*') {
        ++pos_;
        node = Wrap(RegexNode::Kind::kStar, std::move(node));
      } else if (c == '+') {
        ++pos_;
        node = Wrap(RegexNode::Kind::kPlus, std::move(node));
      } else if (c == '?') {
        ++pos_;
        node = Wrap(RegexNode::Kind::kOptional, std::move(node));
      } else if (c == '{') {
        ++pos_;
        // '{n}' means exactly n and '{n,m}' between n and m; '{0}' and '{3,2}' fail, while '{0,2}'
        // is accepted.
        const int min = Count();
        int max = min;
        if (!AtEnd() && Peek() == ',') {
          ++pos_;
          max = Count();
        }
        if (AtEnd() || Peek() != '}') Fail("'}' expected");
        ++pos_;
        if (max < min || max == 0) Fail("bad repeat count");
        node = Wrap(RegexNode::Kind::kRepeat, std::move(node));
        node.min = min;
        node.max = max;
      } else {
        break;
      }
    }
    return node;
  }

  // Called after the opening quote, and consumes the closing one. Each character, escaped or not,
  // becomes a one-byte kChars node, so "ab" yields Concat(a, b) and a one-character string is a
  // bare kChars node.
  RegexNode Literal() {
    RegexNode node;
    node.kind = RegexNode::Kind::kConcat;
    for (;;) {
      if (AtEnd()) Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') break;
      std::bitset<256> one;
      one.set(c == '\\' ? Escape() : static_cast<unsigned char>(c));
      node.children.push_back(Chars(one));
    }
    if (node.children.empty()) Fail("empty string");
    if (node.children.size() == 1) return std::move(node.children.front());
    return node;
  }

  // Called after '['; a leading '^' negates. Each member is one byte or a range low-high. A '-'
  // just before ']' is a literal, because a range needs a character other than ']' after the dash:
  // '[a-c-]' holds a, b, c and '-'. '[]' closes at once and fails as empty.
  RegexNode Class() {
    std::bitset<256> set;
    const bool negate = !AtEnd() && Peek() == '^';
    if (negate) ++pos_;
    for (;;) {
      if (AtEnd()) Fail("unterminated class");
      char c = text_[pos_++];
      if (c == ']') break;
      int low = c == '\\' ? Escape() : static_cast<unsigned char>(c);
      int high = low;
      if (pos_ + 1 < text_.size() && Peek() == '-' && text_[pos_ + 1] != ']') {
        ++pos_;
        c = text_[pos_++];
        high = c == '\\' ? Escape() : static_cast<unsigned char>(c);
        if (high < low) Fail("bad range");
      }
      for (int b = low; b <= high; ++b) set.set(static_cast<std::size_t>(b));
    }
    // Negation flips all 256 bits, so '[^a]' includes newline, unlike '.'.
    if (negate) set.flip();
    if (set.none()) Fail("empty class");
    return Chars(set);
  }

  // Precondition: not at end, which Concatenation guarantees. Consumes the first character and
  // dispatches on it.
  RegexNode Atom() {
    const char c = text_[pos_++];
    switch (c) {
      case '"':
        return Literal();
      case '[':
        return Class();
      // '.' matches every byte except newline.
      case '.': {
        std::bitset<256> any;
        any.set();
        any.reset('\n');
        return Chars(any);
      }
      // Parentheses only group: the inner tree comes back without a wrapper node.
      case '(': {
        RegexNode inner = Alternative();
        if (AtEnd() || Peek() != ')') Fail("')' expected");
        ++pos_;
        return inner;
      }
      case '\\': {
        std::bitset<256> one;
        one.set(static_cast<std::size_t>(Escape()));
        return Chars(one);
      }
      // A quantifier that opens a branch, as in '(*a)', has no operand and fails here.
      case '*':
      case '+':
      case '?':
      case '{':
      case '|':
      case ')':
        Fail(std::string("operator '") + c + "' without operand");
      // Any other character, an unquoted letter for instance, matches itself.
      default: {
        std::bitset<256> one;
        one.set(static_cast<unsigned char>(c));
        return Chars(one);
      }
    }
  }

  // A view into the rule line, which must outlive the parser.
  std::string_view text_;
  int line_;
  std::size_t pos_ = 0;
};

// The pattern runs up to the first white space outside quotes, classes and escapes.
std::size_t PatternEnd(std::string_view line) {
  // A backslash skips the next character in every state, so an escaped space does not end the
  // pattern and an escaped ']' does not close a class.
  bool quoted = false;
  bool inClass = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\') {
      ++i;
    } else if (inClass) {
      if (c == ']') inClass = false;
    } else if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[') {
      inClass = true;
    } else if (c == ' ' || c == '\t') {
      return i;
    }
  }
  return line.size();
}

// A condition's number is twice its index: INITIAL is 0, the first %condition 2, the next 4. Only
// conditions declared above the current line are found.
int ConditionNumber(const TokenRuleFile& file, const std::string& name, int line) {
  for (std::size_t k = 0; k < file.conditions.size(); ++k) {
    if (file.conditions[k] == name) return static_cast<int>(2 * k);
  }
  throw std::runtime_error("line " + std::to_string(line) + ": unknown condition " + name);
}

}  // namespace

// Works recursively. A concatenation matches empty text when all its parts do, an alternative when
// any branch does, star and optional always, and plus when its child does.
bool MatchesEmpty(const RegexNode& node) {
  switch (node.kind) {
    case RegexNode::Kind::kChars:
      return false;
    case RegexNode::Kind::kConcat:
      for (const auto& child : node.children) {
        if (!MatchesEmpty(child)) return false;
      }
      return true;
    case RegexNode::Kind::kAlternative:
      for (const auto& child : node.children) {
        if (MatchesEmpty(child)) return true;
      }
      return false;
    case RegexNode::Kind::kStar:
    case RegexNode::Kind::kOptional:
      return true;
    case RegexNode::Kind::kPlus:
    case RegexNode::Kind::kRepeat:
      return MatchesEmpty(node.children.front());
  }
  return false;
}

TokenRuleFile ReadTokenRules(std::string_view text) {
  TokenRuleFile file;
  // INITIAL comes first so that it gets number 0, the default for rules without a list.
  file.conditions.push_back("INITIAL");
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Drops a trailing carriage return so that files with CRLF line ends read the same.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
    };

    if (line.front() == '%') {
      std::istringstream words{std::string(line)};
      std::string directive, name, extra;
      words >> directive >> name;
      // The line must be exactly '%condition NAME'; a third word fails.
      if (directive != "%condition" || name.empty() || (words >> extra)) fail("bad directive");
      file.conditions.push_back(name);
      continue;
    }

    TokenRule rule;
    // Rules are numbered from 1 in file order; only rule lines count.
    rule.number = static_cast<int>(file.rules.size()) + 1;
    rule.line = lineNumber;
    // Without a list the rule is active in INITIAL (0) alone. Names in the list are not trimmed,
    // so '<A, B>' looks up ' B' and fails.
    if (line.front() == '<') {
      const auto close = line.find('>');
      if (close == std::string_view::npos) fail("unterminated condition list");
      std::string names{line.substr(1, close - 1)};
      std::istringstream list{names};
      std::string name;
      while (std::getline(list, name, ','))
        rule.conditions.push_back(ConditionNumber(file, name, lineNumber));
      if (rule.conditions.empty()) fail("empty condition list");
      line.remove_prefix(close + 1);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    } else {
      rule.conditions.push_back(0);
    }

    // The parser sees only the pattern's text; the words after it are the action.
    const auto end = PatternEnd(line);
    rule.pattern = PatternParser(line.substr(0, end), lineNumber).Parse();
    if (MatchesEmpty(rule.pattern)) fail("pattern matches the empty text");

    // Up to three words follow the pattern: verb, argument and value. Any fourth word is an error.
    std::istringstream words{std::string(line.substr(end))};
    std::string verb, argument, value, extra;
    words >> verb >> argument >> value >> extra;
    if (!extra.empty()) fail("too many words");
    if (verb == "skip") {
      if (!argument.empty()) fail("skip takes nothing");
      rule.action = LexAction::kSkip;
    } else if (verb == "begin") {
      if (argument.empty() || !value.empty()) fail("begin takes one condition");
      rule.action = LexAction::kBegin;
      rule.beginCondition = ConditionNumber(file, argument, lineNumber);
    } else if (verb == "token") {
      if (argument.empty()) fail("token name expected");
      rule.action = LexAction::kToken;
      rule.token = argument;
      // A missing value kind is allowed and leaves kNone; otherwise the word must match an entry
      // of kLexValueNames.
      bool known = value.empty();
      for (const auto& entry : kLexValueNames) {
        if (entry.name == value) {
          rule.value = entry.value;
          known = true;
        }
      }
      if (!known) fail("unknown value kind " + value);
    } else {
      fail("action expected (skip, begin, token)");
    }
    file.rules.push_back(std::move(rule));
  }
  // A file with conditions but no rule lines is rejected as well.
  if (file.rules.empty()) throw std::runtime_error("no rules");
  return file;
}
