// The income-dependent health-insurance contribution levied through the assessment: the days of
// liability, the limits, the base and the contribution, the page that asks for the income and the
// balance against a contribution already assessed. The 2013 figures: maximum contribution income
// 50,853, rate 5.65 %.
#include <string>

#include "calculation/Overview.h"
#include "calculation/zvw/Zvw.h"
#include "calculation/zvw/ZvwChildren.h"
#include "calculation/zvw/ZvwFigures.h"
#include "calculation/zvw/ZvwOverview.h"
#include "core/gom/ComponentRegistry.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

// Turns a case-table text into a number value. An empty text gives an unanswered number of that
// kind rather than a parsed zero, so "" in the tables below stands for a field left open.
GomValue Amount(const char* text) {
  return *text == '\0' ? GomValue::WithKind(ValueKind::Number)
                       : GomValue::FromTextAs(text, ValueKind::Number);
}
// Same as Amount for full dates written "dd-mm-yyyy". An empty text leaves the date unanswered, as
// in the case with an unknown liability start.
GomValue Day(const char* text) {
  return *text == '\0' ? GomValue::WithKind(ValueKind::Date)
                       : GomValue::FromTextAs(text, ValueKind::Date);
}
// Same for day-months written "ddmm", so "0103" is 1 March and "3105" is 31 May. Empty leaves the
// service bound unanswered.
GomValue DayMonth(const char* text) {
  return *text == '\0' ? GomValue::WithKind(ValueKind::DayMonth)
                       : GomValue::FromTextAs(text, ValueKind::DayMonth);
}
// Renders a value through the fixture's own formatting. The expectations below show an empty value
// coming out as "" and truth values as "true" or "false".
std::string Figure(const GomValue& value) { return CalculationTest::Figure(value); }

// --- the arithmetic ------------------------------------------------------------------------------

struct DaysCase {
  // Shown by SCOPED_TRACE, so a failing row names itself.
  const char* name;
  // An empty text is read as a whole year (360), and a value above 360 is cut to 360, as the third
  // and fourth rows show.
  const char* liableDays;
  const char* start;  // the liability period
  const char* end;
  const char* militaryStart;  // day-months of the service
  const char* militaryEnd;
  // The expected count as text. It is "" when the period cannot be placed, as in the last row,
  // where the start is unknown.
  const char* expected;
};

// Military service only subtracts the days it shares with the liability period, and months count
// as 30 days. For example, the service 1-3 up to 31-5 removes 3 months x 30 = 90 from 360, leaving
// 270.
TEST(ZvwFiguresTest, ContributionDaysLeaveOutTheMilitaryServiceWithinTheLiability) {
  const DaysCase cases[] = {
      {"whole year, no service", "360", "01-01-2013", "31-12-2013", "", "", "360"},
      {"part of the year, no service", "180", "01-07-2013", "31-12-2013", "", "", "180"},
      {"days unknown count as a whole year", "", "01-01-2013", "31-12-2013", "", "", "360"},
      {"above 360", "365", "01-01-2013", "31-12-2013", "", "", "360"},
      // Service 1-3 up to 1-6 (the day after 31-5): 90 days.
      {"whole year, three months of service", "360", "01-01-2013", "31-12-2013", "0103", "3105",
       "270"},
      {"whole year, all year in service", "360", "01-01-2013", "31-12-2013", "0101", "3112", "0"},
      {"service covers the whole liability", "180", "01-07-2013", "31-12-2013", "0101", "3112",
       "0"},
      {"service ended before the liability", "180", "01-07-2013", "31-12-2013", "0102", "3105",
       "180"},
      {"service began after the liability", "179", "01-01-2013", "30-06-2013", "0107", "3112",
       "179"},
      // Inside the period: 179 less 1-3 up to 1-4 (30).
      {"service inside the liability", "179", "01-01-2013", "30-06-2013", "0103", "3103", "149"},
      // Began first: 300 less 1-3 (the start) up to 1-6 (90).
      {"service began before the liability", "300", "01-03-2013", "31-12-2013", "0101", "3105",
       "210"},
      // Ran beyond the end: 179 less 1-5 up to the end 30-6 itself (59).
      {"service ran beyond the liability", "179", "01-01-2013", "30-06-2013", "0105", "3112",
       "120"},
      {"a liability start unknown", "179", "", "30-06-2013", "0103", "3103", ""},
  };
  // The rows share no tree state, since ContributionDays is called as a plain function with its
  // five inputs.
  for (const DaysCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The braced list fills the inputs in a fixed order: liable days, start, end, service start,
    // service end. Swapping start and end silently changes the case.
    const GomValue days =
        zvw::ContributionDays({Amount(c.liableDays), Day(c.start), Day(c.end),
                               DayMonth(c.militaryStart), DayMonth(c.militaryEnd)});
    EXPECT_EQ(Figure(days), c.expected);
    // The result must stay a count. If it were marked as money, it could be rounded as an amount
    // further on.
    EXPECT_FALSE(days.IsAmount());  // a count, never rounded as money
  }
}

struct LimitCase {
  const char* name;
  // Passed as a whole number, separate from the texts, so the half-year row can use 50,001 to make
  // the halving leave a fraction.
  long yearMaximum;
  const char* days;
  const char* maximum;  // MaximumForDays
  // The income entered before the correction. An empty total with a correction gives a remainder
  // below zero, as in the last row.
  const char* total;    // the contribution income and the correction entered
  const char* correction;
  // Rounded down, also below zero: (0 - 1,001) x 90 / 360 = -250.25 becomes -251, not -250.
  const char* prorated;  // ProratedIncome
};

// Both the maximum and the income scale by days / 360 and are cut to whole euros downwards. For
// example, 50,853 x 270 / 360 = 38,139.75 gives 38,139. Zero days gives 0, and unknown days leave
// both results empty.
TEST(ZvwFiguresTest, TheMaximumAndTheIncomeFollowTheDays) {
  const LimitCase cases[] = {
      {"whole year", 50853, "360", "50853", "25000", "", "25000"},
      // 50,001 x (180 / 360) = 25,000.5; 30,000 - 2,000 = 28,000 x 180 / 360.
      {"half a year", 50001, "180", "25000", "30000", "2000", "14000"},
      // 50,853 x 0.75 = 38,139.75; 10,001 x 270 / 360 = 7,500.75.
      {"270 days", 50853, "270", "38139", "10001", "", "7500"},
      {"no days", 50853, "0", "0", "10000", "", "0"},
      {"days unknown", 50853, "", "", "10000", "", ""},
      // Only a correction: what remains is below 0 and rounds down.
      {"correction above the income", 50853, "90", "12713", "", "1001", "-251"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One days value feeds both calls, so a row checks the maximum and the pro-rated income for
    // the same period.
    const GomValue days = Amount(c.days);
    EXPECT_EQ(Figure(zvw::MaximumForDays(c.yearMaximum, days)), c.maximum);
    EXPECT_EQ(Figure(zvw::ProratedIncome(Amount(c.total), Amount(c.correction), days)), c.prorated);
  }
}

struct LimitedCase {
  const char* name;
  bool accepted;
  // The income after the entered reduction. It is only used when the reduction is accepted.
  const char* afterReduction;
  const char* prorated;
  const char* reduced;
  // The base after the choice and after clamping it between 0 and the maximum of 50,853.
  const char* limited;
  // Which limit the row expects IncomeLimitCase to report for the reduced and the pro-rated
  // income.
  zvw::IncomeLimit limit;
};

// LimitedIncome takes the reduced income when the reduction is accepted, otherwise the pro-rated
// one, then clamps it to [0, 50,853]. For example, an accepted -500 becomes 0 and 60,000 becomes
// 50,853. Empty inputs stay empty.
TEST(ZvwFiguresTest, TheIncomeIsLimitedToZeroTheDaysAndTheMaximum) {
  using enum zvw::IncomeLimit;
  const LimitedCase cases[] = {
      {"within every limit", true, "25000", "25000", "25000", "25000", kNone},
      {"the reduction accepted", true, "20000", "25000", "20000", "20000", kNone},
      // The reduction refused: the pro-rated income counts, below what was entered.
      {"the reduction refused", false, "30000", "25000", "32000", "25000", kProrated},
      {"below 0", true, "-500", "0", "-500", "0", kAtLeastZero},
      {"above the maximum", true, "60000", "60000", "60000", "50853", kMaximum},
      {"nothing", true, "", "", "", "", kNone},
  };
  for (const LimitedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted flag decides between the two incomes before any clamping. That is why the
    // refused row yields the pro-rated 25,000 although 30,000 was entered.
    EXPECT_EQ(
        Figure(zvw::LimitedIncome(c.accepted, Amount(c.afterReduction), Amount(c.prorated), 50853)),
        c.limited);
    // The case is judged from the reduced figure against the pro-rated one and the maximum. It is
    // independent of the accepted flag passed to LimitedIncome.
    EXPECT_EQ(zvw::IncomeLimitCase(Amount(c.reduced), Amount(c.prorated), 50853), c.limit);
  }
}

// --- the page and the overview in the product's tree ---------------------------------------------

class ZvwTest : public CalculationTest {
 protected:
  // Builds the path of a field on a person's box-1 income page, for example
  // "/partner.box1.loon...".
  static std::string Box1(std::string_view person, std::string_view path) {
    return "/" + std::string(person) + ".box1." + std::string(path);
  }
  // Ticks the kind of income on the box-1 page (the shared question and the person's own).
  static void Had(std::string_view person, std::string_view kind) {
    // The shared question always lives under the filer ("aangever"). A partner's income therefore
    // needs the filer's question ticked as well as the partner's own check.
    Edit("/aangever.box1." + std::string(kind) + "Vraag.bGeselecteerd", "J");
    Edit(Box1(person, std::string(kind) + "Check.bGeselecteerd"), "J");
  }
  // A profit as an entrepreneur: the entrepreneur's allowance refused, so only the MKB exemption
  // of 14 % comes off.
  static void Profit(std::string_view person, std::string_view amount) {
    // The 14 % exemption makes a profit of 10,000 count as 8,600, as the tests for the page and
    // the overview expect.
    Had(person, "winstOnderneming");
    Edit(Box1(person, "inkomenZakelijk.winst.winstAlsOndernemer.wBedrag"), amount);
    // Answering N to the entrepreneur's question keeps the allowance off, so the exemption is the
    // only thing deducted.
    Edit(Box1(person,
              "inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf.zelfstandigenVraag."
              "cAntwoord"),
         "N");
  }
  static void ForeignWages(std::string_view person, std::string_view amount) {
    // Both kinds are ticked: the foreign-wages amount sits below the general wages page.
    Had(person, "loon");
    Had(person, "loonBuitenland");
    Edit(Box1(person, "loon.loonBuitenland.wBedragWerk"), amount);
  }
  // Income from other work is the plain way used throughout to give the page something besides
  // withheld wages.
  static void OtherWork(std::string_view person, std::string_view amount) {
    Had(person, "inkomenOverigWerk");
    Edit(Box1(person, "inkomenZakelijk.overigWerk.opbrengsten.wBedrag"), amount);
  }
  static void Alimony(std::string_view person, std::string_view amount) {
    Had(person, "inkomenOverig");
    Edit(Box1(person, "inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag"), amount);
  }
  // Records a contribution already assessed. As with Had, the shared question is on the filer and
  // the check and amount are on the person.
  static void ContributionAssessed(std::string_view person, std::string_view amount) {
    Edit("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J");
    Edit("/" + std::string(person) + ".oversit.teVerrekenBedragenCheck.bGeselecteerd", "J");
    Edit("/" + std::string(person) +
             ".oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.bijdrageZVW.wBedrag",
         amount);
  }
  // Answers a field on the person's own contribution page, for example "winstZvwVraag.cAntwoord".
  static void Page(std::string_view person, std::string_view path, std::string_view text) {
    Edit("/" + std::string(person) + ".zvw." + std::string(path), text);
  }

  // Reads a derived member of the page by calling it, hence the trailing "()". The default person
  // is the filer.
  static GomValue Zvw(std::string_view member, std::string_view person = "aangever") {
    return Read("/" + std::string(person) + ".zvw." + std::string(member) + "()");
  }
  // Reads the overview that computes the base and the contribution due.
  static GomValue Overview(std::string_view member, std::string_view person = "aangever") {
    return Read("/" + std::string(person) + ".overzicht.overzichtZvw." + std::string(member) +
                "()");
  }
  // Reads the second overview, which sets the contribution due against what was assessed.
  static GomValue Balance(std::string_view member, std::string_view person = "aangever") {
    return Read("/" + std::string(person) + ".overzicht.overzZvw." + std::string(member) + "()");
  }
  // Typed access to the filer's page, for applicability and for the questions as objects.
  CZvw& FilerPage() { return Filer().Zvw(); }
  COverzichtZvw& FilerOverview() { return Filer().Overzicht().OverzichtZvw(); }
};

// The partner's page is a separate component with every question of its own. It does not point at
// the filer's.
TEST_F(ZvwTest, EveryPersonHasAPageOfTheirOwn) {
  EXPECT_NE(ComponentIndex("/aangever.zvw"), ComponentIndex("/partner.zvw"));
  for (const char* child :
       {"militairZvwVraag", "militairPeriodeZvw", "alimentatieZvwVraag", "winstZvwVraag",
        "winstZvw", "winstAlsDeelvisserVraag", "winstAlsDeelvisser",
        "inkomenNietSocialeStelselVraag", "inkomenCorrectie", "inkomenVermindering",
        "buitenlandLoonGeenZvwIngehoudenVraag", "buitenlandLoonGeenZvwInhouding"}) {
    // The index is checked against 0 for each child. Streaming the child's name makes a missing
    // one identifiable.
    EXPECT_GE(ComponentIndex("/partner.zvw." + std::string(child)), 0) << child;
  }
}

// Withheld wages alone leave nothing to levy on the assessment. The page, its derived fields and
// the overview all stay empty or closed.
TEST_F(ZvwTest, OnlyWagesGiveNoPage) {
  SingleDone("01-05-1970");
  Wages("aangever", {"30000"});
  EXPECT_FALSE(FilerPage().IsApplicable());
  EXPECT_TRUE(Zvw("BERLoonZvwIRTMaximum").IsEmpty());
  EXPECT_EQ(Figure(Zvw("OntvinkLoon")), "");
  EXPECT_FALSE(FilerOverview().IsApplicable());
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "");
}

struct WagesCase {
  const char* name;
  const char* wages;
  bool applies;
  const char* ber;
};

// Other work of 5,000 is added so the page has a reason to open. Only the withheld wages then
// decide whether it closes.
TEST_F(ZvwTest, ThePageClosesWhenTheWithheldWagesReachTheMaximum) {
  const WagesCase cases[] = {
      {"below", "50852", true, "N"},
      {"equal", "50853", false, "J"},  // strictly below keeps it open
      {"above", "60000", false, "J"},
  };
  for (const WagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's tree keeps earlier edits, so each row starts from a fresh tree.
    ResetTree();
    SingleDone("01-05-1970");
    Wages("aangever", {c.wages});
    OtherWork("aangever", "5000");
    EXPECT_EQ(FilerPage().IsApplicable(), c.applies);
    // The flag reads "J" when the wages reach the maximum and "N" while they stay below it.
    EXPECT_EQ(Zvw("BERLoonZvwIRTMaximum").Text(), c.ber);
  }
}

// A birth date inside the tax year shortens the liability, so the threshold becomes the pro-rated
// maximum and not 50,853.
TEST_F(ZvwTest, ForPartOfTheYearTheWagesAreTestedAgainstThePartOfTheMaximum) {
  // Born in July: 180 days, so the page stays open below 50,853 x 180 / 360 = 25,426.5.
  const WagesCase cases[] = {
      {"below", "25426", true, "N"},
      {"above", "25427", false, "J"},
  };
  for (const WagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone("01-07-2013");
    Wages("aangever", {c.wages});
    OtherWork("aangever", "1000");
    EXPECT_EQ(FilerPage().IsApplicable(), c.applies);
    EXPECT_EQ(Zvw("BERLoonZvwIRTMaximum").Text(), c.ber);
  }
}

// Whether the page applies follows the answers on the special-situations page. An empty field in a
// row skips that edit entirely.
TEST_F(ZvwTest, OnlyPersonsInsuredForLongTermCareHaveAPage) {
  const struct {
    const char* name;
    const char* onlyPremiums;
    const char* careInsured;
    bool applies;
  } cases[] = {
      {"only the premiums asked", "J", "", true},
      {"insured for long-term care", "N", "J", true},
      {"not insured for long-term care", "N", "N", false},
      {"the special situations unanswered", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone("01-05-1970");
    OtherWork("aangever", "5000");
    Edit("/aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J");
    Edit("/aangever.oversit.bijzondereSituatiesCheck.bGeselecteerd", "J");
    const std::string situations = "/aangever.oversit.bijzondereSituaties.";
    // The care question is only answered together with its preceding question, which is set to
    // "J".
    if (*c.onlyPremiums != '\0') Edit(situations + "alleenPVVraag.cAntwoord", c.onlyPremiums);
    if (*c.careInsured != '\0') {
      Edit(situations + "prmVolk.verzekerdAowAnwVraag.cAntwoord", "J");
      Edit(situations + "prmVolk.verzekerdAWBZVraag.cAntwoord", c.careInsured);
    }
    EXPECT_EQ(FilerPage().IsApplicable(), c.applies);
  }
}

// The partner's page depends on the answer to the joint-request question. Answering N closes the
// page and clears the wages flag, which was computed for the partner.
TEST_F(ZvwTest, ThePartnersPageBelongsToAJointRequestOnly) {
  CoupleDone("01-05-1970", "01-05-1972");
  OtherWork("partner", "5000");
  EXPECT_TRUE(Partner().Zvw().IsApplicable());
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
  EXPECT_FALSE(Partner().Zvw().IsApplicable());
  EXPECT_TRUE(Zvw("BERLoonZvwIRTMaximum", "partner").IsEmpty());
}

// The questions form a chain. Each block opens only once the previous answer is in, and the order
// of edits here follows that chain.
TEST_F(ZvwTest, TheQuestionsOpenStepByStep) {
  SingleDone("01-05-1970");
  Wages("aangever", {"20000"});
  Profit("aangever", "10000");
  ASSERT_TRUE(FilerPage().IsApplicable());
  // 20,000 in wages plus 10,000 x 86 % = 28,600.
  EXPECT_EQ(Figure(Zvw("OntvinkLoon")), "28600");  // 20,000 + 10,000 less 14 %
  // The profit question first: the rest waits for its answer.
  EXPECT_TRUE(FilerPage().WinstZvwVraag().IsApplicable());
  EXPECT_FALSE(Zvw("VISBlok1").IsTrue());
  EXPECT_FALSE(FilerPage().MilitairZvwVraag().IsApplicable());
  Page("aangever", "winstZvwVraag.cAntwoord", "N");
  EXPECT_TRUE(Zvw("VISBlok1").IsTrue());
  EXPECT_FALSE(FilerPage().WinstZvw().IsApplicable());
  // Wages open the military question; the fifth block waits for it.
  EXPECT_TRUE(FilerPage().MilitairZvwVraag().IsApplicable());
  EXPECT_FALSE(Zvw("VISBlok5").IsTrue());
  EXPECT_FALSE(FilerPage().InkomenNietSocialeStelselVraag().IsApplicable());
  // A "J" alone does not open the fifth block. Both bounds of the period must be filled first.
  Page("aangever", "militairZvwVraag.cAntwoord", "J");
  EXPECT_TRUE(FilerPage().MilitairPeriodeZvw().IsApplicable());
  EXPECT_FALSE(Zvw("VISBlok5").IsTrue());
  Page("aangever", "militairPeriodeZvw.dmVan", "0103");
  Page("aangever", "militairPeriodeZvw.dmTot", "3105");
  EXPECT_TRUE(Zvw("VISBlok5").IsTrue());
  EXPECT_TRUE(FilerPage().WinstAlsDeelvisserVraag().IsApplicable());
  EXPECT_TRUE(FilerPage().InkomenNietSocialeStelselVraag().IsApplicable());
  // Closed because this return has no alimony. The foreign-wages question after it is closed
  // because there are no foreign wages.
  EXPECT_FALSE(FilerPage().AlimentatieZvwVraag().IsApplicable());  // no alimony
  EXPECT_FALSE(FilerPage().BuitenlandLoonGeenZvwIngehoudenVraag().IsApplicable());
  // A correction always, a reduction only for part of a year.
  Page("aangever", "inkomenNietSocialeStelselVraag.cAntwoord", "J");
  EXPECT_TRUE(FilerPage().InkomenCorrectie().IsApplicable());
  EXPECT_FALSE(FilerPage().InkomenVermindering().IsApplicable());
}

// A service from 1 January counts as the whole year for both 31 and 30 December, but not for 29
// December. The whole-year case closes both the overview and the fifth block.
TEST_F(ZvwTest, AMilitaryPeriodOfTheWholeYearClosesTheOverview) {
  const struct {
    const char* to;
    bool whole;
  } cases[] = {{"3112", true}, {"3012", true}, {"2912", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    ResetTree();
    SingleDone("01-05-1970");
    Wages("aangever", {"20000"});
    OtherWork("aangever", "5000");
    Page("aangever", "militairZvwVraag.cAntwoord", "J");
    Page("aangever", "militairPeriodeZvw.dmVan", "0101");
    Page("aangever", "militairPeriodeZvw.dmTot", c.to);
    EXPECT_EQ(Read("/aangever.zvw.militairPeriodeZvw.VISHeleJaarMilitair()").IsTrue(), c.whole);
    EXPECT_EQ(FilerOverview().IsApplicable(), !c.whole);
    EXPECT_EQ(Zvw("VISBlok5").IsTrue(), !c.whole);
  }
}

// The period checks compare the stored dates with the birth date. Answering N clears the stored
// start, and an empty start raises no error.
TEST_F(ZvwTest, TheMilitaryDatesAreCheckedAgainstTheBirthDate) {
  SingleDone("01-05-1970");
  Wages("aangever", {"20000"});
  OtherWork("aangever", "5000");
  Page("aangever", "militairZvwVraag.cAntwoord", "J");
  Page("aangever", "militairPeriodeZvw.dmVan", "0101");
  Page("aangever", "militairPeriodeZvw.dmTot", "3112");
  CMilitairPeriodeZvw& period = FilerPage().MilitairPeriodeZvw();
  EXPECT_FALSE(period.ERRVanDatumVoorGeboortedatum().IsTrue());
  EXPECT_FALSE(period.ERRTotDatumOpOfNa65eVerjaardag().IsTrue());
  // The checks hold on what is stored, also once the question is answered N.
  Page("aangever", "militairZvwVraag.cAntwoord", "N");
  // The stored start is cleared by the N answer and not just hidden, so later checks see an empty
  // field.
  EXPECT_TRUE(period.Van().IsEmpty());
  EXPECT_FALSE(period.ERRVanDatumVoorGeboortedatum().IsTrue());
}

// Each person's service is held against that person's own birth date, whoever is the current
// person when the check is asked: a partner born in the tax year whose service starts on 1
// January, and a filer who turns 65 on 1 May with a service up to the end of the year.
TEST_F(ZvwTest, TheMilitaryDatesAreCheckedAgainstTheBirthDateOfThePeriodsOwnPerson) {
  // The filer is born 1 May 1948 and turns 65 during the tax year. The partner is born 15 March
  // 2013, after the service start of 1 January.
  CoupleDone("01-05-1948", "15-03-2013");
  for (const char* person : {"aangever", "partner"}) {
    OtherWork(person, "5000");  // the pages apply
    Page(person, "militairPeriodeZvw.dmVan", "0101");
    Page(person, "militairPeriodeZvw.dmTot", "3112");
  }
  // Reads a check on a given person's period by path, independent of which person the host treats
  // as current.
  const auto check = [](const char* person, const char* member) {
    return Read("/" + std::string(person) + ".zvw.militairPeriodeZvw." + member + "()").IsTrue();
  };
  for (const Person current : {Person::kTaxpayer, Person::kPartner}) {
    SCOPED_TRACE(current == Person::kPartner ? "the partner current" : "the filer current");
    // Switches the person the host treats as current. The checks below must give the same outcome
    // for both settings.
    host->person = current;
    EXPECT_FALSE(check("aangever", "ERRVanDatumVoorGeboortedatum"));
    EXPECT_TRUE(check("partner", "ERRVanDatumVoorGeboortedatum")) << "born on 15 March";
    EXPECT_TRUE(check("aangever", "ERRTotDatumOpOfNa65eVerjaardag")) << "65 on 1 May";
    EXPECT_FALSE(check("partner", "ERRTotDatumOpOfNa65eVerjaardag"));
  }
  // The partner's service from the birthday on is in order, whoever asks.
  Page("partner", "militairPeriodeZvw.dmVan", "1503");
  for (const Person current : {Person::kTaxpayer, Person::kPartner}) {
    host->person = current;
    EXPECT_FALSE(check("partner", "ERRVanDatumVoorGeboortedatum"));
  }
}

// The foreign wages without withheld contribution may equal the foreign wages but not exceed them.
// At 8,000 this passes, and one euro more raises the error.
TEST_F(ZvwTest, ForeignWagesWithoutContributionCannotExceedTheForeignWages) {
  SingleDone("01-05-1970");
  ForeignWages("aangever", "8000");
  Page("aangever", "militairZvwVraag.cAntwoord", "N");  // not asked: no domestic wages
  ASSERT_TRUE(Zvw("VISBlok5").IsTrue());
  ASSERT_TRUE(FilerPage().BuitenlandLoonGeenZvwIngehoudenVraag().IsApplicable());
  Page("aangever", "buitenlandLoonGeenZvwIngehoudenVraag.cAntwoord", "J");
  Page("aangever", "buitenlandLoonGeenZvwInhouding.wBedrag", "8000");
  EXPECT_FALSE(Zvw("ERRBuitenlandLoonGeenZvwInhoudingTeHoog").IsTrue());
  // The accepted amount carries through to the overview's line for foreign wages without withheld
  // contribution.
  EXPECT_EQ(Figure(Overview("BuitenlandTegenwoordigGeenZvw")), "8000");
  Page("aangever", "buitenlandLoonGeenZvwInhouding.wBedrag", "8001");
  EXPECT_TRUE(Zvw("ERRBuitenlandLoonGeenZvwInhoudingTeHoog").IsTrue());
}

// The worked example: wages 30,000, profit 25,000 (as entered), whole year.
TEST_F(ZvwTest, TheRoomAboveTheWithheldWagesLimitsTheBase) {
  SingleDone("01-05-1970");
  Wages("aangever", {"30000"});
  OtherWork("aangever", "25000");
  ASSERT_TRUE(FilerOverview().IsApplicable());
  EXPECT_EQ(Figure(Overview("QQQXRZvwPlichtdagen")), "360");
  EXPECT_EQ(Figure(Overview("MaximuminkomenBijdrageZvw")), "50853");
  EXPECT_EQ(Overview("TXTAfgeleid").Text(), "");
  EXPECT_EQ(Figure(Overview("LoonZvw")), "30000");
  EXPECT_EQ(Figure(Overview("InkOverigZvw")), "25000");
  // With a single income source the subtotal equals that income, and its line is kept hidden.
  EXPECT_EQ(Figure(Overview("DispSubtotaalInkomen")), "25000");
  EXPECT_EQ(Figure(Overview("VISSubtotaalInkomen")), "false");
  EXPECT_EQ(Figure(Overview("Heffingsruimte")), "20853");
  EXPECT_EQ(Figure(FilerOverview().LimitedIncome()), "25000");
  EXPECT_EQ(FilerOverview().IncomeLimitCase(), 0);
  EXPECT_EQ(Figure(Overview("VISLoonZvw")), "true");
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "20853");
  // 20,853 x 5.65 % = 1,178.1945.
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "1178");
  EXPECT_EQ(Figure(Overview("TXTpercZvw")), "0.0565");
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenBegrensd")), "");
  EXPECT_EQ(Overview("TXTMinMaxAfgeleid").Text(), "");
}

// Without withheld wages the room is the whole maximum. The income of 60,000 is limited to 50,853,
// and the note shows the maximum.
TEST_F(ZvwTest, IncomeAboveTheMaximumIsLimitedToIt) {
  SingleDone("01-05-1970");
  OtherWork("aangever", "60000");
  ASSERT_TRUE(FilerOverview().IsApplicable());
  EXPECT_EQ(Figure(Overview("LoonZvw")), "");  // no wages
  EXPECT_EQ(Figure(Overview("Heffingsruimte")), "50853");
  EXPECT_EQ(FilerOverview().IncomeLimitCase(), 3);
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenBegrensd")), "50853");
  // The amount as the wordings write it (the test program's currency text and thousands dot).
  EXPECT_EQ(Overview("TXTMinMaxAfgeleid").Text(),
            "(maximaal EUR\xA0"
            "50.853)");
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "50853");
  // 50,853 x 5.65 % = 2,873.1945.
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "2873");
}

// A profit entered on the page counts with the withheld wages: 20,000 + 3,000 = 23,000. It is
// taken off the taxable profit, so 8,600 - 3,000 = 5,600 remains to levy, well inside a room of
// 50,853 - 23,000 = 27,853.
TEST_F(ZvwTest, AProfitEnteredOnThePageCountsWithTheWages) {
  SingleDone("01-05-1970");
  Wages("aangever", {"20000"});
  Profit("aangever", "10000");  // taxable 8,600
  Page("aangever", "winstZvwVraag.cAntwoord", "J");
  Page("aangever", "winstZvw.wBedrag", "3000");
  EXPECT_EQ(Figure(Zvw("WinstZvwTotaal")), "3000");
  // The page's total also reaches the calculation's own field, read through FilerCalc.
  EXPECT_EQ(Figure(FilerCalc("BijdrageZVW")), "3000");
  EXPECT_EQ(Figure(Overview("LoonZvw")), "23000");
  EXPECT_EQ(Figure(Overview("WinstUitOnderneming")), "8600");
  EXPECT_EQ(Figure(Overview("DispTotaalInkomen")), "5600");
  EXPECT_EQ(Figure(Overview("Heffingsruimte")), "27853");
  // 5,600 x 5.65 % = 316.4.
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "316");
}

// Wages of 45,000 plus an entered profit of 5,852 make 50,852, one below the maximum, so
// everything stays open. One euro more reaches the maximum.
TEST_F(ZvwTest, WagesAndTheProfitEnteredAtTheMaximumLeaveNothingToLevy) {
  SingleDone("01-05-1970");
  Wages("aangever", {"45000"});
  Profit("aangever", "10000");
  Page("aangever", "winstZvwVraag.cAntwoord", "J");
  Page("aangever", "winstZvw.wBedrag", "5852");
  EXPECT_EQ(Figure(Zvw("LoonZvwWetTeHoog")), "false");  // 50,852
  EXPECT_TRUE(Zvw("VISBlok1").IsTrue());
  EXPECT_TRUE(FilerOverview().IsApplicable());
  // 50,853 reaches the whole year's maximum: the rest of the page and the overview close.
  Page("aangever", "winstZvw.wBedrag", "5853");
  EXPECT_EQ(Figure(Zvw("LoonZvwWetTeHoog")), "true");
  EXPECT_EQ(Zvw("BERLoonZvwIRTMaximum").Text(), "J");
  EXPECT_FALSE(Zvw("VISBlok1").IsTrue());
  EXPECT_FALSE(FilerPage().MilitairZvwVraag().IsApplicable());
  EXPECT_FALSE(FilerOverview().IsApplicable());
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "");
  // The balance overview closes too, since the return was set up without an assessed contribution.
  EXPECT_FALSE(Filer().Overzicht().OverzZvw().IsApplicable());
}

// Alimony counts as contribution income only when the question is answered N. "J" sets the line to
// 0, and no answer leaves it empty.
TEST_F(ZvwTest, AlimonyAnsweredJAddsNothingAndUnansweredLeavesTheLineEmpty) {
  SingleDone("01-05-1970");
  Alimony("aangever", "6000");
  ASSERT_TRUE(FilerPage().AlimentatieZvwVraag().IsApplicable());
  EXPECT_EQ(Figure(Overview("PerAlimentZvw")), "");
  // Reads 0 here and "" after the answer N below.
  EXPECT_EQ(Figure(Overview("BuitenlandTegenwoordigGeenZvw")), "0");  // nothing else filled
  Page("aangever", "alimentatieZvwVraag.cAntwoord", "J");
  EXPECT_EQ(Figure(Overview("PerAlimentZvw")), "0");
  Page("aangever", "alimentatieZvwVraag.cAntwoord", "N");
  EXPECT_EQ(Figure(Overview("PerAlimentZvw")), "6000");
  EXPECT_EQ(Figure(Overview("BuitenlandTegenwoordigGeenZvw")), "");
  // 6,000 x 5.65 % = 339.
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "339");
}

// Born 1 July 2013, so the pro-rated income is 20,000 x 180 / 360 = 10,000. A reduction is only
// accepted when what remains does not exceed that.
TEST_F(ZvwTest, AReductionIsAcceptedOnlyDownToTheProratedIncome) {
  // Born in July: liable for 180 days.
  SingleDone("01-07-2013");
  OtherWork("aangever", "20000");
  Page("aangever", "inkomenNietSocialeStelselVraag.cAntwoord", "J");
  ASSERT_TRUE(FilerPage().InkomenVermindering().IsApplicable());
  EXPECT_EQ(Figure(Overview("QQQXRZvwPlichtdagen")), "180");
  EXPECT_EQ(Overview("TXTAfgeleid").Text(), "(afgeleid)");
  // The maximum for 180 days is 50,853 / 2 = 25,426.5, which comes out as 25,426.
  EXPECT_EQ(Figure(Overview("MaximuminkomenBijdrageZvw")), "25426");  // 50,853 / 2 = 25,426.5
  // 20,000 - 5,000 = 15,000 is above the pro-rated 10,000: refused.
  Page("aangever", "inkomenVermindering.wBedrag", "5000");
  EXPECT_EQ(Figure(Overview("DispInkomenWaaroverVermindering")), "");
  // With the reduction refused, the entered 20,000 is shown, and the base falls back to the
  // pro-rated 10,000, giving 10,000 x 5.65 % = 565.
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenVerlaagd")), "20000");
  EXPECT_EQ(Overview("TXTMinMaxAfgeleid").Text(), "(afgeleid)");
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "10000");
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "565");
  // 20,000 - 12,000 = 8,000 is within it: accepted.
  Page("aangever", "inkomenVermindering.wBedrag", "12000");
  EXPECT_EQ(Figure(Overview("VISInkomenCorrectieVermindering")), "true");
  EXPECT_EQ(Figure(Overview("DispInkomenWaaroverVermindering")), "12000");
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenVerlaagd")), "8000");
  EXPECT_EQ(Overview("TXTMinMaxAfgeleid").Text(), "");
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "8000");
  // 8,000 x 5.65 % = 452.
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "452");
}

// A correction larger than the income gives a negative reduced income. The base is clamped to 0,
// and the note for the clamp appears.
TEST_F(ZvwTest, ACorrectionAboveTheIncomeLeavesABaseOfZero) {
  SingleDone("01-05-1970");
  OtherWork("aangever", "5000");
  Page("aangever", "inkomenNietSocialeStelselVraag.cAntwoord", "J");
  Page("aangever", "inkomenCorrectie.wBedrag", "8000");
  EXPECT_EQ(Figure(Overview("InkomenWaaroverCorrectie")), "8000");
  EXPECT_EQ(Figure(Overview("VISInkomenCorrectieVermindering")), "true");
  // 5,000 - 8,000 = -3,000, limited to 0.
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenVerlaagd")), "-3000");
  EXPECT_EQ(FilerOverview().IncomeLimitCase(), 1);
  EXPECT_EQ(Figure(Overview("DispBijdrageInkomenBegrensd")), "0");
  EXPECT_EQ(Overview("TXTMinMaxAfgeleid").Text(), "(minimaal \x80 0)");
  // That note stays empty because the room, 50,853 without wages, is not negative. Only the base
  // was clamped.
  EXPECT_EQ(Overview("TXTMinimaalNulEuro").Text(), "");  // the room itself is not negative
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "0");
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "0");
}

// Service from 1 March covers 300 days, so 60 remain, and 50,853 x 60 / 360 = 8,475.5 gives 8,475.
// The withheld wages of 20,000 exceed that, so the room is clamped to 0 and its note appears.
TEST_F(ZvwTest, ANegativeRoomShowsItsNoteAndLeavesNoBase) {
  // Military service from March on shortens the liability to 60 days: a maximum of 8,475.
  SingleDone("01-05-1970");
  Wages("aangever", {"20000"});
  OtherWork("aangever", "5000");
  Page("aangever", "militairZvwVraag.cAntwoord", "J");
  Page("aangever", "militairPeriodeZvw.dmVan", "0103");
  Page("aangever", "militairPeriodeZvw.dmTot", "3112");
  EXPECT_EQ(Figure(Overview("QQQXRZvwPlichtdagen")), "60");
  EXPECT_EQ(Figure(Overview("MaximuminkomenBijdrageZvw")), "8475");
  EXPECT_EQ(Figure(Overview("Heffingsruimte")), "0");
  EXPECT_EQ(Overview("TXTMinimaalNulEuro").Text(), "(minimaal \x80 0)");
  EXPECT_EQ(Figure(Overview("VISLoonZvw")), "true");
  EXPECT_EQ(Figure(Overview("BijdrageZvw")), "0");
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "0");
}

// One row sets up the other work and an assessed amount, then checks the computed contribution and
// the balance.
struct BalanceCase {
  const char* name;
  const char* income;  // income from other work ("" for none)
  const char* assessed;
  const char* due;
  const char* balance;
  // The size of the balance without its sign: a balance of -148 shows as 148.
  const char* shown;  // PosTeBetalenTerugteOntvangenZvw
  bool computed;      // the contribution is computed (VISSpecificatie)
};

// The balance is the contribution due less the amount assessed. For example, 452 - 300 = 152 to
// pay and 452 - 600 = -148 to receive. When nothing is assessed, the whole 452 is due.
TEST_F(ZvwTest, TheBalanceSetsTheContributionDueAgainstWhatWasAssessed) {
  const BalanceCase cases[] = {
      // 8,000 x 5.65 % = 452.
      {"still to pay", "8000", "300", "452", "152", "152", true},
      {"to receive", "8000", "600", "452", "-148", "148", true},
      {"nothing assessed", "8000", "", "452", "452", "452", true},
      // Nothing computed, nothing due: the whole amount assessed comes back.
      {"no contribution income", "", "600", "0", "-600", "600", false},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    SingleDone("01-05-1970");
    Wages("aangever", {"30000"});
    // Without other work, only the 30,000 in wages remains and no contribution is computed. An
    // assessment then produces a balance on its own.
    if (*c.income != '\0') OtherWork("aangever", c.income);
    if (*c.assessed != '\0') ContributionAssessed("aangever", c.assessed);
    EXPECT_EQ(Figure(Balance("VISSpecificatie")), c.computed ? "true" : "false");
    EXPECT_EQ(Figure(Balance("BijdrageVerschuldigd")), c.due);
    // The assessed amount is compared with the row's text directly, so "" is expected when nothing
    // was assessed.
    EXPECT_EQ(Figure(Balance("EerderBetaaldeZvw")), c.assessed);
    EXPECT_EQ(Figure(Filer().Overzicht().OverzZvw().ContributionBalance()), c.balance);
    EXPECT_EQ(Figure(Balance("PosTeBetalenTerugteOntvangenZvw")), c.shown);
  }
}

// The balance overview stays closed when nothing is computed. An assessed amount of 0 does not
// open it either.
TEST_F(ZvwTest, NoComputedContributionAndNothingAssessedLeavesTheBalanceOut) {
  SingleDone("01-05-1970");
  Wages("aangever", {"30000"});
  EXPECT_FALSE(Filer().Overzicht().OverzZvw().IsApplicable());
  EXPECT_EQ(Figure(Balance("PosTeBetalenTerugteOntvangenZvw")), "");
  ContributionAssessed("aangever", "0");
  EXPECT_FALSE(Filer().Overzicht().OverzZvw().IsApplicable());
}

// No SingleDone is called, so the request is not completed. The income alone opens nothing, and
// the overview's fields stay empty or false.
TEST_F(ZvwTest, NothingIsComputedBeforeTheRequestIsDone) {
  OtherWork("aangever", "8000");
  EXPECT_FALSE(FilerOverview().IsApplicable());
  EXPECT_EQ(Figure(Overview("BijdrageVerschuldigd")), "");
  EXPECT_EQ(Figure(Overview("VISLoonZvw")), "false");
  EXPECT_EQ(Overview("TXTAfgeleid").Text(), "");
}

}  // namespace
