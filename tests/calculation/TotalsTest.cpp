// The totals of a person's tax and the credits granted against them. Figures of 2013 (brackets
// 19,645 / 33,363 at 5.85 / 10.85 / 42 %, premiums 31.15 % over brackets 1 and 2, general credit
// 2,001 scaled to the liable parts, labour credit 1.827 % up to 161 plus 16.115 % above 8,816):
//
//   wage     box-1 tax  premiums  TotaalBelasting  general  labour  credits  (born 1970, insured)
//   40,000   5,424      10,392    15,816           2,001    1,723   3,724
//    8,000     468       2,492     2,960           2,001      147   2,148
//    5,000     292       1,557     1,849           2,001       92   2,093
//   none       -           -           0           2,001       -    2,001
#include <algorithm>
#include <string>

#include "calculation/Berekenen.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

class TotalsTest : public CalculationTest {
 protected:
  // Married all year, the partner does not join; the filer (born 1975, no income) enters the
  // partner's income and asks for the general credit to be paid out.
  static void PartnerNotJoining(const char* partnerBirth, const char* partnerIncome) {
    Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
    Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
    Edit("/aangever.burgerlijkeStaat.cAntwoord", "G");
    Edit("/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
    Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
    Edit("/partner.sNaam", "Els");
    Edit("/aangever.geboorte.dGeboorte", "10-10-1975");
    Edit("/partner.geboorte.dGeboorte", partnerBirth);
    Edit("/aangever.bDone", "J");
    Edit("/partner.bDone", "J");
    Edit("/aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
    Edit("/aangever.korting.inkomenPartnerVraag.cAntwoord", "J");
    Edit("/aangever.korting.AHKUitbetalenVraag.cAntwoord", "J");
    Edit("/aangever.korting.verzamelInkomenPartner.wBedrag", partnerIncome);
  }
  void ExpectFigures(std::string_view person,
                     std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(Calc(person, member)), figure) << person << "." << member;
    }
  }
};

TEST_F(TotalsTest, TheBoxesAddUpAndTheCreditsComeOff) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  ExpectFigures("aangever", {{"TotaalTariefIB", "5424"},
                             {"TotaalDubbelBox1", ""},
                             {"TotaalIB", "5424"},
                             {"PVBelasting", "10392"},
                             {"TotaalIBPV", "15816"},
                             {"TotaalBelasting", "15816"},
                             {"StandaardHeffingsKortingen", "3724"},
                             {"TeruggaafHeffingskorting", "3724"},
                             {"Inkomstenbelasting", "12092"},  // 15,816 - 3,724
                             {"EDIVerschuldigdeBelastingPartner", ""}});
  EXPECT_EQ(Figure(Filer().Berekenen().TaxAndPremiumsBox1()), "15816");
  EXPECT_EQ(Figure(Filer().Berekenen().ExcessCredits()), "0");
}

TEST_F(TotalsTest, BoxesTwoAndThreeJoinTheTotal) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  Edit("/aangever.box2.aanmBelang.wBedrag", "8000");  // 25 %: 2,000
  Savings("100000");                                  // yield 3,154 at 30 %: 946
  ExpectFigures("aangever", {{"InkomstenBelastingBox2", "2000"},
                             {"InkomstenBelastingBox3", "946"},
                             {"TotaalBelasting", "18762"},  // 15,816 + 2,000 + 946
                             {"Inkomstenbelasting", "15038"}});
}

TEST_F(TotalsTest, ASingleWhoseCreditsExceedTheTaxGetsNothingPaidOut) {
  struct Case {
    const char* wage;  // "" for none
    const char* tax;
    const char* credits;
    const char* granted;
  };
  const Case cases[] = {
      {"5000", "1849", "2093", "1849"},
      {"", "0", "2001", "0"},  // nothing at all: nothing granted, 0 rather than empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wage);
    ResetTree();
    SingleDone("01-05-1970");
    if (*c.wage != '\0') Wages("aangever", {c.wage});
    ExpectFigures("aangever", {{"TotaalBelasting", c.tax},
                               {"StandaardHeffingsKortingen", c.credits},
                               {"TeruggaafHeffingskorting", c.granted},
                               {"Inkomstenbelasting", "0"}});
    EXPECT_EQ(Figure(Filer().Berekenen().ExcessCredits()),
              std::to_string(std::stoi(c.credits) - std::stoi(c.tax)));
  }
}

TEST_F(TotalsTest, APartnerWithoutIncomeHasCreditsPaidOutUpToTheOthersTax) {
  // The filer has no income; born in 1975 without a young child, two thirds of the general credit
  // may be paid out: 2,001 x 2/3 = 1,334 payable.
  struct Case {
    const char* partnerWage;
    const char* granted;
    const char* incomeTax;  // the filer's: negative when paid out
  };
  const Case cases[] = {
      {"40000", "1334", "-1334"},  // the partner's tax after credits 12,092: the payable 1,334
      {"8000", "812", "-812"},     // the partner's tax after credits 2,960 - 2,148 = 812
      {"5000", "0", "0"},          // the partner's credits exceed his tax: nothing to set off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partnerWage);
    ResetTree();
    CoupleDone("10-10-1975", "01-05-1970");
    Wages("partner", {c.partnerWage});
    ExpectFigures("aangever", {{"TotaalBelasting", "0"},
                               {"StandaardHeffingsKortingen", "2001"},
                               {"TeruggaafHeffingskorting", c.granted},
                               {"Inkomstenbelasting", c.incomeTax}});
  }
}

TEST_F(TotalsTest, APartnerWithEnoughTaxKeepsAllCredits) {
  CoupleDone("10-10-1975", "01-05-1970");
  Wages("partner", {"40000"});
  // The credits do not exceed the tax: all of them, also with a partner.
  ExpectFigures("partner", {{"TeruggaafHeffingskorting", "3724"}, {"Inkomstenbelasting", "12092"}});
}

TEST_F(TotalsTest, ThePartnerWhoDoesNotJoinIsTaxedOnTheIncomeEntered) {
  // The partner's wage tax by the brackets on 30,000: 1,149 + 1,123 (10,355 x 10.85 %) + premiums
  // 9,345 = 11,617; less the general credit 2,001 and the labour credit 1,723: 7,893. The filer's
  // payable two thirds of 2,001 (1,334) are covered by it.
  PartnerNotJoining("15-04-1970", "30000");
  EXPECT_EQ(Figure(PartnerCalc("TotaalLB")), "11617");
  EXPECT_EQ(Figure(Filer().Berekenen().PartnerTaxAfterCredits()), "7893");
  // Asked on either person's calculation: always the partner's.
  EXPECT_EQ(Figure(Partner().Berekenen().PartnerTaxAfterCredits()), "7893");
  ExpectFigures("aangever", {{"EDIVerschuldigdeBelastingPartner", "7893"},
                             {"TeruggaafHeffingskorting", "1334"},
                             {"Inkomstenbelasting", "-1334"}});
  // Refused: nothing paid out, and no partner's tax in the message.
  Edit("/aangever.korting.AHKUitbetalenVraag.cAntwoord", "N");
  ExpectFigures("aangever", {{"EDIVerschuldigdeBelastingPartner", ""},
                             {"TeruggaafHeffingskorting", "0"},
                             {"Inkomstenbelasting", "0"}});
}

TEST_F(TotalsTest, ThePartnersAgeDecidesWhichCreditsComeOff) {
  // The partner's tax after credits is the bracket tax less the general credit, less the elderly
  // credit from 65 at the end of the year, less the labour credit below 66 (in the year of the
  // 65th birthday on the months up to the birthday month: 4/12 for April).
  struct Case {
    const char* birth;
    bool elderly;
    double labourShare;  // of the entered income; 0 for none
  };
  const Case cases[] = {
      {"15-04-1949", false, 1.0},      // 64
      {"15-04-1948", true, 4.0 / 12},  // turns 65 in April
      {"15-04-1947", true, 0.0},       // 66
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth);
    ResetTree();
    PartnerNotJoining(c.birth, "30000");
    CBerekenen& partner = Partner().Berekenen();
    double expected =
        partner.TotaalLB().NumberValue() - partner.AlgemeneHeffingsKorting().NumberValue();
    if (c.elderly) {
      ASSERT_FALSE(partner.OuderenKorting().IsEmpty());
      expected -= partner.OuderenKorting().NumberValue();
    }
    if (c.labourShare > 0) {
      const GomValue credit = partner.LabourCredit(GomValue::FromDouble(30000 * c.labourShare));
      ASSERT_FALSE(credit.IsEmpty());
      expected -= credit.NumberValue();
    }
    EXPECT_EQ(Filer().Berekenen().PartnerTaxAfterCredits().NumberValue(), std::max(expected, 0.0));
  }
}

TEST_F(TotalsTest, PremiumsRoundedApartDifferFromTheirTotal) {
  struct Case {
    const char* wage;
    const char* rounded;
  };
  const Case cases[] = {
      {"40000", "true"},   // 10,392 against 5,971 + 200 + 4,220 = 10,391
      {"20000", "false"},  // 6,230 against 3,580 + 120 + 2,530
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wage);
    ResetTree();
    SingleDone("01-05-1970");
    Wages("aangever", {c.wage});
    ExpectFigures("aangever", {{"VISPremieTotaalIsAfgerond", c.rounded}});
  }
}

TEST_F(TotalsTest, NothingBeforeTheRequestIsDone) {
  Wages("aangever", {"40000"});
  ExpectFigures("aangever", {{"TotaalIB", ""},
                             {"TotaalIBPV", ""},
                             {"TotaalBelasting", ""},
                             {"TeruggaafHeffingskorting", ""},
                             {"Inkomstenbelasting", ""},
                             {"EDIVerschuldigdeBelastingPartner", ""},
                             {"VISPremieTotaalIsAfgerond", "false"}});
  EXPECT_EQ(Figure(Filer().Berekenen().PartnerTaxAfterCredits()), "");
}

}  // namespace
