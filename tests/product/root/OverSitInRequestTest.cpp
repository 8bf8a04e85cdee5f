// The other-situations page in the product's requests: one page per person that waits until the
// requests are done, its shared questions under the filer, the dividend tax the root divides, and
// the page's done mark that completes a request.
#include <string>

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "product/root/TaxModelReads.h"
#include "taxmodel/oversit/OverSit.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/support/GomPaths.h"

namespace {

GomValue Flag(bool b) { return GomValue::FromBool(b); }

const std::string kDividend =
    ".oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend.wBedrag";

class OverSitInRequestTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    realTaxModel = true;
    ProductTreeTest::SetUp();
    // The root is asked directly here: switch the memo on as the first read of a screen does.
    CalcCache::Instance().EnableIfNeeded();
  }
  // Married all year (fiscal partners by the rules), both requests done.
  void MarriedAndDone() {
    Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
    Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
    Edit("/aangever.burgerlijkeStaat.cAntwoord", "G");
    Edit("/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
    Write("/aangever.bDone", Flag(true));
    Write("/partner.bDone", Flag(true));
    ASSERT_TRUE(Root().HeeftFiscalePartner().IsTrue());
  }
};

TEST_F(OverSitInRequestTest, EachPersonHasAPageThatWaitsUntilTheRequestsAreDone) {
  EXPECT_FALSE(Applies("/aangever.oversit"));
  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Applies("/aangever.oversit"));
  EXPECT_NE(ComponentIndex("/partner.oversit"), ComponentIndex("/aangever.oversit"));
  // The selection questions exist once, under the filer's page.
  EXPECT_EQ(ComponentIndex("/partner.oversit.dubbelBelVraag"),
            ComponentIndex("/aangever.oversit.dubbelBelVraag"));
  EXPECT_EQ(ComponentAt(ComponentIndex("/partner.oversit.afwijkendeLoonheffingVraag"))->Parent(),
            ComponentAt(ComponentIndex("/aangever.oversit")));
}

TEST_F(OverSitInRequestTest, TheRootDividesTheDividendTaxOfTheRequest) {
  MarriedAndDone();
  EXPECT_FALSE(Root().Reads().ToBeDivided(Filer(), JointItem::kDividend));
  Write("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", Flag(true));
  Write("/aangever" + kDividend, GomValue::FromInt(300));
  EXPECT_EQ(Read("/aangever.DividendVoorVerdeel()").NumberValue(), 300.0);
  EXPECT_TRUE(Truth("/aangever.oversit.IsVerdelenMogelijk()"));
  EXPECT_TRUE(Root().Reads().ToBeDivided(Filer(), JointItem::kDividend));
  EXPECT_TRUE(Root().NeedsDistribution());
  Write("/aangever" + kDividend, GomValue::FromInt(0));
  EXPECT_FALSE(Root().Reads().ToBeDivided(Filer(), JointItem::kDividend));
}

TEST_F(OverSitInRequestTest, ThePagesTaskDoneMarkCountsForTheRequest) {
  Write("/aangever.bDone", Flag(true));
  EXPECT_FALSE(Root().Reads().Page(Filer(), RequestPage::kOverSit).done);
  Write("/aangever.oversit.bTaskDone", Flag(true));
  const PageState page = Root().Reads().Page(Filer(), RequestPage::kOverSit);
  EXPECT_TRUE(page.applicable);
  EXPECT_TRUE(page.done);
}

// The premium periods read the liability start from the person's calculation.
TEST_F(OverSitInRequestTest, TheReductionIsAskedAgainstTheCalculationsLiabilityStart) {
  const std::string premium = "/aangever.oversit.bijzondereSituaties.prmVolk.";
  Write("/aangever.bDone", Flag(true));
  Write("/aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", Flag(true));
  Write("/aangever.oversit.bijzondereSituaties.alleenPVVraag.cAntwoord", GomValue::FromChar('N'));
  Write(premium + "verzekerdAowAnwVraag.cAntwoord", GomValue::FromChar('J'));
  Write(premium + "verplichtVerzekerdAOWANW.dmVanPeriode", GomValue::FromDayMonth(1, 2));
  EXPECT_TRUE(Applies(premium + "inkVermindering"));  // liable from 1 January
  Write("/aangever.geboorte.dGeboorte", GomValue::FromDate(1, 3, 2013));
  EXPECT_FALSE(Applies(premium + "inkVermindering"));  // liable from the birth date
}

}  // namespace
