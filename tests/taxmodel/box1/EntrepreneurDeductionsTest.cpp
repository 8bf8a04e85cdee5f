// The entrepreneur deductions with the amounts of 2013: the self-employed deduction (7280) and the
// starter's deduction (2123), halved for a person 65 before the year; what a low profit cannot
// absorb and earlier years' deduction; the totals, the MKB exemption (14%) and the checks against
// the fixed amounts and limits.
#include <string>

#include "core/gom/CalcCache.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/box1/EntrepreneurDeductions.h"
#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

// The profit, the deductions block and its specification are reached through these prefixes on the
// filer's page.
const std::string kProfit = FilerBox1("inkomenZakelijk.winst.");
const std::string kDeductions = kProfit + "ondernemersAftrek.";
const std::string kSpec = kDeductions + "aftrekSpec.";

class DeductionsTest : public Box1ModelTest {
 protected:
  // The fixture uses a birth date in 1970, so the person is far from 65 and no deduction is
  // halved. It also ticks the profit question, so the profit area applies before each test fills
  // it in.
  void SetUp() override {
    Box1ModelTest::SetUp();
    SetBirthDate("aangever", "01-05-1970");
    Tick(FilerBox1("winstOndernemingVraag"));
  }
  // This sets the profit as an entrepreneur; only this amount, not a co-entitled profit, makes the
  // deductions block apply.
  static void Profit(const char* amount) { Set(kProfit + "winstAlsOndernemer.wBedrag", amount); }
  static void HoursMet(bool met) {
    Set(kDeductions + "aftrekZelf.zelfstandigenVraag.cAntwoord", met ? "J" : "N");
  }
  static void Starter(bool starter) { Set(kSpec + "startersVraag.cAntwoord", starter ? "J" : "N"); }
  // This reads a function directly below the deductions block, such as "TotaalOndernemersaftrek",
  // the way a screen reads it.
  static std::string Deduction(std::string_view member) {
    return Amount(kDeductions + std::string(member) + "()");
  }
};

// Worked numbers: 50000 - 7280 = 42720. The MKB exemption is 42720 x 0.14 = 5980.8, rounded up to
// 5981, so the taxable profit is 42720 - 5981 = 36739. Because the profit exceeds the deduction,
// nothing is left unused, and the earlier years' unused deduction is asked instead.
TEST_F(DeductionsTest, AProfitWithTheHoursCriterionMet) {
  Profit("50000");
  HoursMet(true);
  Starter(false);
  EXPECT_EQ(Amount(kDeductions + "aftrekZelf.Zelfstandigenaftrek()"), "7280");
  EXPECT_EQ(Amount(kSpec + "Startersaftrek()"), "");
  EXPECT_FALSE(Applies(kSpec + "aftrekNietGebruikt"));
  EXPECT_TRUE(Applies(kSpec + "vorigNietGebruikt"));
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "7280");
  EXPECT_EQ(Deduction("WinstVoorAftrek"), "50000");
  EXPECT_EQ(Deduction("TotaalOndernemersaftrek"), "7280");
  EXPECT_EQ(Deduction("WinstNaOndernemersaftrek"), "42720");
  EXPECT_EQ(Deduction("MkbWinstvrijstelling"), "5981");  // 42720 x 0.14 = 5980.8, rounded up
  EXPECT_EQ(Amount(kProfit + "Belastbaar()"), "36739");
  // A starter adds the starter's deduction.
  Starter(true);
  EXPECT_EQ(Amount(kSpec + "Startersaftrek()"), "2123");
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "9403");
  EXPECT_FALSE(Applies(kSpec + "vorigNietGebruikt"));
}

// Once an entrepreneur's profit is filled in, the profit before deductions includes the
// co-entitled 8000, giving 8000 + 1000 = 9000. The TXT members show the limits from the amounts
// file only while the block applies.
TEST_F(DeductionsTest, WithoutAProfitAsEntrepreneurNothingApplies) {
  Set(kProfit + "winstMedegerechtigheid.wBedrag", "8000");
  HoursMet(true);
  EXPECT_FALSE(Applies(kDeductions));
  EXPECT_EQ(Amount(kDeductions + "aftrekZelf.Zelfstandigenaftrek()"), "");
  EXPECT_EQ(Deduction("WinstVoorAftrek"), "");
  EXPECT_EQ(Deduction("TXTMaxStakingsAftrek"), "");
  Profit("1000");
  EXPECT_EQ(Deduction("WinstVoorAftrek"), "9000");
  EXPECT_EQ(Deduction("TXTMaxMeewerkAftrek"), "0.04");
  EXPECT_EQ(Deduction("TXTMaxArbeidsOngeschiktheidstartAftrek"), "12000");
  EXPECT_EQ(Deduction("TXTMaxStakingsAftrek"), "3630");
}

// Halving by age, for tax year 2013.
struct AgeCase {
  const char* name;
  const char* birthDate;
  const char* selfEmployed;   // Zelfstandigenaftrek (7280, halved when 65 before 2013)
  const char* starter;        // Startersaftrek (2123, halved the same way: 1061.5 rounds up)
  const char* previousYear;   // ZAJaarErvoor (7280, halved for a birth year before 1947)
  bool disabledStarterOpens;  // startersaftrek applies without the hours criterion
};

class DeductionAgeTest : public DeductionsTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(DeductionAgeTest, HalvingFollowsTheBirthYear) {
  const AgeCase& c = GetParam();
  SetBirthDate("aangever", c.birthDate);
  Profit("50000");
  HoursMet(true);
  Starter(true);
  EXPECT_EQ(Amount(kDeductions + "aftrekZelf.Zelfstandigenaftrek()"), c.selfEmployed);
  EXPECT_EQ(Amount(kSpec + "Startersaftrek()"), c.starter);
  Starter(false);
  EXPECT_EQ(Amount(kSpec + "vorigNietGebruikt.ZAJaarErvoor()"), c.previousYear);
  HoursMet(false);
  // The disabled starter's deduction opens without the hours criterion only for the birth dates
  // listed as true; for the halved ages and the missing date it stays closed.
  EXPECT_EQ(Applies(kDeductions + "startersaftrek"), c.disabledStarterOpens);
}

INSTANTIATE_TEST_SUITE_P(
    BirthYears, DeductionAgeTest,
    ::testing::Values(AgeCase{"Born1970", "01-05-1970", "7280", "2123", "7280", true},
                      AgeCase{"Born1948", "01-01-1948", "7280", "2123", "7280", true},
                      AgeCase{"Born1947", "31-12-1947", "3640", "1062", "7280", false},
                      AgeCase{"Born1946", "31-12-1946", "3640", "1062", "3640", false},
                      AgeCase{"NoBirthDate", "", "7280", "2123", "3640", false}),
    [](const ::testing::TestParamInfo<AgeCase>& info) { return info.param.name; });

TEST_F(DeductionsTest, AnOddDeductionIsHalvedUpToAWholeEuro) {
  // Changing a parameter does not reach values computed earlier, so the calculation cache is
  // cleared by hand before anything is read. 7281 / 2 = 3640.5 rounds up to 3641.
  amounts.Set(tpSelfEmployedDeduction, 7281);
  CalcCache::Instance().InvalidateAll();
  SetBirthDate("aangever", "31-12-1947");
  Profit("50000");
  HoursMet(true);
  EXPECT_EQ(Amount(kDeductions + "aftrekZelf.Zelfstandigenaftrek()"), "3641");
}

// A profit of 5000 absorbs only 5000 of the 7280, so 2280 is left unused and the realised
// deduction is 5000. A loss absorbs nothing: the whole 7280 is unused and 0 is realised.
TEST_F(DeductionsTest, ALowProfitLeavesPartOfTheDeductionUnused) {
  HoursMet(true);
  Starter(false);
  Profit("5000");
  EXPECT_TRUE(Applies(kSpec + "aftrekNietGebruikt"));
  EXPECT_FALSE(Applies(kSpec + "vorigNietGebruikt"));
  EXPECT_EQ(Amount(kSpec + "aftrekNietGebruikt.Waarde()"), "2280");
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "5000");
  // A loss absorbs nothing.
  Profit("-3000");
  EXPECT_EQ(Amount(kSpec + "aftrekNietGebruikt.Waarde()"), "7280");
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "0");
  // With a profit above the deduction the reverse holds.
  Profit("10000");
  EXPECT_FALSE(Applies(kSpec + "aftrekNietGebruikt"));
  EXPECT_TRUE(Applies(kSpec + "vorigNietGebruikt"));
}

// The realised deduction is this year's deduction less this year's unused part plus the earlier
// years' unused amount. The earlier amount may reach profit less deduction, 10000 - 7280 = 2720,
// before the "too high" check holds. Above the year's own 7280 the second check holds too. A large
// negative amount floors the result at 0.
TEST_F(DeductionsTest, EarlierYearsDeductionIsCheckedAndTheRealisedNeverNegative) {
  HoursMet(true);
  Starter(false);
  Profit("10000");
  const std::string earlier = kSpec + "vorigNietGebruikt.";
  Set(earlier + "wBedrag", "2720");  // the profit less this year's deduction
  EXPECT_FALSE(Truth(earlier + "ERRNietGebruiktTeHoog()"));
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "10000");
  Set(earlier + "wBedrag", "2721");
  EXPECT_TRUE(Truth(earlier + "ERRNietGebruiktTeHoog()"));
  EXPECT_FALSE(Truth(earlier + "ERRNietGebruiktTOVEerder()"));
  Set(earlier + "wBedrag", "7281");
  EXPECT_TRUE(Truth(earlier + "ERRNietGebruiktTOVEerder()"));
  Set(earlier + "wBedrag", "-9000");
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "0");
}

// The arguments add the first two, subtract the third and add the fourth: 7280 + 2123 - 1000 + 500
// = 8903. 100 - 300 = -200 is floored to a filled 0, while all-empty input stays empty.
TEST(RealisedDeduction, NeverBelowZeroAndEmptyStaysEmpty) {
  const GomValue empty = GomValue::WithKind(ValueKind::Number);
  EXPECT_EQ(RealisedDeduction(GomValue::FromInt(7280), GomValue::FromInt(2123),
                              GomValue::FromInt(1000), GomValue::FromInt(500))
                .NumberValue(),
            8903);
  const GomValue floored =
      RealisedDeduction(GomValue::FromInt(100), empty, GomValue::FromInt(300), empty);
  EXPECT_FALSE(floored.IsEmpty());
  EXPECT_EQ(floored.NumberValue(), 0);
  EXPECT_TRUE(RealisedDeduction(empty, empty, empty, empty).IsEmpty());
}

// The MKB profit exemption rounds a started euro up to a whole one (toward plus infinity, so a
// loss's fraction falls away), and a fraction below a cent is no started euro.
struct ExemptionCase {
  const char* name;
  double profit;
  double deductions;  // -1: none (empty)
  double exemption;
};

class ProfitExemptionTest : public ::testing::TestWithParam<ExemptionCase> {};

TEST_P(ProfitExemptionTest, RoundsAStartedEuroUp) {
  const ExemptionCase& c = GetParam();
  const GomValue deductions =
      c.deductions < 0 ? GomValue::WithKind(ValueKind::Number) : GomValue::FromDouble(c.deductions);
  const GomValue exemption = ProfitExemption(GomValue::FromDouble(c.profit), deductions, 0.14);
  ASSERT_FALSE(exemption.IsEmpty());
  EXPECT_EQ(exemption.NumberValue(), c.exemption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfitExemptionTest,
    ::testing::Values(ExemptionCase{"AfterTheDeductions", 50000, 7280, 5981},        // 5980.80
                      ExemptionCase{"TwoCentsMakeAEuro", 43, -1, 7},                 // 6.02
                      ExemptionCase{"Whole", 50, -1, 7},                             // 7.00
                      ExemptionCase{"BelowACentFallsAway", 1000.05, -1, 140},        // 140.007
                      ExemptionCase{"ALossTowardZero", -10001, -1, -1400},           // -1400.14
                      ExemptionCase{"DeductionsAboveTheProfit", 5000, 7280, -319}),  // -319.2
    [](const ::testing::TestParamInfo<ExemptionCase>& info) { return info.param.name; });

// An empty profit with deductions of 1000 gives -1000 x 0.14 = -140, not an empty result.
TEST(ProfitExemption, NothingFilledInGivesNoExemption) {
  const GomValue empty = GomValue::WithKind(ValueKind::Number);
  EXPECT_TRUE(ProfitExemption(empty, empty, 0.14).IsEmpty());
  // Deductions without a profit: in-place subtraction makes minus the deductions.
  EXPECT_EQ(ProfitExemption(empty, GomValue::FromInt(1000), 0.14).NumberValue(), -140);
}

// Halving a deduction for age: half a euro counts as a whole one.
struct HalfCase {
  double amount;
  double half;
};

class HalvedDeductionTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalvedDeductionTest, RoundsHalfAEuroUp) {
  const HalfCase& c = GetParam();
  EXPECT_EQ(HalvedUpToWholeEuro(GomValue::FromDouble(c.amount)).NumberValue(), c.half);
}

INSTANTIATE_TEST_SUITE_P(Amounts, HalvedDeductionTest,
                         ::testing::Values(HalfCase{7280, 3640}, HalfCase{7281, 3641},
                                           HalfCase{2123, 1062}, HalfCase{1, 1}, HalfCase{0, 0}));

// Without the hours criterion there is no self-employed deduction or realised amount, and the
// research deduction is closed. The co-working 1000 drops out of the total, leaving the disabled
// starter's 3000 + the cessation's 500 = 3500. With the criterion met, the disabled starter closes
// instead.
TEST_F(DeductionsTest, WithoutTheHoursCriterionTheCoWorkingDeductionIsLeftOut) {
  Profit("50000");
  Set(kDeductions + "meewerkaftrek.wBedrag", "1000");
  Set(kDeductions + "startersaftrek.wBedrag", "3000");
  Set(kDeductions + "stakingsaftrek.wBedrag", "500");
  HoursMet(false);
  EXPECT_EQ(Amount(kDeductions + "aftrekZelf.Zelfstandigenaftrek()"), "");
  EXPECT_EQ(Amount(kSpec + "Gerealiseerd()"), "");
  EXPECT_FALSE(Applies(kDeductions + "speurOntwikkelingsaftrek"));
  EXPECT_TRUE(Applies(kDeductions + "startersaftrek"));
  EXPECT_EQ(Deduction("TotaalOndernemersaftrek"), "3500");
  // With it: the self-employed deduction and the co-working one, and no disabled starter.
  HoursMet(true);
  Starter(false);
  EXPECT_FALSE(Applies(kDeductions + "startersaftrek"));
  EXPECT_EQ(Deduction("TotaalOndernemersaftrek"), "8780");  // 7280 + 1000 + 500
  Set(kDeductions + "speurOntwikkelingsaftrek.wBedrag", "12310");
  EXPECT_EQ(Deduction("TotaalOndernemersaftrek"), "21090");
}

// With no deductions, the exemption is -10000 x 0.14 = -1400, and the taxable profit is -10000 -
// (-1400) = -8600.
TEST_F(DeductionsTest, ALossGivesANegativeExemption) {
  Profit("-10000");
  HoursMet(false);
  EXPECT_EQ(Deduction("MkbWinstvrijstelling"), "-1400");
  EXPECT_EQ(Amount(kProfit + "Belastbaar()"), "-8600");
}

// The checks of the deductions screen against the limits of 2013.
struct LimitCase {
  const char* name;
  const char* amountPath;  // below the deductions
  const char* amount;
  const char* check;  // a function below the deductions
  bool fires;
};

class DeductionLimitTest : public DeductionsTest,
                           public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DeductionLimitTest, ChecksHoldAboveTheLimitOnly) {
  const LimitCase& c = GetParam();
  Profit("50000");
  // The disabled starter's deduction applies only while the hours criterion is unmet, so that one
  // case answers "N" and every other case answers "J".
  HoursMet(std::string(c.amountPath) != "startersaftrek.wBedrag");
  Set(kDeductions + c.amountPath, c.amount);
  EXPECT_EQ(Truth(kDeductions + c.check), c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DeductionLimitTest,
    ::testing::Values(
        LimitCase{"CoWorkingAtFourPercent", "meewerkaftrek.wBedrag", "2000",
                  "ERRMeewerkaftrekTeHoog()", false},
        LimitCase{"CoWorkingAbove", "meewerkaftrek.wBedrag", "2001", "ERRMeewerkaftrekTeHoog()",
                  true},
        LimitCase{"DisabledStarterAtMaximum", "startersaftrek.wBedrag", "12000",
                  "ERRStartersaftrekTeHoog()", false},
        LimitCase{"DisabledStarterAbove", "startersaftrek.wBedrag", "12001",
                  "ERRStartersaftrekTeHoog()", true},
        LimitCase{"CessationAtMaximum", "stakingsaftrek.wBedrag", "3630",
                  "ERRStakingsaftrekTeHoog()", false},
        LimitCase{"CessationAbove", "stakingsaftrek.wBedrag", "3631", "ERRStakingsaftrekTeHoog()",
                  true},
        LimitCase{"ResearchEmpty", "speurOntwikkelingsaftrek.wBedrag", "",
                  "speurOntwikkelingsaftrek.ERRSpeurOntwikkelingsaftrekOngelijk()", false},
        LimitCase{"ResearchBasic", "speurOntwikkelingsaftrek.wBedrag", "12310",
                  "speurOntwikkelingsaftrek.ERRSpeurOntwikkelingsaftrekOngelijk()", false},
        LimitCase{"ResearchStarter", "speurOntwikkelingsaftrek.wBedrag", "18467",
                  "speurOntwikkelingsaftrek.ERRSpeurOntwikkelingsaftrekOngelijk()", false},
        LimitCase{"ResearchOther", "speurOntwikkelingsaftrek.wBedrag", "12311",
                  "speurOntwikkelingsaftrek.ERRSpeurOntwikkelingsaftrekOngelijk()", true}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// The research amounts read as empty until the self-employed deduction exists, which takes the
// hours criterion being met.
TEST_F(DeductionsTest, TheResearchAmountsShowOnlyWithASelfEmployedDeduction) {
  Profit("50000");
  const std::string research = kDeductions + "speurOntwikkelingsaftrek.";
  EXPECT_EQ(Amount(research + "TXTBasisSpeurOntwikkelingsAftrek()"), "");
  HoursMet(true);
  EXPECT_EQ(Amount(research + "TXTBasisSpeurOntwikkelingsAftrek()"), "12310");
  EXPECT_EQ(Amount(research + "TXTMaxSpeurOntwikkelingsAftrek()"), "18467");
}

// The check holds only when the disabled starter's amount exceeds a positive profit: 6000 over
// 5000 holds, but an equal 5000 does not. Under a loss, the check does not hold for any amount.
TEST_F(DeductionsTest, ADisabledStartersDeductionAboveTheProfit) {
  HoursMet(false);
  const std::string check = kDeductions + "ERRStartersaftrekHogerWinst()";
  Profit("5000");
  Set(kDeductions + "startersaftrek.wBedrag", "6000");
  EXPECT_TRUE(Truth(check));
  Set(kDeductions + "startersaftrek.wBedrag", "5000");
  EXPECT_FALSE(Truth(check));
  // A loss: the deduction does not apply, and the check holds for no amount.
  Set(kDeductions + "startersaftrek.wBedrag", "6000");
  Profit("-1000");
  EXPECT_FALSE(Truth(check));
}

}  // namespace
