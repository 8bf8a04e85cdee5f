// The national-insurance premiums per birth year, with the 2013 rates AOW 17.9 %, ANW 0.6 % and
// AWBZ 12.65 % over the income up to the premium maximum (the end of bracket 2). Unless a test
// enters a period, no premium block is answered, so each person is insured for the whole part of
// the year since birth.
#include <string>

#include "calculation/Berekenen.h"
#include "calculation/Premiums.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

struct PremiumCase {
  const char* name;
  const char* birthDate;
  bool benefit;  // the income is a benefit rather than a wage
  const char* income;
  // Rates: income-tax side, wage-tax side, AOW; premium income of AOW and ANW; premiums.
  const char* belastingPremie;
  const char* belastingPremieLH;
  const char* aowPercentage;
  const char* aowIncome;
  const char* anwIncome;
  const char* aow;
  const char* anw;
  const char* awbz;
  const char* total;  // the three unrounded premiums added, rounded down once
};

class PremiumsTest : public CalculationTest {};

TEST_F(PremiumsTest, PremiumsByBirthYear) {
  const PremiumCase cases[] = {
      // 33,363 x 17.9 % = 5,971.977; x 0.6 % = 200.178; x 12.65 % = 4,220.4195; sum 10,392.5745.
      {"under 65", "01-05-1970", false, "40000", "0.3115", "0.3115", "0.179", "33363", "33363",
       "5971", "200", "4220", "10392"},
      // Income below the maximum: 25,000 x 0.6 % = 150; x 12.65 % = 3,162.5; sum 3,312.5.
      {"65 before the year, born before 1946", "01-06-1940", true, "25000", "0.1325", "0.1325", "0",
       "0", "25000", "0", "150", "3162", "3312"},
      // Turns 65 in March: AOW for 60 of 360 days, 17.9 % x 60 / 360 cut to 0.0298;
      // income-tax rate 2/12 at 31.15 % + 10/12 at 13.25 %, each part cut to 5 decimals, the sum
      // to 4: 0.05191 + 0.11041 = 0.1623. 33,363 x 0.0298 = 994.2174.
      {"turns 65 in March", "10-03-1948", false, "40000", "0.1623", "0.1623333333", "0.0298",
       "33363", "33363", "994", "200", "4220", "5414"},
      // Turns 65 in January: no AOW at all (liable from the birth month on).
      {"turns 65 in January", "20-01-1948", false, "40000", "0.1325", "0.1325", "0", "33363",
       "33363", "0", "200", "4220", "4420"},
  };
  for (const PremiumCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone(c.birthDate);
    if (c.benefit) {
      Benefits("aangever", {c.income});
    } else {
      Wages("aangever", {c.income});
    }
    EXPECT_EQ(Figure(FilerCalc("BelastingPremie")), c.belastingPremie);
    EXPECT_EQ(Figure(FilerCalc("BelastingPremieLH")), c.belastingPremieLH);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.Percentage")), c.aowPercentage);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.PremieInkomenVV")), c.aowIncome);
    EXPECT_EQ(Figure(FilerCalc("premieANW.PremieInkomenVV")), c.anwIncome);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.PVBelasting")), c.aow);
    EXPECT_EQ(Figure(FilerCalc("premieANW.PVBelasting")), c.anw);
    EXPECT_EQ(Figure(FilerCalc("premieAWBZ.PVBelasting")), c.awbz);
    EXPECT_EQ(Figure(FilerCalc("PVBelasting")), c.total);
    EXPECT_EQ(Figure(FilerCalc("VISPremieVolksverzekeringen")), "true");
    EXPECT_EQ(Figure(FilerCalc("VISGedeeltelijkPremieplichtig")), "false");
  }
}

TEST_F(PremiumsTest, TurningSixtyFiveTheAowStopsWithAPeriodFromTheBirthMonth) {
  // Born 10 May 1948, wages of 40,000, insured for AOW and ANW from the day-month entered to 31
  // December, no AWBZ period. AOW is due for the months before May only: D65 = 120 days (1
  // January to 1 May), out of the days liable.
  const struct {
    const char* from;
    const char* liableDays;
    const char* percentage;
    const char* income;  // PremieInkomenVV
    const char* premium;
  } cases[] = {
      // 120 / 360 x 17.9 % = 0.059666 -> 0.0596; 33,363 x 0.0596 = 1,988.43.
      {"0101", "360", "0.0596", "33363", "1988"},
      // From April: 120 / 270 x 17.9 % = 0.079555 -> 0.0795; limit C 270 / 360 x 33,363 =
      // 25,022.25 -> 25,022 (B: 40,000 x 0.75 = 30,000); 25,022 x 0.0795 = 1,989.25.
      {"0104", "270", "0.0795", "25022", "1989"},
      // From the birth month on: no AOW (not 120 / 240 x 17.9 % = 0.0895). C: 240 / 360 x
      // 33,363 = 22,242.
      {"0105", "240", "0", "22242", "0"},
      // Later still: none either. C: 210 / 360 x 33,363 = 19,461.75 -> 19,461.
      {"0106", "210", "0", "19461", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    ResetTree();
    SingleDone("10-05-1948");
    Wages("aangever", {"40000"});
    const std::string situations = "/aangever.oversit.bijzondereSituaties.";
    Edit("/aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J");
    Edit("/aangever.oversit.bijzondereSituatiesCheck.bGeselecteerd", "J");
    Edit(situations + "alleenPVVraag.cAntwoord", "N");
    Edit(situations + "prmVolk.verzekerdAowAnwVraag.cAntwoord", "J");
    Edit(situations + "prmVolk.verplichtVerzekerdAOWANW.dmVanPeriode", c.from);
    CPremieVerz& aow = Filer().Berekenen().PremieAOW();
    EXPECT_EQ(Figure(aow.LiableDays()), c.liableDays);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.Percentage")), c.percentage);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.PremieInkomenVV")), c.income);
    EXPECT_EQ(Figure(FilerCalc("premieAOW.PVBelasting")), c.premium);
  }
}

TEST_F(PremiumsTest, BornInTheYearIsLiableFromBirth) {
  SingleDone("01-07-2013");
  Wages("aangever", {"10000"});
  CBerekenen& calculation = Filer().Berekenen();
  EXPECT_EQ(calculation.LiabilityStartDate().Month(), 7);
  EXPECT_EQ(Figure(calculation.DaysInYearFromBirth()), "180");
  EXPECT_FALSE(calculation.DaysInYearFromBirth().IsAmount());  // a count, never rounded
  EXPECT_EQ(Figure(calculation.PremieANW().LiableFraction()), "1");
  // Limit C: 180 / 360 of the premium maximum = 16,681.5, rounded down.
  EXPECT_EQ(Figure(FilerCalc("premieANW.PremieInkomenVV")), "10000");
  Wages("aangever", {"30000"});
  EXPECT_EQ(Figure(FilerCalc("premieANW.PremieInkomenVV")), "16681");
}

TEST_F(PremiumsTest, UnrelatedIncomeAboveTheMaximumIsCapped) {
  SingleDone("01-05-1970");
  Wages("aangever", {"80000"});
  EXPECT_EQ(Figure(FilerCalc("premieAWBZ.PremieInkomenVV")), "33363");
  EXPECT_EQ(Figure(FilerCalc("GemaximaliseerdPremieInkomen")), "33363");
}

}  // namespace
