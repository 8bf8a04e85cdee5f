// The text forms of the input fields: display, raw and edit forms of numbers, the raw forms of
// citizen numbers and dates, the widths of number fields and where a typed digit still fits.
#include <gtest/gtest.h>

#include <string>

#include "core/iface/DisplayFormat.h"
#include "formengine/views/TextFormats.h"

namespace {

using textformat::NumberWidths;

// One row of a number table: in is the given text, sign is whether a minus is allowed, decimals is
// the field's decimal count, and out is the expected text.
struct NumberCase {
  const char* name;
  const char* in;
  bool sign;
  int decimals;
  const char* out;
};

// Puts each case's name into its test's name. Names must therefore be unique and use only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; }

// --- display form (the one number formatter of the program) --------------------------------------

class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, GroupsByThreeWithADecimalComma) {
  const NumberCase& c = GetParam();
  // FormatNumberText gives the display form: dot groups of three and a decimal comma, padded or
  // cut to the field's decimals.
  EXPECT_EQ(display::FormatNumberText(c.in, c.sign, c.decimals), c.out);
}

// Decimals are cut, not rounded: 1,239 with 2 decimals gives 1,23, and 1234,5000 with none gives
// 1.234. A minus where no sign is allowed gives "0", not the bare digits. Minus zero loses its
// sign. Dots and blanks in the input are skipped, leading zeros are dropped, and text without
// digits is "0".
INSTANTIATE_TEST_SUITE_P(
    Display, FormatNumberTest,
    ::testing::Values(NumberCase{"Thousands", "1234567", false, 0, "1.234.567"},
                      NumberCase{"PaddedDecimals", "12,3", false, 2, "12,30"},
                      NumberCase{"MinusZeroIsZero", "-0,00", true, 2, "0,00"},
                      NumberCase{"Negative", "-1234,5", true, 2, "-1.234,50"},
                      NumberCase{"SignNotAllowed", "-5", false, 0, "0"},
                      NumberCase{"DecimalsCut", "1,239", false, 2, "1,23"},
                      NumberCase{"StoredAmountWithoutDecimals", "1234,5000", true, 0, "1.234"},
                      NumberCase{"DotsAndBlanksSkipped", " 1. 234", false, 0, "1.234"},
                      NumberCase{"LeadingZeros", "0007", false, 0, "7"},
                      NumberCase{"NoDigitIsZero", "-", true, 0, "0"}),
    CaseName);

// --- raw form -----------------------------------------------------------------------------------

class UnformatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(UnformatNumberTest, GivesTheStoredForm) {
  const NumberCase& c = GetParam();
  // UnformatNumberText gives the stored form: no grouping dots, and no trailing zeros behind the
  // comma.
  EXPECT_EQ(textformat::UnformatNumberText(c.in, c.sign, c.decimals), c.out);
}

// When all decimals are zero, the comma goes too: 12,00 gives 12, and 0,00 gives 0. Decimals
// beyond the field are cut: 7,1234 gives 7,12, and 7,5 in a field without decimals gives 7. A
// leading comma gets a zero. A dot is read as a grouping dot, so 0.005 gives 5. Empty or blank
// text stays empty rather than becoming 0.
INSTANTIATE_TEST_SUITE_P(Raw, UnformatNumberTest,
                         ::testing::Values(NumberCase{"Grouped", "1.234,50", false, 2, "1234,5"},
                                           NumberCase{"ZeroAmount", "0,00", false, 2, "0"},
                                           NumberCase{"MinusZero", "-0,00", true, 2, "0"},
                                           NumberCase{"Negative", "-1.234", true, 0, "-1234"},
                                           NumberCase{"NegativeFraction", "-0,50", true, 2, "-0,5"},
                                           NumberCase{"BareComma", "12,00", false, 2, "12"},
                                           NumberCase{"DecimalsBeyondTheField", "7,1234", false, 2,
                                                      "7,12"},
                                           NumberCase{"NoDecimalsInTheField", "7,5", false, 0, "7"},
                                           NumberCase{"OnlyAComma", ",5", false, 2, "0,5"},
                                           NumberCase{"ZerosBehindADot", "0.005", false, 0, "5"},
                                           NumberCase{"Empty", "", true, 2, ""},
                                           NumberCase{"Blanks", "   ", true, 2, ""}),
                         CaseName);

// --- edit form ----------------------------------------------------------------------------------

struct EditCase {
  const char* name;
  const char* in;
  bool sign;
  // The most digits allowed before the comma.
  int integerDigits;
  int decimals;
  const char* out;
};

class EditNumberTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditNumberTest, KeepsWhatWasTyped) {
  const EditCase& c = GetParam();
  // EditNumberText gives the form shown while a field is edited. It groups the integer part but
  // keeps the decimals as stored.
  EXPECT_EQ(textformat::EditNumberText(c.in, c.sign, c.integerDigits, c.decimals), c.out);
}

// Decimals are not padded (1234,5 stays 1.234,5) but are cut to the field (1234,5000 with 2 gives
// 1.234,50). Extra integer digits are dropped from the right: 123456789 with 5 allowed keeps
// 12345, shown as 12.345. A trailing comma stays, and minus zero becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Edit, EditNumberTest,
    ::testing::Values(EditCase{"StoredAmount", "1234,5000", false, 8, 0, "1.234"},
                      EditCase{"DecimalsNotPadded", "1234,5", false, 8, 2, "1.234,5"},
                      EditCase{"DecimalsCut", "1234,5000", false, 8, 2, "1.234,50"},
                      EditCase{"NoCommaNoDecimals", "1234", false, 8, 2, "1.234"},
                      EditCase{"TrailingComma", "12,", false, 8, 2, "12,"},
                      EditCase{"IntegerDigitsLimited", "123456789", false, 5, 0, "12.345"},
                      EditCase{"MinusZero", "-0", true, 8, 0, "0"},
                      EditCase{"Negative", "-1234", true, 8, 0, "-1.234"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- while typed -------------------------------------------------------------------------------

class LiveNumberTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(LiveNumberTest, RewritesTheTextAsItIsTyped) {
  const EditCase& c = GetParam();
  // LiveNumberText rewrites the field's text after every keystroke, so old grouping dots are
  // ignored and the digits are grouped again.
  EXPECT_EQ(textformat::LiveNumberText(c.in, c.sign, c.integerDigits, c.decimals), c.out);
}

// A digit typed behind a group turns 1.2345 into 12.345, and a deleted digit turns 1.23 into 123.
// Leading blanks and zeros go, but all zeros leave one 0. Unlike the raw form, ",5" gets no zero
// in front. The first character that is not a digit or a comma ends the number, so 12ab34 gives
// 12. A minus where no sign is allowed empties the text, where the display form gives "0". 30
// digits with 12 allowed keep the first 12.
INSTANTIATE_TEST_SUITE_P(
    Live, LiveNumberTest,
    ::testing::Values(EditCase{"Empty", "", true, 8, 2, ""},
                      EditCase{"FourthDigitGroups", "1234", false, 8, 2, "1.234"},
                      EditCase{"DigitBehindAGroup", "1.2345", false, 8, 2, "12.345"},
                      EditCase{"DigitTakenOut", "1.23", false, 8, 2, "123"},
                      EditCase{"LeadingBlanksGo", "  12", false, 8, 2, "12"},
                      EditCase{"LeadingZerosGo", "0012", false, 8, 2, "12"},
                      EditCase{"OnlyZerosAreOneZero", "000", false, 8, 2, "0"},
                      EditCase{"ZeroThenComma", "0,", false, 8, 2, "0,"},
                      EditCase{"TrailingCommaStays", "12,", false, 8, 2, "12,"},
                      EditCase{"DecimalsCut", "12,345", false, 8, 2, "12,34"},
                      EditCase{"NoDecimalsNoComma", "12,5", false, 8, 0, "12"},
                      EditCase{"IntegerDigitsLimited", "1234567", false, 5, 0, "12.345"},
                      EditCase{"MinusKept", "-1234", true, 8, 0, "-1.234"},
                      EditCase{"MinusKeptBeforeZero", "-0,", true, 8, 2, "-0,"},
                      EditCase{"MinusDroppedWithoutSign", "-1234", false, 8, 0, ""},
                      EditCase{"LettersEndTheNumber", "12ab34", false, 8, 2, "12"},
                      EditCase{"CommaFirstKeepsNoZero", ",5", false, 8, 2, ",5"},
                      EditCase{"LongTextStillCut", "123456789012345678901234567890", false, 12, 0,
                               "123.456.789.012"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- citizen numbers, dates and day-months ------------------------------------------------------

TEST(TextForms, CitizenNumbersLoseTheirDotsOnlyInTheDisplayForm) {
  // The display form of nine digits puts dots after the fourth and sixth digit. Unformatting
  // strips the dots only in the 4.2.3 and 3.2.3 patterns, so 12.3456.789 comes back unchanged.
  EXPECT_EQ(display::FormatCitizenNumber("123456789"), "1234.56.789");
  EXPECT_EQ(textformat::UnformatCitizenNumber("1234.56.789"), "123456789");
  EXPECT_EQ(textformat::UnformatCitizenNumber("123.45.678"), "12345678");
  EXPECT_EQ(textformat::UnformatCitizenNumber("12.3456.789"), "12.3456.789");
  EXPECT_EQ(textformat::UnformatCitizenNumber("12345678"), "12345678");
}

TEST(TextForms, DatesRoundTripAndOtherLengthsStay) {
  // Eight digits get dashes after the day and the month. Seven digits stay as they are. Only a
  // dashed ten-character date loses its dashes, so the nine-character dashed text and the slashed
  // text are left as they are.
  EXPECT_EQ(display::FormatDateText("01012013"), "01-01-2013");
  EXPECT_EQ(textformat::UnformatDateText("01-01-2013"), "01012013");
  EXPECT_EQ(display::FormatDateText("0101201"), "0101201");
  EXPECT_EQ(textformat::UnformatDateText("01-01-201"), "01-01-201");
  EXPECT_EQ(textformat::UnformatDateText("01/01/2013"), "01/01/2013");
}

TEST(TextForms, DayMonthsRoundTrip) {
  EXPECT_EQ(display::FormatDayMonthText("0105"), "01-05");
  // Four digits become dd-mm and back. A day without its leading zero does not match, so 1-05
  // stays.
  EXPECT_EQ(textformat::UnformatDayMonthText("01-05"), "0105");
  EXPECT_EQ(textformat::UnformatDayMonthText("1-05"), "1-05");
}

TEST(TextForms, TrailingBlanksGo) {
  // Only trailing blanks go. Leading blanks stay, and text of blanks only becomes empty.
  EXPECT_EQ(textformat::WithoutTrailingBlanks("Jansen  "), "Jansen");
  EXPECT_EQ(textformat::WithoutTrailingBlanks("  de Vries"), "  de Vries");
  EXPECT_EQ(textformat::WithoutTrailingBlanks("   "), "");
}

// --- widths -------------------------------------------------------------------------------------

struct WidthCase {
  const char* name;
  // The rule is the width function under test. It fills in the NumberWidths it is given, in place.
  void (*rule)(NumberWidths&);
  NumberWidths in;
  NumberWidths out;
  int printWidth;
};

class WidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthTest, FollowsTheFieldsRule) {
  const WidthCase& c = GetParam();
  NumberWidths w = c.in;
  // The rule changes w in place, and all six fields are compared, so a rule that touches a field
  // it does not own fails. In ScriptWidthWins, a maximum of 4 becomes 4 integer digits and a
  // maximum length of 5, leaving room for one dot, while the visible width of 20 stays. In
  // TooManyDecimals, 20 decimals are capped at 12 with 1 integer digit: 1 + comma + 12 = 14.
  c.rule(w);
  EXPECT_EQ(w.signAllowed, c.out.signAllowed);
  EXPECT_EQ(w.minLength, c.out.minLength);
  EXPECT_EQ(w.maxLength, c.out.maxLength);
  EXPECT_EQ(w.visibleWidth, c.out.visibleWidth);
  EXPECT_EQ(w.integerDigits, c.out.integerDigits);
  EXPECT_EQ(w.decimals, c.out.decimals);
  // The print width is checked on the widths the rule left behind, not on the input.
  EXPECT_EQ(textformat::NumberPrintWidth(w), c.printWidth);
}

//                                   sign min max vis int dec
INSTANTIATE_TEST_SUITE_P(Widths, WidthTest,
                         ::testing::Values(
                             // 8 digits and 2 grouping dots.
                             WidthCase{"AmountWithoutAttributes",
                                       textformat::ComputeNumberWidths,
                                       {false, 0, 0, 0, 0, 0},
                                       {false, 0, 10, 9, 8, 0},
                                       13},
                             // cap 12: 10 digits, a comma and 2 decimals, a sign, 3 dots.
                             WidthCase{"SignedAmountWithCents",
                                       textformat::ComputeNumberWidths,
                                       {true, 0, 13, 0, 0, 2},
                                       {true, 0, 17, 13, 10, 2},
                                       17},
                             WidthCase{"ScriptWidthWins",
                                       textformat::ComputeNumberWidths,
                                       {false, 0, 4, 20, 0, 0},
                                       {false, 0, 5, 20, 4, 0},
                                       9},
                             // 13 digits: 4 dots; the print width of 18 with a sign is 17.
                             WidthCase{"FullAmount",
                                       textformat::ComputeNumberWidths,
                                       {false, 0, 14, 0, 0, 0},
                                       {false, 0, 17, 14, 13, 0},
                                       18},
                             WidthCase{"FullSignedAmount",
                                       textformat::ComputeNumberWidths,
                                       {true, 0, 12, 0, 0, 0},
                                       {true, 0, 16, 13, 12, 0},
                                       17},
                             WidthCase{"TooManyDecimals",
                                       textformat::ComputeNumberWidths,
                                       {false, 0, 5, 0, 0, 20},
                                       {false, 0, 14, 14, 1, 12},
                                       18},
                             WidthCase{"BalanceWithoutMaximum",
                                       textformat::ComputeBalanceWidths,
                                       {false, 0, 0, 0, 0, 2},
                                       {false, 1, 11, 9, 9, 0},
                                       14},
                             WidthCase{"BalanceWithMaximum",
                                       textformat::ComputeBalanceWidths,
                                       {false, 0, 6, 0, 0, 2},
                                       {false, 0, 7, 9, 6, 0},
                                       11},
                             WidthCase{"PercentageWithoutWidth",
                                       textformat::ComputePercentWidths,
                                       {false, 0, 3, 0, 0, 1},
                                       {false, 0, 5, 6, 3, 1},
                                       9},
                             WidthCase{"PercentageWithANarrowWidth",
                                       textformat::ComputePercentWidths,
                                       {false, 0, 3, 4, 0, 1},
                                       {false, 0, 5, 5, 3, 1},
                                       9},
                             WidthCase{"PercentageWithAWideWidth",
                                       textformat::ComputePercentWidths,
                                       {false, 0, 3, 12, 0, 1},
                                       {false, 0, 5, 12, 3, 1},
                                       9},
                             WidthCase{"ReadOnlyAmount",
                                       textformat::ComputeValueDisplayWidths,
                                       {false, 0, 0, 0, 0, 0},
                                       {true, 0, 12, 9, 8, 0},
                                       13}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- room for a digit ---------------------------------------------------------------------------

struct RoomCase {
  const char* name;
  const char* text;
  // The caret is an index into text, and the test asks about the part of the number that holds it.
  int caret;
  int integerDigits;
  int decimals;
  bool room;
};

class RoomForDigitTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomForDigitTest, CountsThePartAtTheCaret) {
  const RoomCase& c = GetParam();
  // HasRoomForDigit counts the digits of the part at the caret, before or after the comma, against
  // that part's limit.
  EXPECT_EQ(textformat::HasRoomForDigit(c.text, c.caret, c.integerDigits, c.decimals), c.room);
}

// In "12,34", caret 3 falls after the comma, where 2 decimals are full, so there is no room. Caret
// 2 falls before it, where 2 of 3 integer digits are used, so there is room. Grouping dots are not
// counted: 1.234.567 holds 7 of 8 digits and has room, while 12.345.678 holds 8 and has none.
// Empty text always has room, even with zero limits.
INSTANTIATE_TEST_SUITE_P(
    Room, RoomForDigitTest,
    ::testing::Values(RoomCase{"EmptyAlways", "", 0, 0, 0, true},
                      RoomCase{"ThirdDecimal", "12,34", 3, 8, 2, false},
                      RoomCase{"SecondDecimal", "12,3", 4, 8, 2, true},
                      RoomCase{"IntegerPartBeforeTheComma", "12,34", 2, 3, 2, true},
                      RoomCase{"IntegerPartFull", "123,4", 1, 3, 2, false},
                      RoomCase{"GroupingDotsDoNotCount", "1.234.567", 9, 8, 0, true},
                      RoomCase{"AllIntegerDigitsUsed", "12.345.678", 10, 8, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
