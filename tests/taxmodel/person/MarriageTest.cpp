// Married: married all year or part of it, the joint address, a divorce request and its date,
// and the marriage period within the year.
#include <string>

#include "tests/taxmodel/person/PersonModelTree.h"

namespace {

std::string Married(std::string_view path) { return At("getrouwd." + std::string(path)); }

class MarriageTest : public PersonModelTest {
 public:
  void WholeYear(const char* answer) {
    AnswerStatus('G');
    Edit(Married("heleJaarVraag.cAntwoord"), answer);
  }
  void MarriedFrom(const char* from, const char* to = "31-12") {
    WholeYear("N");
    Edit(Married("getrouwdPeriode.dmVan"), from);
    Edit(Married("getrouwdPeriode.dmTot"), to);
  }
  void JointAddress(const char* answer) { Edit(Married("gezamenlijkAdres.cAntwoord"), answer); }
  void Divorce(const char* answer, const char* date = "") {
    Edit(Married("scheidingsVerzoek.cAntwoord"), answer);
    if (*date != '\0') Edit(Married("scheidingsVerzoekDatum.dVerzoekDatum"), date);
  }
  static bool Asked(std::string_view child) { return Applies(Married(child)); }
};

TEST_F(MarriageTest, QuestionsFollowEachOther) {
  AnswerStatus('G');
  EXPECT_TRUE(Asked("heleJaarVraag"));
  EXPECT_FALSE(Asked("gezamenlijkAdres"));
  Edit(Married("heleJaarVraag.cAntwoord"), "N");
  EXPECT_TRUE(Asked("getrouwdPeriode"));
  EXPECT_FALSE(Asked("gezamenlijkAdres"));  // waits for the period
  Edit(Married("getrouwdPeriode.dmVan"), "01-04");
  Edit(Married("getrouwdPeriode.dmTot"), "31-12");
  EXPECT_TRUE(Asked("gezamenlijkAdres"));
  EXPECT_FALSE(Asked("scheidingsVerzoek"));
  JointAddress("J");
  EXPECT_TRUE(Asked("adresPeriode"));
  EXPECT_FALSE(Asked("scheidingsVerzoek"));  // waits for the address period
  Edit(Married("adresPeriode.dmVan"), "01-04");
  Edit(Married("adresPeriode.dmTot"), "31-12");
  EXPECT_FALSE(Asked("scheidingsVerzoek"));  // married and together until the year's end
  Edit(Married("adresPeriode.dmTot"), "30-09");
  EXPECT_TRUE(Asked("scheidingsVerzoek"));
  EXPECT_FALSE(Asked("scheidingsVerzoekDatum"));
  Divorce("J");
  EXPECT_TRUE(Asked("scheidingsVerzoekDatum"));
  // Living together instead: nothing of the marriage is asked.
  Edit(At("cAntwoord"), "S");
  EXPECT_FALSE(Asked("heleJaarVraag"));
  EXPECT_FALSE(Getrouwd().IsApplicable());
}

TEST_F(MarriageTest, WithoutAJointAddressADivorceRequestIsAsked) {
  WholeYear("J");
  JointAddress("N");
  EXPECT_TRUE(Asked("scheidingsVerzoek"));
}

TEST_F(MarriageTest, AnsweredWhenEveryDetailAskedIsFilledIn) {
  AnswerStatus('G');
  EXPECT_FALSE(Getrouwd().HasInput());
  Edit(Married("heleJaarVraag.cAntwoord"), "J");
  EXPECT_FALSE(Getrouwd().HasInput());  // the joint address is open
  JointAddress("J");                    // prefilled with the whole year
  EXPECT_TRUE(Getrouwd().HasInput());
  Edit(Married("adresPeriode.dmTot"), "30-09");
  EXPECT_FALSE(Getrouwd().HasInput());  // the divorce question is open
  Divorce("J");
  EXPECT_FALSE(Getrouwd().HasInput());  // its date is open
  Divorce("J", "15-10-2013");
  EXPECT_TRUE(Getrouwd().HasInput());
}

TEST_F(MarriageTest, NotMarriedAllYearContradictsAPeriodOfTheWholeYear) {
  MarriedFrom("01-01");
  EXPECT_TRUE(Truth(Married("ERRHuwelijksConflict()")));
  Edit(Married("getrouwdPeriode.dmVan"), "02-01");
  EXPECT_FALSE(Truth(Married("ERRHuwelijksConflict()")));
  Edit(Married("getrouwdPeriode.dmVan"), "01-01");
  Edit(Married("heleJaarVraag.cAntwoord"), "J");  // the period is kept but not asked
  EXPECT_FALSE(Truth(Married("ERRHuwelijksConflict()")));
}

// The date of the divorce request lies from 1-1-2008 up to 31-12-2013.
struct RequestDateCase {
  const char* name;
  const char* date;
  bool outOfRange;
};

class RequestDateTest : public MarriageTest,
                        public ::testing::WithParamInterface<RequestDateCase> {};

TEST_P(RequestDateTest, TheRequestDateLiesInTheLastFiveYears) {
  WholeYear("J");
  JointAddress("N");
  Divorce("J", GetParam().date);
  EXPECT_EQ(Truth(Married("scheidingsVerzoekDatum.ERRNietInRange()")), GetParam().outOfRange);
  // A date kept while no request is made is never out of range.
  Divorce("N");
  EXPECT_FALSE(Truth(Married("scheidingsVerzoekDatum.ERRNietInRange()")));
}

INSTANTIATE_TEST_SUITE_P(Marriage, RequestDateTest,
                         ::testing::Values(RequestDateCase{"LastDayOf2007", "31-12-2007", true},
                                           RequestDateCase{"NewYear2008", "01-01-2008", false},
                                           RequestDateCase{"LastDayOfTheTaxYear", "31-12-2013",
                                                           false},
                                           RequestDateCase{"NewYear2014", "01-01-2014", true},
                                           RequestDateCase{"NoDate", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Married for part of the year, and the marriage period within it.
struct PartYearCase {
  const char* name;
  void (*answer)(MarriageTest&);
  bool partYear;
  const char* start;  // "DDMM", "" for empty
  const char* end;
};

class PartYearTest : public MarriageTest, public ::testing::WithParamInterface<PartYearCase> {};

TEST_P(PartYearTest, PartOfTheYearAndThePeriod) {
  GetParam().answer(*this);
  EXPECT_EQ(Getrouwd().IsPartYearMarriage(), GetParam().partYear);
  EXPECT_EQ(Getrouwd().PeriodStart().Text(), GetParam().start);
  EXPECT_EQ(Getrouwd().PeriodEnd().Text(), GetParam().end);
}

void DivorceAfterAddressEnded(MarriageTest& p, const char* date) {
  p.WholeYear("J");
  p.JointAddress("J");
  p.Edit(Married("adresPeriode.dmTot"), "30-09");
  p.Divorce("J", date);
}

INSTANTIATE_TEST_SUITE_P(
    Marriage, PartYearTest,
    ::testing::Values(
        PartYearCase{"MarriedAllYear",
                     [](MarriageTest& p) {
                       p.WholeYear("J");
                       p.JointAddress("J");
                     },
                     false, "0101", "3112"},
        // Married from April, no joint address, no divorce request.
        PartYearCase{"MarriedFromApril",
                     [](MarriageTest& p) {
                       p.MarriedFrom("01-04");
                       p.JointAddress("N");
                       p.Divorce("N");
                     },
                     true, "0104", "3112"},
        // Married and at a joint address, both from after 1 January: the earlier start counts.
        PartYearCase{"JointAddressBeforeTheMarriage",
                     [](MarriageTest& p) {
                       p.MarriedFrom("01-04");
                       p.JointAddress("J");
                       p.Edit(Married("adresPeriode.dmVan"), "01-03");
                       p.Edit(Married("adresPeriode.dmTot"), "31-12");
                     },
                     true, "0103", "3112"},
        PartYearCase{"MarriedFromJanuaryWithALaterAddress",
                     [](MarriageTest& p) {
                       p.MarriedFrom("01-01", "30-11");
                       p.JointAddress("J");
                       p.Edit(Married("adresPeriode.dmVan"), "01-03");
                       p.Edit(Married("adresPeriode.dmTot"), "30-11");
                       p.Divorce("N");
                     },
                     false, "0101", "3112"},
        // A divorce request in the year ends the marriage at its date, or with the joint address
        // when that ended later.
        PartYearCase{"DivorceRequestInOctober",
                     [](MarriageTest& t) { DivorceAfterAddressEnded(t, "15-10-2013"); }, true,
                     "0101", "1510"},
        PartYearCase{"DivorceRequestInSeptember",
                     [](MarriageTest& t) { DivorceAfterAddressEnded(t, "15-09-2013"); }, true,
                     "0101", "3009"},
        PartYearCase{"DivorceRequestTheYearBefore",
                     [](MarriageTest& t) { DivorceAfterAddressEnded(t, "15-10-2012"); }, true,
                     "0101", "3009"},
        PartYearCase{"DivorceRequestWithoutADate",
                     [](MarriageTest& t) { DivorceAfterAddressEnded(t, ""); }, false, "0101", ""},
        PartYearCase{"DivorceRequestAfterTheYear",
                     [](MarriageTest& t) { DivorceAfterAddressEnded(t, "15-03-2014"); }, false,
                     "0101", "3009"},
        // Without a joint address the request counts when it is dated in the year.
        PartYearCase{"NoJointAddressDivorceInTheYear",
                     [](MarriageTest& p) {
                       p.WholeYear("J");
                       p.JointAddress("N");
                       p.Divorce("J", "01-06-2013");
                     },
                     true, "0101", "0106"},
        PartYearCase{"NoJointAddressDivorceTheYearBefore",
                     [](MarriageTest& p) {
                       p.WholeYear("J");
                       p.JointAddress("N");
                       p.Divorce("J", "01-06-2012");
                     },
                     false, "0101", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
