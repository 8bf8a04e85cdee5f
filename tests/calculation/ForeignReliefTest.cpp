// Relief for foreign income of box 1: the exemption for other foreign income and the credits for
// foreign tax withheld, each the box-1 tax in proportion to the foreign income, the credits held
// to the tax withheld and to what the reliefs before them left.
//
// A single employee born in 1970 with a wage of 40,000 has a box-1 tax by the brackets
// (TotaalTariefIB) of 1,149 + 1,488 + 2,787 = 5,424 and a box-1 income of 40,000.
#include <string>

#include "calculation/Berekenen.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

const std::string kBox1 = "/aangever.oversit.dubbelBel.dubbelBelBox1.";

class ForeignReliefTest : public CalculationTest {
 protected:
  // A single employee born in 1970 with the wage, and the relief of box 1 asked for.
  void EmployeeWithRelief(const char* wage) {
    SingleDone("01-05-1970");
    Wages("aangever", {wage});
    Edit("/aangever.oversit.dubbelBelVraag.bGeselecteerd", "J");
    Edit("/aangever.oversit.dubbelBel.bDubbelBelBox1", "J");
  }
  // Rows of a block of box 1 ("vrijstelling", "verrekening" ...), opened by its selection.
  static void Rows(const char* selection, const char* block,
                   std::initializer_list<std::pair<const char*, const char*>> rows) {
    Edit(kBox1 + selection, "J");
    int row = 0;
    for (const auto& [amount, withheld] : rows) {
      const std::string prefix = kBox1 + block + ".regels(" + std::to_string(row++) + ").";
      Edit(prefix + "wBedrag", amount);
      if (*withheld != '\0') Edit(prefix + "bronbelasting.wBedrag", withheld);
    }
    Edit(kBox1 + block + ".iAantalZichtbareRegels", std::to_string(row));
  }
  static void OtherIncome(const char* amount) {
    Rows("bOverigGeselecteerd", "vrijstelling", {{amount, ""}});
  }
  static void Dividends(const char* amount, const char* withheld) {
    Rows("bDividendGeselecteerd", "verrekening", {{amount, withheld}});
  }
  void ExpectFigures(std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(FilerCalc(member)), figure) << member;
    }
  }
};

TEST_F(ForeignReliefTest, NothingAskedNothingGranted) {
  EmployeeWithRelief("40000");
  ExpectFigures({{"TotaalTariefIB", "5424"},
                 {"VrijstellingBuitBronOverig", ""},
                 {"VerrekenenBuitBronLoon", ""},
                 {"VerrekenenBuitBronSport", ""},
                 {"VerrekenenBuitBronDividend", ""},
                 {"TotaalDubbelBox1", ""},
                 {"TotaalIB", "5424"}});
  EXPECT_EQ(Figure(Filer().Berekenen().ForeignReliefTotal()), "");
}

TEST_F(ForeignReliefTest, TheExemptionIsTheTaxInProportionToTheForeignIncome) {
  struct Case {
    const char* foreign;
    const char* exemption;
  };
  const Case cases[] = {
      {"10000", "1356"},  // 5,424 x 10,000 / 40,000 = 1,356
      {"1000", "136"},    // 135.6 rounded up
      {"40000", "5424"},  // the whole income: the whole tax
      {"60000", "5424"},  // more than the income: the share stays 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foreign);
    ResetTree();
    EmployeeWithRelief("40000");
    OtherIncome(c.foreign);
    ExpectFigures({{"VrijstellingBuitBronOverig", c.exemption}, {"TotaalDubbelBox1", c.exemption}});
    EXPECT_EQ(Figure(FilerCalc("TotaalIB")), std::to_string(5424 - std::stoi(c.exemption)));
  }
}

TEST_F(ForeignReliefTest, ACreditIsHeldToTheTaxWithheldAndToTheRoomLeft) {
  struct Case {
    const char* other;     // exempt other income ("" for none)
    const char* dividend;  // foreign dividends with withholding
    const char* withheld;
    const char* credit;
  };
  const Case cases[] = {
      {"", "4000", "600", "543"},       // by ratio 542.4 -> 543, below the 600 withheld
      {"", "4000", "300", "300"},       // the tax withheld is less
      {"38000", "4000", "600", "271"},  // exemption 5,152.8 -> 5,153 leaves 271
      {"60000", "4000", "600", "0"},    // the exemption took all: no room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.other) + "/" + c.withheld);
    ResetTree();
    EmployeeWithRelief("40000");
    if (*c.other != '\0') OtherIncome(c.other);
    Dividends(c.dividend, c.withheld);
    EXPECT_EQ(Figure(FilerCalc("VerrekenenBuitBronDividend")), c.credit);
    const int exemption = std::atoi(Figure(FilerCalc("VrijstellingBuitBronOverig")).c_str());
    EXPECT_EQ(Figure(FilerCalc("TotaalDubbelBox1")),
              std::to_string(exemption + std::stoi(c.credit)));
  }
}

TEST_F(ForeignReliefTest, TheCreditsTakeTheRoomInTurn) {
  // Wages from Canada (a pension: its withholding is asked), a sportsman's income from Australia
  // and dividends, each with foreign tax withheld.
  EmployeeWithRelief("40000");
  Rows("bLoonGeselecteerd", "verrekeningLoon", {{"6000", ""}});
  Edit(kBox1 + "verrekeningLoon.regels(0).land.sAntwoord", "CAN");
  Edit(kBox1 + "verrekeningLoon.regels(0).pensioenOfUitkeringUitLandVraag.cAntwoord", "J");
  Edit(kBox1 + "verrekeningLoon.regels(0).bronbelasting.wBedrag", "900");
  Rows("bSportGeselecteerd", "verrekeningSport", {{"2000", ""}});
  Edit(kBox1 + "verrekeningSport.regels(0).land.sAntwoord", "AUS");
  Edit(kBox1 + "verrekeningSport.regels(0).bronbelasting.wBedrag", "500");
  Dividends("4000", "600");
  // Wages 5,424 x 6,000 / 40,000 = 813.6 -> 814 (below 900); sport 271.2 -> 272 (below 500);
  // dividends 543; together 1,629 well within the tax.
  ExpectFigures({{"VerrekenenBuitBronLoon", "814"},
                 {"VerrekenenBuitBronSport", "272"},
                 {"VerrekenenBuitBronDividend", "543"},
                 {"TotaalDubbelBox1", "1629"},
                 {"TotaalIB", "3795"}});
  // An exemption of 36,000 (5,424 x 0.9 = 4,881.6 -> 4,882) leaves 542 for the wages and
  // nothing for what comes after them.
  OtherIncome("36000");
  ExpectFigures({{"VrijstellingBuitBronOverig", "4882"},
                 {"VerrekenenBuitBronLoon", "542"},
                 {"VerrekenenBuitBronSport", "0"},
                 {"VerrekenenBuitBronDividend", "0"},
                 {"TotaalDubbelBox1", "5424"},
                 {"TotaalIB", "0"}});
}

TEST_F(ForeignReliefTest, NoTaxableIncomeGivesNoRelief) {
  // Deductions as large as the wage: a taxable income of 0; every relief by ratio is 0 and the
  // credit the smaller of the tax withheld and 0.
  EmployeeWithRelief("5000");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "8000");
  OtherIncome("2000");
  Dividends("1000", "150");
  ExpectFigures({{"BelastbaarInkomenBox1", "0"},
                 {"VrijstellingBuitBronOverig", "0"},
                 {"VerrekenenBuitBronDividend", "0"},
                 {"TotaalDubbelBox1", "0"}});
}

TEST_F(ForeignReliefTest, ABlockWithoutRowsCountsNothing) {
  EmployeeWithRelief("40000");
  OtherIncome("10000");
  Edit(kBox1 + "bDividendGeselecteerd", "J");  // opened, nothing entered
  Edit(kBox1 + "bLoonGeselecteerd", "J");
  ExpectFigures({{"VerrekenenBuitBronDividend", ""},
                 {"VerrekenenBuitBronLoon", ""},
                 {"TotaalDubbelBox1", "1356"}});
}

TEST_F(ForeignReliefTest, WithoutIncomeFromAbroadTheShareIsOfTheTaxableIncomeAndTheLoss) {
  // Alimony of 4,000 paid: a taxable income of 36,000 and a box-1 tax of 1,149 + 1,488 + 1,107
  // (2,637 x 42 %) = 3,744 on a box-1 income of 40,000.
  EmployeeWithRelief("40000");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "4000");
  OtherIncome("12000");
  // Answered J: the share is of the box-1 income: 3,744 x 12,000 / 40,000 = 1,123.2 -> 1,124.
  Edit("/aangever.oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J");
  ExpectFigures({{"TotaalTariefIB", "3744"}, {"VrijstellingBuitBronOverig", "1124"}});
  // Answered N: of the taxable income: 3,744 x 12,000 / 36,000 = 1,248.
  Edit("/aangever.oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "N");
  ExpectFigures({{"VrijstellingBuitBronOverig", "1248"}});
  // A loss of 2,000 set off lowers the taxable income to 34,000 and the tax to 2,904 (637 x 42 %
  // = 267 in bracket 3), and counts back in the denominator: 2,904 x 12,000 / 36,000 = 968.
  Edit("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J");
  Edit("/aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.verrekenVerlies.wBedrag",
       "2000");
  ExpectFigures({{"BelastbaarInkomenBox1", "34000"},
                 {"TotaalTariefIB", "2904"},
                 {"VrijstellingBuitBronOverig", "968"}});
}

TEST_F(ForeignReliefTest, TheTotalReliefAddsBoxesTwoAndThree) {
  EmployeeWithRelief("40000");
  OtherIncome("10000");
  CBerekenen& calculation = Filer().Berekenen();
  EXPECT_EQ(Figure(calculation.ForeignReliefTotal()), "1356");
  EXPECT_EQ(Figure(calculation.ForeignReliefByRatio(GomValue::FromInt(20000))), "2712");
  EXPECT_EQ(Figure(calculation.ForeignReliefByRatio(GomValue::WithKind(ValueKind::Number))), "");
}

TEST_F(ForeignReliefTest, NothingBeforeTheRequestIsDone) {
  EmployeeWithRelief("40000");
  OtherIncome("10000");
  Edit("/aangever.bDone", "N");
  ExpectFigures({{"VrijstellingBuitBronOverig", ""}, {"TotaalDubbelBox1", ""}});
  EXPECT_EQ(Figure(Filer().Berekenen().ForeignReliefByRatio(GomValue::FromInt(20000))), "");
}

}  // namespace
