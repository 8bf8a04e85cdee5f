// The amounts to settle and the deviating payroll tax.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

// kPage is the filer's page, kArea the section that holds both the amounts to settle and the
// deviating payroll tax, and kAmounts the amounts inside that section.
const std::string kPage = "aangever.oversit.";
const std::string kArea = kPage + "teVerBedragenAfwijkendeLH.";
const std::string kAmounts = kArea + "teVerrekenBedragen.";

class SettlementTest : public OverSitModelTest {
 protected:
  // 65 with benefits from two rows above the elderly credit's limit: payroll tax likely deviates.
  void LikelyDeviating(std::string_view person) {
    // The benefit rows are per person, while the box-1 question below is always the filer's shared
    // one.
    const std::string benefits =
        std::string(person) + ".box1.loon.loonBinnenland.uitkeringen.loonVroeger.";
    SetBirthDate(person, "01-01-1940");
    Tick("aangever.box1.loonVraag");
    // Only a joint request needs the person's own check box before that person's box-1 wages
    // count.
    if (Root().joint) Tick(std::string(person) + ".box1.loonCheck");
    // Two visible rows are needed because benefits held in one row do not trigger the deviating
    // tax; 40000 + 5000 = 45000 is above the elderly credit's limit.
    Set(benefits + "iAantalZichtbareRegels", "2");
    Set(benefits + "regels(0).wBedrag", "40000");
    Set(benefits + "regels(1).wBedrag", "5000");
  }
};

// The title is empty while neither section is open and names whichever section is open; unticking
// the amounts first makes the second half show only the deviating-tax title.
TEST_F(SettlementTest, TheTitleFollowsTheOpenSection) {
  EXPECT_FALSE(Applies(kArea));
  EXPECT_EQ(Text(kArea + "TXTTeVerBedragenAfwijkendeLH()"), "");
  Tick(kPage + "teVerrekenBedragenVraag");
  EXPECT_EQ(Text(kArea + "TXTTeVerBedragenAfwijkendeLH()"), "Te verrekenen bedragen");
  EXPECT_FALSE(Applies(kArea + "afwijkendeLoonheffing"));

  Tick(kPage + "teVerrekenBedragenVraag", false);
  LikelyDeviating("aangever");
  Tick(kPage + "afwijkendeLoonheffingVraag");
  EXPECT_EQ(Text(kArea + "TXTTeVerBedragenAfwijkendeLH()"), "Zelf loonheffing berekenen");
  EXPECT_TRUE(Applies(kArea + "afwijkendeLoonheffing"));
  EXPECT_FALSE(Applies(kAmounts));
}

// The partner's check box does not apply because only the filer's benefits were set.
TEST_F(SettlementTest, InAJointRequestOnlyThePersonsCheckBoxOpensTheDeviatingTax) {
  SetJoint(true);
  LikelyDeviating("aangever");
  Tick(kPage + "afwijkendeLoonheffingVraag");
  EXPECT_TRUE(Applies(kPage + "afwijkendeLoonheffingCheck"));
  EXPECT_FALSE(Applies("partner.oversit.afwijkendeLoonheffingCheck"));  // not likely to deviate
  EXPECT_FALSE(Applies(kArea + "afwijkendeLoonheffing"));
  Tick(kPage + "afwijkendeLoonheffingCheck");
  EXPECT_TRUE(Applies(kArea + "afwijkendeLoonheffing"));
}

// An error is raised only when both amounts are filled in and non-zero: a zero to pay with an
// amount to receive is accepted, as is either amount alone.
TEST_F(SettlementTest, BothAmountsOfTheEarlierAssessmentAreAnError) {
  Tick(kPage + "teVerrekenBedragenVraag");
  const std::string earlier = kAmounts + "voorlopigeIBPV.";
  struct Case {
    const char* pay;
    const char* receive;
    bool error;
  };
  for (const Case& c :
       {Case{"1", "1", true}, Case{"1", "", false}, Case{"0", "1", false}, Case{"", "", false}}) {
    Set(earlier + "teBetalenIBPV.wBedrag", c.pay);
    Set(earlier + "teKrijgenIBPV.wBedrag", c.receive);
    EXPECT_EQ(Truth(earlier + "ERRBetalenEnTerugkrijgen()"), c.error) << c.pay << "/" << c.receive;
  }
}

// Answering the artist question does not open the payroll-tax field while the question itself does
// not apply; it applies once other work has proceeds of 1200.
TEST_F(SettlementTest, TheArtistQuestionNeedsProfitOrOtherWork) {
  Tick(kPage + "teVerrekenBedragenVraag");
  EXPECT_FALSE(Applies(kAmounts + "artiestOfSporterVraag"));
  Set(kAmounts + "artiestOfSporterVraag.cAntwoord", "J");
  EXPECT_FALSE(Applies(kAmounts + "artiestOfSporterLH"));
  Tick("aangever.box1.inkomenOverigWerkVraag");
  Set("aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "1200");
  EXPECT_TRUE(Applies(kAmounts + "artiestOfSporterVraag"));
  EXPECT_TRUE(Applies(kAmounts + "artiestOfSporterLH"));
}

// Foreign benefits of 700 open the interest field without requiring it; a domestic annuity buy-off
// makes it mandatory until an amount such as 250 is entered.
TEST_F(SettlementTest, RevisionInterestIsAskedForForeignBenefitsButRequiredForABuyOff) {
  Tick(kPage + "teVerrekenBedragenVraag");
  const std::string interest = kAmounts + "revisieRente.";
  EXPECT_FALSE(Applies(kAmounts + "revisieRente"));
  Tick("aangever.box1.loonBuitenlandVraag");
  Set("aangever.box1.loon.loonBuitenland.wBedragUitkering", "700");
  EXPECT_TRUE(Applies(kAmounts + "revisieRente"));
  EXPECT_FALSE(Truth(interest + "ERRVerplichtVeld()"));

  Tick("aangever.box1.afkoopsommenVraag");
  Set("aangever.box1.loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "5000");
  EXPECT_TRUE(Truth(interest + "ERRVerplichtVeld()"));
  Set(interest + "wBedrag", "250");
  EXPECT_FALSE(Truth(interest + "ERRVerplichtVeld()"));
}

}  // namespace
