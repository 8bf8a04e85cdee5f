#pragma once
// Table-driven scanner engine. yylexer keeps the scanner state (start condition, at-line-start
// flag, token text, line counter, push-back) and the input hooks a concrete scanner replaces;
// yyflexer runs the DFA of a LexerTables: the longest match wins, and among equally long matches
// the rule listed first.
#include <string>
#include <vector>

#include "formengine/script/runtime/LexerTables.h"

class yylexer {
 public:
  static constexpr int kEndOfInput = -1;

  virtual ~yylexer() = default;

  // The next token code; 0 at the end of input.
  virtual int NextToken() = 0;

  // The text of the token (or skipped lexeme) matched last.
  const std::string& Text() const { return text_; }
  int StartCondition() const { return startCondition_; }
  void BeginCondition(int condition) { startCondition_ = condition; }
  int LineNumber() const { return line_; }

 protected:
  yylexer();

  // The next input character (0..255), or kEndOfInput. The default takes the push-back first.
  virtual int ReadChar();
  // Gives a character back so that it is read again.
  virtual void PushBack(int c);
  // Whether scanning stops at the end of input (yes).
  virtual bool AtEndOfInput() { return true; }
  // The default input: none.
  virtual int NextInputChar() { return kEndOfInput; }
  // Receives a character no rule accepts; shows nothing.
  virtual void WriteChar(int /*c*/) {}
  // Runs the action of a matched rule; an action that returns a token calls ReturnToken.
  virtual void RunAction(int rule) = 0;

  void ReturnToken(int token);
  // Back to the state before any input: normal condition, at a line start, line 1, no push-back.
  void ResetScanner();

  std::string text_;
  int startCondition_ = 0;
  bool atLineStart_ = true;
  int line_ = 1;
  bool returnFlag_ = false;
  int returnToken_ = 0;
  std::vector<int> pushBack_;
};

class yyflexer : public yylexer {
 public:
  int NextToken() override;

 protected:
  // The tables must outlive the scanner. Tables that do not hold together (a state, rule or list
  // out of range) leave the scanner answering end of input.
  explicit yyflexer(const LexerTables& tables);

 private:
  bool TablesHoldTogether() const;
  int Step(int state, int c) const;
  int WinningRule(int state) const;

  LexerTables tables_;
  bool valid_;
  std::vector<int> chars_;   // characters read for the current token
  std::vector<int> states_;  // the state reached after each of them
};
