// The value helpers with a plain number: what an Unset, an empty and a filled operand give, which
// side the number takes, and what the result carries.
#include "taxmodel/common/ValueHelpers.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// A filled Number from a double.
GomValue Amount(double x) { return GomValue::FromDouble(x); }
// A Number kind with no value: the "empty" case, unlike a default GomValue, which is unset.
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }
// The same number with the amount flag cleared, to show that results become amounts whatever their
// operand was.
GomValue Count(double x) {
  GomValue value = GomValue::FromDouble(x);
  value.SetAmountFlag(false);
  return value;
}

// "unset", "empty <kind code>", a filled Number as %g, any other filled value as its text.
std::string Describe(const GomValue& value) {
  if (value.IsUnset()) return "unset";
  // The kind is printed as its integer, so "empty 0" is an empty Number and an empty Date shows as
  // "empty 1".
  if (value.IsEmpty()) return "empty " + std::to_string(static_cast<int>(value.Kind()));
  if (value.Kind() != ValueKind::Number) return value.Text();
  char text[32];
  // %g drops trailing zeros, so 50.0 prints as 50 and 0.04 as 0.04.
  std::snprintf(text, sizeof text, "%g", value.NumberValue());
  return text;
}

const std::string kEmptyNumber = "empty 0";

// A predicate wrapping one helper with its fixed number, the value to try, and the expected
// answer.
struct Comparison {
  const char* name;
  bool (*test)(const GomValue&);
  GomValue value;
  bool expected;
};

class ComparisonTest : public ::testing::TestWithParam<Comparison> {};

TEST_P(ComparisonTest, AnswersByTheValueRules) {
  EXPECT_EQ(GetParam().test(GetParam().value), GetParam().expected);
}

// These wrappers fix each helper's second argument, so one function-pointer type fits every row.
bool NotEqualsZero(const GomValue& v) { return ValueNotEqualsInt(v, 0); }
bool NotEqualsFive(const GomValue& v) { return ValueNotEqualsInt(v, 5); }
bool AtMostZero(const GomValue& v) { return ValueAtMostInt(v, 0); }
bool GreaterThanZero(const GomValue& v) { return ValueGreaterThanNumber(v, 0.0); }
bool LessThanFiveAndAHalf(const GomValue& v) { return ValueLessThanNumber(v, 5.5); }
// A day-month value of 31 December compares equal to the text "3112", and 30 June does not.
bool NotYearEnd(const GomValue& v) { return ValueNotEqualsText(v, "3112"); }

// Empty and unset differ only for "not equal": empty counts as not 0 and unset does not. Neither
// is ever above 0, at most 0, or less than 5.5. A text "5" compares equal to the number 5.
INSTANTIATE_TEST_SUITE_P(
    ValueHelpers, ComparisonTest,
    ::testing::Values(
        // An amount never filled in is "not 0", but it is neither above nor at most 0.
        Comparison{"EmptyAmountIsNotZero", NotEqualsZero, EmptyAmount(), true},
        Comparison{"EmptyAmountIsNotAboveZero", GreaterThanZero, EmptyAmount(), false},
        Comparison{"EmptyAmountIsNotAtMostZero", AtMostZero, EmptyAmount(), false},
        Comparison{"UnsetDiffersFromNothing", NotEqualsZero, GomValue(), false},
        Comparison{"UnsetIsNotAtMostZero", AtMostZero, GomValue(), false},
        Comparison{"UnsetIsNotAboveZero", GreaterThanZero, GomValue(), false},
        Comparison{"FiveEqualsFive", NotEqualsFive, Amount(5), false},
        Comparison{"SixIsNotFive", NotEqualsFive, Amount(6), true},
        Comparison{"TextFiveEqualsFive", NotEqualsFive, GomValue::FromText("5"), false},
        Comparison{"ZeroIsAtMostZero", AtMostZero, Amount(0), true},
        Comparison{"ACentIsNotAtMostZero", AtMostZero, Amount(0.01), false},
        Comparison{"ACentIsAboveZero", GreaterThanZero, Amount(0.01), true},
        Comparison{"FiveIsLessThanFiveAndAHalf", LessThanFiveAndAHalf, Amount(5), true},
        Comparison{"FiveAndAHalfIsNotLess", LessThanFiveAndAHalf, Amount(5.5), false},
        Comparison{"EmptyIsNotLess", LessThanFiveAndAHalf, EmptyAmount(), false},
        Comparison{"DecemberLastIsTheYearEnd", NotYearEnd, GomValue::FromDayMonth(31, 12), false},
        Comparison{"JuneLastIsNotTheYearEnd", NotYearEnd, GomValue::FromDayMonth(30, 6), true}),
    [](const auto& info) { return std::string(info.param.name); });

// One unary operation, the operand, and the Describe text expected of the result.
struct Arithmetic {
  const char* name;
  GomValue (*operation)(const GomValue&);
  GomValue value;
  std::string expected;  // Describe of the result
};

class ArithmeticTest : public ::testing::TestWithParam<Arithmetic> {};

TEST_P(ArithmeticTest, GivesTheValueRulesResult) {
  EXPECT_EQ(Describe(GetParam().operation(GetParam().value)), GetParam().expected);
}

GomValue HundredPlus(const GomValue& v) { return IntPlusValue(100, v); }
GomValue HundredMinus(const GomValue& v) { return IntMinusValue(100, v); }
GomValue ByZero(const GomValue& v) { return ValueDividedByInt(v, 0); }
GomValue ByTwelve(const GomValue& v) { return ValueDividedByInt(v, 12); }
GomValue ThousandBy(const GomValue& v) { return NumberDividedByValue(1000.0, v); }
GomValue TimesTwo(const GomValue& v) { return ValueTimesInt(v, 2); }
GomValue FourPercentOf(const GomValue& v) { return NumberTimesValue(0.04, v); }

// Where the value is the second operand, an unset value leaves the number alone: 100, 1000, or the
// rate 0.04. Where it is the first, unset stays unset. Empty acts as 0 in a sum or difference but
// empties every product and division. The text "40" is read as a number.
INSTANTIATE_TEST_SUITE_P(
    ValueHelpers, ArithmeticTest,
    ::testing::Values(Arithmetic{"HundredPlusEmpty", HundredPlus, EmptyAmount(), "100"},
                      Arithmetic{"HundredPlusUnset", HundredPlus, GomValue(), "100"},
                      Arithmetic{"HundredPlusTwentyFive", HundredPlus, Amount(25), "125"},
                      Arithmetic{"HundredMinusEmpty", HundredMinus, EmptyAmount(), "100"},
                      Arithmetic{"HundredMinusUnset", HundredMinus, GomValue(), "100"},
                      Arithmetic{"HundredMinusThirty", HundredMinus, Amount(30), "70"},
                      Arithmetic{"HundredMinusText", HundredMinus, GomValue::FromText("40"), "60"},
                      // A division by 0 gives nothing at all, not 0.
                      Arithmetic{"FiveHundredByZero", ByZero, Amount(500), kEmptyNumber},
                      Arithmetic{"EmptyByZeroStaysEmpty", ByZero, EmptyAmount(), kEmptyNumber},
                      Arithmetic{"UnsetByZeroStaysUnset", ByZero, GomValue(), "unset"},
                      Arithmetic{"EmptyByTwelveStaysEmpty", ByTwelve, EmptyAmount(), kEmptyNumber},
                      Arithmetic{"EmptyDateByTwelveStaysAnEmptyDate", ByTwelve,
                                 GomValue::WithKind(ValueKind::Date), "empty 1"},
                      Arithmetic{"SixHundredByTwelve", ByTwelve, Amount(600), "50"},
                      Arithmetic{"ThousandByUnset", ThousandBy, GomValue(), "1000"},
                      Arithmetic{"ThousandByEmpty", ThousandBy, EmptyAmount(), kEmptyNumber},
                      Arithmetic{"ThousandByZero", ThousandBy, Amount(0), kEmptyNumber},
                      Arithmetic{"ThousandByFour", ThousandBy, Amount(4), "250"},
                      Arithmetic{"UnsetTimesTwoStaysUnset", TimesTwo, GomValue(), "unset"},
                      Arithmetic{"EmptyTimesTwoStaysEmpty", TimesTwo, EmptyAmount(), kEmptyNumber},
                      Arithmetic{"TwentyOneTimesTwo", TimesTwo, Amount(21), "42"},
                      Arithmetic{"FourPercentOfUnsetIsTheRate", FourPercentOf, GomValue(), "0.04"},
                      Arithmetic{"FourPercentOfEmptyIsEmpty", FourPercentOf, EmptyAmount(),
                                 kEmptyNumber},
                      Arithmetic{"FourPercentOfFiveHundred", FourPercentOf, Amount(500), "20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number always takes its own side: n - value, x / value.
TEST(ValueHelpers, TheNumberTakesTheSideItsNameGives) {
  // The figures fix the order: a swap would give -6 or 0.4 instead of 6 and 2.5.
  EXPECT_DOUBLE_EQ(IntMinusValue(10, Amount(4)).NumberValue(), 6);
  EXPECT_DOUBLE_EQ(NumberDividedByValue(10.0, Amount(4)).NumberValue(), 2.5);
  EXPECT_DOUBLE_EQ(ValueDividedByInt(Amount(10), 4).NumberValue(), 2.5);
}

// A computed Number is a new amount of 0 decimals, whatever either operand carried: a count or a
// value shown with two decimals gives an amount.
TEST(ValueHelpers, AComputedResultIsAnAmountWithoutDecimals) {
  // A value set to show two decimals still gives a result with 0 decimals and the amount flag set.
  GomValue twoDecimals = Amount(3);
  twoDecimals.SetDecimals(2);
  for (const GomValue& result : {ValueTimesInt(Count(3), 2), ValueDividedByInt(twoDecimals, 2),
                                 NumberTimesValue(2.0, Count(3)), IntMinusValue(7, twoDecimals)}) {
    EXPECT_TRUE(result.AmountFlag());
    EXPECT_EQ(result.Decimals(), 0);
  }
}

// Empty and unset both act as 0, giving 0 - 250 = -250, and the empty argument itself takes that
// value. The answer is a separate value: assigning to it leaves the filled 750 untouched.
TEST(ValueHelpers, SubtractIntInPlaceChangesTheValueAndAnswersACopy) {
  GomValue empty = EmptyAmount();
  EXPECT_EQ(Describe(SubtractIntInPlace(empty, 250)), "-250");
  EXPECT_EQ(Describe(empty), "-250");

  GomValue unset;
  EXPECT_EQ(Describe(SubtractIntInPlace(unset, 250)), "-250");

  GomValue filled = Amount(1000);
  GomValue copy = SubtractIntInPlace(filled, 250);
  EXPECT_EQ(Describe(filled), "750");
  copy = Amount(1);  // a copy, not the value itself
  EXPECT_EQ(Describe(filled), "750");

  GomValue text = GomValue::FromText("abc");  // another kind keeps its value
  EXPECT_EQ(Describe(SubtractIntInPlace(text, 250)), "abc");
}

}  // namespace
