// The person ("persoon"): the household's address held once, the opening questions, the age tests
// against 65 and the print switches of the fiscal-partner wording.
#include <string>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/TransLog.h"
#include "tests/taxmodel/person/PersonModelTree.h"

namespace {

class PersonTest : public PersonModelTest {};

// The address members are stored once for the household: a forced Set through one person's path
// reads back through the other's.
TEST_F(PersonTest, TheAddressIsOneForTheHouseholdWhoeverWritesIt) {
  Set("aangever.persoon.sAdres", "Dorpsstraat 1");
  Set("partner.persoon.sPostcode", "1234 AB");
  EXPECT_EQ(Text("partner.persoon.sAdres"), "Dorpsstraat 1");
  EXPECT_EQ(Text("aangever.persoon.sPostcode"), "1234 AB");
  // A change is logged under the writer's own component, and a cancelled screen undoes it for
  // both.
  TransLogBegin();
  Edit("partner.persoon.sPlaats", "Utrecht");
  EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Utrecht");
  // The edit was made through the partner's path, so the log records it under the partner's
  // persoon index and not under the filer's.
  const auto [partnerPersoon, plaats] = MemberOf("partner.persoon.sPlaats");
  EXPECT_TRUE(TransLogHasChanged(partnerPersoon, plaats, true));
  EXPECT_FALSE(TransLogHasChanged(Filer().Persoon().Index(), plaats, true));
  // Ending the log with false rolls the edit back, and since the value is shared the filer's path
  // reads empty again.
  TransLogEnd(false);
  EXPECT_EQ(Text("aangever.persoon.sPlaats"), "");

  // Through a partner who is not part of the request it reads empty, and the value survives.
  SetPartnerApplies(false);
  EXPECT_EQ(Text("partner.persoon.sAdres"), "");
  EXPECT_EQ(ReadForced("partner.persoon.sAdres").Text(), "Dorpsstraat 1");
  EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");
}

// Each member gets 40 sevens with force, and only its maximum is kept, e.g. sPostcode keeps 9 and
// sAdres 35.
TEST_F(PersonTest, AddressValuesAreCutToTheirLength) {
  struct Case {
    const char* member;
    std::size_t maximum;
  };
  for (const Case& c :
       {Case{"sAdres", 35}, Case{"sPostcode", 9}, Case{"sPlaats", 24}, Case{"sTelThuis", 14}}) {
    const std::string path = std::string("aangever.persoon.") + c.member;
    Set(path, std::string(40, '7'));
    EXPECT_EQ(Text(path), std::string(c.maximum, '7')) << c.member;
  }
}

TEST_F(PersonTest, EmptyingTheRequestEmptiesTheSharedAddress) {
  Set("aangever.persoon.sAdres", "Dorpsstraat 1");
  // Reinitialise(true) empties the request, and the shared address goes with it, so the partner's
  // path reads "" as well.
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_EQ(Text("partner.persoon.sAdres"), "");
}

// Ages against 65 at the end of 2013, by birth year.
struct AgeCase {
  const char* name;
  // An empty date leaves the birth date unset, and then none of the three tests holds.
  const char* birthDate;  // "" for none
  bool under65;
  bool turns65;
  bool was65;
};

class AgeTest : public PersonModelTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeTest, AgeTestsFollowTheBirthYear) {
  const AgeCase& c = GetParam();
  // The partner's birth date is used because SetUp fixes the filer's at 1970.
  Set("partner.geboorte.dGeboorte", c.birthDate);
  CPersoon& person = Partner().Persoon();
  EXPECT_EQ(person.IsUnder65(), c.under65);
  EXPECT_EQ(person.Turns65InYear(), c.turns65);
  EXPECT_EQ(person.Was65BeforeYear(), c.was65);
  // Is65Geworden() holds when the person turns 65 in the year or was 65 before it.
  EXPECT_EQ(Truth("partner.persoon.Is65Geworden()"), c.turns65 || c.was65);
  // Nothing of it while the person is not part of the request.
  SetPartnerApplies(false);
  EXPECT_FALSE(person.IsUnder65() || person.Turns65InYear() || person.Was65BeforeYear());
  EXPECT_FALSE(Truth("partner.persoon.Is65Geworden()"));
}

// The case with day and month "00-00" still gives the 1948 result, since only the year is
// compared.
INSTANTIATE_TEST_SUITE_P(
    Person, AgeTest,
    ::testing::Values(AgeCase{"BornIn1948Turns65", "31-12-1948", false, true, false},
                      AgeCase{"BornIn1949IsUnder65", "01-01-1949", true, false, false},
                      AgeCase{"BornIn1947Was65", "31-12-1947", false, false, true},
                      AgeCase{"OnlyTheYearCounts", "00-00-1948", false, true, false},
                      AgeCase{"NoBirthDateNoAge", "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a joint request only the filer is asked the opening question; SetJoint sets the root's
// flag and clears the cache so the partner's relevance is worked out again.
TEST_F(PersonTest, ThePartnerIsAskedTheOpeningQuestionOnlyInAJointRequest) {
  EXPECT_TRUE(Filer().Persoon().AlAanslagVraag().IsApplicable());
  EXPECT_FALSE(Partner().Persoon().AlAanslagVraag().IsApplicable());
  EXPECT_FALSE(Partner().Persoon().RekVraagWijzigen().IsApplicable());
  SetJoint(true);
  EXPECT_TRUE(Partner().Persoon().AlAanslagVraag().IsApplicable());
  // The bank-account question follows an answer to the first.
  EXPECT_FALSE(Partner().Persoon().RekVraagWijzigen().IsApplicable());
  // Any answer to the first question opens the bank-account question; before it, the second stays
  // closed even in a joint request.
  Edit("partner.persoon.alAanslagVraag.cAntwoord", "J");
  EXPECT_TRUE(Partner().Persoon().RekVraagWijzigen().IsApplicable());
  // Not asked at all of a partner who is not part of the request.
  SetPartnerApplies(false);
  EXPECT_FALSE(Partner().Persoon().AlAanslagVraag().IsApplicable());
}

TEST_F(PersonTest, AChangedBankAccountShowsItsNote) {
  EXPECT_FALSE(Truth("aangever.persoon.VISLetopReknrWijzigen()"));
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "J");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "J");
  EXPECT_TRUE(Truth("aangever.persoon.VISLetopReknrWijzigen()"));
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  EXPECT_FALSE(Truth("aangever.persoon.VISLetopReknrWijzigen()"));
  // The answer stays, but without the first answer the question is not asked.
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "J");
  // Set writes with force and runs no change hooks, so the second answer keeps "J", yet the note
  // stays off because that question is no longer asked.
  Set("aangever.persoon.alAanslagVraag.cAntwoord", "");
  EXPECT_FALSE(Truth("aangever.persoon.VISLetopReknrWijzigen()"));
}

TEST_F(PersonTest, TheTaxAdvisersNumberIsOneForBoth) {
  // Both persons reach the same Becon object, whose parent is the filer's persoon and which is
  // registered as shared, so a number written through the partner reads back through the filer.
  EXPECT_EQ(&Filer().Persoon().Becon(), &Partner().Persoon().Becon());
  EXPECT_EQ(Filer().Persoon().Becon().Parent(), &Filer().Persoon());
  EXPECT_TRUE(IsSharedComponent(Filer().Persoon().Becon().Index()));
  Set("partner.persoon.becon.sBeconNr", "123456");
  EXPECT_EQ(Text("aangever.persoon.becon.sBeconNr"), "123456");
}

// The print switches name exactly one wording for a couple; none for a single filer.
struct PrintCase {
  const char* name;
  void (*answer)(PersonModelTest&);
  // The names that hold, joined by single spaces in the fixed order HeleJaar Kiest Deels Geen; ""
  // when none holds.
  const char* expected;  // the switches that hold, of "HeleJaar Kiest Deels Geen"
};

class PrintSwitchTest : public PersonModelTest, public ::testing::WithParamInterface<PrintCase> {};

std::string Switches(std::string_view person) {
  std::string on;
  for (const char* name : {"HeleJaar", "Kiest", "Deels", "Geen"}) {
    // Example: person "partner" and name "Kiest" give "partner.persoon.PRTKiestFipa()".
    const std::string path = std::string(person) + ".persoon.PRT" + name + "Fipa()";
    if (PersonModelTest::Truth(path)) on += on.empty() ? name : std::string(" ") + name;
  }
  return on;
}

TEST_P(PrintSwitchTest, BothPersonsPrintTheSameWording) {
  GetParam().answer(*this);
  EXPECT_EQ(Switches("aangever"), GetParam().expected);
  // The partner must give the same list as the filer, since each case expects one wording for the
  // couple.
  EXPECT_EQ(Switches("partner"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Person, PrintSwitchTest,
    ::testing::Values(PrintCase{"Unanswered", [](PersonModelTest&) {}, ""},
                      PrintCase{"Single", [](PersonModelTest& t) { t.AnswerStatus('A'); }, ""},
                      PrintCase{"MarriedAllYear",
                                [](PersonModelTest& t) {
                                  t.AnswerStatus('G');
                                  t.Edit(At("getrouwd.heleJaarVraag.cAntwoord"), "J");
                                },
                                "HeleJaar"},
                      PrintCase{"PartYearChoosingToBePartners",
                                [](PersonModelTest& t) {
                                  // CohabitWithContract leaves the living-together period at 01-01
                                  // to 31-12; moving its start to 01-03 makes it part of the year
                                  // before the fiscal-partner question is answered.
                                  t.CohabitWithContract();
                                  t.Edit(At("samenwonend.samenwoonPeriode.dmVan"), "01-03");
                                  t.Edit(At("fiscalePartnerVraag.cAntwoord"), "J");
                                },
                                "Kiest"},
                      PrintCase{"PartYearDeclining",
                                [](PersonModelTest& t) {
                                  t.CohabitWithContract();
                                  t.Edit(At("samenwonend.samenwoonPeriode.dmVan"), "01-03");
                                  t.Edit(At("fiscalePartnerVraag.cAntwoord"), "N");
                                },
                                "Deels"},
                      PrintCase{"CohabitingWithoutCondition",
                                [](PersonModelTest& t) {
                                  t.AnswerStatus('S');
                                  // Answering "N" to the same-address question is the case named
                                  // CohabitingWithoutCondition, which expects only "Geen".
                                  t.Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "N");
                                },
                                "Geen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
