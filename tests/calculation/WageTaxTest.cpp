// The wage tax a payer would have withheld (the wage-tax brackets with the premiums over brackets 1
// and 2, 31.15 % under 65, less the payer's credits) and the wage tax the outcome counts, with the
// 2013 amounts: brackets 5.85 % up to 19,645 and 10.85 % up to 33,363; general credit 2,001.
// With incomes from more than one payer at the same time, each row goes through the brackets by
// itself and the credits go with the payer, of the wages or of the benefits, that can grant more
// of them, at most the tax that payer withholds on its row (the tax on the highest row, premiums
// at 31.15 %).
#include <string>

#include "calculation/Berekenen.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

const std::string kSettle = "/aangever.oversit.teVerBedragenAfwijkendeLH.";

class WageTaxTest : public CalculationTest {
 protected:
  void ExpectFiler(std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(FilerCalc(member)), figure) << member;
    }
  }
  static void DeviatingWageTax(const char* amount) {
    Edit("/aangever.oversit.afwijkendeLoonheffingVraag.bGeselecteerd", "J");
    Edit(kSettle + "afwijkendeLoonheffing.wBedrag", amount);
  }
  // A bought-off annuity with the wage tax withheld on it.
  static void BuyOff(const char* amount, const char* wageTax) {
    Edit("/aangever.box1.afkoopsommenVraag.bGeselecteerd", "J");
    Edit("/aangever.box1.afkoopsommenCheck.bGeselecteerd", "J");
    Edit("/aangever.box1.loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag", amount);
    Edit("/aangever.box1.loon.loonBinnenland.afkoopLijfrente.loonheffing.wBedrag", wageTax);
  }
  static void ParallelIncomes() {
    Edit("/aangever.box1.loon.loonBinnenland.parallelInkomstenVraag.cAntwoord", "J");
  }
};

TEST_F(WageTaxTest, NothingWithoutWages) {
  SingleDone("01-05-1970");
  ExpectFiler({{"TotaalLHBerekend", ""}, {"TotaalLoonheffing", ""}});
}

TEST_F(WageTaxTest, AnEmployee) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  // 1,149 + 1,488 + 2,787 + 10,392 premiums = 15,816; less 2,001 + 1,723.
  ExpectFiler({{"TotaalLB", "15816"},
               {"TotaalHefKortLH", "3724"},
               {"TotaalLHBerekend", "12092"},
               {"TotaalLoonheffing", "12092"}});
}

TEST_F(WageTaxTest, CreditsAboveTheBracketTaxLeaveNothing) {
  SingleDone("01-05-1970");
  Wages("aangever", {"5000"});
  // 5,000 x 5.85 % = 292.5 -> 292; x 31.15 % = 1,557.5 -> 1,557; 1,849 < 2,001 + 92.
  ExpectFiler({{"TotaalLB", "1849"}, {"TotaalLHBerekend", "0"}, {"TotaalLoonheffing", "0"}});
}

TEST_F(WageTaxTest, ADeviatingWageTaxReplacesTheRest) {
  // A retiree with two benefits above the elderly credit's income limit may state the wage tax.
  // Brackets (bracket 2 up to 33,555, born before 1946): 19,645 x 5.85 % = 1,149; 13,910 x
  // 10.85 % = 1,509; 6,445 x 42 % = 2,706; premiums 33,555 x 13.25 % = 4,446; together 9,810.
  // Credits 1,034 + 1,032.
  SingleDone("01-06-1940");
  Benefits("aangever", {"20000", "20000"});
  BuyOff("5000", "300");
  ExpectFiler({{"TotaalLB", "9810"},
               {"TotaalHefKortLH", "2066"},
               {"TotaalLHBerekend", "7744"},
               {"TotaalLoonheffing", "8044"}});  // 7,744 + 300
  DeviatingWageTax("9000");
  ExpectFiler({{"TotaalLHBerekend", "7744"}, {"TotaalLoonheffing", "9000"}});
  // 0 stated is 0, whatever the benefits and the buy-off.
  DeviatingWageTax("0");
  ExpectFiler({{"TotaalLoonheffing", "0"}});
}

TEST_F(WageTaxTest, ABuyOffWageTaxWithoutWages) {
  SingleDone("01-05-1970");
  BuyOff("5000", "0");
  // Nothing through the brackets, but a wage tax of 0 entered: 0, not empty.
  ExpectFiler({{"TotaalLB", ""}, {"TotaalLHBerekend", "0"}, {"TotaalLoonheffing", "0"}});
  BuyOff("5000", "450");
  ExpectFiler({{"TotaalLHBerekend", "0"}, {"TotaalLoonheffing", "450"}});
}

struct PayerCase {
  const char* name;
  const char* wage;
  const char* secondWage;       // "" for none
  const char* benefit;          // "" for none
  const char* bracketTax;       // TotaalLB
  const char* labourCredit;     // ArbeidsKortingLH
  const char* payrollCredits;   // TotaalHefKortLH
  const char* capped;           // VISTotaalHefkortGemaximeerd
  const char* computedWageTax;  // TotaalLHBerekend
};

TEST_F(WageTaxTest, PerPayerRow) {
  const PayerCase cases[] = {
      // Brackets per row: 27,000 in bracket 1, x 5.85 % = 1,579.5 -> 1,579; premiums 27,000 x
      // 31.15 % = 8,410.5 -> 8,410. Highest wage row 15,000: 877 + 4,672 = 5,549; highest benefit
      // row 12,000: 702 + 3,738 = 4,440. With the labour credit on 15,000 (1,158): 2,001 + 1,158
      // = 3,159 <= 5,549; without, 2,001 against 4,440: the wage's payer grants them.
      {"the wage's payer grants the credits", "15000", "", "12000", "9989", "1158", "3159", "false",
       "6830"},
      // Wage row 2,000: 117 + 623 = 740 withheld, so the labour credit (37) cannot be granted
      // there: min(2,038, 740) = 740 < min(2,001, 11,616) for the benefit of 30,000
      // (1,149 + 1,123 = 2,272; + 6,119 -> 8,391; + 3,225 -> 11,616). The benefit's payer
      // grants the general credit alone. Brackets: 21,645 x 5.85 % = 1,266; 10,355 x 10.85 % =
      // 1,123; premiums 32,000 x 31.15 % = 9,968.
      {"the benefit's payer grants them, without the labour credit", "2000", "", "30000", "12357",
       "", "2001", "false", "10356"},
      // Two wages of 3,000: the highest row bears 175 + 934 = 1,109 of tax, less than 2,001 + 55.
      // Brackets: 6,000 x 5.85 % = 351; premiums 1,869.
      {"the credits are capped at the tax on the highest row", "3000", "3000", "", "2220", "55",
       "1109", "true", "1111"},
      // A wage and a benefit of 3,000 each: both payers withhold 175 + 934 = 1,109, below the
      // credits either could grant (2,001 + 55 and 2,001), so min(2,001, 1,109) equals
      // min(2,056, 1,109). A tie goes to the wage's payer: the labour credit is granted, the
      // total capped at 1,109. Brackets as two wages of 3,000.
      {"a tie goes to the wage's payer", "3000", "", "3000", "2220", "55", "1109", "true", "1111"},
  };
  for (const PayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone("01-05-1970");
    if (*c.secondWage) {
      Wages("aangever", {c.wage, c.secondWage});
    } else {
      Wages("aangever", {c.wage});
    }
    if (*c.benefit) Benefits("aangever", {c.benefit});
    ParallelIncomes();
    ExpectFiler({{"TotaalLB", c.bracketTax},
                 {"ArbeidsKortingLH", c.labourCredit},
                 {"TotaalHefKortLH", c.payrollCredits},
                 {"VISTotaalHefkortGemaximeerd", c.capped},
                 {"TotaalLHBerekend", c.computedWageTax},
                 {"TotaalLoonheffing", c.computedWageTax}});
  }
}

TEST_F(WageTaxTest, OnePayerAtATimeIsNotCapped) {
  SingleDone("01-05-1970");
  Wages("aangever", {"3000", "3000"});
  // The total of 6,000: labour credit 110 (109.62 -> 110); 2,220 - 2,111.
  ExpectFiler({{"ArbeidsKortingLH", "110"},
               {"TotaalHefKortLH", "2111"},
               {"VISTotaalHefkortGemaximeerd", "false"},
               {"TotaalLHBerekend", "109"}});
  CBerekenen& calculation = Filer().Berekenen();
  EXPECT_TRUE(calculation.PayrollLabourCreditApplies());
  EXPECT_EQ(Figure(calculation.PayrollCreditsWithLabour()), "2111");
  EXPECT_EQ(Figure(calculation.PayrollCreditsWithoutLabour()), "2001");
}

TEST_F(WageTaxTest, TheBracketsOfAPartnerWhoJoins) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  Wages("partner", {"5000"});
  // The partner's own wages: 1,849 less 2,001 + 92.
  EXPECT_EQ(Figure(PartnerCalc("TotaalLB")), "1849");
  EXPECT_EQ(Figure(PartnerCalc("TotaalLHBerekend")), "0");
  EXPECT_EQ(Figure(FilerCalc("TotaalLHBerekend")), "12092");
}

TEST_F(WageTaxTest, APartnerWhoDoesNotJoinRunsOnTheIncomeTheFilerEntered) {
  CoupleDone("01-05-1970", "01-03-1960");
  PartnerIncomeEntered();
  Edit("/aangever.korting.verzamelInkomenPartner.wBedrag", "30000");
  // 19,645 x 5.85 % = 1,149; 10,355 x 10.85 % = 1,123; premiums 30,000 x 31.15 % = 9,345; less
  // the partner's general credit.
  EXPECT_EQ(Figure(PartnerCalc("TotaalLB")), "11617");
  EXPECT_EQ(Figure(PartnerCalc("TotaalHefKortLH")), "2001");
  EXPECT_EQ(Figure(PartnerCalc("TotaalLHBerekend")), "9616");
}

TEST_F(WageTaxTest, TheCapNoteFollowsThePersonOnScreen) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"3000", "3000"});
  ParallelIncomes();
  ExpectFiler({{"TotaalHefKortLH", "1109"}, {"VISTotaalHefkortGemaximeerd", "true"}});
  // With the partner on screen the partner's answer counts (none): no note, the figure stays.
  host->person = Person::kPartner;
  ExpectFiler({{"TotaalHefKortLH", "1109"}, {"VISTotaalHefkortGemaximeerd", "false"}});
}

}  // namespace
