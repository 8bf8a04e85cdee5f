/*
 * Feeds the generated DFA from a main text and at most one included entry, and turns each matched
 * rule's table row into a skip, a start-condition switch or a token with a ScriptValue. ReadChar
 * and PushBack both work on whichever text is active by moving its offset, so the longest-match
 * engine rewinds into the right text. An entry's end is read once as kEndOfEntry before the
 * inclusion is dropped and the main text resumes at its saved line. Read positions carry the
 * inclusion number, which keeps rising across Reset, so a position taken in an earlier inclusion
 * is refused. A named-text definition leaves a pending name that the next quoted token fills.
 */
#include "formengine/script/ScriptLexer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "formengine/script/ScriptLexRule.h"
#include "formengine/script/ScriptLexerTables.h"  // generated from ScriptTokens.rules

namespace {

// Decimal or hexadecimal digits as a number, held at the limit instead of overflowing.
std::int64_t DigitsValue(std::string_view digits, int base, std::int64_t limit) {
  // The value is checked against the limit after every digit, so it cannot overflow: with base 10
  // and limit 2147483647, "9999999999" returns the limit after its tenth digit.
  std::int64_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value = value * base + digit;
    if (value >= limit) return limit;
  }
  return value;
}

// The line (from 1) of an offset in a text.
int LineAt(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string_view Inner(std::string_view text) {
  // Texts shorter than two characters give an empty text instead of a negative length; a
  // three-character text "\"x\"" gives "x".
  return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view{};
}

}  // namespace

ScriptLexer::ScriptLexer() : yyflexer(ScriptLexerTables()) {}

void ScriptLexer::Reset(std::string_view text) {
  // inclusions_ is left as it is, so inclusion numbers handed out after this Reset never match a
  // ReadPosition taken before it.
  ResetScanner();
  // Without a NUL, find gives npos and substr keeps the whole text.
  main_.assign(text.substr(0, text.find('\0')));
  mainPosition_ = 0;
  hasText_ = true;
  included_.clear();
  includedName_.clear();
  includedPosition_ = 0;
  inclusion_ = 0;
  savedLine_ = 1;
  line_ = 1;
  ClearNamedTexts();
  value_ = std::monostate{};
  tokenCount_ = 0;
}

ScriptLexer::ReadPosition ScriptLexer::GetReadPosition() const {
  return inclusion_ != 0 ? ReadPosition{inclusion_, includedPosition_}
                         : ReadPosition{0, mainPosition_};
}

bool ScriptLexer::SetReadPosition(const ReadPosition& position) {
  // Refused: a position from an earlier or ended inclusion, or a main-text position while an entry
  // is being read; an accepted offset is clamped to its text and the line is recounted from the
  // start.
  if (position.inclusion != inclusion_) return false;
  if (inclusion_ != 0) {
    includedPosition_ = std::min(position.offset, included_.size());
    line_ = LineAt(included_, includedPosition_);
  } else {
    mainPosition_ = std::min(position.offset, main_.size());
    line_ = LineAt(main_, mainPosition_);
  }
  return true;
}

ScriptLexer::TextPosition ScriptLexer::TokenPosition() const {
  const std::string& text = inclusion_ != 0 ? included_ : main_;
  // After kEndOfEntry the entry's offset is one past its size, hence the min.
  const std::size_t end =
      std::min(inclusion_ != 0 ? includedPosition_ : mainPosition_, text.size());
  const std::size_t start = end - std::min(end, text_.size());
  const std::size_t newline = start == 0 ? std::string::npos : text.rfind('\n', start - 1);
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  return {LineAt(text, start), static_cast<int>(start - lineStart) + 1,
          inclusion_ != 0 ? includedName_ : std::string()};
}

bool ScriptLexer::BeginInclusion(std::string text, std::string name) {
  if (inclusion_ != 0) return false;
  included_ = std::move(text);
  includedName_ = std::move(name);
  // Without a NUL, find gives npos, which min turns into the full size.
  included_.resize(std::min(included_.size(), included_.find('\0')));
  includedPosition_ = 0;
  // Pre-incrementing gives each inclusion a number above 0, distinct from the main text's 0 and
  // from every earlier inclusion.
  inclusion_ = ++inclusions_;
  savedLine_ = line_;
  line_ = 1;
  return true;
}

void ScriptLexer::EndInclusion() {
  if (inclusion_ == 0) return;
  inclusion_ = 0;
  included_.clear();
  includedName_.clear();
  includedPosition_ = 0;
  line_ = savedLine_;
}

int ScriptLexer::ProgressPercent() const {
  if (!hasText_) return 0;
  // Counting the terminator keeps the divisor above 0 for an empty text.
  const double length = static_cast<double>(main_.size() + 1);  // with the terminator
  // Subtracting 0.5 before truncation: a fully read 99-character text gives 99*100/100-0.5 = 98.5,
  // shown as 98; position 0 gives -0.5, truncated to 0.
  return static_cast<int>(static_cast<double>(mainPosition_) * 100.0 / length - 0.5);
}

const std::string* ScriptLexer::NamedText(std::string_view name) const {
  // The latest definition of the name: the parts a screen includes number their texts each from
  // $1$, and a list refers to the definition just before it, not to another part's.
  for (auto it = namedTexts_.rbegin(); it != namedTexts_.rend(); ++it) {
    if (it->first == name) return &it->second;
  }
  return nullptr;
}

void ScriptLexer::ClearNamedTexts() {
  namedTexts_.clear();
  pendingName_.reset();
}

int ScriptLexer::NextToken() {
  const int token = yyflexer::NextToken();
  // The end of input (0) is not counted.
  if (token != 0) ++tokenCount_;
  return token;
}

int ScriptLexer::ReadChar() {
  if (inclusion_ != 0) {
    if (includedPosition_ < included_.size()) {
      const int c = static_cast<unsigned char>(included_[includedPosition_++]);
      if (c == '\n') ++line_;
      return c;
    }
    // After the entry's last character kEndOfEntry is returned once and the offset moves one past
    // the size; the next call drops the inclusion and reads on in the main text.
    if (includedPosition_ == included_.size()) {
      ++includedPosition_;
      return kEndOfEntry;
    }
    EndInclusion();
  }
  if (mainPosition_ < main_.size()) {
    const int c = static_cast<unsigned char>(main_[mainPosition_++]);
    if (c == '\n') ++line_;
    return c;
  }
  return kEndOfInput;
}

void ScriptLexer::PushBack(int c) {
  if (c == kEndOfInput) return;
  // Push-back rewinds the active text's offset instead of stacking the character, so pushed-back
  // characters are read again from the text itself; kEndOfEntry goes back too (offset size+1 to
  // size).
  std::size_t& position = inclusion_ != 0 ? includedPosition_ : mainPosition_;
  if (position == 0) return;
  --position;
  if (c == '\n') --line_;
}

void ScriptLexer::RunAction(int rule) {
  const auto rules = ScriptLexRules();
  // Rows are numbered from 1; a rule outside them returns no token, so the engine goes on scanning
  // as after a skip.
  if (rule < 1 || rule > static_cast<int>(rules.size())) return;
  const ScriptLexRule& row = rules[static_cast<std::size_t>(rule - 1)];
  switch (row.action) {
    case LexAction::kSkip:
      return;
    case LexAction::kBegin:
      BeginCondition(row.condition);
      return;
    case LexAction::kToken:
      // SetTokenValue is not run here, so a dropped definition leaves no pending name for the next
      // quoted text.
      if ((row.value == LexValue::kNamedDefinition || row.value == LexValue::kNamedList) &&
          !screenReaderMode_) {
        return;  // without a screen reader the named texts vanish
      }
      SetTokenValue(row.token, row);
      ReturnToken(row.token);
      return;
  }
}

void ScriptLexer::SetTokenValue(int token, const ScriptLexRule& rule) {
  const std::string_view text = text_;
  // Decimal values saturate at the 32-bit signed maximum, hexadecimal ones at the 32-bit unsigned
  // maximum.
  constexpr std::int64_t kIntLimit = std::numeric_limits<std::int32_t>::max();
  switch (rule.value) {
    case LexValue::kNone:
      value_ = std::monostate{};
      break;
    case LexValue::kInner:
      value_ = std::string(Inner(text));
      break;
    case LexValue::kQuoted:
      value_ = std::string(Inner(text));
      // A definition such as "$12$=" left the name "12"; this token's inner text becomes that
      // name's text, and the name is used up.
      if (pendingName_) {
        namedTexts_.emplace_back(std::move(*pendingName_), std::string(Inner(text)));
        pendingName_.reset();
      }
      break;
    case LexValue::kNamedDefinition: {
      // "$" digits "$="
      const std::string_view digits = text.substr(1, text.size() >= 3 ? text.size() - 3 : 0);
      value_ = DigitsValue(digits, 10, kIntLimit);
      pendingName_ = std::string(digits);
      break;
    }
    case LexValue::kNamedList:
      value_ = std::string(Inner(text));
      break;
    case LexValue::kDecimal:
      value_ = DigitsValue(text, 10, kIntLimit);
      break;
    case LexValue::kCharacter:
      value_ = text.size() >= 2 ? text[1] : '\0';
      break;
    case LexValue::kHex:
      // Skips the first two characters: "0x1F" gives 31.
      value_ = DigitsValue(text.substr(std::min<std::size_t>(2, text.size())), 16,
                           std::numeric_limits<std::uint32_t>::max());
      break;
    case LexValue::kFourDigits:
      value_ = DigitsValue(text.substr(std::min<std::size_t>(1, text.size())), 10, kIntLimit);
      break;
    case LexValue::kTokenNumber:
      value_ = static_cast<std::int64_t>(token);
      break;
    case LexValue::kText:
      value_ = std::string(text);
      break;
  }
}
