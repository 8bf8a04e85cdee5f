// The compensation scheme for Belgian income, the special situations and the national-insurance
// premium periods.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

const std::string kPage = "aangever.oversit.";
const std::string kComp = kPage + "compRegeling.";
const std::string kPremium = kPage + "bijzondereSituaties.prmVolk.";
// kAow and kAwbz are the two compulsory-insurance period components under prmVolk.
const std::string kAow = kPremium + "verplichtVerzekerdAOWANW.";
const std::string kAwbz = kPremium + "verplichtVerzekerdAWBZZVW.";

class CompensationTest : public OverSitModelTest {
 protected:
  // This opens box 1's other block and gives its first exemption row the country BEL, with no
  // amount. Test 203 shows the country alone is enough to open the scheme.
  void EnterBelgianIncome() {
    Tick(kPage + "dubbelBelVraag");
    Set(kPage + "dubbelBel.bDubbelBelBox1", "J");
    Set(kPage + "dubbelBel.dubbelBelBox1.bOverigGeselecteerd", "J");
    Set(kPage + "dubbelBel.dubbelBelBox1.vrijstelling.regels(0).land.sAntwoord", "BEL");
  }
};

TEST_F(CompensationTest, OnlyBelgianIncomeOpensTheScheme) {
  // Answering the general question before any Belgian income leaves the scheme closed. The answer
  // stays stored and takes effect once the income is entered.
  Set(kComp + "compAlgemeenVraag.cAntwoord", "J");
  EXPECT_FALSE(Applies(kPage + "compRegeling"));
  EnterBelgianIncome();
  EXPECT_TRUE(Applies(kPage + "compRegeling"));
  EXPECT_TRUE(Applies(kComp + "compBijzonderVraag"));
  // Answering "N" closes both the special question and the amount.
  Set(kComp + "compAlgemeenVraag.cAntwoord", "N");
  EXPECT_FALSE(Applies(kComp + "compBijzonderVraag"));
  EXPECT_FALSE(Applies(kComp + "compRegelingBedrag"));
}

// The expected results of VISNietVanToepassing (nil) and VISSaldoPositief for one entered balance.
struct BalanceCase {
  const char* amount;
  bool nil;
  bool positive;
};

class CompensationBalanceTest : public CompensationTest,
                                public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(CompensationBalanceTest, VisibilityFollowsTheBalance) {
  const BalanceCase& c = GetParam();
  EnterBelgianIncome();
  Set(kComp + "compAlgemeenVraag.cAntwoord", "J");
  Set(kComp + "compRegelingBedrag.wBedrag", c.amount);
  EXPECT_EQ(Truth(kComp + "VISNietVanToepassing()"), c.nil);
  EXPECT_EQ(Truth(kComp + "VISSaldoPositief()"), c.positive);
  // The notice for the special question follows the same positive-balance test.
  EXPECT_EQ(Truth(kComp + "VISMeldingCompBijzonderVraag()"), c.positive);
  // While the amount is not asked, all three are false.
  Set(kComp + "compAlgemeenVraag.cAntwoord", "N");
  EXPECT_FALSE(Truth(kComp + "VISNietVanToepassing()"));
  EXPECT_FALSE(Truth(kComp + "VISSaldoPositief()"));
}

// Only 0 gives nil, and only 250 is positive. -250 and an empty amount give neither, so empty is
// not read as zero.
INSTANTIATE_TEST_SUITE_P(Cases, CompensationBalanceTest,
                         ::testing::Values(BalanceCase{"0", true, false},
                                           BalanceCase{"250", false, true},
                                           BalanceCase{"-250", false, false},
                                           BalanceCase{"", false, false}));

TEST_F(CompensationTest, PhrasingNamesTheCurrentPerson) {
  SetJoint(true);
  Tick(kPage + "dubbelBelVraag");
  // The partner's double-taxation area is opened through its check box. Tick appends
  // ".bGeselecteerd".
  Tick("partner.oversit.dubbelBelCheck");
  Set("partner.oversit.dubbelBel.bDubbelBelBox1", "J");
  Set("partner.oversit.dubbelBel.dubbelBelBox1.bOverigGeselecteerd", "J");
  Set("partner.oversit.dubbelBel.dubbelBelBox1.vrijstelling.regels(0).land.sAntwoord", "BEL");
  Set("partner.sNaam", "Els");
  const std::string comp = "partner.oversit.compRegeling.";
  // While the filer is current, the wording says "u". Once the partner is current, it uses the
  // partner's name from OverSitWording.
  EXPECT_EQ(Text(comp + "TXTMagUMagNaamFiPa()"), "mag u");
  EXPECT_EQ(Text(comp + "TXTMagUMagNaamFiPaCaps()"), "Mag u");
  SetCurrentPerson(Person::kPartner);
  EXPECT_EQ(Text(comp + "TXTMagUMagNaamFiPa()"), "mag Els");
  EXPECT_EQ(Text(comp + "TXTMagUMagNaamFiPaCaps()"), "Mag Els");
  // The filer has no Belgian income, so the filer's compensation wording is empty.
  EXPECT_EQ(Text(kComp + "TXTMagUMagNaamFiPa()"), "");  // no Belgian income for the filer
}

class PremiumPeriodsTest : public OverSitModelTest {
 protected:
  void SetUp() override {
    OverSitModelTest::SetUp();
    // Answering alleenPVVraag "N" is what lets prmVolk apply, as the first test checks.
    Tick(kPage + "bijzondereSituatiesVraag");
    Set(kPage + "bijzondereSituaties.alleenPVVraag.cAntwoord", "N");
  }
};

TEST_F(PremiumPeriodsTest, ThePeriodsStartAsTheWholeYear) {
  EXPECT_TRUE(Applies(kPage + "bijzondereSituaties.prmVolk"));
  Set(kPremium + "verzekerdAowAnwVraag.cAntwoord", "J");
  // After "J", the period starts as the whole year: the start's day is 1 and the end's month is
  // 12. PeriodeVanNietHeelJaar stays empty.
  EXPECT_EQ(Text(kAow + "PeriodeVan()"), Read(kAow + "dmVanPeriode").Text());
  EXPECT_EQ(Read(kAow + "PeriodeVan()").Day(), 1);
  EXPECT_EQ(Read(kAow + "PeriodeTot()").Month(), 12);
  EXPECT_TRUE(Read(kAow + "PeriodeVanNietHeelJaar()").IsEmpty());
  EXPECT_TRUE(Truth(kAow + "ERRVerplichtVerzekerdOK()"));
  EXPECT_FALSE(Truth(kAow + "ERRVerplichtVerzekerdEenDag()"));
  // When start and end fall on the same day, the one-day error is raised while the general check
  // still passes. PeriodeVanNietHeelJaar then returns the start, whose month is 7.
  Set(kAow + "dmVanPeriode", "0507");
  Set(kAow + "dmTotPeriode", "0507");
  EXPECT_TRUE(Truth(kAow + "ERRVerplichtVerzekerdEenDag()"));
  EXPECT_TRUE(Truth(kAow + "ERRVerplichtVerzekerdOK()"));
  EXPECT_EQ(Read(kAow + "PeriodeVanNietHeelJaar()").Month(), 7);
}

TEST_F(PremiumPeriodsTest, TheQuestionsOpenEachOther) {
  const std::string aowVraag = kPremium + "verzekerdAowAnwVraag.";
  // The AWBZ question waits for an answer on AOW/ANW. Answering "N" opens it but keeps the AOW
  // period closed.
  EXPECT_FALSE(Applies(kPremium + "verzekerdAWBZVraag"));
  EXPECT_FALSE(FilerPage().BijzondereSituaties().PrmVolk().AowAnwAnswered());
  Set(aowVraag + "cAntwoord", "N");
  EXPECT_TRUE(Applies(kPremium + "verzekerdAWBZVraag"));
  EXPECT_FALSE(Applies(kPremium + "verplichtVerzekerdAOWANW"));
  // BERAntwoordJ gives "J" while the answer is "N", and is empty after "J".
  EXPECT_EQ(Text(aowVraag + "BERAntwoordJ()"), "J");
  EXPECT_TRUE(FilerPage().BijzondereSituaties().PrmVolk().AowAnwAnswered());
  Set(aowVraag + "cAntwoord", "J");
  EXPECT_TRUE(Read(aowVraag + "BERAntwoordJ()").IsEmpty());
  EXPECT_TRUE(Applies(kPremium + "verplichtVerzekerdAOWANW"));
  EXPECT_TRUE(Applies(kPremium + "inkVerzekerd"));
}

// The period's start is held against the birth date of its own person, whoever is current.
TEST_F(PremiumPeriodsTest, BirthDateCheckUsesThePersonWhoseReturnHoldsThePeriod) {
  SetJoint(true);
  Tick("partner.oversit.bijzondereSituatiesCheck");
  Tick(kPage + "bijzondereSituatiesCheck");
  Set("partner.oversit.bijzondereSituaties.alleenPVVraag.cAntwoord", "N");
  Set("partner.oversit.bijzondereSituaties.prmVolk.verzekerdAowAnwVraag.cAntwoord", "J");
  Set(kPremium + "verzekerdAowAnwVraag.cAntwoord", "J");
  SetBirthDate("partner", "15-03-2013");
  SetBirthDate("aangever", "01-05-1970");
  const std::string partnerCheck =
      "partner.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW."
      "ERRVerplichtVerzekerdVanGeboorteOK()";
  const std::string filerCheck = kAow + "ERRVerplichtVerzekerdVanGeboorteOK()";
  // For both current persons, the partner's check and the filer's check give the same results.
  for (Person current : {Person::kTaxpayer, Person::kPartner}) {
    SetCurrentPerson(current);
    EXPECT_TRUE(Truth(partnerCheck));
    EXPECT_FALSE(Truth(filerCheck));
  }
  // Moving the partner's period start to the partner's birth day turns the partner's check false.
  Set("partner.oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW.dmVanPeriode", "1503");
  EXPECT_FALSE(Truth(partnerCheck));
}

TEST_F(PremiumPeriodsTest, TheReductionIsAskedForAPeriodShorterThanTheLiability) {
  Set(kPremium + "verzekerdAowAnwVraag.cAntwoord", "J");
  EXPECT_FALSE(Applies(kPremium + "inkVermindering"));
  // A start later than the liability start asks for the reduction. An end earlier than the
  // liability end does too, as the next steps show.
  Set(kAow + "dmVanPeriode", "0102");
  EXPECT_TRUE(Applies(kPremium + "inkVermindering"));
  Set(kAow + "dmVanPeriode", "0101");
  Set(kAow + "dmTotPeriode", "3011");
  EXPECT_TRUE(Applies(kPremium + "inkVermindering"));
  // A person born in the year is liable from the birth date.
  Root().Filer().Liability().start = GomValue::FromDate(1, 3, 2013);
  Set(kAow + "dmTotPeriode", "3112");
  Set(kAow + "dmVanPeriode", "0103");
  EXPECT_FALSE(Applies(kPremium + "inkVermindering"));
}

TEST_F(PremiumPeriodsTest, IncomeWarningsAgainstTheBox1HelpTotal) {
  Set(kPremium + "verzekerdAowAnwVraag.cAntwoord", "J");
  const std::string insured = kPremium + "inkVerzekerd.";
  // With 20000 insured and no box-1 income, only the general no-income warning is raised.
  Set(insured + "wBedrag", "20000");
  EXPECT_TRUE(Truth(kPremium + "WRNGeenVrijstVerm()"));
  EXPECT_FALSE(Truth(insured + "WRNCorrectieVerminderingNietOK()"));
  EXPECT_FALSE(Truth(insured + "WRNBedragVerzekerdNietOK()"));

  Tick("aangever.box1.loonBuitenlandVraag");
  Set("aangever.box1.loon.loonBuitenland.wBedragWerk", "15000");
  // Adding 15000 of foreign wages clears the general warning. The 20000 insured now warns for
  // exceeding 15000.
  EXPECT_FALSE(Truth(kPremium + "WRNGeenVrijstVerm()"));
  EXPECT_TRUE(Truth(insured + "WRNBedragVerzekerdNietOK()"));
  EXPECT_FALSE(Truth(insured + "WRNCorrectieVerminderingNietOK()"));

  // 10000 insured plus a 6000 reduction gives 16000. Each amount alone stays within 15000, but
  // their sum raises the correction warning.
  Set(insured + "wBedrag", "10000");
  Set(kAow + "dmVanPeriode", "0107");  // asks the reduction
  Set(kPremium + "inkVermindering.wBedrag", "6000");
  EXPECT_FALSE(Truth(insured + "WRNBedragVerzekerdNietOK()"));
  EXPECT_FALSE(Truth(kPremium + "inkVermindering.WRNBedragVVNietOK()"));
  EXPECT_TRUE(Truth(insured + "WRNCorrectieVerminderingNietOK()"));  // 16000 above 15000
  EXPECT_EQ(Amount(FilerPage().BijzondereSituaties().PrmVolk().InsuredIncome()), "10000");
  EXPECT_EQ(Amount(FilerPage().BijzondereSituaties().PrmVolk().IncomeReduction()), "6000");
}

TEST_F(PremiumPeriodsTest, WholeYearForBothGroupsWithoutInsuredIncomeIsWarnedOf) {
  Set(kPremium + "verzekerdAowAnwVraag.cAntwoord", "J");
  // The warning needs both groups asked with whole-year periods. Ending the AWBZ/ZVW period early
  // clears it.
  EXPECT_FALSE(Truth(kPremium + "WRNHeleJaarGeenCorrectie()"));  // AWBZ/ZVW not asked yet
  Set(kPremium + "verzekerdAWBZVraag.cAntwoord", "J");
  EXPECT_TRUE(Truth(kPremium + "WRNHeleJaarGeenCorrectie()"));
  Set(kAwbz + "dmTotPeriode", "3011");
  EXPECT_FALSE(Truth(kPremium + "WRNHeleJaarGeenCorrectie()"));
}

TEST_F(PremiumPeriodsTest, DaysInYearIsACountFromTheCalculation) {
  const GomValue days = FilerPage().BijzondereSituaties().PrmVolk().DaysInYear();
  EXPECT_EQ(Amount(days), "360");
  EXPECT_FALSE(days.AmountFlag());
}

}  // namespace
