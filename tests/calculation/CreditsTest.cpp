// The tax credits with the 2013 amounts: general credit 2,001; labour credit 1.827 % of the
// income from work up to 161, plus 16.115 % above 8,816, at most 1,723, less 4 % above 40,248
// (at most 1,173, rounded down); elderly credit 1,032 up to an income of 35,450, else 150; green
// investments 0.7 %. A credit is scaled to the parts of the bracket-1 rate the person is liable
// for: tax 5.85 %, AOW 17.9 %, ANW 0.6 %, AWBZ 12.65 % (together 37 %; 19.1 % without AOW), the
// premium part and the tax part each rounded up, together at most the credit.
#include <string>

#include "calculation/Berekenen.h"
#include "calculation/Credits.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

GomValue Amount(long n) { return GomValue::FromInt(n); }
const GomValue kEmpty = GomValue::WithKind(ValueKind::Number);

class CreditsTest : public CalculationTest {
 protected:
  void ExpectFigures(std::string_view person,
                     std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(Calc(person, member)), figure) << person << "." << member;
    }
  }
  void ExpectFiler(std::initializer_list<std::pair<const char*, const char*>> figures) {
    ExpectFigures("aangever", figures);
  }
  CBerekenen& FilerCalculation() { return Filer().Berekenen(); }
  CBerekenen& PartnerCalculation() { return Partner().Berekenen(); }
};

// --- plain arithmetic ----------------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  GomValue credit;
  LiableRates liable;
  bool withAow;
  const char* scaled;
};

TEST_F(CreditsTest, ScalesACreditToTheLiableParts) {
  const LiableRates all{0.1265, 0.006, 0.179};
  const ScaleCase cases[] = {
      // 1,000 x 31.15 / 37 = 841.89 -> 842; 1,000 x 5.85 / 37 = 158.11 -> 159; 1,001 -> 1,000.
      {"all premiums: the parts add up to one more", Amount(1000), all, true, "1000"},
      // The tax part alone: 158.11 -> 159.
      {"no premium: the tax part only", Amount(1000), {}, true, "159"},
      // 2,001 x 31.15 / 37 = 1,684.62 -> 1,685; 316.38 -> 317; 2,002 -> 2,001.
      {"the general credit", Amount(2001), all, true, "2001"},
      // AOW at the rate of a person turning 65 in March (0.0298): 2,001 x 16.23 / 37 = 877.74
      // -> 878; + 317.
      {"part of the AOW", Amount(2001), {0.1265, 0.006, 0.0298}, true, "1195"},
      // No AOW (65 before the year): 2,001 x 13.25 / 37 = 716.57 -> 717; + 317.
      {"no AOW", Amount(2001), {0.1265, 0.006, 0.0}, true, "1034"},
      // Without AOW the person's AOW rate does not count: 1,032 x 13.25 / 19.1 = 715.92 -> 716;
      // 1,032 x 5.85 / 19.1 = 316.08 -> 317; 1,033 -> 1,032.
      {"without AOW", Amount(1032), all, false, "1032"},
      // 150 x 13.25 / 19.1 = 104.06 -> 105; 45.94 -> 46; 151 -> 150.
      {"without AOW, the low elderly credit", Amount(150), all, false, "150"},
      // 1,000 x 12.65 / 19.1 = 662.30 -> 663; 1,000 x 5.85 / 19.1 = 306.28 -> 307.
      {"without AOW, AWBZ only", Amount(1000), {0.1265, 0.0, 0.0}, false, "970"},
      {"an empty credit stays empty", kEmpty, all, true, ""},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(Figure(ScaleToLiableParts(c.credit, amounts, c.liable, c.withAow)), c.scaled)
        << c.name;
  }
  // Before the amounts are loaded there is nothing to scale by.
  EXPECT_EQ(Figure(ScaleToLiableParts(Amount(1000), TaxParameters{}, all, true)), "");
}

struct LabourCase {
  const char* name;
  GomValue income;
  const char* first;
  const char* second;
  const char* credit;
};

TEST_F(CreditsTest, LabourCreditOverItsBuildUpAndPhaseOut) {
  const LabourCase cases[] = {
      {"no income from work: empty, not 0", kEmpty, "", "", ""},
      {"an income of 0", Amount(0), "0", "", "0"},
      {"a loss: the first step is raised to 0", Amount(-1000), "0", "", "0"},
      // 5,000 x 1.827 % = 91.35 -> 92.
      {"first step", Amount(5000), "92", "", "92"},
      // 8,816 x 1.827 % = 161.07 -> 162, lowered to 161; nothing above the threshold yet.
      {"at the second threshold", Amount(8816), "161", "", "161"},
      // 1 x 16.115 % = 0.16 -> 1.
      {"one euro above it", Amount(8817), "161", "1", "162"},
      // 6,184 x 16.115 % = 996.55 -> 997.
      {"second step", Amount(15000), "161", "997", "1158"},
      // 11,184 x 16.115 % = 1,802.30 -> 1,803; 1,964 lowered to 1,723.
      {"at the maximum", Amount(20000), "161", "1803", "1723"},
      {"at the phase-out threshold: not reduced", Amount(40248), "161", "5066", "1723"},
      // 24 x 4 % = 0.96, rounded down to 0; 25 x 4 % = 1. (31,456 x 16.115 % = 5,069.13.)
      {"24 euros above it", Amount(40272), "161", "5070", "1723"},
      {"25 euros above it", Amount(40273), "161", "5070", "1722"},
      // 9,752 x 4 % = 390.08 -> 390; 1,723 - 390.
      {"phasing out", Amount(50000), "161", "6637", "1333"},
      // 29,325 x 4 % = 1,173: the whole reduction.
      {"the reduction reaches its maximum", Amount(69573), "161", "9791", "550"},
      {"far above", Amount(100000), "161", "14695", "550"},
  };
  for (const LabourCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Figure(LabourCreditFirstStep(c.income, amounts)), c.first);
    EXPECT_EQ(Figure(LabourCreditSecondStep(c.income, amounts)), c.second);
    EXPECT_EQ(Figure(LabourCreditBeforeScaling(c.income, amounts)), c.credit);
  }
}

TEST(MonthsAged65Test, CountsTheBirthdayMonth) {
  const struct {
    const char* birth;
    int months;
  } cases[] = {
      {"", 0},            // no birth date
      {"01-01-1949", 0},  // 64 at the end of 2013
      {"31-12-1948", 1},  // 65 on the last day
      {"15-10-1948", 3},
      {"10-02-1948", 11},  // 13 - 2: February counts
      {"10-04-1948", 9},
      {"02-01-1948", 12},  // turns 65 in January
      {"01-01-1948", 12},  // 65 on 1 January already
      {"01-06-1940", 12},
  };
  for (const auto& c : cases) {
    const GomValue birth = *c.birth ? GomValue::FromTextAs(c.birth, ValueKind::Date)
                                    : GomValue::WithKind(ValueKind::Date);
    EXPECT_EQ(MonthsAged65(birth, 2013), c.months) << c.birth;
  }
}

TEST_F(CreditsTest, PayableShareByBirth) {
  const struct {
    const char* birth;
    bool youngChild;
    double share;
  } cases[] = {
      {"31-12-1962", false, 1.0},
      {"01-01-1963", false, 0.733333333333333},
      {"31-12-1971", true, 0.733333333333333},
      {"01-01-1972", true, 0.733333333333333},  // a child under 6 at home
      {"01-01-1972", false, 0.666666666666667},
      {"15-06-1975", false, 0.666666666666667},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(
        PayableShareByBirth(amounts, GomValue::FromTextAs(c.birth, ValueKind::Date), c.youngChild),
        c.share)
        << c.birth << (c.youngChild ? " with a young child" : "");
  }
}

// --- the credits of a person ---------------------------------------------------------------------

TEST_F(CreditsTest, NothingBeforeTheRequestIsDone) {
  Wages("aangever", {"40000"});
  ExpectFiler({{"AlgemeneHeffingsKorting", ""},
               {"ArbeidsKortingIB", ""},
               {"StandaardHeffingsKortingen", ""},
               {"TotaalHefKortLH", ""},
               {"VISTotaalHefkortGemaximeerd", "false"}});
  EXPECT_EQ(Figure(FilerCalculation().CreditForLiableParts(Amount(1000))), "");
  EXPECT_EQ(Figure(FilerCalculation().PayableCreditsTotal(Amount(1))), "");
  EXPECT_TRUE(FilerCalculation().PayableGeneralCreditShare().IsEmpty());
}

TEST_F(CreditsTest, AnEmployee) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  EXPECT_EQ(Figure(FilerCalculation().WorkIncome()), "40000");
  // Labour credit: 161 + 31,184 x 16.115 % (5,025.30 -> 5,026), lowered to 1,723; scaled:
  // 1,450.59 -> 1,451 and 272.42 -> 273, 1,724 -> 1,723.
  ExpectFiler({{"AlgemeneHeffingsKorting", "2001"},
               {"ArbeidsKortingLH", "1723"},
               {"ArbeidsKortingIB", "1723"},
               {"OuderenKorting", ""},
               {"OuderenKortingLH", ""},
               {"AlleenStaandeOuderenKortingLH", ""},
               {"LevensloopKorting", ""},
               {"GroeneBeleggingen", ""},
               {"StandaardHeffingsKortingen", "3724"},  // 2,001 + 1,723
               {"TotaalHefKortLH", "3724"},
               {"VISTotaalHefkortGemaximeerd", "false"}});
}

TEST_F(CreditsTest, TheLabourCreditByWage) {
  // Every person here pays all premiums, so the scaled credit is the credit (the two rounded
  // parts add up to it or one more).
  const struct {
    const char* wage;
    const char* credit;
  } cases[] = {
      {"5000", "92"},    {"15000", "1158"}, {"40248", "1723"},
      {"40273", "1722"}, {"50000", "1333"}, {"100000", "550"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wage);
    ResetTree();
    SingleDone("01-05-1970");
    Wages("aangever", {c.wage});
    ExpectFiler({{"ArbeidsKortingLH", c.credit}, {"ArbeidsKortingIB", c.credit}});
  }
}

TEST_F(CreditsTest, TheLabourCreditScaledWithoutPartOfTheAow) {
  // Turns 65 in March: AOW at 0.0298. 1,723 x 16.23 / 37 = 755.79 -> 756; + 273.
  SingleDone("10-03-1948");
  Wages("aangever", {"40000"});
  ExpectFiler({{"ArbeidsKortingIB", "1029"}, {"AlgemeneHeffingsKorting", "1195"}});
}

TEST_F(CreditsTest, OnlyBenefitsGiveNoLabourCredit) {
  SingleDone("01-05-1970");
  Benefits("aangever", {"20000"});
  EXPECT_TRUE(FilerCalculation().WorkIncome().IsEmpty());
  ExpectFiler({{"ArbeidsKortingLH", ""},
               {"ArbeidsKortingIB", ""},
               {"StandaardHeffingsKortingen", "2001"},
               {"TotaalHefKortLH", "2001"}});
}

TEST_F(CreditsTest, ForeignWagesCountAsWorkButNotForThePayer) {
  SingleDone("01-05-1970");
  Wages("aangever", {"10000"});
  Edit("/aangever.box1.loonBuitenlandVraag.bGeselecteerd", "J");
  Edit("/aangever.box1.loonBuitenlandCheck.bGeselecteerd", "J");
  Edit("/aangever.box1.loon.loonBuitenland.wBedragWerk", "5000");
  EXPECT_EQ(Figure(FilerCalculation().WorkIncome()), "15000");
  // The payer: 161 + 1,184 x 16.115 % (190.80 -> 191) = 352. The income tax: 1,158 on 15,000.
  ExpectFiler({{"ArbeidsKortingLH", "352"}, {"ArbeidsKortingIB", "1158"}});
}

TEST_F(CreditsTest, TheGeneralCreditOfAPersonTurning65) {
  const struct {
    const char* name;
    const char* birth;
    const char* benefit;  // "" for none
    const char* credit;
  } cases[] = {
      // No income but the pension: the months before April, unscaled: 3 / 12 x 2,001 = 500.25
      // -> 501.
      {"in April without income", "10-04-1948", "", "501"},
      {"in January without income", "20-01-1948", "", "0"},
      // With a benefit the whole credit, scaled: AOW at 17.9 % x 90 / 360 cut to 0.0447;
      // 2,001 x 17.72 / 37 = 958.32 -> 959; + 317.
      {"in April with a benefit", "10-04-1948", "20000", "1276"},
      // AOW at 0.1342 (270 days): 2,001 x 26.67 / 37 = 1,442.34 -> 1,443; + 317.
      {"in October with a benefit", "15-10-1948", "20000", "1760"},
      // No AOW liability left: 1,034 (see the scaling).
      {"65 before the year", "01-06-1940", "20000", "1034"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone(c.birth);
    Edit("/aangever.box3.bezittingenVraag.cAntwoord", "N");
    if (*c.benefit) Benefits("aangever", {c.benefit});
    ExpectFiler({{"AlgemeneHeffingsKorting", c.credit}});
  }
}

TEST_F(CreditsTest, ElderlyCredits) {
  const struct {
    const char* name;
    const char* birth;
    const char* benefit;
    const char* elderly;
    const char* elderlyPayroll;
  } cases[] = {
      // 1,032 scaled without AOW stays 1,032 (716 + 317 capped); 150 stays 150 (105 + 46).
      {"65 before the year", "01-06-1940", "20000", "1032", "1032"},
      {"an income at the limit: the higher amount", "01-06-1940", "35450", "1032", "1032"},
      {"one euro above it", "01-06-1940", "35451", "150", "1032"},
      // The payer grants the months from the birthday month: 1,032 x 9 / 12 = 774.
      {"turns 65 in April", "10-04-1948", "20000", "1032", "774"},
      {"turns 65 in October", "15-10-1948", "20000", "1032", "258"},  // 3 / 12
      // February to December: 1,032 x 11 / 12 = 946.
      {"turns 65 in February", "10-02-1948", "20000", "1032", "946"},
      {"turns 65 in January", "20-01-1948", "20000", "1032", "1032"},
      {"65 on 31 December", "31-12-1948", "20000", "1032", "86"},  // 1 / 12
      {"64 at the end of the year", "01-01-1949", "20000", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone(c.birth);
    Benefits("aangever", {c.benefit});
    ExpectFiler({{"OuderenKorting", c.elderly}, {"OuderenKortingLH", c.elderlyPayroll}});
  }
}

TEST_F(CreditsTest, ARetireeAddsUpHisCredits) {
  SingleDone("01-06-1940");
  Benefits("aangever", {"20000"});
  // 1,034 general + 1,032 elderly; the payer grants the same.
  ExpectFiler({{"StandaardHeffingsKortingen", "2066"}, {"TotaalHefKortLH", "2066"}});
}

TEST_F(CreditsTest, LifeCourseCredit) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  Edit("/aangever.box1.levensloopVraag.bGeselecteerd", "J");
  Edit("/aangever.box1.levensloopCheck.bGeselecteerd", "J");
  const std::string claimed =
      "/aangever.box1.loon.loonBinnenland.levensloop.levensloopKorting.wBedrag";
  Edit(claimed, "0");
  ExpectFiler({{"LevensloopKorting", ""}});  // nothing claimed above 0
  // 500 x 31.15 / 37 = 420.95 -> 421; 79.05 -> 80; 501 -> 500.
  Edit(claimed, "500");
  ExpectFiler({{"LevensloopKorting", "500"},
               {"StandaardHeffingsKortingen", "4224"},  // 2,001 + 1,723 + 500
               {"TotaalHefKortLH", "4224"}});
  EXPECT_EQ(Figure(FilerCalculation().PayableCreditsTotal(Amount(1))), "4224");
}

TEST_F(CreditsTest, GreenInvestments) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  Edit("/aangever.box3.bezittingenVraag.cAntwoord", "J");
  Edit("/aangever.box3.beleggingenVraag.cAntwoord", "J");
  ExpectFiler({{"GroeneBeleggingen", ""}});  // nothing entered
  // 10,000 x 0.7 % = 70; without AOW 48.56 -> 49 and 21.44 -> 22, 71 -> 70.
  Edit("/aangever.box3.beleggingen.wGroeneBeleggingen", "10000");
  ExpectFiler({{"GroeneBeleggingen", "70"}, {"StandaardHeffingsKortingen", "3794"}});
  // The payer knows nothing of them.
  ExpectFiler({{"TotaalHefKortLH", "3724"}});
}

TEST_F(CreditsTest, ThePayoutRefusedLeavesTheDefaultShare) {
  // The partner earns nothing and was born before 1963: the whole general credit may be paid
  // out, unless the couple does not want it paid out.
  CoupleDone("01-05-1970", "01-03-1960");
  Wages("aangever", {"40000"});
  const std::string question = "/partner.korting.AHKUitbetalenVraag.cAntwoord";
  // Asked and not answered J: the default share.
  EXPECT_EQ(Figure(PartnerCalculation().PayableGeneralCreditShare()), "0.6666666667");
  Edit(question, "J");
  EXPECT_EQ(Figure(PartnerCalculation().PayableGeneralCreditShare()), "1");
  Edit(question, "N");
  EXPECT_EQ(Figure(PartnerCalculation().PayableGeneralCreditShare()), "0.6666666667");
}

TEST_F(CreditsTest, CreditsOfTheCreditsPage) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  // Young disabled: 708 scaled: 596.06 -> 597 and 111.94 -> 112, 709 -> 708. The payer grants it.
  Edit("/aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "J");
  ExpectFiler({{"JongGehandicaptenkorting", "708"},
               {"StandaardHeffingsKortingen", "4432"},  // 2,001 + 1,723 + 708
               {"TotaalHefKortLH", "4432"},
               {"TotaalLHBerekend", "11384"}});  // 15,816 - 4,432
}

TEST_F(CreditsTest, TheSingleElderlyCredit) {
  const struct {
    const char* birth;
    const char* payroll;
  } cases[] = {
      // 429 scaled without AOW: 297.6 -> 298 and 131.4 -> 132, 430 -> 429.
      {"01-06-1940", "429"},
      {"15-10-1948", "108"},  // 429 x 3 / 12 = 107.25, rounded up
      {"10-02-1948", "394"},  // 429 x 11 / 12 = 393.25, rounded up
      {"20-01-1948", "429"},  // turns 65 in January: the whole year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birth);
    ResetTree();
    SingleDone(c.birth);
    Benefits("aangever", {"20000"});
    Edit("/aangever.korting.alleenStaandeOuderenKortingVraag.cAntwoord", "J");
    EXPECT_EQ(Figure(Read("/aangever.korting.AlleenStaandeOuderenKorting()")), "429");
    ExpectFiler({{"AlleenStaandeOuderenKortingLH", c.payroll}});
  }
  // The last, turning 65 in January: 1,034 general + 1,032 elderly + 429 single elderly, also
  // for the payer.
  ExpectFiler({{"StandaardHeffingsKortingen", "2495"}, {"TotaalHefKortLH", "2495"}});
}

TEST_F(CreditsTest, CreditsThatMayBePaidOut) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  // 2,001 x the share + 1,723, not rounded.
  EXPECT_EQ(Figure(FilerCalculation().PayableCreditsTotal(Amount(1))), "3724");
  EXPECT_EQ(Figure(FilerCalculation().PayableCreditsTotal(GomValue::FromDouble(0.5))), "2723.5");
  // Without a partner the default share.
  const GomValue share = FilerCalculation().PayableGeneralCreditShare();
  EXPECT_FALSE(share.IsAmount());
  EXPECT_EQ(Figure(share), "0.6666666667");
}

TEST_F(CreditsTest, TheShareOfAPartnerWithoutIncome) {
  // Married all year; the partner earns nothing and wants the general credit paid out (the
  // question is asked: the partner's tax is below the credits, the filer's income above 10,816).
  const struct {
    const char* partnerBirth;
    const char* share;
    const char* payable;
  } cases[] = {
      {"31-12-1962", "1", "2001"},
      // 2,001 x 0.7333 = 1,467.4.
      {"01-01-1963", "0.7333333333", "1467.4"},
      // 2,001 x 0.6667 = 1,334.
      {"15-06-1975", "0.6666666667", "1334"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.partnerBirth);
    ResetTree();
    CoupleDone("01-05-1970", c.partnerBirth);
    Wages("aangever", {"40000"});
    Edit("/partner.korting.AHKUitbetalenVraag.cAntwoord", "J");
    EXPECT_EQ(Figure(PartnerCalculation().PayableGeneralCreditShare()), c.share);
    EXPECT_EQ(Figure(PartnerCalculation().PayableCreditsTotal(
                  PartnerCalculation().PayableGeneralCreditShare())),
              c.payable);
    ExpectFigures("partner", {{"AlgemeneHeffingsKorting", "2001"},
                              {"ArbeidsKortingIB", ""},
                              {"StandaardHeffingsKortingen", "2001"}});
  }
}

TEST_F(CreditsTest, TheElderlyCreditOfAPartnerWhoDoesNotJoin) {
  // The partner, 65 before the year, does not join: the income the filer entered decides the
  // elderly credit, and no payer's elderly credit is counted for the partner.
  CoupleDone("01-05-1970", "01-06-1940");
  PartnerIncomeEntered();
  Edit("/aangever.korting.verzamelInkomenPartner.wBedrag", "35451");
  ExpectFigures("partner", {{"OuderenKorting", "150"}, {"OuderenKortingLH", ""}});
  Edit("/aangever.korting.verzamelInkomenPartner.wBedrag", "35450");
  ExpectFigures("partner", {{"OuderenKorting", "1032"}});
}

}  // namespace
