// The marital status and the fiscal partner: the partner status of each kind of couple, the
// partner period and its six-month boundaries, the wording switches and the message fields.
#include <string>
#include <vector>

#include "tests/taxmodel/person/PersonModelTree.h"

namespace {

// Living and Married build paths under the status node's "samenwonend" and "getrouwd" children, so
// each couple helper below edits its answers by a short relative path.
std::string Living(std::string_view path) { return At("samenwonend." + std::string(path)); }
std::string Married(std::string_view path) { return At("getrouwd." + std::string(path)); }

// --- the couples ------------------------------------------------------------------------------

void NotAskedYet(PersonModelTest&) {}
// Unanswered opens the marital status question without answering it, while NotAskedYet leaves it
// closed; the two give different wording switches ("Geen" against nothing) and message fields
// ("J...N....." against all dots).
void Unanswered(PersonModelTest& t) { t.OpenMaritalStatus(); }
// 'A' is the single answer; EveryChangedAnswerCountsAtTheNextRead shows IsSingle holding after it.
void Single(PersonModelTest& t) { t.AnswerStatus('A'); }

// The baseline couple: the partner period runs 0101 to 3112, which counts as over six months and
// shows the "HeleJaar" wording.
void MarriedAllYear(PersonModelTest& t) {
  t.AnswerStatus('G');
  t.Edit(Married("heleJaarVraag.cAntwoord"), "J");
  t.Edit(Married("gezamenlijkAdres.cAntwoord"), "J");  // at one address all year
}

// The divorce request date 15-10-2013 becomes the end of the partner period (1510 in the status
// table). That turns a whole-year marriage into a part-year partner, for whom fiscalePartnerVraag
// is asked.
void MarriedAllYearDivorcing(PersonModelTest& t) {
  MarriedAllYear(t);
  t.Edit(Married("adresPeriode.dmTot"), "30-09");
  t.Edit(Married("scheidingsVerzoek.cAntwoord"), "J");
  t.Edit(Married("scheidingsVerzoekDatum.dVerzoekDatum"), "15-10-2013");
}

// A divorce request with no date leaves the partner period without an end. The table then expects
// start 0101, an empty end and no length test holding.
void DivorcingWithoutADate(PersonModelTest& t) {
  t.AnswerStatus('G');
  t.Edit(Married("heleJaarVraag.cAntwoord"), "J");
  t.Edit(Married("gezamenlijkAdres.cAntwoord"), "N");
  t.Edit(Married("scheidingsVerzoek.cAntwoord"), "J");
}

// With heleJaarVraag answered N, only the marriage period drives the result, since the address and
// divorce questions are answered N. Called with 01-01 to 31-12, the answers contradict each other,
// which AllAnsweredNeedsTheDetailsConsistentAndAPartnerOldEnough relies on.
void MarriedFrom(PersonModelTest& t, const char* from, const char* to) {
  t.AnswerStatus('G');
  t.Edit(Married("heleJaarVraag.cAntwoord"), "N");
  t.Edit(Married("getrouwdPeriode.dmVan"), from);
  t.Edit(Married("getrouwdPeriode.dmTot"), to);
  t.Edit(Married("gezamenlijkAdres.cAntwoord"), "N");
  t.Edit(Married("scheidingsVerzoek.cAntwoord"), "N");
}

// From July, the period 0107 to 3112 is at least six months but not over, so the couple is a
// part-year partner. January until June instead comes out in the table as a whole-year partner
// with 0101 to 3112.
void MarriedFromJuly(PersonModelTest& t) { MarriedFrom(t, "01-07", "31-12"); }
void MarriedFromJanuaryUntilJune(PersonModelTest& t) { MarriedFrom(t, "01-01", "30-06"); }

void WithContractWholeYear(PersonModelTest& t) { t.CohabitWithContract(); }

// Living together starting 01-03 makes the partner period part of the year, which opens
// fiscalePartnerVraag. An empty choice leaves that question open (the undecided case, with no
// wording switch); "J" or "N" answers it.
void WithContractFromMarch(PersonModelTest& t, const char* choice) {
  t.CohabitWithContract();
  t.Edit(Living("samenwoonPeriode.dmVan"), "01-03");
  if (*choice != '\0') t.Edit(At("fiscalePartnerVraag.cAntwoord"), choice);
}

void ChoosingToBePartners(PersonModelTest& t) { WithContractFromMarch(t, "J"); }
void DecliningToBePartners(PersonModelTest& t) { WithContractFromMarch(t, "N"); }

// Answers N to every condition of the chain, in the order they are asked, so no condition holds
// and the table expects the "Geen" wording and no partner period.
void WithoutCondition(PersonModelTest& t) {
  t.AnswerStatus('S');
  t.Edit(Living("zelfdeAdres.cAntwoord"), "J");
  for (const char* condition : {"notarielContract", "samenKind", "erkendKind", "partnerPensioen",
                                "eigenWoning", "minderjarigKindVraag", "dezelfdePersoonFipa"}) {
    t.Edit(Living(std::string(condition) + ".cAntwoord"), "N");
  }
}

// Living together with a contract from 15 March to the given day.
void WithContractFromMarch15(PersonModelTest& t, const char* to) {
  // An end before 31-12 opens the care question, and the contract is asked only once that question
  // is answered, so it is answered N before the contract.
  t.AnswerStatus('S');
  t.Edit(Living("zelfdeAdres.cAntwoord"), "J");
  t.Edit(Living("samenwoonPeriode.dmVan"), "15-03");
  t.Edit(Living("samenwoonPeriode.dmTot"), to);
  t.Edit(Living("opgenomenVerzorgingVraag.cAntwoord"), "N");
  t.Edit(Living("notarielContract.cAntwoord"), "J");
}

// From 15-03, 14-09 is six months exactly. Ending 13-09 gives "Under", 14-09 gives "AtLeast" only,
// and 15-09 gives "Over AtLeast", as the table's boundary cases expect.
void UntilSeptember13(PersonModelTest& t) { WithContractFromMarch15(t, "13-09"); }
void UntilSeptember14(PersonModelTest& t) { WithContractFromMarch15(t, "14-09"); }
void UntilSeptember15(PersonModelTest& t) { WithContractFromMarch15(t, "15-09"); }

// --- the partner status -------------------------------------------------------------------------

struct StatusCase {
  const char* name;
  // Puts the model into the couple's state. Every later field is an expected result read back in
  // TheCouplesPartnerStatus.
  void (*answer)(PersonModelTest&);
  bool fiscalPartner;  // HeeftFiscalePartner
  bool partYear;       // IsPartYearPartner: "fiscalePartnerVraag" is asked
  // Space-separated, in the fixed order given, and "" when none holds; compared with the text
  // Holding builds.
  const char* shown;   // the switches that hold, of "HeleJaar Kiest Deels Geen"
  const char* start;   // the partner period ("DDMM", "" for empty)
  const char* end;
  const char* length;      // the length tests that hold, of "Over AtLeast Under"
  bool partnerOverSix;     // HasPartnerOverSixMonths
  bool partnerAtLeastSix;  // HasPartnerAtLeastSixMonths
};

class PartnerStatusTest : public PersonModelTest,
                          public ::testing::WithParamInterface<StatusCase> {};

// Joins the names of the tests that hold, in the order given, with single spaces. For example,
// {Over true, AtLeast true, Under false} gives "Over AtLeast", and none holding gives "". The
// order inside each call must match the order used in the expected strings.
std::string Holding(std::initializer_list<std::pair<const char*, bool>> tests) {
  std::string holds;
  for (const auto& [name, holding] : tests) {
    // The first name is added bare and later ones with a leading space, so the result has no
    // leading or trailing blank.
    if (holding) holds += holds.empty() ? name : std::string(" ") + name;
  }
  return holds;
}

TEST_P(PartnerStatusTest, TheCouplesPartnerStatus) {
  const StatusCase& c = GetParam();
  c.answer(*this);
  CBurgerlijkeStaat& status = Status();
  // The model function read by path and the status object's IsFiscalPartner must agree on the same
  // expected value.
  EXPECT_EQ(Truth(At("HeeftFiscalePartner()")), c.fiscalPartner);
  EXPECT_EQ(status.IsFiscalPartner(), c.fiscalPartner);
  EXPECT_EQ(status.IsPartYearPartner(), c.partYear);
  EXPECT_EQ(status.FiscalePartnerVraag().IsApplicable(), c.partYear);
  // Expected true when the couple is either a whole-year or a part-year partner; for example,
  // DecliningToBePartners is not a fiscal partner but still counts here.
  EXPECT_EQ(status.HasFiscalPartnerAnyTime().IsTrue(), c.fiscalPartner || c.partYear);
  EXPECT_EQ(Holding({{"HeleJaar", Truth(At("VISHeleJaarFipa()"))},
                     {"Kiest", Truth(At("VISKiestFipa()"))},
                     {"Deels", Truth(At("VISDeelsFipa()"))},
                     {"Geen", Truth(At("VISGeenFipa()"))}}),
            c.shown);
  EXPECT_EQ(status.PartnerPeriodStart().Text(), c.start);
  EXPECT_EQ(status.PartnerPeriodEnd().Text(), c.end);
  EXPECT_EQ(Holding({{"Over", status.PartnerPeriodOverSixMonths()},
                     {"AtLeast", status.PartnerPeriodAtLeastSixMonths()},
                     {"Under", status.PartnerPeriodUnderSixMonths()}}),
            c.length);
  EXPECT_EQ(status.HasPartnerOverSixMonths(), c.partnerOverSix);
  EXPECT_EQ(status.HasPartnerAtLeastSixMonths(), c.partnerAtLeastSix);
}

// Each case name becomes the test's suffix through the lambda, so names must be unique and contain
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MaritalStatus, PartnerStatusTest,
    ::testing::Values(
        StatusCase{"NotAskedYet", NotAskedYet, false, false, "", "", "", "", false, false},
        // No answer yet is no single filer: the couple's no-partner wording shows.
        StatusCase{"Unanswered", Unanswered, false, false, "Geen", "", "", "", false, false},
        // The no-partner wording is only for couples.
        StatusCase{"Single", Single, false, false, "", "", "", "", false, false},
        StatusCase{"MarriedAllYear", MarriedAllYear, true, false, "HeleJaar", "0101", "3112",
                   "Over AtLeast", true, true},
        StatusCase{"MarriedAllYearDivorcing", MarriedAllYearDivorcing, false, true, "", "0101",
                   "1510", "Over AtLeast", true, true},
        // An open end: the period has no length at all.
        StatusCase{"DivorcingWithoutADate", DivorcingWithoutADate, false, false, "Geen", "0101", "",
                   "", false, false},
        StatusCase{"MarriedFromJuly", MarriedFromJuly, false, true, "", "0107", "3112", "AtLeast",
                   false, true},
        StatusCase{"MarriedFromJanuaryUntilJune", MarriedFromJanuaryUntilJune, true, false,
                   "HeleJaar", "0101", "3112", "Over AtLeast", true, true},
        StatusCase{"WithContractWholeYear", WithContractWholeYear, true, false, "HeleJaar", "0101",
                   "3112", "Over AtLeast", true, true},
        StatusCase{"WithContractFromMarchUndecided",
                   [](PersonModelTest& t) { WithContractFromMarch(t, ""); }, false, true, "",
                   "0103", "3112", "Over AtLeast", true, true},
        StatusCase{"ChoosingToBePartners", ChoosingToBePartners, true, true, "Kiest", "0103",
                   "3112", "Over AtLeast", true, true},
        StatusCase{"DecliningToBePartners", DecliningToBePartners, false, true, "Deels", "0103",
                   "3112", "Over AtLeast", true, true},
        StatusCase{"WithoutCondition", WithoutCondition, false, false, "Geen", "", "", "", false,
                   false},
        // 15-03 to 14-09 is six months exactly; a day less or more tips it.
        StatusCase{"SixMonthsLessADay", UntilSeptember13, false, true, "", "1503", "1309", "Under",
                   false, false},
        StatusCase{"ExactlySixMonths", UntilSeptember14, false, true, "", "1503", "1409", "AtLeast",
                   false, true},
        StatusCase{"SixMonthsAndADay", UntilSeptember15, false, true, "", "1503", "1509",
                   "Over AtLeast", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the message fields -------------------------------------------------------------------------

// In this order, each 'J', 'N' or '.' for empty.
const std::vector<std::string> kFields = {
    "BERHuisEchtgenoot",          "BERGehuwd",
    "BERDeelJaarGehuwd",          "BERDeelGehuwdZelfdeAdres",
    "BEROngehuwdVoorwaardeFP",    "BEROnGehuwdZelfdeAdres",
    "BEROnGehuwdDeelZelfdeAdres", "EDIAlleenstaandJ",
    "EDIOngehuwdSamenWonendJ",    "EDIOngehuwdSamenWonendEnFiPa",
};

// fields holds one character per entry of kFields, in that order: 'J', 'N', or '.' for empty.
struct FieldsCase {
  const char* name;
  void (*answer)(PersonModelTest&);
  const char* fields;
};

class MessageFieldsTest : public PersonModelTest,
                          public ::testing::WithParamInterface<FieldsCase> {};

// Runs the case's answers, then reads every message field as a model function, collecting one
// character per field.
TEST_P(MessageFieldsTest, TheMaritalStatusFieldsOfTheMessage) {
  GetParam().answer(*this);
  std::string fields;
  for (const std::string& field : kFields) {
    // Each field must read as a Char value, even when empty; the message depends on that kind, and
    // the stream names the field that fails.
    const GomValue value = Read(At(field + "()"));
    EXPECT_EQ(value.Kind(), ValueKind::Char) << field;
    // An empty value is written as '.', so ten dots mean no field is set at all.
    fields += value.IsEmpty() ? '.' : value.CharValue();
  }
  EXPECT_EQ(fields, GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    MaritalStatus, MessageFieldsTest,
    ::testing::Values(FieldsCase{"NotAskedYet", NotAskedYet, ".........."},
                      FieldsCase{"Unanswered", Unanswered, "J...N....."},
                      FieldsCase{"Single", Single, "N......J.."},
                      FieldsCase{"MarriedAllYear", MarriedAllYear, "JJ........"},
                      FieldsCase{"MarriedAllYearDivorcing", MarriedAllYearDivorcing, "JJ........"},
                      FieldsCase{"MarriedFromJuly", MarriedFromJuly, "JNJN......"},
                      FieldsCase{"WithContractWholeYear", WithContractWholeYear, "JNN.JJ..JN"},
                      FieldsCase{"ChoosingToBePartners", ChoosingToBePartners, "JNN.JNJ.JJ"},
                      FieldsCase{"DecliningToBePartners", DecliningToBePartners, "JNN.JNJ.JN"},
                      FieldsCase{"WithoutCondition", WithoutCondition, "JNN.N...JN"},
                      // Not at one address, and not into care: no household partner.
                      FieldsCase{"ApartWithoutCare",
                                 [](PersonModelTest& t) {
                                   // Neither the same address nor care: the opening comment of
                                   // this case expects no household partner, and the last three
                                   // fields come out as ".JN".
                                   t.AnswerStatus('S');
                                   t.Edit(Living("zelfdeAdres.cAntwoord"), "N");
                                   t.Edit(Living("opgenomenVerzorgingVraag.cAntwoord"), "N");
                                 },
                                 "N.......JN"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- wording and completeness -------------------------------------------------------------------

class MaritalStatusTest : public PersonModelTest {};

// The status opens only after both the filer's alAanslagVraag and rekVraagWijzigen are answered.
// The partner's answers to the same questions, even in a joint return, leave it closed.
TEST_F(MaritalStatusTest, AskedOnlyAfterTheFilersOpeningQuestions) {
  EXPECT_FALSE(Status().IsApplicable());
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "J");
  EXPECT_FALSE(Status().IsApplicable());
  // The partner's answers do not open it.
  SetJoint(true);
  Edit("partner.persoon.alAanslagVraag.cAntwoord", "J");
  Edit("partner.persoon.rekVraagWijzigen.cAntwoord", "J");
  EXPECT_FALSE(Status().IsApplicable());
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "J");
  EXPECT_TRUE(Status().IsApplicable());
}

// No result is kept between reads. Each Edit changes the next HeeftFiscalePartner, including
// switching back to J, and changing the status to 'A' makes the filer single.
TEST_F(MaritalStatusTest, EveryChangedAnswerCountsAtTheNextRead) {
  MarriedAllYear(*this);
  EXPECT_TRUE(Truth(At("HeeftFiscalePartner()")));
  Edit(Married("heleJaarVraag.cAntwoord"), "N");
  EXPECT_FALSE(Truth(At("HeeftFiscalePartner()")));
  Edit(Married("heleJaarVraag.cAntwoord"), "J");
  EXPECT_TRUE(Truth(At("HeeftFiscalePartner()")));
  Edit(At("cAntwoord"), "A");
  EXPECT_FALSE(Truth(At("HeeftFiscalePartner()")));
  EXPECT_TRUE(Status().IsSingle());
}

// TXTGBAPlus1Of1Jan is the Dutch text of the day after living together ended. It reads "1 januari"
// while the period ends 31-12 or is not filled in, and is empty before the status is asked. For
// example, an end of 30-06 gives "1 juli".
TEST_F(MaritalStatusTest, TheDayAfterLivingTogetherEnded) {
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "");  // not asked yet
  Unanswered(*this);
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "1 januari");
  Edit(At("cAntwoord"), "S");
  Edit(Living("zelfdeAdres.cAntwoord"), "J");
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "1 januari");  // until 31 December
  Edit(Living("samenwoonPeriode.dmTot"), "30-06");
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "1 juli");
  Edit(Living("samenwoonPeriode.dmTot"), "14-09");
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "15 september");
  Edit(Living("samenwoonPeriode.dmVan"), "");  // not filled in: 1 January again
  EXPECT_EQ(Text(At("TXTGBAPlus1Of1Jan()")), "1 januari");
}

// VISAllesBeantwoord needs a status with its details answered: the status alone, a contradiction,
// an open condition or a single filer each leave it false.
TEST_F(MaritalStatusTest, AllAnsweredNeedsTheDetailsConsistentAndAPartnerOldEnough) {
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
  AnswerStatus('G');
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
  MarriedAllYear(*this);
  EXPECT_TRUE(Truth(At("VISAllesBeantwoord()")));
  // The return's check on the partner's age for a contract.
  Filer().partnerTooYoung = true;
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
  Filer().partnerTooYoung = false;
  // Not married all year, but married the whole year: a contradiction.
  MarriedFrom(*this, "01-01", "31-12");
  // Asserting complete input shows that the false result comes from the contradiction between
  // heleJaarVraag N and a whole-year period, not from an open question.
  ASSERT_TRUE(Getrouwd().HasInput());
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
  // Living together with everything asked answered.
  WithContractWholeYear(*this);
  EXPECT_TRUE(Truth(At("VISAllesBeantwoord()")));
  Edit(Living("notarielContract.cAntwoord"), "N");  // the next condition is open
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
  // A single filer has no details to answer.
  Edit(At("cAntwoord"), "A");
  EXPECT_FALSE(Truth(At("VISAllesBeantwoord()")));
}

TEST_F(MaritalStatusTest, OneMaritalStatusForBothPersons) {
  // Both persons share one marital status object, whose parent is the filer. A path under
  // "partner." reaches the same component index, and an edit made through it reads back under
  // "aangever.".
  EXPECT_EQ(&Filer().BurgerlijkeStaat(), &Partner().BurgerlijkeStaat());
  EXPECT_EQ(Status().Parent(), &Filer());
  EXPECT_EQ(ComponentOf("partner.burgerlijkeStaat.getrouwd.adresPeriode").Index(),
            Getrouwd().AdresPeriode().Index());
  OpenMaritalStatus();
  Edit("partner.burgerlijkeStaat.cAntwoord", "G");
  EXPECT_TRUE(Status().IsMarried());
  EXPECT_EQ(Text("aangever.burgerlijkeStaat.cAntwoord"), "G");
}

}  // namespace
