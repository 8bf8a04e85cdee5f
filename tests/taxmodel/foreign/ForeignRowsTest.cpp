// The rows of foreign income: what each kind of row asks, when it is empty or complete, and the
// warnings on the foreign tax withheld.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/gom/TransLog.h"
#include "taxmodel/foreign/ForeignRows.h"
#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

// Every box-1 path in this file starts with this prefix. The trailing dot lets a block or
// selection name follow directly.
const std::string kBox1 = "aangever.oversit.dubbelBel.dubbelBelBox1.";

// Row i of a block of the filer's box-1 double-taxation area.
std::string Row(std::string_view block, int i = 0) {
  // Row("verrekeningLoon") gives kBox1 + "verrekeningLoon.regels(0).". The trailing dot lets
  // callers append a member such as "wBedrag".
  return kBox1 + std::string(block) + ".regels(" + std::to_string(i) + ").";
}

class ForeignRowsTest : public OverSitModelTest {
 protected:
  // Each test starts with the double-taxation question ticked and box 1 answered "J", so the box-1
  // blocks can apply.
  void SetUp() override {
    OverSitModelTest::SetUp();
    Tick("aangever.oversit.dubbelBelVraag");
    Set("aangever.oversit.dubbelBel.bDubbelBelBox1", "J");
  }
  // Opens a box-1 block by its selection ("bLoonGeselecteerd" ...) and fills its first row.
  void FillRow(std::string_view selection, std::string_view block, std::string_view amount,
               std::string_view country, std::string_view description = "Inkomen") {
    // The block's selection is set to "J" before its first row gets a description, amount and
    // country.
    Set(kBox1 + std::string(selection), "J");
    Set(Row(block) + "sOmschrijving", description);
    Set(Row(block) + "wBedrag", amount);
    Set(Row(block) + "land.sAntwoord", country);
  }
  static CDubbelBelastLand& Land(std::string_view block) {
    // The static_cast holds only if the component at the row's "land" path is a CDubbelBelastLand.
    return static_cast<CDubbelBelastLand&>(ComponentOf(Row(block) + "land"));
  }
};

// With an amount of 0, neither the country's question nor the withholding is asked, and the row
// counts as complete.
TEST_F(ForeignRowsTest, ARowOfZeroAsksNoWithholdingAndIsComplete) {
  FillRow("bLoonGeselecteerd", "verrekeningLoon", "0", "CAN");
  const std::string row = Row("verrekeningLoon");
  EXPECT_FALSE(Applies(row + "bronbelasting"));
  EXPECT_FALSE(Applies(row + "pensioenOfUitkeringUitLandVraag"));
  EXPECT_TRUE(Truth(row + "ERRRegelOK()"));
}

// For CAN with 1000, the pension question gates the withholding. Answering "J" asks for the
// withholding, and the row is incomplete until it has an amount.
TEST_F(ForeignRowsTest, AWageRowAsksItsCountrysQuestionBeforeTheWithholding) {
  FillRow("bLoonGeselecteerd", "verrekeningLoon", "1000", "CAN");
  const std::string row = Row("verrekeningLoon");
  EXPECT_TRUE(Applies(row + "pensioenOfUitkeringUitLandVraag"));
  EXPECT_FALSE(Applies(row + "werknemerOpSchipOfVliegtuigVraag"));
  EXPECT_FALSE(Applies(row + "bronbelasting"));
  EXPECT_TRUE(Truth(row + "ERRRegelOK()"));

  Set(row + "pensioenOfUitkeringUitLandVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies(row + "bronbelasting"));
  EXPECT_FALSE(Truth(row + "ERRRegelOK()"));  // the withholding asked is still empty
  Set(row + "bronbelasting.wBedrag", "150");
  EXPECT_TRUE(Truth(row + "ERRRegelOK()"));
  EXPECT_TRUE(Truth(row + "bronbelasting.ERRRegelOK()"));

  // Changing the country moves the gate to the ship question. The earlier "J" on the pension
  // question no longer opens the withholding.
  Set(row + "land.sAntwoord", "GRC");  // flags LD: the ship question decides instead
  EXPECT_FALSE(Applies(row + "pensioenOfUitkeringUitLandVraag"));
  EXPECT_TRUE(Applies(row + "werknemerOpSchipOfVliegtuigVraag"));
  EXPECT_FALSE(Applies(row + "bronbelasting"));
  Set(row + "werknemerOpSchipOfVliegtuigVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies(row + "bronbelasting"));
}

// FRA asks the withholding at once. DEU first asks whether tax abroad is withheld, and opens the
// withholding only on "J".
TEST_F(ForeignRowsTest, ASportRowWithoutTheQuestionAsksTheWithholdingAtOnce) {
  FillRow("bSportGeselecteerd", "verrekeningSport", "500", "FRA");
  const std::string row = Row("verrekeningSport");
  EXPECT_FALSE(Applies(row + "houdtBuitenlandBelastingInVraag"));
  EXPECT_TRUE(Applies(row + "bronbelasting"));

  Set(row + "land.sAntwoord", "DEU");  // flags DS: the question decides
  EXPECT_TRUE(Applies(row + "houdtBuitenlandBelastingInVraag"));
  EXPECT_FALSE(Applies(row + "bronbelasting"));
  Set(row + "houdtBuitenlandBelastingInVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies(row + "bronbelasting"));
}

struct FractionCase {
  const char* withholding;
  bool half;
  bool thirty;
  bool quarter;
};

class WithholdingFractionTest : public ForeignRowsTest,
                                public ::testing::WithParamInterface<FractionCase> {};

// 1001 times 0.5, 0.3 and 0.25, each raised to whole euros: 501, 301 and 251.
TEST_P(WithholdingFractionTest, LimitIsTheShareRaisedToWholeEuros) {
  const FractionCase& c = GetParam();
  // The dividend row's amount of 1001 gives the limits that every case is measured against.
  FillRow("bDividendGeselecteerd", "verrekening", "1001", "FRA");
  const std::string tax = Row("verrekening") + "bronbelasting.";
  Set(tax + "wBedrag", c.withholding);
  EXPECT_EQ(Truth(tax + "WRNBronbelastingTeHoog()"), c.half);
  EXPECT_EQ(Truth(tax + "WRNBronbelasting03TeHoog()"), c.thirty);
  EXPECT_EQ(Truth(tax + "WRNBronbelasting025TeHoog()"), c.quarter);
}

// The cases sit on each side of each limit. An amount equal to a limit gives no warning and one
// euro more does: 251 is quiet, 252 warns at 0.25. An empty withholding warns of nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WithholdingFractionTest,
                         ::testing::Values(FractionCase{"", false, false, false},
                                           FractionCase{"251", false, false, false},
                                           FractionCase{"252", false, false, true},
                                           FractionCase{"301", false, false, true},
                                           FractionCase{"302", false, true, true},
                                           FractionCase{"501", false, true, true},
                                           FractionCase{"502", true, true, true}));

TEST_F(ForeignRowsTest, ARowWithOnlyACountryIsNeitherEmptyNorComplete) {
  Set(kBox1 + "bOverigGeselecteerd", "J");
  const std::string row = Row("vrijstelling");
  // A row with no fields set counts as OK. Setting only its country makes it neither empty nor
  // complete.
  EXPECT_TRUE(Truth(row + "ERRRegelOK()"));  // untouched
  Set(row + "land.sAntwoord", "BEL");
  EXPECT_FALSE(Truth(row + "ERRRegelOK()"));
  // This path has no member name, so it reaches the row component itself rather than one of its
  // fields.
  auto& regel = static_cast<CRegelSpecBuitenland&>(ComponentOf(Row("vrijstelling")));
  EXPECT_FALSE(regel.IsEmpty());
  EXPECT_FALSE(regel.IsComplete());
}

TEST_F(ForeignRowsTest, TheIslandsAnswerTheirThreeLetterCode) {
  // The answer code given here is reduced to a three-letter EDI answer, while the chosen-country
  // text names the island.
  FillRow("bOverigGeselecteerd", "vrijstelling", "100", "BES2");
  EXPECT_EQ(Text(Row("vrijstelling") + "land.EDIAntwoord()"), "BES");
  EXPECT_EQ(Text(Row("vrijstelling") + "TXTGekozenLand()"), "Sint Eustatius");
}

TEST_F(ForeignRowsTest, ChosenFlagsComeFromTheOfferedRowOfTheAnswer) {
  FillRow("bOverigGeselecteerd", "vrijstelling", "100", "CUW");
  // ChosenFlags returns the flag letters of the offered row matching the answer. HasFlag and
  // LacksFlag test single letters against them.
  EXPECT_EQ(Land("vrijstelling").ChosenFlags(), "DBS");
  EXPECT_TRUE(Land("vrijstelling").HasFlag('S'));
  EXPECT_TRUE(Land("vrijstelling").LacksFlag('C'));
  Set(Row("vrijstelling") + "land.sAntwoord", "AND");  // flagged B only: not offered here
  EXPECT_EQ(Land("vrijstelling").ChosenFlags(), "");
  // An empty answer gives both empty flags and an empty EDI answer.
  Set(Row("vrijstelling") + "land.sAntwoord", "");  // the empty first row
  EXPECT_EQ(Land("vrijstelling").ChosenFlags(), "");
  EXPECT_EQ(Text(Row("vrijstelling") + "land.EDIAntwoord()"), "");
}

TEST_F(ForeignRowsTest, ANewRowAmountKeepsTheWithholding) {
  FillRow("bSportGeselecteerd", "verrekeningSport", "500", "FRA");
  const std::string row = Row("verrekeningSport");
  Set(row + "bronbelasting.wBedrag", "100");
  // The component's index is what each log entry records, so it finds the withholding's entry
  // below.
  const int withholding = ComponentOf(row + "bronbelasting").Index();
  TransactionLog& log = TransactionLog::Instance();
  log.Begin();
  // Edit runs the change hooks inside the open transaction. Changing the amount from 500 to 800
  // leaves the withholding at 100.
  Edit(row + "wBedrag", "800");
  EXPECT_EQ(Amount(row + "bronbelasting.wBedrag"), "100");
  EXPECT_EQ(Amount(row + "wBedrag"), "800");
  // Both writes of the withholding went through the undo log; it ends where it began.
  const auto& entries = log.CurrentEntries();
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const CTransLog& e) { return e.component == withholding; });
  ASSERT_NE(entry, entries.end());
  EXPECT_EQ(Amount(entry->oldValue), "100");
  EXPECT_EQ(Amount(entry->newValue), "100");
  // End(false) undoes the transaction: the amount returns to 500 and the withholding stays at 100.
  log.End(false);
  EXPECT_EQ(Amount(row + "wBedrag"), "500");
  EXPECT_EQ(Amount(row + "bronbelasting.wBedrag"), "100");
}

TEST_F(ForeignRowsTest, RowsBeyondTheVisibleOnesDoNotApply) {
  Set(kBox1 + "bOverigGeselecteerd", "J");
  // Only the first row applies until iAantalZichtbareRegels is raised. At 2, row 1 applies as
  // well.
  EXPECT_TRUE(Applies(Row("vrijstelling", 0)));
  EXPECT_FALSE(Applies(Row("vrijstelling", 1)));
  Set(kBox1 + "vrijstelling.iAantalZichtbareRegels", "2");
  EXPECT_TRUE(Applies(Row("vrijstelling", 1)));
}

}  // namespace
