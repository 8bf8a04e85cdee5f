// The own home: when it applies, the notional rental value of each period by the 2013 table, the
// totals with the low-debt deduction, the checks of the periods, the remembered balance that asks
// the division again, and the one home both persons share.
#include <string>

#include <gtest/gtest.h>

#include "core/gom/CalcCache.h"
#include "tests/taxmodel/ownhome/JointPagesTree.h"

namespace {

std::string Row(int i, std::string_view member) {
  return HomePath("woningHoofd.regels(" + std::to_string(i) + ")." + std::string(member));
}

class OwnHomeTest : public JointPagesTest {
 protected:
  void SetUp() override {
    JointPagesTest::SetUp();
    Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  }

  void Period(int row, std::string_view from, std::string_view to, std::string_view woz) {
    Set(Row(row, "dmVan"), from);
    Set(Row(row, "dmTot"), to);
    Set(Row(row, "wWoz"), woz);
  }
  // The home owned in part, at the percentage in each row.
  void OwnedInPart(std::string_view percentage) {
    Set(HomePath("volEigendomsVraag.cAntwoord"), "N");
    for (int i = 0; i < 2; ++i) Set(Row(i, "percentageEigendom.pcWaarde"), percentage);
  }
};

// --- when the home applies ---------------------------------------------------------------------

TEST_F(OwnHomeTest, AppliesWhenTheBox1QuestionIsTicked) {
  EXPECT_TRUE(Applies(HomePath("woningHoofd")));
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  EXPECT_FALSE(Applies("aangever.box1.eigenWoning"));
  // The values stay, but drop out of every total.
  Set(HomePath("wHypotheekLeningen"), "5000");
  EXPECT_EQ(Amount(HomePath("TotaalAftrekpostenWoning()")), "");
  EXPECT_FALSE(Truth(HomePath("VISSaldoPositief()")));
}

TEST_F(OwnHomeTest, AppliesForACoupleLivingTogetherWhoOwnTheirHomeJointly) {
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  Set("aangever.geboorte.dGeboorte", "01-05-1970");
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit("aangever.burgerlijkeStaat.cAntwoord", "S");
  const std::string living = "aangever.burgerlijkeStaat.samenwonend.";
  Edit(living + "zelfdeAdres.cAntwoord", "J");
  for (const char* condition : {"notarielContract", "samenKind", "erkendKind", "partnerPensioen"}) {
    Edit(living + condition + ".cAntwoord", "N");
  }
  EXPECT_FALSE(Applies("aangever.box1.eigenWoning"));
  Edit(living + "eigenWoning.cAntwoord", "J");
  EXPECT_TRUE(Applies("aangever.box1.eigenWoning"));
}

// --- the periods -------------------------------------------------------------------------------

TEST_F(OwnHomeTest, AFreshHomeStartsWithOnePeriodCoveringTheYear) {
  EXPECT_EQ(Read(Row(0, "dmVan")).Text(), "0101");
  EXPECT_EQ(Read(Row(0, "dmTot")).Text(), "3112");
  EXPECT_TRUE(Read(Row(1, "dmVan")).IsEmpty());
  EXPECT_EQ(Amount(HomePath("woningHoofd.iAantalZichtbareRegels")), "1");
  // A cleared request starts the same way again.
  Period(0, "0103", "3105", "300000");
  ASSERT_TRUE(Root().Reinitialise(true));
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  EXPECT_EQ(Read(Row(0, "dmVan")).Text(), "0101");
  EXPECT_EQ(Read(Row(0, "dmTot")).Text(), "3112");
  EXPECT_EQ(Amount(Row(0, "wWoz")), "");
}

// Saved returns hold a second period while the visible count still says one row.
TEST_F(OwnHomeTest, BothPeriodsCountWhateverTheVisibleRowCount) {
  ASSERT_EQ(Amount(HomePath("woningHoofd.iAantalZichtbareRegels")), "1");
  Period(0, "0101", "3006", "300000");
  Period(1, "0107", "3112", "300000");
  EXPECT_TRUE(Applies(HomePath("woningHoofd.regels(1)")));
  EXPECT_EQ(Read(Row(1, "TXTIndexPlus1()")).Text(), "2");
  // 181 and 184 days of 1800 a year.
  EXPECT_EQ(Amount(HomePath("woningHoofd.TotaalHoofd()")), std::to_string(892 + 907));
}

struct RentalCase {
  const char* name;
  const char* woz;
  const char* from;
  const char* to;
  const char* percentage;  // nullptr: owned in full
  const char* expected;    // whole euros; "" for empty
};

void PrintTo(const RentalCase& c, std::ostream* os) { *os << c.name; }

class RentalValueTest : public OwnHomeTest, public ::testing::WithParamInterface<RentalCase> {};

// The 2013 table: above 1,040,000 6,240 plus 1.55% of the rest; above 75,000 0.60%, above 50,000
// 0.45%, above 25,000 0.35%, above 12,500 0.20%, else nothing. A band's bound itself takes the band
// below it.
TEST_P(RentalValueTest, ByTheTaxYearsTable) {
  const RentalCase& c = GetParam();
  if (c.percentage != nullptr) OwnedInPart(c.percentage);
  Period(0, c.from, c.to, c.woz);
  EXPECT_EQ(Amount(Row(0, "Forfait()")), c.expected);
}

const RentalCase kRentalCases[] = {
    {"AtTheLowestBoundNothingNotEmpty", "12500", "0101", "3112", nullptr, "0"},
    {"AboveTheLowestBound", "12501", "0101", "3112", nullptr, "25"},
    {"AtABandBoundTheBandBelow", "75000", "0101", "3112", nullptr, "337"},
    {"AboveABandBound", "75001", "0101", "3112", nullptr, "450"},
    {"AtTheTopThresholdTheBandRule", "1040000", "0101", "3112", nullptr, "6240"},
    {"AboveTheTopThreshold", "1100000", "0101", "3112", nullptr, "7170"},
    {"HalfAYearIs181Of365Days", "300000", "0101", "3006", nullptr, "892"},
    {"OwnedHalf", "300000", "0101", "3112", "50", "900"},
    {"OwnershipAskedButNotGiven", "300000", "0101", "3112", "", ""},
    {"EndBeforeStart", "300000", "0107", "3006", nullptr, ""},
    {"NoEnd", "300000", "0101", "", nullptr, ""},
    {"NoValue", "", "0101", "3112", nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Periods, RentalValueTest, ::testing::ValuesIn(kRentalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- totals ------------------------------------------------------------------------------------

TEST_F(OwnHomeTest, BalanceTotalAndLowDebtDeduction) {
  EXPECT_EQ(Amount(HomePath("SaldoInkomstenAftrekposten()")), "");  // nothing filled in
  Period(0, "0101", "3112", "300000");                              // 1800
  Set(HomePath("wInkomstenTijdelijkeVerhuur"), "100");
  Set(HomePath("wHypotheekLeningen"), "500");
  EXPECT_EQ(Amount(HomePath("TotaalInkomsten()")), "1900");
  EXPECT_EQ(Amount(HomePath("TotaalAftrekpostenWoning()")), "500");
  EXPECT_EQ(Amount(HomePath("SaldoInkomstenAftrekposten()")), "1400");
  EXPECT_EQ(Amount(HomePath("BERTotaalForfait()")), "1800");
  // The rental value and special situations less the interest: 1300 the interest does not offset.
  EXPECT_TRUE(Applies(HomePath("geringeSchuld")));
  EXPECT_EQ(Amount(HomePath("geringeSchuld.Ongecorrigeerd()")), "1300");
  EXPECT_EQ(Amount(HomePath("geringeSchuld.Bedrag()")), "1300");
  EXPECT_EQ(Amount(HomePath("Totaal()")), "100");
  Set(HomePath("geringeSchuld.wCorrectie"), "300");
  EXPECT_EQ(Amount(HomePath("geringeSchuld.Bedrag()")), "1000");
  EXPECT_EQ(Amount(HomePath("Totaal()")), "400");
  EXPECT_TRUE(Truth(HomePath("geringeSchuld.VISAftrekEWSGroterDanNul()")));
  // A correction above the base leaves nothing, never less.
  Set(HomePath("geringeSchuld.wCorrectie"), "2000");
  EXPECT_EQ(Amount(HomePath("geringeSchuld.Bedrag()")), "0");
  EXPECT_FALSE(Truth(HomePath("geringeSchuld.VISAftrekEWSGroterDanNul()")));
  EXPECT_EQ(Amount(HomePath("Totaal()")), "1400");
  // Interest above the rental value: no low-debt deduction at all.
  Set(HomePath("wHypotheekLeningen"), "5000");
  EXPECT_FALSE(Applies(HomePath("geringeSchuld")));
  EXPECT_EQ(Amount(HomePath("Totaal()")), "-3100");
  EXPECT_FALSE(Truth(HomePath("VISTotaalPositief()")));
  EXPECT_TRUE(Truth(HomePath("VISTotaalNegatief()")));
  EXPECT_FALSE(Truth(HomePath("VISSaldoPositief()")));
}

TEST_F(OwnHomeTest, OnlyDeductionsGiveANegativeBalanceItsAbsoluteValueInWholeEuros) {
  Set(HomePath("wHypotheekLeningen"), GomValue::FromDouble(1234.56));
  EXPECT_EQ(Amount(HomePath("SaldoInkomstenAftrekposten()")), "-1234.56");
  EXPECT_EQ(Amount(HomePath("SaldoAbsoluut()")), "1234");
  EXPECT_EQ(Amount(HomePath("Totaal()")), "-1234.56");
  // With nothing filled in both switches show the positive side.
  Set(HomePath("wHypotheekLeningen"), "");
  EXPECT_EQ(Amount(HomePath("SaldoAbsoluut()")), "");
  EXPECT_TRUE(Truth(HomePath("VISSaldoPositief()")));
  EXPECT_TRUE(Truth(HomePath("VISTotaalPositief()")));
  EXPECT_FALSE(Truth(HomePath("VISTotaalNegatief()")));
}

// The income and deduction items of the home, period by period, down to the total after the
// low-debt deduction.
struct BalanceCase {
  const char* name;
  bool ownedHalf;
  const char* firstWoz;   // 1 January - 30 June, or the whole year without a second period
  const char* secondWoz;  // 1 July - 31 December; "" for no second period
  const char* special;
  const char* insurance;
  const char* letting;
  const char* interest;
  const char* periodic;
  const char* correction;
  // expected, whole euros; "" for empty
  const char* income;
  const char* deductions;
  const char* balance;
  const char* lowDebt;  // Bedrag of "geringeSchuld"
  const char* total;
  const char* forfaitField;  // BERTotaalForfait
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class OwnHomeBalanceTest : public OwnHomeTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(OwnHomeBalanceTest, IncomeDeductionsBalanceAndTotal) {
  const BalanceCase& c = GetParam();
  if (c.ownedHalf) OwnedInPart("50");
  const bool two = c.secondWoz[0] != '\0';
  Period(0, "0101", two ? "3006" : "3112", c.firstWoz);
  if (two) Period(1, "0107", "3112", c.secondWoz);
  Set(HomePath("wBijzondereSituatiesWoning"), c.special);
  Set(HomePath("wUitkeringKapitaalVerzekering"), c.insurance);
  Set(HomePath("wInkomstenTijdelijkeVerhuur"), c.letting);
  Set(HomePath("wHypotheekLeningen"), c.interest);
  Set(HomePath("wPeriodiekeBetalingen"), c.periodic);
  Set(HomePath("geringeSchuld.wCorrectie"), c.correction);
  EXPECT_EQ(Amount(HomePath("TotaalInkomsten()")), c.income);
  EXPECT_EQ(Amount(HomePath("TotaalAftrekpostenWoning()")), c.deductions);
  EXPECT_EQ(Amount(HomePath("SaldoInkomstenAftrekposten()")), c.balance);
  EXPECT_EQ(Amount(HomePath("geringeSchuld.Bedrag()")), c.lowDebt);
  EXPECT_EQ(Truth(HomePath("geringeSchuld.VISAftrekEWSGroterDanNul()")),
            c.lowDebt[0] != '\0' && std::string(c.lowDebt) != "0");
  EXPECT_EQ(Amount(HomePath("Totaal()")), c.total);
  EXPECT_EQ(Amount(HomePath("BERTotaalForfait()")), c.forfaitField);
  // The partner reads the same home.
  EXPECT_EQ(Amount("partner.box1.eigenWoning.Totaal()"), c.total);
}

// A WOZ value of 300,000 gives 1,800 a year, 400,000 gives 2,400; the first half-year has 181
// days, the second 184: 892.60 and 1,209.86 (owned half: 446.30 and 604.93).
const BalanceCase kBalanceCases[] = {
    {"RentalValueOnlyAllOfItALowDebtDeduction", false, "300000", "", "", "", "", "", "", "", "1800",
     "", "1800", "1800", "0", "1800"},
    {"ACorrectionOfTheLowDebtDeduction", false, "300000", "", "", "", "", "", "", "500", "1800", "",
     "1800", "1300", "500", "1800"},
    // The insurance payment and the letting count as income but not in the low-debt base.
    {"EveryIncomeItem", false, "300000", "", "100", "50", "200", "1000", "", "", "2150", "1000",
     "1150", "900", "250", "1900"},
    {"TwoPeriodsAndMoreInterestThanIncome", false, "300000", "400000", "", "", "", "3000", "200",
     "", "2101", "3200", "-1099", "", "-1099", "2101"},
    {"TwoPeriodsOwnedHalf", true, "300000", "400000", "", "", "", "2000", "", "", "1050", "2000",
     "-950", "", "-950", "1050"},
    {"OnlyDeductions", false, "", "", "", "", "", "500", "250", "", "", "750", "-750", "", "-750",
     ""},
    {"OnlySpecialSituations", false, "", "", "400", "", "", "", "", "", "400", "", "400", "400",
     "0", "400"},
    {"NothingFilledIn", false, "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Items, OwnHomeBalanceTest, ::testing::ValuesIn(kBalanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- checks ------------------------------------------------------------------------------------

TEST_F(OwnHomeTest, PeriodsThatShareADayOverlap) {
  Period(0, "0101", "3006", "300000");
  Period(1, "3006", "3112", "300000");
  EXPECT_TRUE(Truth(HomePath("WRNOverlappendePeriode()")));
  Set(Row(1, "dmVan"), "0107");
  EXPECT_FALSE(Truth(HomePath("WRNOverlappendePeriode()")));
}

struct LettingCase {
  const char* name;
  const char* firstFrom;
  const char* firstTo;
  const char* secondFrom;
  const char* secondTo;
  bool warned;
};

void PrintTo(const LettingCase& c, std::ostream* os) { *os << c.name; }

class TemporaryLettingTest : public OwnHomeTest,
                             public ::testing::WithParamInterface<LettingCase> {};

// Letting income asks for periods that join into the whole year.
TEST_P(TemporaryLettingTest, PeriodsMustCoverTheYear) {
  const LettingCase& c = GetParam();
  Set(HomePath("wInkomstenTijdelijkeVerhuur"), "1000");
  Period(0, c.firstFrom, c.firstTo, "300000");
  Period(1, c.secondFrom, c.secondTo, c.secondFrom[0] == '\0' ? "" : "250000");
  EXPECT_EQ(Truth(HomePath("WRNperiodeVerhuur()")), c.warned);
}

const LettingCase kLettingCases[] = {
    {"OnePeriodAllYear", "0101", "3112", "", "", false},
    {"TwoPeriodsJoined", "0101", "3006", "0107", "3112", false},
    {"TwoPeriodsJoinedLaterOneFirst", "0107", "3112", "0101", "3006", false},
    {"ADayMissing", "0101", "3006", "0207", "3112", true},
    {"EndsEarly", "0101", "3011", "", "", true},
};

INSTANTIATE_TEST_SUITE_P(Homes, TemporaryLettingTest, ::testing::ValuesIn(kLettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnHomeTest, NoLettingIncomeNoWarning) {
  Period(0, "0101", "3011", "300000");
  EXPECT_FALSE(Truth(HomePath("WRNperiodeVerhuur()")));
}

TEST_F(OwnHomeTest, ItemsWithoutAValueOfTheHomeAreIncomplete) {
  EXPECT_FALSE(Truth(HomePath("ERRSchermNietCompleet()")));
  Set(HomePath("wHypotheekLeningen"), "1000");
  EXPECT_TRUE(Truth(HomePath("ERRSchermNietCompleet()")));
  EXPECT_TRUE(Truth(HomePath("WRNWOZwaardeNietGevuld()")));
  Set(Row(0, "wWoz"), "300000");
  EXPECT_FALSE(Truth(HomePath("ERRSchermNietCompleet()")));
  EXPECT_FALSE(Truth(HomePath("WRNWOZwaardeNietGevuld()")));
  // Special situations stand in for the value.
  Set(Row(0, "wWoz"), "");
  Set(HomePath("wBijzondereSituatiesWoning"), "500");
  EXPECT_FALSE(Truth(HomePath("ERRSchermNietCompleet()")));
}

TEST_F(OwnHomeTest, TheDefaultFirstPeriodIsEmptyUntilSomePeriodHasARentalValue) {
  EXPECT_TRUE(Truth(Row(0, "ERRRegelOK()")));  // untouched
  EXPECT_TRUE(Truth(HomePath("woningHoofd.ERRIsLeeg()")));
  Period(1, "0101", "3112", "300000");
  EXPECT_FALSE(Truth(Row(0, "ERRRegelOK()")));  // the whole year without a value now
  EXPECT_TRUE(Truth(Row(1, "ERRRegelOK()")));
}

TEST_F(OwnHomeTest, InterestAboveTheShareOfTheLatestPeriod) {
  Period(0, "0101", "3006", "400000");
  Period(1, "0107", "3112", "300000");
  Set(HomePath("wHypotheekLeningen"), "300000");
  EXPECT_FALSE(Truth(HomePath("WRNRenteGroterWOZ()")));
  Set(HomePath("wHypotheekLeningen"), "300001");
  EXPECT_TRUE(Truth(HomePath("WRNRenteGroterWOZ()")));
  // Owned in half: the share is half the value.
  OwnedInPart("50");
  Set(HomePath("wHypotheekLeningen"), "150001");
  EXPECT_TRUE(Truth(HomePath("WRNRenteGroterWOZ()")));
  EXPECT_EQ(Read(HomePath("TXTPercentageMaalWoz()")).Text(),
            " uw eigendomspercentage vermenigvuldigd met");
}

// Of two periods that end on the same day the greater share of the value counts.
TEST_F(OwnHomeTest, OfEqualEndsTheGreaterShareCounts) {
  Period(0, "0101", "3112", "300000");
  Period(1, "0101", "3112", "400000");
  Set(HomePath("wHypotheekLeningen"), "350000");
  EXPECT_FALSE(Truth(HomePath("WRNRenteGroterWOZ()")));
  Set(Row(1, "wWoz"), "200000");
  EXPECT_TRUE(Truth(HomePath("WRNRenteGroterWOZ()")));
  // Without any value there is no share to exceed.
  Set(Row(0, "wWoz"), "");
  Set(Row(1, "wWoz"), "");
  EXPECT_FALSE(Truth(HomePath("WRNRenteGroterWOZ()")));
}

TEST_F(OwnHomeTest, TheWordingOfAHomeOwnedInPart) {
  Set(HomePath("volEigendomsVraag.cAntwoord"), "J");
  EXPECT_EQ(Read(HomePath("TXTPercentageMaalWoz()")).Text(), "");
  EXPECT_FALSE(Applies(Row(0, "percentageEigendom")));
  Set(HomePath("volEigendomsVraag.cAntwoord"), "N");
  EXPECT_TRUE(Applies(Row(1, "percentageEigendom")));
  EXPECT_EQ(Read(HomePath("TXTPercentageMaalWoz()")).Text(),
            " uw eigendomspercentage vermenigvuldigd met");
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  EXPECT_TRUE(Read(HomePath("TXTPercentageMaalWoz()")).IsEmpty());
}

// A row asks for its percentage only where the home is owned in part.
TEST_F(OwnHomeTest, ARowIsCompleteWithItsPercentageWhereItIsAsked) {
  Period(0, "0101", "3112", "300000");
  EXPECT_TRUE(Home().WoningHoofd().HomeRow(0).IsComplete());
  OwnedInPart("");
  EXPECT_FALSE(Home().WoningHoofd().HomeRow(0).IsComplete());
  Set(Row(0, "percentageEigendom.pcWaarde"), "40");
  EXPECT_TRUE(Home().WoningHoofd().HomeRow(0).IsComplete());
  EXPECT_EQ(Amount(Row(0, "Forfait()")), "720");
  EXPECT_EQ(Amount(Home().WoningHoofd().HomeRow(0).WozShare()), "120000");
}

// --- the remembered balance and the division ---------------------------------------------------

TEST_F(OwnHomeTest, AChangedBalanceEmptiesTheDivisionOfBothPersons) {
  Period(0, "0101", "3112", "300000");
  Set(HomePath("wHypotheekLeningen"), "5000");
  ASSERT_TRUE(Truth(HomePath("ACTSaveValues()")));
  for (const char* person : {"aangever", "partner"}) {
    Set(std::string(person) + ".verdeling.eigenWoning.wBedrag", "1700");
    Set(std::string(person) + ".verdeling.aanmBelang.wBedrag", "800");
  }
  // Closing the screen without a change keeps the division.
  EXPECT_TRUE(Truth(HomePath("ACTCheckGewijzigd()")));
  EXPECT_EQ(Amount("partner.verdeling.eigenWoning.wBedrag"), "1700");
  // The interest changed: the division of the balance is asked again, for both persons, and
  // nothing computed from the old division survives.
  Set(HomePath("wHypotheekLeningen"), "6000");
  ASSERT_EQ(Amount("partner.verdeling.eigenWoning.Aandeel()"), "1700");  // memoised now
  EXPECT_TRUE(Truth(HomePath("ACTCheckGewijzigd()")));
  for (const char* person : {"aangever", "partner"}) {
    SCOPED_TRACE(person);
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.eigenWoning.wBedrag"), "");
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.eigenWoning.Aandeel()"), "");
    EXPECT_EQ(Amount(std::string(person) + ".verdeling.aanmBelang.wBedrag"), "800");
  }
}

TEST_F(OwnHomeTest, NothingIsRememberedWhileTheHomeDoesNotApply) {
  Set(HomePath("wHypotheekLeningen"), "100");
  ASSERT_TRUE(Truth(HomePath("ACTSaveValues()")));
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  EXPECT_TRUE(Truth(HomePath("ACTSaveValues()")));  // keeps the balance taken before
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Set("partner.verdeling.eigenWoning.wBedrag", "50");
  EXPECT_TRUE(Truth(HomePath("ACTCheckGewijzigd()")));
  EXPECT_EQ(Amount("partner.verdeling.eigenWoning.wBedrag"), "50");
  // While the home does not apply nothing is asked again.
  Set(HomePath("wHypotheekLeningen"), "200");
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "N");
  EXPECT_TRUE(Truth(HomePath("ACTCheckGewijzigd()")));
  EXPECT_EQ(Amount("partner.verdeling.eigenWoning.wBedrag"), "50");
}

TEST_F(OwnHomeTest, WithoutARememberedBalanceAnyBalanceIsAChange) {
  Set(HomePath("wHypotheekLeningen"), "100");
  Set("aangever.verdeling.eigenWoning.wBedrag", "50");
  EXPECT_TRUE(Truth(HomePath("ACTCheckGewijzigd()")));
  EXPECT_EQ(Amount("aangever.verdeling.eigenWoning.wBedrag"), "");
}

TEST_F(OwnHomeTest, BothPersonsSeeTheOneHome) {
  Set("partner.box1.eigenWoning.wHypotheekLeningen", "2500");
  EXPECT_EQ(Amount(HomePath("wHypotheekLeningen")), "2500");
  EXPECT_EQ(&ComponentOf("partner.box1.eigenWoning"), &Home());
  EXPECT_EQ(Amount("partner.box1.eigenWoning.TotaalAftrekpostenWoning()"), "2500");
}

// --- the yearly table as a plain function --------------------------------------------------------

TEST_F(OwnHomeTest, YearlyRentalValueFollowsTheAmountsFile) {
  EXPECT_DOUBLE_EQ(YearlyRentalValue(amounts, 200000), 1200.0);
  EXPECT_DOUBLE_EQ(YearlyRentalValue(amounts, 12500), 0.0);
  TaxParameters other = amounts;
  other.Set(tpRentalValueBand1Rate, 0.007);
  EXPECT_DOUBLE_EQ(YearlyRentalValue(other, 200000), 1400.0);
}

}  // namespace
