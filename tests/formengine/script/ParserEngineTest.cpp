// The table-driven engines on tiny hand-made tables, for what the script grammar never exercises:
// error-token recovery, type-4 rows, exit requests, a character no rule takes, broken tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formengine/script/runtime/yylexer.h"
#include "formengine/script/runtime/yyparser.h"

namespace {

// S -> 'a' (rule 1) | error 'b' (rule 2). State 0 goes to 6 on S; 6 continues in 3's row (type 4).
constexpr ParserStateRow kStates[] = {
    {0, 1, kParserError, 0},   {0, 0, kParserReduce, 1}, {0, 1, kParserError, 0},
    {1, 1, kParserError, 0},   {0, 0, kParserReduce, 2}, {0, 0, kParserAccept, 0},
    {0, 1, kParserDefault, 3},
};
constexpr ParserRuleRow kRules[] = {{0, 2, -1}, {1, 1, 1}, {1, 2, 2}};
constexpr ParserGotoRow kGotos[] = {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}};
constexpr ParserNonterminalRow kNonterminals[] = {{-1, 0}, {0, 6}};

std::vector<ParserTokenRow> TokenRows() {
  std::vector<ParserTokenRow> rows(257, ParserTokenRow{-1, kParserError, 0});
  rows[97] = {0, kParserShift, 1};   // state 0, 'a'
  rows[256] = {0, kParserShift, 2};  // state 0, error
  rows[98] = {2, kParserShift, 4};   // state 2, 'b'
  rows[1] = {3, kParserShift, 5};    // state 3 (base 1), end of input
  return rows;
}

class TinyParser : public yyfparser<int> {
 public:
  TinyParser(const ParserTables& tables, std::string input)
      : yyfparser<int>(tables), input_(std::move(input)) {}

  std::vector<int> reductions;
  std::vector<int> resultsAtReduction;
  std::vector<int> tokensReadAtReduction;
  std::vector<int> discarded;
  std::vector<std::string> reports;
  int exitOnAction = 0;

 protected:
  void RunReduction(int action) override {
    reductions.push_back(action);
    resultsAtReduction.push_back(Result());
    tokensReadAtReduction.push_back(static_cast<int>(read_));
    if (action == exitOnAction) RequestExit(7);
  }
  int GetToken() override {
    if (read_ >= input_.size()) return -1;  // a negative answer counts as the end
    const int token = static_cast<unsigned char>(input_[read_++]);
    LookaheadValueBuffer() = token * 10;
    return token;
  }
  void Nothing5(const char* text) override { reports.emplace_back(text); }
  void Nothing7(int token) override { discarded.push_back(token); }

 private:
  std::string input_;
  std::size_t read_ = 0;
};

class ParserEngine : public testing::Test {
 protected:
  std::vector<ParserTokenRow> tokens_ = TokenRows();
  ParserTables tables_{kStates, tokens_, kGotos, kNonterminals, kRules};
};

TEST_F(ParserEngine, ReducesWithoutReadingWhenNoLookaheadIsNeeded) {
  TinyParser p(tables_, "a");
  EXPECT_EQ(p.Parse(), 0);
  EXPECT_EQ(p.reductions, (std::vector<int>{1}));
  EXPECT_EQ(p.tokensReadAtReduction, (std::vector<int>{1}));  // the end was not read yet
  EXPECT_EQ(p.resultsAtReduction, (std::vector<int>{970}));   // the value of 'a'
}

TEST_F(ParserEngine, ErrorTokenRecoveryThrowsTokensAwayUntilOneFits) {
  TinyParser p(tables_, "cb");
  EXPECT_EQ(p.Parse(), 0);
  EXPECT_EQ(p.ErrorCount(), 1);
  EXPECT_EQ(p.reports, (std::vector<std::string>{"syntax error"}));
  EXPECT_EQ(p.discarded, (std::vector<int>{'c'}));
  EXPECT_EQ(p.reductions, (std::vector<int>{2}));
}

TEST_F(ParserEngine, RecoveryThatReachesTheEndAbandons) {
  TinyParser p(tables_, "c");
  EXPECT_EQ(p.Parse(), 1);
  EXPECT_EQ(p.ErrorCount(), 1);
}

TEST_F(ParserEngine, SecondErrorAfterRecoveryAbandons) {
  TinyParser p(tables_, "aa");
  EXPECT_EQ(p.Parse(), 1);
  EXPECT_EQ(p.reductions, (std::vector<int>{1}));
}

TEST_F(ParserEngine, ExitRequestedInAReductionEndsTheParseWithItsResult) {
  TinyParser p(tables_, "a");
  p.exitOnAction = 1;
  EXPECT_EQ(p.Parse(), 7);
  TinyParser again(tables_, "a");
  EXPECT_EQ(again.Parse(), 0);
}

// Rules: 1 "a" (listed with rule 5, which loses), 2 "ab"; no catch-all rule.
constexpr LexerStateRow kLexStates[] = {
    {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, -1}, {0, 0, 2},
};
constexpr std::int16_t kMatchLists[] = {0, 1, 5, 0};

std::vector<LexerTransitionRow> LexRows() {
  std::vector<LexerTransitionRow> rows(100, LexerTransitionRow{0, -1});
  rows[97] = {3, 1};  // state 1 --a--> 3
  rows[99] = {4, 3};  // state 3 (base 1) --b--> 4
  return rows;
}

class TinyLexer : public yyflexer {
 public:
  TinyLexer(const LexerTables& tables, std::string input)
      : yyflexer(tables), input_(std::move(input)) {}
  std::string written;

 protected:
  int NextInputChar() override {
    return read_ < input_.size() ? static_cast<unsigned char>(input_[read_++]) : kEndOfInput;
  }
  void WriteChar(int c) override { written += static_cast<char>(c); }
  void RunAction(int rule) override { ReturnToken(rule * 100); }

 private:
  std::string input_;
  std::size_t read_ = 0;
};

TEST(LexerEngine, LongestMatchThenFirstRuleAndUnmatchedCharactersAreWritten) {
  const auto rows = LexRows();
  const LexerTables tables{kLexStates, rows, kMatchLists};
  TinyLexer lexer(tables, "abacab");
  EXPECT_EQ(lexer.NextToken(), 200);
  EXPECT_EQ(lexer.NextToken(), 100);  // "a" then 'c' gives back the 'c'
  EXPECT_EQ(lexer.Text(), "a");
  EXPECT_EQ(lexer.NextToken(), 200);  // 'c' is passed to WriteChar and skipped
  EXPECT_EQ(lexer.written, "c");
  EXPECT_EQ(lexer.NextToken(), 0);
}

TEST(LexerEngine, TablesThatDoNotHoldTogetherGiveEndOfInput) {
  const auto rows = LexRows();
  const LexerStateRow broken[] = {{0, 0, 0}, {9, 0, 0}, {1, 0, 0}};
  const LexerTables tables{broken, rows, kMatchLists};
  TinyLexer lexer(tables, "ab");
  EXPECT_EQ(lexer.NextToken(), 0);
}

}  // namespace
