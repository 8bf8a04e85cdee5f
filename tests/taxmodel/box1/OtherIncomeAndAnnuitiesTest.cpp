// Other income (alimony, periodic benefits, items received back) and the annuity payments: their
// totals, empty rather than 0 without input, and the wording of the home.
#include <string>
#include <vector>

#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

// Prefixes with a trailing dot, so that member names can be appended directly.
const std::string kOther = FilerBox1("inkomenOverig.");
const std::string kAnnuities = FilerBox1("reisAftrekLijfrente.");

// Ticking the question in SetUp makes every amount of the area apply. Without it, amounts set in
// the tests would read empty.
class OtherIncomeTest : public Box1ModelTest {
 protected:
  void SetUp() override {
    Box1ModelTest::SetUp();
    Tick(FilerBox1("inkomenOverigVraag"));
  }
};

// Both the path lookups and the typed TotalOtherIncome accessor report empty, not zero, when
// nothing is filled in.
TEST_F(OtherIncomeTest, NothingFilledInGivesEmptyTotals) {
  EXPECT_EQ(Amount(kOther + "TotaalAliment()"), "");
  EXPECT_EQ(Amount(kOther + "TussenTotaalPeriodiek()"), "");
  EXPECT_EQ(Amount(kOther + "TotaalPeriodiek()"), "");
  EXPECT_TRUE(FilerPage().InkomenOverig().TotalOtherIncome().IsEmpty());
}

// TotaalAliment is received alimony less its deductible costs. Once one side is filled, an empty
// other side counts as zero: 0 - 500 gives -500.
TEST_F(OtherIncomeTest, AlimonyLessItsCosts) {
  Set(kOther + "ontvangenAlimentOfAfkoop.wBedrag", "6000");
  EXPECT_EQ(Amount(kOther + "TotaalAliment()"), "6000");
  Set(kOther + "ontvangenAlimentOfAfkoop.wBedrag", "");
  Set(kOther + "aftrekbareKostenAliment.wBedrag", "500");
  EXPECT_EQ(Amount(kOther + "TotaalAliment()"), "-500");
}

// Subtotal 1200 + 800 = 2000, less costs of 300 gives 1700. The whole other income adds 90 and 10:
// 1700 + 90 + 10 = 1800, with the empty alimony total contributing nothing.
TEST_F(OtherIncomeTest, PeriodicBenefitsAndTheWholeOtherIncome) {
  Set(kOther + "periodiekeUitkWoning.wBedrag", "1200");
  Set(kOther + "periodiekeUitkOverig.wBedrag", "800");
  Set(kOther + "aftrekbareKostenPeriodiek.wBedrag", "300");
  EXPECT_EQ(Amount(kOther + "TussenTotaalPeriodiek()"), "2000");
  EXPECT_EQ(Amount(kOther + "TotaalPeriodiek()"), "1700");
  Set(kOther + "terugontvangen.wBedrag", "90");
  Set(kOther + "overigInkomen.wBedrag", "10");
  EXPECT_EQ(FilerPage().InkomenOverig().TotalOtherIncome().NumberValue(), 1800);
  // Unticking the kind empties the totals; ticking it again brings the stored amounts back.
  Tick(FilerBox1("inkomenOverigVraag"), false);
  EXPECT_EQ(Amount(kOther + "TotaalPeriodiek()"), "");
  // Not only the totals but the stored amounts themselves read empty while the kind is unticked.
  EXPECT_EQ(Amount(kOther + "terugontvangen.wBedrag"), "");
  Tick(FilerBox1("inkomenOverigVraag"));
  EXPECT_EQ(Amount(kOther + "TotaalPeriodiek()"), "1700");
}

// For a single filer, the wording shows without any Check flag. In a joint request, each page
// shows it only once its own flag is ticked, and the partner's version names the partner.
TEST_F(OtherIncomeTest, TheHomeIsThePartnersOnlyOnThePartnersPageOfAJointRequest) {
  const std::string wording = "inkomenOverig.UwEigenWoningDeWoningvanNaanFipa()";
  // The partner's name is what the partner's wording is built from.
  Set("partner.sNaam", "Els");
  EXPECT_EQ(Text(FilerBox1(wording)), "uw eigen woning");
  SetJoint(true);
  Tick(PartnerBox1("inkomenOverigCheck"));
  EXPECT_EQ(Text(FilerBox1(wording)), "");  // the filer's flag is not ticked
  Tick(FilerBox1("inkomenOverigCheck"));
  EXPECT_EQ(Text(FilerBox1(wording)), "uw eigen woning");
  EXPECT_EQ(Text(PartnerBox1(wording)), "de woning van Els");
  SetJoint(false);
  EXPECT_EQ(Text(PartnerBox1(wording)), "");  // the partner's page does not apply
}

// afkoopLijfrenten counts in neither sum: 700 alone leaves both empty. Payments: 2000 + 500 =
// 2500, then plus four times 10 gives 2540. Totaal leaves out premiesLijfrenten too: 500, then
// 540.
TEST_F(Box1ModelTest, AnnuityPaymentsLeaveOutTheBoughtOffAnnuities) {
  const std::string payments = kAnnuities + "BetalingenVoorLijfrentenPerUitkAnderInk()";
  Tick(FilerBox1("reisAftrekLijfrenteVraag"));
  EXPECT_EQ(Amount(payments), "");
  EXPECT_EQ(Amount(kAnnuities + "Totaal()"), "");
  Set(kAnnuities + "afkoopLijfrenten.wBedrag", "700");
  EXPECT_EQ(Amount(payments), "");
  EXPECT_EQ(Amount(kAnnuities + "Totaal()"), "");
  Set(kAnnuities + "premiesLijfrenten.wBedrag", "2000");
  Set(kAnnuities + "premiesInvaliditeitZiekteOngeval.wBedrag", "500");
  EXPECT_EQ(Amount(payments), "2500");
  EXPECT_EQ(Amount(kAnnuities + "Totaal()"), "500");
  // Each of these four adds 10 to both sums, 40 in all.
  for (const char* payment : {"lijfrenteReserveringsruimte", "lijfrenteOudedagOfStaking",
                              "lijfrenteInvalideOfKleinKind", "premiesVrijwilligANW"}) {
    Set(kAnnuities + payment + ".wBedrag", "10");
  }
  EXPECT_EQ(Amount(payments), "2540");
  EXPECT_EQ(Amount(kAnnuities + "Totaal()"), "540");
  // Not chosen: the amounts read as empty, and so do the sums.
  Tick(FilerBox1("reisAftrekLijfrenteVraag"), false);
  EXPECT_EQ(Amount(payments), "");
  EXPECT_EQ(Amount(kAnnuities + "Totaal()"), "");
}

// Every amount of the two areas applies exactly while its area does; a partner's amounts follow the
// partner's own flag in a joint request.
struct AreaCase {
  const char* area;
  const char* kind;  // the kind of the box-1 page: "<kind>Vraag", "<kind>Check"
  // Member names below the area; each must apply exactly when the area does.
  std::vector<const char*> amounts;
};

class AreaAmountsTest : public Box1ModelTest, public ::testing::WithParamInterface<AreaCase> {};

// Nothing is ticked at first, so the filer's page does not apply. The question opens it. In a
// joint request where only the partner's flag is ticked, the filer's page closes again while the
// partner's opens.
TEST_P(AreaAmountsTest, ApplyExactlyWhileTheAreaDoes) {
  const AreaCase& c = GetParam();
  const std::string question = std::string(c.kind) + "Vraag";
  const std::string flag = std::string(c.kind) + "Check";
  // Checks the area node and then each amount, streaming the page and amount names so that a
  // failure shows which one broke.
  auto expectAll = [&](const std::string& page, bool applies) {
    EXPECT_EQ(Applies(page + c.area), applies) << page;
    for (const char* amount : c.amounts) {
      EXPECT_EQ(Applies(page + c.area + "." + amount), applies) << page << amount;
    }
  };
  expectAll("aangever.box1.", false);
  Tick(FilerBox1(question));
  expectAll("aangever.box1.", true);
  SetJoint(true);
  Tick(PartnerBox1(flag));
  expectAll("aangever.box1.", false);
  expectAll("partner.box1.", true);
}

// For both cases the area and the kind share one name; the area becomes the test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    Areas, AreaAmountsTest,
    ::testing::Values(AreaCase{"inkomenOverig",
                               "inkomenOverig",
                               {"ontvangenAlimentOfAfkoop", "aftrekbareKostenAliment",
                                "periodiekeUitkWoning", "periodiekeUitkOverig",
                                "aftrekbareKostenPeriodiek", "terugontvangen", "overigInkomen"}},
                      AreaCase{"reisAftrekLijfrente",
                               "reisAftrekLijfrente",
                               {"premiesLijfrenten", "lijfrenteReserveringsruimte",
                                "lijfrenteOudedagOfStaking", "lijfrenteInvalideOfKleinKind",
                                "premiesInvaliditeitZiekteOngeval", "premiesVrijwilligANW",
                                "afkoopLijfrenten"}}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return info.param.area; });

}  // namespace
