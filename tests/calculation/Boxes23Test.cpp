// Boxes 2 and 3: what box 1 leaves of the deductions goes to box 3 and then box 2; box 2 at 25 %,
// box 3 at 30 % of the notional yield (4 % of the base above the tax-free capital of 21,139, or
// 42,278 for a couple).
#include <string>

#include "tests/calculation/CalculationFixture.h"

namespace {

// A table-driven check of calculation members for either person.
class Boxes23Test : public CalculationTest {
 protected:
  // Reads each member through Calc for the named person, so one test can check both "aangever" and
  // "partner"; a mismatch is reported as person.member.
  void ExpectFigures(std::string_view person,
                     std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(Calc(person, member)), figure) << person << "." << member;
    }
  }
};

TEST_F(Boxes23Test, DeductionsPassFromBoxOneToThreeToTwo) {
  SingleDone("01-05-1970");
  Wages("aangever", {"10000"});
  Savings("96139");  // a base of 75,000 above the tax-free capital: a yield of 3,000
  Edit("/aangever.box2.aanmBelang.wBedrag", "5000");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "15000");
  // Box 1 absorbs 10,000 of the 15,000 alimony and leaves 5,000. Box 3 absorbs at most its yield
  // of 3,000, which leaves 2,000 for box 2. Box 2 is then 5,000 - 2,000 = 3,000, taxed at 25 %,
  // which is 750.
  ExpectFigures("aangever", {{"AftrekBox1", "10000"},
                             {"InkomenBox3", "3000"},
                             {"AftrekBox3", "3000"},
                             {"BelastbaarInkomenBox3", "0"},
                             {"BelastingBox3", "0"},
                             {"InkomenBox2", "5000"},
                             {"AftrekBox2", "2000"},
                             {"BelastbaarInkomenBox2", "3000"},
                             {"BelastingBox2", "750"},
                             {"InkomstenBelastingBox2", "750"},
                             {"InkomstenBelastingBox3", "0"}});
}

TEST_F(Boxes23Test, ABoxWithoutIncomeAbsorbsNothing) {
  SingleDone("01-05-1970");
  Wages("aangever", {"10000"});
  Edit("/aangever.aftrek.alimentatie.wBedrag", "12000");
  // The deduction figures of the boxes without income read "0", not empty. Their income and
  // taxable income stay empty, while the MinimaalNul variant still reads 0.
  ExpectFigures("aangever", {{"AftrekBox1", "10000"},
                             {"InkomenBox3", ""},
                             {"AftrekBox3", "0"},
                             {"BelastbaarInkomenBox3", ""},
                             {"InkomenBox2", ""},
                             {"AftrekBox2", "0"},
                             {"BelastbaarInkomenBox2", ""},
                             {"BelastbaarInkomenBox2MinimaalNul", "0"},
                             {"BelastingBox2", "0"}});
}

TEST_F(Boxes23Test, ALossInBoxTwoIsTaxedAtNothing) {
  SingleDone("01-05-1970");
  Edit("/aangever.box2.aanmBelang.wBedrag", "-4000");
  // The box-2 loss of -4,000 stays negative in BelastbaarInkomenBox2 and takes no deduction. Only
  // the MinimaalNul figure is floored, to 0, and the tax is taken from it.
  ExpectFigures("aangever", {{"InkomenBox2", "-4000"},
                             {"AftrekBox2", "0"},
                             {"BelastbaarInkomenBox2", "-4000"},
                             {"BelastbaarInkomenBox2MinimaalNul", "0"},
                             {"BelastingBox2", "0"},
                             {"InkomstenBelastingBox2", "0"},
                             {"VerrekenenBuitBronBox2", ""}});
}

TEST_F(Boxes23Test, ASaver) {
  SingleDone("01-05-1970");
  Savings("100000");  // 78,861 x 4 % = 3,154.44: a yield of 3,154
  // The yield base reports the whole 100,000 of savings, not the 78,861 above the tax-free
  // capital.
  ExpectFigures("aangever", {{"InkomenBox3", "3154"},
                             {"AftrekBox3", "0"},
                             {"BelastbaarInkomenBox3", "3154"},
                             {"BelastingBox3", "946"},  // 946.2 rounded down
                             {"TotaalDubbelBox3", ""},
                             {"InkomstenBelastingBox3", "946"},
                             {"RendementGrondslagBinBox3", "100000"},
                             {"RendementGrondslagBuitBox3", ""},
                             {"CorrBelInkSparenBeleggenBox3", "3154"}});
}

TEST_F(Boxes23Test, AJointRequestSharesTheYieldBase) {
  // Savings lands in the filer's box 3, which a joint request shares.
  CoupleDone("01-05-1970", "01-05-1972");
  Savings("10000");  // below the couple's tax-free capital: no yield
  // 10,000 lies below the couple's 42,278, so the yield reads 0 rather than empty, and it does so
  // for both persons.
  ExpectFigures("aangever", {{"InkomenBox3", "0"}, {"RendementGrondslagBinBox3", "0"}});
  ExpectFigures("partner", {{"InkomenBox3", "0"}, {"RendementGrondslagBinBox3", "0"}});
}

}  // namespace
