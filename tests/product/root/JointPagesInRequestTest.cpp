// The couple's joint pages in the product's requests: box 2, box 3 and the deductions wait until
// the requests are done, both persons reach the same pages, the root reads from them what fiscal
// partners must divide, the request's elderly-allowance test reads the box-3 base, and the
// health-care threshold income reads the real box-1 page.
#include <string>

#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "product/root/TaxModelReads.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/deductions/Deductions.h"
#include "tests/product/root/RealRequestFixture.h"
#include "tests/support/GomPaths.h"

namespace {

GomValue Flag(bool b) { return GomValue::FromBool(b); }

class JointPagesInRequestTest : public RealRequestTest {
 protected:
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
  bool ToBeDivided(JointItem item) { return Root().Reads().ToBeDivided(Filer(), item); }
};

TEST_F(JointPagesInRequestTest, ThePagesWaitUntilTheRequestsAreDone) {
  for (const char* page : {"/aangever.box2", "/aangever.box3", "/aangever.aftrek"}) {
    EXPECT_FALSE(Applies(page)) << page;
  }
  Write("/aangever.bDone", Flag(true));
  for (const char* page : {"/aangever.box2", "/partner.box3", "/partner.aftrek"}) {
    EXPECT_TRUE(Applies(page)) << page;
  }
  // One page for both persons, hung under the filer.
  EXPECT_EQ(ComponentIndex("/partner.box2"), ComponentIndex("/aangever.box2"));
  EXPECT_EQ(ComponentAt(ComponentIndex("/partner.aftrek"))->Parent(), &Filer());
  Set("/partner.box2.aanmBelang.wBedrag", "1500");
  EXPECT_EQ(Read("/aangever.box2.TeVerdelenBedrag()").NumberValue(), 1500.0);
}

TEST_F(JointPagesInRequestTest, TheRootReadsWhatFiscalPartnersDivide) {
  MarriedAndDone();
  for (JointItem item :
       {JointItem::kOwnHome, JointItem::kBox2, JointItem::kBox3, JointItem::kDeductions}) {
    EXPECT_FALSE(ToBeDivided(item));
  }
  EXPECT_FALSE(Root().NeedsDistribution());
  Set("/aangever.box2.aanmBelang.wBedrag", "-5000");
  EXPECT_TRUE(ToBeDivided(JointItem::kBox2));
  EXPECT_TRUE(Root().NeedsDistribution());
  Set("/aangever.box3.bezittingenVraag.cAntwoord", "J");
  Set("/aangever.box3.sparenEnBeleggen.aandelenObligatiesEd.wBedrag", "100000");
  EXPECT_TRUE(ToBeDivided(JointItem::kBox3));
  Set("/aangever.aftrek.giften.wBedrag", "250");
  EXPECT_TRUE(ToBeDivided(JointItem::kDeductions));
  Set("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Set("/aangever.box1.eigenWoning.wHypotheekLeningen", "4000");
  EXPECT_TRUE(ToBeDivided(JointItem::kOwnHome));
  // Without a fiscal partner nothing is divided.
  Edit("/aangever.burgerlijkeStaat.cAntwoord", "A");
  EXPECT_FALSE(ToBeDivided(JointItem::kBox2));
  EXPECT_FALSE(ToBeDivided(JointItem::kBox3));
  EXPECT_FALSE(Root().NeedsDistribution());
}

TEST_F(JointPagesInRequestTest, TheElderlyAllowanceTestReadsTheBox3Base) {
  Write("/aangever.bDone", Flag(true));
  Set("/aangever.geboorte.dGeboorte", "01-01-1940");
  Set("/aangever.box3.bezittingenVraag.cAntwoord", "J");
  const std::string assets = "/aangever.box3.sparenEnBeleggen.";
  // 21,139 tax-free: a base of 279,708 is the single limit.
  Set(assets + "bankGiroSpaarTegoeden.wBedrag", std::to_string(279708 + 21139));
  EXPECT_EQ(Read(assets + "SaldoGrondslag()").NumberValue(), 279708.0);
  EXPECT_TRUE(Filer().QualifiesForElderlyAllowance());
  EXPECT_TRUE(Truth(assets + "ouderenToeslag.VISBlok1()"));
  // The calculation's income is not there yet: it counts as within the first limit.
  EXPECT_EQ(Read(assets + "ouderenToeslag.FixedBedrag()").NumberValue(), 27984.0);
  Set(assets + "bankGiroSpaarTegoeden.wBedrag", std::to_string(279709 + 21139));
  EXPECT_FALSE(Filer().QualifiesForElderlyAllowance());
  EXPECT_EQ(Read(assets + "ouderenToeslag.FixedBedrag()").NumberValue(), 0.0);
}

// The threshold income of the health-care costs: the filer's box-1 page (the items not divided,
// exempt income, the own home's total) plus box 2 and the box-3 yield, as the real pages give them.
TEST_F(JointPagesInRequestTest, TheHealthCareThresholdIncomeReadsTheRealPages) {
  Write("/aangever.bDone", Flag(true));
  Set("/aangever.box1.vrijgesteldeInkomstenVraag.bGeselecteerd", "J");
  Set("/aangever.box1.loon.vrijgesteldeInkomsten.wBedragLoon", "1000");
  Set("/aangever.box1.loon.vrijgesteldeInkomsten.wBedragPensioen", "500");
  Set("/aangever.box1.reisAftrekLijfrenteVraag.bGeselecteerd", "J");
  Set("/aangever.box1.reisAftrekLijfrente.afkoopLijfrenten.wBedrag", "4000");
  Set("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Set("/aangever.box1.eigenWoning.woningHoofd.regels(0).wWoz", "300000");  // 1,800
  Set("/aangever.box1.eigenWoning.wHypotheekLeningen", "3000");
  Set("/aangever.box2.aanmBelang.wBedrag", "2000");
  Set("/aangever.box3.bezittingenVraag.cAntwoord", "J");
  Set("/aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "100000");  // 3,154
  CBox1& box1 = Filer().Box1();
  ASSERT_EQ(box1.NetNonDivisibleIncome().NumberValue(), 4000.0);
  ASSERT_EQ(box1.OwnHomeTotal().NumberValue(), -1200.0);
  auto* deductions = dynamic_cast<CAftrek*>(ComponentAt(ComponentIndex("/aangever.aftrek")));
  ASSERT_NE(deductions, nullptr);
  CSpecZorgKosten& care = deductions->SpecZorgKosten();
  EXPECT_EQ(care.ThresholdIncome().NumberValue(), 4000.0 + 1500 - 1200 + 2000 + 3154);
  // 1.65% of 9,454 is 155.99.
  EXPECT_EQ(Read("/partner.aftrek.specZorgKosten.DrempelSpecZorgkstn()").NumberValue(), 155.0);
  Set("/aangever.aftrek.specZorgKosten.wGeneesEnHeelKunde", "1000");
  EXPECT_EQ(Read("/aangever.aftrek.specZorgKosten.Bedrag()").NumberValue(), 845.0);
  EXPECT_TRUE(deductions->HasDeductions());
}

}  // namespace
