// The case files of the calculation runner: "path = value" lines, comments and blank lines
// skipped, and every line that is not an input reported with its number.
#include <gtest/gtest.h>

#include "tools/calccase/CaseFile.h"

namespace {

TEST(CaseFileTest, ReadsInputsAndSkipsCommentsAndBlankLines) {
  const CaseParse parse = ParseCaseText(
      "# a single employee\r\n\n  aangever.bDone = J  \naangever.box2.aanmBelang.wBedrag =\n"
      "partner.geboorte.dGeboorte=01-05-1970",
      true);
  EXPECT_TRUE(parse.errors.empty());
  ASSERT_EQ(parse.lines.size(), 3u);
  EXPECT_EQ(parse.lines[0].number, 3);
  EXPECT_EQ(parse.lines[0].path, "aangever.bDone");
  EXPECT_EQ(parse.lines[0].value, "J");
  EXPECT_EQ(parse.lines[1].value, "");  // an empty value empties the input
  EXPECT_EQ(parse.lines[2].number, 5);
  EXPECT_EQ(parse.lines[2].value, "01-05-1970");
}

TEST(CaseFileTest, ReportsEveryBadLineWithItsNumber) {
  const CaseParse parse = ParseCaseText(
      "aangever.bDone J\n= 5\naangeverX.bDone = J\n/aangever.bDone = J\npartner = x\n", true);
  ASSERT_EQ(parse.errors.size(), 4u);
  EXPECT_EQ(parse.errors[0], "line 1: no '=' in \"aangever.bDone J\"");
  EXPECT_EQ(parse.errors[1], "line 2: the path must start at aangever or partner");
  EXPECT_EQ(parse.errors[2], "line 3: the path must start at aangever or partner");
  EXPECT_EQ(parse.errors[3], "line 4: the path must start at aangever or partner");
  ASSERT_EQ(parse.lines.size(), 1u);
  EXPECT_EQ(parse.lines[0].path, "partner");
}

TEST(CaseFileTest, AValueMayHoldAnEqualsSign) {
  const CaseParse parse = ParseCaseText("aangever.sNaam = a = b", true);
  ASSERT_EQ(parse.lines.size(), 1u);
  EXPECT_EQ(parse.lines[0].value, "a = b");
}

}  // namespace
