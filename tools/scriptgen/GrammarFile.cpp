/*
 * Reads the rules of a bison grammar file into GrammarRule values, one per alternative, and prints
 * a rule back as text. Scanner turns the text into tokens, passing over white space, comments and
 * "%{ %}" code, and keeps only the tokens between the first and second "%%". RuleReader then walks
 * those tokens into rules. Action blocks in rules are refused; a left-hand side's label and the
 * operands of %prec, %dprec and %merge are passed over, and only labels on symbols are kept. Every
 * problem throws std::runtime_error naming the grammar line.
 */
#include "tools/scriptgen/GrammarFile.h"

#include <cctype>
#include <cstddef>
#include <stdexcept>

namespace {

enum class Kind { kName, kLiteral, kLabel, kColon, kBar, kSemicolon, kDirective, kAction, kTag };

struct Token {
  Kind kind;
  std::string text;
  int line;
};

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("grammar line " + std::to_string(line) + ": " + what);
}

// '.' and '-' count as name characters, so "a.b" and "x-y" are single names.
bool NameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

// Splits the grammar into tokens: the declarations up to the first "%%" are read only to be
// passed over, so the tokens are those of the rules section.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::vector<Token> RulesSection() {
    bool inRules = false;
    std::vector<Token> tokens;
    for (;;) {
      SkipBlanks();
      if (at_ >= text_.size()) break;
      // The first "%%" opens the rules; the second ends scanning, so the epilogue's code is never
      // tokenized.
      if (text_.substr(at_, 2) == "%%") {
        at_ += 2;
        if (inRules) break;  // the epilogue is code
        inRules = true;
        continue;
      }
      if (text_.substr(at_, 2) == "%{") {  // prologue code
        const std::size_t end = text_.find("%}", at_);
        if (end == std::string_view::npos) Fail(line_, "%{ without %}");
        Advance(end + 2 - at_);
        continue;
      }
      // Declarations are still tokenized, and the tokens thrown away, so their braces and quotes
      // are passed over correctly.
      Token token = Read();
      if (inRules) tokens.push_back(std::move(token));
    }
    if (!inRules) Fail(line_, "no rules section (%%)");
    return tokens;
  }

 private:
  // Counts the newlines it passes for line numbers, and stops at the end of the text.
  void Advance(std::size_t count) {
    for (std::size_t i = 0; i < count && at_ < text_.size(); ++i, ++at_) {
      if (text_[at_] == '\n') ++line_;
    }
  }

  void SkipBlanks() {
    for (;;) {
      if (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
        Advance(1);
      } else if (text_.substr(at_, 2) == "/*") {
        const std::size_t end = text_.find("*/", at_ + 2);
        if (end == std::string_view::npos) Fail(line_, "comment without its end");
        Advance(end + 2 - at_);
      } else if (text_.substr(at_, 2) == "//") {
        // A line comment runs to its newline, or to the end of the text.
        Advance(text_.find('\n', at_) == std::string_view::npos ? text_.size() - at_
                                                                : text_.find('\n', at_) - at_);
      } else {
        return;
      }
    }
  }

  // From the opening character to its closing one, backslash escapes passed over.
  std::string Quoted(char close) {
    const int line = line_;
    std::size_t end = at_ + 1;
    // A backslash skips the next character, so '\'' does not close early; a newline before the
    // closing character makes the literal unterminated.
    while (end < text_.size() && text_[end] != close && text_[end] != '\n') {
      end += text_[end] == '\\' ? 2 : 1;
    }
    if (end >= text_.size() || text_[end] != close) Fail(line, "unterminated literal");
    // The token keeps its delimiters, so literals are names such as "'+'".
    std::string quoted(text_.substr(at_, end + 1 - at_));
    Advance(end + 1 - at_);
    return quoted;
  }

  // Braced code (declarations such as %code and %union); nested braces are counted.
  void SkipBraced() {
    const int line = line_;
    int depth = 0;
    // Entered on '{', so depth is 1 after the first step and the loop stops on the matching '}'.
    do {
      if (at_ >= text_.size()) Fail(line, "braced code without its end");
      if (text_[at_] == '{') ++depth;
      if (text_[at_] == '}') --depth;
      Advance(1);
    } while (depth > 0);
  }

  Token Read() {
    const int line = line_;
    const char c = text_[at_];
    const auto single = [&](Kind kind) {
      Advance(1);
      return Token{kind, std::string(1, c), line};
    };
    switch (c) {
      case ':':
        return single(Kind::kColon);
      case '|':
        return single(Kind::kBar);
      case ';':
        return single(Kind::kSemicolon);
      case '\'':
      case '"':
        return {Kind::kLiteral, Quoted(c), line};
      case '[': {
        const std::string label = Quoted(']');
        // The brackets are stripped: "[left]" gives "left".
        return {Kind::kLabel, label.substr(1, label.size() - 2), line};
      }
      case '<': {
        const std::string tag = Quoted('>');
        return {Kind::kTag, tag, line};
      }
      case '{':
        SkipBraced();
        return {Kind::kAction, "{...}", line};
      default:
        break;
    }
    // '%' followed by name characters makes a directive such as "%prec"; a lone '%' becomes the
    // directive "%".
    if (c == '%' || NameChar(c)) {
      std::size_t end = at_ + 1;
      while (end < text_.size() && NameChar(text_[end])) ++end;
      Token token{c == '%' ? Kind::kDirective : Kind::kName,
                  std::string(text_.substr(at_, end - at_)), line};
      Advance(end - at_);
      return token;
    }
    Fail(line, std::string("unexpected character '") + c + "'");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// Reads the rules from the tokens of the rules section.
class RuleReader {
 public:
  explicit RuleReader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::vector<GrammarRule> Rules() {
    std::vector<GrammarRule> rules;
    while (at_ < tokens_.size()) {
      if (!StartsGroup()) Fail(tokens_[at_].line, "a rule starts with \"name:\"");
      const std::string lhs = tokens_[at_].text;
      // Steps over the name, the optional label and the colon; StartsGroup has made sure the next
      // token exists.
      at_ += tokens_[at_ + 1].kind == Kind::kLabel ? 3 : 2;
      for (;;) {
        rules.push_back(Alternative(lhs));
        if (at_ < tokens_.size() && tokens_[at_].kind == Kind::kBar) {
          ++at_;
          continue;
        }
        // The ';' after the last alternative is optional.
        if (at_ < tokens_.size() && tokens_[at_].kind == Kind::kSemicolon) ++at_;
        break;
      }
    }
    return rules;
  }

 private:
  // "name:" or "name[label]:" begins the rules of a left-hand side (the ';' before it is optional).
  bool StartsGroup() const {
    if (at_ + 1 >= tokens_.size() || tokens_[at_].kind != Kind::kName) return false;
    std::size_t colon = at_ + 1;
    if (tokens_[colon].kind == Kind::kLabel) ++colon;
    return colon < tokens_.size() && tokens_[colon].kind == Kind::kColon;
  }

  GrammarRule Alternative(const std::string& lhs) {
    GrammarRule rule;
    rule.lhs = lhs;
    // The line of the alternative's first token, or of the last token for an empty alternative at
    // the very end.
    rule.line =
        at_ < tokens_.size() ? tokens_[at_].line : (tokens_.empty() ? 0 : tokens_.back().line);
    bool empty = false;
    // Stops at the next "name:", so a group may end without ';'.
    while (at_ < tokens_.size() && !StartsGroup()) {
      const Token& token = tokens_[at_];
      if (token.kind == Kind::kBar || token.kind == Kind::kSemicolon) break;
      ++at_;
      switch (token.kind) {
        case Kind::kName:
        case Kind::kLiteral: {
          GrammarSymbol symbol{token.text, {}};
          if (at_ < tokens_.size() && tokens_[at_].kind == Kind::kLabel) {
            symbol.label = tokens_[at_++].text;
          }
          rule.rhs.push_back(std::move(symbol));
          break;
        }
        case Kind::kDirective:
          Directive(token);
          // %empty is only noted here and checked once the whole alternative is read.
          empty = empty || token.text == "%empty";
          break;
        case Kind::kAction:
          Fail(token.line,
               "an action block in the rules of " + lhs + " (reductions go to the script actions)");
        default:
          Fail(token.line, "unexpected \"" + token.text + "\" in the rules of " + lhs);
      }
    }
    if (empty && !rule.rhs.empty()) Fail(rule.line, "%empty in a rule of " + lhs + " with symbols");
    return rule;
  }

  // The directives a rule may carry: %empty, %prec SYMBOL, %dprec N, %merge <tag>.
  void Directive(const Token& token) {
    if (token.text == "%empty") return;
    // The operand is skipped without checking its kind.
    if ((token.text == "%prec" || token.text == "%dprec" || token.text == "%merge") &&
        at_ < tokens_.size()) {
      ++at_;
      return;
    }
    Fail(token.line, "unexpected " + token.text + " in a rule");
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<GrammarRule> ReadGrammarRules(std::string_view text) {
  return RuleReader(Scanner(text).RulesSection()).Rules();
}

// Writes "expr: expr[left] '+' expr", and "list: %empty" for a rule without symbols.
std::string RuleText(const GrammarRule& rule) {
  std::string text = rule.lhs + ":";
  for (const auto& symbol : rule.rhs) {
    text += " " + symbol.name;
    if (!symbol.label.empty()) text += "[" + symbol.label + "]";
  }
  if (rule.rhs.empty()) text += " %empty";
  return text;
}
