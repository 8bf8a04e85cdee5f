// The format letters and the "@@" placeholders, pinned by tables of cases.
#include <map>
#include <ostream>

#include <gtest/gtest.h>

#include "core/iface/DisplayFormat.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformFactory.h"
#include "core/util/ProgramContext.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

// One formatting case: its name, the format letter, a printf pattern, a currency, the display mode
// set before the call, the input text, and the expected text, where $ marks the platform's
// currency sign.
struct LetterCase {
  const char* name;
  char letter;
  const char* pattern;
  const char* currency;
  int mode;
  const char* text;
  const char* expected;
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }

class FormatLetterTest : public ::testing::TestWithParam<LetterCase> {
 protected:
  // The recording factory gives a fixed currency sign. TearDown releases the placeholder state, so
  // a mode set by one case does not carry into the next.
  void SetUp() override { IfaceSeams().platformFactory = &factory_; }
  void TearDown() override { ReleasePlaceholderState(); }
  // Puts the program's factory back once the fixture's own is gone.
  ScopedProgramContext context_;
  RecordingPlatformFactory factory_;
};

TEST_P(FormatLetterTest, Formats) {
  const LetterCase& c = GetParam();
  // The display mode decides how amounts are shown: mode 0 puts the currency sign in front, mode 3
  // the currency code.
  CurrentPlaceholderState().displayMode = c.mode;
  const std::string sign = factory_.GetCurrencySignText();
  std::string text = c.text;
  // Width 256 leaves every case room, so no case is cut by the width.
  FormatByLetter(text, 256, c.letter, c.pattern, c.currency, 'e');
  std::string expected = c.expected;
  // "$" in a case stands for the platform's currency sign.
  if (const auto at = expected.find('$'); at != std::string::npos) expected.replace(at, 1, sign);
  EXPECT_EQ(text, expected);
}

// S groups nine digits 4-2-3 (123456782 to 1234.56.782) and leaves other lengths alone. a groups
// thousands with dots, stops at a comma and drops blanks and leading zeros. d and m put dashes
// into 8 and 4 digits. p multiplies by 100 (0,125 to 12,5%). w puts the sign or the first three
// currency letters before the amount, rounds 12,5 to 13 and cuts the grouped number to 30
// characters. Unknown or absent letters leave the text as it is.
const LetterCase kLetterCases[] = {
    {"CitizenNumber", 'S', "", "EUR", 0, "123456782", "1234.56.782"},
    {"CitizenNumberOtherLength", 'S', "", "EUR", 0, "12345678", "12345678"},
    {"CitizenNumberEmpty", 'S', "", "EUR", 0, "", ""},
    {"WholeNumber", 'a', "", "EUR", 0, "1234567", "1.234.567"},
    {"WholeNumberNegative", 'a', "", "EUR", 0, "-1234", "-1.234"},
    {"WholeNumberStopsAtComma", 'a', "", "EUR", 0, "1234,56", "1.234"},
    {"WholeNumberLeadingZeros", 'a', "", "EUR", 0, "  007", "7"},
    {"WholeNumberMinusZero", 'a', "", "EUR", 0, "-0", "0"},
    {"WholeNumberEmpty", 'a', "", "EUR", 0, "", "0"},
    {"Date", 'd', "", "EUR", 0, "01022013", "01-02-2013"},
    {"DateOtherLength", 'd', "", "EUR", 0, "1022013", "1022013"},
    {"DayMonth", 'm', "", "EUR", 0, "3112", "31-12"},
    {"DayMonthEmpty", 'm', "", "EUR", 0, "", ""},
    {"FixedGroupsOnly", 'f', "", "EUR", 0, "1234567,5", "1.234.567,5"},
    {"FixedWithPattern", 'f', "%.2f", "EUR", 0, "1234,5", "1.234,50"},
    {"FixedEmpty", 'f', "%.2f", "EUR", 0, "", ""},
    {"Percentage", 'p', "", "EUR", 0, "0,125", "12,5%"},
    {"PercentageWithPattern", 'p', "%.1f %%", "EUR", 0, "0,5", "50,0 %"},
    {"PercentageEmpty", 'p', "", "EUR", 0, "", "0%"},
    {"AmountSignInMode0", 'w', "", "EUR", 0, "1234",
     "$\xA0"
     "1.234"},
    {"AmountCodeInMode3", 'w', "", "EUR", 3, "1234",
     "EUR\xA0"
     "1.234"},
    {"AmountOtherCurrency", 'w', "", "USDX", 0, "-1234567", "USD\xA0-1.234.567"},
    {"AmountRoundsToWhole", 'w', "", "EUR", 3, "12,5",
     "EUR\xA0"
     "13"},
    {"AmountWithPattern", 'w', "%.2f", "EUR", 3, "1234,5",
     "EUR\xA0"
     "1.234,50"},
    {"AmountEmpty", 'w', "", "EUR", 3, "", "EUR\xA0"},
    {"AmountCutTo30", 'w', "", "EUR", 3, "1208925819614629174706176",
     "EUR\xA0"
     "1.208.925.819.614.629.174.706."},
    {"OtherLetter", 'x', "", "EUR", 0, "12345", "12345"},
    {"NoLetter", '\0', "", "EUR", 0, "abc", "abc"},
};

INSTANTIATE_TEST_SUITE_P(Letters, FormatLetterTest, ::testing::ValuesIn(kLetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatLetterWidth, WidthZeroLeavesTheText) {
  std::string text = "1234";
  // Width 0 leaves even a known letter's text untouched.
  FormatByLetter(text, 0, 'a', "", "EUR", 'e');
  EXPECT_EQ(text, "1234");
}

TEST(FormatNumberText, DecimalsArePaddedAndCut) {
  // Decimals are padded (1234,5 to 1.234,50) or cut without rounding (1234,567 to 1.234,56), and
  // minus zero loses its sign.
  EXPECT_EQ(display::FormatNumberText("1234,5", true, 2), "1.234,50");
  EXPECT_EQ(display::FormatNumberText("1234,567", true, 2), "1.234,56");
  EXPECT_EQ(display::FormatNumberText("-0,00", true, 2), "0,00");
  // With the flag false, a negative value comes out as 0.
  EXPECT_EQ(display::FormatNumberText("-5", false, 0), "0");
  // Sixty nines keep 50 digits, and grouping 50 digits in threes adds 16 dots, so the result has
  // 66 characters.
  EXPECT_EQ(display::FormatNumberText(std::string(60, '9'), true, 0).size(), 50u + 16u);
}

// --- placeholders --------------------------------------------------------------------------------

class FakeSource : public PlaceholderSource {
 public:
  // Only known paths are recorded in asked, with their value copied. An unknown path returns false
  // and leaves value untouched.
  bool PathValue(std::string_view path, Value& value) override {
    const auto it = values.find(std::string(path));
    if (it == values.end()) return false;
    value = it->second;
    asked.emplace_back(path);
    return true;
  }
  // Each filler number is recorded, and its text is empty, which is why fillers vanish from the
  // output.
  std::string FillerText(int number) override {
    fillers.push_back(number);
    return {};
  }
  // Records the text and width without changing the text, so widths holds the formatted text as it
  // was before any fitting.
  void FitToWidth(std::string& text, int width) override { widths.push_back({text, width}); }

  std::map<std::string, Value> values;
  std::vector<std::string> asked;
  std::vector<int> fillers;
  std::vector<std::pair<std::string, int>> widths;
};

// One replacement case: the text, the capacity passed in, whether the caller's display mode is
// kept, the expected text, and the expected return value.
struct PlaceholderCase {
  const char* name;
  const char* text;
  int capacity;
  bool keepMode;
  const char* expected;
  bool fits;
};

void PrintTo(const PlaceholderCase& c, std::ostream* os) { *os << c.name; }

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {
 protected:
  void SetUp() override {
    IfaceSeams().platformFactory = &factory_;
    // Each value has its own letter. The one for procent holds %s and %n, and the one for lang is
    // 40 characters long, enough to force cutting.
    source_.values["bedrag"] = {"1234", 'w', "EUR", 'e'};
    source_.values["naam"] = {"Jansen", 0, "", 'e'};
    source_.values["bsn"] = {"123456782", 'S', "", 'e'};
    source_.values["lang"] = {std::string(40, 'L'), 0, "", 'e'};
    source_.values["procent"] = {"100% %s %n", 0, "", 'e'};
    source_.values["p"] = {"1234567", 'a', "", 'e'};
  }
  void TearDown() override { ReleasePlaceholderState(); }
  // Puts the program's factory back once the fixture's own is gone.
  ScopedProgramContext context_;
  RecordingPlatformFactory factory_;
  FakeSource source_;
};

TEST_P(PlaceholderTest, Replaces) {
  const PlaceholderCase& c = GetParam();
  std::string text = c.text;
  EXPECT_EQ(ReplacePlaceholdersWith(source_, text, c.capacity, c.keepMode), c.fits);
  std::string expected = c.expected;
  if (const auto at = expected.find('$'); at != std::string::npos)
    expected.replace(at, 1, factory_.GetCurrencySignText());
  EXPECT_EQ(text, expected);
}

// @@<path> is replaced by the path's value, formatted with the letter after ~ or the member's own
// letter. Two digits before < give a width, and 00 means raw. Two digits alone are a filler and
// four are a width plus a filler. Three or five digits, another character or a missing > end
// replacement, leaving the rest as it is. A missing path becomes empty, and inserted values are
// never scanned again.
const PlaceholderCase kPlaceholderCases[] = {
    {"AmountKeepModeShowsSign", "Bedrag: @@<~w~bedrag>", 1024, true,
     "Bedrag: $\xA0"
     "1.234",
     true},
    {"AmountOwnModeShowsCode", "Bedrag: @@<~w~bedrag>", 1024, false,
     "Bedrag: EUR\xA0"
     "1.234",
     true},
    {"MembersOwnLetter", "Nr @@<bsn>.", 1024, true, "Nr 1234.56.782.", true},
    {"PatternGiven", "@@<~f%.2f~bedrag>", 1024, true, "1.234,00", true},
    {"WidthZeroIsRaw", "@@00<p>", 1024, true, "1234567", true},
    {"WidthGiven", "@@12<p>", 1024, true, "1.234.567", true},
    {"FillerRemoved", "@@12 rest", 1024, true, " rest", true},
    {"FillerAtEnd", "a@@07", 1024, true, "a", true},
    {"FillerWithWidth", "[@@3007]", 1024, true, "[]", true},
    {"UnknownFormEndsReplacement", "@@x @@<naam>", 1024, true, "@@x @@<naam>", true},
    {"ThreeDigitsEndReplacement", "@@123x @@<naam>", 1024, true, "@@123x @@<naam>", true},
    {"FiveDigitsEndReplacement", "@@12345 @@<naam>", 1024, true, "@@12345 @@<naam>", true},
    {"UnclosedEndsReplacement", "@@<naam> @@<naam", 1024, true, "Jansen @@<naam", true},
    {"ClosedByLaterBracket", "@@<naam en @@<naam>", 1024, true, "", true},
    {"SeveralPlaceholders", "@@<naam> en @@<naam>", 1024, true, "Jansen en Jansen", true},
    {"UnknownPathIsEmpty", "[@@<onbekend>]", 1024, true, "[]", true},
    {"ValueIsNeverAFormat", "@@<procent>", 1024, true, "100% %s %n", true},
    {"ValueNotScannedAgain", "@@<naam>@@<naam>", 1024, true, "JansenJansen", true},
    {"CutEndsInDots", "abc @@<lang> xyz", 30, true, "abc LLLLLLLLLLLLLLLLL... xyz", true},
    {"CutRoomBelowThree", "abcdefghijklmnopqrstuvw@@<lang>", 27, true, "abcdefghijklmnopqrstuvw..",
     true},
    {"CutRoomNeverNegative", "abcdefghijklmnopqrstuvwxyz@@<lang>", 20, true,
     "abcdefghijklmnopqrstuvwxyz", false},
    {"NoCapacityNoCut", "@@<lang>", 0, true, "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL", true},
    {"EmptyText", "", 10, true, "", true},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlaceholderTest, ::testing::ValuesIn(kPlaceholderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// For capacity 30, the text may hold 28 characters. abc and xyz with their spaces take 8, which
// leaves 20 for the value: 17 letters and three dots.
TEST_F(PlaceholderTest, CutTextHoldsCapacityMinusTwo) {
  std::string text = "abc @@<lang> xyz";
  ASSERT_TRUE(ReplacePlaceholdersWith(source_, text, 30, true));
  EXPECT_EQ(text.size(), 28u);
}

// @@12 is filler 12. In @@3007 the filler is 7 and the 30 reaches neither list. @@05<p> passes its
// formatted value with width 5 to FitToWidth.
TEST_F(PlaceholderTest, FillerNumbersAndWidthsReachTheSource) {
  std::string text = "@@12 @@3007 @@05<p>";
  EXPECT_TRUE(ReplacePlaceholdersWith(source_, text, 1024, true));
  EXPECT_EQ(source_.fillers, (std::vector<int>{12, 7}));
  ASSERT_EQ(source_.widths.size(), 1u);
  EXPECT_EQ(source_.widths[0], (std::pair<std::string, int>{"1.234.567", 5}));
}

TEST_F(PlaceholderTest, ModeIsRestoredAfterTheCall) {
  CurrentPlaceholderState().displayMode = 0;
  std::string text = "@@<~w~bedrag>";
  // keepMode false sets mode 3 for the call. Afterwards the earlier mode 0 is back and busy is
  // cleared.
  EXPECT_TRUE(ReplacePlaceholdersWith(source_, text, 1024, false));
  EXPECT_EQ(CurrentPlaceholderState().displayMode, 0);
  EXPECT_FALSE(CurrentPlaceholderState().busy);
}

// A value that itself fills placeholders gets a fresh state (mode 0) and leaves the outer one.
TEST_F(PlaceholderTest, NestedReplacementHasItsOwnState) {
  // While the outer call is busy, its PathValue runs a whole replacement of its own, against the
  // plain source.
  class NestingSource : public FakeSource {
   public:
    bool PathValue(std::string_view path, Value& value) override {
      if (path != "genest") return FakeSource::PathValue(path, value);
      // This is the outer call's mode, 3, because keepMode is false.
      innerMode = CurrentPlaceholderState().displayMode;
      std::string inner = "@@<~w~bedrag>";
      // The inner call starts from a fresh state in mode 0, and keepMode true leaves it there, so
      // the amount shows the currency sign rather than the code.
      EXPECT_TRUE(ReplacePlaceholdersWith(*outer, inner, 1024, true));
      innerText = inner;
      value = {inner, 0, "", 'e'};
      // Once the inner call returns, the outer call's mode 3 is in force again.
      modeAfterInner = CurrentPlaceholderState().displayMode;
      return true;
    }
    FakeSource* outer = nullptr;
    int innerMode = -1;
    int modeAfterInner = -1;
    std::string innerText;
  } nesting;
  nesting.outer = &source_;
  std::string text = "@@<genest>";
  EXPECT_TRUE(ReplacePlaceholdersWith(nesting, text, 1024, false));
  EXPECT_EQ(nesting.innerMode, 3);  // read inside the outer call, before the inner one
  EXPECT_EQ(nesting.innerText, factory_.GetCurrencySignText() +
                                   "\xA0"
                                   "1.234");
  EXPECT_EQ(nesting.modeAfterInner, 3);
  EXPECT_EQ(CurrentPlaceholderState().displayMode, 0);
}

}  // namespace
