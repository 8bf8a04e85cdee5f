#pragma once
// The scanner of the form-script language: the DFA of the token rules
// (formengine/script/grammar/ScriptTokens.rules) over a script text held in memory, with one level
// of inclusion of another entry, read positions that loops jump back to, the named texts of the
// screen-reader mode and a progress figure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formengine/script/ScriptLexRule.h"
#include "formengine/script/ScriptValue.h"
#include "formengine/script/runtime/yylexer.h"

class ScriptLexer : public yyflexer {
 public:
  // Where reading goes on: in the main text, or in one particular inclusion.
  struct ReadPosition {
    std::uint64_t inclusion = 0;  // 0 the main text, else the number of the inclusion
    std::size_t offset = 0;
  };

  ScriptLexer();

  // Where a token stands in the text being read, both from 1; in an included entry, that
  // entry's name.
  struct TextPosition {
    int line = 1;
    int column = 1;
    std::string entry;  // empty: the main text
  };

  // Starts over on a new main text: read position at its start, no inclusion, line 1, no named
  // texts. Reading stops at the text's end or at its first NUL byte.
  void Reset(std::string_view text);

  // In screen-reader mode named-text definitions ("$12$=") and lists ("$12,13$") are tokens;
  // otherwise they vanish from the token stream.
  void SetScreenReaderMode(bool on) { screenReaderMode_ = on; }
  bool ScreenReaderMode() const { return screenReaderMode_; }

  // The value of the token returned last; empty for tokens without one.
  ScriptValue& TokenValue() { return value_; }

  // The active read position (inside the inclusion while one is active).
  ReadPosition GetReadPosition() const;
  // Moves the active read position (the line follows it); false (nothing moves) when it belongs
  // to a text that is no longer being read.
  bool SetReadPosition(const ReadPosition& position);

  // Where the token returned last begins in its text (the main text or the active inclusion);
  // after the end of input, the end of the main text.
  TextPosition TokenPosition() const;

  // Reads this entry next (counting its lines from 1), then goes on in the main text at the line
  // it left. Only one inclusion at a time: false (nothing changes) while one is active. The name
  // is where positions inside the entry say they are.
  bool BeginInclusion(std::string text, std::string name = {});
  // Drops the rest of the active inclusion; reading goes on in the main text.
  void EndInclusion();
  bool InclusionActive() const { return inclusion_ != 0; }

  // How much of the main text has been read, in percent (0 before any text).
  int ProgressPercent() const;

  // The named text of that name (the digits between the dollar signs) as last defined, or null.
  const std::string* NamedText(std::string_view name) const;
  void ClearNamedTexts();

  // Tokens returned since the last Reset.
  std::size_t TokenCount() const { return tokenCount_; }

  int NextToken() override;

 protected:
  int ReadChar() override;
  void PushBack(int c) override;
  void RunAction(int rule) override;

 private:
  // Read at the end of an included entry before the main text goes on: no rule accepts it, so no
  // token spans the end of an entry.
  static constexpr int kEndOfEntry = 256;

  void SetTokenValue(int token, const ScriptLexRule& rule);

  std::string main_;
  std::size_t mainPosition_ = 0;
  bool hasText_ = false;

  std::string included_;
  std::string includedName_;
  std::size_t includedPosition_ = 0;
  std::uint64_t inclusion_ = 0;   // number of the active inclusion, 0 none
  std::uint64_t inclusions_ = 0;  // inclusions begun since the program started
  int savedLine_ = 1;

  bool screenReaderMode_ = false;
  std::vector<std::pair<std::string, std::string>> namedTexts_;
  std::optional<std::string> pendingName_;

  ScriptValue value_;
  std::size_t tokenCount_ = 0;
};
