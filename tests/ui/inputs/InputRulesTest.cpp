// The rules of the text inputs without a window: what one typed key does to a number field, which
// characters a class lets through, which keys restart the format timer, the tool tips and
// screen-reader labels of every kind, and where a field and its frame go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formengine/views/TextFormats.h"
#include "ui/rules/InputRules.h"

namespace {

using namespace inputrules;

// --- one key typed into a number field
// ------------------------------------------------------------

// A number field with eight integer digits, as the amount view answers it.
NumericField Field(int decimals, bool sign) {
  NumericField field;
  field.signAllowed = sign;
  field.decimals = decimals;
  // The field is rebuilt for each case, so the lambdas capture decimals and sign by value. The
  // eight integer digits are fixed here and are not a column of KeyCase.
  field.hasRoomForDigit = [decimals](std::string_view text, int caret) {
    // Asks whether one more digit fits at the caret, within 8 integer digits and the given
    // decimals. NoRoomForADigit ("12.345.678") and NoRoomForADecimal ("1,25" with 2 decimals) ring
    // the bell on this limit.
    return textformat::HasRoomForDigit(text, caret, 8, decimals);
  };
  // Rewrites the text in place into its live form, with group dots and the decimal comma. For
  // example, "123" plus a typed 4 becomes "1.234", with the caret moving from 3 to 5.
  field.liveFormat = [decimals, sign](std::string& text) {
    text = textformat::LiveNumberText(text, sign, 8, decimals);
  };
  return field;
}

// The codes as TypeNumericKey receives them. Control+V arrives as 22, and in the table it is let
// through to the field, not refused.
constexpr char32_t kBackspace = 8;
constexpr char32_t kDelete = 127;
constexpr char32_t kControlV = 22;

// One row of the key table: the state before, the key with its modifiers, the field, and the
// expected outcome. name becomes the test's name, so it must be unique and a valid identifier.
struct KeyCase {
  const char* name;
  // Before: the text, the selection (start, end) and the caret.
  const char* text;
  int selectionStart;
  int selectionEnd;
  int caret;
  // The key, with Control and Alt.
  char32_t key;
  bool control;
  bool alt;
  // The field.
  int decimals;
  bool sign;
  // After.
  const char* outText;
  int outCaret;
  // In this table, a refused key either rings the bell or names a message, never both. 1019 comes
  // without a bell, for a comma or period in a field without decimals.
  bool bell;
  std::optional<MessageNumber> message;
};

class NumericKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeyTest, GivesTheTextCaretBellAndMessage) {
  const KeyCase& c = GetParam();
  // NumericText takes the caret before the selection, an order that differs from KeyCase's.
  // Swapping them here would silently test other states.
  const NumericText before{c.text, c.caret, c.selectionStart, c.selectionEnd};
  const TypedOutcome after =
      TypeNumericKey(before, {c.key, c.control, c.alt}, Field(c.decimals, c.sign));
  EXPECT_EQ(after.text, c.outText);
  EXPECT_EQ(after.caret, c.outCaret);
  EXPECT_EQ(after.bell, c.bell);
  EXPECT_EQ(after.message, c.message);
  // modified must follow from a real change of text, not from the key. CommaBeforeCommaStepsOver
  // moves the caret from 2 to 3, yet "12,5" stays unmodified.
  EXPECT_EQ(after.modified, after.text != std::string(c.text));
}

// Worked case CommaInsideTheNumber: caret 4 in "1.234" stands after "123". The comma goes there,
// and live formatting drops the group dot, giving "123,4" with caret 4. Each instance is named
// after KeyCase::name.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericKeyTest,
    ::testing::Values(
        // The decimal comma: the program inserts it, whichever of the two is typed.
        KeyCase{"PeriodBecomesComma", "12", 0, 0, 2, U'.', false, false, 2, false, "12,", 3, false,
                std::nullopt},
        KeyCase{"CommaAfterDigits", "12", 0, 0, 2, U',', false, false, 2, false, "12,", 3, false,
                std::nullopt},
        KeyCase{"CommaInsideTheNumber", "1.234", 0, 0, 4, U',', false, false, 2, false, "123,4", 4,
                false, std::nullopt},
        KeyCase{"SecondCommaRefused", "12,", 0, 0, 3, U',', false, false, 2, false, "12,", 3, true,
                std::nullopt},
        KeyCase{"SecondPeriodRefused", "12,5", 0, 0, 4, U'.', false, false, 2, false, "12,5", 4,
                true, std::nullopt},
        KeyCase{"CommaIntoEmptyRefused", "", 0, 0, 0, U',', false, false, 2, false, "", 0, true,
                std::nullopt},
        KeyCase{"CommaWithoutDecimalsShows1019", "12", 0, 0, 2, U',', false, false, 0, false, "12",
                2, false, 1019},
        KeyCase{"PeriodWithoutDecimalsShows1019", "", 0, 0, 0, U'.', false, false, 0, true, "", 0,
                false, 1019},
        KeyCase{"CommaBeforeCommaStepsOver", "12,5", 0, 0, 2, U',', false, false, 2, false, "12,5",
                3, true, std::nullopt},
        // The minus key toggles the sign where one is allowed.
        KeyCase{"MinusIntoEmpty", "", 0, 0, 0, U'-', false, false, 2, true, "-", 1, false,
                std::nullopt},
        KeyCase{"MinusTakesALoneMinus", "-", 0, 0, 1, U'-', false, false, 2, true, "", 0, false,
                std::nullopt},
        KeyCase{"MinusOnZero", "0", 0, 0, 1, U'-', false, false, 2, true, "-", 1, false,
                std::nullopt},
        KeyCase{"MinusBeforeANumber", "1.234", 0, 0, 2, U'-', false, false, 0, true, "-1.234", 6,
                false, std::nullopt},
        KeyCase{"MinusAgainTakesIt", "-1.234", 0, 0, 6, U'-', false, false, 0, true, "1.234", 5,
                false, std::nullopt},
        KeyCase{"MinusLiveFormats", "1234,5", 0, 0, 0, U'-', false, false, 2, true, "-1.234,5", 8,
                false, std::nullopt},
        KeyCase{"MinusInAPercentageDoesNothing", "12", 0, 0, 2, U'-', false, false, 2, false, "12",
                2, false, std::nullopt},
        // Digits: where they fit, and over a selection.
        KeyCase{"FourthDigitGroups", "123", 0, 0, 3, U'4', false, false, 2, false, "1.234", 5,
                false, std::nullopt},
        KeyCase{"LeadingZeroGoes", "0", 0, 0, 1, U'5', false, false, 2, false, "5", 1, false,
                std::nullopt},
        KeyCase{"NoRoomForADigit", "12.345.678", 0, 0, 10, U'9', false, false, 2, false,
                "12.345.678", 10, true, std::nullopt},
        KeyCase{"NoRoomForADecimal", "1,25", 0, 0, 4, U'9', false, false, 2, false, "1,25", 4, true,
                std::nullopt},
        KeyCase{"DigitOverASelection", "12.345.678", 0, 10, 10, U'9', false, false, 2, false, "9",
                1, false, std::nullopt},
        // Modifiers and other characters.
        KeyCase{"ControlAltDigitRefused", "12", 0, 0, 2, U'5', true, true, 2, false, "12", 2, true,
                std::nullopt},
        KeyCase{"ControlDigitRefused", "12", 0, 0, 2, U'5', true, false, 2, false, "12", 2, true,
                std::nullopt},
        KeyCase{"ControlVGoesToTheField", "12", 0, 0, 2, kControlV, true, false, 2, false, "12", 2,
                false, std::nullopt},
        KeyCase{"LetterRefused", "12", 0, 0, 2, U'a', false, false, 2, false, "12", 2, true,
                std::nullopt},
        KeyCase{"PlusRefused", "12", 0, 0, 2, U'+', false, false, 2, true, "12", 2, true,
                std::nullopt},
        KeyCase{"BlankRefused", "12", 0, 0, 2, U' ', false, false, 2, false, "12", 2, true,
                std::nullopt},
        KeyCase{"BlankWithAltPassesAndGoes", "12", 0, 0, 2, U' ', false, true, 2, false, "12", 2,
                false, std::nullopt},
        KeyCase{"EuroSignRefused", "12", 0, 0, 2, U'\u20AC', false, false, 2, false, "12", 2, true,
                std::nullopt},
        // The caret steps over separators.
        KeyCase{"BackspaceBehindAGroupDot", "1.234", 0, 0, 2, kBackspace, false, false, 2, false,
                "234", 0, false, std::nullopt},
        KeyCase{"BackspaceBehindTheComma", "12,5", 0, 0, 3, kBackspace, false, false, 2, false,
                "1,5", 1, false, std::nullopt},
        KeyCase{"DeleteBeforeAGroupDot", "1.234", 0, 0, 1, kDelete, false, false, 2, false, "134",
                1, false, std::nullopt},
        KeyCase{"BackspaceAtTheEnd", "1.234", 0, 0, 5, kBackspace, false, false, 2, false, "123", 3,
                false, std::nullopt},
        // At the end there is nothing to step over: the comma itself goes, not the digit before.
        KeyCase{"BackspaceAtTheEndTakesTheComma", "12,", 0, 0, 3, kBackspace, false, false, 2,
                false, "12", 2, false, std::nullopt},
        KeyCase{"BackspaceOverASelection", "1.234", 1, 5, 5, kBackspace, false, false, 2, false,
                "1", 1, false, std::nullopt},
        // Texts of 30 characters or more are left as they are; shorter ones are live-formatted.
        KeyCase{"ThirtyCharactersStayAsTyped", "1234567890123456789012345678901", 0, 0, 31,
                kBackspace, false, false, 2, false, "123456789012345678901234567890", 30, false,
                std::nullopt},
        KeyCase{"TwentyNineAreLiveFormatted", "123456789012345678901234567890", 0, 0, 30,
                kBackspace, false, false, 2, false, "12.345.678", 10, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// NumericTextChanged answers nullopt when it leaves the text as it is, and a rewritten text with
// its caret otherwise.
TEST(NumericTextChanged, LeavesALoneMinusAndLongTextsAsTyped) {
  const NumericField field = Field(2, true);
  EXPECT_EQ(NumericTextChanged({"-", 1, 1, 1}, field), std::nullopt);
  // Thirty characters is where live formatting stops, so a text of this length is kept as typed.
  const std::string thirty(30, '1');
  EXPECT_EQ(NumericTextChanged({thirty, 30, 30, 30}, field), std::nullopt);
  // Twenty-nine ones are formatted, and only eight integer digits survive: "11.111.111", with the
  // caret at its end, 10.
  const std::optional<NumericText> shorter =
      NumericTextChanged({thirty.substr(0, 29), 29, 29, 29}, field);
  ASSERT_TRUE(shorter.has_value());
  EXPECT_EQ(shorter->text, "11.111.111");
  EXPECT_EQ(shorter->caret, 10);
  // A text already in its live form yields nullopt, so the caller can tell that nothing needs
  // writing back.
  EXPECT_EQ(NumericTextChanged({"1.234", 5, 5, 5}, field), std::nullopt) << "already live";
}

TEST(NumericTextChanged, KeepsTheCaretInsideTheNewText) {
  // Pasted letters go; the caret moves back by what went, never before the start.
  const std::optional<NumericText> pasted = NumericTextChanged({"abc12", 2, 2, 2}, Field(2, false));
  ASSERT_TRUE(pasted.has_value());
  EXPECT_EQ(pasted->text, "");
  EXPECT_EQ(pasted->caret, 0);
}

// --- characters -------------------------------------------------------------------------------

struct ClassCase {
  const char* name;
  // The class the character is judged against.
  CharacterClass characterClass;
  char32_t character;
  // Whether PassesClass should let the character through.
  bool passes;
};

class CharacterClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(CharacterClassTest, LetsThroughWhatTheClassHolds) {
  const ClassCase& c = GetParam();
  // PassesClass judges a single character. Whole texts go through TextPasses.
  EXPECT_EQ(PassesClass(c.characterClass, c.character), c.passes);
}

// kAny is bounded by the code page: it takes the euro sign but refuses U+0150, U+4E2D and U+0081.
// kLower and kUpper refuse nothing, not even the other case.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterClassTest,
    ::testing::Values(
        ClassCase{"AnyTakesLetters", CharacterClass::kAny, U'a', true},
        ClassCase{"AnyTakesTheEuroSign", CharacterClass::kAny, U'\u20AC', true},
        ClassCase{"AnyRefusesOutsideTheCodePage", CharacterClass::kAny, U'\u0150', false},
        ClassCase{"AnyRefusesChinese", CharacterClass::kAny, U'\u4E2D', false},
        ClassCase{"AnyRefusesAnUndefinedByte", CharacterClass::kAny, U'\u0081', false},
        ClassCase{"AsciiTakesPunctuation", CharacterClass::kAscii, U'#', true},
        ClassCase{"AsciiRefusesAccents", CharacterClass::kAscii, U'\u00E9', false},
        ClassCase{"AlphaTakesAccents", CharacterClass::kAlpha, U'\u00EB', true},
        ClassCase{"AlphaTakesSCaron", CharacterClass::kAlpha, U'\u0160', true},
        ClassCase{"AlphaRefusesDigits", CharacterClass::kAlpha, U'7', false},
        ClassCase{"AlphaRefusesTheTimesSign", CharacterClass::kAlpha, U'\u00D7', false},
        ClassCase{"AlnumTakesDigits", CharacterClass::kAlnum, U'7', true},
        ClassCase{"AlnumRefusesBlanks", CharacterClass::kAlnum, U' ', false},
        ClassCase{"DigitTakesDigits", CharacterClass::kDigit, U'0', true},
        ClassCase{"DigitRefusesTheComma", CharacterClass::kDigit, U',', false},
        ClassCase{"DigitRefusesTheMinus", CharacterClass::kDigit, U'-', false},
        ClassCase{"DigitRefusesE", CharacterClass::kDigit, U'e', false},
        ClassCase{"DigitRefusesSuperscriptTwo", CharacterClass::kDigit, U'\u00B2', false},
        ClassCase{"LowerFiltersNothing", CharacterClass::kLower, U'A', true},
        ClassCase{"UpperFiltersNothing", CharacterClass::kUpper, U'a', true}),
    [](const auto& info) { return std::string(info.param.name); });

// A single refused character fails the whole text, and an empty text passes.
TEST(TextPasses, JudgesEveryCharacterAndLineBreaksOnlyWithoutAClass) {
  EXPECT_TRUE(TextPasses(CharacterClass::kDigit, U"01012013"));
  EXPECT_FALSE(TextPasses(CharacterClass::kDigit, U"0101ab"));
  // Line breaks pass kAny but not kAlpha, even where every other character is a letter.
  EXPECT_TRUE(TextPasses(CharacterClass::kAny, U"Regel een\nRegel twee"));
  EXPECT_FALSE(TextPasses(CharacterClass::kAlpha, U"een\ntwee"));
  EXPECT_FALSE(TextPasses(CharacterClass::kAny, U"Zo\u00EB \u0150"));
  EXPECT_TRUE(TextPasses(CharacterClass::kAny, U""));
}

TEST(IsNumericText, TakesWhatANumberMayHold) {
  // A number text may hold a sign, group dots, a comma and an exponent. It may not hold blanks,
  // letters or non-ASCII digits.
  EXPECT_TRUE(IsNumericText(U"-1.234,50"));
  EXPECT_TRUE(IsNumericText(U"1e+5"));
  EXPECT_FALSE(IsNumericText(U"12 euro"));
  EXPECT_FALSE(IsNumericText(U"\u0661"));  // an Arabic-Indic one
}

TEST(KindOfTyped, KeysWithoutACharacterAndControlCharactersAreNeverFiltered) {
  // Code 0 and the control codes 3 and 127 count as control keys and are never judged by a class.
  // A blank and U+0150 are characters, so a class decides them.
  EXPECT_EQ(KindOfTyped(0), TypedKind::kControlKey);
  EXPECT_EQ(KindOfTyped(3), TypedKind::kControlKey);    // Control+C
  EXPECT_EQ(KindOfTyped(127), TypedKind::kControlKey);  // Delete
  EXPECT_EQ(KindOfTyped(U' '), TypedKind::kCharacter);
  EXPECT_EQ(KindOfTyped(U'\u0150'), TypedKind::kCharacter);  // judged, and refused
}

// --- the format timer
// -----------------------------------------------------------------------------

TEST(FormatTimer, EditingKeysRestartItAndOthersStopIt) {
  // A printable character, Backspace, Delete and Control+V restart the timer. Insert and the
  // keypad operators restart it with code 0, because they carry their kind in TimerKey.
  EXPECT_TRUE(RestartsFormatTimer(U'5', TimerKey::kOther));
  EXPECT_TRUE(RestartsFormatTimer(U'\u00E9', TimerKey::kOther));
  EXPECT_TRUE(RestartsFormatTimer(8, TimerKey::kOther));    // Backspace
  EXPECT_TRUE(RestartsFormatTimer(127, TimerKey::kOther));  // Delete
  EXPECT_TRUE(RestartsFormatTimer(22, TimerKey::kOther));   // Control+V
  EXPECT_TRUE(RestartsFormatTimer(0, TimerKey::kInsert));
  EXPECT_TRUE(RestartsFormatTimer(0, TimerKey::kKeypadOperator));
  // With code 0 and kOther, as for arrows and function keys, the timer is not restarted. Control+C
  // and Enter leave it alone as well.
  EXPECT_FALSE(RestartsFormatTimer(0, TimerKey::kOther));   // an arrow, a function key
  EXPECT_FALSE(RestartsFormatTimer(3, TimerKey::kOther));   // Control+C
  EXPECT_FALSE(RestartsFormatTimer(13, TimerKey::kOther));  // Enter
  EXPECT_FALSE(RestartsFormatTimer(0x85, TimerKey::kOther));
}

// --- tool tips and labels
// --------------------------------------------------------------------------

// The texts of the message file.
const ToolTipMessages kMessages{"Burgerservicenummer invoerveld, 9 cijfers", " in hele euro's",
                                " in euro's en centen", " zonder cijfers achter de komma"};

// One tool-tip case: the facts of a field and the expected tip.
struct TipCase {
  const char* name;
  InputFacts facts;
  const char* tip;
};

class ToolTipTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(ToolTipTest, SaysWhatTheFieldTakes) {
  const TipCase& c = GetParam();
  // The third argument says whether tool tips are on. With them off, every kind answers an empty
  // tip.
  EXPECT_EQ(InputToolTip(c.facts, kMessages, true), c.tip);
  EXPECT_EQ(InputToolTip(c.facts, kMessages, false), "") << "tool tips off";
}

// Digits and decimals default to zero and the field to non-negative. For the number, pincode and
// date kinds, the tip counts maxLength: Pincode 5 gives "5-cijferige code", and Number 1 the
// singular "1 cijfer".
InputFacts Facts(InputKind kind, int maxLength, int digits = 0, int decimals = 0,
                 bool negative = false) {
  return {kind, maxLength, digits, decimals, negative};
}

// Amounts take the whole-euro text from kMessages when there are no decimals and the cents text
// otherwise. "mag negatief zijn" appears only when negative is set. A balance gets the amount's
// tip. Text, multi-line and password fields have none. A percentage without decimals names a
// single count.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolTipTest,
    ::testing::Values(
        TipCase{"Text", Facts(InputKind::kText, 30), ""},
        TipCase{"MultiLine", Facts(InputKind::kMultiLine, 300), ""},
        TipCase{"Password", Facts(InputKind::kPassword, 8), ""},
        TipCase{"Pincode", Facts(InputKind::kPincode, 5), "Pincode invoerveld, 5-cijferige code"},
        TipCase{"CitizenNumber", Facts(InputKind::kCitizenNumber, 9),
                "Burgerservicenummer invoerveld, 9 cijfers"},
        TipCase{"NumberOfOneDigit", Facts(InputKind::kNumber, 1),
                "Numeriek invoerveld, maximaal 1 cijfer"},
        TipCase{"NumberOfTwoDigits", Facts(InputKind::kNumber, 2),
                "Numeriek invoerveld, maximaal 2 cijfers"},
        TipCase{"Date", Facts(InputKind::kDate, 8), "Datum invoerveld, 8 cijfers ddmmjjjj"},
        TipCase{"DayMonth", Facts(InputKind::kDayMonth, 4), "Datum invoerveld, 4 cijfers ddmm"},
        TipCase{"PercentageWhole", Facts(InputKind::kPercentage, 3, 3),
                "Percentage invoerveld, maximaal 3 cijfers"},
        TipCase{"PercentageOneAndOne", Facts(InputKind::kPercentage, 3, 1, 1),
                "Percentage invoerveld, maximaal 1 cijfer voor de komma en 1 cijfer achter de "
                "komma"},
        TipCase{"PercentageWithDecimals", Facts(InputKind::kPercentage, 6, 3, 2),
                "Percentage invoerveld, maximaal 3 cijfers voor de komma en 2 cijfers achter de "
                "komma"},
        TipCase{"AmountWholeEuros", Facts(InputKind::kAmount, 10, 8),
                "Bedrag invoerveld in hele euro's, maximaal 8 cijfers zonder cijfers achter de "
                "komma"},
        TipCase{"AmountWithCents", Facts(InputKind::kAmount, 13, 8, 2),
                "Bedrag invoerveld in euro's en centen, maximaal 8 cijfers voor de komma en 2 "
                "cijfers achter de komma"},
        TipCase{"AmountNegative", Facts(InputKind::kAmount, 11, 8, 0, true),
                "Bedrag invoerveld in hele euro's, mag negatief zijn, maximaal 8 cijfers zonder "
                "cijfers achter de komma"},
        TipCase{"AmountOfOneDigitAndOneDecimal", Facts(InputKind::kAmount, 3, 1, 1),
                "Bedrag invoerveld in euro's en centen, maximaal 1 cijfer voor de komma en 1 "
                "cijfer achter de komma"},
        TipCase{"BalanceAsAmount", Facts(InputKind::kBalance, 11, 9),
                "Bedrag invoerveld in hele euro's, maximaal 9 cijfers zonder cijfers achter de "
                "komma"},
        TipCase{"FactorWhole", Facts(InputKind::kFactor, 8, 8),
                "Factor invoerveld, maximaal 8 cijfers"},
        TipCase{"FactorNegativeWithDecimals", Facts(InputKind::kFactor, 8, 4, 3, true),
                "Factor invoerveld, mag negatief zijn, maximaal 4 cijfers voor de komma en 3 "
                "cijfers achter de komma"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenReaderLabel, DatesNameTheirMaskAndPercentagesTheirKind) {
  // Dates gain their mask and percentages "(percentage)", while amounts keep the label as given.
  // An empty label still gains the suffix, with its leading blank.
  EXPECT_EQ(ScreenReaderLabel(InputKind::kDayMonth, "Ingangsdatum", 4), "Ingangsdatum (ddmm)");
  EXPECT_EQ(ScreenReaderLabel(InputKind::kDate, "Geboortedatum", 8), "Geboortedatum (ddmmjjjj)");
  EXPECT_EQ(ScreenReaderLabel(InputKind::kPercentage, "Aandeel", 3), "Aandeel (percentage)");
  EXPECT_EQ(ScreenReaderLabel(InputKind::kAmount, "Loon", 10), "Loon");
  EXPECT_EQ(ScreenReaderLabel(InputKind::kDate, "", 8), " (ddmmjjjj)");
}

TEST(ScreenReaderLabel, AFieldMadeAgainAddsItOnce) {
  // A label that already ends in its suffix is returned unchanged, so remaking a view does not
  // double it.
  EXPECT_EQ(ScreenReaderLabel(InputKind::kDayMonth, "Ingangsdatum (ddmm)", 4),
            "Ingangsdatum (ddmm)");
  EXPECT_EQ(ScreenReaderLabel(InputKind::kPercentage, "Aandeel (percentage)", 3),
            "Aandeel (percentage)");
}

TEST(DateMask, FourCharactersAreDayAndMonth) {
  // Length 4 gives the day and month. Every other length shown, 8 and 10, gives the full date
  // mask.
  EXPECT_EQ(DateMask(4), "ddmm");
  EXPECT_EQ(DateMask(8), "ddmmjjjj");
  EXPECT_EQ(DateMask(10), "ddmmjjjj");
}

// --- geometry
// -------------------------------------------------------------------------------------

TEST(Geometry, AFieldIsItsColumnsLessThreePixelsAndARowPlusOne) {
  // Scale 100 with the second metric 0, so the expected sizes follow the metrics' own conversions.
  const LayoutMetrics metrics(100, 0);
  // The arguments are x, y, 10 columns, 1 row and the screen-reader flag. The width uses one
  // column more than asked, 11, less 3 pixels. The height is the rows plus one pixel.
  const PixelRect field = TextInputGeometry(metrics, 40, 28, 10, 1, false);
  EXPECT_EQ(field, (PixelRect{40, 28, metrics.ColumnToPixels(11) - 3, metrics.RowToPixels(1) + 1}));
  // In screen-reader mode the field is 2 pixels wider and 4 pixels higher than the plain one.
  const PixelRect reader = TextInputGeometry(metrics, 40, 28, 10, 1, true);
  EXPECT_EQ(reader.width, field.width + 2);
  EXPECT_EQ(reader.height, field.height + 4);
  // The height scales with the row count: 3 rows give RowToPixels(3) + 1.
  EXPECT_EQ(TextInputGeometry(metrics, 0, 0, 10, 3, false).height, metrics.RowToPixels(3) + 1);
}

TEST(Geometry, AnAmountLeavesRoomForItsSignAndIsWider) {
  // The relations must hold at both 100 and 150 percent scale, not only at the unscaled size.
  for (const int scale : {100, 150}) {
    const LayoutMetrics metrics(scale, 0);
    const PixelRect amount = AmountInputGeometry(metrics, 40, 28, 10, false);
    // The field starts ScaledSize(8) + 1 pixels right of the given x, leaving room on the left.
    // Its width is 11 columns plus 10 pixels.
    EXPECT_EQ(amount.x, 40 + metrics.ScaledSize(8) + 1) << scale;
    EXPECT_EQ(amount.width, metrics.ColumnToPixels(11) + 10) << scale;
    // As with text fields, screen-reader mode adds 2 pixels of width.
    EXPECT_EQ(AmountInputGeometry(metrics, 40, 28, 10, true).width, amount.width + 2) << scale;
  }
}

struct LongestCase {
  const char* name;
  InputFacts facts;
  // The expected longest text, or empty for kinds whose text scrolls.
  std::string text;
};

// The digits drive the result where given: a cents amount of 7 digits with maxLength 11 gives
// "0.000.000,00". The count kind uses maxLength, 6 zeros. A negative amount gains a leading minus,
// and a factor with 1 digit and 4 decimals gives "-0,0000".
TEST(Geometry, TheLongestTextOfEachKind) {
  const std::vector<LongestCase> cases = {
      {"citizen number", {InputKind::kCitizenNumber, 9}, "0000.00.000"},
      {"date", {InputKind::kDate, 8}, "00-00-0000"},
      {"day and month", {InputKind::kDayMonth, 4}, "00-00"},
      {"count", {InputKind::kNumber, 6}, "000000"},
      {"amount of eleven digits", {InputKind::kAmount, 14, 11}, "00.000.000.000"},
      {"negative amount of nine", {InputKind::kAmount, 12, 9, 0, true}, "-000.000.000"},
      {"amount with cents", {InputKind::kAmount, 11, 7, 2}, "0.000.000,00"},
      {"balance of nine digits", {InputKind::kBalance, 11, 9}, "000.000.000"},
      {"percentage of three digits", {InputKind::kPercentage, 3, 3}, "000"},
      {"factor with four decimals", {InputKind::kFactor, 6, 1, 4, true}, "-0,0000"},
      {"a number without digits still shows one", {InputKind::kAmount, 0, 0}, "0"},
      {"text scrolls", {InputKind::kText, 72}, ""},
      {"several lines scroll", {InputKind::kMultiLine, 200}, ""},
      {"password", {InputKind::kPassword, 20}, ""},
      {"PIN", {InputKind::kPincode, 5}, ""},
  };
  for (const LongestCase& c : cases) EXPECT_EQ(LongestDisplayText(c.facts), c.text) << c.name;
  // The second argument replaces the fill character, so the grouping stays the same:
  // "8888.88.888".
  EXPECT_EQ(LongestDisplayText({InputKind::kCitizenNumber, 9}, '8'), "8888.88.888");
}

TEST(Geometry, AFieldWidensForItsLongestTextOnly) {
  // 60 pixels of text, the margins on both sides and 2 pixels around the text area.
  EXPECT_EQ(FieldWidthFor(60, 60, 2), 60 + 2 * kFieldTextMargin + 2);
  // A field of 69 that already holds 40 pixels of text with its padding keeps its width.
  EXPECT_EQ(FieldWidthFor(69, 40, 2), 69);
  // Text that exactly fills the field with its margins and no frame does not widen it: equality
  // keeps 69.
  EXPECT_EQ(FieldWidthFor(69, 69 - 2 * kFieldTextMargin, 0), 69);
}

TEST(Geometry, TheFrameTakesTheStripOnItsSide) {
  // Without a strip, the frame is the field's own rectangle at the origin.
  EXPECT_EQ(FrameRect(100, 15, SignStrip::kNone, 9), (PixelRect{0, 0, 100, 15}));
  // A left strip moves the frame's x to minus the strip width and widens it by that width.
  EXPECT_EQ(FrameRect(100, 15, SignStrip::kLeft, 9), (PixelRect{-9, 0, 109, 15}));
  // A right strip only widens the frame.
  EXPECT_EQ(FrameRect(100, 15, SignStrip::kRight, 10), (PixelRect{0, 0, 110, 15}));
  // Percentages carry their strip on the right, factors and balances on the left, and plain
  // numbers carry none.
  EXPECT_EQ(SignStripOf(InputKind::kPercentage), SignStrip::kRight);
  EXPECT_EQ(SignStripOf(InputKind::kFactor), SignStrip::kLeft);
  EXPECT_EQ(SignStripOf(InputKind::kBalance), SignStrip::kLeft);
  EXPECT_EQ(SignStripOf(InputKind::kNumber), SignStrip::kNone);
}

}  // namespace
