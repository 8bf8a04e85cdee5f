// Periods of the marital-status questions: the tests on a period, the whole year a living-together
// period starts from, the care period that starts where living together ended, and the joint
// address that is filled with the whole year once.
#include <algorithm>
#include <string>
#include <utility>

#include "tests/taxmodel/person/PersonModelTree.h"

namespace {

const std::string kTogether = At("samenwonend.samenwoonPeriode");
const std::string kCare = At("samenwonend.verzorgingPeriode");
const std::string kMarried = At("getrouwd.getrouwdPeriode");
const std::string kAddress = At("getrouwd.adresPeriode");

// A day of a period as stored ("DDMM"), read with force.
std::string Day(const std::string& period, const char* member) {
  return PersonModelTest::ReadForced(period + "." + member).Text();
}

class PeriodsTest : public PersonModelTest {
 protected:
  // Whether the tree reported a change of the member to the screens.
  bool Notified(const std::string& path) {
    const std::pair<int, int> member = MemberOf(path);
    return std::find(host->notified.begin(), host->notified.end(), member) != host->notified.end();
  }
};

// The tests on a period, on the marriage period (asked when not married all year).
struct PeriodCase {
  const char* name;
  const char* from;
  const char* to;
  const char* holds;  // of "StartsOnJan1 EndsOnDec31 IsWholeYear StartsAfterJan1
                      // EndsBeforeYearEnd HasInput"
};

class PeriodTestsTest : public PeriodsTest, public ::testing::WithParamInterface<PeriodCase> {};

std::string Holding(CPeriode& period) {
  const std::pair<const char*, bool> tests[] = {
      {"StartsOnJan1", period.StartsOnJan1()},
      {"EndsOnDec31", period.EndsOnDec31()},
      {"IsWholeYear", period.IsWholeYear()},
      {"StartsAfterJan1", period.StartsAfterJan1()},
      {"EndsBeforeYearEnd", period.EndsBeforeYearEnd()},
      {"HasInput", period.HasInput()},
  };
  std::string holds;
  for (const auto& [name, holding] : tests) {
    if (holding) holds += holds.empty() ? name : std::string(" ") + name;
  }
  return holds;
}

TEST_P(PeriodTestsTest, TestsOnARelevantPeriod) {
  AnswerStatus('G');
  Edit(At("getrouwd.heleJaarVraag.cAntwoord"), "N");
  Edit(kMarried + ".dmVan", GetParam().from);
  Edit(kMarried + ".dmTot", GetParam().to);
  CGetrouwdPeriode& period = Getrouwd().GetrouwdPeriode();
  EXPECT_EQ(Holding(period), GetParam().holds);
  // Married all year: the period is not asked and nothing holds, whatever it keeps.
  Edit(At("getrouwd.heleJaarVraag.cAntwoord"), "J");
  EXPECT_EQ(Holding(period), "");
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodTestsTest,
    ::testing::Values(
        PeriodCase{"WholeYear", "01-01", "31-12", "StartsOnJan1 EndsOnDec31 IsWholeYear HasInput"},
        PeriodCase{"Empty", "", "", ""}, PeriodCase{"OnlyAStart", "01-01", "", "StartsOnJan1"},
        PeriodCase{"OnlyAnEnd", "", "31-12", "EndsOnDec31"},
        PeriodCase{"InsideTheYear", "02-01", "30-12", "StartsAfterJan1 EndsBeforeYearEnd HasInput"},
        PeriodCase{"FirstHalf", "01-01", "30-06", "StartsOnJan1 EndsBeforeYearEnd HasInput"},
        PeriodCase{"SecondHalf", "01-07", "31-12", "EndsOnDec31 StartsAfterJan1 HasInput"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodsTest, LivingTogetherStartsAsTheWholeYear) {
  EXPECT_EQ(Day(kTogether, "dmVan"), "0101");
  EXPECT_EQ(Day(kTogether, "dmTot"), "3112");
  for (const std::string& other : {kCare, kMarried, kAddress}) {
    EXPECT_EQ(Day(other, "dmVan"), "") << other;
    EXPECT_EQ(Day(other, "dmTot"), "") << other;
  }
  AnswerStatus('S');
  EXPECT_FALSE(Samenwonend().SamenwoonPeriode().IsWholeYear());  // not asked yet
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");
  EXPECT_TRUE(Samenwonend().SamenwoonPeriode().IsWholeYear());
  // An emptied request starts again from the whole year.
  Edit(kTogether + ".dmTot", "30-06");
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_EQ(Day(kTogether, "dmTot"), "3112");
}

TEST_F(PeriodsTest, TheCarePeriodStartsTheDayAfterLivingTogetherEnded) {
  AnswerStatus('S');
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");
  host->notified.clear();
  Edit(kTogether + ".dmTot", "30-06");
  // Set although the care period is not asked yet, and reported to the screens.
  EXPECT_FALSE(Samenwonend().VerzorgingPeriode().IsApplicable());
  EXPECT_EQ(Day(kCare, "dmVan"), "0107");
  EXPECT_EQ(Day(kCare, "dmTot"), "");
  EXPECT_TRUE(Notified(kCare + ".dmVan"));

  Edit(kTogether + ".dmTot", "31-12");  // the day after the year's end is 1 January
  EXPECT_EQ(Day(kCare, "dmVan"), "0101");
  Edit(kTogether + ".dmTot", "28-02");
  EXPECT_EQ(Day(kCare, "dmVan"), "0103");
}

TEST_F(PeriodsTest, EachOthersFiscalPartnersAreInCareFromJanuaryFirst) {
  AnswerStatus('S');
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");
  Edit(kTogether + ".dmTot", "30-06");
  ASSERT_EQ(Day(kCare, "dmVan"), "0107");
  // Not at the same address: living together is not asked, so nothing moves yet.
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "N");
  EXPECT_EQ(Day(kCare, "dmVan"), "0107");
  // Into care: the question whether they are each other's fiscal partner is now asked, and the
  // care period starts on 1 January whatever living together said.
  Edit(At("samenwonend.opgenomenVerzorgingVraag.cAntwoord"), "J");
  EXPECT_TRUE(Samenwonend().ElkaarsFiscPartner().IsApplicable());
  EXPECT_EQ(Day(kCare, "dmVan"), "0101");
  Set(kCare + ".dmVan", "15-08");
  Edit(At("samenwonend.elkaarsFiscPartnerVraag.cAntwoord"), "N");
  EXPECT_EQ(Day(kCare, "dmVan"), "0101");
}

TEST_F(PeriodsTest, NotGoingIntoCareLeavesTheCarePeriodAlone) {
  AnswerStatus('S');
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");
  Edit(kTogether + ".dmTot", "30-06");
  Set(kCare + ".dmVan", "15-08");
  Edit(At("samenwonend.opgenomenVerzorgingVraag.cAntwoord"), "N");
  EXPECT_EQ(Day(kCare, "dmVan"), "1508");
  Edit(At("samenwonend.opgenomenVerzorgingVraag.cAntwoord"), "J");
  EXPECT_EQ(Day(kCare, "dmVan"), "0107");
}

TEST_F(PeriodsTest, ARelevanceReadIsFreshAfterEveryWrite) {
  AnswerStatus('S');
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");
  EXPECT_TRUE(Samenwonend().SamenwoonPeriode().IsApplicable());
  EXPECT_EQ(Text(kTogether + ".dmTot"), "3112");
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "N");
  EXPECT_FALSE(Samenwonend().SamenwoonPeriode().IsApplicable());
  EXPECT_EQ(Text(kTogether + ".dmTot"), "");  // kept, but not read while not asked
  EXPECT_EQ(Day(kTogether, "dmTot"), "3112");
}

class AddressPeriodTest : public PeriodsTest {
 protected:
  void MarriedAllYear() {
    AnswerStatus('G');
    Edit(At("getrouwd.heleJaarVraag.cAntwoord"), "J");
  }
};

TEST_F(AddressPeriodTest, AJointAddressOfACoupleMarriedAllYearIsTheWholeYear) {
  MarriedAllYear();
  host->notified.clear();
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  EXPECT_EQ(Day(kAddress, "dmVan"), "0101");
  EXPECT_EQ(Day(kAddress, "dmTot"), "3112");
  EXPECT_TRUE(Notified(kAddress + ".dmVan"));
  EXPECT_TRUE(Notified(kAddress + ".dmTot"));
}

TEST_F(AddressPeriodTest, APeriodTheUserClearedStaysEmpty) {
  MarriedAllYear();
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  Edit(kAddress + ".dmVan", "");
  Edit(kAddress + ".dmTot", "");
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "N");
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  EXPECT_EQ(Day(kAddress, "dmVan"), "");
  EXPECT_EQ(Day(kAddress, "dmTot"), "");
  // Until the request is emptied (or another file read): then it is filled once more.
  ASSERT_TRUE(Root().Reinitialise(true));
  MarriedAllYear();
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  EXPECT_EQ(Day(kAddress, "dmVan"), "0101");
}

TEST_F(AddressPeriodTest, APartlyFilledPeriodIsNotPrefilled) {
  MarriedAllYear();
  Set(kAddress + ".dmTot", "30-09");
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  EXPECT_EQ(Day(kAddress, "dmVan"), "");
  EXPECT_EQ(Day(kAddress, "dmTot"), "3009");
}

TEST_F(AddressPeriodTest, NotMarriedAllYearNothingIsPrefilled) {
  AnswerStatus('G');
  Edit(At("getrouwd.heleJaarVraag.cAntwoord"), "N");
  Edit(kMarried + ".dmVan", "01-04");
  Edit(kMarried + ".dmTot", "31-12");
  Edit(At("getrouwd.gezamenlijkAdres.cAntwoord"), "J");
  EXPECT_EQ(Day(kAddress, "dmVan"), "");
  EXPECT_EQ(Day(kAddress, "dmTot"), "");
}

}  // namespace
