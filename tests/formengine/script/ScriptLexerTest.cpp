// The form-script scanner: tricky lexemes, comments, named texts, inclusions, read positions,
// lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "formengine/script/ScriptLexer.h"

namespace {

using Tokens = std::vector<std::string>;

struct LexemeCase {
  const char* name;
  std::string text;
  Tokens expected;
  bool screenReader = false;
};

void PrintTo(const LexemeCase& c, std::ostream* os) { *os << c.name; }

class Lexemes : public testing::TestWithParam<LexemeCase> {};

TEST_P(Lexemes, ScanAsTheRulesSay) {
  const LexemeCase& c = GetParam();
  EXPECT_EQ(ScanAll(c.text, c.screenReader), c.expected) << "text: " << c.text;
}

const LexemeCase kLexemes[] = {
    // "t" with exactly four digits is a help topic; anything else an identifier.
    {"TopicFourDigits", "t1234", {"TNUMBER(1234)"}},
    {"TopicLeadingZero", "t0042", {"TNUMBER(42)"}},
    {"TopicThreeDigitsIsIdent", "t123", {"IDENT(\"t123\")"}},
    {"TopicFiveDigitsIsIdent", "t12345", {"IDENT(\"t12345\")"}},
    // Hexadecimal numbers need a digit after 0x.
    {"HexAloneIsIdent", "0x", {"IDENT(\"0x\")"}},
    {"HexNumber", "0x1F", {"HEXNUMBER(31)"}},
    {"HexUpperX", "0XfF", {"HEXNUMBER(255)"}},
    {"HexRunsIntoIdent", "0x1G", {"IDENT(\"0x1G\")"}},
    {"HexHeldAtLimit", "0x123456789ABC", {"HEXNUMBER(4294967295)"}},
    {"DecimalHeldAtLimit", "99999999999999999999", {"NUMBER(2147483647)"}},
    {"DecimalLeadingZeros", "007", {"NUMBER(7)"}},
    {"DigitsThenLettersIsIdent", "12ab", {"IDENT(\"12ab\")"}},
    // Character literals: one character that is no quote.
    {"CharLiteral", "'J'", {"CHAR('J')"}},
    {"TwoCharsBetweenQuotes", "'ab'", {"IDENT(\"ab\")"}},
    {"DoubleQuoteIsNoChar", "'\"'", {}},
    {"EmptyCharLiteral", "''", {}},
    // Quoted texts: no escapes, no newline, no double quote inside.
    {"QuotedKeepsBackslash", "\"a\\nb\"", {"QTEXT(\"a\\nb\")"}},
    {"QuotedEmpty", "\"\"", {"QTEXT(\"\")"}},
    {"QuotedStopsAtNewline", "\"ab\ncd\"", {"IDENT(\"ab\")", "IDENT(\"cd\")"}},
    {"QuotedHighBytes", "\"caf\xe9 \x80\xff\"", {"QTEXT(\"caf\xe9 \x80\xff\")"}},
    // Angle and bracket texts stay on one line; a lone "<" is a character token.
    {"AngleText", "<aangifte.box1.wLoon>", {"ANGLE_TEXT(\"aangifte.box1.wLoon\")"}},
    {"AngleUnclosed", "<abc", {"'<'", "IDENT(\"abc\")"}},
    {"AngleAcrossNewline", "<a\nb>", {"'<'", "IDENT(\"a\")", "IDENT(\"b\")", "'>'"}},
    {"AngleShortest", "<a>b>", {"ANGLE_TEXT(\"a\")", "IDENT(\"b\")", "'>'"}},
    {"BracketEmpty", "[]", {"BRACKET_TEXT(\"\")"}},
    {"BracketText", "[aangifte.VISx]", {"BRACKET_TEXT(\"aangifte.VISx\")"}},
    // Keywords are whole words, lower case (except FF).
    {"Keyword", "taak", {"TAAK"}},
    {"KeywordWithDigitIsIdent", "taak1", {"IDENT(\"taak1\")"}},
    {"KeywordWithUnderscoreIsIdent", "ok_", {"IDENT(\"ok_\")"}},
    {"KeywordCaseMatters", "Taak", {"IDENT(\"Taak\")"}},
    {"LongerKeywordWins", "contexttekst context", {"CONTEXTTEKST", "CONTEXT"}},
    {"SaveAndNosaveAreOneToken", "save nosave", {"SAVE", "SAVE"}},
    {"PageBreak", "FF", {"FF(327)"}},
    {"PageBreakLowerIsIdent", "ff", {"IDENT(\"ff\")"}},
    {"PageNumber", "##", {"PAGE_NUMBER(328)"}},
    {"BalanceKeywords", "iverdeell iverdeelr verdeling", {"IVERDEELL", "IVERDEELR", "VERDELING"}},
    // Line styles: the longest of "-", "-." and "-.." wins.
    {"DashDotDotThenDot", "-...", {"DASH_DOT_DOT", "DOT"}},
    {"DashDotThenDash", "-.-", {"DASH_DOT", "MINUS"}},
    {"Operators", "+ / * .", {"PLUS_SIGN", "SLASH", "STAR", "DOT"}},
    {"SlashStarOpensAComment", "+/*.", {"PLUS_SIGN"}},
    {"Characters", "=@:,(){}!", {"'='", "'@'", "':'", "','", "'('", "')'", "'{'", "'}'", "'!'"}},
    // Directives: "#include" followed by letters is still "#include"; a lone "#" is skipped.
    {"IncludeThenIdent", "#includex", {"INCLUDE", "IDENT(\"x\")"}},
    {"LoopDirectives", "#for #to #next", {"FOR", "TO", "NEXT"}},
    {"PartialDirectiveIsSkippedHash", "#inc", {"IDENT(\"inc\")"}},
    {"LoneHashAndDollar", "# $ \"", {}},
    // Comments.
    {"BlockComment", "a/* x \n y */b", {"IDENT(\"a\")", "IDENT(\"b\")"}},
    {"BlockCommentStars", "/***/c", {"IDENT(\"c\")"}},
    {"UnterminatedBlockCommentSwallowsTheRest", "a /* b c", {"IDENT(\"a\")"}},
    {"LineComment", "a // b c\nd", {"IDENT(\"a\")", "IDENT(\"d\")"}},
    {"LineCommentAtEnd", "a//", {"IDENT(\"a\")"}},
    {"WhiteSpace", " \t\r\na\r\n", {"IDENT(\"a\")"}},
    // Bytes 0x80-0xFF are ordinary characters: skipped outside texts, never an end of input.
    {"HighBytesSkipped",
     "\xff"
     "abc\xe9"
     "d",
     {"IDENT(\"abc\")", "IDENT(\"d\")"}},
    // Named texts vanish without a screen reader ...
    {"NamedDefinitionVanishes", "$12$= \"Naam\"", {"QTEXT(\"Naam\")"}},
    {"NamedListVanishes", "$1,2$ itekst", {"ITEKST"}},
    // ... and are tokens with one.
    {"NamedDefinition", "$12$= \"Naam\"", {"NAMED_DEF(12)", "QTEXT(\"Naam\")"}, true},
    {"NamedDefinitionWithoutDigits", "$$=", {"NAMED_DEF(0)"}, true},
    {"NamedList", "$1,2$", {"NAMED_LIST(\"1,2\")"}, true},
    {"NamedListNeedsADigit", "$$", {}, true},
};

INSTANTIATE_TEST_SUITE_P(ScriptLexer, Lexemes, testing::ValuesIn(kLexemes),
                         [](const testing::TestParamInfo<LexemeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScriptLexer, EmptyInputEndsAtOnceAndStaysEnded) {
  ScriptLexer lexer;
  lexer.Reset("");
  EXPECT_EQ(lexer.NextToken(), 0);
  EXPECT_EQ(lexer.NextToken(), 0);
  lexer.Reset("   /* only a comment */ // and another");
  EXPECT_EQ(lexer.NextToken(), 0);
}

TEST(ScriptLexer, TokenLongerThanTheTextBufferIsScannedWhole) {
  const std::string longText(5000, 'x');
  EXPECT_EQ(ScanAll("\"" + longText + "\" ok"), (Tokens{"QTEXT(\"" + longText + "\")", "OK"}));
  EXPECT_EQ(ScanAll(longText), (Tokens{"IDENT(\"" + longText + "\")"}));
}

TEST(ScriptLexer, ReadingStopsAtTheFirstNulByte) {
  EXPECT_EQ(ScanAll(std::string("ok\0taak", 7)), (Tokens{"OK"}));
}

TEST(ScriptLexer, ProgressIsTheShareOfTheMainTextRead) {
  ScriptLexer lexer;
  EXPECT_EQ(lexer.ProgressPercent(), 0);
  // 99 characters and the terminator: after 50 characters 50 * 100 / 100 - 0.5 truncates to 49.
  const std::string text = std::string(50, 'a') + std::string(49, ' ');
  lexer.Reset(text);
  EXPECT_EQ(lexer.ProgressPercent(), 0);
  ASSERT_EQ(lexer.NextToken(), script_token::IDENT);
  EXPECT_EQ(lexer.ProgressPercent(), 49);
  ASSERT_EQ(lexer.NextToken(), 0);
  EXPECT_EQ(lexer.ProgressPercent(), 98);
}

TEST(ScriptLexer, NamedTextTakesTheNextQuotedTextAndResetClearsIt) {
  ScriptLexer lexer;
  lexer.SetScreenReaderMode(true);
  lexer.Reset("$7$= \"Voornaam\" \"los\" $8$= $9$= \"Achternaam\"");
  while (lexer.NextToken() != 0) {
  }
  ASSERT_NE(lexer.NamedText("7"), nullptr);
  EXPECT_EQ(*lexer.NamedText("7"), "Voornaam");
  EXPECT_EQ(lexer.NamedText("8"), nullptr);  // replaced by the next definition before its text
  ASSERT_NE(lexer.NamedText("9"), nullptr);
  EXPECT_EQ(*lexer.NamedText("9"), "Achternaam");
  lexer.Reset("ok");
  EXPECT_EQ(lexer.NamedText("7"), nullptr);
}

// Parts of one screen each number their named texts from 1: a name defined again reads as its
// latest text (the marital status part read as "Naam" of the personal data part before it).
TEST(ScriptLexer, ANamedTextDefinedAgainReadsAsItsLatestText) {
  ScriptLexer lexer;
  lexer.SetScreenReaderMode(true);
  lexer.Reset("$1$= \"Naam\" $1$= \"Wat was uw situatie?\"");
  while (lexer.NextToken() != 0) {
  }
  ASSERT_NE(lexer.NamedText("1"), nullptr);
  EXPECT_EQ(*lexer.NamedText("1"), "Wat was uw situatie?");
}

TEST(ScriptLexer, InclusionIsReadInPlaceAndNoTokenSpansItsEnd) {
  ScriptLexer lexer;
  lexer.Reset("ok rest");
  ASSERT_EQ(lexer.NextToken(), script_token::OK);
  ASSERT_TRUE(lexer.BeginInclusion("taak ab"));
  EXPECT_FALSE(lexer.BeginInclusion("titel"));  // one level only
  EXPECT_EQ(lexer.NextToken(), script_token::TAAK);
  ASSERT_EQ(lexer.NextToken(), script_token::IDENT);
  EXPECT_EQ(std::get<std::string>(lexer.TokenValue()), "ab");  // not "ab" run into " rest"
  EXPECT_TRUE(lexer.InclusionActive());
  ASSERT_EQ(lexer.NextToken(), script_token::IDENT);
  EXPECT_EQ(std::get<std::string>(lexer.TokenValue()), "rest");
  EXPECT_FALSE(lexer.InclusionActive());
  EXPECT_EQ(lexer.NextToken(), 0);
}

TEST(ScriptLexer, InclusionEndingInsideALexemeDoesNotJoinTheMainText) {
  // "-" at the end of the entry and "." after the inclusion in the main text stay two tokens.
  ScriptLexer lexer;
  lexer.Reset("x.");
  ASSERT_EQ(lexer.NextToken(), script_token::IDENT);
  ASSERT_TRUE(lexer.BeginInclusion("-"));
  EXPECT_EQ(lexer.NextToken(), script_token::MINUS);
  EXPECT_EQ(lexer.NextToken(), script_token::DOT);
  EXPECT_EQ(lexer.NextToken(), 0);
}

TEST(ScriptLexer, ReadPositionJumpsBackOnlyWithinTheTextItBelongsTo) {
  ScriptLexer lexer;
  lexer.Reset("ok taak titel");
  ASSERT_EQ(lexer.NextToken(), script_token::OK);
  const auto afterOk = lexer.GetReadPosition();
  ASSERT_EQ(lexer.NextToken(), script_token::TAAK);
  ASSERT_TRUE(lexer.SetReadPosition(afterOk));
  EXPECT_EQ(lexer.NextToken(), script_token::TAAK);

  ASSERT_TRUE(lexer.BeginInclusion("hotspot help"));
  ASSERT_EQ(lexer.NextToken(), script_token::HOTSPOT);
  const auto inEntry = lexer.GetReadPosition();
  EXPECT_FALSE(lexer.SetReadPosition(afterOk));  // the main text is not the active one
  ASSERT_EQ(lexer.NextToken(), script_token::HELP);
  ASSERT_TRUE(lexer.SetReadPosition(inEntry));
  EXPECT_EQ(lexer.NextToken(), script_token::HELP);
  EXPECT_EQ(lexer.NextToken(), script_token::TITEL);  // the entry has ended
  EXPECT_FALSE(lexer.SetReadPosition(inEntry));       // and cannot be returned to
}

// Lines count from 1 in each text: an inclusion counts its own and the main text goes on at the
// line it left; a jump back to a read position takes the line with it.
TEST(ScriptLexer, LinesCountFromOneInTheTextBeingRead) {
  ScriptLexer lexer;
  lexer.Reset("ok\n\ntaak\ntitel");
  EXPECT_EQ(lexer.LineNumber(), 1);
  ASSERT_EQ(lexer.NextToken(), script_token::OK);
  ASSERT_EQ(lexer.NextToken(), script_token::TAAK);
  EXPECT_EQ(lexer.LineNumber(), 3);
  EXPECT_EQ(lexer.TokenPosition().line, 3);
  EXPECT_EQ(lexer.TokenPosition().column, 1);

  ASSERT_TRUE(lexer.BeginInclusion("\n  hotspot"));
  EXPECT_EQ(lexer.LineNumber(), 1);
  ASSERT_EQ(lexer.NextToken(), script_token::HOTSPOT);
  EXPECT_EQ(lexer.LineNumber(), 2);
  EXPECT_EQ(lexer.TokenPosition().line, 2);
  EXPECT_EQ(lexer.TokenPosition().column, 3);
  ASSERT_EQ(lexer.NextToken(), script_token::TITEL);  // the entry has ended
  EXPECT_EQ(lexer.LineNumber(), 4);
  EXPECT_EQ(lexer.TokenPosition().line, 4);

  lexer.Reset("ok\ntaak");
  ASSERT_EQ(lexer.NextToken(), script_token::OK);
  const auto afterOk = lexer.GetReadPosition();
  ASSERT_EQ(lexer.NextToken(), script_token::TAAK);
  ASSERT_TRUE(lexer.SetReadPosition(afterOk));
  EXPECT_EQ(lexer.LineNumber(), 1);
  EXPECT_EQ(lexer.NextToken(), script_token::TAAK);
  EXPECT_EQ(lexer.LineNumber(), 2);
}

TEST(ScriptLexer, EndInclusionSkipsTheRestOfTheEntry) {
  ScriptLexer lexer;
  lexer.Reset("ok");
  ASSERT_TRUE(lexer.BeginInclusion("taak titel rubriek"));
  ASSERT_EQ(lexer.NextToken(), script_token::TAAK);
  lexer.EndInclusion();
  EXPECT_FALSE(lexer.InclusionActive());
  EXPECT_EQ(lexer.NextToken(), script_token::OK);
}

TEST(ScriptLexer, BlockCommentConditionEndsWithTheText) {
  // An unterminated comment leaves the comment condition; the next text starts normally.
  ScriptLexer lexer;
  lexer.Reset("/* open");
  EXPECT_EQ(lexer.NextToken(), 0);
  lexer.Reset("ok");
  EXPECT_EQ(lexer.NextToken(), script_token::OK);
}

}  // namespace
