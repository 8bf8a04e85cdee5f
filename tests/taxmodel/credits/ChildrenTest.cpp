// The children of the credits page: the checks on a child's birth date at the boundaries of the
// tax year 2013 (born after 30 June, 12 and 18 on 1 January, under six), the text of the child
// question, when the payout of the general credit is limited for a young child, and the
// parental-leave credit from its hours and wage drop.
#include <string>
#include <vector>

#include "core/values/TaxYear.h"
#include "tests/taxmodel/credits/CreditsModelTree.h"

namespace {

// Prefix ending in a dot: tests append a member or a check name to it, as in kChild +
// "dGeboortedatum" or kChild + "ERRteJong()".
const std::string kChild = Page("aangever", "alleenstaand.kind.");
// The same kind of prefix for the child under aftoppingAHK, used by PayoutChildTest.
const std::string kPayoutChild = Page("aangever", "aftoppingAHK.kindAHK.");

// A single filer earning enough for the child question, with a child in the single-parent
// questions.
class ChildTest : public CreditsModelTest {
 protected:
  // The base SetUp runs first. The J on kindGeborenTussenNaVraag is what makes the child checks
  // count: TheChecksAreQuietWhileTheChildIsNotAsked answers N and ERRteJong goes quiet.
  void SetUp() override {
    CreditsModelTest::SetUp();
    AnswerStatus('A');
    SetWorkIncome("aangever", 30000);
    Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "J");
  }
  // An empty sixMonths skips the second edit. minstens6maandenVraag only applies after a J on
  // kindGeborenNaVraag, so a "N" call passes "".
  void ChildQuestions(const char* born, const char* sixMonths) {
    Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), born);
    if (*sixMonths != '\0') Edit(Page("aangever", "minstens6maandenVraag.cAntwoord"), sixMonths);
  }
};

// One row of a boundary table: a birth date text ("" for none) and whether the check is expected
// to be raised for it.
struct BirthCase {
  const char* born;
  bool raised;
};

// Runs the cases in order on the same fixture, so each Set overwrites the previous date.
// SCOPED_TRACE labels a failure with the date. This is a free function, so it reaches Set and
// Truth through the class name.
void ExpectCheck(const std::string& check, const std::vector<BirthCase>& cases,
                 const std::string& dateMember) {
  for (const BirthCase& c : cases) {
    SCOPED_TRACE(std::string(c.born));
    CreditsModelTest::Set(dateMember, c.born);
    EXPECT_EQ(CreditsModelTest::Truth(check), c.raised);
  }
}

// The tax year is 2013, so 30-06-2013 is the last date that passes and 01-07-2013 the first that
// raises. An empty date raises nothing.
TEST_F(ChildTest, AChildBornAfterJuneOfTheTaxYearIsTooYoung) {
  ExpectCheck(kChild + "ERRteJong()",
              {{"30-06-2013", false}, {"01-07-2013", true}, {"", false}, {"01-01-2000", false}},
              kChild + "dGeboortedatum");
}

// The boundary is 1 January of 2013 − 18 = 1995: 01-01-1995 passes and 31-12-1994, a day earlier,
// raises.
TEST_F(ChildTest, AChildBornBeforeJanuaryFirstOfYMinus18WasAlready18) {
  ExpectCheck(kChild + "ERRal18Op1Jan()",
              {{"01-01-1995", false}, {"31-12-1994", true}, {"", false}},
              kChild + "dGeboortedatum");
}

// 2013 − 12 = 2001, so 01-01-2001 is the first date under 12 on 1 January. It is raised only while
// kindGeborenNaVraag is N; after J and J the same date is quiet.
TEST_F(ChildTest, WithoutAYoungChildAChildUnder12OnJanuaryFirstIsAnError) {
  ChildQuestions("N", "");
  ExpectCheck(kChild + "ERRnogGeen12Op1Jan()",
              {{"01-01-2001", true}, {"31-12-2000", false}, {"", false}},
              kChild + "dGeboortedatum");
  ChildQuestions("J", "J");
  ExpectCheck(kChild + "ERRnogGeen12Op1Jan()", {{"01-01-2001", false}}, kChild + "dGeboortedatum");
}

// Raised for a child born 01-01-2001 or later when the young-child question is J but the
// six-months question is N. With both answered J, the same date passes.
TEST_F(ChildTest, AYoungChildNotLivingWithThePersonSixMonthsIsAnError) {
  ChildQuestions("J", "N");
  ExpectCheck(kChild + "ERRwelNiet6Maanden()",
              {{"01-01-2001", true}, {"31-12-2000", false}, {"", false}},
              kChild + "dGeboortedatum");
  ChildQuestions("J", "J");
  ExpectCheck(kChild + "ERRwelNiet6Maanden()", {{"01-01-2001", false}}, kChild + "dGeboortedatum");
}

TEST_F(ChildTest, TheChecksAreQuietWhileTheChildIsNotAsked) {
  Set(kChild + "dGeboortedatum", "01-07-2013");
  EXPECT_TRUE(Truth(kChild + "ERRteJong()"));
  Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "N");
  EXPECT_FALSE(Truth(kChild + "ERRteJong()"));
  EXPECT_FALSE(ComponentOf(Page("aangever", "alleenstaand.kind")).HasInput());
}

// The text is empty until either answer is N. It then names 1 January 2001, which is 2013 − 12.
TEST_F(ChildTest, TheChildQuestionNamesTheYearWhenAnAnswerWasNo) {
  const std::string text = Page("aangever", "alleenstaand.TXTEnVoor1JanBelJaarMin12()");
  EXPECT_EQ(Text(text), "");
  ChildQuestions("J", "J");
  EXPECT_EQ(Text(text), "");
  ChildQuestions("J", "N");
  EXPECT_EQ(Text(text), " en voor 1 januari 2001");
  ChildQuestions("N", "");
  EXPECT_EQ(Text(text), " en voor 1 januari 2001");
  MarriedAllYear();  // the single-parent questions no longer apply
  // Once the questions no longer apply, the value keeps its Text kind and is only emptied.
  EXPECT_EQ(Read(text).Kind(), ValueKind::Text);
  EXPECT_EQ(Text(text), "");
}

// --- the payout of the general credit limited for a young child --------------------------------

struct PayoutLimitCase {
  const char* name;
  const char* born;
  bool joint;
  long tax;               // the filer's total tax (the payable credits are 2500)
  long partnerIncome;     // the partner's income for the payout
  const char* ahkAnswer;  // AHKUitbetalenVraag where asked ("" unanswered)
  // The expected Applies of aftoppingAHK.
  bool applies;
};

class PayoutLimitTest : public CreditsModelTest,
                        public ::testing::WithParamInterface<PayoutLimitCase> {};

// Married all year; the filer's partner has income of their own.
TEST_P(PayoutLimitTest, TheYoungChildIsAskedOfPeopleBornAfter1971WhoseCreditIsPaidOut) {
  const PayoutLimitCase& c = GetParam();
  MarriedAllYear();
  SetJoint(c.joint);
  SetBirthDate("aangever", c.born);
  SetTaxAndPayableCredits("aangever", c.tax, 2500);
  SetIncomeForPayout("partner", c.partnerIncome);
  // This question is addressed by a path written out in full, not through Page.
  Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  // inkomenPartnerVraag is only answered in a request that is not joint.
  if (!c.joint) Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  if (*c.ahkAnswer != '\0') Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), c.ahkAnswer);
  EXPECT_EQ(Applies(Page("aangever", "aftoppingAHK")), c.applies);
}

// The boundaries: born 01-01-1972 applies and 31-12-1971 does not. Tax equal to the 2500 credits
// gives nothing. A partner income of 10816 sits at the limit and does not count; PayoutTest needs
// 10817.
const PayoutLimitCase kPayoutLimitCases[] = {
    {"JointBornIn1972", "01-01-1972", true, 500, 20000, "J", true},
    {"JointBornOnTheLastDayOf1971", "31-12-1971", true, 500, 20000, "J", false},
    {"JointPayoutNotYetAnswered", "01-01-1980", true, 500, 20000, "", false},
    {"JointPayoutRefused", "01-01-1980", true, 500, 20000, "N", false},
    {"JointTaxCoversTheCredits", "01-01-1980", true, 2500, 20000, "", false},
    {"JointPartnerAtTheLimit", "01-01-1980", true, 500, 10816, "", false},
    {"NotJointPartnerIncomeAnsweredYes", "01-01-1980", false, 500, 0, "J", true},
    {"NotJointBornIn1971", "01-05-1971", false, 500, 0, "J", false},
};

INSTANTIATE_TEST_SUITE_P(Couples, PayoutLimitTest, ::testing::ValuesIn(kPayoutLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The birth-year limit of the payout is a fixed date: it does not move with the tax year.
TEST_F(CreditsModelTest, TheBirthDateLimitOfThePayoutDoesNotMoveWithTheTaxYear) {
  MarriedAllYear();
  SetJoint(false);
  SetTaxAndPayableCredits("aangever", 500, 2500);
  Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "J");
  // The same two dates are checked under three tax years, so the 1971/1972 boundary is shown not
  // to follow the year. taxYear is declared inside the loop body, so each year holds only for its
  // own iteration.
  for (int year : {2013, 2020, 2000}) {
    SCOPED_TRACE(year);
    const ScopedTaxYear taxYear(year);
    SetBirthDate("aangever", "31-12-1971");
    EXPECT_FALSE(Applies(Page("aangever", "aftoppingAHK")));
    SetBirthDate("aangever", "01-01-1972");
    EXPECT_TRUE(Applies(Page("aangever", "aftoppingAHK")));
  }
}

class PayoutChildTest : public CreditsModelTest {
 protected:
  void SetUp() override {
    CreditsModelTest::SetUp();
    MarriedAllYear();
    SetJoint(false);
    SetBirthDate("aangever", "01-05-1980");
    SetTaxAndPayableCredits("aangever", 500, 2500);
    Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
    Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
    Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "J");
  }
};

// Each question opens the next: a J on kindJonger6Vraag opens woont6maandenVraag, and a J there
// opens kindAHK. An N on the first closes both again.
TEST_F(PayoutChildTest, TheQuestionsOpenOneAfterTheOther) {
  ASSERT_TRUE(Applies(Page("aangever", "aftoppingAHK")));
  EXPECT_TRUE(Applies(Page("aangever", "aftoppingAHK.kindJonger6Vraag")));
  EXPECT_FALSE(Applies(Page("aangever", "aftoppingAHK.woont6maandenVraag")));
  Edit(Page("aangever", "aftoppingAHK.kindJonger6Vraag.cAntwoord"), "J");
  EXPECT_TRUE(Applies(Page("aangever", "aftoppingAHK.woont6maandenVraag")));
  EXPECT_FALSE(Applies(Page("aangever", "aftoppingAHK.kindAHK")));
  Edit(Page("aangever", "aftoppingAHK.woont6maandenVraag.cAntwoord"), "J");
  EXPECT_TRUE(Applies(Page("aangever", "aftoppingAHK.kindAHK")));
  Edit(Page("aangever", "aftoppingAHK.kindJonger6Vraag.cAntwoord"), "N");
  EXPECT_FALSE(Applies(Page("aangever", "aftoppingAHK.woont6maandenVraag")));
  EXPECT_FALSE(Applies(Page("aangever", "aftoppingAHK.kindAHK")));
}

TEST_F(PayoutChildTest, TheChildMustBeUnderSixAndBornBeforeJuly) {
  Edit(Page("aangever", "aftoppingAHK.kindJonger6Vraag.cAntwoord"), "J");
  Edit(Page("aangever", "aftoppingAHK.woont6maandenVraag.cAntwoord"), "J");
  // 2013 − 6 = 2007: 31-12-2006 raises and 01-01-2007 does not. Unlike ERRteJong, an empty date
  // raises this check.
  ExpectCheck(kPayoutChild + "ERROuderDan6()",
              {{"31-12-2006", true}, {"", true}, {"01-01-2007", false}, {"30-06-2013", false}},
              kPayoutChild + "dGeboortedatum");
  ExpectCheck(kPayoutChild + "ERRteJong()",
              {{"30-06-2013", false}, {"01-07-2013", true}, {"", false}},
              kPayoutChild + "dGeboortedatum");
  Set(kPayoutChild + "dGeboortedatum", "01-01-2007");
  EXPECT_TRUE(FilerPage().AftoppingAHK().KindAHK().IsUnderSix());
  EXPECT_TRUE(FilerPage().AftoppingAHK().KindAHK().HasInput());
  // Not asked: no check, not under six.
  Edit(Page("aangever", "aftoppingAHK.woont6maandenVraag.cAntwoord"), "N");
  EXPECT_FALSE(Truth(kPayoutChild + "ERROuderDan6()"));
  // With woont6maandenVraag N, the kept date 01-01-2007 no longer counts as under six.
  EXPECT_FALSE(FilerPage().AftoppingAHK().KindAHK().IsUnderSix());
}

// --- parental leave ----------------------------------------------------------------------------

class ParentalLeaveTest : public CreditsModelTest {
 protected:
  // A domestic wage row of 20000 and a J on the leave question open the credit's inputs.
  void SetUp() override {
    CreditsModelTest::SetUp();
    AnswerStatus('A');
    Set("aangever.box1.loonVraag.bGeselecteerd", "J");
    Set("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "20000");
    Edit(Page("aangever", "ouderschapsVerlofKortingVraag.cAntwoord"), "J");
  }
  // The credit as amount text; "" when the credit is empty.
  static std::string Credit() {
    return Amount(Page("aangever", "ouderschapsVerlofKorting.OuderschapsVerlofKorting()"));
  }
  static void Leave(const char* hours, const char* drop) {
    Edit(Page("aangever", "ouderschapsVerlofKorting.aantalUrenOV.aAantalUren"), hours);
    Edit(Page("aangever", "ouderschapsVerlofKorting.loonTerugvalOV.wBedrag"), drop);
  }
};

// 100 hours give 424, so the rate is 4.24 an hour. That is capped at a drop of 300 and kept under
// a drop of 1000. 33 hours give 139.92, rounded up to 140.
TEST_F(ParentalLeaveTest, TheCreditIsTheHoursAtTheRateUpToTheWageDropScaledAndRoundedUp) {
  ASSERT_TRUE(Applies(Page("aangever", "ouderschapsVerlofKorting")));
  Leave("100", "300");
  EXPECT_EQ(Credit(), "300");
  Leave("100", "1000");
  EXPECT_EQ(Credit(), "424");
  Leave("33", "1000");
  EXPECT_EQ(Credit(), "140");  // 139.92
  // With a liable share of 0.5, the uncapped 424 becomes 212.
  Calc("aangever").liableShare = 0.5;
  Leave("100", "1000");
  EXPECT_EQ(Credit(), "212");
}

// A drop of 0 or no drop gives an empty credit, not 0.
TEST_F(ParentalLeaveTest, WithoutAWageDropThereIsNoCredit) {
  Leave("100", "0");
  EXPECT_EQ(Credit(), "");
  Leave("100", "");
  EXPECT_EQ(Credit(), "");
}

TEST_F(ParentalLeaveTest, TheHoursAreACountAndTheCreditGoesWithTheAnswer) {
  Leave("100", "1000");
  const GomValue hours =
      Read(Page("aangever", "ouderschapsVerlofKorting.aantalUrenOV.aAantalUren"));
  // Hours are stored as a count rather than an amount, yet they still print as "100".
  EXPECT_FALSE(hours.IsAmount());
  EXPECT_EQ(AmountText(hours), "100");
  // Answering N closes both inputs and empties the credit, though 100 and 1000 were entered.
  Edit(Page("aangever", "ouderschapsVerlofKortingVraag.cAntwoord"), "N");
  EXPECT_FALSE(Applies(Page("aangever", "ouderschapsVerlofKorting.aantalUrenOV")));
  EXPECT_FALSE(Applies(Page("aangever", "ouderschapsVerlofKorting.loonTerugvalOV")));
  EXPECT_EQ(Credit(), "");
}

}  // namespace
