/*
 * Unit tests pin down how GomValue behaves across its kinds: construction, assignment with
 * conversion between kinds, truth and numeric queries, comparisons and arithmetic. Each value has
 * a kind (Number, Date, DayMonth, Text, Char, Bool, Time or Unset) plus per-value state such as
 * decimals, an amount flag, a maximum text length and date flags, and the tests check which of
 * these each operation keeps or adopts. An Unset value acts as a neutral partner: it equals
 * everything, drops out of sums, and takes over the kind of whatever is assigned into it. A typed
 * empty value is different from Unset: it keeps its kind, and a Number stores DBL_MAX while empty.
 * Most expectations compare Text(), which writes numbers with a decimal comma and dates as runs of
 * digits.
 */
#include "core/values/GomValue.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/values/TaxYear.h"

namespace {

// Builds a Number and sets its decimal count, which controls how Text() renders it: Amount(2.5, 2)
// shows as "2,50".
GomValue Amount(double x, int decimals = 0) {
  GomValue v = GomValue::FromDouble(x);
  v.SetDecimals(decimals);
  return v;
}
// Yields the empty value of a typed kind, not an Unset one; for ValueKind::Unset the result still
// reports IsUnset.
GomValue Empty(ValueKind kind) { return GomValue::WithKind(kind); }
GomValue Text(const char* t) { return GomValue::FromText(t); }

// The seven kinds other than Unset; loops over this list check rules that must hold for each of
// them, including all 49 pairs in the equality test.
constexpr ValueKind kTypedKinds[] = {ValueKind::Number, ValueKind::Date, ValueKind::DayMonth,
                                     ValueKind::Text,   ValueKind::Char, ValueKind::Bool,
                                     ValueKind::Time};

// Pins the numeric codes of Number, Time and Unset, and checks that a default-constructed value
// and UnsetValue() are both Unset.
TEST(GomValueConstruction, KindCodesAreFixed) {
  EXPECT_EQ(static_cast<int>(ValueKind::Number), 0);
  EXPECT_EQ(static_cast<int>(ValueKind::Time), 6);
  EXPECT_EQ(static_cast<int>(ValueKind::Unset), 7);
  EXPECT_TRUE(GomValue().IsUnset());
  EXPECT_TRUE(UnsetValue().IsUnset());
}

TEST(GomValueConstruction, EveryKindHasItsOwnEmptyValue) {
  for (const ValueKind kind : kTypedKinds) {
    const GomValue v = Empty(kind);
    EXPECT_EQ(v.Kind(), kind);
    EXPECT_TRUE(v.IsEmpty()) << static_cast<int>(kind);
  }
  // The default texts of the empty values: a Char shows its blank and a Bool its "N".
  EXPECT_EQ(Empty(ValueKind::Number).Text(), "");
  EXPECT_EQ(Empty(ValueKind::Date).Text(), "");
  EXPECT_EQ(Empty(ValueKind::DayMonth).Text(), "");
  EXPECT_EQ(Empty(ValueKind::Text).Text(), "");
  EXPECT_EQ(Empty(ValueKind::Char).Text(), " ");
  EXPECT_EQ(Empty(ValueKind::Bool).Text(), "N");
  EXPECT_EQ(Empty(ValueKind::Time).Text(), "");
  // An empty Number holds DBL_MAX as its marker, yet still counts as an amount.
  EXPECT_EQ(Empty(ValueKind::Number).NumberValue(), DBL_MAX);
  EXPECT_TRUE(Empty(ValueKind::Number).IsAmount());
  // An empty Time reports hour -2 rather than 0.
  EXPECT_EQ(Empty(ValueKind::Time).Hour(), -2);
  EXPECT_EQ(Empty(ValueKind::Char).CharValue(), ' ');
  EXPECT_TRUE(Empty(ValueKind::Unset).IsUnset());
}

TEST(GomValueConstruction, FromTextAsParsesIntoTheKind) {
  // Parsing takes a dot as the thousands separator and a comma as the decimal mark, so "1.234,56"
  // becomes 1234.56.
  EXPECT_DOUBLE_EQ(GomValue::FromTextAs("1.234,56", ValueKind::Number).NumberValue(), 1234.56);
  // Dates are read from DD-MM-YYYY text; 29 February is accepted because 2012 is a leap year.
  const GomValue date = GomValue::FromTextAs("29-02-2012", ValueKind::Date);
  EXPECT_EQ(date.Day(), 29);
  EXPECT_EQ(date.Month(), 2);
  EXPECT_EQ(date.Year(), 2012);
  EXPECT_EQ(GomValue::FromTextAs("J", ValueKind::Bool).BoolValue(), true);
}

// SetKind only changes an Unset value; on the Number 5 it does nothing, leaving kind Number and
// value 5.
TEST(GomValueConstruction, SetKindOnlyTypesAnUnsetValue) {
  GomValue v;
  // InitValueKind gives the unset value a kind and leaves it empty.
  InitValueKind(v, ValueKind::Text);
  EXPECT_EQ(v.Kind(), ValueKind::Text);
  EXPECT_TRUE(v.IsEmpty());
  GomValue n = GomValue::FromInt(5);
  n.SetKind(ValueKind::Date);
  EXPECT_EQ(n.Kind(), ValueKind::Number);
  EXPECT_EQ(n.NumberValue(), 5.0);
}

TEST(GomValueConstruction, CopyKeepsFlagsDecimalsAndMaximum) {
  // Day and month are 0 here; both date flags must survive CopyConstruct.
  GomValue date = GomValue::FromDate(0, 0, 1950);
  date.SetPartialDate(true);
  date.SetAllowAfterTaxYear(true);
  const GomValue copy = GomValue::CopyConstruct(date);
  EXPECT_TRUE(copy.IsPartialDate());
  EXPECT_TRUE(copy.AllowsAfterTaxYear());

  GomValue text = GomValue::WithKind(ValueKind::Text);
  text.SetMaxLength(3);
  // Parse respects the maximum length, so "abcdef" is stored as "abc"; CopyFrom then carries over
  // both the text and the limit.
  text.Parse("abcdef");
  GomValue other;
  other.CopyFrom(text);
  EXPECT_EQ(other.TextValue(), "abc");
  EXPECT_EQ(other.MaxLength(), 3);
  // Release returns the value to Unset.
  other.Release();
  EXPECT_TRUE(other.IsUnset());
}

// --- assignment ---------------------------------------------------------------------------------

TEST(GomValueAssign, TypedTargetKeepsItsKindAndDecimals) {
  // A two-decimal Number with its amount flag cleared. Assigning the text "123" must convert it to
  // 123 without changing the kind, decimals or flag.
  GomValue member = Amount(0, 2);
  member.SetAmountFlag(false);
  const GomValue result = member.Assign(Text("123"));
  EXPECT_EQ(member.Kind(), ValueKind::Number);
  EXPECT_EQ(member.NumberValue(), 123.0);
  EXPECT_EQ(member.Decimals(), 2);
  EXPECT_FALSE(member.AmountFlag());
  // The returned value renders with the member's two decimals, so 123 shows as "123,00".
  EXPECT_EQ(result.Text(), "123,00");
}

TEST(GomValueAssign, TextIsCutToTheMembersMaximum) {
  GomValue member = GomValue::WithKind(ValueKind::Text);
  member.SetMaxLength(72);
  // A 100-character text is cut to 72, and AppendText on a full value adds nothing past the
  // maximum.
  member.Assign(Text(std::string(100, 'x').c_str()));
  EXPECT_EQ(member.TextValue().size(), 72u);
  member.AppendText("more");
  EXPECT_EQ(member.TextValue().size(), 72u);
}

TEST(GomValueAssign, UnsetTargetTakesKindAmountFlagDecimalsAndDateFlags) {
  // An Unset target takes over the source's decimals (3) and its cleared amount flag; an Unset
  // target given a date takes the partial-date flag and the year.
  GomValue number;
  GomValue source = Amount(1.5, 3);
  source.SetAmountFlag(false);
  number.Assign(source);
  EXPECT_EQ(number.Decimals(), 3);
  EXPECT_FALSE(number.AmountFlag());

  GomValue date;
  GomValue partial = GomValue::FromDate(0, 0, 1950);
  partial.SetPartialDate(true);
  date.Assign(partial);
  EXPECT_TRUE(date.IsPartialDate());
  EXPECT_EQ(date.Year(), 1950);
}

TEST(GomValueAssign, UnsetSourceEmptiesATypedTarget) {
  GomValue member = GomValue::FromInt(7);
  // Assigning Unset empties a typed target but keeps its kind. CopyValueOfKind from Unset into an
  // Unset value leaves it Unset.
  member.Assign(GomValue());
  EXPECT_TRUE(member.IsEmpty());
  EXPECT_EQ(member.Kind(), ValueKind::Number);
  GomValue unset;
  CopyValueOfKind(unset, GomValue());
  EXPECT_TRUE(unset.IsUnset());
}

TEST(GomValueAssign, ConversionsBetweenKinds) {
  struct Case {
    ValueKind target;
    GomValue source;
    const char* text;  // the target's default text afterwards
  };
  // A Bool reads any non-zero number as true (-3 gives "J") and so does the text "1", while
  // lowercase "j" gives "N". A Char converts by its letter: 'x' gives "J" and 'N' gives "N". A
  // Number reads blank text as empty but "abc" as 0. A Date accepts "2013-07-04" as well as a
  // DayMonth, which gets year 2013 here. A Time read from "12:34" gets 00 seconds.
  const Case cases[] = {
      {ValueKind::Bool, GomValue::FromInt(0), "N"},
      {ValueKind::Bool, GomValue::FromDouble(-3), "J"},
      {ValueKind::Bool, Text("1"), "J"},
      {ValueKind::Bool, Text("j"), "N"},
      {ValueKind::Bool, GomValue::FromChar('x'), "J"},
      {ValueKind::Bool, GomValue::FromChar('N'), "N"},
      {ValueKind::Char, GomValue::FromBool(true), "J"},
      {ValueKind::Char, GomValue::FromBool(false), "N"},
      {ValueKind::Char, Text("Nee"), "N"},
      {ValueKind::Number, GomValue::FromBool(true), "1"},
      {ValueKind::Number, Text("   "), ""},
      {ValueKind::Number, Text("abc"), "0"},
      {ValueKind::Text, GomValue::FromDate(5, 6, 2013), "05062013"},
      {ValueKind::Text, Amount(2.5, 2), "2,50"},
      {ValueKind::Date, GomValue::FromDayMonth(31, 12), "31122013"},
      {ValueKind::Date, Text("2013-07-04"), "04072013"},
      {ValueKind::DayMonth, GomValue::FromDate(4, 7, 1999), "0407"},
      {ValueKind::DayMonth, Text("04-07"), "0407"},
      {ValueKind::Time, Text("12:34"), "123400"},
  };
  for (const Case& c : cases) {
    GomValue target = Empty(c.target);
    target.Assign(c.source);
    EXPECT_EQ(target.Text(), c.text)
        << "kind " << static_cast<int>(c.target) << " from " << c.source.Text();
  }
}

// A Number cannot become a Date and a Bool cannot become a Time; in both cases Assign keeps the
// old content rather than emptying it.
TEST(GomValueAssign, UnconvertibleSourceLeavesTheTarget) {
  GomValue date = GomValue::FromDate(1, 2, 2003);
  date.Assign(GomValue::FromInt(5));
  EXPECT_EQ(date.Text(), "01022003");
  GomValue time = GomValue::FromTime(1, 2, 3);
  time.Assign(GomValue::FromBool(true));
  EXPECT_EQ(time.Text(), "010203");
}

// --- queries ------------------------------------------------------------------------------------

TEST(GomValueQueries, IsTrueByKind) {
  struct Case {
    GomValue value;
    bool isTrue;
    bool emptyOrFalse;
  };
  // Unset is neither true nor empty-or-false. Any non-zero number is true, including -0.5. The
  // texts "Ja" and "1x" are true, while "nee" and blanks are not. The Char '?' is true and 'N' and
  // ' ' are not. The Date, DayMonth and Time here are not true but count as empty-or-false.
  const Case cases[] = {
      {GomValue(), false, false},
      {Empty(ValueKind::Number), false, true},
      {GomValue::FromInt(0), false, true},
      {GomValue::FromDouble(-0.5), true, false},
      {Text("Ja"), true, false},
      {Text("1x"), true, false},
      {Text("nee"), false, true},
      {Text("   "), false, true},
      {GomValue::FromChar('J'), true, false},
      {GomValue::FromChar('N'), false, true},
      {GomValue::FromChar('?'), true, false},
      {GomValue::FromChar(' '), false, true},
      {GomValue::FromBool(true), true, false},
      {GomValue::FromBool(false), false, true},
      {GomValue::FromDate(1, 1, 2013), false, true},
      {GomValue::FromDayMonth(1, 1), false, true},
      {GomValue::FromTime(1, 1, 1), false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.IsTrue(), c.isTrue) << c.value.Text();
    EXPECT_EQ(c.value.IsEmptyOrFalse(), c.emptyOrFalse) << c.value.Text();
  }
}

TEST(GomValueQueries, NumbersAndTexts) {
  // NumberAsInt truncates toward zero (-7.9 gives -7) and holds values wider than 32 bits. An
  // empty Number gives 0, not DBL_MAX.
  EXPECT_EQ(GomValue::FromDouble(-7.9).NumberAsInt(), -7);
  EXPECT_EQ(GomValue::FromDouble(12345678901.9).NumberAsInt(), 12345678901L);
  EXPECT_EQ(Empty(ValueKind::Number).NumberAsInt(), 0);
  // A text is parsed with the thousands dot and its fraction dropped: "1.234,9" gives 1234. A Date
  // has no integer reading and gives 0.
  EXPECT_EQ(ValueAsInt(Text("1.234,9")), 1234);
  EXPECT_EQ(ValueAsInt(GomValue::FromBool(true)), 1);
  EXPECT_EQ(ValueAsInt(GomValue::FromDate(1, 1, 2013)), 0);
  EXPECT_DOUBLE_EQ(ValueAsDouble(Text("12,5")), 12.5);
  EXPECT_EQ(ValueAsDouble(GomValue::FromChar('J')), DBL_MAX);  // the empty Number
  // ValueAsChar gives ' ' for empty text and for a Number, the first letter of a text ("Nee" gives
  // 'N'), and 'J' for a true Bool.
  EXPECT_EQ(ValueAsChar(Empty(ValueKind::Text)), ' ');
  EXPECT_EQ(ValueAsChar(Text("Nee")), 'N');
  EXPECT_EQ(ValueAsChar(GomValue::FromBool(true)), 'J');
  EXPECT_EQ(ValueAsChar(GomValue::FromInt(3)), ' ');
  // TextLength does not count blanks, so "  " has length 0. A date's length is that of its
  // eight-digit text.
  EXPECT_EQ(Text("  ").TextLength(), 0);
  EXPECT_EQ(Text("abc").TextLength(), 3);
  EXPECT_EQ(GomValue::FromDate(1, 2, 2013).TextLength(), 8);
  EXPECT_FALSE(GomValue().IsAmount());
  EXPECT_STREQ(GomValue::CurrencyCode(), "EUR");
  EXPECT_EQ(GomValue::CurrencySymbol(), 'e');
  EXPECT_FALSE(GomValue::FromInt(1).HasCurrency());
}

TEST(GomValueQueries, UnsetFormatsAndValidatesAsNothing) {
  // An Unset value ignores Parse and formats as "". Validate accepts it and resets the message
  // number from 99 to 0, which shows the out-parameter is written.
  GomValue unset;
  unset.Parse("12");
  EXPECT_TRUE(unset.IsUnset());
  EXPECT_EQ(unset.Format("J"), "");
  MessageNumber message = 99;
  EXPECT_TRUE(unset.Validate(message));
  EXPECT_EQ(message, 0);
}

// --- comparisons ---------------------------------------------------------------------------------

TEST(GomValueCompare, UnsetEqualsEverythingAndDiffersFromNothing) {
  // Unset equals every value, Unset included. Both ValueLess and ValueGreaterOrEqual are false
  // with it, so an ordering involving Unset is never true here.
  const GomValue others[] = {GomValue(), GomValue::FromInt(3), Text("x"), Empty(ValueKind::Date),
                             GomValue::FromBool(true)};
  for (const GomValue& other : others) {
    EXPECT_TRUE(ValueEquals(GomValue(), other));
    EXPECT_TRUE(ValueEquals(other, GomValue()));
    EXPECT_FALSE(ValueNotEquals(GomValue(), other));
    EXPECT_FALSE(ValueNotEquals(other, GomValue()));
    EXPECT_FALSE(ValueLess(GomValue(), other));
    EXPECT_FALSE(ValueGreaterOrEqual(other, GomValue()));
  }
}

// Empty values compare equal whatever their kinds, but never equal a non-empty text.
TEST(GomValueCompare, EmptyValuesOfAnyKindsAreEqual) {
  for (const ValueKind a : kTypedKinds) {
    for (const ValueKind b : kTypedKinds) {
      EXPECT_TRUE(ValueEquals(Empty(a), Empty(b)));
      EXPECT_FALSE(ValueNotEquals(Empty(a), Empty(b)));
    }
    EXPECT_FALSE(ValueEquals(Empty(a), Text("x")));
    EXPECT_TRUE(ValueNotEquals(Text("x"), Empty(a)));
  }
}

// The right operand is converted to the left one's kind before comparing: "15-03-2013" and
// "2013-03-14" both read as dates, and "1.234" reads as 1234.
TEST(GomValueCompare, RightOperandIsConvertedToTheLeftKind) {
  const GomValue date = GomValue::FromDate(15, 3, 2013);
  EXPECT_TRUE(ValueEquals(date, Text("15-03-2013")));
  EXPECT_TRUE(ValueLess(date, Text("16-03-2013")));
  EXPECT_TRUE(ValueGreater(date, Text("2013-03-14")));
  EXPECT_TRUE(ValueEquals(GomValue::FromInt(1234), Text("1.234")));
  // ValueEqualsChar compares against a single character; a true Bool equals 'J'.
  EXPECT_TRUE(ValueEqualsChar(GomValue::FromBool(true), 'J'));
  EXPECT_FALSE(ValueEqualsChar(Text("Nee"), 'J'));
  EXPECT_FALSE(ValueEqualsChar(Text("Nee"), 'N'));  // 'N' becomes the text "N"
  EXPECT_TRUE(ValueEqualsChar(Text("N"), 'N'));
}

TEST(GomValueCompare, OrderingsOfNumbersDatesAndDayMonths) {
  struct Case {
    GomValue a, b;
    bool less, lessOrEqual, greater, greaterOrEqual;
  };
  // 1.0 + 1e-17 rounds to exactly 1.0 as a double, so that pair is equal. 0.1 + 0.2 is stored just
  // above 0.3, and the expectations accept greater together with both or-equal forms for it.
  const double tiny = 1e-17;
  // A DayMonth orders by month before day, so 28 February comes before 1 March and 2 December
  // after 1 December.
  const Case cases[] = {
      {GomValue::FromInt(1), GomValue::FromInt(2), true, true, false, false},
      {GomValue::FromDouble(0.1 + 0.2), GomValue::FromDouble(0.3), false, true, true, true},
      {GomValue::FromDouble(1.0), GomValue::FromDouble(1.0 + tiny), false, true, false, true},
      {GomValue::FromDate(31, 12, 2012), GomValue::FromDate(1, 1, 2013), true, true, false, false},
      {GomValue::FromDate(2, 3, 2013), GomValue::FromDate(1, 4, 2013), true, true, false, false},
      {GomValue::FromDate(5, 5, 2013), GomValue::FromDate(5, 5, 2013), false, true, false, true},
      {GomValue::FromDayMonth(28, 2), GomValue::FromDayMonth(1, 3), true, true, false, false},
      {GomValue::FromDayMonth(2, 12), GomValue::FromDayMonth(1, 12), false, false, true, true},
      // Text, Char, Bool and Time have no ordering.
      {Text("a"), Text("b"), false, false, false, false},
      {GomValue::FromTime(1, 0, 0), GomValue::FromTime(2, 0, 0), false, false, false, false},
      {GomValue::FromChar('A'), GomValue::FromChar('B'), false, false, false, false},
      // An empty operand is neither before nor after anything.
      {Empty(ValueKind::Date), GomValue::FromDate(1, 1, 2013), false, false, false, false},
      {GomValue::FromInt(0), Empty(ValueKind::Number), false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.Text() + " vs " + c.b.Text());
    EXPECT_EQ(ValueLess(c.a, c.b), c.less);
    EXPECT_EQ(ValueLessOrEqual(c.a, c.b), c.lessOrEqual);
    EXPECT_EQ(ValueGreater(c.a, c.b), c.greater);
    EXPECT_EQ(ValueGreaterOrEqual(c.a, c.b), c.greaterOrEqual);
  }
}

// --- arithmetic ----------------------------------------------------------------------------------

TEST(GomValueArithmetic, AddFollowsTheEmptyAndUnsetRules) {
  // Beside a real number an empty Number counts as 0, and two empties give an empty result. Unset
  // on either side yields the other operand unchanged.
  EXPECT_EQ(ValueAdd(Empty(ValueKind::Number), GomValue::FromInt(5)).NumberValue(), 5.0);
  EXPECT_EQ(ValueAdd(GomValue::FromInt(5), Empty(ValueKind::Number)).NumberValue(), 5.0);
  EXPECT_TRUE(ValueAdd(Empty(ValueKind::Number), Empty(ValueKind::Number)).IsEmpty());
  EXPECT_EQ(ValueAdd(GomValue(), GomValue::FromInt(4)).NumberValue(), 4.0);
  EXPECT_EQ(ValueAdd(Text("x"), GomValue()).TextValue(), "x");
  // Without a Number among them an empty operand wins.
  const GomValue emptyPlusX = ValueAdd(Empty(ValueKind::Text), Text("x"));
  EXPECT_EQ(emptyPlusX.Kind(), ValueKind::Text);
  EXPECT_TRUE(emptyPlusX.IsEmpty());
  EXPECT_TRUE(ValueAdd(Text("a"), Empty(ValueKind::Text)).IsEmpty());
  // Two non-empty texts concatenate.
  EXPECT_EQ(ValueAdd(Text("a"), Text("b")).TextValue(), "ab");
}

TEST(GomValueArithmetic, AddOfMixedKindsConvertsTowardTheNumber) {
  // A Text next to a Number is parsed, and the sum is a Number whichever side the text is on.
  const GomValue a = ValueAdd(Text("5"), GomValue::FromInt(3));
  EXPECT_EQ(a.Kind(), ValueKind::Number);
  EXPECT_EQ(a.NumberValue(), 8.0);
  const GomValue b = ValueAdd(GomValue::FromInt(3), Text("1,5"));
  EXPECT_EQ(b.NumberValue(), 4.5);
  // Text plus Bool and Date plus Date have no sum and give Unset.
  EXPECT_EQ(ValueAdd(Text("1"), GomValue::FromBool(true)).Kind(), ValueKind::Unset);
  EXPECT_EQ(ValueAdd(GomValue::FromDate(1, 1, 2013), GomValue::FromDate(1, 1, 2013)).Kind(),
            ValueKind::Unset);
  // A sum is a plain amount with no decimals of its own.
  const GomValue sum = ValueAdd(Amount(1.25, 2), Amount(1, 2));
  EXPECT_EQ(sum.Decimals(), 0);
  EXPECT_TRUE(sum.IsAmount());
}

TEST(GomValueArithmetic, Subtract) {
  // Unset or an empty Number on the left acts as 0, giving the negated right operand; on the right
  // either one is simply dropped.
  EXPECT_EQ(ValueSubtract(GomValue(), GomValue::FromInt(4)).NumberValue(), -4.0);
  EXPECT_EQ(ValueSubtract(GomValue::FromInt(4), GomValue()).NumberValue(), 4.0);
  EXPECT_EQ(ValueSubtract(Empty(ValueKind::Number), GomValue::FromInt(4)).NumberValue(), -4.0);
  EXPECT_EQ(ValueSubtract(GomValue::FromInt(4), Empty(ValueKind::Number)).NumberValue(), 4.0);
  EXPECT_EQ(ValueSubtract(GomValue::FromInt(10), Text("2,5")).NumberValue(), 7.5);
  // An empty DayMonth on the left keeps the result empty. Two day-months give a Number: 1 March
  // minus 28 February gives 2.0 here.
  EXPECT_TRUE(ValueSubtract(Empty(ValueKind::DayMonth), GomValue::FromDayMonth(1, 1)).IsEmpty());
  EXPECT_EQ(
      ValueSubtract(GomValue::FromDayMonth(1, 3), GomValue::FromDayMonth(28, 2)).NumberValue(),
      2.0);
  // Texts cannot be subtracted, so the result is Unset.
  EXPECT_TRUE(ValueSubtract(Text("a"), Text("b")).IsUnset());
}

TEST(GomValueArithmetic, MultiplyAndDivide) {
  // The text "2,5" is parsed as 2.5. Unset on the right leaves the left operand as it is, but
  // Unset on the left gives Unset. An empty Number on the right gives an empty Number.
  EXPECT_EQ(ValueMultiply(GomValue::FromInt(3), Text("2,5")).NumberValue(), 7.5);
  EXPECT_EQ(ValueMultiply(GomValue::FromInt(3), GomValue()).NumberValue(), 3.0);
  EXPECT_TRUE(ValueMultiply(GomValue(), GomValue::FromInt(3)).IsUnset());
  const GomValue emptyProduct = ValueMultiply(GomValue::FromInt(3), Empty(ValueKind::Number));
  EXPECT_TRUE(emptyProduct.IsEmpty());
  EXPECT_EQ(emptyProduct.Kind(), ValueKind::Number);
  EXPECT_TRUE(ValueMultiply(Text("a"), Text("b")).IsUnset());

  // 7 / 2 is 3.5. A zero divisor, or one as small as 1e-17, gives an empty Number instead of an
  // infinity. An Unset divisor leaves 7.
  EXPECT_EQ(ValueDivide(GomValue::FromInt(7), GomValue::FromInt(2)).NumberValue(), 3.5);
  EXPECT_TRUE(ValueDivide(GomValue::FromInt(7), GomValue::FromInt(0)).IsEmpty());
  EXPECT_TRUE(ValueDivide(GomValue::FromInt(7), GomValue::FromDouble(1e-17)).IsEmpty());
  // A text reading as zero is no divisor either.
  const GomValue byZeroText = ValueDivide(GomValue::FromInt(7), Text("0"));
  EXPECT_EQ(byZeroText.Kind(), ValueKind::Number);
  EXPECT_TRUE(byZeroText.IsEmpty());
  EXPECT_EQ(ValueDivide(GomValue::FromInt(7), GomValue()).NumberValue(), 7.0);
}

TEST(GomValueArithmetic, InPlaceOperations) {
  // AddAssign on an Unset value simply takes over the operand.
  GomValue unset;
  unset.AddAssign(GomValue::FromInt(2));
  EXPECT_EQ(unset.NumberValue(), 2.0);

  // ClearContent empties the total but keeps its two decimals. The steps run 1.5, +2 = 3.5, an
  // empty addend changes nothing, -1 = 2.5, and Decrement gives 1.5.
  GomValue total = Amount(0, 2);
  total.ClearContent();
  total.AddAssign(Text("1,5"));
  EXPECT_EQ(total.NumberValue(), 1.5);
  EXPECT_EQ(total.Decimals(), 2);
  total.AddAssign(GomValue::FromInt(2));
  total.AddAssign(Empty(ValueKind::Number));
  EXPECT_EQ(total.NumberValue(), 3.5);
  total.SubtractAssign(GomValue::FromInt(1));
  EXPECT_EQ(total.NumberValue(), 2.5);
  total.Decrement();
  EXPECT_EQ(total.NumberValue(), 1.5);

  // SubtractAssign on an empty Number starts from 0.
  GomValue fresh = Empty(ValueKind::Number);
  fresh.SubtractAssign(GomValue::FromInt(4));
  EXPECT_EQ(fresh.NumberValue(), -4.0);
  fresh.SubtractAssign(GomValue::FromDate(1, 1, 2013));  // no numeric reading: unchanged
  EXPECT_EQ(fresh.NumberValue(), -4.0);
  // An Unset value minus 4 becomes -4.
  GomValue negated;
  negated.SubtractAssign(GomValue::FromInt(4));
  EXPECT_EQ(negated.NumberValue(), -4.0);

  // AddAssign on a text appends the operand's text, so the Number 5 adds "5".
  GomValue text = Text("ab");
  text.AppendText("cd");
  text.AddAssign(GomValue::FromInt(5));
  EXPECT_EQ(text.TextValue(), "abcd5");

  // AddAssign, SubtractAssign and Decrement all leave this date unchanged, and Decrement also
  // leaves an empty Number empty.
  GomValue date = GomValue::FromDate(1, 1, 2013);
  date.AddAssign(GomValue::FromInt(1));
  date.SubtractAssign(GomValue::FromInt(1));
  date.Decrement();
  EXPECT_EQ(date.Text(), "01012013");
  GomValue emptyNumber = Empty(ValueKind::Number);
  emptyNumber.Decrement();
  EXPECT_TRUE(emptyNumber.IsEmpty());
}

TEST(GomValueArithmetic, Negate) {
  // Negate keeps the decimals. An empty Date stays an empty Date, and a Text has no negation and
  // becomes Unset.
  EXPECT_EQ(Amount(2.5, 2).Negate().NumberValue(), -2.5);
  EXPECT_EQ(Amount(2.5, 2).Negate().Decimals(), 2);
  EXPECT_TRUE(Empty(ValueKind::Date).Negate().IsEmpty());
  EXPECT_EQ(Empty(ValueKind::Date).Negate().Kind(), ValueKind::Date);
  EXPECT_TRUE(Text("x").Negate().IsUnset());
  // A zero taken from an empty term stays 0: "-0" would show its sign in the figures.
  EXPECT_FALSE(std::signbit(GomValue::FromInt(0).Negate().NumberValue()));
  EXPECT_FALSE(std::signbit(ValueSubtract(Empty(ValueKind::Number), Amount(0, 0)).NumberValue()));
}

TEST(GomValueArithmetic, MinAndMax) {
  // Min and Max skip an empty Number and return the other operand.
  EXPECT_EQ(ValueMax(Empty(ValueKind::Number), GomValue::FromInt(7)).NumberValue(), 7.0);
  EXPECT_EQ(ValueMin(GomValue::FromInt(3), Empty(ValueKind::Number)).NumberValue(), 3.0);
  EXPECT_EQ(ValueMin(GomValue::FromInt(3), GomValue::FromInt(2)).NumberValue(), 2.0);
  EXPECT_EQ(ValueMax(GomValue::FromInt(3), GomValue::FromInt(2)).NumberValue(), 3.0);
  // On a tie the right operand is the answer.
  EXPECT_EQ(ValueMin(Amount(3, 1), Amount(3, 2)).Decimals(), 2);
  EXPECT_EQ(ValueMax(Amount(3, 1), Amount(3, 2)).Decimals(), 2);
  // Dates are ordered too: the minimum of 1 February and 1 January is in January.
  EXPECT_EQ(ValueMin(GomValue::FromDate(1, 2, 2013), GomValue::FromDate(1, 1, 2013)).Month(), 1);
}

}  // namespace
