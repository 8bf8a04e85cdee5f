// The credits page in the product's requests: one page per person that waits until the requests
// are done, the partner's combined income held once under the filer's page, and the real
// calculation's figures (income from work, the scaling of a credit, the tax against the payable
// credits) reaching the page's questions and credits.
#include <string>

#include "calculation/Berekenen.h"
#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "product/return/XRCOntvink.h"
#include "taxmodel/common/WholeEuros.h"
#include "taxmodel/credits/CreditFigures.h"
#include "taxmodel/credits/Credits.h"
#include "tests/product/root/RealRequestFixture.h"
#include "tests/support/GomPaths.h"

namespace {

GomValue Flag(bool b) { return GomValue::FromBool(b); }

class CreditsInRequestTest : public RealRequestTest {
 protected:
  // A single employee born in 1970 with the wage, the request done.
  void SingleEmployee(const char* wage) {
    Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
    Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
    Edit("/aangever.burgerlijkeStaat.cAntwoord", "A");
    Set("/aangever.geboorte.dGeboorte", "01-05-1970");
    Set("/aangever.box1.loonVraag.bGeselecteerd", "J");
    Set("/aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", wage);
    Write("/aangever.bDone", Flag(true));
  }
};

TEST_F(CreditsInRequestTest, EachPersonHasAPageThatWaitsUntilTheRequestsAreDone) {
  EXPECT_FALSE(Applies("/aangever.korting"));
  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Applies("/aangever.korting"));
  EXPECT_NE(ComponentIndex("/partner.korting"), ComponentIndex("/aangever.korting"));
  EXPECT_EQ(&Filer().Korting(), KortingOf(&Filer()));
  // The partner's combined income exists once, under the filer's page.
  EXPECT_EQ(ComponentIndex("/partner.korting.verzamelInkomenPartner"),
            ComponentIndex("/aangever.korting.verzamelInkomenPartner"));
  EXPECT_EQ(ComponentAt(ComponentIndex("/partner.korting.verzamelInkomenPartner"))->Parent(),
            &Filer().Korting());
}

TEST_F(CreditsInRequestTest, TheCalculationsIncomeFromWorkDecidesTheChildQuestion) {
  SingleEmployee("30000");
  const GomValue income = Filer().Berekenen().WorkIncome();
  EXPECT_EQ(AmountText(income), "30000");
  EXPECT_EQ(AmountText(Filer().Korting().WorkIncome()), AmountText(income));
  EXPECT_TRUE(Applies("/aangever.korting.kindGeborenNaVraag"));
  Set("/aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "4814");
  EXPECT_FALSE(Applies("/aangever.korting.kindGeborenNaVraag"));
}

TEST_F(CreditsInRequestTest, TheCombinationCreditIsScaledByTheCalculation) {
  SingleEmployee("30000");
  Edit("/aangever.korting.kindGeborenNaVraag.cAntwoord", "J");
  Edit("/aangever.korting.minstens6maandenVraag.cAntwoord", "J");
  // 1024 + 4% of (30000 - 4814) = 2031.44 before the calculation scales it.
  const GomValue full = CombinationCreditFull(amounts, Filer().Berekenen().WorkIncome());
  ASSERT_EQ(AmountText(full), "2031.44");
  const GomValue expected = RoundUpToEuro(Filer().Berekenen().CreditForLiableParts(full));
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_EQ(AmountText(Read("/aangever.korting.IACKorting()")), AmountText(expected));
  EXPECT_EQ(Read("/aangever.korting.BERRechtOpIACKorting()").Text(), "J");
}

TEST_F(CreditsInRequestTest, TheYoungDisabledCreditIsTheScaledAmountOf2013) {
  SingleEmployee("20000");
  ASSERT_TRUE(Applies("/aangever.korting.jongGehandicaptenkortingVraag"));
  Edit("/aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "J");
  const GomValue expected =
      RoundUpToEuro(Filer().Berekenen().CreditForLiableParts(GomValue::FromInt(708)));
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_EQ(AmountText(Read("/aangever.korting.JongGehandicaptenkorting()")), AmountText(expected));
}

// The untick rules that watch or clear the credits pages now act on them.
class CreditsUntickTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    // A joint request whose persons are done: both credits pages apply.
    Model().SetFiscalPartner(true);
    Write("/aangever.bDone", Flag(true));
    Write("/partner.bDone", Flag(true));
    Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  }
  template <class Change>
  void OnScreen(std::string_view screen, Change&& change) {
    Root().Untick()->Snapshot(screen);
    change();
    Root().Untick()->Apply(screen);
  }
  static bool Ticked(std::string_view path) { return ReadForced(path).IsTrue(); }
};

TEST_F(CreditsUntickTest, AnotherPartnerReopensBothCreditsPages) {
  for (const char* page : {"/aangever.korting", "/partner.korting"}) {
    ASSERT_TRUE(ComponentAt(ComponentIndex(page))->IsApplicable()) << page;
    Write(std::string(page) + ".bDone", Flag(true));
  }
  Write("/partner.soFi.sNr", GomValue::FromText("111222333"));
  OnScreen("PARTNER", [] { Write("/partner.soFi.sNr", GomValue::FromText("123456782")); });
  EXPECT_FALSE(Ticked("/aangever.korting.bDone"));
  EXPECT_FALSE(Ticked("/partner.korting.bDone"));
}

TEST_F(CreditsUntickTest, AChangedPayoutAnswerReopensThePersonsOverviewOnly) {
  Write("/aangever.korting.AHKUitbetalenVraag.cAntwoord", GomValue::FromChar('J'));
  Write("/aangever.overzicht.bDone", Flag(true));
  Write("/partner.overzicht.bDone", Flag(true));
  OnScreen("KORTING", [] {});  // nothing changed
  EXPECT_EQ(Ticked("/aangever.overzicht.bDone"),
            ComponentAt(ComponentIndex("/aangever.overzicht"))->IsApplicable());
  Write("/aangever.overzicht.bDone", Flag(true));
  OnScreen("KORTING", [] {
    Write("/aangever.korting.AHKUitbetalenVraag.cAntwoord", GomValue::FromChar('N'));
  });
  EXPECT_FALSE(Ticked("/aangever.overzicht.bDone"));
  EXPECT_EQ(Ticked("/partner.overzicht.bDone"),
            ComponentAt(ComponentIndex("/partner.overzicht"))->IsApplicable());
}

}  // namespace
