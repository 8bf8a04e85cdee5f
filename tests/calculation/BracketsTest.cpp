// The split over the four brackets, the tax per bracket and the premiums over brackets 1 and 2,
// on the income-tax side (taxable box-1 income) and the wage-tax side (the wages), with the 2013
// limits 19,645 / 33,363 (33,555 born before 1946) / 55,991 and rates 5.85 / 10.85 / 42 / 52 %.
#include <array>
#include <string>

#include "calculation/Brackets.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

GomValue Amount(long n) { return GomValue::FromInt(n); }

struct PartCase {
  const char* name;
  GomValue x;
  std::array<const char*, 4> parts;
};

TEST(BracketPartTest, SplitsAnAmountOverTheFourBrackets) {
  const BracketLimits limits{Amount(19645), Amount(13718), Amount(22628)};
  const PartCase cases[] = {
      {"empty stays empty", GomValue::WithKind(ValueKind::Number), {"", "", "", ""}},
      {"zero", Amount(0), {"0", "0", "0", "0"}},
      {"negative", Amount(-500), {"0", "0", "0", "0"}},
      {"at the first limit", Amount(19645), {"19645", "0", "0", "0"}},
      {"one above it", Amount(19646), {"19645", "1", "0", "0"}},
      {"into bracket 4", Amount(60000), {"19645", "13718", "22628", "4009"}},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int bracket = 0; bracket < 4; ++bracket) {
      EXPECT_EQ(CalculationTest::Figure(BracketPart(c.x, bracket, limits)), c.parts[bracket])
          << "bracket " << bracket + 1;
    }
  }
}

class BracketsTest : public CalculationTest {
 protected:
  void ExpectFigures(std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures)
      EXPECT_EQ(Figure(FilerCalc(member)), figure) << member;
  }
};

TEST_F(BracketsTest, AnEmployeeOnBothSides) {
  SingleDone("01-05-1970");
  Wages("aangever", {"40000"});
  ExpectFigures({
      {"SchijfIB1", "19645"},
      {"SchijfIB2", "13718"},
      {"SchijfIB3", "6637"},
      {"SchijfIB4", ""},
      {"SchijfIB1en2", "33363"},
      {"TotaalTariefIB", "5424"},  // 1149 + 1488 + 2787, each rounded down
      {"PremieIB1en2", "10392"},   // 33,363 x 31.15 %
      {"GemaximaliseerdPremieInkomen", "33363"},
      {"SchijfLB1", "19645"},
      {"SchijfLB2", "13718"},
      {"SchijfLB3", "6637"},
      {"SchijfLB4", "0"},
      {"SchijfLB1en2", "33363"},
      {"TariefLB1", "1149"},
      {"TariefLB2", "1488"},
      {"TariefLB3", "2787"},
      {"TariefLB4", "0"},
      {"PremieLB1en2", "10392"},
      {"TotaalLB", "15816"},
      {"VISPremieBedragLHIsAfgerond", "false"},
      {"VISLetOpLH", "false"},
      {"VISAfwijkendeLoonheffing", "false"},
  });
}

TEST_F(BracketsTest, BornBefore1946TheSecondBracketEndsLater) {
  const struct {
    const char* birth;
    const char* bracket2;  // SchijfIB2 and SchijfLB2
    const char* bracket3;
    const char* premiumIncome;
  } cases[] = {
      // Up to 33,555: 33,555 - 19,645 = 13,910; 40,000 - 33,555 = 6,445.
      {"01-06-1940", "13910", "6445", "33555"},
      {"31-12-1945", "13910", "6445", "33555"},  // the last day before 1946
      // Born on 1 January 1946 is not born before it: up to 33,363, 13,718 and 6,637.
      {"01-01-1946", "13718", "6637", "33363"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birth);
    ResetTree();
    SingleDone(c.birth);
    Benefits("aangever", {"40000"});
    ExpectFigures({
        {"SchijfIB2", c.bracket2},
        {"SchijfIB3", c.bracket3},
        {"GemaximaliseerdPremieInkomen", c.premiumIncome},
        {"SchijfLB2", c.bracket2},
    });
  }
}

TEST_F(BracketsTest, AnIncomeOfNothingAndALoss) {
  SingleDone("01-05-1970");
  Wages("aangever", {"0"});
  // 0 in the first bracket, nothing shown in the others; the wage side keeps its zeros.
  ExpectFigures({{"SchijfIB1", "0"}, {"SchijfIB2", ""}, {"SchijfIB4", ""}, {"SchijfLB3", "0"}});
  // A home's deductions larger than the wages: a loss, 0 in every bracket.
  Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Edit("/aangever.box1.eigenWoning.wHypotheekLeningen", "9500");
  ExpectFigures({{"BelastbaarInkomenBox1", "-9500"},
                 {"SchijfIB1", "0"},
                 {"TotaalTariefIB", "0"},
                 {"SchijfIB1en2", "0"},
                 {"PremieIB1en2", "0"}});
}

TEST_F(BracketsTest, TheWageTaxNoteWhenTheRoundedPremiumRateChangesThePremium) {
  // Turning 65 in April the wage-tax premium rate is 3 months at 31.15 % and 9 at 13.25 %:
  // (0.9345 + 1.1925) / 12 = 0.17725, rounded to 4 decimals 0.1773 (cut without adding the half
  // it would be 0.1772). The wages lie in bracket 1, so SchijfLB1en2 is the wage.
  const struct {
    const char* name;
    const char* birth;
    const char* wage;
    bool refusesBoth;     // both insurance questions answered N
    const char* premium;  // PremieLB1en2
    const char* rounded;  // VISPremieBedragLHIsAfgerond, and so VISLetOpLH
  } cases[] = {
      // 10,030 x 0.17725 = 1,777.82 -> 1,777; x 0.1773 = 1,778.32 -> 1,778: the note is on.
      {"the rounded rate gives a euro more", "10-04-1948", "10030", false, "1777", "true"},
      // 10,010 x 0.17725 = 1,774.27 -> 1,774; x 0.1773 = 1,774.77 -> 1,774: no note.
      {"the rounded rate gives the same euro", "10-04-1948", "10010", false, "1774", "false"},
      // 0.3115 has 4 decimals already.
      {"under 65", "01-05-1970", "10030", false, "3124", "false"},  // 3,124.345
      // Insured for nothing: no premium and no note.
      {"insured for nothing", "10-04-1948", "10030", true, "", "false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone(c.birth);
    Wages("aangever", {c.wage});
    if (c.refusesBoth) {
      Edit("/aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J");
      Edit("/aangever.oversit.bijzondereSituatiesCheck.bGeselecteerd", "J");
      Edit("/aangever.oversit.bijzondereSituaties.alleenPVVraag.cAntwoord", "N");
      Edit("/aangever.oversit.bijzondereSituaties.prmVolk.verzekerdAowAnwVraag.cAntwoord", "N");
      Edit("/aangever.oversit.bijzondereSituaties.prmVolk.verzekerdAWBZVraag.cAntwoord", "N");
    }
    ExpectFigures({{"SchijfLB1en2", c.wage},
                   {"PremieLB1en2", c.premium},
                   {"VISPremieBedragLHIsAfgerond", c.rounded},
                   {"VISLetOpLH", c.rounded}});
  }
}

TEST_F(BracketsTest, ParallelIncomesGoThroughTheBracketsOneByOne) {
  SingleDone("01-05-1970");
  Wages("aangever", {"15000", "12000"});
  ExpectFigures({{"SchijfLB1", "19645"}, {"SchijfLB2", "7355"}});
  Edit("/aangever.box1.loon.loonBinnenland.parallelInkomstenVraag.cAntwoord", "J");
  ExpectFigures({{"SchijfLB1", "27000"}, {"SchijfLB2", "0"}, {"TariefLB1", "1579"}});
  // The income-tax side still takes the total.
  ExpectFigures({{"SchijfIB1", "19645"}, {"SchijfIB2", "7355"}});
}

}  // namespace
