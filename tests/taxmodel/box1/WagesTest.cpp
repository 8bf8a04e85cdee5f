// Wages and benefits: the block totals over the visible rows, the highest wage row, the
// parallel-income question, the travel deduction and payroll-tax checks against the 2013 amounts,
// the life-course checks by birth year, the task titles and the warnings around turning 65.
#include <string>
#include <vector>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

// Prefixes with trailing dots for the three domestic row blocks; Row appends the row index and
// member.
const std::string kDomestic = FilerBox1("loon.loonBinnenland.");
const std::string kWages = kDomestic + "loonTegenwoordig.";
const std::string kBenefits = kDomestic + "uitkeringen.loonVroeger.";
const std::string kBuyOff = kDomestic + "afkoopLijfrente.";

// For example, Row(kWages, 2, "wBedrag") gives kWages + "regels(2).wBedrag".
std::string Row(const std::string& block, int i, std::string_view member) {
  return block + "regels(" + std::to_string(i) + ")." + std::string(member);
}

// Born in 1970, so none of the 65-related checks fire unless a test changes the birth date. The
// wage question is ticked so all wage blocks apply.
class WagesTest : public Box1ModelTest {
 protected:
  void SetUp() override {
    Box1ModelTest::SetUp();
    SetBirthDate("aangever", "01-05-1970");
    Tick(FilerBox1("loonVraag"));
  }
  // Fills the wage rows (and shows as many), "" leaving a row empty.
  void Wages(const std::vector<const char*>& amounts) {
    int i = 0;
    for (const char* amount : amounts) Set(Row(kWages, i++, "wBedrag"), amount);
    Set(kWages + "iAantalZichtbareRegels", std::to_string(i));
  }
};

// --- the blocks --------------------------------------------------------------------------------

TEST_F(WagesTest, WithoutWageRowsTheTotalIsEmptyAndTheTipsStandAlone) {
  // With no wage rows, both the total and InkomenTgwDienstbetrekking are empty. The tips of 150
  // alone make the latter 150.
  EXPECT_EQ(Amount(kWages + "Totaal()"), "");
  EXPECT_EQ(Amount(kWages + "InkomenTgwDienstbetrekking()"), "");
  Set(kWages + "fooienNietLoonHeffing.wBedrag", "150");
  EXPECT_EQ(Amount(kWages + "InkomenTgwDienstbetrekking()"), "150");
  Set(Row(kBenefits, 0, "wBedrag"), "2000");
  EXPECT_EQ(Amount(kDomestic + "TotaalVoorLoonHeffing()"), "2000");
  // Buy-off row 1 is counted once chosen, because the buy-off block shows two rows: 2000 + 5000 =
  // 7000.
  Set(Row(kBuyOff, 1, "wBedrag"), "5000");
  EXPECT_EQ(Amount(kDomestic + "TotaalLoonBinnenland()"), "2000");  // buy-offs not chosen
  Tick(FilerBox1("afkoopsommenVraag"));
  EXPECT_EQ(Amount(kDomestic + "TotaalLoonBinnenland()"), "7000");
}

// The block shows one row by default, so row 1's 2000 is stored but left out of the total.
TEST_F(WagesTest, OnlyVisibleRowsCountAndEachRowOnce) {
  Set(Row(kWages, 0, "wBedrag"), "1000");
  Set(Row(kWages, 1, "wBedrag"), "2000");  // the block shows one row
  EXPECT_EQ(Amount(kWages + "Totaal()"), "1000");
}

// Only four rows exist, so the inflated count still gives 1 + 2 + 3 + 4 = 10, with no row counted
// twice.
TEST_F(WagesTest, AVisibleCountAboveTheRowsCountsEachRowOnce) {
  Wages({"1", "2", "3", "4"});
  Set(kWages + "iAantalZichtbareRegels", "9");  // as a damaged file may hold
  EXPECT_EQ(Amount(kWages + "Totaal()"), "10");
}

// The highest row: the true highest of the filled rows, the last one included.
struct HighestCase {
  const char* name;
  std::vector<const char*> rows;
  // The expected highest amount; 0 when no row is filled or none is positive.
  double highest;
};

class HighestRowTest : public WagesTest, public ::testing::WithParamInterface<HighestCase> {};

// Wages makes exactly the given rows visible, so a case's row count is also the visible count.
TEST_P(HighestRowTest, IsTheHighestFilledRow) {
  const HighestCase& c = GetParam();
  Wages(c.rows);
  CLoonTegenwoordig& block = FilerPage().Loon().LoonBinnenland().LoonTegenwoordig();
  EXPECT_EQ(block.HighestRowAmount().NumberValue(), c.highest);
  // The payroll credit takes it only for several incomes at once.
  EXPECT_EQ(block.WageForPayrollCredit().NumberValue(), block.Totaal().NumberValue());
}

// OnlyLosses gives 0 rather than -100, so the highest never drops below zero. Two empty rows also
// give 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, HighestRowTest,
    ::testing::Values(
        HighestCase{"TwoOfFour", {"30000", "20000", "", ""}, 30000},
        HighestCase{"AllFourTheLastHighest", {"10000", "20000", "30000", "40000"}, 40000},
        HighestCase{"AllFourTheFirstHighest", {"40000", "20000", "30000", "10000"}, 40000},
        HighestCase{"OnlyLosses", {"-500", "-100"}, 0}, HighestCase{"NoneFilled", {"", ""}, 0}),
    [](const ::testing::TestParamInfo<HighestCase>& info) { return info.param.name; });

// The hidden second row of 50000 is ignored, leaving 10000 as the highest.
TEST_F(WagesTest, AHiddenRowIsNeverTheHighest) {
  Wages({"10000", "50000"});
  Set(kWages + "iAantalZichtbareRegels", "1");
  CLoonTegenwoordig& block = FilerPage().Loon().LoonBinnenland().LoonTegenwoordig();
  EXPECT_EQ(block.HighestRowAmount().NumberValue(), 10000);
  // The stored amount stays.
  EXPECT_EQ(ReadForced(Row(kWages, 1, "wBedrag")).NumberValue(), 50000);
}

// A single wage row is not enough. A benefit row with only a description counts as the second row.
// With the answer J and rows 30000 and 20000, the payroll wage is the highest row, 30000, not the
// 50000 total. Emptying the second row hides the question, clears its result and falls back to the
// total.
TEST_F(WagesTest, ParallelIncomesNeedTwoRowsWithContent) {
  const std::string question = kDomestic + "parallelInkomstenVraag";
  Wages({"30000"});
  EXPECT_FALSE(Applies(question));
  Set(Row(kBenefits, 0, "sOmschrijving"), "WW");  // a description alone is content
  EXPECT_TRUE(Applies(question));
  Set(Row(kBenefits, 0, "sOmschrijving"), "");
  Wages({"30000", "20000"});
  EXPECT_TRUE(Applies(question));
  Set(question + ".cAntwoord", "J");
  EXPECT_EQ(Text(question + ".BERParallelInkomstenJ()"), "J");
  CLoonTegenwoordig& block = FilerPage().Loon().LoonBinnenland().LoonTegenwoordig();
  EXPECT_EQ(block.WageForPayrollCredit().NumberValue(), 30000);
  Wages({"30000", ""});
  EXPECT_FALSE(Applies(question));
  EXPECT_TRUE(Read(question + ".BERParallelInkomstenJ()").IsEmpty());
  EXPECT_EQ(block.WageForPayrollCredit().NumberValue(), 30000);  // the total again
}

// The parallel-income question: the wage rows with content, and the benefit rows only while
// fewer than two wage rows have any.
struct ParallelCase {
  const char* name;
  std::vector<const char*> wages;     // wage amounts, "" an empty row
  std::vector<const char*> benefits;  // benefit amounts, the same
  bool asked;
};

class ParallelIncomeTest : public WagesTest, public ::testing::WithParamInterface<ParallelCase> {};

// The benefit rows are filled the same way Wages fills wage rows, with their own visible count.
TEST_P(ParallelIncomeTest, IsAskedForTwoRowsWithContent) {
  const ParallelCase& c = GetParam();
  Wages(c.wages);
  int i = 0;
  for (const char* amount : c.benefits) Set(Row(kBenefits, i++, "wBedrag"), amount);
  Set(kBenefits + "iAantalZichtbareRegels", std::to_string(i));
  EXPECT_EQ(Applies(kDomestic + "parallelInkomstenVraag"), c.asked);
}

// A single benefit alongside one wage row, or two benefits alone, trigger the question. A negative
// amount counts as content, while empty rows never do.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParallelIncomeTest,
    ::testing::Values(ParallelCase{"OneWageRow", {"30000"}, {}, false},
                      ParallelCase{"TwoWageRows", {"30000", "20000"}, {}, true},
                      ParallelCase{"OneWageRowOneBenefit", {"30000"}, {"900"}, true},
                      ParallelCase{"TwoBenefitsOnly", {""}, {"900", "400"}, true},
                      ParallelCase{"OneBenefitOnly", {""}, {"900"}, false},
                      ParallelCase{"ALossIsContentToo", {"30000", "-200"}, {}, true},
                      ParallelCase{
                          "EmptyRowsAreNoContent", {"30000", "", "", ""}, {"", ""}, false}),
    [](const ::testing::TestParamInfo<ParallelCase>& info) { return info.param.name; });

// A described amount: complete with both fields, untouched with neither; anything between is an
// error of the row, and trailing rows without anything go when the block is tidied.
struct RowCase {
  const char* name;
  const char* description;
  const char* amount;
  bool rowOk;  // ERRRegelOK
  bool inUse;  // the block is not empty (ERRIsLeeg false)
};

class DomesticRowTest : public WagesTest, public ::testing::WithParamInterface<RowCase> {};

// Row 0 is checked in both the wage block and the benefit block, each right after its own fields
// are set.
TEST_P(DomesticRowTest, AreCompleteOrUntouched) {
  const RowCase& c = GetParam();
  for (const std::string& block : {kWages, kBenefits}) {
    Set(Row(block, 0, "sOmschrijving"), c.description);
    Set(Row(block, 0, "wBedrag"), c.amount);
    EXPECT_EQ(Truth(Row(block, 0, "ERRRegelOK()")), c.rowOk) << block;
    EXPECT_EQ(Truth(block + "ERRIsLeeg()"), !c.inUse) << block;
  }
}

// "0" is an amount: with a description it makes the row complete and the block in use, unlike an
// empty amount.
INSTANTIATE_TEST_SUITE_P(
    Rows, DomesticRowTest,
    ::testing::Values(RowCase{"Untouched", "", "", true, false},
                      RowCase{"Complete", "Werkgever BV", "30000", true, true},
                      RowCase{"AmountOnly", "", "30000", false, true},
                      RowCase{"DescriptionOnly", "Werkgever BV", "", false, true},
                      RowCase{"ZeroIsAnAmount", "Werkgever BV", "0", true, true}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// Tidying drops only trailing empty rows: 30000, "", 20000, "" keeps 3 visible, including the
// inner empty row. All empty leaves 1, never 0.
TEST_F(WagesTest, TidyingDropsTrailingEmptyRowsDownToTheMinimum) {
  Wages({"30000", "", "20000", ""});
  EXPECT_TRUE(Truth(kWages + "RGLSchonen()"));
  EXPECT_EQ(Amount(kWages + "iAantalZichtbareRegels"), "3");
  Wages({"", "", "", ""});
  EXPECT_TRUE(Truth(kWages + "RGLSchonen()"));
  EXPECT_EQ(Amount(kWages + "iAantalZichtbareRegels"), "1");
  // The bought-off annuities always show both rows.
  Tick(FilerBox1("afkoopsommenVraag"));
  EXPECT_EQ(Amount(kBuyOff + "iAantalZichtbareRegels"), "2");
  EXPECT_TRUE(Truth(kBuyOff + "RGLSchonen()"));
  EXPECT_EQ(Amount(kBuyOff + "iAantalZichtbareRegels"), "2");
}

// The last index, rows - 1, resolves to a component, while index rows resolves to nothing. This
// fixes the capacity of each block separately from its default visible count.
TEST_F(WagesTest, BlocksHoldFourFourAndTwoRowsShowingOneOneAndTwo) {
  Tick(FilerBox1("afkoopsommenVraag"));
  struct Block {
    std::string path;
    int rows;
    const char* visible;
  };
  for (const Block& block :
       {Block{kWages, 4, "1"}, Block{kBenefits, 4, "1"}, Block{kBuyOff, 2, "2"}}) {
    EXPECT_EQ(Amount(block.path + "iAantalZichtbareRegels"), block.visible) << block.path;
    // For the wage block, last is regels(3) and beyond is regels(4).
    const std::string last = block.path + "regels(" + std::to_string(block.rows - 1) + ")";
    const std::string beyond = block.path + "regels(" + std::to_string(block.rows) + ")";
    EXPECT_TRUE(ResolvePath(last).IsComponent()) << last;
    EXPECT_EQ(ResolvePath(beyond).target, PathTarget::kNothing) << beyond;
  }
}

// One filled row is not enough. The second row's amount counts only once the visible count has
// been raised to 2.
TEST_F(WagesTest, BenefitsFromSeveralRows) {
  CUitkeringen& benefits = FilerPage().Loon().LoonBinnenland().Uitkeringen();
  EXPECT_FALSE(benefits.TotalFromSeveralRows());
  Set(Row(kBenefits, 0, "wBedrag"), "3000");
  EXPECT_FALSE(benefits.TotalFromSeveralRows());
  Set(kBenefits + "iAantalZichtbareRegels", "2");
  Set(Row(kBenefits, 1, "wBedrag"), "1000");
  EXPECT_TRUE(benefits.TotalFromSeveralRows());
  EXPECT_EQ(benefits.CountRowsWithContent(), 2);
}

// An 80-character text is cut to 70 in the wage and benefit rows and to 35 in the buy-off rows.
TEST_F(WagesTest, DescriptionsHoldThirtyFiveOrSeventyCharacters) {
  Tick(FilerBox1("afkoopsommenVraag"));
  const std::string longText(80, 'x');
  Set(Row(kWages, 0, "sOmschrijving"), longText);
  Set(Row(kBenefits, 0, "sOmschrijving"), longText);
  Set(Row(kBuyOff, 0, "sOmschrijving"), longText);
  EXPECT_EQ(Text(Row(kWages, 0, "sOmschrijving")).size(), 70U);
  EXPECT_EQ(Text(Row(kBenefits, 0, "sOmschrijving")).size(), 70U);
  EXPECT_EQ(Text(Row(kBuyOff, 0, "sOmschrijving")).size(), 35U);
}

// --- checks against the amounts of 2013 --------------------------------------------------------

TEST_F(WagesTest, TheTravelDeductionIsLimitedToTheYearsMaximum) {
  // With no work income, the deduction area does not apply and no error shows. With a wage, an
  // empty deduction and 2036 pass, while 2037 errors. Clearing the wage removes the error, and
  // foreign work income reopens the area so the stored 2037 errors again.
  const std::string check = FilerBox1("loon.ERRReisAftrekNietOK()");
  const std::string deduction = FilerBox1("loon.reisAftrekOV.wBedrag");
  Set(deduction, "5000");
  EXPECT_FALSE(Applies(FilerBox1("loon.reisAftrekOV")));  // no work income yet
  EXPECT_FALSE(Truth(check));
  Wages({"30000"});
  Set(deduction, "");
  EXPECT_FALSE(Truth(check));
  Set(deduction, "2036");
  EXPECT_FALSE(Truth(check));
  Set(deduction, "2037");
  EXPECT_TRUE(Truth(check));
  // Foreign wages from work open it too.
  Wages({""});
  EXPECT_FALSE(Truth(check));
  Tick(FilerBox1("loonBuitenlandVraag"));
  Set(FilerBox1("loon.loonBuitenland.wBedragWerk"), "1000");
  EXPECT_TRUE(Truth(check));
}

// Before any buy-off amount, the tax area does not apply: a 0 gives no error and the percentage is
// empty. Once a buy-off exists, both 0 and empty are errors, 2600 passes, and the percentage text
// reads 0.52.
TEST_F(WagesTest, PayrollTaxOnBuyOffsIsAskedOnceThereIsABuyOff) {
  Tick(FilerBox1("afkoopsommenVraag"));
  const std::string tax = kBuyOff + "loonheffing.";
  Set(tax + "wBedrag", "0");
  EXPECT_FALSE(Applies(kBuyOff + "loonheffing"));
  EXPECT_FALSE(Truth(tax + "ERRNulOfLeeg()"));
  EXPECT_EQ(Amount(tax + "TXTPercentageSchijf4()"), "");
  Set(Row(kBuyOff, 0, "wBedrag"), "5000");
  EXPECT_TRUE(Truth(tax + "ERRNulOfLeeg()"));
  EXPECT_EQ(Amount(tax + "TXTPercentageSchijf4()"), "0.52");
  Set(tax + "wBedrag", "");
  EXPECT_TRUE(Truth(tax + "ERRNulOfLeeg()"));
  Set(tax + "wBedrag", "2600");
  EXPECT_FALSE(Truth(tax + "ERRNulOfLeeg()"));
  EXPECT_TRUE(FilerPage().Loon().LoonBinnenland().HasAnnuityBuyOff());
}

// The boundary is inclusive: 4242 is warned of and 4243 is not. Row 1 can be used because the
// buy-off block shows two rows.
TEST_F(WagesTest, ABuyOffAtTheLowerLimitIsWarnedOf) {
  Tick(FilerBox1("afkoopsommenVraag"));
  const std::string warning = Row(kBuyOff, 1, "WRNBedragTeLaag()");
  EXPECT_FALSE(Truth(warning));  // an empty row
  Set(Row(kBuyOff, 1, "wBedrag"), "4242");
  EXPECT_TRUE(Truth(warning));
  Set(Row(kBuyOff, 1, "wBedrag"), "4243");
  EXPECT_FALSE(Truth(warning));
}

// --- life course, 65 and the titles ------------------------------------------------------------

struct LifeCourseCase {
  const char* name;
  const char* birthDate;
  bool wagesChosen;
  bool benefits;
  bool ticked;     // ERRLevensloopBinnenlandGevinkt
  bool notTicked;  // ERRLevensloopBinnenlandNietGevinkt
};

class LifeCourseCheckTest : public WagesTest,
                            public ::testing::WithParamInterface<LifeCourseCase> {};

// The wage tick here overrides the fixture's, so wagesChosen false really unticks the wages.
TEST_P(LifeCourseCheckTest, FollowTheBirthYearAndTheWages) {
  const LifeCourseCase& c = GetParam();
  SetBirthDate("aangever", c.birthDate);
  Tick(FilerBox1("loonVraag"), c.wagesChosen);
  Tick(FilerBox1("levensloopVraag"));
  if (c.benefits) Set(Row(kBenefits, 0, "wBedrag"), "900");
  Set(kDomestic + "levensloop.levensloopKorting.wBedrag", "400");
  EXPECT_EQ(Truth(kDomestic + "ERRLevensloopBinnenlandGevinkt()"), c.ticked);
  EXPECT_EQ(Truth(kDomestic + "ERRLevensloopBinnenlandNietGevinkt()"), c.notTicked);
}

// Born 1951 without wages gives the not-ticked error; born 1952 gives neither. With wages only,
// the ticked error shows, and a benefit on top clears it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeCourseCheckTest,
    ::testing::Values(LifeCourseCase{"Born1951NoWages", "15-06-1951", false, false, false, true},
                      LifeCourseCase{"Born1952NoWages", "15-06-1952", false, false, false, false},
                      LifeCourseCase{"Born1951Wages", "15-06-1951", true, false, true, false},
                      LifeCourseCase{"Born1951WagesAndBenefits", "15-06-1951", true, true, false,
                                     false}),
    [](const ::testing::TestParamInfo<LifeCourseCase>& info) { return info.param.name; });

// Traced in order: wages without benefits warn noBenefits. A benefit clears it. Dropping the wages
// leaves only the benefit, which warns onlyBenefit until a foreign benefit is added, and warns
// again once foreign wages are unticked.
TEST_F(WagesTest, WarningsForSomeoneOf65) {
  const std::string noBenefits = kDomestic + "WRN65LoonTgwGeenLoonVrgr()";
  const std::string onlyBenefit = kDomestic + "WRNWordt65AlleenUitkering()";
  SetBirthDate("aangever", "10-10-1948");  // 65 in 2013
  Wages({"20000"});
  EXPECT_TRUE(Truth(noBenefits));
  EXPECT_FALSE(Truth(onlyBenefit));
  Set(Row(kBenefits, 0, "wBedrag"), "900");
  EXPECT_FALSE(Truth(noBenefits));
  EXPECT_FALSE(Truth(onlyBenefit));  // wages too
  Wages({""});
  EXPECT_TRUE(Truth(onlyBenefit));
  Tick(FilerBox1("loonBuitenlandVraag"));
  Set(FilerBox1("loon.loonBuitenland.wBedragUitkering"), "100");
  EXPECT_FALSE(Truth(onlyBenefit));
  Tick(FilerBox1("loonBuitenlandVraag"), false);
  EXPECT_TRUE(Truth(onlyBenefit));
  // Someone already 65 before the year does not turn 65 in it.
  SetBirthDate("aangever", "10-10-1947");
  EXPECT_FALSE(Truth(onlyBenefit));
  SetBirthDate("aangever", "10-10-1960");
  Wages({"20000"});
  Set(Row(kBenefits, 0, "wBedrag"), "");
  EXPECT_FALSE(Truth(noBenefits));
}

// The one benefit of someone turning 65: every other income of the wages area takes the
// warning away.
struct OnlyBenefitCase {
  const char* name;
  const char* question;  // a kind to tick on the box-1 page, or ""
  const char* path;      // below the wages area, or ""
  const char* amount;
  bool warned;
};

class OnlyBenefitTest : public WagesTest, public ::testing::WithParamInterface<OnlyBenefitCase> {};

// Ticking the life-course question makes the credit amount of the LifeCourseCredit case apply.
TEST_P(OnlyBenefitTest, NoOtherIncomeOfTheWagesArea) {
  const OnlyBenefitCase& c = GetParam();
  SetBirthDate("aangever", "10-10-1948");  // 65 in 2013
  Tick(FilerBox1("levensloopVraag"));
  Set(Row(kBenefits, 0, "wBedrag"), "900");
  // An empty string skips the tick or the set; only the first character is checked.
  if (*c.question != '\0') Tick(FilerBox1(c.question));
  if (*c.path != '\0') Set(FilerBox1(std::string("loon.") + c.path), c.amount);
  EXPECT_EQ(Truth(kDomestic + "WRNWordt65AlleenUitkering()"), c.warned);
}

// A description in the hidden second row does not count, and a buy-off amount without its question
// ticked does not either; both still warn.
INSTANTIATE_TEST_SUITE_P(
    Incomes, OnlyBenefitTest,
    ::testing::Values(
        OnlyBenefitCase{"OneBenefit", "", "", "", true},
        OnlyBenefitCase{"ADescriptionAloneIsARow", "",
                        "loonBinnenland.uitkeringen.loonVroeger.regels(1).sOmschrijving", "AOW",
                        true},  // the second row is hidden
        OnlyBenefitCase{"Tips", "", "loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag",
                        "50", false},
        OnlyBenefitCase{"LifeCourseCredit", "",
                        "loonBinnenland.levensloop.levensloopKorting.wBedrag", "200", false},
        OnlyBenefitCase{"BoughtOffAnnuity", "afkoopsommenVraag",
                        "loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "5000", false},
        OnlyBenefitCase{"ABoughtOffAnnuityNotChosen", "",
                        "loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "5000", true},
        OnlyBenefitCase{"ExemptWages", "vrijgesteldeInkomstenVraag",
                        "vrijgesteldeInkomsten.wBedragLoon", "100", false},
        OnlyBenefitCase{"ExemptPension", "vrijgesteldeInkomstenVraag",
                        "vrijgesteldeInkomsten.wBedragPensioen", "100", false},
        OnlyBenefitCase{"ForeignWork", "loonBuitenlandVraag", "loonBuitenland.wBedragWerk", "100",
                        false},
        OnlyBenefitCase{"ForeignBenefit", "loonBuitenlandVraag", "loonBuitenland.wBedragUitkering",
                        "100", false}),
    [](const ::testing::TestParamInfo<OnlyBenefitCase>& info) { return info.param.name; });

// Raising the visible count to 2 with one amount still warns. The second amount clears the
// warning.
TEST_F(WagesTest, TwoBenefitsOfSomeoneTurning65AreNotWarnedOf) {
  SetBirthDate("aangever", "10-10-1948");
  Set(kBenefits + "iAantalZichtbareRegels", "2");
  Set(Row(kBenefits, 0, "wBedrag"), "900");
  EXPECT_TRUE(Truth(kDomestic + "WRNWordt65AlleenUitkering()"));
  Set(Row(kBenefits, 1, "wBedrag"), "400");
  EXPECT_FALSE(Truth(kDomestic + "WRNWordt65AlleenUitkering()"));
}

// The public-transport travel deduction is asked with a present wage or foreign wages from work.
struct TravelCase {
  const char* name;
  const char* question;
  const char* path;  // below the wages area
  const char* amount;
  bool asked;
};

class TravelDeductionTest : public WagesTest, public ::testing::WithParamInterface<TravelCase> {};

// Each case ticks only its own question, so its amount is the only income that could open the
// deduction.
TEST_P(TravelDeductionTest, IsAskedWithWorkIncome) {
  const TravelCase& c = GetParam();
  Tick(FilerBox1(c.question));
  Set(FilerBox1(std::string("loon.") + c.path), c.amount);
  EXPECT_EQ(Applies(FilerBox1("loon.reisAftrekOV")), c.asked);
}

// Only a wage row and foreign work income open the deduction. Tips, benefits, foreign benefits and
// exempt wages do not.
INSTANTIATE_TEST_SUITE_P(
    Incomes, TravelDeductionTest,
    ::testing::Values(TravelCase{"AWageRow", "loonVraag",
                                 "loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "1000", true},
                      TravelCase{"TipsAlone", "loonVraag",
                                 "loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag",
                                 "100", false},
                      TravelCase{"ABenefit", "loonVraag",
                                 "loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag", "1000",
                                 false},
                      TravelCase{"ForeignWork", "loonBuitenlandVraag", "loonBuitenland.wBedragWerk",
                                 "1000", true},
                      TravelCase{"AForeignBenefit", "loonBuitenlandVraag",
                                 "loonBuitenland.wBedragUitkering", "1000", false},
                      TravelCase{"ExemptWages", "vrijgesteldeInkomstenVraag",
                                 "vrijgesteldeInkomsten.wBedragLoon", "1000", false}),
    [](const ::testing::TestParamInfo<TravelCase>& info) { return info.param.name; });

struct TitleCase {
  // The five questions, ticked or unticked in this order by the test.
  bool wages, lifeCourse, buyOff, exempt, foreign;
  const char* wagesTitle;     // TXTLoonUitkeringenAfkoopsommen
  const char* benefitsTitle;  // TXTUitkeringenAfkoopsommen
};

class TitleTest : public Box1ModelTest, public ::testing::WithParamInterface<TitleCase> {};

// The plain Box1ModelTest fixture ticks nothing, so every question is set explicitly in each case.
TEST_P(TitleTest, TheTitlesNameWhatWasChosen) {
  const TitleCase& c = GetParam();
  Tick(FilerBox1("loonVraag"), c.wages);
  Tick(FilerBox1("levensloopVraag"), c.lifeCourse);
  Tick(FilerBox1("afkoopsommenVraag"), c.buyOff);
  Tick(FilerBox1("vrijgesteldeInkomstenVraag"), c.exempt);
  Tick(FilerBox1("loonBuitenlandVraag"), c.foreign);
  EXPECT_EQ(Text(FilerBox1("loon.TXTLoonUitkeringenAfkoopsommen()")), c.wagesTitle);
  EXPECT_EQ(Text(FilerBox1("loon.loonBinnenland.TXTUitkeringenAfkoopsommen()")), c.benefitsTitle);
}

// Without a name generator the cases are numbered. Life course alone, or foreign wages alone,
// gives the wages title but an empty benefits title. Buy-offs with exempt income give the full
// wages title but only Afkoopsommen for benefits.
INSTANTIATE_TEST_SUITE_P(
    Choices, TitleTest,
    ::testing::Values(TitleCase{false, false, false, false, false, "", ""},
                      TitleCase{true, false, false, false, false, "Loon en uitkeringen",
                                "Uitkeringen"},
                      TitleCase{true, false, true, false, false,
                                "Loon, uitkeringen en afkoopsommen", "Uitkeringen en afkoopsommen"},
                      TitleCase{false, false, true, false, false, "Afkoopsommen", "Afkoopsommen"},
                      TitleCase{false, true, false, false, false, "Loon en uitkeringen", ""},
                      TitleCase{false, false, true, true, false,
                                "Loon, uitkeringen en afkoopsommen", "Afkoopsommen"},
                      TitleCase{false, false, false, false, true, "Loon en uitkeringen", ""}));

}  // namespace
