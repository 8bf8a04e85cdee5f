// The layout cursor: clamping, advancing, and where AddChild puts a child.
#include <gtest/gtest.h>

#include "formengine/controllers/Cursor.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

// A limit of -1 means no limit on that axis. The expected fields give the cursor after MoveTo.
struct MoveCase {
  const char* name;
  int columnLimit;
  int rowLimit;
  int column;
  int row;
  int expectedColumn;
  int expectedRow;
};

class CursorMoveTest : public ::testing::TestWithParam<MoveCase> {};

// A value above its limit becomes the limit minus one, while a value equal to the limit is kept.
// For example, column 5 with limit 4 gives 3, and row 7 with limit 2 gives 1.
TEST_P(CursorMoveTest, ClampsOnlyValuesAboveTheLimit) {
  const MoveCase& c = GetParam();
  Cursor cursor;
  cursor.SetLimits(c.columnLimit, c.rowLimit);
  cursor.MoveTo(c.column, c.row);
  EXPECT_EQ(cursor.Column(), c.expectedColumn);
  EXPECT_EQ(cursor.Row(), c.expectedRow);
}

INSTANTIATE_TEST_SUITE_P(Cursor, CursorMoveTest,
                         ::testing::Values(MoveCase{"ColumnAboveLimit", 4, -1, 5, 3, 3, 3},
                                           MoveCase{"ColumnEqualToLimitStays", 4, -1, 4, 3, 4, 3},
                                           MoveCase{"RowAboveLimit", -1, 2, 1, 7, 1, 1},
                                           MoveCase{"NoLimits", -1, -1, 80, 90, 80, 90},
                                           MoveCase{"InsideBoth", 64, 50, 10, 20, 10, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AdvanceCase {
  const char* name;
  int columnLimit;
  int rowLimit;
  int startColumn;
  int startRow;
  int count;
  int expectedColumn;
  int expectedRow;
};

class CursorAdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

// Advance moves the cursor itself and answers a copy at the new position, so both are checked.
// With a column limit of 10, column 8 plus 5 is 13, which wraps to column 3 of the next row.
// Column 8 plus 15 is 23, which crosses two rows and lands on column 3. When the row limit is
// already reached, the cursor stops in the last cell, column 9 of row 1. Without a row limit the
// rows keep counting.
TEST_P(CursorAdvanceTest, WrapsAtTheColumnLimitAndStopsAtTheRowLimit) {
  const AdvanceCase& c = GetParam();
  Cursor cursor;
  cursor.SetLimits(c.columnLimit, c.rowLimit);
  cursor.MoveTo(c.startColumn, c.startRow);
  const Cursor copy = cursor.Advance(c.count);
  EXPECT_EQ(cursor.Column(), c.expectedColumn);
  EXPECT_EQ(cursor.Row(), c.expectedRow);
  EXPECT_EQ(copy.Column(), c.expectedColumn);
  EXPECT_EQ(copy.Row(), c.expectedRow);
}

INSTANTIATE_TEST_SUITE_P(Cursor, CursorAdvanceTest,
                         ::testing::Values(AdvanceCase{"NoLimitGrows", -1, -1, 3, 0, 14, 17, 0},
                                           AdvanceCase{"BelowLimit", 10, 3, 2, 0, 5, 7, 0},
                                           AdvanceCase{"WrapsIntoNextRow", 10, 3, 8, 0, 5, 3, 1},
                                           AdvanceCase{"WrapsTwoRows", 10, 5, 8, 0, 15, 3, 2},
                                           AdvanceCase{"StopsInLastCell", 10, 2, 8, 1, 5, 9, 1},
                                           AdvanceCase{"NoRowLimitKeepsGoing", 10, -1, 8, 6, 5, 3,
                                                       7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cursor, ToolbarStepsLandOnTheToolbarColumns) {
  // The toolbar places its buttons after advancing an unlimited cursor by these steps.
  Cursor cursor;
  std::vector<int> columns;
  // Each step adds to the last column: 0+3=3, 3+14=17, 17+14=31, 31+22=53, 53+12=65, 65+14=79.
  for (int step : {3, 14, 14, 22, 12, 14}) columns.push_back(cursor.Advance(step).Column());
  EXPECT_EQ(columns, (std::vector<int>{3, 17, 31, 53, 65, 79}));
}

TEST(Cursor, ColumnCountsFromTheOriginAndResetClearsIt) {
  Cursor cursor;
  // Column() counts from the origin, so an origin of 3 and a column of 2 read as 5.
  cursor.SetColumnOrigin(3);
  cursor.SetColumn(2);
  cursor.SetSize({5, 0});
  EXPECT_EQ(cursor.Column(), 5);
  // With auto advance off, AdvanceRows leaves the row at 0. Reset turns it back on, so the same
  // call afterwards moves the row to 4.
  cursor.SetAutoAdvance(false);
  cursor.AdvanceRows(4);
  EXPECT_EQ(cursor.Row(), 0);
  cursor.Reset();
  EXPECT_EQ(cursor.Column(), 0);
  // Reset also puts the size back to the default pair that an untouched child has.
  EXPECT_EQ(cursor.Size(), (ColourPair{1, 0}));
  cursor.AdvanceRows(4);
  EXPECT_EQ(cursor.Row(), 4);
}

class PlacementTest : public ::testing::Test {
 protected:
  EngineTestContext engine;
};

TEST_F(PlacementTest, ChildTakesTheContainerCursorsCellAndColours) {
  TestController container("container", TestController::ViewKind::kPanel);
  Cursor& cursor = container.Cursor();
  // A new container's cursor has no limits.
  EXPECT_EQ(cursor.ColumnLimit(), -1);
  EXPECT_EQ(cursor.RowLimit(), -1);
  cursor.SetColumnOrigin(3);
  cursor.MoveTo(2, 4);
  cursor.SetSize({7, 0x00FF00});
  TestController& child = container.Add("child");
  // The child takes the cell the cursor points at, read with the origin: 3+2 gives column 5 and
  // row 4. It also takes the cursor's size pair.
  EXPECT_EQ(child.Column(), 5);
  EXPECT_EQ(child.Row(), 4);
  EXPECT_EQ(child.Size(), (ColourPair{7, 0x00FF00}));
}

TEST_F(PlacementTest, WithoutACursorAChildKeepsItsPlace) {
  TestController container("container", TestController::ViewKind::kPanel);
  TestController& child = container.Add("child");
  // The container's cursor is left at its defaults, so the child sits at 0,0 with the default size
  // pair.
  EXPECT_EQ(child.Column(), 0);
  EXPECT_EQ(child.Row(), 0);
  EXPECT_EQ(child.Size(), (ColourPair{1, 0}));
}

TEST_F(PlacementTest, PrependPutsTheChildFirst) {
  TestController container("container", TestController::ViewKind::kPanel);
  container.Add("b");
  // Passing false to AddChild puts the child before the existing ones, while Add appends. So a,
  // added second, is first.
  container.AddChild(std::make_unique<TestController>("a"), false);
  ASSERT_NE(container.Children(), nullptr);
  EXPECT_EQ(static_cast<TestController*>(container.FirstChild())->name, "a");
  EXPECT_EQ(static_cast<TestController*>(container.LastChild())->name, "b");
}

TEST_F(PlacementTest, ViewIsPlacedAtThePenWithTheNearestParentControl) {
  TestController root("root", TestController::ViewKind::kPanel);
  // A frame gets no control of its own. The field's control must therefore be placed in the root's
  // control, at the field's row and column, with the first value of its size as the extent code.
  TestController& group = root.Add("group", TestController::ViewKind::kFrame);  // no control
  TestController& field = group.Add("field");
  field.SetColumn(6);
  field.SetRow(2);
  field.SetSize({3, 0});
  root.CreateView();
  const auto placement = ControlOf(field)->Place();
  EXPECT_EQ(placement.parent, ControlOf(root));  // the group has no control: the root's
  EXPECT_EQ(placement.row, 2);
  EXPECT_EQ(placement.column, 6);
  EXPECT_EQ(placement.extentCode, 3);
}

}  // namespace
