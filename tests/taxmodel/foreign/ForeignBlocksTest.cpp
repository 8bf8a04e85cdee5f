// The blocks of foreign rows: their totals for the calculation, the Belgian test and the warning
// against the income entered elsewhere in the return.
#include <string>

#include <gtest/gtest.h>

#include "taxmodel/foreign/ForeignBlocks.h"
#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

const std::string kBox1 = "aangever.oversit.dubbelBel.dubbelBelBox1.";

// For example, Row("vrijstelling", 0) gives kBox1 + "vrijstelling.regels(0).". The trailing dot
// lets a field name be appended directly.
std::string Row(std::string_view block, int i) {
  return kBox1 + std::string(block) + ".regels(" + std::to_string(i) + ").";
}

class ForeignBlocksTest : public OverSitModelTest {
 protected:
  // These two answers make the box-1 page apply. Each block still needs its own selection ticked
  // before it applies.
  void SetUp() override {
    OverSitModelTest::SetUp();
    Tick("aangever.oversit.dubbelBelVraag");
    Set("aangever.oversit.dubbelBel.bDubbelBelBox1", "J");
  }
  static void FillRow(std::string_view block, int i, std::string_view amount,
                      std::string_view country) {
    Set(Row(block, i) + "sOmschrijving", "Inkomen");
    Set(Row(block, i) + "wBedrag", amount);
    Set(Row(block, i) + "land.sAntwoord", country);
  }
  // The static_cast is unchecked, so the caller must name the block's actual type.
  template <class Block>
  static Block& BlockAt(std::string_view block) {
    return static_cast<Block&>(ComponentOf(kBox1 + std::string(block)));
  }
};

// A selected block with no amounts gives an empty total, not "0". The warning then stays off and
// its comparison amount stays empty.
TEST_F(ForeignBlocksTest, ABlockWithoutAmountsHasAnEmptyTotalAndNoWarning) {
  Set(kBox1 + "bOverigGeselecteerd", "J");
  auto& block = BlockAt<CBlokSpecBuitenland>("vrijstelling");
  EXPECT_EQ(Amount(block.TotalAmount()), "");
  EXPECT_FALSE(Truth(kBox1 + "vrijstelling.WRNBedragNietOK()"));
  EXPECT_EQ(Amount(kBox1 + "vrijstelling.OntvinkBedrag()"), "");
}

// The total counts only while both the block's selection and the box-1 answer "J" hold. Either one
// missing empties it.
TEST_F(ForeignBlocksTest, ABlockAppliesOnlyWhileItsSelectionIsTicked) {
  FillRow("vrijstelling", 0, "700", "FRA");
  auto& block = BlockAt<CBlokSpecBuitenland>("vrijstelling");
  EXPECT_FALSE(Applies(kBox1 + "vrijstelling"));
  EXPECT_EQ(Amount(block.TotalAmount()), "");
  Set(kBox1 + "bOverigGeselecteerd", "J");
  EXPECT_EQ(Amount(block.TotalAmount()), "700");
  Set("aangever.oversit.dubbelBel.bDubbelBelBox1", "N");
  EXPECT_EQ(Amount(block.TotalAmount()), "");
}

// Row 1 lies beyond the visible rows until the count is raised to 2. Until then its BEL answer is
// ignored by both the block and the page.
TEST_F(ForeignBlocksTest, BelgiumCountsOnlyInVisibleRows) {
  Set(kBox1 + "bDividendGeselecteerd", "J");
  auto& block = BlockAt<CBlokSpecBuitenland>("verrekening");
  Set(Row("verrekening", 1) + "land.sAntwoord", "BEL");
  EXPECT_FALSE(block.ContainsBelgium());
  EXPECT_FALSE(Truth(kBox1 + "BelgieIngevuld()"));
  Set(kBox1 + "verrekening.iAantalZichtbareRegels", "2");
  EXPECT_TRUE(block.ContainsBelgium());
  EXPECT_TRUE(Truth(kBox1 + "BelgieIngevuld()"));
}

// Rows are split by the answer to the pension question. Row 0 ("J", tax 100) counts with
// withholding. Row 1 has no answer and counts without it. Row 4 lies past the three visible rows
// and adds nothing. The total is 1000 + 500 = 1500.
TEST_F(ForeignBlocksTest, WithholdingTotalsSplitTheRowsByWhetherTheTaxIsAsked) {
  Set(kBox1 + "bLoonGeselecteerd", "J");
  Set(kBox1 + "verrekeningLoon.iAantalZichtbareRegels", "3");
  FillRow("verrekeningLoon", 0, "1000", "CAN");
  Set(Row("verrekeningLoon", 0) + "pensioenOfUitkeringUitLandVraag.cAntwoord", "J");
  Set(Row("verrekeningLoon", 0) + "bronbelasting.wBedrag", "100");
  FillRow("verrekeningLoon", 1, "500", "DEU");   // no question: the tax is not asked
  FillRow("verrekeningLoon", 4, "9000", "DEU");  // beyond the visible rows
  auto& block = BlockAt<CBlokBronBuitenland>("verrekeningLoon");
  EXPECT_EQ(Amount(block.TotalWithholdingTax()), "100");
  EXPECT_EQ(Amount(block.TotalIncomeWithWithholding()), "1000");
  EXPECT_EQ(Amount(block.TotalIncomeWithoutWithholding()), "500");
  EXPECT_EQ(Amount(block.TotalAmount()), "1500");
  EXPECT_TRUE(Truth(kBox1 + "verrekeningLoon.VISBronbelasting()"));

  // With "N", row 0 moves into the total without withholding (1000 + 500 = 1500), the tax total
  // empties and the tax question is no longer visible.
  Set(Row("verrekeningLoon", 0) + "pensioenOfUitkeringUitLandVraag.cAntwoord", "N");
  EXPECT_EQ(Amount(block.TotalWithholdingTax()), "");
  EXPECT_EQ(Amount(block.TotalIncomeWithoutWithholding()), "1500");
  EXPECT_FALSE(Truth(kBox1 + "verrekeningLoon.VISBronbelasting()"));
}

// The warning compares the block's 5000 with box 1's foreign work and benefit wages, 3000 + 1000 =
// 4000. Raising the benefit to 2000 makes the two equal, which does not warn.
TEST_F(ForeignBlocksTest, WageBlockWarnsAboveTheForeignWagesOfBox1) {
  Set(kBox1 + "bLoonGeselecteerd", "J");
  FillRow("verrekeningLoon", 0, "5000", "DEU");
  const std::string warning = kBox1 + "verrekeningLoon.WRNBedragNietOK()";
  EXPECT_FALSE(Truth(warning));  // no foreign wages entered: nothing to compare with
  Tick("aangever.box1.loonBuitenlandVraag");
  Set("aangever.box1.loon.loonBuitenland.wBedragWerk", "3000");
  Set("aangever.box1.loon.loonBuitenland.wBedragUitkering", "1000");
  EXPECT_TRUE(Truth(warning));
  EXPECT_EQ(Amount(kBox1 + "verrekeningLoon.OntvinkBedrag()"),
            Amount("aangever.box1.HulpTotaaIinkomenBox1()"));
  EXPECT_EQ(Amount(kBox1 + "verrekeningLoon.OntvinkBedrag()"), "4000");
  Set("aangever.box1.loon.loonBuitenland.wBedragUitkering", "2000");
  EXPECT_FALSE(Truth(warning));  // equal is not less
}

// The foreign income total takes the exemption row (700) and the sport row (300), giving 1000, and
// leaves out the dividend row's 400. Answering "J" to the sport row's tax question removes its
// 300, leaving 700.
TEST_F(ForeignBlocksTest, ExemptIncomeTotalLeavesOutDividendsAndTaxedRows) {
  Set(kBox1 + "bOverigGeselecteerd", "J");
  Set(kBox1 + "bDividendGeselecteerd", "J");
  Set(kBox1 + "bSportGeselecteerd", "J");
  FillRow("vrijstelling", 0, "700", "FRA");
  FillRow("verrekening", 0, "400", "FRA");
  FillRow("verrekeningSport", 0, "300", "DEU");  // question not answered: tax not asked
  auto& box1 =
      static_cast<CDubbelBelBox1&>(ComponentOf("aangever.oversit.dubbelBel.dubbelBelBox1"));
  EXPECT_EQ(Amount(box1.ForeignIncomeTotal()), "1000");
  Set(Row("verrekeningSport", 0) + "houdtBuitenlandBelastingInVraag.cAntwoord", "J");
  EXPECT_EQ(Amount(box1.ForeignIncomeTotal()), "700");
}

}  // namespace
