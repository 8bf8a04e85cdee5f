// Box 2: when the page applies, the amount to divide (a loss made positive), the switches of the
// screen, whether the amount is to be divided, and the remembered amount that asks the division of
// box 2 again.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/ownhome/JointPagesTree.h"

namespace {

// The filer's amount on the box 2 screen; the tests set it as text, and every derived box 2 result
// below is read back from it.
const std::string kAmount = "aangever.box2.aanmBelang.wBedrag";

using Box2Test = JointPagesTest;

// While any person's part is not done, the page does not apply: the amount to divide reads empty
// and the "none" switch is on, even with 1000 filled in. SetAllDone(true) lets the same 1000
// through unchanged.
TEST_F(Box2Test, AppliesOnceEveryPersonsPartIsDone) {
  SetAllDone(false);
  Set(kAmount, "1000");
  EXPECT_FALSE(Applies("aangever.box2"));
  EXPECT_EQ(Amount("aangever.box2.TeVerdelenBedrag()"), "");
  EXPECT_TRUE(Truth("aangever.box2.VISGeenAanmerkelijkBelang()"));
  SetAllDone(true);
  EXPECT_TRUE(Applies("aangever.box2.aanmBelang"));
  EXPECT_EQ(Amount("aangever.box2.TeVerdelenBedrag()"), "1000");
}

// One row of the amount test: the amount typed, the amount to divide expected back, and whether
// the "some" switch is on.
struct AmountCase {
  const char* name;
  const char* amount;
  const char* toDivide;
  bool some;  // VISWelAanmerkelijkBelang
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class Box2AmountTest : public Box2Test, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(Box2AmountTest, AmountToDivideAndSwitches) {
  const AmountCase& c = GetParam();
  Set(kAmount, c.amount);
  EXPECT_EQ(Amount("aangever.box2.TeVerdelenBedrag()"), c.toDivide);
  // Both switches are checked against the one flag, so every row expects exactly one of them on.
  EXPECT_EQ(Truth("aangever.box2.VISWelAanmerkelijkBelang()"), c.some);
  EXPECT_EQ(Truth("aangever.box2.VISGeenAanmerkelijkBelang()"), !c.some);
}

// A loss of -5000 gives 5000 to divide. Zero and empty both turn the "none" switch on, but zero
// reads back as 0 and empty stays empty.
const AmountCase kAmounts[] = {
    {"Income", "1000", "1000", true},
    {"ALossIsDividedAsItsSize", "-5000", "5000", true},
    {"ZeroIsNone", "0", "0", false},
    {"EmptyIsNone", "", "", false},
};

// Each instantiation is named after its row, so the names must stay unique and valid as test
// names.
INSTANTIATE_TEST_SUITE_P(Amounts, Box2AmountTest, ::testing::ValuesIn(kAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

// The amount -5000 alone is not enough. A single filer divides nothing, a couple married all year
// does, and with the amount 0 even the couple divides nothing.
TEST_F(Box2Test, DividedOnlyBetweenFiscalPartners) {
  Set(kAmount, "-5000");
  StaySingle();
  EXPECT_FALSE(Box2().IsToBeDivided());
  MarryAllYear();
  EXPECT_TRUE(Box2().IsToBeDivided());
  Set(kAmount, "0");
  EXPECT_FALSE(Box2().IsToBeDivided());
}

// The amount is remembered as 3000 while the page applies. While the page waits, a save of 4000
// and a check leave both the remembered amount and the division of 1500 alone.
TEST_F(Box2Test, NothingToDivideOrRememberWhileThePageWaits) {
  MarryAllYear();
  Set(kAmount, "3000");
  ASSERT_TRUE(Truth("aangever.box2.ACTSaveValues()"));
  SetAllDone(false);
  EXPECT_FALSE(Box2().IsToBeDivided());
  Set(kAmount, "4000");
  EXPECT_TRUE(Truth("aangever.box2.ACTSaveValues()"));  // not taken: the page does not apply
  Set("aangever.verdeling.aanmBelang.wBedrag", "1500");
  // While the page waits, the check keeps the division even though the amount differs from the
  // remembered 3000.
  EXPECT_TRUE(Truth("aangever.box2.ACTCheckGewijzigd()"));
  EXPECT_EQ(Amount("aangever.verdeling.aanmBelang.wBedrag"), "1500");
  // Back on the page the amount is compared with the one remembered before it waited.
  SetAllDone(true);
  EXPECT_TRUE(Box2().IsToBeDivided());
  Set(kAmount, "3000");
  EXPECT_TRUE(Truth("aangever.box2.ACTCheckGewijzigd()"));
  EXPECT_EQ(Amount("aangever.verdeling.aanmBelang.wBedrag"), "1500");
  // The amount 4000 differs from the 3000 remembered before the wait, which shows that the save
  // during the wait stored nothing. The division is emptied.
  Set(kAmount, "4000");
  EXPECT_TRUE(Truth("aangever.box2.ACTCheckGewijzigd()"));
  EXPECT_EQ(Amount("aangever.verdeling.aanmBelang.wBedrag"), "");
}

// The amount 1000 is remembered, and both persons get a box 2 and an own-home division. An
// unchanged amount keeps them all.
TEST_F(Box2Test, AChangedAmountEmptiesTheDivisionOfBox2ForBothPersons) {
  Set(kAmount, "1000");
  ASSERT_TRUE(Truth("aangever.box2.ACTSaveValues()"));
  for (const char* person : {"aangever", "partner"}) {
    Set(std::string(person) + ".verdeling.aanmBelang.wBedrag", "500");
    Set(std::string(person) + ".verdeling.eigenWoning.wBedrag", "700");
  }
  EXPECT_TRUE(Truth("aangever.box2.ACTCheckGewijzigd()"));
  EXPECT_EQ(Amount("aangever.verdeling.aanmBelang.wBedrag"), "500");  // unchanged: kept
  // Changed on the partner's screen: the same page.
  Set("partner.box2.aanmBelang.wBedrag", "1200");
  ASSERT_EQ(Amount("aangever.verdeling.aanmBelang.Aandeel()"), "500");  // memoised now
  // The partner's amount, 1200, is checked against the remembered 1000. The box 2 division and its
  // memoised share are emptied for both persons, while the own-home division of 700 stays.
  EXPECT_TRUE(Truth("partner.box2.ACTCheckGewijzigd()"));
  for (const char* person : {"aangever", "partner"}) {
    SCOPED_TRACE(person);
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.aanmBelang.wBedrag"), "");
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.aanmBelang.Aandeel()"), "");
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.eigenWoning.wBedrag"), "700");
  }
}

// No ACTSaveValues call at all: the check counts the amount 1 as changed and empties the partner's
// division.
TEST_F(Box2Test, AnAmountNeverRememberedCountsAsAChange) {
  Set(kAmount, "1");
  Set("partner.verdeling.aanmBelang.wBedrag", "1");
  EXPECT_TRUE(Truth("aangever.box2.ACTCheckGewijzigd()"));
  EXPECT_EQ(Amount("partner.verdeling.aanmBelang.wBedrag"), "");
}

}  // namespace
