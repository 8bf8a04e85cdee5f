// The checks of typed value texts and the comparison of two bound values.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "formengine/bindings/ValueTextChecks.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

// Expected answers of the three checks for one text; nullopt is the case of no text at all.
struct TextCase {
  const char* name;
  std::optional<std::string_view> text;
  bool numeric;
  bool inRange;
  bool digitsOnly;
};

class ValueTextCheckTest : public ::testing::TestWithParam<TextCase> {};

// Each text goes through all three checks independently.
TEST_P(ValueTextCheckTest, Checks) {
  const TextCase& c = GetParam();
  EXPECT_EQ(IsNumericText(c.text), c.numeric);
  EXPECT_EQ(IsAmountInRange(c.text), c.inRange);
  EXPECT_EQ(IsDigitsOnly(c.text), c.digitsOnly);
}

// Absent and empty texts pass every check. A sign is allowed only in front and makes the text no
// longer digits only, and the dots and comma of "1.234,56" are accepted as numeric.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueTextCheckTest,
    ::testing::Values(
        TextCase{"NoText", std::nullopt, true, true, true}, TextCase{"Empty", "", true, true, true},
        TextCase{"Digits", "12345", true, true, true},
        TextCase{"Grouped", "1.234,56", true, true, false},
        TextCase{"LeadingMinus", "-12", true, true, false},
        TextCase{"LeadingPlus", "+12", true, true, false},
        TextCase{"SignInside", "1-2", false, true, false},
        TextCase{"Letter", "12a", false, true, false}, TextCase{"Blank", "1 2", false, true, false},
        // The bounds themselves are out of range; one unit inside is in.
        TextCase{"UpperBound", "9999999999999", true, false, true},
        TextCase{"BelowUpperBound", "9999999999998", true, true, true},
        TextCase{"UpperBoundWithDecimals", "9.999.999.999.999,00", true, false, false},
        TextCase{"LowerBound", "-999999999999", true, false, false},
        TextCase{"AboveLowerBound", "-999999999998", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Near 1.0 a double cannot hold a difference of 1e-17, so 1.0 + 1e-17 rounds to exactly 1.0 and
// those three cases compare equal values.
TEST(DoubleComparisons, AreEqualWithinTheValueTolerance) {
  EXPECT_TRUE(DoubleLessEqual(1.0, 2.0));
  EXPECT_FALSE(DoubleLessEqual(2.0, 1.0));
  EXPECT_TRUE(DoubleLessEqual(1.0, 1.0 + 1e-17));
  EXPECT_TRUE(DoubleGreaterEqual(1.0 + 1e-17, 1.0));
  EXPECT_TRUE(DoubleGreaterEqual(1.0, 1.0 - 1e-17));
  EXPECT_FALSE(DoubleGreaterEqual(1.0, 1.5));
}

// Both label texts start empty and count as different, as does an absent text; only equal filled
// texts, both "0101", compare as not differing.
TEST(ValuesDiffer, EmptyOrAbsentValuesCountAsDifferent) {
  EngineTestContext engine;
  TestController from("from", TestController::ViewKind::kLabel);
  TestController to("to", TestController::ViewKind::kLabel);
  EXPECT_TRUE(ValuesDiffer(from.ViewText(), std::nullopt));
  EXPECT_TRUE(ValuesDiffer(from.ViewText(), to.ViewText()));
  from.SetText("0101");
  EXPECT_TRUE(ValuesDiffer(from.ViewText(), to.ViewText()));
  to.SetText("0101");
  EXPECT_FALSE(ValuesDiffer(from.ViewText(), to.ViewText()));
  to.SetText("3112");
  EXPECT_TRUE(ValuesDiffer(from.ViewText(), to.ViewText()));
}

}  // namespace
