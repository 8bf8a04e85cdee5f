/*
 * Splits an in-memory text into tokens for a small header-like language: words and keywords,
 * strings, quoted text, integers and reals, comparison and assignment operators, braces and
 * semicolons. Blanks and comments are skipped. SetText or OpenResource loads the text and resets
 * the position and line count. Each NextToken call then reads one token through Get, Unget and
 * Peek, stores its kind in token_ and returns it. The token's text goes in text_ and a number's
 * value in integer_ or real_. Any other character comes back as its own code.
 */
#include "core/data/HeaderTokenizer.h"

#include <charconv>
#include <limits>

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsWordChar(int c) { return IsLetter(c) || IsDigit(c) || c == '!' || c == '#' || c == '_'; }

struct Keyword {
  std::string_view word;
  int token;
};
constexpr Keyword kKeywords[] = {
    {"if", HeaderTokenizer::kIf},
    {"const", HeaderTokenizer::kConst},
    {"int", HeaderTokenizer::kInt},
    {"#define", HeaderTokenizer::kDefine},
    {"#ifndef", HeaderTokenizer::kIfndef},
    {"#endif", HeaderTokenizer::kEndif},
    {"#include", HeaderTokenizer::kInclude},
    {"#ifdef", HeaderTokenizer::kIfdef},
    {"#else", HeaderTokenizer::kElse},
    {"loop", HeaderTokenizer::kLoop},
};

}  // namespace

void HeaderTokenizer::SetText(std::string_view text, std::string_view inputName) {
  input_.assign(text);
  name_.assign(inputName);
  pos_ = 0;
  line_ = 1;
  token_ = kEnd;
  text_.clear();
  integer_ = 0;
  real_ = 0;
}

bool HeaderTokenizer::OpenResource(
    std::string_view entryName,
    const std::function<std::optional<std::string>(std::string_view)>& fetch) {
  const std::optional<std::string> text = fetch ? fetch(entryName) : std::nullopt;
  if (!text) return false;
  SetText(*text, entryName);
  return true;
}

// Reading past the end gives kEof every time: with 5 characters, Get at 5 returns kEof and moves
// to 6, Unget goes back to 5, and the next Get again returns kEof.
int HeaderTokenizer::Get() {
  if (pos_ >= input_.size()) {
    ++pos_;  // so that Unget after the end stays at the end
    return kEof;
  }
  return static_cast<unsigned char>(input_[pos_++]);
}

void HeaderTokenizer::Unget() {
  if (pos_ > 0) --pos_;
}

int HeaderTokenizer::Peek() {
  const int c = Get();
  Unget();
  return c;
}

void HeaderTokenizer::Append(int c) {
  // Token text is capped at kMaxTokenText characters; later characters are still consumed but
  // dropped.
  if (text_.size() < kMaxTokenText) text_.push_back(static_cast<char>(c));
}

int HeaderTokenizer::NextToken() {
  int c;
  for (;;) {
    c = Get();
    while (IsSpace(c)) {
      if (c == '\n') ++line_;
      c = Get();
    }
    if (c != '/') break;
    const int next = Get();
    if (next == '/') {
      // With commentSkip_ set, only the two slashes are dropped: the character after them starts
      // the token, and the rest of the line is read as normal text.
      if (commentSkip_) {
        c = Get();
        break;
      }
      for (c = Get(); c != '\n' && c != kEof; c = Get()) {
      }
      if (c == '\n') ++line_;
      continue;
    }
    if (next == '*') {
      int prev = 0;
      // An unclosed block comment runs to the end, and the next loop pass then returns kEnd.
      for (c = Get(); c != kEof && !(prev == '*' && c == '/'); prev = c, c = Get())
        if (c == '\n') ++line_;
      continue;
    }
    // Puts back the character after the slash, so '/' itself is returned as its character code.
    Unget();
    break;  // a plain '/'
  }

  if (c == kEof) {
    text_.clear();
    return token_ = kEnd;
  }
  if (c == '"') {
    ReadString();
    return token_ = kString;
  }
  if (c == '\'') {
    ReadQuoted();
    return token_ = kQuoted;
  }
  // A sign always starts a number, so "-" alone is integer 0 and "- 5" gives two tokens.
  if (IsDigit(c) || c == '+' || c == '-') {
    ReadNumber(c);
    return token_;
  }
  // '!' followed by '=' is an operator; any other '!' starts a word.
  if (c == '!' && Peek() == '=') {
    Get();
    text_ = "!=";
    return token_ = kNotEqual;
  }
  if (c == '=' || c == '<' || c == '>') {
    const bool withEqual = Peek() == '=';
    if (withEqual) Get();
    text_.assign(1, static_cast<char>(c));
    if (withEqual) text_.push_back('=');
    switch (c) {
      case '=':
        return token_ = withEqual ? kEqualEqual : kAssign;
      case '<':
        return token_ = withEqual ? kLessEqual : kLess;
      default:
        return token_ = withEqual ? kGreaterEqual : kGreater;
    }
  }
  if (c == '&') {
    text_ = "&";
    const int next = Get();
    // Whatever character follows '&', a blank included, is consumed into its text.
    if (next != kEof) text_.push_back(static_cast<char>(next));
    return token_ = kAmpersand;
  }
  if (c == '{') return token_ = kLeftBrace;
  if (c == '}') return token_ = kRightBrace;
  if (c == ';') return token_ = kSemicolon;
  if (IsLetter(c) || c == '!' || c == '#') {
    ReadWord(c);
    // Keywords must match exactly, case included; "#define" is one word because '#' can start a
    // word.
    for (const auto& keyword : kKeywords)
      if (keyword.word == text_) return token_ = keyword.token;
    return token_ = kWord;
  }
  return token_ = c;
}

void HeaderTokenizer::ReadString() {
  text_.clear();
  for (int c = Get(); c != kEof && c != '"'; c = Get()) {
    if (c == '\\') {
      const int next = Get();
      // Only \", \\, \n and \r are decoded; any other pair keeps the backslash, and the character
      // after it is read as usual, so \t stays two characters.
      if (next == '"')
        c = '"';
      else if (next == '\\')
        c = '\\';
      else if (next == 'n')
        c = '\n';
      else if (next == 'r')
        c = '\r';
      else
        Unget();  // keep the backslash; the next character is read as usual
    }
    Append(c);
  }
}

void HeaderTokenizer::ReadQuoted() {
  text_.clear();
  // There are no escapes here: quoted text ends at the first single quote or at the end of the
  // input.
  for (int c = Get(); c != kEof && c != '\''; c = Get()) Append(c);
}

void HeaderTokenizer::ReadNumber(int first) {
  text_.assign(1, static_cast<char>(first));
  bool real = false;
  int prev = first;
  for (int c = Get();; c = Get()) {
    if (IsDigit(c)) {
      Append(c);
    } else if (c == '.' && !real && IsDigit(prev)) {
      real = true;
      Append(c);
    } else {
      Unget();
      break;
    }
    prev = c;
  }
  if (real) {
    double value = 0;
    // from_chars does not take a leading '+', so it is skipped, while a '-' is parsed.
    std::from_chars(text_.data() + (text_[0] == '+' ? 1 : 0), text_.data() + text_.size(), value);
    real_ = value;
    token_ = kReal;
    return;
  }
  // Integer conversion: a sign alone is 0, and values beyond 32 bits saturate.
  long long value = 0;
  for (char ch : text_) {
    if (!IsDigit(ch)) continue;
    value = value * 10 + (ch - '0');
    // Past the 32-bit maximum the value is held at max + 1 so it stops growing, and the clamps
    // below turn it into max or min by sign: "99999999999" gives 2147483647, and "-2147483648"
    // stays exact.
    if (value > std::numeric_limits<std::int32_t>::max())
      value = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  }
  if (text_[0] == '-') value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    value = std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    value = std::numeric_limits<std::int32_t>::min();
  integer_ = static_cast<std::int32_t>(value);
  token_ = kInteger;
}

void HeaderTokenizer::ReadWord(int first) {
  text_.assign(1, static_cast<char>(first));
  for (int c = Get();; c = Get()) {
    // Word characters are letters, digits, '!', '#' and '_'; the first other character is put
    // back.
    if (!IsWordChar(c)) {
      Unget();
      break;
    }
    Append(c);
  }
}
