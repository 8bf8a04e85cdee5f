// The box-1 page: when it applies, which kinds of income each person had (the shared questions and
// the persons' check flags), the ten selection checks, the totals of non-divided items and the task
// done mark kept once for both pages.
#include <string>

#include "core/gom/TransLog.h"
#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

class Box1PageTest : public Box1ModelTest {};

TEST_F(Box1PageTest, ThePageWaitsForAllReturnsAndThePartnersForAJointRequest) {
  EXPECT_TRUE(Applies("aangever.box1"));
  EXPECT_FALSE(Applies("partner.box1"));  // a fiscal partner who does not join
  SetJoint(true);
  EXPECT_TRUE(Applies("partner.box1"));
  SetPartnerApplies(false);
  EXPECT_FALSE(Applies("partner.box1"));
  SetPartnerApplies(true);
  // Until every person's questions are done no page applies, and what it holds reads as empty.
  Set(FilerBox1("bDone"), "J");
  SetAllDone(false);
  EXPECT_FALSE(Applies("aangever.box1"));
  EXPECT_FALSE(Applies("partner.box1"));
  EXPECT_TRUE(Read(FilerBox1("bDone")).IsEmpty());
  SetAllDone(true);
  EXPECT_TRUE(Truth(FilerBox1("bDone")));
}

TEST_F(Box1PageTest, TheQuestionsAreOneForTheCoupleTheFlagsOnePerPerson) {
  SetJoint(true);
  Tick(PartnerBox1("winstOndernemingVraag"));
  EXPECT_TRUE(Truth(FilerBox1("winstOndernemingVraag.bGeselecteerd")));
  EXPECT_EQ(&ComponentOf(FilerBox1("winstOndernemingVraag")),
            &ComponentOf(PartnerBox1("winstOndernemingVraag")));
  EXPECT_EQ(&ComponentOf(FilerBox1("eigenWoning")), &ComponentOf(PartnerBox1("eigenWoning")));
  EXPECT_EQ(&ComponentOf(FilerBox1("eigenWoningVraag")),
            &ComponentOf(PartnerBox1("eigenWoningVraag")));
  EXPECT_NE(&ComponentOf(FilerBox1("winstOndernemingCheck")),
            &ComponentOf(PartnerBox1("winstOndernemingCheck")));
  // The shared children hang under the filer's page.
  EXPECT_EQ(ComponentOf(PartnerBox1("loonVraag")).Parent(), &FilerPage());
  EXPECT_EQ(ComponentOf(PartnerBox1("loon")).Parent(), &PartnerPage());
}

// The ten selection checks: a ticked question needs a ticked person where the flags apply.
struct SelectionCase {
  const char* check;
  const char* question;
  const char* flag;
};

class SelectionCheckTest : public Box1ModelTest,
                           public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionCheckTest, SingleRequestAnErrorOnlyWhileTheQuestionIsUnticked) {
  const SelectionCase& c = GetParam();
  const std::string check = FilerBox1(std::string(c.check) + "()");
  EXPECT_FALSE(Truth(check));
  Tick(FilerBox1(c.question));
  // Without a joint request the flags never apply: a ticked question is the person's own answer,
  // and the check (a plain predicate the screen decides on) holds.
  EXPECT_FALSE(Applies(FilerBox1(c.flag)));
  EXPECT_TRUE(Truth(check));
  Tick(FilerBox1(c.question), false);
  EXPECT_FALSE(Truth(check));
}

TEST_P(SelectionCheckTest, JointRequestAnErrorUntilEitherPersonIsTicked) {
  const SelectionCase& c = GetParam();
  SetJoint(true);
  const std::string filerCheck = FilerBox1(std::string(c.check) + "()");
  const std::string partnerCheck = PartnerBox1(std::string(c.check) + "()");
  Tick(FilerBox1(c.question));
  EXPECT_TRUE(Applies(FilerBox1(c.flag)));
  EXPECT_TRUE(Applies(PartnerBox1(c.flag)));
  EXPECT_TRUE(Truth(filerCheck));
  EXPECT_TRUE(Truth(partnerCheck));
  // Ticking the partner's flag clears the error on both pages.
  Tick(PartnerBox1(c.flag));
  EXPECT_FALSE(Truth(filerCheck));
  EXPECT_FALSE(Truth(partnerCheck));
  Tick(PartnerBox1(c.flag), false);
  Tick(FilerBox1(c.flag));
  EXPECT_FALSE(Truth(filerCheck));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectionCheckTest,
    ::testing::Values(
        SelectionCase{"ERRLoon", "loonVraag", "loonCheck"},
        SelectionCase{"ERRLevensloop", "levensloopVraag", "levensloopCheck"},
        SelectionCase{"ERRAfkoopsommen", "afkoopsommenVraag", "afkoopsommenCheck"},
        SelectionCase{"ERRVrijgesteldeInkomsten", "vrijgesteldeInkomstenVraag",
                      "vrijgesteldeInkomstenCheck"},
        SelectionCase{"ERRLoonBuitenland", "loonBuitenlandVraag", "loonBuitenlandCheck"},
        SelectionCase{"ERRWinstOnderneming", "winstOndernemingVraag", "winstOndernemingCheck"},
        SelectionCase{"ERRInkomenOverigWerk", "inkomenOverigWerkVraag", "inkomenOverigWerkCheck"},
        SelectionCase{"ERRInkomenBeschikbaar", "inkomenBeschikbaarVraag",
                      "inkomenBeschikbaarCheck"},
        SelectionCase{"ERRInkomenOverig", "inkomenOverigVraag", "inkomenOverigCheck"},
        SelectionCase{"ERRReisAftrekLijfrente", "reisAftrekLijfrenteVraag",
                      "reisAftrekLijfrenteCheck"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.check; });

TEST_F(Box1PageTest, ALifeCourseErrorDoesNotHangOnTheBuyOffQuestion) {
  SetJoint(true);
  Tick(FilerBox1("levensloopVraag"));
  EXPECT_TRUE(Truth(FilerBox1("ERRLevensloop()")));
  EXPECT_FALSE(Truth(FilerBox1("ERRAfkoopsommen()")));
  Tick(FilerBox1("levensloopCheck"));
  EXPECT_FALSE(Truth(FilerBox1("ERRLevensloop()")));
}

TEST_F(Box1PageTest, InAJointRequestAKindIsThePersonsWhoseFlagIsTicked) {
  SetJoint(true);
  Tick(FilerBox1("loonVraag"));
  Tick(PartnerBox1("loonCheck"));
  EXPECT_FALSE(FilerPage().Selected(Box1Kind::kLoon));
  EXPECT_TRUE(PartnerPage().Selected(Box1Kind::kLoon));
  EXPECT_FALSE(Applies(FilerBox1("loon")));
  EXPECT_TRUE(Applies(PartnerBox1("loon")));
  // Without a joint request the shared question decides for the filer.
  SetJoint(false);
  EXPECT_TRUE(FilerPage().Selected(Box1Kind::kLoon));
  EXPECT_FALSE(PartnerPage().Selected(Box1Kind::kLoon));  // the partner's page does not apply
}

TEST_F(Box1PageTest, TheOwnHomeQuestionGivesWayToAJointlyOwnedHome) {
  EXPECT_TRUE(Applies(FilerBox1("eigenWoningVraag")));
  // Living together all year, no contract, child or pension: the jointly owned home is asked.
  SetBirthDate("aangever", "01-05-1970");
  Set("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Set("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Set("aangever.burgerlijkeStaat.cAntwoord", "S");
  const std::string cohabitation = "aangever.burgerlijkeStaat.samenwonend.";
  Set(cohabitation + "zelfdeAdres.cAntwoord", "J");
  for (const char* question : {"notarielContract", "samenKind", "erkendKind", "partnerPensioen"}) {
    Set(cohabitation + question + ".cAntwoord", "N");
  }
  ASSERT_TRUE(Applies(cohabitation + "eigenWoning"));
  Set(cohabitation + "eigenWoning.cAntwoord", "J");
  EXPECT_FALSE(Applies(FilerBox1("eigenWoningVraag")));
  Set(cohabitation + "eigenWoning.cAntwoord", "N");
  EXPECT_TRUE(Applies(FilerBox1("eigenWoningVraag")));
  SetAllDone(false);
  EXPECT_FALSE(Applies(FilerBox1("eigenWoningVraag")));
}

// --- totals ------------------------------------------------------------------------------------

TEST_F(Box1PageTest, WithoutIncomeTheNonDividedTotalIsEmptyNotZero) {
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "");
  EXPECT_EQ(Amount(FilerBox1("HulpTotaaIinkomenBox1()")), "");
  EXPECT_FALSE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  EXPECT_TRUE(FilerPage().NetNonDivisibleIncome().IsEmpty());
}

TEST_F(Box1PageTest, TheLineOfNonDividedItemsShowsOnlyForMoreThanOneItem) {
  Tick(FilerBox1("loonVraag"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "30000");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "30000");
  EXPECT_FALSE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  Tick(FilerBox1("winstOndernemingVraag"));
  Set(FilerBox1("inkomenZakelijk.winst.winstMedegerechtigheid.wBedrag"), "5000");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "35000");
  EXPECT_TRUE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  // A bought-off annuity alone is one item too.
  Tick(FilerBox1("loonVraag"), false);
  Tick(FilerBox1("winstOndernemingVraag"), false);
  Tick(FilerBox1("reisAftrekLijfrenteVraag"));
  Set(FilerBox1("reisAftrekLijfrente.afkoopLijfrenten.wBedrag"), "800");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "800");
  EXPECT_FALSE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
}

// Each item of the non-divided total: alone it is the whole total and the line stays hidden; with
// a wage beside it the line shows.
struct ItemCase {
  const char* name;
  const char* question;  // the kind to tick
  const char* path;      // the amount, below the page
  const char* amount;
  const char* total;  // NietVerdeelPostenBijtelling with the item alone
};

class NonDividedItemTest : public Box1ModelTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(NonDividedItemTest, AloneHidesTheLineBesideAWageShowsIt) {
  const ItemCase& c = GetParam();
  Tick(FilerBox1(c.question));
  Set(FilerBox1(c.path), c.amount);
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), c.total);
  EXPECT_FALSE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  Tick(FilerBox1("loonVraag"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "1000");
  EXPECT_TRUE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
}

INSTANTIATE_TEST_SUITE_P(
    Items, NonDividedItemTest,
    ::testing::Values(
        ItemCase{"Benefit", "loonVraag",
                 "loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag", "900", "900"},
        ItemCase{"BoughtOffSum", "afkoopsommenVraag",
                 "loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "5000", "5000"},
        ItemCase{"ForeignWork", "loonBuitenlandVraag", "loon.loonBuitenland.wBedragWerk", "400",
                 "400"},
        ItemCase{"ForeignBenefit", "loonBuitenlandVraag", "loon.loonBuitenland.wBedragUitkering",
                 "400", "400"},
        ItemCase{"Profit", "winstOndernemingVraag",
                 "inkomenZakelijk.winst.winstMedegerechtigheid.wBedrag", "8000", "8000"},
        ItemCase{"OtherWork", "inkomenOverigWerkVraag",
                 "inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "1000", "1000"},
        ItemCase{"AssetsMadeAvailable", "inkomenBeschikbaarVraag",
                 "inkomenZakelijk.beschikbaarGesteldBezit.opbrengsten.wBedrag", "1000", "880"},
        ItemCase{"Alimony", "inkomenOverigVraag", "inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag",
                 "600", "600"},
        ItemCase{"PeriodicBenefit", "inkomenOverigVraag",
                 "inkomenOverig.periodiekeUitkWoning.wBedrag", "300", "300"},
        ItemCase{"ReceivedBack", "inkomenOverigVraag", "inkomenOverig.terugontvangen.wBedrag", "20",
                 "20"},
        ItemCase{"OtherIncome", "inkomenOverigVraag", "inkomenOverig.overigInkomen.wBedrag", "7",
                 "7"},
        ItemCase{"BoughtOffAnnuity", "reisAftrekLijfrenteVraag",
                 "reisAftrekLijfrente.afkoopLijfrenten.wBedrag", "50", "50"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

TEST_F(Box1PageTest, TipsAndWagesAreOneItem) {
  Tick(FilerBox1("loonVraag"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "1000");
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag"), "300");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "1300");
  EXPECT_FALSE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
}

TEST_F(Box1PageTest, ALossBesideAWageShowsTheLine) {
  Tick(FilerBox1("loonVraag"));
  Tick(FilerBox1("inkomenOverigWerkVraag"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "30000");
  Set(FilerBox1("inkomenZakelijk.overigWerk.kosten.wBedrag"), "5000");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "25000");
  EXPECT_TRUE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  EXPECT_EQ(FilerPage().NetNonDivisibleIncome().NumberValue(), 25000);
}

TEST_F(Box1PageTest, TheNetTotalTakesOffTheAnnuityPaymentsEvenWithoutIncome) {
  Tick(FilerBox1("reisAftrekLijfrenteVraag"));
  Set(FilerBox1("reisAftrekLijfrente.premiesLijfrenten.wBedrag"), "1000");
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "");
  // An empty total less a payment is minus the payment.
  EXPECT_EQ(FilerPage().NetNonDivisibleIncome().NumberValue(), -1000);
  Tick(FilerBox1("loonVraag"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "30000");
  Set(FilerBox1("loon.reisAftrekOV.wBedrag"), "500");
  EXPECT_EQ(FilerPage().NetNonDivisibleIncome().NumberValue(), 28500);
}

TEST_F(Box1PageTest, EveryAreaAddsToTheTotalsItsOwnWay) {
  for (const char* question :
       {"loonVraag", "afkoopsommenVraag", "loonBuitenlandVraag", "winstOndernemingVraag",
        "inkomenOverigWerkVraag", "inkomenOverigVraag", "reisAftrekLijfrenteVraag"}) {
    Tick(FilerBox1(question));
  }
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "30000");
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag"), "100");
  Set(FilerBox1("loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag"), "2000");
  Set(FilerBox1("loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag"), "5000");
  Set(FilerBox1("loon.loonBuitenland.wBedragWerk"), "400");
  Set(FilerBox1("inkomenZakelijk.overigWerk.opbrengsten.wBedrag"), "1000");
  Set(FilerBox1("inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag"), "600");
  Set(FilerBox1("inkomenOverig.periodiekeUitkOverig.wBedrag"), "300");
  Set(FilerBox1("inkomenOverig.terugontvangen.wBedrag"), "20");
  Set(FilerBox1("inkomenOverig.overigInkomen.wBedrag"), "7");
  Set(FilerBox1("reisAftrekLijfrente.afkoopLijfrenten.wBedrag"), "50");
  Set(FilerBox1("reisAftrekLijfrente.premiesLijfrenten.wBedrag"), "1500");
  Set(FilerBox1("loon.reisAftrekOV.wBedrag"), "250");
  // 30100 + 2000 + 5000 + 400 + 1000 (work), + 900 + 20 + 7 (other income), + 50 (bought off).
  EXPECT_EQ(Amount(FilerBox1("NietVerdeelPostenBijtelling()")), "39477");
  // The work items, then the alimony and the periodic benefits only.
  EXPECT_EQ(Amount(FilerBox1("HulpTotaaIinkomenBox1()")), "39400");
  // Less the annuity payments and the travel deduction.
  EXPECT_EQ(FilerPage().NetNonDivisibleIncome().NumberValue(), 39477 - 1500 - 250);
  EXPECT_TRUE(Truth(FilerBox1("VISNietVerdeelPostenBijtelling()")));
  // The own home is empty while it does not apply.
  EXPECT_TRUE(FilerPage().OwnHomeTotal().IsEmpty());
  SetAllDone(false);
  EXPECT_TRUE(FilerPage().NetNonDivisibleIncome().IsEmpty());
}

// --- the task's done mark ----------------------------------------------------------------------

TEST_F(Box1PageTest, TheTaskDoneMarkIsOneForBothPagesAndGoesWithTheScreen) {
  SetJoint(true);
  TransLogBegin();
  Set(FilerBox1("bTaskDone"), "J");
  EXPECT_TRUE(Truth(PartnerBox1("bTaskDone")));
  // The partner's page does not apply outside a joint request: it reads the mark as empty.
  SetJoint(false);
  EXPECT_TRUE(Read(PartnerBox1("bTaskDone")).IsEmpty());
  EXPECT_TRUE(Truth(FilerBox1("bTaskDone")));
  // A transient mark is undone when the screen is accepted.
  TransLogEnd(true);
  EXPECT_FALSE(Truth(FilerBox1("bTaskDone")));
}

}  // namespace
