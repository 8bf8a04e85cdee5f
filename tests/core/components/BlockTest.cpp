// Rows and blocks: visible rows, row applicability, clean-up of trailing empty rows.
#include "core/gom/CalcCache.h"
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"

namespace {

// The helpers address the loon block on the taxpayer's page; RowPath(2, "wBedrag") gives
// "aangever.pagina.loon.regels(2).wBedrag".
class BlockTest : public PersonTreeTest {
 protected:
  static std::string RowPath(int row, std::string_view member) {
    return "aangever.pagina.loon.regels(" + std::to_string(row) + ")." + std::string(member);
  }
  void SetVisible(int rows) {
    Write("aangever.pagina.loon.iAantalZichtbareRegels", GomValue::FromInt(rows));
  }
  int Visible() {
    return static_cast<int>(ValueAsInt(Read("aangever.pagina.loon.iAantalZichtbareRegels")));
  }
  // The description is set to "rij" and the amount to 100 + row, so row 3 gets 103.
  void Fill(int row, bool description, bool amount) {
    if (description) Write(RowPath(row, "sOmschrijving"), Text("rij"));
    if (amount) Write(RowPath(row, "wBedrag"), GomValue::FromInt(100 + row));
  }
  // The clean-up is called through the access layer, and its result is read as true or false.
  bool Clean() { return Read("aangever.pagina.loon.RGLSchonen()").IsTrue(); }
  TestBlok& Loon() { return Aangever().Loon(); }
};

TEST_F(BlockTest, ResetSetsTheMinimumAndRowsGetTheirPositions) {
  EXPECT_EQ(Visible(), 1);  // the re-initialisation reset the block
  EXPECT_EQ(Loon().RowCount(), 10);
  EXPECT_EQ(Loon().MinimumVisibleRows(), 1);
  // Each of the ten rows stores its own position, 0 to 9.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Loon().Row(i).StoredRowNumber(), i);
  EXPECT_EQ(ComponentIndex("aangever.pagina.loon.regels(9)"), Loon().Row(9).Index());
}

TEST_F(BlockTest, RowsApplyWithinTheVisibleCount) {
  SetVisible(3);
  EXPECT_TRUE(Loon().Row(2).IsApplicable());
  EXPECT_EQ(Loon().Row(2).RowNumber(), 2);
  EXPECT_EQ(Read(RowPath(2, "TXTIndexPlus1()")).Text(), "3");
  EXPECT_EQ(Read(RowPath(0, "TXTIndexPlus1()")).Text(), "1");
  EXPECT_TRUE(Read(RowPath(0, "VISEersteRegel()")).IsTrue());
  EXPECT_FALSE(Read(RowPath(1, "VISEersteRegel()")).IsTrue());

  EXPECT_FALSE(Loon().Row(3).IsApplicable());
  // A row beyond the visible count reports row number 0 and an empty one-based index.
  EXPECT_EQ(Loon().Row(3).RowNumber(), 0);
  EXPECT_EQ(Read(RowPath(3, "TXTIndexPlus1()")).Text(), "");
  // Values beyond the visible rows survive but do not apply.
  Fill(3, true, true);
  // A normal read of a row that does not apply gives empty; the read with true still shows the
  // stored 103.
  EXPECT_TRUE(Read(RowPath(3, "wBedrag")).IsEmpty());
  EXPECT_FALSE(Read(RowPath(3, "wBedrag"), true).IsEmpty());

  // The forced write of empty text leaves the count empty, and no row applies then.
  Write(Loon().iAantalZichtbareRegels_, Text(""), kForced);  // an empty count: no row applies
  EXPECT_FALSE(Loon().Row(0).IsApplicable());
}

TEST_F(BlockTest, RowIsInOrderWhenUntouchedOrComplete) {
  SetVisible(3);
  EXPECT_TRUE(Read(RowPath(0, "ERRRegelOK()")).IsTrue());  // empty
  Fill(0, true, false);
  EXPECT_FALSE(Read(RowPath(0, "ERRRegelOK()")).IsTrue());  // half filled
  Fill(0, false, true);
  EXPECT_TRUE(Read(RowPath(0, "ERRRegelOK()")).IsTrue());   // complete
  // Row 5 lies beyond the 3 visible rows, so it is not in order.
  EXPECT_FALSE(Read(RowPath(5, "ERRRegelOK()")).IsTrue());  // does not apply

  Fill(2, true, true);
  Fill(7, true, true);  // beyond the visible rows: complete all the same
  // Rows 0, 2 and 7 are complete; row 7 counts even though it is not visible.
  EXPECT_EQ(Loon().CountCompleteRows(), 3);
}

TEST_F(BlockTest, EmptyAndInUse) {
  EXPECT_TRUE(Loon().IsEmpty());
  EXPECT_TRUE(Read("aangever.pagina.loon.ERRIsLeeg()").IsTrue());
  EXPECT_TRUE(Read("aangever.pagina.loon.ERRBlokOK()").IsTrue());
  Fill(0, false, true);
  EXPECT_FALSE(Loon().IsEmpty());
  EXPECT_TRUE(Loon().IsInUse());
  EXPECT_FALSE(Read("aangever.pagina.loon.ERRIsLeeg()").IsTrue());

  // When the page does not apply, the block counts as empty and not in use, yet both error members
  // read false.
  Aangever().Pagina().applicable = false;
  EXPECT_TRUE(Loon().IsEmpty());
  EXPECT_FALSE(Loon().IsInUse());
  EXPECT_FALSE(Read("aangever.pagina.loon.ERRIsLeeg()").IsTrue());
  EXPECT_FALSE(Read("aangever.pagina.loon.ERRBlokOK()").IsTrue());
}

struct CleanCase {
  const char* name;
  int visible;
  std::vector<int> filled;  // rows with a value
  int expected;
};

// Examples: 4 visible rows with rows 0 and 1 filled give 2. With 0 and 3 filled in 5 rows, row 3
// is the last filled row, giving 4. A count of 12 beyond the 10 rows with row 1 filled gives 2. No
// filled rows leave the minimum of 1.
const CleanCase kCleanUps[] = {
    {"TrailingEmptyRowsGo", 4, {0, 1}, 2},      {"AllEmptyLeavesTheMinimum", 4, {}, 1},
    {"AtTheMinimumNothingChanges", 1, {}, 1},   {"GapsInsideStay", 5, {0, 3}, 4},
    {"LastRowFilledNothingChanges", 3, {2}, 3}, {"CountBeyondTheRowsIsBroughtBack", 12, {1}, 2},
};

class CleanUpTest : public BlockTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(CleanUpTest, VisibleCountAfterCleanUp) {
  SetVisible(GetParam().visible);
  // Filling only the amount is enough for a row to count as having a value.
  for (int row : GetParam().filled) Fill(row, false, true);
  EXPECT_TRUE(Clean());
  EXPECT_EQ(Visible(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CleanUpTest, ::testing::ValuesIn(kCleanUps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockTest, CleanUpIsLoggedAndClearsTheCache) {
  SetVisible(4);
  Fill(0, true, true);
  // Reading a computed value here switches the cache on, so the "4" read next is a cached result
  // that the clean-up must clear.
  EXPECT_TRUE(Read(RowPath(3, "VISEersteRegel()")).IsTrue() == false);  // switches the cache on
  EXPECT_EQ(Read(RowPath(3, "TXTIndexPlus1()")).Text(), "4");
  TransLogBegin();
  Loon().RGLSchonen();  // not through the access layer: it clears the cache itself
  EXPECT_EQ(Loon().VisibleRows(), 1);
  EXPECT_FALSE(Loon().Row(3).IsApplicable());
  // The change of the visible count is logged on the block's own member, which lets the cancel
  // below undo it.
  EXPECT_TRUE(
      TransLogHasChanged(Loon().Index(), Loon().MemberIndex("iAantalZichtbareRegels"), false));
  TransLogEnd(false);  // cancelled: the rows come back
  EXPECT_EQ(Loon().VisibleRows(), 4);
}

TEST_F(BlockTest, NothingHappensWhenTheBlockDoesNotApply) {
  SetVisible(4);
  Aangever().Pagina().applicable = false;
  EXPECT_TRUE(Clean());
  // The forced read shows the count still at 4.
  EXPECT_EQ(ValueAsInt(ReadForced(Loon().iAantalZichtbareRegels_)), 4);
}

}  // namespace
