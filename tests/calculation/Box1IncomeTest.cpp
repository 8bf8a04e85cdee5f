// Box-1 income and the deductions: box 1 absorbs the deductions first (at most its income, never
// below 0), the loss to set off comes after, the own-home balance and the overview lines.
#include <string>

#include "calculation/Berekenen.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

class Box1IncomeTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    SingleDone("01-05-1970");
  }
  void ExpectFigures(std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(FilerCalc(member)), figure) << member;
    }
  }
  static void Home(std::string_view interest) {
    Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
    Edit("/aangever.box1.eigenWoning.wHypotheekLeningen", interest);
  }
};

TEST_F(Box1IncomeTest, WithoutDeductionsBoxOneAbsorbsNothing) {
  Wages("aangever", {"30000"});
  ExpectFigures({{"InkomenBox1", "30000"},
                 {"TotaalAftrek", ""},
                 {"AftrekBox1", "0"},  // 0, not empty
                 {"BelastbaarInkomenBox1", "30000"},
                 {"VISMeerDan1Post", "false"},
                 {"InkomstenWerkWoning", "30000"}});
}

TEST_F(Box1IncomeTest, DeductionsAreAbsorbedUpToTheIncome) {
  Wages("aangever", {"10000"});
  Edit("/aangever.aftrek.alimentatie.wBedrag", "12000");
  ExpectFigures({{"TotaalAftrek", "12000"},
                 {"AftrekBox1", "10000"},
                 {"BelastbaarInkomenBox1", "0"},
                 {"VISMeerDan1Post", "false"}});
  Edit("/aangever.aftrek.giften.wBedrag", "500");
  ExpectFigures({{"TotaalAftrek", "12500"}, {"VISMeerDan1Post", "true"}});
  EXPECT_EQ(Figure(Filer().Berekenen().IncomeForCreditPayout()), "-2500");
}

TEST_F(Box1IncomeTest, ALossFromTheHomeTakesNoDeductions) {
  Wages("aangever", {"2000"});
  Home("9500");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "1000");
  ExpectFigures({{"SaldoWoning", "-9500"},
                 {"SaldoWoningAbs", "9500"},
                 {"InkomenBox1", "-7500"},
                 {"InkomenBox1SubTotaal", "-7500"},
                 {"AftrekBox1", "0"},
                 {"BelastbaarInkomenBox1", "-7500"},  // not floored
                 {"AftrekGeringeSchuld", ""},
                 {"VISAftrekGeringeSchuld", "false"}});
  EXPECT_EQ(Figure(Filer().Berekenen().TaxableIncomeBox1AtLeastZero()), "0");
}

TEST_F(Box1IncomeTest, TheOverviewLinesOfBoxOne) {
  // Only a home: the items line reads 0 instead of nothing, and the work-and-home line shows.
  Home("1500");
  ExpectFigures({{"NietVerdeelPostenBijtellingLeegToNul", "0"},
                 {"InkomenBox1", "-1500"},
                 {"InkomstenWerkWoning", "-1500"},
                 {"VISSubTotaalInkomen", "false"}});
  // With wages the line holds them; the subtotal differs from the items, but one item alone is
  // not a subtotal to show.
  Wages("aangever", {"30000"});
  ExpectFigures({{"NietVerdeelPostenBijtellingLeegToNul", ""},
                 {"InkomenBox1SubTotaal", "28500"},
                 {"VISSubTotaalInkomen", "false"},
                 {"VISAftrekPosten", "false"}});
  // Nothing at all: the work-and-home line reads 0.
  Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  Edit("/aangever.box1.loonVraag.bGeselecteerd", "N");
  ExpectFigures({{"InkomenBox1", ""}, {"InkomstenWerkWoning", "0"}});
}

}  // namespace
