#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "core/values/GomValue.h"

namespace {

struct RoundCase {
  const char* name;
  double in;
  int mode;
  int decimals;
  double out;
};

class RoundValueModes : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundValueModes, RoundsAsTheModeSays) {
  const RoundCase& c = GetParam();
  GomValue v = GomValue::FromDouble(c.in);
  RoundValue(v, c.mode, c.decimals);
  EXPECT_DOUBLE_EQ(v.NumberValue(), c.out) << c.in << " mode " << c.mode;
}

// clang-format off
const RoundCase kRoundCases[] = {
    // Mode 1: toward plus infinity, a fraction below 0.01 falls away.
    {"Up_10_02", 10.02, 1, 0, 11},
    {"Up_10_005", 10.005, 1, 0, 10},
    {"Up_Minus10_5", -10.5, 1, 0, -10},
    {"Up_Minus10_99", -10.99, 1, 0, -10},
    {"Up_Whole", 10, 1, 0, 10},
    {"Up_TwoDecimals", 12.341, 1, 2, 12.35},
    {"Up_TwoDecimalsNegative", -12.349, 1, 2, -12.34},
    // Mode 2: toward minus infinity.
    {"Down_Minus10_02", -10.02, 2, 0, -11},
    {"Down_Minus10_005", -10.005, 2, 0, -10},
    {"Down_10_9", 10.9, 2, 0, 10},
    {"Down_Minus0_5", -0.5, 2, 0, -1},
    {"Down_TwoDecimals", -12.341, 2, 2, -12.35},
    // Mode 3: half away from zero.
    {"Half_2_5", 2.5, 3, 0, 3},
    {"Half_Minus2_5", -2.5, 3, 0, -3},
    {"Half_2_49", 2.49, 3, 0, 2},
    {"Half_Minus2_49", -2.49, 3, 0, -2},
    {"Half_Zero", 0, 3, 0, 0},
    {"Half_OneDecimal", 1.25, 3, 1, 1.3},
    // Mode 0 and modes above 4 truncate toward zero after the snap.
    {"Truncate_2_7", 2.7, 0, 0, 2},
    {"Truncate_Minus2_7", -2.7, 0, 0, -2},
    {"Truncate_SnapUp", 2.9999999999999996, 0, 0, 3},
    {"Truncate_SnapUpNegative", -2.9999999999999996, 0, 0, -3},
    {"Truncate_SnapKeepsRealFraction", 2.9999999, 0, 0, 2},
    {"Truncate_TwoDecimalsNoise", 0.29, 0, 2, 0.29},  // 28.999999999999996 snaps to 29
    {"Truncate_Mode7", 5.75, 7, 0, 5},
    {"Truncate_DecimalsX", 5.75, 0, 'x', 5},
    {"Up_DecimalsX", 5.75, 1, 'x', 6},
    // Mode 1 with a value that is not positive and mode 2 with one that is not negative snap.
    {"Up_MinusNoise", -2.9999999999999996, 1, 0, -3},
    {"Down_Noise", 2.9999999999999996, 2, 0, 3},
    // Mode 4 leaves the value alone.
    {"None", 2.75, 4, 0, 2.75},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(All, RoundValueModes, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundValue, LeavesPercentagesEmptyAndOtherKindsAlone) {
  GomValue percentage = GomValue::FromDouble(2.75);
  percentage.SetAmountFlag(false);
  RoundValue(percentage, 3, 0);
  EXPECT_EQ(percentage.NumberValue(), 2.75);

  GomValue empty = GomValue::WithKind(ValueKind::Number);
  RoundValue(empty, 1, 0);
  EXPECT_EQ(empty.NumberValue(), DBL_MAX);

  GomValue unset;
  RoundValue(unset, 1, 0);
  EXPECT_TRUE(unset.IsUnset());
  GomValue text = GomValue::FromText("2,5");
  RoundValue(text, 3, 0);
  EXPECT_EQ(text.TextValue(), "2,5");
}

TEST(RoundValue, KeepsDecimalsAndFlags) {
  GomValue v = GomValue::FromDouble(1234.567);
  v.SetDecimals(2);
  RoundValue(v, 3, 2);
  EXPECT_DOUBLE_EQ(v.NumberValue(), 1234.57);
  EXPECT_EQ(v.Decimals(), 2);
  EXPECT_EQ(v.Text(), "1234,57");
}

}  // namespace
