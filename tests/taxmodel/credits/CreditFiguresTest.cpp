// The arithmetic of the credits the credits page computes itself, with the amounts of 2013 (the
// built amounts file): the combination credit over its threshold and maximum, the single-parent
// credit with its supplement, the parental-leave credit capped at the wage drop, and the finish
// every credit gets (at least 0, a started euro counts whole).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/values/GomValue.h"
#include "taxmodel/credits/CreditFigures.h"
#include "tests/support/GomPaths.h"

namespace {

class CreditFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ControleerResourceVersie(
        FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  }
  TaxParameters amounts;
};

GomValue Amount(double x) { return GomValue::FromDouble(x); }
GomValue Empty() { return GomValue::WithKind(ValueKind::Number); }

// An income of "" is an empty amount.
GomValue Income(const char* text) {
  return *text == '\0' ? Empty() : GomValue::FromTextAs(text, ValueKind::Number);
}

TEST_F(CreditFiguresTest, TheAmountsOf2013AreTheOnesTheCasesAssume) {
  EXPECT_EQ(amounts.Get(tpCombinationCreditThreshold), 4814);
  EXPECT_EQ(amounts.Get(tpCombinationCreditBase), 1024);
  EXPECT_EQ(amounts.Get(tpCombinationCreditMax), 2133);
  EXPECT_DOUBLE_EQ(amounts.Get(tpCombinationCreditRate), 0.04);
  EXPECT_DOUBLE_EQ(amounts.Get(tpParentalLeaveCreditRate), 4.24);
  EXPECT_EQ(amounts.Get(tpSingleParentCredit), 947);
  EXPECT_DOUBLE_EQ(amounts.Get(tpSingleParentSupplementRate), 0.043);
  EXPECT_EQ(amounts.Get(tpSingleParentSupplementMax), 1319);
  EXPECT_EQ(amounts.Get(tpYoungDisabledCredit), 708);
  EXPECT_EQ(amounts.Get(tpSingleElderlyCredit), 429);
  EXPECT_EQ(amounts.Get(tpGeneralCreditPayoutCap), 10816);
}

struct FigureCase {
  const char* income;
  const char* expected;  // "%.10g", "" for an empty amount
};

TEST_F(CreditFiguresTest, CombinationCreditGrowsAboveTheThresholdUpToTheMaximum) {
  const std::vector<FigureCase> cases = {
      {"", "1024"},                             // no income from work: the base amount
      {"0", "1024"},                            //
      {"-2000", "1024"},                        // a loss: nothing above the threshold
      {"4814", "1024"},                         // at the threshold
      {"4815", "1024.04"},                      // one euro above it: 4% of it
      {"30000", "2031.44"}, {"32539", "2133"},  // exactly the maximum
      {"250000", "2133"},                       // a very high income: the maximum
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_EQ(AmountText(CombinationCreditFull(amounts, Income(c.income))), c.expected);
  }
}

TEST_F(CreditFiguresTest, SingleParentSupplementIsARateOfTheIncomeBetweenZeroAndTheMaximum) {
  const std::vector<FigureCase> cases = {
      {"", ""},          // no income: no supplement at all
      {"0", "0"},        //
      {"-5000", "0"},    // a loss gives no negative supplement
      {"10000", "430"},  //
      {"30674", "1318.982"},
      {"40000", "1319"},  // capped
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_EQ(AmountText(SingleParentSupplementFull(amounts, Income(c.income))), c.expected);
  }
}

struct SingleParentCase {
  const char* income;
  bool withSupplement;
  double scale;
  const char* expected;
};

TEST_F(CreditFiguresTest, SingleParentCreditAddsTheScaledSupplementAndRoundsUp) {
  const std::vector<SingleParentCase> cases = {
      {"10000", false, 1.0, "947"}, {"10000", true, 1.0, "1377"},  // 947 + 430
      {"10001", true, 1.0, "1378"},  // 947 + 430.043: a started euro counts whole
      {"", true, 1.0, "947"},        // no income: the credit alone
      {"40000", true, 1.0, "2266"},  // 947 + the maximum 1319
      {"10000", true, 0.5, "689"},   // 473.5 + 215 scaled, then rounded up
      {"10000", true, -1.0, "0"},    // a negative scaled credit ends at 0 (a filled 0)
  };
  for (const SingleParentCase& c : cases) {
    SCOPED_TRACE(std::string(c.income) + (c.withSupplement ? " with" : " without"));
    const CreditScaling scale = [&](const GomValue& credit) {
      return GomValue::FromDouble(credit.NumberValue() * c.scale);
    };
    EXPECT_EQ(AmountText(SingleParentCredit(amounts, Income(c.income), c.withSupplement, scale)),
              c.expected);
  }
}

TEST_F(CreditFiguresTest, SingleParentCreditIsEmptyWhileTheCalculationGivesNothing) {
  const CreditScaling nothing = [](const GomValue&) { return GomValue(); };
  EXPECT_EQ(AmountText(SingleParentCredit(amounts, Amount(10000), true, nothing)), "");
}

struct LeaveCase {
  const char* hours;
  const char* wageDrop;
  const char* expected;
};

TEST_F(CreditFiguresTest, ParentalLeaveCreditIsTheHoursAtTheRateCappedAtTheWageDrop) {
  const std::vector<LeaveCase> cases = {
      {"50", "1000", "212"},  // 50 x 4.24
      {"100", "300", "300"},  // 424 capped at the drop
      {"100", "424", "424"},  // the drop equal to the credit
      {"100", "0", ""},       // no drop: no credit
      {"100", "-50", ""},     //
      {"100", "", ""},        // no drop entered
      {"", "500", ""},        // no hours entered
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + " hours, drop " + c.wageDrop);
    GomValue hours = Income(c.hours);
    hours.SetAmountFlag(false);  // hours are a count
    const GomValue credit = ParentalLeaveCreditFull(amounts, hours, Income(c.wageDrop));
    EXPECT_EQ(AmountText(credit), c.expected);
    if (!credit.IsEmpty()) {
      EXPECT_TRUE(credit.IsAmount());
    }
  }
}

TEST_F(CreditFiguresTest, ParentalLeaveAtARateOfFourIsCappedAtAWageDropOf300) {
  TaxParameters four;
  four.Set(tpParentalLeaveCreditRate, 4.0);
  GomValue hours = GomValue::FromInt(100);
  hours.SetAmountFlag(false);
  EXPECT_EQ(AmountText(ParentalLeaveCreditFull(four, hours, Amount(300))), "300");
  EXPECT_EQ(AmountText(ParentalLeaveCreditFull(four, hours, Amount(500))), "400");
}

TEST_F(CreditFiguresTest, FinishedCreditsAreAtLeastZeroAndRoundedUpToWholeEuros) {
  EXPECT_EQ(AmountText(FinishCredit(Amount(-3.5))), "0");
  EXPECT_EQ(AmountText(FinishCredit(Amount(12.3))), "13");
  EXPECT_EQ(AmountText(FinishCredit(Amount(12.004))), "12");  // below a cent falls away
  EXPECT_EQ(AmountText(FinishCredit(Amount(708))), "708");
  EXPECT_TRUE(FinishCredit(GomValue()).IsEmpty());
  EXPECT_EQ(FinishCredit(GomValue()).Kind(), ValueKind::Number);  // Unset becomes an empty amount
  EXPECT_TRUE(FinishCredit(GomValue::FromText("x")).IsEmpty());
}

TEST_F(CreditFiguresTest, MostHoursOfLeaveAreEightADayOfTheTaxYear) {
  EXPECT_EQ(MaxHoursPerYear(2013), 2920);
  EXPECT_EQ(MaxHoursPerYear(2012), 2928);
}

}  // namespace
