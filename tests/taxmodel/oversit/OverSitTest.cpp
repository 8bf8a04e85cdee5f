// The other-situations page: which sections apply to whom, the page's checks and phrasing, and the
// figures the calculation reads.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

// Paths start at the tree's root, so the filer's other-situations page is prefixed with
// "aangever." and the partner's page with "partner.".
const std::string kFiler = "aangever.oversit.";
const std::string kPartner = "partner.oversit.";
// The prepaid-tax amounts sit in the same place under either page, so this is appended after
// kFiler or kPartner rather than used alone.
const std::string kPrepaid = "teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.";

class OverSitTest : public OverSitModelTest {
 protected:
  // An annuity bought off in the person's domestic wages (box 1).
  void BuyOffAnnuity(std::string_view person) {
    // Only the amount row goes under the named person; the question ticked next is always the
    // filer's, because the questions are shared.
    const std::string box1 = std::string(person) + ".box1.";
    Tick("aangever.box1.afkoopsommenVraag");
    // In a joint request the shared question alone does not pick a person (the dubbelBel tests
    // below show this pattern), so the person's own check box is ticked as well.
    if (Root().joint) Tick(box1 + "afkoopsommenCheck");
    Set(box1 + "loon.loonBinnenland.afkoopLijfrente.regels(0).wBedrag", "5000");
  }
};

// In a single request the check box does not apply, so the question alone opens the section, yet
// ERRDubbelBel is still raised while the page-wide ERRBijzondereSituaties is not.
TEST_F(OverSitTest, AloneTheSharedQuestionOpensTheSectionAndIsAnError) {
  Tick(kFiler + "dubbelBelVraag");
  EXPECT_FALSE(Applies(kFiler + "dubbelBelCheck"));
  EXPECT_TRUE(Truth(kFiler + "ERRDubbelBel()"));
  EXPECT_TRUE(Applies(kFiler + "dubbelBel"));
  EXPECT_FALSE(Truth(kFiler + "ERRBijzondereSituaties()"));
}

// In a joint request the error stays until some person's check box is ticked; ticking only the
// partner's clears both persons' errors and opens only the partner's section.
TEST_F(OverSitTest, InAJointRequestAPersonsCheckBoxChoosesTheSection) {
  SetJoint(true);
  Tick(kFiler + "dubbelBelVraag");
  EXPECT_TRUE(Applies(kFiler + "dubbelBelCheck"));
  EXPECT_TRUE(Truth(kFiler + "ERRDubbelBel()"));
  EXPECT_FALSE(Applies(kFiler + "dubbelBel"));
  Tick(kPartner + "dubbelBelCheck");
  EXPECT_FALSE(Truth(kFiler + "ERRDubbelBel()"));
  EXPECT_FALSE(Truth(kPartner + "ERRDubbelBel()"));
  EXPECT_FALSE(Applies(kFiler + "dubbelBel"));
  EXPECT_TRUE(Applies(kPartner + "dubbelBel"));
  // The questions are shared: the partner's page sees the filer's answer.
  EXPECT_TRUE(Truth(kPartner + "dubbelBelVraag.bGeselecteerd"));
}

// The partner's dividend is filled in before the request is joint, so the page's total, phrasing
// and error must all read empty or false until SetJoint(true) makes the page apply.
TEST_F(OverSitTest, ThePartnersPageAppliesOnlyInAJointRequest) {
  Set(kPartner + kPrepaid + "dividend.wBedrag", "300");
  Tick(kFiler + "teVerrekenBedragenVraag");
  EXPECT_FALSE(Applies("partner.oversit"));
  EXPECT_EQ(Amount(kPartner + "DividendTotaal()"), "");
  EXPECT_EQ(Text(kPartner + "TXTUhebtNaamFiPaHeeftCaps()"), "");
  EXPECT_FALSE(Truth(kPartner + "ERRTeVerrekenBedragen()"));
  SetJoint(true);
  EXPECT_TRUE(Applies("partner.oversit"));
}

TEST_F(OverSitTest, NothingAppliesBeforeAllReturnsAreDone) {
  Tick(kFiler + "dubbelBelVraag");
  // Writing the static flag directly does not invalidate memoised answers; the call below is there
  // only for its cache clearing, and without it the answers from the Tick above could survive.
  OverSitReturn::facts.done = false;
  SetJoint(false);  // clears the cache
  EXPECT_FALSE(Applies("aangever.oversit"));
  EXPECT_FALSE(Truth(kFiler + "ERRDubbelBel()"));
}

// name becomes the test-name suffix; filer and partner choose who buys off an annuity; uNaam and
// moet are the expected phrasing.
struct RevisionCase {
  const char* name;
  bool filer;
  bool partner;
  const char* uNaam;
  const char* moet;
};

class RevisionPhrasingTest : public OverSitTest,
                             public ::testing::WithParamInterface<RevisionCase> {};

// Each page reports missing revision interest only for its own buy-off, while the filer's error
// covers a buy-off by either person.
TEST_P(RevisionPhrasingTest, PhrasingNamesWhoBoughtOffWithoutSettling) {
  const RevisionCase& c = GetParam();
  SetJoint(true);
  if (c.filer) BuyOffAnnuity("aangever");
  if (c.partner) BuyOffAnnuity("partner");
  EXPECT_EQ(FilerPage().RevisionInterestMissing(), c.filer);
  EXPECT_EQ(PartnerPage().RevisionInterestMissing(), c.partner);
  EXPECT_EQ(Truth(kFiler + "ERRGeenVerrekenWelLijfrenten()"), c.filer || c.partner);
  EXPECT_EQ(Text(kFiler + "TXTUNaamFiPaCaps()"), c.uNaam);
  EXPECT_EQ(Text(kFiler + "TXTMoet_U_NaamFi_Samen()"), c.moet);
}

// With nobody buying off, the phrasing is the same as for the partner alone ("Els heeft", "moet
// Els"); only the filer alone gives "U hebt" and "moet u".
INSTANTIATE_TEST_SUITE_P(
    Cases, RevisionPhrasingTest,
    ::testing::Values(RevisionCase{"Both", true, true, "U en Els hebben", "moeten u en Els"},
                      RevisionCase{"FilerAlone", true, false, "U hebt", "moet u"},
                      RevisionCase{"PartnerAlone", false, true, "Els heeft", "moet Els"},
                      RevisionCase{"Nobody", false, false, "Els heeft", "moet Els"}),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return info.param.name; });

// Ticking the amounts-to-settle question is enough to clear the error; no revision interest has to
// be entered for that.
TEST_F(OverSitTest, SettlingAmountsClearsTheRevisionInterestError) {
  BuyOffAnnuity("aangever");
  EXPECT_TRUE(Truth(kFiler + "ERRGeenVerrekenWelLijfrenten()"));
  Tick(kFiler + "teVerrekenBedragenVraag");
  EXPECT_FALSE(Truth(kFiler + "ERRGeenVerrekenWelLijfrenten()"));
}

// There are three phases: the filer's own earlier assessment, then the partner's in a joint
// request, then both, each time checking who the phrasing names.
TEST_F(OverSitTest, AnEarlierAssessmentWithoutAmountsToSettleIsWarnedOf) {
  Set("aangever.persoon.alAanslagVraag.cAntwoord", "J");
  EXPECT_TRUE(Truth(kFiler + "WRNGeenVerrekenBedragen()"));
  EXPECT_EQ(Text(kFiler + "TXTUhebtNaamFiPaHeeftCaps()"), "U hebt");
  Tick(kFiler + "teVerrekenBedragenVraag");
  EXPECT_FALSE(Truth(kFiler + "WRNGeenVerrekenBedragen()"));

  SetJoint(true);
  Set("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Set("partner.persoon.alAanslagVraag.cAntwoord", "J");
  EXPECT_TRUE(Truth(kFiler + "WRNGeenVerrekenBedragen()"));
  EXPECT_EQ(Text(kFiler + "TXTUhebtNaamFiPaHeeftCaps()"), "Els heeft");
  // The partner's check box counts as settling amounts, so the warning raised by the partner's
  // earlier assessment goes away.
  Tick(kPartner + "teVerrekenBedragenCheck");
  EXPECT_FALSE(Truth(kFiler + "WRNGeenVerrekenBedragen()"));

  Set("aangever.persoon.alAanslagVraag.cAntwoord", "J");
  Tick(kPartner + "teVerrekenBedragenCheck", false);
  EXPECT_EQ(Text(kFiler + "TXTUhebtNaamFiPaHeeftCaps()"), "U en Els hebben");
}

// The text stays empty until ticking the question and entering proceeds give income from other
// work.
TEST_F(OverSitTest, ArtistPhrasingFollowsIncomeFromOtherWork) {
  EXPECT_EQ(Text(kFiler + "TXTInkomstenAlsArtiestOfBeroepssporter()"), "");
  Tick("aangever.box1.inkomenOverigWerkVraag");
  Set("aangever.box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "1200");
  EXPECT_EQ(Text(kFiler + "TXTInkomstenAlsArtiestOfBeroepssporter()"),
            " of inkomsten als artiest of beroepssporter");
}

// Trace: without a fiscal partner the total is 300 + 45 = 345; with one it is the divided 120 + 45
// = 165; with no dividend dividing is impossible and only 45 is left; with neither amount the
// total is empty, not 0.
TEST_F(OverSitTest, DividendTotalIsTheOwnDividendWithoutAFiscalPartner) {
  Tick(kFiler + "teVerrekenBedragenVraag");
  Set(kFiler + kPrepaid + "dividend.wBedrag", "300");
  Set(kFiler + kPrepaid + "bronHeffing.wBedrag", "45");
  Set("aangever.verdeling.dividend.wBedrag", "120");
  EXPECT_TRUE(Truth(kFiler + "IsVerdelenMogelijk()"));
  EXPECT_EQ(Amount(kFiler + "DividendTotaal()"), "345");
  SetFiscalPartner(true);
  EXPECT_EQ(Amount(kFiler + "DividendTotaal()"), "165");  // the divided share
  Set(kFiler + kPrepaid + "dividend.wBedrag", "");
  EXPECT_FALSE(Truth(kFiler + "IsVerdelenMogelijk()"));
  EXPECT_EQ(Amount(kFiler + "DividendTotaal()"), "45");
  Set(kFiler + kPrepaid + "bronHeffing.wBedrag", "");
  EXPECT_EQ(Amount(kFiler + "DividendTotaal()"), "");
}

// With a 1940 birth date the benefits count for the elderly test; 40000 in one row gives no
// deviating tax, but 40000 + 5000 across two rows gives a 45000 income that does.
TEST_F(OverSitTest, DeviatingPayrollTaxNeedsBenefitsFromSeveralRows) {
  SetBirthDate("aangever", "01-01-1940");
  const std::string benefits = "aangever.box1.loon.loonBinnenland.uitkeringen.loonVroeger.";
  Tick("aangever.box1.loonVraag");
  Set(benefits + "regels(0).wBedrag", "40000");
  EXPECT_FALSE(FilerPage().NeedsDeviatingPayrollTax());  // one row holds the whole total
  EXPECT_FALSE(Applies(kFiler + "afwijkendeLoonheffingVraag"));
  Set(benefits + "iAantalZichtbareRegels", "2");
  Set(benefits + "regels(1).wBedrag", "5000");
  EXPECT_EQ(Amount(FilerPage().IncomeForElderlyTest()), "45000");
  EXPECT_TRUE(FilerPage().NeedsDeviatingPayrollTax());
  EXPECT_TRUE(Applies(kFiler + "afwijkendeLoonheffingVraag"));
  EXPECT_FALSE(Applies(kFiler + "afwijkendeLoonheffingCheck"));  // not a joint request

  Set(benefits + "regels(0).wBedrag", "20000");  // 25000: within the elderly credit's limit
  EXPECT_FALSE(FilerPage().NeedsDeviatingPayrollTax());
}

}  // namespace
