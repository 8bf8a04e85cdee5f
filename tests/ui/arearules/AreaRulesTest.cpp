/*
 * Pure layout and navigation rules of the program's areas, checked against tables without any
 * window. They cover the side of the commit bar a command code goes to, how toolbar buttons split
 * into lines, the background entry of each content kind, the back-before-forward history question,
 * the context line's title and spacers, and line shortening with an ellipsis. Text is measured by
 * a fixed six pixels per character, so every cut in the shortening cases can be counted by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/rules/AreaRules.h"

namespace {

// Every character is 6 pixels wide, as in the grid.
int FixedWidth(std::string_view text) { return static_cast<int>(text.size()) * 6; }

struct SideCase {
  int code;
  CommitSide side;
};

// Combined codes such as 65, 16385 and 32774 are listed beside the plain ones. With the
// screen-reader flag, every code goes left, including 0 and the others that are otherwise not
// placed.
TEST(CommitBar, SideOfEveryCommandCode) {
  const std::vector<SideCase> cases = {
      {16, CommitSide::kRight},       {32, CommitSide::kRight},       {64, CommitSide::kRight},
      {65, CommitSide::kRight},       {128, CommitSide::kRight},      {32768, CommitSide::kRight},
      {2048, CommitSide::kLeft},      {16384, CommitSide::kLeft},     {16385, CommitSide::kLeft},
      {0, CommitSide::kNotPlaced},    {8, CommitSide::kNotPlaced},    {256, CommitSide::kNotPlaced},
      {4096, CommitSide::kNotPlaced}, {32774, CommitSide::kNotPlaced}};
  for (const SideCase& c : cases) {
    EXPECT_EQ(CommitBarSide(c.code, false), c.side) << c.code;
    // A screen reader finds every button at the left, in creation order.
    EXPECT_EQ(CommitBarSide(c.code, true), CommitSide::kLeft) << c.code;
  }
}

struct ToolbarCase {
  const char* name;
  std::vector<int> widths;
  int width;
  std::vector<int> lines;
};

// The gap between buttons is 5. Three 100-pixel buttons need 300 + 2×5 = 310, so 309 forces two
// lines. For the uneven row in 420, halves would need 50+50+50+10 = 160 and 600+10 = 610, so it
// takes three lines of two, the widest being 400+5 = 405.
TEST(Toolbar, ButtonsGoOnTheFewestLinesOnWhichTheyFit) {
  const std::vector<ToolbarCase> cases = {
      {"no buttons", {}, 500, {}},
      {"five fit on one line", {90, 90, 90, 90, 90}, 500, {5}},
      {"exactly the width with the gaps", {100, 100, 100}, 310, {3}},
      {"one pixel more takes two lines", {100, 100, 100}, 309, {2, 1}},
      {"six too wide: three and three", {95, 95, 95, 95, 95, 95}, 527, {3, 3}},
      {"seven: the first line takes one more", {80, 80, 80, 80, 80, 80, 80}, 400, {4, 3}},
      // Even shares decide, not the widths: the wide ones at the end need a third line.
      {"uneven widths need three lines", {50, 50, 50, 200, 200, 200}, 420, {2, 2, 2}},
      {"a button wider than the bar stands alone", {600, 50}, 500, {1, 1}},
  };
  for (const ToolbarCase& c : cases)
    EXPECT_EQ(ToolbarLines(c.widths, c.width, 5), c.lines) << c.name;
}

// Kind 4 maps to entry 9 and kind 5 to 11. Every other kind tried, including 0 and 8, maps to 10.
TEST(ContentArea, BackgroundEntryOfEachKind) {
  EXPECT_EQ(ContentBackgroundEntry(4), 9);
  EXPECT_EQ(ContentBackgroundEntry(5), 11);
  for (const int other : {0, 1, 2, 3, 6, 8}) EXPECT_EQ(ContentBackgroundEntry(other), 10) << other;
}

struct HistoryCase {
  const char* name;
  int notice;
  bool acceptsBack;
  bool acceptsForward;
  int navigated;
  std::vector<int> asked;
};

TEST(ContentArea, HistoryNoticeTriesBackBeforeForward) {
  const std::vector<HistoryCase> cases = {
      {"back accepted", 2, true, true, 2, {2}},
      {"back refused, forward not asked", 2, false, true, 0, {2}},
      {"forward accepted, back not asked", 1, true, true, 1, {1}},
      {"forward refused", 1, true, false, 0, {1}},
      {"another direction asks nothing", 3, true, true, 0, {}},
      {"none", 0, true, true, 0, {}},
  };
  for (const HistoryCase& c : cases) {
    std::vector<int> asked;
    const int navigated = HistoryDirection(c.notice, [&](int direction) {
      asked.push_back(direction);
      return direction == 2 ? c.acceptsBack : c.acceptsForward;
    });
    EXPECT_EQ(navigated, c.navigated) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
  }
}

// The title always gets three leading spaces, even when empty. Only 1 and 2 give a spacer
// proportion. A nonzero second argument halves the width, rounding down, so 527 becomes 263.
TEST(ContextLine, TitleSpacersAndWidth) {
  EXPECT_EQ(ContextTitleText("Uw inkomsten"), "   Uw inkomsten");
  EXPECT_EQ(ContextTitleText(""), "   ");
  EXPECT_EQ(ContextSpacerProportions(1), std::make_pair(0, 1));
  EXPECT_EQ(ContextSpacerProportions(2), std::make_pair(1, 0));
  EXPECT_EQ(ContextSpacerProportions(0), std::make_pair(0, 0));
  EXPECT_EQ(ContextSpacerProportions(3), std::make_pair(0, 0));
  EXPECT_EQ(ContextTitleWidth(528, 0), 528);
  EXPECT_EQ(ContextTitleWidth(528, 1), 264);
  EXPECT_EQ(ContextTitleWidth(527, 2), 263);
}

struct ShortenCase {
  const char* text;
  int width;
  const char* shown;
  bool shortened;
};

// At 71 pixels, 18 are kept for "...", leaving 53. That fits 8 characters (48 pixels), giving "Uw
// inkom...". Each line is cut on its own. At 12 pixels not even one character fits, so only the
// 18-pixel "..." remains.
TEST(Shortening, LinesWiderThanTheWidthEndInEllipsisAndFit) {
  const std::vector<ShortenCase> cases = {
      {"Uw inkomsten", 72, "Uw inkomsten", false},  // exactly fits
      {"Uw inkomsten", 71, "Uw inkom...", true},    // 71 - 18 = 53: 8 characters stay
      {"Uw inkomsten", 0, "Uw inkomsten", false},   // no width: untouched
      {"abc\nUw inkomsten\nx", 60, "abc\nUw inko...\nx", true},
      {"abcdef", 12, "...", true},  // not even one character fits beside "..."
      {"", 30, "", false},
  };
  for (const ShortenCase& c : cases) {
    // Starts at the opposite of the expected flag, so a function that never sets it fails.
    bool shortened = !c.shortened;
    const std::string shown = ShortenLines(c.text, c.width, FixedWidth, &shortened);
    EXPECT_EQ(shown, c.shown) << c.text << " at " << c.width;
    EXPECT_EQ(shortened, c.shortened) << c.text << " at " << c.width;
    // Width 0 leaves the text untouched, so no width check is made.
    if (c.width > 0) {
      std::size_t start = 0;
      // The `<=` also walks the last line. For that line find gives npos, and min clamps it to the
      // size. The bound uses max(width, 18) because "..." alone may be wider than a tiny width.
      while (start <= shown.size()) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        EXPECT_LE(FixedWidth(std::string_view(shown).substr(start, end - start)),
                  std::max(c.width, 18));
        start = end + 1;
      }
    }
  }
}

}  // namespace
