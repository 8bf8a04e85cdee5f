// Comparisons and sums of a value with a plain number: the value rules decide empty and Unset
// sides (an ordering with one is false, equality holds for Unset).
#include <gtest/gtest.h>

#include "core/values/GomValue.h"
#include "core/values/ValueOps.h"

namespace {

GomValue Number(double x) { return GomValue::FromDouble(x); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

struct CompareCase {
  const char* name;
  GomValue value;
  long n;
  bool equals, less, greater, atLeast, intLess, intEquals;
};

class CompareWithIntTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareWithIntTest, FollowsTheValueRules) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(ValueEqualsInt(c.value, c.n), c.equals);
  EXPECT_EQ(ValueLessThanInt(c.value, c.n), c.less);
  EXPECT_EQ(ValueGreaterThanInt(c.value, c.n), c.greater);
  EXPECT_EQ(ValueAtLeastInt(c.value, c.n), c.atLeast);
  EXPECT_EQ(IntLessThanValue(c.n, c.value), c.intLess);
  EXPECT_EQ(IntEqualsValue(c.n, c.value), c.intEquals);
}

const CompareCase kCompareCases[] = {
    // name         value            n    ==     <      >      >=     n<v    n==v
    {"Below", Number(64), 65, false, true, false, false, false, false},
    {"Equal", Number(65), 65, true, false, false, true, false, true},
    {"Above", Number(66), 65, false, false, true, true, true, false},
    {"Fraction", Number(6.01), 6, false, false, true, true, true, false},
    {"Negative", Number(-3), 0, false, true, false, false, false, false},
    // An empty value is no number at all: no ordering holds and it equals nothing.
    {"Empty", EmptyNumber(), 0, false, false, false, false, false, false},
    // Unset means "no value given": it equals anything and orders with nothing.
    {"Unset", GomValue(), 7, true, false, false, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CompareWithIntTest, ::testing::ValuesIn(kCompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueOpsTest, BoolDiffersFromValue) {
  EXPECT_TRUE(BoolDiffersFromValue(true, GomValue::FromBool(false)));
  EXPECT_FALSE(BoolDiffersFromValue(true, GomValue::FromBool(true)));
  EXPECT_FALSE(BoolDiffersFromValue(false, GomValue::FromBool(false)));
  // An empty Bool differs from a given flag; Unset differs from nothing.
  EXPECT_TRUE(BoolDiffersFromValue(true, GomValue::WithKind(ValueKind::Bool)));
  EXPECT_FALSE(BoolDiffersFromValue(true, GomValue()));
}

TEST(ValueOpsTest, NewValues) {
  EXPECT_EQ(ValueMinusInt(Number(10), 3).NumberValue(), 7);
  // Without a value the difference is minus the number.
  EXPECT_EQ(ValueMinusInt(EmptyNumber(), 3).NumberValue(), -3);
  EXPECT_EQ(ValueMinusInt(GomValue(), 3).NumberValue(), -3);

  EXPECT_DOUBLE_EQ(ValueTimesFactor(Number(200), 0.25).NumberValue(), 50);
  EXPECT_TRUE(ValueTimesFactor(EmptyNumber(), 0.25).IsEmpty());
  EXPECT_EQ(ValueTimesFactor(EmptyNumber(), 0.25).Kind(), ValueKind::Number);
  EXPECT_TRUE(ValueTimesFactor(GomValue(), 0.25).IsUnset());

  EXPECT_DOUBLE_EQ(NumberPlusValue(1.5, Number(2)).NumberValue(), 3.5);
  EXPECT_DOUBLE_EQ(NumberPlusValue(1.5, EmptyNumber()).NumberValue(), 1.5);
  EXPECT_DOUBLE_EQ(NumberPlusValue(1.5, GomValue()).NumberValue(), 1.5);
}

TEST(ValueOpsTest, InPlace) {
  GomValue value = Number(4);
  EXPECT_EQ(AddIntInPlace(value, 3).NumberValue(), 7);
  EXPECT_EQ(value.NumberValue(), 7);

  GomValue empty = EmptyNumber();
  EXPECT_EQ(AddIntInPlace(empty, 3).NumberValue(), 3);
  GomValue unset;
  EXPECT_EQ(AddIntInPlace(unset, 3).NumberValue(), 3);

  GomValue counter = Number(2);
  EXPECT_EQ(DecrementValue(counter).NumberValue(), 1);
  EXPECT_EQ(counter.NumberValue(), 1);
  // An empty value stays empty: there is nothing to count down.
  GomValue nothing = EmptyNumber();
  EXPECT_TRUE(DecrementValue(nothing).IsEmpty());
  EXPECT_TRUE(nothing.IsEmpty());
}

}  // namespace
