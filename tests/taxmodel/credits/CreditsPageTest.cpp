// The credits page ("korting"): its member tables and children, when it applies, the four credits
// it computes (with the calculation's scaling standing in), the filing-message fields, the wording
// of the income question, the screen switches and the partner income of the filing message.
#include <string>
#include <vector>

#include "core/data/DataSeams.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "tests/taxmodel/credits/CreditsModelTree.h"

namespace {

// "name:kind" of every row of a table and of the tables it is chained to, in member order.
std::vector<std::string> Rows(const MemberTable& table) {
  // Recursion puts the base table's rows first, so the list runs from the root of the chain down
  // to this table.
  std::vector<std::string> rows;
  if (table.base != nullptr) rows = Rows(*table.base);
  for (int i = 0; i < table.count; ++i) {
    rows.push_back(std::string(table.rows[i].name) + ":" +
                   std::to_string(static_cast<int>(table.rows[i].kind)));
  }
  return rows;
}

// The names of the children of a component, in the order of their indices.
std::vector<std::string> ChildNames(const Component& parent) {
  // Scans every registered component by index rather than walking the parent, so names come in
  // registration order; the parent itself is skipped.
  std::vector<std::string> names;
  for (int i = 0; i < ComponentCount(); ++i) {
    const Component* c = ComponentAt(i);
    if (c != nullptr && c != &parent && c->Parent() == &parent) names.push_back(c->Name());
  }
  return names;
}

// Each table is compared by row name and the integer of its kind, so a rename, reorder or added
// row anywhere in a chain changes the list.
TEST(CreditsTables, TheMemberTablesAreTheFileFormat) {
  EXPECT_EQ(Rows(CKorting::kMemberTable),
            (std::vector<std::string>{
                "bDone:2", "EDIVerzamelinkomenPartnerHuisgenoot:8", "IACKorting:8",
                "AlleenstaandeOuderKorting:8", "JongGehandicaptenkorting:8",
                "AlleenStaandeOuderenKorting:8", "BERRechtOpIACKorting:8",
                "BERRechtOpAlleenstaandeOudereKorting:8", "BERGeboorteDatumJongsteKind:8",
                "TXTHogerLager:8", "VISAangever:8", "VISPartner:8", "VISVragenBeantwoorden:8",
                "VISVoorgaandeKlaar:8"}));
  EXPECT_EQ(Rows(CAlleenstaand::kMemberTable),
            (std::vector<std::string>{"TXTEnVoor1JanBelJaarMin12:8"}));
  EXPECT_EQ(Rows(CKind::kMemberTable),
            (std::vector<std::string>{"dGeboortedatum:2", "ERRteJong:8", "ERRwelNiet6Maanden:8",
                                      "ERRnogGeen12Op1Jan:8", "ERRal18Op1Jan:8"}));
  EXPECT_EQ(Rows(CKindAHK::kMemberTable),
            (std::vector<std::string>{"dGeboortedatum:2", "ERRteJong:8", "ERROuderDan6:8"}));
  EXPECT_EQ(Rows(COuderschapsVerlofKorting::kMemberTable),
            (std::vector<std::string>{"OuderschapsVerlofKorting:8"}));
  EXPECT_EQ(Rows(CAantalUrenOV::kMemberTable), (std::vector<std::string>{"aAantalUren:2"}));
}

class CreditsPageTest : public CreditsModelTest {};

TEST_F(CreditsPageTest, EachPageMakesItsChildrenInOrderAndSharesThePartnerIncome) {
  const std::vector<std::string> own = {"hogerLagerVraag",
                                        "kindGeborenNaVraag",
                                        "minstens6maandenVraag",
                                        "minder6MndHuisgenootVraag",
                                        "alleenstaand",
                                        "aftoppingAHK",
                                        "inkomenPartnerVraag",
                                        "AHKUitbetalenVraag",
                                        "ouderschapsVerlofKortingVraag",
                                        "ouderschapsVerlofKorting",
                                        "jongGehandicaptenkortingVraag",
                                        "alleenStaandeOuderenKortingVraag"};
  // The shared partner income is numbered before every ordinary component.
  std::vector<std::string> filer = {"verzamelInkomenPartner"};
  // The filer page has the shared partner income first, then the same twelve children as the
  // partner page.
  filer.insert(filer.end(), own.begin(), own.end());
  EXPECT_EQ(ChildNames(FilerPage()), filer);
  EXPECT_EQ(ChildNames(PartnerPage()), own);
  EXPECT_EQ(ChildNames(FilerPage().Alleenstaand()),
            (std::vector<std::string>{"kindGeborenTussenNaVraag", "onderhoudsVraag", "adresVraag",
                                      "kind"}));
  EXPECT_EQ(ChildNames(FilerPage().AftoppingAHK()),
            (std::vector<std::string>{"kindJonger6Vraag", "woont6maandenVraag", "kindAHK"}));
  EXPECT_EQ(ChildNames(FilerPage().OuderschapsVerlofKorting()),
            (std::vector<std::string>{"aantalUrenOV", "loonTerugvalOV"}));
  // Both paths resolve to one component, and a forced write through the partner path reads back
  // through the filer's path.
  EXPECT_EQ(&ComponentOf(Page("partner", "verzamelInkomenPartner")),
            &ComponentOf(Page("aangever", "verzamelInkomenPartner")));
  EXPECT_EQ(FilerPage().VerzamelInkomenPartner().Parent(), &FilerPage());
  Set(Page("partner", "verzamelInkomenPartner.wBedrag"), "12000");
  EXPECT_EQ(AmountText(ReadForcedAtPath(Page("aangever", "verzamelInkomenPartner.wBedrag"))),
            "12000");
}

// One row of the applicability table: the three request flags to set, then whether each page
// should apply.
struct PageCase {
  const char* name;
  bool done;
  bool joint;
  bool partnerApplies;
  bool filerPage;
  bool partnerPage;
};

TEST_F(CreditsPageTest, ThePagesApplyOnceDoneAndThePartnersOnlyInAJointRequest) {
  const std::vector<PageCase> cases = {
      {"done, joint", true, true, true, true, true},
      {"done, not joint", true, false, true, true, false},
      {"not done", false, true, true, false, false},
      {"no partner", true, true, false, true, false},
  };
  // Each case sets all three flags, so no case depends on the previous one; "not done" turns both
  // pages off even in a joint request.
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetAllDone(c.done);
    SetJoint(c.joint);
    SetPartnerApplies(c.partnerApplies);
    EXPECT_EQ(FilerPage().IsApplicable(), c.filerPage);
    EXPECT_EQ(PartnerPage().IsApplicable(), c.partnerPage);
  }
}

// With joint off the partner page does not apply, so despite four questions answered J and a work
// income, every credit, field and switch reads empty or false.
TEST_F(CreditsPageTest, APageThatDoesNotApplyAnswersEmptyWhateverItsQuestionsSay) {
  AnswerStatus('A');
  SetJoint(false);
  SetWorkIncome("partner", 30000);
  Set(Page("partner", "kindGeborenNaVraag.cAntwoord"), "J");
  Set(Page("partner", "minstens6maandenVraag.cAntwoord"), "J");
  Set(Page("partner", "jongGehandicaptenkortingVraag.cAntwoord"), "J");
  Set(Page("partner", "alleenStaandeOuderenKortingVraag.cAntwoord"), "J");
  for (const char* member :
       {"IACKorting()", "AlleenstaandeOuderKorting()", "JongGehandicaptenkorting()",
        "AlleenStaandeOuderenKorting()", "EDIVerzamelinkomenPartnerHuisgenoot()"}) {
    SCOPED_TRACE(member);
    EXPECT_EQ(Amount(Page("partner", member)), "");
  }
  EXPECT_TRUE(Read(Page("partner", "BERRechtOpIACKorting()")).IsEmpty());
  EXPECT_TRUE(Read(Page("partner", "BERRechtOpAlleenstaandeOudereKorting()")).IsEmpty());
  EXPECT_EQ(Text(Page("partner", "TXTHogerLager()")), "");
  EXPECT_FALSE(Truth(Page("partner", "VISVragenBeantwoorden()")));
  EXPECT_FALSE(Truth(Page("partner", "VISPartner()")));
}

// --- the combination credit --------------------------------------------------------------------

class CombinationCreditTest : public CreditsModelTest {
 protected:
  // A single person whose child question is asked: both child questions answered J.
  void SetUp() override {
    // Single status and 30000 of work income put the filer above the threshold at which the child
    // question is asked.
    CreditsModelTest::SetUp();
    AnswerStatus('A');
    SetWorkIncome("aangever", 30000);
  }
  // The born answer is edited first since it decides whether the six-months question applies.
  void AnswerChildQuestions(const char* born, const char* sixMonths) {
    Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), born);
    Edit(Page("aangever", "minstens6maandenVraag.cAntwoord"), sixMonths);
  }
};

TEST_F(CombinationCreditTest, TheRightFollowsTheSixMonthsQuestion) {
  AnswerChildQuestions("J", "J");
  EXPECT_EQ(Text(Page("aangever", "BERRechtOpIACKorting()")), "J");
  // 25186 is 30000 minus the threshold of 4814 used below; 1024 plus 1007.44 gives 2031.44.
  EXPECT_EQ(Amount(Page("aangever", "IACKorting()")), "2032");  // 1024 + 4% of 25186, rounded up
  AnswerChildQuestions("J", "N");
  EXPECT_TRUE(Read(Page("aangever", "BERRechtOpIACKorting()")).IsEmpty());
  EXPECT_EQ(Amount(Page("aangever", "IACKorting()")), "");
  AnswerChildQuestions("N", "J");  // the six-months question is no longer asked
  EXPECT_FALSE(Applies(Page("aangever", "minstens6maandenVraag")));
  EXPECT_EQ(Amount(Page("aangever", "IACKorting()")), "");
}

// Work income, the liableShare set on the calculation, and the expected text of the rounded
// credit.
struct IackCase {
  long workIncome;
  double scale;
  const char* expected;
};

// At 4815, one above the threshold, 1024.04 rounds up to 1025; at 250000 the credit is capped at
// 2133, and 0.25 of it becomes 534.
TEST_F(CombinationCreditTest, TheCreditIsScaledByTheCalculationAndRoundedUp) {
  const std::vector<IackCase> cases = {
      {4815, 1.0, "1025"},    // 1024.04
      {30000, 0.5, "1016"},   // 2031.44 / 2 = 1015.72
      {250000, 1.0, "2133"},  // the maximum before scaling
      {250000, 0.25, "534"},  // 533.25
  };
  // The questions are answered once; each case changes only income and share, and Calc clears the
  // cache before each change.
  AnswerChildQuestions("J", "J");
  for (const IackCase& c : cases) {
    SCOPED_TRACE(c.workIncome);
    SetWorkIncome("aangever", c.workIncome);
    Calc("aangever").liableShare = c.scale;
    EXPECT_EQ(Amount(Page("aangever", "IACKorting()")), c.expected);
  }
}

// At 4814 the question is not asked; a self-employed answer on box1 profit brings it back, with
// nothing added above the base.
TEST_F(CombinationCreditTest, AnIncomeAtTheThresholdIsNotAskedButSelfEmployedPeopleAre) {
  SetWorkIncome("aangever", 4814);
  EXPECT_FALSE(Applies(Page("aangever", "kindGeborenNaVraag")));
  Set("aangever.box1.winstOndernemingVraag.bGeselecteerd", "J");
  Set("aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", "3000");
  Edit(
      "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf.zelfstandigenVraag."
      "cAntwoord",
      "J");
  EXPECT_TRUE(Applies(Page("aangever", "kindGeborenNaVraag")));
  AnswerChildQuestions("J", "J");
  EXPECT_EQ(Amount(Page("aangever", "IACKorting()")), "1024");  // the base amount
}

// --- the single-parent credit ------------------------------------------------------------------

class SingleParentCreditTest : public CreditsModelTest {
 protected:
  // Single status, an income of 10000 and a child answer J leave the child's birth date as the
  // only input to vary.
  void SetUp() override {
    CreditsModelTest::SetUp();
    AnswerStatus('A');
    SetWorkIncome("aangever", 10000);
    Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "J");
  }
  // Edit, so the hooks that decide whether the support and address questions apply run with the
  // new date.
  void ChildBorn(const char* date) {
    Edit(Page("aangever", "alleenstaand.kind.dGeboortedatum"), date);
  }
};

// With tax year 2013, this is the earliest date that still adds the 430 supplement and skips the
// support question; the next test takes the day before.
TEST_F(SingleParentCreditTest, AChildUnderSixteenOnJanuaryFirstAddsTheSupplement) {
  ChildBorn("01-01-1997");  // a day after 31-12-(Y-17): still 16 on 1 January
  EXPECT_FALSE(Applies(Page("aangever", "alleenstaand.onderhoudsVraag")));
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "1377");  // 947 + 430
  EXPECT_EQ(Text(Page("aangever", "BERRechtOpAlleenstaandeOudereKorting()")), "J");
}

// An older child needs both support and the address answered J; the credit is then the base 947
// alone, and an N on the address empties it.
TEST_F(SingleParentCreditTest, AnOlderChildCountsOnlySupportedAndAtTheAddress) {
  ChildBorn("31-12-1996");
  EXPECT_TRUE(Applies(Page("aangever", "alleenstaand.onderhoudsVraag")));
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "");
  Edit(Page("aangever", "alleenstaand.onderhoudsVraag.cAntwoord"), "J");
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "");
  Edit(Page("aangever", "alleenstaand.adresVraag.cAntwoord"), "J");
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "947");  // no supplement
  Edit(Page("aangever", "alleenstaand.adresVraag.cAntwoord"), "N");
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "");
  EXPECT_TRUE(Read(Page("aangever", "BERRechtOpAlleenstaandeOudereKorting()")).IsEmpty());
}

// No date is entered, which is treated like a child under sixteen.
TEST_F(SingleParentCreditTest, WithoutABirthDateTheSupplementIsAddedAndSupportIsNotAsked) {
  EXPECT_FALSE(Applies(Page("aangever", "alleenstaand.onderhoudsVraag")));
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "1377");
}

// A share of -1 would make the credit negative; the page floors it at 0 and still reports the
// right as J.
TEST_F(SingleParentCreditTest, ANegativeScaledCreditEndsAtAFilledZero) {
  Calc("aangever").liableShare = -1.0;
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "0");
  EXPECT_EQ(Text(Page("aangever", "BERRechtOpAlleenstaandeOudereKorting()")), "J");
}

// Answering N makes the kind component stop applying, which is enough to empty the credit.
TEST_F(SingleParentCreditTest, NoChildNoCredit) {
  Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "N");
  EXPECT_FALSE(Applies(Page("aangever", "alleenstaand.kind")));
  EXPECT_EQ(Amount(Page("aangever", "AlleenstaandeOuderKorting()")), "");
}

// --- the young-disabled and single-elderly credits ---------------------------------------------

TEST_F(CreditsPageTest, TheYoungDisabledCreditIsTheScaledAmountWhenAnsweredYes) {
  // A selected wage question with a zero amount is set up so the young-disabled question applies,
  // which the assert checks first.
  AnswerStatus('A');
  Set("aangever.box1.loonVraag.bGeselecteerd", "J");
  Set("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "0");
  ASSERT_TRUE(Applies(Page("aangever", "jongGehandicaptenkortingVraag")));
  EXPECT_EQ(Amount(Page("aangever", "JongGehandicaptenkorting()")), "");
  Edit(Page("aangever", "jongGehandicaptenkortingVraag.cAntwoord"), "J");
  EXPECT_EQ(Amount(Page("aangever", "JongGehandicaptenkorting()")), "708");
  // 708 at a share of 0.3 gives 212.4, rounded up.
  Calc("aangever").liableShare = 0.3;
  EXPECT_EQ(Amount(Page("aangever", "JongGehandicaptenkorting()")), "213");  // 212.4
  Edit(Page("aangever", "jongGehandicaptenkortingVraag.cAntwoord"), "N");
  EXPECT_EQ(Amount(Page("aangever", "JongGehandicaptenkorting()")), "");
}

// A 1945 birth makes the filer old enough for the question; the credit uses liableShareNoAow only,
// 0.5 of 429 giving 215, and a negative share floors at 0.
TEST_F(CreditsPageTest, TheSingleElderlyCreditIsScaledWithoutTheOldAgePensionPart) {
  SetBirthDate("aangever", "01-05-1945");
  AnswerStatus('A');
  ASSERT_TRUE(Applies(Page("aangever", "alleenStaandeOuderenKortingVraag")));
  Edit(Page("aangever", "alleenStaandeOuderenKortingVraag.cAntwoord"), "J");
  Calc("aangever").liableShare = 0.1;  // not the scaling used here
  Calc("aangever").liableShareNoAow = 0.5;
  EXPECT_EQ(Amount(Page("aangever", "AlleenStaandeOuderenKorting()")), "215");  // 214.5
  Calc("aangever").liableShareNoAow = -1.0;
  EXPECT_EQ(Amount(Page("aangever", "AlleenStaandeOuderenKorting()")), "0");
}

// --- message fields, wording and switches ------------------------------------------------------

struct YoungestChildCase {
  const char* child;        // alleenstaand.kind
  const char* payoutChild;  // aftoppingAHK.kindAHK
  const char* expected;
};

TEST_F(CreditsPageTest, TheYoungestChildIsTheLaterOfTheTwoBirthDates) {
  // Married for three months in a joint request: the single-parent child is asked, and so is the
  // payout child (the filer's tax is below the credits, the partner earns enough).
  SetBirthDate("aangever", "01-05-1980");
  MarriedFrom("01-10", "31-12");
  SetJoint(true);
  SetTaxAndPayableCredits("aangever", 500, 2500);
  SetIncomeForPayout("partner", 20000);
  Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "J");
  Edit(Page("aangever", "aftoppingAHK.kindJonger6Vraag.cAntwoord"), "J");
  Edit(Page("aangever", "aftoppingAHK.woont6maandenVraag.cAntwoord"), "J");
  ASSERT_TRUE(Applies(Page("aangever", "alleenstaand.kind")));
  ASSERT_TRUE(Applies(Page("aangever", "aftoppingAHK.kindAHK")));
  // The member answers a Date; its text is the default format (ddmmjjjj).
  const std::vector<YoungestChildCase> cases = {
      {"01-02-2005", "", "01022005"},           {"", "", ""},
      {"01-02-2005", "03-04-2010", "03042010"}, {"03-04-2010", "01-02-2005", "03042010"},
      {"03-04-2010", "03-04-2010", "03042010"}, {"", "03-04-2010", "03042010"},
  };
  // Both dates are written in every case, so empty ones clear what the previous case left; the
  // later date wins, and the result is empty only when both are.
  for (const YoungestChildCase& c : cases) {
    SCOPED_TRACE(std::string(c.child) + " / " + c.payoutChild);
    Set(Page("aangever", "alleenstaand.kind.dGeboortedatum"), c.child);
    Set(Page("aangever", "aftoppingAHK.kindAHK.dGeboortedatum"), c.payoutChild);
    EXPECT_EQ(Text(Page("aangever", "BERGeboorteDatumJongsteKind()")), c.expected);
  }
  // A child whose question is no longer asked does not count.
  Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "N");
  // 03-04-2012 would be the latest date, yet the result keeps the payout child's date from the
  // last case.
  Set(Page("aangever", "alleenstaand.kind.dGeboortedatum"), "03-04-2012");
  EXPECT_EQ(Text(Page("aangever", "BERGeboorteDatumJongsteKind()")), "03042010");
}

struct WordingCase {
  const char* filerBorn;
  const char* partnerBorn;
  const char* expected;
};

TEST_F(CreditsPageTest, TheIncomeQuestionSaysHigherForAnOlderOrSameAgeFiler) {
  const std::vector<WordingCase> cases = {
      {"01-05-1970", "01-05-1972", "hoger"},
      {"01-05-1970", "01-05-1970", "hoger"},  // the same birth date
      {"02-05-1970", "01-05-1970", "lager"},
      {"", "01-05-1970", "lager"},  // an unknown birth date
      {"01-05-1970", "", "lager"},
  };
  SetJoint(true);  // the partner's page applies too
  // A tie counts the filer as older, and a missing birth date on either side gives lager; both
  // pages read the same comparison.
  for (const WordingCase& c : cases) {
    SCOPED_TRACE(std::string(c.filerBorn) + " / " + c.partnerBorn);
    SetBirthDate("aangever", c.filerBorn);
    SetBirthDate("partner", c.partnerBorn);
    EXPECT_EQ(Text(Page("aangever", "TXTHogerLager()")), c.expected);
    EXPECT_EQ(Text(Page("partner", "TXTHogerLager()")), c.expected);  // the same on both pages
  }
}

// The switches read host->person, so they change without any edit; when not all returns are done,
// VISPartner is false even for the partner.
TEST_F(CreditsPageTest, TheSwitchesFollowTheCurrentPerson) {
  SetCurrentPerson(Person::kTaxpayer);
  EXPECT_TRUE(Truth(Page("aangever", "VISAangever()")));
  EXPECT_FALSE(Truth(Page("aangever", "VISPartner()")));
  SetCurrentPerson(Person::kPartner);
  EXPECT_FALSE(Truth(Page("aangever", "VISAangever()")));
  EXPECT_TRUE(Truth(Page("aangever", "VISPartner()")));
  SetAllDone(false);
  EXPECT_FALSE(Truth(Page("aangever", "VISPartner()")));
}

// With no question on the page, switching to single makes alleenstaand apply, and one applying
// child is enough for VISVragenBeantwoorden.
TEST_F(CreditsPageTest, ThePageHasQuestionsToAnswerWhenOneOfThemIsAsked) {
  // Married all year, no income from work, born in 1970: nothing on the page is asked.
  MarriedAllYear();
  SetWorkIncome("aangever", 0);
  EXPECT_FALSE(Truth(Page("aangever", "VISVragenBeantwoorden()")));
  AnswerStatus('A');  // single: the single-parent questions are asked
  EXPECT_TRUE(Applies(Page("aangever", "alleenstaand")));
  EXPECT_TRUE(Truth(Page("aangever", "VISVragenBeantwoorden()")));
}

// --- the partner income of the filing message --------------------------------------------------

class PartnerIncomeFieldTest : public CreditsModelTest {
 protected:
  // Married all year; the filer's tax is below the payable credits and the partner has income.
  void SetUp() override {
    // A tax of 500 below payable credits of 2500, with a partner who has income, makes the
    // partner-income questions apply.
    CreditsModelTest::SetUp();
    MarriedAllYear();
    SetTaxAndPayableCredits("aangever", 500, 2500);
    Edit("aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  }
};

// Not joint: the field shows only after both questions are J and an amount is entered, and an N on
// the payout question empties it even with the amount kept.
TEST_F(PartnerIncomeFieldTest, NotJointTheFilerEnteredIncomeIsTheField) {
  SetJoint(false);
  ASSERT_TRUE(Applies(Page("aangever", "inkomenPartnerVraag")));
  Edit(Page("aangever", "inkomenPartnerVraag.cAntwoord"), "J");
  ASSERT_TRUE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "");
  Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "J");
  ASSERT_TRUE(Applies(Page("aangever", "verzamelInkomenPartner")));
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "");
  Edit(Page("aangever", "verzamelInkomenPartner.wBedrag"), "8000");
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "8000");
  Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "N");
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "");
}

// Joint: the field comes from the partner return's overview and reads 0 before that has a value.
TEST_F(PartnerIncomeFieldTest, JointTheOtherPersonsCombinedIncomeIsTheFieldAndNoneIsZero) {
  SetJoint(true);
  SetIncomeForPayout("partner", 20000);
  ASSERT_TRUE(Applies(Page("aangever", "AHKUitbetalenVraag")));
  Edit(Page("aangever", "AHKUitbetalenVraag.cAntwoord"), "J");
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "0");
  // A direct field write clears no cache, so without the SetJoint after it the old 0 would be
  // read.
  Root().PartnerReturn().Overview().combinedIncome = GomValue::FromInt(23456);
  SetJoint(true);  // clears the memo
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "23456");
  // The entered income does not count in a joint request.
  Set(Page("aangever", "verzamelInkomenPartner.wBedrag"), "8000");
  EXPECT_EQ(Amount(Page("aangever", "EDIVerzamelinkomenPartnerHuisgenoot()")), "23456");
}

// Checking whether inkomenPartnerVraag applies makes the page call PayableCreditsTotal, which
// records the share it was given.
TEST_F(PartnerIncomeFieldTest, TheTaxTestAsksForTheCreditsAtShareOne) {
  SetJoint(false);
  EXPECT_TRUE(Applies(Page("aangever", "inkomenPartnerVraag")));
  // Calc clears the cache here too, but lastShare is a plain field kept from the earlier call.
  EXPECT_EQ(AmountText(Calc("aangever").lastShare), "1");
}

}  // namespace

namespace {

// Before the amounts file was loaded (or after it failed) nothing can be computed: the credits
// are empty and the questions that compare with its limits are not asked, without a crash.
TEST_F(CreditsPageTest, WithoutTheAmountsTheCreditsAreEmptyAndNothingBreaks) {
  AnswerStatus('A');
  SetWorkIncome("aangever", 30000);
  Edit(Page("aangever", "kindGeborenNaVraag.cAntwoord"), "J");
  Edit(Page("aangever", "minstens6maandenVraag.cAntwoord"), "J");
  Edit(Page("aangever", "alleenstaand.kindGeborenTussenNaVraag.cAntwoord"), "J");
  // The credit is filled in first, so this proves the amounts were in use before they are removed.
  ASSERT_EQ(Amount(Page("aangever", "IACKorting()")), "2032");
  DataSeams().taxParameters = nullptr;  // put back by the context
  // Cleared so that no figure cached from the loaded amounts survives their removal.
  CalcCache::Instance().InvalidateAll();
  // Without the amounts the threshold comparison cannot be made, so the child question is no
  // longer asked.
  EXPECT_FALSE(Applies(Page("aangever", "kindGeborenNaVraag")));
  for (const char* member :
       {"IACKorting()", "AlleenstaandeOuderKorting()", "JongGehandicaptenkorting()",
        "AlleenStaandeOuderenKorting()", "ouderschapsVerlofKorting.OuderschapsVerlofKorting()"}) {
    SCOPED_TRACE(member);
    EXPECT_EQ(Amount(Page("aangever", member)), "");
  }
  EXPECT_TRUE(Read(Page("aangever", "BERRechtOpAlleenstaandeOudereKorting()")).IsEmpty());
}

}  // namespace
