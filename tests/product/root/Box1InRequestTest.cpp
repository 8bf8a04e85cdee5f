// The box-1 page in the product's requests: it waits until the requests are done (the root's
// AllReturnsDone, which the request hands the page), the partner's page applies only in a joint
// request, its task done mark is what the root reads of it, and a request that stops being joint
// unticks the box-1 questions only the partner had. With the amounts of 2013 loaded, each person's
// areas hold the rows the screens show and compute their own totals and checks.
#include <string>
#include <string_view>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "product/root/TaxModelReads.h"
#include "taxmodel/box1/Box1Page.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

GomValue Flag(bool b) { return GomValue::FromBool(b); }

class Box1InRequestTest : public ProductTreeTest {
 protected:
  // Fiscal partners for the whole year, both requests done, the partner joining.
  void JointRequestDone() {
    Model().SetFiscalPartner(true);
    Write("/aangever.bDone", Flag(true));
    Write("/partner.bDone", Flag(true));
    Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  }
};

TEST_F(Box1InRequestTest, ThePageWaitsUntilTheRequestsAreDone) {
  EXPECT_FALSE(Applies("/aangever.box1"));
  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Applies("/aangever.box1"));
  // A partner's request that is not done holds the filer's page back too.
  Model().SetFiscalPartner(true);
  EXPECT_FALSE(Applies("/aangever.box1"));
  Write("/partner.bDone", Flag(true));
  EXPECT_TRUE(Applies("/aangever.box1"));
  EXPECT_FALSE(Applies("/partner.box1"));  // the partner does not join
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  EXPECT_TRUE(Applies("/partner.box1"));
  // Done when its answers were saved counts as done.
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  Write("/aangever.bDone", Flag(false));
  EXPECT_TRUE(Applies("/aangever.box1"));
  EXPECT_TRUE(Truth("/aangever.ACTResetWasDoneFlag()"));
  EXPECT_FALSE(Applies("/aangever.box1"));
}

TEST_F(Box1InRequestTest, TheRootReadsTheTaskDoneMark) {
  JointRequestDone();
  PageState page = Root().Reads().Page(Filer(), RequestPage::kBox1);
  EXPECT_TRUE(page.applicable);
  EXPECT_FALSE(page.done);
  Write("/aangever.box1.bTaskDone", Flag(true));
  page = Root().Reads().Page(Partner(), RequestPage::kBox1);
  EXPECT_TRUE(page.applicable);
  EXPECT_TRUE(page.done);  // one mark for both pages
  EXPECT_EQ(&Filer().Box1().Question(Box1Kind::kLoon), &Partner().Box1().Question(Box1Kind::kLoon));
}

TEST_F(Box1InRequestTest, AQuestionOnlyThePartnerHadGoesWhenTheRequestStopsBeingJoint) {
  JointRequestDone();
  Write("/aangever.box1.loonVraag.bGeselecteerd", Flag(true));
  Write("/partner.box1.loonCheck.bGeselecteerd", Flag(true));
  Write("/aangever.box1.winstOndernemingVraag.bGeselecteerd", Flag(true));
  Write("/aangever.box1.winstOndernemingCheck.bGeselecteerd", Flag(true));
  EXPECT_FALSE(Truth("/aangever.box1.ERRLoon()"));
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('N'));
  EXPECT_TRUE(Truth("/aangever.ACTPersoonCheck()"));
  EXPECT_FALSE(Truth("/aangever.box1.loonVraag.bGeselecteerd"));
  EXPECT_TRUE(Truth("/aangever.box1.winstOndernemingVraag.bGeselecteerd"));
  EXPECT_TRUE(Filer().Box1().Selected(Box1Kind::kWinstOnderneming));
}

// Both persons' box-1 areas in a joint request, with the amounts of 2013.
class Box1AreasInRequestTest : public Box1InRequestTest {
 protected:
  void SetUp() override {
    Box1InRequestTest::SetUp();
    ASSERT_TRUE(ControleerResourceVersie(
        FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
    DataSeams().taxParameters = &amounts;  // put back by the context
    JointRequestDone();
  }
  static std::string Box1(std::string_view person, std::string_view path) {
    return "/" + std::string(person) + ".box1." + std::string(path);
  }
  // Ticks the shared question of a kind and the person's own flag of it.
  static void Had(std::string_view person, std::string_view kind) {
    Write(Box1(person, std::string(kind) + "Vraag.bGeselecteerd"), Flag(true));
    Write(Box1(person, std::string(kind) + "Check.bGeselecteerd"), Flag(true));
  }
  static void SetAmount(const std::string& path, long amount) {
    Write(path, GomValue::FromInt(amount));
  }
  static double Number(const std::string& path) { return Read(path).NumberValue(); }

  TaxParameters amounts;
};

TEST_F(Box1AreasInRequestTest, EachPersonHasTheRowsAndVisibleRowsOfTheWagesBlocks) {
  struct Block {
    const char* path;
    int rows;
    double visible;
  };
  for (const char* person : {"aangever", "partner"}) {
    Had(person, "loon");
    Had(person, "afkoopsommen");
    for (const Block& block : {Block{"loon.loonBinnenland.loonTegenwoordig", 4, 1},
                               Block{"loon.loonBinnenland.uitkeringen.loonVroeger", 4, 1},
                               Block{"loon.loonBinnenland.afkoopLijfrente", 2, 2}}) {
      const std::string path = Box1(person, block.path);
      EXPECT_EQ(Number(path + ".iAantalZichtbareRegels"), block.visible) << path;
      const std::string last = path + ".regels(" + std::to_string(block.rows - 1) + ")";
      EXPECT_GE(ComponentIndex(last), 0) << last;
      EXPECT_LT(ComponentIndex(path + ".regels(" + std::to_string(block.rows) + ")"), 0) << path;
    }
  }
  // Each person has a wages area of their own.
  EXPECT_NE(ComponentIndex("/aangever.box1.loon"), ComponentIndex("/partner.box1.loon"));
}

TEST_F(Box1AreasInRequestTest, EachPersonsAreasComputeWithTheYearsAmounts) {
  Had("aangever", "loon");
  Had("partner", "winstOnderneming");
  EXPECT_FALSE(Truth("/aangever.box1.ERRLoon()"));
  EXPECT_FALSE(Truth("/partner.box1.ERRWinstOnderneming()"));
  // The filer: two jobs at once; the payroll credit takes the highest.
  const std::string wages = Box1("aangever", "loon.loonBinnenland.loonTegenwoordig");
  SetAmount(wages + ".iAantalZichtbareRegels", 2);
  SetAmount(wages + ".regels(0).wBedrag", 30000);
  SetAmount(wages + ".regels(1).wBedrag", 20000);
  Write(Box1("aangever", "loon.loonBinnenland.parallelInkomstenVraag.cAntwoord"),
        GomValue::FromChar('J'));
  EXPECT_EQ(
      Read(Box1("aangever", "loon.loonBinnenland.parallelInkomstenVraag.BERParallelInkomstenJ()"))
          .Text(),
      "J");
  EXPECT_EQ(Filer()
                .Box1()
                .Loon()
                .LoonBinnenland()
                .LoonTegenwoordig()
                .WageForPayrollCredit()
                .NumberValue(),
            30000);
  SetAmount(Box1("aangever", "loon.reisAftrekOV.wBedrag"), 2037);  // one euro above the maximum
  EXPECT_TRUE(Truth(Box1("aangever", "loon.ERRReisAftrekNietOK()")));
  // The partner: a profit with the hours criterion met, no starter.
  const std::string deductions = Box1("partner", "inkomenZakelijk.winst.ondernemersAftrek");
  SetAmount(Box1("partner", "inkomenZakelijk.winst.winstAlsOndernemer.wBedrag"), 50000);
  Write(deductions + ".aftrekZelf.zelfstandigenVraag.cAntwoord", GomValue::FromChar('J'));
  Write(deductions + ".aftrekSpec.startersVraag.cAntwoord", GomValue::FromChar('N'));
  EXPECT_EQ(Number(deductions + ".aftrekZelf.Zelfstandigenaftrek()"), 7280);
  EXPECT_EQ(Number(deductions + ".MkbWinstvrijstelling()"), 5981);  // 42720 x 0.14, rounded up
  EXPECT_EQ(Number(Box1("partner", "inkomenZakelijk.winst.Belastbaar()")), 36739);
  // Each page adds up its own person's items.
  EXPECT_EQ(Number(Box1("aangever", "NietVerdeelPostenBijtelling()")), 50000);
  EXPECT_EQ(Number(Box1("partner", "NietVerdeelPostenBijtelling()")), 36739);
  EXPECT_TRUE(Read(Box1("aangever", "inkomenZakelijk.Totaal()")).IsEmpty());
  EXPECT_TRUE(Read(Box1("partner", "loon.loonBinnenland.TotaalLoonBinnenland()")).IsEmpty());
}

}  // namespace
