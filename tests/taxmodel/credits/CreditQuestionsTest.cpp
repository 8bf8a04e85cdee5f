// The credit questions: which are asked over the partner statuses of the marital status (single,
// married or living together, for the whole year, for more, exactly or less than six months, apart
// or at one address), who of a couple gets the child question, the payout questions against the
// calculation's figures, the partner's combined income, and the age and income rules of the
// parental-leave, young-disabled and single-elderly questions.
#include <string>
#include <vector>

#include "tests/taxmodel/credits/CreditsModelTree.h"

namespace {

// --- the partner statuses ----------------------------------------------------------------------

using Scenario = void (*)(CreditsModelTest&);

void StatusNotAnswered(CreditsModelTest& t) {
  t.Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  t.Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
}
void Single(CreditsModelTest& t) { t.AnswerStatus('A'); }
void MarriedAllYear(CreditsModelTest& t) { t.MarriedAllYear(); }
void MarriedFromMarch(CreditsModelTest& t) { t.MarriedFrom("01-03", "31-12"); }    // 10 months
void MarriedFromJuly(CreditsModelTest& t) { t.MarriedFrom("01-07", "31-12"); }     // exactly 6
void MarriedFromOctober(CreditsModelTest& t) { t.MarriedFrom("01-10", "31-12"); }  // 3 months
void CohabitingAllYear(CreditsModelTest& t) { t.CohabitWithContract(); }
void CohabitingFromOctober(CreditsModelTest& t) { t.CohabitWithContract("01-10"); }  // 3 months
void CohabitingApart(CreditsModelTest& t) { t.CohabitApart(); }

struct StatusCase {
  const char* name;
  Scenario scenario;
  bool hogerLager;         // filer's hogerLagerVraag
  bool kindGeborenNa;      // filer's kindGeborenNaVraag, hogerLagerVraag left unanswered
  bool minder6Mnd;         // minder6MndHuisgenootVraag
  bool alleenstaand;       // the single-parent questions
  bool kindGeborenTussen;  // alleenstaand.kindGeborenTussenNaVraag
  bool inkomenPartner;     // filer's inkomenPartnerVraag
};

// The filer earns enough for the combination credit, the partner has income of their own, and the
// filer's tax is below the credits that may be paid out; the request is not joint.
class StatusTableTest : public CreditsModelTest, public ::testing::WithParamInterface<StatusCase> {
 protected:
  void SetUp() override {
    CreditsModelTest::SetUp();
    SetJoint(false);
    SetWorkIncome("aangever", 30000);
    SetTaxAndPayableCredits("aangever", 500, 2500);
    GetParam().scenario(*this);
    Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  }
};

TEST_P(StatusTableTest, TheCreditQuestionsAskedFollowThePartnerStatus) {
  const StatusCase& c = GetParam();
  EXPECT_EQ(Applies(Page("aangever", "hogerLagerVraag")), c.hogerLager);
  EXPECT_EQ(Applies(Page("aangever", "kindGeborenNaVraag")), c.kindGeborenNa);
  EXPECT_EQ(Applies(Page("aangever", "minder6MndHuisgenootVraag")), c.minder6Mnd);
  EXPECT_EQ(Applies(Page("aangever", "alleenstaand")), c.alleenstaand);
  EXPECT_EQ(Applies(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag")),
            c.kindGeborenTussen);
  EXPECT_EQ(Applies(Page("aangever", "inkomenPartnerVraag")), c.inkomenPartner);
  // Whatever the status, the partner's page asks neither of the filer's two questions.
  SetJoint(true);
  EXPECT_FALSE(Applies(Page("partner", "hogerLagerVraag")));
  EXPECT_FALSE(Applies(Page("partner", "inkomenPartnerVraag")));
}

TEST_P(StatusTableTest, ThePayoutQuestionFollowsThePartnerIncomeQuestion) {
  const StatusCase& c = GetParam();
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));  // not answered yet
  Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  EXPECT_EQ(Applies(Page("aangever", "AHKUitbetalenVraag")), c.inkomenPartner);
  // The tax no longer below the credits: neither is asked.
  SetTaxAndPayableCredits("aangever", 2500, 2500);
  EXPECT_FALSE(Applies(Page("aangever", "inkomenPartnerVraag")));
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));
}

TEST_P(StatusTableTest, TheChildQuestionOfAnAnsweredIncomeQuestionIsAskedByItsMeaning) {
  const StatusCase& c = GetParam();
  if (!c.hogerLager) return;  // only where the income question is asked
  // The filer (born 1970) is older than the partner (1972): the question reads "hoger", and the
  // answer N (the filer does not earn more) gives the filer the child question.
  Edit(Page("aangever", "hogerLagerVraag.cAntwoord"), "N");
  EXPECT_TRUE(Applies(Page("aangever", "kindGeborenNaVraag")));
  Edit(Page("aangever", "hogerLagerVraag.cAntwoord"), "J");
  EXPECT_FALSE(Applies(Page("aangever", "kindGeborenNaVraag")));
  // A younger filer reads "lager": now J gives the filer the child question.
  SetBirthDate("aangever", "01-05-1975");
  EXPECT_TRUE(Applies(Page("aangever", "kindGeborenNaVraag")));
}

const StatusCase kStatusCases[] = {
    // name, scenario, then the questions in the order of StatusCase
    {"NotAnswered", StatusNotAnswered, false, true, false, false, false, false},
    {"Single", Single, false, true, false, true, true, false},
    {"MarriedAllYear", MarriedAllYear, true, false, false, false, false, true},
    {"MarriedFromMarch", MarriedFromMarch, true, false, false, false, false, true},
    {"MarriedFromJuly", MarriedFromJuly, true, false, false, false, false, false},
    {"MarriedFromOctober", MarriedFromOctober, false, true, false, true, true, false},
    {"CohabitingAllYear", CohabitingAllYear, true, false, false, false, false, true},
    {"CohabitingFromOctober", CohabitingFromOctober, false, true, false, true, true, false},
    {"CohabitingApart", CohabitingApart, false, true, true, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(PartnerStatuses, StatusTableTest, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a housemate for less than six months -------------------------------------------------------

TEST_F(CreditsModelTest, AHousemateForLessThanSixMonthsOpensTheSingleParentChildQuestion) {
  SetWorkIncome("aangever", 30000);
  CohabitApart();
  EXPECT_TRUE(Applies(Page("aangever", "minder6MndHuisgenootVraag")));
  Edit(Page("aangever", "minder6MndHuisgenootVraag.cAntwoord"), "N");
  EXPECT_FALSE(Applies(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag")));
  Edit(Page("aangever", "minder6MndHuisgenootVraag.cAntwoord"), "J");
  EXPECT_TRUE(Applies(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag")));
}

// --- who of a couple gets the child question ---------------------------------------------------

struct LowerEarnerCase {
  const char* name;
  long filerIncome;
  long partnerIncome;
  const char* partnerBorn;
  bool filersQuestion;
  bool partnersQuestion;
};

class LowerEarnerTest : public CreditsModelTest,
                        public ::testing::WithParamInterface<LowerEarnerCase> {};

// Joint, married all year, the partner's own income not confirmed (so the income question is not
// asked): the child question goes to the lower earner, on equal incomes to the filer when at least
// as old as the partner.
TEST_P(LowerEarnerTest, TheChildQuestionGoesToThePartnerWhoEarnsLess) {
  const LowerEarnerCase& c = GetParam();
  MarriedAllYear();
  SetJoint(true);
  SetBirthDate("partner", c.partnerBorn);
  SetWorkIncome("aangever", c.filerIncome);
  SetWorkIncome("partner", c.partnerIncome);
  ASSERT_FALSE(Applies(Page("aangever", "hogerLagerVraag")));
  EXPECT_EQ(Applies(Page("aangever", "kindGeborenNaVraag")), c.filersQuestion);
  EXPECT_EQ(Applies(Page("partner", "kindGeborenNaVraag")), c.partnersQuestion);
}

const LowerEarnerCase kLowerEarnerCases[] = {
    {"FilerEarnsLess", 20000, 30000, "01-05-1972", true, false},
    {"PartnerEarnsLess", 30000, 20000, "01-05-1972", false, true},
    {"EqualOlderFiler", 30000, 30000, "01-05-1972", true, false},
    {"EqualSameAge", 30000, 30000, "01-05-1970", true, false},
    {"EqualOlderPartner", 30000, 30000, "01-05-1965", false, true},
    // Whoever earns too little for the credit is not asked at all.
    {"PartnerBelowThreshold", 30000, 4814, "01-05-1972", false, false},
};

INSTANTIATE_TEST_SUITE_P(Couples, LowerEarnerTest, ::testing::ValuesIn(kLowerEarnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsModelTest, TheSixMonthsQuestionFollowsTheChildQuestion) {
  AnswerStatus('A');
  SetWorkIncome("aangever", 30000);
  EXPECT_FALSE(Applies(Page("aangever", "minstens6maandenVraag")));
  Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), "J");
  EXPECT_TRUE(Applies(Page("aangever", "minstens6maandenVraag")));
  Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), "N");
  EXPECT_FALSE(Applies(Page("aangever", "minstens6maandenVraag")));
}

// --- the payout of the general credit ----------------------------------------------------------

class PayoutTest : public CreditsModelTest {
 protected:
  void SetUp() override {
    CreditsModelTest::SetUp();
    MarriedAllYear();
    SetJoint(true);
    SetTaxAndPayableCredits("aangever", 500, 2500);
    SetTaxAndPayableCredits("partner", 500, 2500);
  }
};

TEST_F(PayoutTest, JointThePayoutIsAskedWhenTheOtherPersonEarnsAboveTheLimit) {
  SetIncomeForPayout("partner", 10816);  // at the limit
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  SetIncomeForPayout("partner", 10817);
  EXPECT_TRUE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  // The partner's page asks it too, against the filer's income.
  EXPECT_FALSE(Applies(Page("partner", "AHKUitbetalenVraag")));
  SetIncomeForPayout("aangever", 20000);
  EXPECT_TRUE(Applies(Page("partner", "AHKUitbetalenVraag")));
}

TEST_F(PayoutTest, AnEmptyTaxOrCreditFigureAsksNothing) {
  SetIncomeForPayout("partner", 20000);
  Calc("aangever").totalTax = GomValue::WithKind(ValueKind::Number);
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  Calc("aangever").totalTax = GomValue::FromInt(0);
  EXPECT_TRUE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  Calc("aangever").payableCredits = GomValue::WithKind(ValueKind::Number);
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));
}

TEST_F(PayoutTest, APartnerPeriodOfExactlySixMonthsAsksTheIncomeQuestionButNoPayout) {
  SetJoint(false);
  MarriedFrom("01-07", "31-12");
  SetWorkIncome("aangever", 30000);
  Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies(Page("aangever", "hogerLagerVraag")));
  EXPECT_FALSE(Applies(Page("aangever", "inkomenPartnerVraag")));
  Set(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  EXPECT_FALSE(Applies(Page("aangever", "AHKUitbetalenVraag")));
}

// --- the partner's combined income -------------------------------------------------------------

TEST_F(CreditsModelTest, ThePartnersIncomeIsAskedForThePayoutOfARequestThatIsNotJoint) {
  MarriedAllYear();
  SetJoint(false);
  SetTaxAndPayableCredits("aangever", 500, 2500);
  Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  EXPECT_FALSE(Applies(Page("aangever", "verzamelInkomenPartner")));
  Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "J");
  EXPECT_TRUE(Applies(Page("aangever", "verzamelInkomenPartner")));
  // The same answers in a joint request do not ask it.
  SetJoint(true);
  SetIncomeForPayout("partner", 20000);
  EXPECT_TRUE(FilerPage().AHKUitbetalenVraag().AnswerIsYes());
  EXPECT_FALSE(Applies(Page("aangever", "verzamelInkomenPartner")));
}

struct GreenCase {
  const char* name;
  bool joint;
  const char* partnerIncome;  // heeftPartnerInkomenVraag
  const char* green;          // wGroeneBeleggingen, "" for none
  bool asked;
};

class GreenInvestmentsTest : public CreditsModelTest,
                             public ::testing::WithParamInterface<GreenCase> {};

// With green investments and no yield, the partner's income is asked (in a joint request only so).
TEST_P(GreenInvestmentsTest, ThePartnersIncomeIsAskedForGreenInvestmentsWithoutAYield) {
  const GreenCase& c = GetParam();
  MarriedAllYear();
  SetJoint(c.joint);
  Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", c.partnerIncome);
  Edit("aangever.box3.bezittingenVraag.cAntwoord", "J");
  Edit("aangever.box3.beleggingenVraag.cAntwoord", "J");
  Edit("aangever.box3.beleggingen.wGroeneBeleggingen", c.green);
  EXPECT_EQ(Applies(Page("aangever", "verzamelInkomenPartner")), c.asked);
  EXPECT_EQ(Applies(Page("partner", "verzamelInkomenPartner")), c.asked);  // one component
}

const GreenCase kGreenCases[] = {
    {"JointGreen", true, "J", "5000", true},
    {"JointGreenZero", true, "J", "0", true},  // a filled 0 counts
    {"JointNoGreen", true, "J", "", false},
    {"JointPartnerWithoutIncome", true, "N", "5000", false},
    {"NotJointGreen", false, "J", "5000", true},
};

INSTANTIATE_TEST_SUITE_P(Box3, GreenInvestmentsTest, ::testing::ValuesIn(kGreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- parental leave ----------------------------------------------------------------------------

struct LeaveQuestionCase {
  const char* name;
  const char* born;
  const char* wages;    // domestic wage row, "" for none
  const char* foreign;  // foreign wages from work, "" for none
  const char* childAnswer;
  bool asked;
};

class LeaveQuestionTest : public CreditsModelTest,
                          public ::testing::WithParamInterface<LeaveQuestionCase> {};

TEST_P(LeaveQuestionTest, ParentalLeaveIsAskedOfPeopleUnder65WithWages) {
  const LeaveQuestionCase& c = GetParam();
  AnswerStatus('A');
  SetBirthDate("aangever", c.born);
  SetWorkIncome("aangever", 30000);
  Set("aangever.box1.loonVraag.bGeselecteerd", "J");
  Set("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", c.wages);
  Set("aangever.box1.loonBuitenlandVraag.bGeselecteerd", "J");
  Set("aangever.box1.loon.loonBuitenland.wBedragWerk", c.foreign);
  Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), c.childAnswer);
  EXPECT_EQ(Applies(Page("aangever", "ouderschapsVerlofKortingVraag")), c.asked);
}

const LeaveQuestionCase kLeaveQuestionCases[] = {
    {"Wages", "01-05-1970", "20000", "", "J", true},
    {"ForeignWages", "01-05-1970", "", "1500", "J", true},
    {"ZeroWages", "01-05-1970", "0", "", "J", false},
    {"NoWages", "01-05-1970", "", "", "J", false},
    {"ChildQuestionUnanswered", "01-05-1970", "20000", "", "", true},
    {"NoChildBornAfter", "01-05-1970", "20000", "", "N", false},
    {"BornOnJanuaryFirstOfYMinus65", "01-01-1948", "20000", "", "J", true},
    {"BornADayEarlier", "31-12-1947", "20000", "", "J", false},
    {"BirthDateUnknown", "", "20000", "", "J", false},
};

INSTANTIATE_TEST_SUITE_P(AgesAndWages, LeaveQuestionTest, ::testing::ValuesIn(kLeaveQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- young disabled and single elderly ---------------------------------------------------------

struct YoungDisabledCase {
  const char* name;
  const char* born;
  const char* exempt;  // exempt income (wages) entered, "" for none
  long elderlyCredit;  // -1: the calculation gives none
  bool asked;
};

class YoungDisabledTest : public CreditsModelTest,
                          public ::testing::WithParamInterface<YoungDisabledCase> {};

TEST_P(YoungDisabledTest, YoungDisabledIsAskedWithAnyIncomeUnder65OrTurning65WithoutElderlyCredit) {
  const YoungDisabledCase& c = GetParam();
  AnswerStatus('A');
  SetBirthDate("aangever", c.born);
  Set("aangever.box1.vrijgesteldeInkomstenVraag.bGeselecteerd", "J");
  Set("aangever.box1.loon.vrijgesteldeInkomsten.wBedragLoon", c.exempt);
  if (c.elderlyCredit >= 0) SetElderlyCredit("aangever", c.elderlyCredit);
  EXPECT_EQ(Applies(Page("aangever", "jongGehandicaptenkortingVraag")), c.asked);
}

const YoungDisabledCase kYoungDisabledCases[] = {
    {"Under65", "01-05-1970", "5000", -1, true},
    {"Under65FilledZero", "01-05-1970", "0", -1, true},
    {"NoIncomeAtAll", "01-05-1970", "", -1, false},
    {"Turns65WithoutElderlyCredit", "01-05-1948", "5000", -1, true},
    {"Turns65WithElderlyCredit", "01-05-1948", "5000", 1032, false},
    {"Turns65WithAZeroElderlyCredit", "01-05-1948", "5000", 0, false},
    {"Over65", "01-05-1947", "5000", -1, false},
};

INSTANTIATE_TEST_SUITE_P(AgesAndIncome, YoungDisabledTest, ::testing::ValuesIn(kYoungDisabledCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SingleElderlyCase {
  const char* name;
  const char* born;
  Scenario scenario;
  bool asked;
};

class SingleElderlyTest : public CreditsModelTest,
                          public ::testing::WithParamInterface<SingleElderlyCase> {};

TEST_P(SingleElderlyTest, SingleElderlyIsAskedOf65YearOldsNotLivingWithASpouseAllYear) {
  const SingleElderlyCase& c = GetParam();
  SetBirthDate("aangever", c.born);
  c.scenario(*this);
  EXPECT_EQ(Applies(Page("aangever", "alleenStaandeOuderenKortingVraag")), c.asked);
}

const SingleElderlyCase kSingleElderlyCases[] = {
    {"SingleAt65", "31-12-1948", Single, true},
    {"SingleAt64", "01-01-1949", Single, false},
    {"MarriedAllYearAtOneAddress", "01-05-1940", MarriedAllYear, false},
    {"MarriedPartOfTheYear", "01-05-1940", MarriedFromJuly, true},
    {"CohabitingAllYear", "01-05-1940", CohabitingAllYear, true},
};

INSTANTIATE_TEST_SUITE_P(Ages, SingleElderlyTest, ::testing::ValuesIn(kSingleElderlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
