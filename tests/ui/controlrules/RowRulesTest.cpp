// Where a row and a group place their children: a table of children (position, width, right
// alignment) and the pixel column each ends up in when the row is laid out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/rules/RowRules.h"

namespace {

constexpr int kRowHeight = 14;
constexpr int kContentWidth = 560;

struct Child {
  int x;
  int y;
  int width;
  bool rightAligned = false;
};

struct RowCase {
  const char* name;
  std::vector<Child> children;
  std::vector<int> laidOutX;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

std::map<int, int> Widths(const std::vector<Child>& children) {
  std::map<int, int> widths;
  for (std::size_t i = 0; i < children.size(); ++i) widths[static_cast<int>(i)] = children[i].width;
  return widths;
}

PlannedChild Planned(const std::vector<Child>& children, std::size_t i) {
  const Child& c = children[i];
  return PlannedChild{static_cast<int>(i), {c.x, c.y}, c.width, c.rightAligned};
}

std::vector<int> LaidOut(const SizerPlan& plan, std::size_t count,
                         const std::map<int, int>& widths) {
  const std::map<int, int> placed = PlanWindowX(plan, kContentWidth, widths);
  std::vector<int> xs;
  for (std::size_t i = 0; i < count; ++i) {
    const auto found = placed.find(static_cast<int>(i));
    xs.push_back(found != placed.end() ? found->second : -1);
  }
  return xs;
}

class RowPlacement : public testing::TestWithParam<RowCase> {};

TEST_P(RowPlacement, PixelColumnOfEachChild) {
  const RowCase& c = GetParam();
  RowPlanner planner(kRowHeight, 0, static_cast<int>(c.children.size()) - 1);
  for (std::size_t i = 0; i < c.children.size(); ++i) planner.Arrange(Planned(c.children, i));
  planner.Finish({kContentWidth, kRowHeight});
  EXPECT_EQ(LaidOut(planner.Plan(), c.children.size(), Widths(c.children)), c.laidOutX);
  // Every child is laid out exactly once.
  for (std::size_t i = 0; i < c.children.size(); ++i)
    EXPECT_TRUE(planner.Plan().HoldsWindow(static_cast<int>(i))) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Children, RowPlacement,
    testing::Values(
        RowCase{"SingleChildStandsAtItsPosition", {{40, 0, 100}}, {40}},
        RowCase{"RightAlignedSingleLabelEndsAtItsPosition", {{150, 0, 60, true}}, {90}},
        RowCase{"LabelThenInput", {{0, 0, 120}, {200, 0, 80}}, {0, 200}},
        RowCase{"IndentedLabelThenInput", {{28, 0, 120}, {200, 0, 80}}, {28, 200}},
        // A label wider than the room before the input pushes the input to its right.
        RowCase{"WideLabelPushesTheInput", {{20, 0, 300}, {200, 0, 80}}, {20, 320}},
        // The second input starts inside the column of the first: it follows the first.
        RowCase{
            "InputInsideAnOpenColumn", {{0, 0, 100}, {150, 0, 80}, {180, 0, 60}}, {0, 150, 230}},
        RowCase{
            "InputAfterTheOpenColumn", {{0, 0, 100}, {150, 0, 80}, {300, 0, 60}}, {0, 150, 300}},
        RowCase{"NewLine", {{0, 0, 100}, {40, 14, 80}}, {0, 40}},
        RowCase{"NewLineThenTwoChildren", {{0, 0, 100}, {40, 14, 80}, {200, 14, 50}}, {0, 40, 200}},
        RowCase{"FirstChildOnALaterLine", {{30, 28, 100}}, {30}},
        RowCase{"RightAlignedLabelAtTheEnd", {{0, 0, 100}, {300, 0, 50, true}}, {0, 250}},
        RowCase{"RightAlignedLabelFirstThenInput", {{150, 0, 60, true}, {160, 0, 80}}, {90, 160}},
        RowCase{"RightAlignedLabelBetweenInputs",
                {{0, 0, 100}, {300, 0, 50, true}, {310, 0, 80}},
                {0, 250, 310}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(RowPlacement, AHeadingStretchesOverTheRow) {
  RowPlanner planner(kRowHeight, 0, 0);
  PlannedChild heading{0, {10, 0}, 100};
  heading.stretched = true;
  planner.Arrange(heading);
  planner.Finish({kContentWidth, kRowHeight});
  const PlanBox& line = planner.Plan().Box(planner.Plan().Root());
  ASSERT_EQ(line.items.size(), 2u);
  EXPECT_EQ(line.items[1].proportion, 1);
  EXPECT_EQ(line.minimum, (PixelSize{kContentWidth, kRowHeight}));
}

// A child placed above the line before it begins a line of its own, never one of negative height.
TEST(RowPlacement, AChildAboveTheCurrentLineGivesNoNegativeHeight) {
  RowPlanner planner(kRowHeight, 0, 1);
  planner.Arrange({0, {0, 14}, 100});
  planner.Arrange({1, {40, 0}, 80});
  const SizerPlan& plan = planner.Plan();
  for (std::size_t box = 0; box < plan.BoxCount(); ++box)
    EXPECT_GE(plan.Box(static_cast<int>(box)).minimum.height, 0) << box;
  EXPECT_TRUE(plan.HoldsWindow(0));
  EXPECT_TRUE(plan.HoldsWindow(1));
}

TEST(RowPlacement, InputsKeepTheirBorderAndFramesExpand) {
  RowPlanner planner(kRowHeight, 0, 0);
  PlannedChild input{0, {0, 0}, 100};
  input.inputKind = 2;
  input.hasFrame = true;
  planner.Arrange(input);
  const PlanItem& item = planner.Plan().Box(planner.Plan().Root()).items.back();
  EXPECT_EQ(item.flags, kPlanTopBottom | kPlanExpand);
  EXPECT_EQ(item.border, 2);
}

// In screen-reader mode every input stands on a line of its own behind its extra label; a static
// text stays on the line it is on.
TEST(AccessibleRowPlacement, EachInputOnItsOwnLineBehindItsLabel) {
  // 0: a static text, 1: an input with its extra label 3, 2: an input with its extra label 4.
  const std::map<int, int> widths = {{0, 120}, {1, 80}, {2, 60}, {3, 150}, {4, 90}};
  RowPlanner planner(kRowHeight, 0, 2);
  planner.ArrangeAccessible({0, {0, 0}, 120}, true, std::nullopt);
  planner.ArrangeAccessible({1, {200, 0}, 80}, false, PlannedChild{3, {0, 0}, 150});
  planner.ArrangeAccessible({2, {300, 0}, 60}, false, PlannedChild{4, {0, 0}, 90});
  // The extra label of the first input comes round again as a child: it is not added twice.
  planner.ArrangeAccessible({3, {0, 0}, 150}, true, std::nullopt);
  planner.Finish({kContentWidth, kRowHeight});
  const std::map<int, int> placed = PlanWindowX(planner.Plan(), kContentWidth, widths);
  EXPECT_EQ(placed, (std::map<int, int>{{0, 10}, {3, 3}, {1, 163}, {4, 3}, {2, 103}}));
  const PlanBox& lines = planner.Plan().Box(planner.Plan().Root());
  EXPECT_TRUE(lines.vertical);
  EXPECT_EQ(lines.items.size(), 3u);
  EXPECT_EQ(lines.minimum, (PixelSize{kContentWidth, kRowHeight}));
}

TEST(GroupPlacement, ChildrenBehindGapsLinesTenPixelsApart) {
  GroupPlanner planner;
  planner.Arrange({0, {10, 0}, 50});
  planner.Arrange({1, {100, 0}, 30});
  planner.Arrange({2, {20, 20}, 40});
  const std::map<int, int> widths = {{0, 50}, {1, 30}, {2, 40}};
  EXPECT_EQ(PlanWindowX(planner.Plan(), 0, widths),
            (std::map<int, int>{{0, 10}, {1, 100}, {2, 20}}));
  const PlanBox& root = planner.Plan().Box(planner.Plan().Root());
  ASSERT_EQ(root.items.size(), 3u);
  EXPECT_EQ(root.items[1].spacer, (PixelSize{0, GroupPlanner::kLineGap}));
}

TEST(GroupPlacement, OverlappingChildrenGetNoNegativeGap) {
  GroupPlanner planner;
  planner.Arrange({0, {10, 0}, 50});
  planner.Arrange({1, {40, 0}, 30});
  EXPECT_EQ(PlanWindowX(planner.Plan(), 0, {{0, 50}, {1, 30}}),
            (std::map<int, int>{{0, 10}, {1, 60}}));
}

// A period's day-month fields: the second one's column starts inside the first.
TEST(GroupPlacement, AFieldBehindAFieldKeepsItsGap) {
  GroupPlanner planner;
  PlannedChild from{0, {0, 0}, 39};
  from.inputKind = 2;
  PlannedChild to{1, {36, 0}, 39};
  to.inputKind = 2;
  planner.Arrange(from);
  planner.Arrange(to);
  EXPECT_EQ(PlanWindowX(planner.Plan(), 0, {{0, 39}, {1, 39}}),
            (std::map<int, int>{{0, 0}, {1, 39 + GroupPlanner::kFieldGap}}));
  // A field whose column lies far enough keeps it.
  GroupPlanner apart;
  to.position.x = 60;
  apart.Arrange(from);
  apart.Arrange(to);
  EXPECT_EQ(PlanWindowX(apart.Plan(), 0, {{0, 39}, {1, 39}}),
            (std::map<int, int>{{0, 0}, {1, 60}}));
}

TEST(RowColours, PenCodesNameTableEntries) {
  const std::map<int, std::optional<int>> expected = {
      {1, std::nullopt}, {2, 22}, {3, 10}, {4, 9}, {5, 7}, {6, 2}, {7, std::nullopt}};
  for (const auto& [code, entry] : expected) EXPECT_EQ(RowBackgroundEntry(code), entry) << code;
  EXPECT_EQ(RgbOfScriptValue(0x00336699), (Rgb{0x99, 0x66, 0x33}));
}

}  // namespace
