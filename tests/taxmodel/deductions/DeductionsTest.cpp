// The deductions page: the thresholds of the health-care costs by the 2013 table, the couple's
// threshold income read from box 1, the own home, box 2 and box 3, the increase of seven
// categories, household help, and the total and item tests the calculation reads. Figures of 2013:
// statutory threshold 1.65% up to 39,618, above it 653 plus 5.75% of the rest, at least 125 (250
// for a couple); household help 0% / 1% / 2% / 3% by income up to 30,593 / 45,890 / 61,181 / above;
// the increase 40% (113% from 65) while the threshold income is at most 33,555.
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataSeams.h"
#include "tests/taxmodel/ownhome/JointPagesTree.h"

namespace {

const std::string kPage = "aangever.aftrek.";
const std::string kCare = "aangever.aftrek.specZorgKosten.";

// --- the thresholds as plain functions
// -------------------------------------------------------------

struct ThresholdCase {
  const char* name;
  double income;
  bool couple;
  long statutory;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class CareThresholdTest : public JointPagesTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(CareThresholdTest, StatutoryThreshold) {
  const ThresholdCase& c = GetParam();
  const GomValue threshold = CareCostThreshold(amounts, GomValue::FromDouble(c.income), c.couple);
  EXPECT_EQ(Amount(threshold), std::to_string(c.statutory));
}

const ThresholdCase kThresholds[] = {
    {"NoIncomeTheMinimum", 0, false, 125},
    {"ACouplesMinimumIsTwice", 0, true, 250},
    {"ACoupleBelowItsMinimum", 10000, true, 250},
    {"AShareOfTheIncome", 10000, false, 165},
    {"AtTheLimitTheShareStill", 39618, false, 653},             // 653.697
    {"AboveTheLimit", 40618, false, 710},                       // 653 + 57.5
    {"AFractionJustBelowAEuroIsDropped", 39791.7, false, 662},  // 662.98775
};

INSTANTIATE_TEST_SUITE_P(Deductions, CareThresholdTest, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointPagesTest, HouseholdHelpThresholdByIncomeBand) {
  const struct {
    long income;
    const char* threshold;
  } cases[] = {
      {30593, "0"},   {30594, "305"},  {45890, "458"},
      {45891, "917"}, {61181, "1223"}, {61182, "1835"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Amount(HouseholdHelpThreshold(amounts, GomValue::FromInt(c.income))), c.threshold)
        << c.income;
  }
}

// Thresholds drop a fraction of a euro, the increase counts a started one.
TEST_F(JointPagesTest, ThresholdsRoundDownTheIncreaseRoundsUp) {
  TaxParameters other = amounts;
  other.Set(tpCareCostThresholdIncomeLimit, 200000);
  other.Set(tpCareCostThresholdRate, 0.01);
  EXPECT_EQ(Amount(CareCostThreshold(other, GomValue::FromInt(123499), false)), "1234");
  other.Set(tpHouseholdHelpRate1, 0.01);
  other.Set(tpHouseholdHelpIncomeLimit1, 200000);
  EXPECT_EQ(Amount(HouseholdHelpThreshold(other, GomValue::FromInt(123499))), "1234");
  // The increase, computed on the page with these amounts.
  other.Set(tpCareCostIncreaseFactor, 0.01);
  DataSeams().taxParameters = &other;
  Set("aangever.aftrek.specZorgKosten.wHulpMiddelen", "123401");
  EXPECT_EQ(Amount("aangever.aftrek.specZorgKosten.verhogingSpecZorgkosten.Uitgaven()"), "1235");
  DataSeams().taxParameters = &amounts;
}

// --- the page ----------------------------------------------------------------------------------

class DeductionsTest : public JointPagesTest {
 protected:
  void SetUp() override {
    JointPagesTest::SetUp();
    Set("aangever.geboorte.dGeboorte", "01-05-1970");
    StaySingle();
  }
  // The filer's box-1 items that are not divided (the threshold income of a single filer).
  void SetIncome(std::string_view euros) {
    Set("aangever.box1.NietVerdeelPostenBijtelling", euros);
  }
  GomValue ThresholdIncome() { return Aftrek().SpecZorgKosten().ThresholdIncome(); }
};

TEST_F(DeductionsTest, AppliesOnceEveryPersonsPartIsDone) {
  Set(kPage + "giften.wBedrag", "100");
  EXPECT_EQ(Amount(Aftrek().TotalDeductions()), "100");
  SetAllDone(false);
  EXPECT_FALSE(Applies("aangever.aftrek.specZorgKosten"));
  EXPECT_EQ(Amount(Aftrek().TotalDeductions()), "");
  EXPECT_FALSE(Aftrek().HasDeductions());
}

TEST_F(DeductionsTest, ExpensesBelowTheThresholdDeductNothingNotTheDirectEntry) {
  SetIncome("30000");  // threshold 495
  Set(kCare + "invoer.wBedrag", "300");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "");
  EXPECT_EQ(Amount(kCare + "Bedrag()"), "300");  // nothing detailed: the direct entry
  Set(kCare + "wGeneesEnHeelKunde", "400");
  EXPECT_EQ(Amount(kCare + "DrempelSpecZorgkstn()"), "495");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekeZorgkstn()"), "400");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "0");
  EXPECT_EQ(Amount(kCare + "Bedrag()"), "0");
}

TEST_F(DeductionsTest, TheIncreaseOfSevenCategories) {
  SetIncome("30000");
  Set(kCare + "wVoorgeschrMedicijnen", "1001");
  Set(kCare + "wGeneesEnHeelKunde", "100");  // not increased
  ASSERT_TRUE(Applies(kCare.substr(0, kCare.size() - 1) + ".verhogingSpecZorgkosten"));
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Grondslag()"), "1001");
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Uitgaven()"), "401");  // 400.4: a started euro
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekUitgaven()"), "1402");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekeZorgkstn()"), "1502");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "1007");  // less 495
  // Born before 1 January 1948: the higher factor.
  Set("aangever.geboorte.dGeboorte", "31-12-1947");
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Uitgaven()"), "1132");  // 1131.13
  // Above the limit of 33,555 there is no increase: the plain sum.
  SetIncome("33556");
  EXPECT_FALSE(Applies("aangever.aftrek.specZorgKosten.verhogingSpecZorgkosten"));
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Uitgaven()"), "");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekUitgaven()"), "1001");
}

TEST_F(DeductionsTest, TheIncreaseAppliesUpToTheLimitItself) {
  SetIncome("33555");
  Set(kCare + "wAndereAanpassingen", "1000");
  EXPECT_TRUE(Applies("aangever.aftrek.specZorgKosten.verhogingSpecZorgkosten"));
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekUitgaven()"), "1400");
  // 1.65% of 33,555 is 553.66.
  EXPECT_EQ(Amount(kCare + "DrempelSpecZorgkstn()"), "553");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "847");
  EXPECT_EQ(Amount(kCare + "Bedrag()"), "847");
  EXPECT_EQ(Amount(Aftrek().TotalDeductions()), "847");
}

// Household help counts in the increase too, above its own threshold.
TEST_F(DeductionsTest, HouseholdHelpIsIncreasedWithTheCategories) {
  SetIncome("20000");  // household help: no threshold (0%)
  Set(kCare + "gezinshulp.wUitgaven", "500");
  Set(kCare + "wDieetOpDoktersvrschrift", "500");
  EXPECT_EQ(Amount(kCare + "gezinshulp.Drempel()"), "0");
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Grondslag()"), "1000");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekUitgaven()"), "1400");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "1070");  // less 330
}

TEST_F(DeductionsTest, NoDetailedExpensesTheDirectEntry) {
  Set(kCare + "invoer.wBedrag", "750");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekeZorgkstn()"), "");
  EXPECT_EQ(Amount(kCare + "Totaal()"), "");
  EXPECT_EQ(Amount(kCare + "Bedrag()"), "750");
  EXPECT_TRUE(Aftrek().HasDeductions());
  EXPECT_FALSE(Aftrek().HasMoreThanOneItem());
  // The page not done: none of it counts.
  SetAllDone(false);
  EXPECT_EQ(Amount(kCare + "Bedrag()"), "");
  EXPECT_EQ(Amount(kCare + "DrempelSpecZorgkstn()"), "");
  EXPECT_EQ(Amount(Aftrek().SpecZorgKosten().ThresholdIncome()), "");
}

TEST_F(DeductionsTest, AnOlderFiscalPartnerGivesTheHigherFactor) {
  MarryAllYear();
  SetIncome("20000");
  Set(kCare + "wHulpMiddelen", "1000");
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Uitgaven()"), "400");
  Set("partner.geboorte.dGeboorte", "01-01-1940");
  EXPECT_EQ(Amount(kCare + "verhogingSpecZorgkosten.Uitgaven()"), "1130");
  EXPECT_EQ(Amount(kCare + "DrempelSpecZorgkstn()"), "330");  // 1.65% of 20,000 above 250
}

TEST_F(DeductionsTest, HouseholdHelpAboveItsThreshold) {
  SetIncome("40000");  // 1%: 400
  Set(kCare + "gezinshulp.wUitgaven", "1000");
  EXPECT_EQ(Amount(kCare + "gezinshulp.Drempel()"), "400");
  EXPECT_EQ(Amount(kCare + "gezinshulp.Totaal()"), "600");
  EXPECT_EQ(Amount(kCare + "TotaalSpecifiekUitgaven()"), "600");
  Set(kCare + "gezinshulp.wUitgaven", "300");
  EXPECT_EQ(Amount(kCare + "gezinshulp.Totaal()"), "0");
  Set(kCare + "gezinshulp.wUitgaven", "");
  EXPECT_EQ(Amount(kCare + "gezinshulp.Totaal()"), "");
}

// The threshold income reads box 1 by its member names, the own home, box 2 and box 3; the
// partner's own figures count in a joint request, the income entered here otherwise.
TEST_F(DeductionsTest, TheCouplesThresholdIncome) {
  EXPECT_EQ(Amount(ThresholdIncome()), "0");  // nothing anywhere: a number all the same
  SetIncome("20000");
  Set("aangever.box1.reisAftrekLijfrente.BetalingenVoorLijfrentenPerUitkAnderInk", "1000");
  Set("aangever.box1.loon.reisAftrekOV.wBedrag", "500");
  Set("aangever.box1.loon.vrijgesteldeInkomsten.Totaal", "1000");
  EXPECT_EQ(Amount(ThresholdIncome()), "19500");
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Set(HomePath("woningHoofd.regels(0).wWoz"), "300000");  // 1800
  Set(HomePath("wHypotheekLeningen"), "3000");            // the home's total: -1200
  Set("aangever.box2.aanmBelang.wBedrag", "2000");
  Set("aangever.box3.bezittingenVraag.cAntwoord", "J");
  Set("aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "100000");  // yields 3154
  EXPECT_EQ(Amount(ThresholdIncome()), std::to_string(19500 - 1200 + 2000 + 3154));
  // A fiscal partner not joining: the income entered on this page.
  Set("aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "");
  Set("aangever.box2.aanmBelang.wBedrag", "");
  MarryAllYear();
  Set("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  Set("partner.box1.NietVerdeelPostenBijtelling", "30000");
  Set(kCare + "onverdeeldInkomenPartner.wBedrag", "7000");
  EXPECT_EQ(Amount(ThresholdIncome()), std::to_string(19500 - 1200 + 7000));
  // Joining: the partner's own figures instead.
  SetJoint(true);
  EXPECT_EQ(Amount(ThresholdIncome()), std::to_string(19500 - 1200 + 30000));
  // A box-1 page that does not apply has nothing not divided.
  SetJoint(false);
  Filer().Box1().applies = false;
  SetAllDone(true);                              // clears the memoised answers
  EXPECT_EQ(Amount(ThresholdIncome()), "7000");  // the own home's total came through box 1 too
}

TEST_F(DeductionsTest, ThePartnersEnteredIncomeIsAskedOnlyOfAFiscalPartnerWithIncome) {
  const std::string entered = "aangever.aftrek.specZorgKosten.onverdeeldInkomenPartner";
  EXPECT_FALSE(Applies(entered));
  MarryAllYear();
  EXPECT_FALSE(Applies(entered));
  Set("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies(entered));
}

struct ItemsCase {
  const char* name;
  const char* gifts;
  const char* study;
  const char* careEntry;
  const char* total;
  bool some;
  bool moreThanOne;
};

void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class DeductionItemsTest : public DeductionsTest,
                           public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(DeductionItemsTest, TotalAndItemTests) {
  const ItemsCase& c = GetParam();
  Set(kPage + "giften.wBedrag", c.gifts);
  Set(kPage + "scholing.wBedrag", c.study);
  Set(kCare + "invoer.wBedrag", c.careEntry);
  EXPECT_EQ(Amount(Aftrek().TotalDeductions()), c.total);
  EXPECT_EQ(Aftrek().HasDeductions(), c.some);
  EXPECT_EQ(Aftrek().HasMoreThanOneItem(), c.moreThanOne);
}

const ItemsCase kItems[] = {
    {"Nothing", "", "", "", "", false, false},
    {"GiftsAlone", "100", "", "", "100", true, false},
    {"AZeroItemNextToAPositiveOneCounts", "100", "0", "", "100", true, true},
    {"TwoItems", "100", "250", "", "350", true, true},
    {"HealthCareAndGifts", "100", "", "400", "500", true, true},
    {"OnlyZeroes", "0", "0", "", "0", false, false},
};

INSTANTIATE_TEST_SUITE_P(Deductions, DeductionItemsTest, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeductionsTest, AllNineItemsMakeTheTotal) {
  const char* items[] = {"giften",         "levensOnderhoud", "weekendBezoek", "scholing",
                         "monumentenPand", "alimentatie",     "durfKapitaal",  "restantPGA"};
  long expected = 0;
  long euros = 1;
  for (const char* item : items) {
    Set(kPage + item + ".wBedrag", std::to_string(euros));
    expected += euros;
    euros *= 2;
  }
  Set(kCare + "invoer.wBedrag", "1000");
  EXPECT_EQ(Amount(Aftrek().TotalDeductions()), std::to_string(expected + 1000));
}

}  // namespace
