/*
 * Exercises the per-kind value types behind GomValue: a lookup hands out one shared type object
 * per ValueKind. Parsing, validation message numbers, formatting patterns and arithmetic for each
 * kind are checked through GomValue. Validate reports through an out-parameter message number,
 * where 0 means valid, and MessageOf checks that the bool result agrees with it. Checks that
 * depend on the tax year set it with a ScopedTaxYear, so parsing and validating must happen while
 * that object lives. Parameterised suites name each case from its input text via Name.
 */
#include "core/values/EType.h"

#include <gtest/gtest.h>

#include <string>

#include "core/values/TaxYear.h"

namespace {

// Builds a value of the given kind from text, so each case goes through that kind's own parser.
GomValue Parsed(ValueKind kind, const char* text) { return GomValue::FromTextAs(text, kind); }

MessageNumber MessageOf(const GomValue& v) {
  // Starts at -1, so a Validate that never writes the message cannot pass as 0.
  MessageNumber message = -1;
  const bool valid = v.Validate(message);
  // Valid must hold exactly when the message is 0. The value's text is printed to tell failing
  // cases apart.
  EXPECT_EQ(valid, message == 0) << v.Text();
  return message;
}

std::string Name(const char* text) {
  std::string name;
  for (const char* p = text; *p != '\0'; ++p) {
    const char c = *p;
    // Test names may hold only letters and digits plus '_', so any other character becomes '_'.
    // For example, "1.234,56" becomes "1_234_56".
    name += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? c : '_';
  }
  // Gives the empty-text case a usable name of its own.
  return name.empty() ? "Empty" : name;
}

TEST(ValueTypeTable, OneStatelessObjectPerKind) {
  // Each kind maps to its own EType subclass, checked by dynamic_cast.
  EXPECT_NE(dynamic_cast<const EWaarde*>(ValueTypeOf(ValueKind::Number)), nullptr);
  EXPECT_NE(dynamic_cast<const EDatum*>(ValueTypeOf(ValueKind::Date)), nullptr);
  EXPECT_NE(dynamic_cast<const EDagMnd*>(ValueTypeOf(ValueKind::DayMonth)), nullptr);
  EXPECT_NE(dynamic_cast<const EString*>(ValueTypeOf(ValueKind::Text)), nullptr);
  EXPECT_NE(dynamic_cast<const EChar*>(ValueTypeOf(ValueKind::Char)), nullptr);
  EXPECT_NE(dynamic_cast<const EBoolean*>(ValueTypeOf(ValueKind::Bool)), nullptr);
  EXPECT_NE(dynamic_cast<const ETijd*>(ValueTypeOf(ValueKind::Time)), nullptr);
  // Unset has no type object, so the result must be tested for null before it is dereferenced.
  EXPECT_EQ(ValueTypeOf(ValueKind::Unset), nullptr);
  // Repeated lookups return the same pointer, so the objects are shared rather than made per call.
  EXPECT_EQ(ValueTypeOf(ValueKind::Number), ValueTypeOf(ValueKind::Number));
}

TEST(ValueTypeTable, LogicOperations) {
  const EType& number = *ValueTypeOf(ValueKind::Number);
  // For Number, any nonzero value counts as true: 1 AND 2 is true, while a 0 on either side makes
  // it false.
  EXPECT_TRUE(number.And(GomValue::FromInt(1), GomValue::FromInt(2)));
  EXPECT_FALSE(number.And(GomValue::FromInt(1), GomValue::FromInt(0)));
  EXPECT_TRUE(number.Or(GomValue::FromInt(0), GomValue::FromInt(2)));
  // Not of 1e-17 is true, so a number this close to zero counts as false.
  EXPECT_TRUE(number.Not(GomValue::FromDouble(1e-17)));
  const EType& boolean = *ValueTypeOf(ValueKind::Bool);
  EXPECT_FALSE(boolean.And(GomValue::FromBool(true), GomValue::FromBool(false)));
  EXPECT_TRUE(boolean.Or(GomValue::FromBool(true), GomValue::FromBool(false)));
  const EType& text = *ValueTypeOf(ValueKind::Text);
  // Text has no logic operations, so And is false even for two equal non-empty texts.
  EXPECT_FALSE(text.And(GomValue::FromText("J"), GomValue::FromText("J")));  // no logic
  EXPECT_TRUE(text.NotEqual(GomValue::FromText("a"), GomValue::FromText("b")));
  GomValue date = GomValue::FromDate(1, 1, 2013);
  // Incrementing a date returns Unset, and the next line shows that the date itself keeps its
  // text.
  EXPECT_TRUE(ValueTypeOf(ValueKind::Date)->Increment(date).IsUnset());
  EXPECT_EQ(date.Text(), "01012013");
  GomValue n = GomValue::FromInt(1);
  // For Number, Increment changes the value in place by adding one.
  ValueTypeOf(ValueKind::Number)->Increment(n);
  EXPECT_EQ(n.NumberValue(), 2.0);
}

// --- EWaarde ------------------------------------------------------------------------------------

struct ParseCase {
  const char* text;
  // Whether parsing should yield an empty value; value is only compared when this is false.
  bool empty;
  double value;
};

class AmountParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AmountParse, ReadsDutchNotation) {
  const GomValue v = Parsed(ValueKind::Number, GetParam().text);
  EXPECT_EQ(v.IsEmpty(), GetParam().empty);
  if (!GetParam().empty) {
    EXPECT_DOUBLE_EQ(v.NumberValue(), GetParam().value);
  }
}

// In the Dutch notation, '.' groups thousands and ',' is the decimal mark. Text that is not a
// number, such as "abc" or a leading "EUR", parses to 0 rather than to an empty value. A trailing
// " %" and an inner blank are passed over, so "1 000" reads as 1000.
INSTANTIATE_TEST_SUITE_P(All, AmountParse,
                         ::testing::Values(ParseCase{"1.234,56", false, 1234.56},
                                           ParseCase{"1,5", false, 1.5},
                                           ParseCase{"-12", false, -12}, ParseCase{"abc", false, 0},
                                           ParseCase{"", true, 0}, ParseCase{"12,5 %", false, 12.5},
                                           ParseCase{"1 000", false, 1000},
                                           ParseCase{"EUR 5", false, 0}),
                         [](const auto& info) { return Name(info.param.text); });

TEST(EWaarde, FormatsWithItsDecimalsAndAComma) {
  struct Case {
    double value;
    int decimals;
    const char* pattern;
    const char* text;
  };
  // Rounding is half away from zero on the binary value, and a result that rounds to zero loses
  // its sign. Only pattern "J" puts '.' between groups of thousands. The range test looks at the
  // whole part before rounding, so 9999999999999.9 still prints, rounded up to 14 digits. A
  // 14-digit whole part, or 13 digits below zero, prints a Dutch error text instead.
  const Case cases[] = {
      {1234.5, 2, "", "1234,50"},
      {1234.5, 0, "", "1235"},  // exactly halfway: away from zero
      {-1234.5, 0, "", "-1235"},
      {0.125, 2, "", "0,13"},
      {2.675, 2, "", "2,67"},  // 2.67499999... in binary
      {-0.004, 2, "", "0,00"},
      {-1234567.89, 2, "J", "-1.234.567,89"},
      {1234567.89, 2, "J", "1.234.567,89"},
      {123456, 0, "J", "123.456"},
      {-123, 0, "J", "-123"},
      {1000, 0, "JJJJ", "1.000"},
      {1000, 0, "x", "1000"},
      {9999999999999.0, 0, "", "9999999999999"},
      {9999999999999.9, 0, "", "10000000000000"},  // truncated part still in range
      {10000000000000.0, 0, "", "!te veel"},
      {-999999999999.0, 0, "", "-999999999999"},
      {-1000000000000.0, 0, "", "!te weinig"},
  };
  for (const Case& c : cases) {
    GomValue v = GomValue::FromDouble(c.value);
    // Format takes the decimals from the value, both for rounding and for the digits after the
    // comma.
    v.SetDecimals(c.decimals);
    EXPECT_EQ(v.Format(c.pattern), c.text) << c.value;
  }
}

TEST(EWaarde, ValidatesRangeAndDecimals) {
  struct Case {
    double value;
    int decimals;
    MessageNumber message;
  };
  // The same bounds as in formatting give message 1013, and so do more than 8 decimals.
  const Case cases[] = {
      {9999999999999.0, 0, 0},
      {-999999999999.0, 0, 0},
      {10000000000000.0, 0, 1013},
      {-1000000000000.0, 0, 1013},
      {5, 8, 0},
      {5, 9, 1013},
  };
  for (const Case& c : cases) {
    GomValue v = GomValue::FromDouble(c.value);
    v.SetDecimals(c.decimals);
    EXPECT_EQ(MessageOf(v), c.message) << c.value << " / " << c.decimals;
  }
  // An empty number is valid.
  EXPECT_EQ(MessageOf(GomValue::WithKind(ValueKind::Number)), 0);
}

// --- EDatum --------------------------------------------------------------------------------------

struct DateCase {
  const char* text;
  // Whether day and month may both be 00. A 00 in only one of them still fails.
  bool partial;
  // Whether the date may lie after the tax year.
  bool allowAfter;
  // Set for the case through ScopedTaxYear.
  int taxYear;
  MessageNumber message;
};

class DateValidation : public ::testing::TestWithParam<DateCase> {};

// In the cases below, 1001 marks a malformed or impossible date. 1012 marks a year before 1893 and
// 1014 a date past the tax year when that is not allowed. When it is allowed, 1011 marks a year
// more than 120 past it: with tax year 2013, 2133 passes and 2134 fails.
TEST_P(DateValidation, GivesTheMessageNumber) {
  const DateCase& c = GetParam();
  // The year must be set before Parse and Validate, which both compare against it.
  ScopedTaxYear year(c.taxYear);
  GomValue date = GomValue::WithKind(ValueKind::Date);
  // Both flags are set before Parse so that they apply to the text read and to its validation.
  date.SetPartialDate(c.partial);
  date.SetAllowAfterTaxYear(c.allowAfter);
  date.Parse(c.text);
  EXPECT_EQ(MessageOf(date), c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, DateValidation, ::testing::Values(
    DateCase{"29-02-2012", false, false, 2013, 0},
    DateCase{"29-02-2013", false, false, 2013, 1001},
    DateCase{"31-04-2013", false, false, 2013, 1001},
    DateCase{"00-00-1950", false, false, 2013, 1001},
    DateCase{"00-00-1950", true, false, 2013, 0},
    DateCase{"00-00-1899", true, false, 2013, 1001},
    DateCase{"00-05-1950", true, false, 2013, 1001},
    DateCase{"05-00-1950", true, false, 2013, 1001},
    DateCase{"01-13-1950", false, false, 2013, 1001},
    DateCase{"15-06-1892", false, false, 2013, 1012},
    DateCase{"01-01-1893", false, false, 2013, 0},
    DateCase{"01-01-2014", false, false, 2013, 1014},
    DateCase{"01-01-2014", false, true, 2013, 0},
    DateCase{"01-01-2134", false, true, 2013, 1011},
    DateCase{"31-12-2133", false, true, 2013, 0},
    DateCase{"2013-12-31", false, false, 2013, 0},
    DateCase{"31122013", false, false, 2013, 0},
    DateCase{"00000000", false, false, 2013, 1001},
    DateCase{"1-1-2013", false, false, 2013, 1001},
    DateCase{"ab-cd-2013", true, false, 2013, 1001},
    DateCase{"", false, false, 2013, 0}),
    [](const auto& info) {
      // The flags are added to the name because some texts appear with different flags, and test
      // names must be unique.
      return Name(info.param.text) + (info.param.partial ? "_partial" : "") +
             (info.param.allowAfter ? "_after" : "");
    });
// clang-format on

TEST(EDatum, ParsesTheThreeNotationsAndOnlyTheFirstTenCharacters) {
  EXPECT_EQ(Parsed(ValueKind::Date, "05-06-2013").Format("JJJJMMDD"), "20130605");
  EXPECT_EQ(Parsed(ValueKind::Date, "2013-06-05").Format("JJJJMMDD"), "20130605");
  EXPECT_EQ(Parsed(ValueKind::Date, "05062013").Format("JJJJMMDD"), "20130605");
  // Only the first ten characters count, so a time after the date is ignored.
  EXPECT_EQ(Parsed(ValueKind::Date, "05-06-2013 12:00").Format("JJJJMMDD"), "20130605");
  // A text in none of the three notations still makes a non-empty value, with day -1 and empty
  // text. Validate then reports it with 1001, as for "1-1-2013" above.
  const GomValue invalid = Parsed(ValueKind::Date, "5-6-2013");
  EXPECT_FALSE(invalid.IsEmpty());
  EXPECT_EQ(invalid.Day(), -1);
  EXPECT_EQ(invalid.Text(), "");
  EXPECT_TRUE(Parsed(ValueKind::Date, "").IsEmpty());
}

TEST(EDatum, Formats) {
  const GomValue d = GomValue::FromDate(5, 3, 2013);
  // An unlisted pattern such as "MM/DD" gives empty text. "MMMM" writes the month name in Dutch,
  // in lower case.
  const std::pair<const char*, const char*> cases[] = {
      {"", "05032013"},
      {"DDMMJJJJ", "05032013"},
      {"DDMMEEJJ", "05032013"},
      {"JJJJMMDD", "20130305"},
      {"JJJJ", "2013"},
      {"JJJJ-MM", "2013-03"},
      {"DD-MM-JJJJ", "05-03-2013"},
      {"JJJJ-MM-DD", "2013-03-05"},
      {"DD MMMM JJJJ", "05 maart 2013"},
      {"MM/DD", ""},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(d.Format(pattern), text) << pattern;

  GomValue partial = GomValue::FromDate(0, 0, 1950);
  EXPECT_EQ(partial.Format("DD-MM-JJJJ"), "00-00-1950");
  // A value with -1 parts, as an unreadable text leaves, formats to empty text under each pattern
  // tried here.
  const GomValue invalid = GomValue::FromDate(-1, -1, -1);
  EXPECT_EQ(invalid.Format("DD-MM-JJJJ"), "");
  EXPECT_EQ(invalid.Format("JJJJ"), "");
  EXPECT_EQ(invalid.Format("JJJJ-MM"), "");
  EXPECT_EQ(GomValue::WithKind(ValueKind::Date).Format("JJJJ"), "");
}

TEST(EDatum, DayMonthTakesTheTaxYear) {
  ScopedTaxYear year(2012);
  GomValue date = GomValue::WithKind(ValueKind::Date);
  // Assigning a day-month to a date takes the year from the current tax year, so 29 February is
  // valid under 2012.
  date.Assign(GomValue::FromDayMonth(29, 2));
  EXPECT_EQ(date.Text(), "29022012");
  EXPECT_EQ(MessageOf(date), 0);
}

// --- EDagMnd -------------------------------------------------------------------------------------

TEST(EDagMnd, ParsesAndValidatesAgainstTheTaxYear) {
  struct Case {
    const char* text;
    int taxYear;
    MessageNumber message;
    const char* formatted;
  };
  // A day-month is validated against the tax year, so 2902 gives 1005 under 2013 but is valid
  // under 2012. Text not in DDMM or DD-MM form leaves "0000" as its text and fails. A full
  // DD-MM-JJJJ date is accepted and keeps only its day and month.
  const Case cases[] = {
      {"2902", 2013, 1005, "2902"}, {"2902", 2012, 0, "2902"},     {"29-02", 2012, 0, "2902"},
      {"3104", 2013, 1005, "3104"}, {"3112", 2013, 0, "3112"},     {"0000", 2013, 1005, "0000"},
      {"0013", 2013, 1005, "0013"}, {"1500", 2013, 1005, "1500"},  {"", 2013, 0, ""},
      {"1-3", 2013, 1005, "0000"},  {"15-3x", 2013, 1005, "0000"}, {"01-03-2013", 2013, 0, "0103"},
  };
  for (const Case& c : cases) {
    // Set inside the loop so that each case parses and validates under its own year.
    ScopedTaxYear year(c.taxYear);
    const GomValue v = Parsed(ValueKind::DayMonth, c.text);
    EXPECT_EQ(MessageOf(v), c.message) << c.text << " in " << c.taxYear;
    EXPECT_EQ(v.Text(), c.formatted) << c.text;
  }
}

TEST(EDagMnd, Formats) {
  ScopedTaxYear year(2013);
  const GomValue dm = GomValue::FromDayMonth(5, 3);
  // JJJJ-MM-DD fills in the tax year, while DD-MM is not a pattern for this kind and gives empty
  // text.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0503"},           {"MMDD", "0305"}, {"MM-DD", "03-05"},
      {"--MM-DD", "--03-05"}, {"DDMM", "0503"}, {"JJJJ-MM-DD", "2013-03-05"},
      {"DD-MM", ""},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(dm.Format(pattern), text) << pattern;
  // Negative parts are written as plain numbers, so day -1 and month -1 give "-1-1".
  EXPECT_EQ(GomValue::FromDayMonth(-1, -1).Format("DDMM"), "-1-1");
}

TEST(EDagMnd, SubtractCountsBothDays) {
  struct Case {
    const char* a;
    const char* b;
    int days;  // -1: empty
  };
  // Subtraction counts both end days: 0103 minus 2802 covers 28 February and 1 March, so the
  // result is 2 under 2013. When a lies before b, or a side is empty or not a real day, the result
  // is empty.
  const Case cases[] = {
      {"0103", "2802", 2},   {"1504", "1504", 1}, {"1003", "2003", -1}, {"2003", "1003", 11},
      {"3112", "0101", 365}, {"0102", "3101", 2}, {"3102", "0101", -1}, {"", "0101", -1},
  };
  ScopedTaxYear year(2013);
  for (const Case& c : cases) {
    const GomValue days =
        ValueSubtract(Parsed(ValueKind::DayMonth, c.a), Parsed(ValueKind::DayMonth, c.b));
    if (c.days < 0) {
      EXPECT_TRUE(days.IsEmpty()) << c.a << " - " << c.b;
    } else {
      EXPECT_EQ(days.NumberValue(), c.days) << c.a << " - " << c.b;
    }
  }
  // A second year is set while the first object still lives; under 2012, 3112 minus 0101 counts
  // 366 days.
  ScopedTaxYear leap(2012);
  EXPECT_EQ(ValueSubtract(Parsed(ValueKind::DayMonth, "3112"), Parsed(ValueKind::DayMonth, "0101"))
                .NumberValue(),
            366);
}

// --- EString, EChar, EBoolean --------------------------------------------------------------------

TEST(EString, EmptyMeansOnlyWhiteSpace) {
  // Only ASCII white space counts as blank, and an all-blank text reads back as empty text.
  EXPECT_TRUE(GomValue::FromText(" \t\r\n").IsEmpty());
  EXPECT_FALSE(GomValue::FromText(" \xA0").IsEmpty());  // bytes from 0x80 up are not white
  EXPECT_EQ(GomValue::FromText("  ").Text(), "");
  EXPECT_TRUE(ValueEquals(GomValue::FromText("Ab"), GomValue::FromText("Ab")));
  // Text equality is case-sensitive.
  EXPECT_FALSE(ValueEquals(GomValue::FromText("Ab"), GomValue::FromText("ab")));
  GomValue t = GomValue::FromText("abc");
  // Parsing empty text clears an existing value.
  t.Parse("");
  EXPECT_TRUE(t.IsEmpty());
}

TEST(EChar, ParseAndFormat) {
  // A char takes the first character of its text, and empty text gives a blank.
  EXPECT_EQ(Parsed(ValueKind::Char, "Nee").CharValue(), 'N');
  EXPECT_EQ(Parsed(ValueKind::Char, "").CharValue(), ' ');
  EXPECT_EQ(GomValue::FromChar('J').Text(), "J");
  // A '\0' char formats as empty text.
  EXPECT_EQ(GomValue::FromChar('\0').Text(), "");
  // Comparing a char with text looks only at the first character, so 'J' equals "Ja".
  EXPECT_TRUE(ValueEquals(GomValue::FromChar('J'), GomValue::FromText("Ja")));
}

TEST(EBoolean, ParseAndFormat) {
  EXPECT_TRUE(Parsed(ValueKind::Bool, "Ja").BoolValue());
  // Parsing is exact: "Ja" is true but "ja" is false.
  EXPECT_FALSE(Parsed(ValueKind::Bool, "ja").BoolValue());
  EXPECT_FALSE(Parsed(ValueKind::Bool, "1").BoolValue());  // only assignment reads '1'
  EXPECT_EQ(GomValue::FromBool(true).Text(), "J");
  // An unknown pattern is ignored and the flag is still written as J or N.
  EXPECT_EQ(GomValue::FromBool(false).Format("x"), "N");
  GomValue odd = GomValue::FromBool(true);
  // A stored flag of 7, set through AsBool, is neither true nor false for Text and formats as a
  // blank.
  odd.AsBool().b = 7;
  EXPECT_EQ(odd.Text(), " ");
}

// --- ETijd ---------------------------------------------------------------------------------------

TEST(ETijd, ParsesValidatesAndFormats) {
  struct Case {
    const char* text;
    MessageNumber message;
    const char* formatted;  // "HH:MM:SS"
  };
  // Hours up to 24 and minutes and seconds up to 60 pass. A missing seconds part reads as 00. A
  // one-digit hour or a four-digit run fails with 1010 and formats empty. Out-of-range digits keep
  // their place in the formatted text while failing, and empty text is valid.
  const Case cases[] = {
      {"24:60:60", 0, "24:60:60"},
      {"12:34:56", 0, "12:34:56"},
      {"12:34", 0, "12:34:00"},
      {"123456", 0, "12:34:56"},
      {"7:30", 1010, ""},
      {"0730", 1010, ""},
      {"25:00:00", 1010, "25:00:00"},
      {"12:61", 1010, "12:61:00"},
      {"1a:00", 1010, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const GomValue t = Parsed(ValueKind::Time, c.text);
    EXPECT_EQ(MessageOf(t), c.message) << c.text;
    EXPECT_EQ(t.Format("HH:MM:SS"), c.formatted) << c.text;
  }
  const GomValue t = GomValue::FromTime(9, 5, 3);
  EXPECT_EQ(t.Text(), "090503");
  EXPECT_EQ(t.Format("HHMMSS"), "090503");
  EXPECT_EQ(t.Format("HHMM"), "0905");
  EXPECT_EQ(t.Format("HH:MM"), "09:05");
  // An unlisted pattern such as "H" gives empty text.
  EXPECT_EQ(t.Format("H"), "");
  // Equality with text compares the full time, so a text without seconds differs.
  EXPECT_TRUE(ValueEquals(t, GomValue::FromText("09:05:03")));
  EXPECT_FALSE(ValueEquals(t, GomValue::FromText("09:05")));
}

}  // namespace
