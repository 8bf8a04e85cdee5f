// Business income: the taxable profit, other work, assets made available with the 2013 exemption
// rate, the task title and the total.
#include <string>

#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

// Every path below starts at the filer's business area, so these tests only ever look at the
// filer's page; a partner path would need PartnerBox1.
const std::string kArea = FilerBox1("inkomenZakelijk.");
const std::string kProfit = kArea + "winst.";
const std::string kOtherWork = kArea + "overigWerk.";
const std::string kAssets = kArea + "beschikbaarGesteldBezit.";

class BusinessTest : public Box1ModelTest {};

// A co-entitled profit is not profit as an entrepreneur, so the deductions block does not apply.
// Its totals read as empty rather than zero, and the taxable profit and the area total are the
// whole 10000.
TEST_F(BusinessTest, ACoEntitledProfitAloneIsTaxedWhole) {
  Tick(FilerBox1("winstOndernemingVraag"));
  EXPECT_TRUE(Truth(kProfit + "WRNNietsIngevuld()"));
  Set(kProfit + "winstMedegerechtigheid.wBedrag", "10000");
  EXPECT_EQ(Amount(kProfit + "Belastbaar()"), "10000");
  EXPECT_FALSE(Truth(kProfit + "WRNNietsIngevuld()"));
  EXPECT_FALSE(Applies(kProfit + "ondernemersAftrek"));
  EXPECT_EQ(Amount(kProfit + "ondernemersAftrek.TotaalOndernemersaftrek()"), "");
  EXPECT_EQ(Amount(kProfit + "ondernemersAftrek.MkbWinstvrijstelling()"), "");
  EXPECT_EQ(Amount(kArea + "Totaal()"), "10000");
}

// Proceeds and costs of other work (a text "" leaves an amount empty).
struct OtherWorkCase {
  const char* name;
  const char* proceeds;
  const char* costs;
  const char* income;
  bool nothingGiven;
  bool costsWithoutProceeds;
};

class OtherWorkTest : public Box1ModelTest, public ::testing::WithParamInterface<OtherWorkCase> {};

// Income is proceeds less costs. Proceeds of "0" count as filled in: -500 with no warning, whereas
// empty proceeds with costs of 500 also give -500 but raise the costs warning. If both are empty,
// the income stays empty and only the "nothing given" warning holds.
TEST_P(OtherWorkTest, IncomeIsProceedsLessCosts) {
  const OtherWorkCase& c = GetParam();
  Tick(FilerBox1("inkomenOverigWerkVraag"));
  Set(kOtherWork + "opbrengsten.wBedrag", c.proceeds);
  Set(kOtherWork + "kosten.wBedrag", c.costs);
  EXPECT_EQ(Amount(kOtherWork + "Inkomsten()"), c.income);
  EXPECT_EQ(Truth(kOtherWork + "WRNGeenOpgave()"), c.nothingGiven);
  EXPECT_EQ(Truth(kOtherWork + "WRNkostenNietOK()"), c.costsWithoutProceeds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherWorkTest,
    ::testing::Values(OtherWorkCase{"ZeroProceeds", "0", "500", "-500", false, false},
                      OtherWorkCase{"NoProceeds", "", "500", "-500", false, true},
                      OtherWorkCase{"Nothing", "", "", "", true, false},
                      OtherWorkCase{"ProceedsOnly", "1200", "", "1200", false, false}),
    [](const ::testing::TestParamInfo<OtherWorkCase>& info) { return info.param.name; });

struct AssetsCase {
  const char* proceeds;
  const char* costs;
  // Worked cases: 1000 - 200 = 800, and 800 x 0.12 = 96, giving income 704. For 1001, 1001 x 0.12
  // = 120.12, which rounds up to 121, giving 880. For costs of 505, -505 x 0.12 = -60.6, which
  // rounds up to -60, giving income -445.
  const char* exemption;  // (proceeds - costs) x 0.12, rounded toward plus infinity
  const char* income;
};

class AssetsTest : public Box1ModelTest, public ::testing::WithParamInterface<AssetsCase> {};

TEST_P(AssetsTest, TheExemptionIsTheYearsShareRoundedUp) {
  const AssetsCase& c = GetParam();
  Tick(FilerBox1("inkomenBeschikbaarVraag"));
  Set(kAssets + "opbrengsten.wBedrag", c.proceeds);
  Set(kAssets + "kosten.wBedrag", c.costs);
  EXPECT_EQ(Amount(kAssets + "Vrijstelling()"), c.exemption);
  EXPECT_EQ(Amount(kAssets + "Inkomsten()"), c.income);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetsTest,
                         ::testing::Values(AssetsCase{"1000", "200", "96", "704"},
                                           AssetsCase{"1001", "0", "121", "880"},
                                           AssetsCase{"", "500", "-60", "-440"},
                                           AssetsCase{"", "505", "-60", "-445"},  // -60.6
                                           AssetsCase{"", "", "", ""}));

// The three booleans are the tick states of the profit, other work and assets questions. All eight
// combinations are listed, and with none ticked the title is empty.
struct TitleCase {
  bool profit, otherWork, assets;
  const char* title;
};

class BusinessTitleTest : public Box1ModelTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(BusinessTitleTest, TheTitleNamesTheKindsChosen) {
  const TitleCase& c = GetParam();
  // Unticking through Tick(…, false) lets each combination set all three boxes explicitly,
  // whatever state the fixture starts in.
  Tick(FilerBox1("winstOndernemingVraag"), c.profit);
  Tick(FilerBox1("inkomenOverigWerkVraag"), c.otherWork);
  Tick(FilerBox1("inkomenBeschikbaarVraag"), c.assets);
  EXPECT_EQ(Text(kArea + "TXTWinst_Overig_Bezittingen()"), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BusinessTitleTest,
    ::testing::Values(
        TitleCase{true, true, true, "Winst, overig werk en beschikbaar stellen van bezittingen"},
        TitleCase{true, true, false, "Winst en inkomsten uit overig werk"},
        TitleCase{true, false, true,
                  "Winst en inkomsten uit het beschikbaar stellen van bezittingen"},
        TitleCase{true, false, false, "Winst"},
        TitleCase{false, true, true,
                  "Inkomsten uit overig werk en uit het beschikbaar stellen van bezittingen"},
        TitleCase{false, true, false, "Inkomsten uit overig werk"},
        TitleCase{false, false, true, "Inkomsten uit het beschikbaar stellen van bezittingen"},
        TitleCase{false, false, false, ""}));

// The assets area shares the warnings of other work. With nothing entered, "nothing given" holds.
// Costs without proceeds raise the costs warning, and a proceeds of 0 clears it.
TEST_F(BusinessTest, AssetsMadeAvailableWarnAsOtherWorkDoes) {
  Tick(FilerBox1("inkomenBeschikbaarVraag"));
  EXPECT_TRUE(Truth(kAssets + "WRNGeenOpgave()"));
  EXPECT_FALSE(Truth(kAssets + "WRNkostenNietOK()"));
  Set(kAssets + "kosten.wBedrag", "200");
  EXPECT_FALSE(Truth(kAssets + "WRNGeenOpgave()"));
  EXPECT_TRUE(Truth(kAssets + "WRNkostenNietOK()"));
  Set(kAssets + "opbrengsten.wBedrag", "0");
  EXPECT_FALSE(Truth(kAssets + "WRNkostenNietOK()"));
  // Not chosen: no warning at all.
  Tick(FilerBox1("inkomenBeschikbaarVraag"), false);
  Set(kAssets + "opbrengsten.wBedrag", "");
  EXPECT_FALSE(Truth(kAssets + "WRNkostenNietOK()"));
  EXPECT_FALSE(Truth(kAssets + "WRNGeenOpgave()"));
}

TEST_F(BusinessTest, AKindNoLongerChosenDropsOutOfTheTotal) {
  Tick(FilerBox1("inkomenOverigWerkVraag"));
  Tick(FilerBox1("inkomenBeschikbaarVraag"));
  Set(kOtherWork + "opbrengsten.wBedrag", "1500");
  Set(kAssets + "opbrengsten.wBedrag", "1000");
  // The assets contribute 1000 - 120 (the exemption, 1000 x 0.12) = 880, and other work adds its
  // 1500.
  EXPECT_EQ(Amount(kArea + "Totaal()"), "2380");  // 1500 + 1000 - 120
  Tick(FilerBox1("inkomenOverigWerkVraag"), false);
  EXPECT_EQ(Amount(kArea + "Totaal()"), "880");
  Tick(FilerBox1("inkomenBeschikbaarVraag"), false);
  EXPECT_EQ(Amount(kArea + "Totaal()"), "");
  // Unticking drops the kind out of the total, but the entered amount is still stored; a forced
  // read still finds 1500.
  EXPECT_EQ(ReadForced(kOtherWork + "opbrengsten.wBedrag").NumberValue(), 1500);
}

}  // namespace
