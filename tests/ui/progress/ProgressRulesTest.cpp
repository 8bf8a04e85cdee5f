// The progress dialog's rules without a window: the running label, the log's lines and colours,
// the gate once the user stopped the run, and the dialog's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/rules/ProgressRules.h"

namespace {

using Runs = std::vector<ProgressTextRun>;

// Below a hundred, the label is the number and a percent sign followed by blanks. From a hundred
// up, only the blanks are left, so 140 gives the same text as 100.
TEST(ProgressPercent, BelowAHundredTheNumberThenThreeBlanks) {
  EXPECT_EQ(ProgressPercentText(0), "0%    ");
  EXPECT_EQ(ProgressPercentText(37), "37%    ");
  EXPECT_EQ(ProgressPercentText(99), "99%    ");
  EXPECT_EQ(ProgressPercentText(100), "   ");
  EXPECT_EQ(ProgressPercentText(140), "   ");
}

// A new model's label puts the blanks before the percentage, unlike ProgressPercentText(0).
// SetPercentage returns true whenever it acts, even when the gauge is clamped: 250 still leaves
// the gauge at 100.
TEST(ProgressPercent, TheBarTakesThePercentageWithinItsRange) {
  ProgressDialogModel model;
  EXPECT_EQ(model.PercentLabel(), "   0%");  // as the dialog starts
  EXPECT_EQ(model.Gauge(), 0);
  EXPECT_TRUE(model.SetPercentage(99));
  EXPECT_EQ(model.PercentLabel(), "99%    ");
  EXPECT_EQ(model.Gauge(), 99);
  EXPECT_TRUE(model.SetPercentage(100));
  EXPECT_EQ(model.PercentLabel(), "   ");
  EXPECT_EQ(model.Gauge(), 100);
  EXPECT_TRUE(model.SetPercentage(250));
  EXPECT_EQ(model.Gauge(), 100);
}

// AddText returns only the runs to append, and Text() is their concatenation. Every line after the
// first gets a plain "\n\n" run before it. A leading '!' is stripped, and that line's run is
// flagged red.
TEST(ProgressLog, AnExclamationMarkMakesTheLineRedAndIsDropped) {
  ProgressDialogModel model;
  EXPECT_EQ(model.AddText("Pagina: 1"), (Runs{{"Pagina: 1", false}}));
  EXPECT_EQ(model.AddText("!De verbinding is verbroken"),
            (Runs{{"\n\n", false}, {"De verbinding is verbroken", true}}));
  EXPECT_EQ(model.AddText("Print is aangemaakt"),
            (Runs{{"\n\n", false}, {"Print is aangemaakt", false}}));
  EXPECT_EQ(model.Text(), "Pagina: 1\n\nDe verbinding is verbroken\n\nPrint is aangemaakt");
}

// An empty line yields no runs and does not count as a first line. So the '!Fout' that follows has
// no separator, and Text() is just "Fout".
TEST(ProgressLog, TheFirstLineHasNoBlankLineBeforeItAndEmptyLinesAreIgnored) {
  ProgressDialogModel model;
  EXPECT_TRUE(model.AddText("").empty());
  EXPECT_EQ(model.AddText("!Fout"), (Runs{{"Fout", true}}));
  EXPECT_EQ(model.Text(), "Fout");
  // A lone '!' is a red line without text (not an empty line).
  EXPECT_EQ(model.AddText("!"), (Runs{{"\n\n", false}, {"", true}}));
}

// Once SetCancelled(true) makes Acts() false, every setter reports that it did nothing, and title,
// log, gauge, label and help topic keep their earlier values.
TEST(ProgressGate, NothingChangesOnceStopped) {
  ProgressDialogModel model;
  ASSERT_TRUE(model.SetTitle("Afdrukken"));
  ASSERT_FALSE(model.AddText("Pagina: 1").empty());
  ASSERT_TRUE(model.SetPercentage(40));
  ASSERT_TRUE(model.SetHelpTopic(7));
  model.SetCancelled(true);
  EXPECT_FALSE(model.Acts());
  EXPECT_FALSE(model.SetTitle("Verzenden"));
  EXPECT_TRUE(model.AddText("Pagina: 2").empty());
  EXPECT_FALSE(model.SetPercentage(80));
  EXPECT_FALSE(model.SetHelpTopic(9));
  EXPECT_EQ(model.Title(), "Afdrukken");
  EXPECT_EQ(model.Text(), "Pagina: 1");
  EXPECT_EQ(model.Gauge(), 40);
  EXPECT_EQ(model.PercentLabel(), "40%    ");
  EXPECT_EQ(model.HelpTopic(), 7);
  // The flags themselves always act.
  model.SetCancelled(false);
  EXPECT_TRUE(model.SetTitle("Verzenden"));
  // Closed gates the log the same way that cancelled does: AddText returns no runs while
  // IsClosed() is true.
  model.SetClosed(true);
  EXPECT_FALSE(model.AddText("na het sluiten").size());
  EXPECT_TRUE(model.IsClosed());
}

// -1 still counts as acting, since the call returns true, but the stored topic stays 815.
TEST(ProgressGate, ANegativeHelpTopicKeepsTheOldOneButStillEnablesHelp) {
  ProgressDialogModel model;
  EXPECT_TRUE(model.SetHelpTopic(815));
  EXPECT_TRUE(model.SetHelpTopic(-1));
  EXPECT_EQ(model.HelpTopic(), 815);
}

// The main window's origin and size, and the dialog origin the placement must produce for them.
struct PlaceCase {
  int x, y, width, height;
  ProgressPlace expected;
};

class ProgressPlacement : public testing::TestWithParam<PlaceCase> {};

// Worked case: 1024 by 768 at (100, 50) gives 100 + (1024 - 528) / 2 = 348 and 50 + (768 - 251) /
// 2 = 308. At exactly 527 by 250 both halves are -1 / 2, which truncates to 0, leaving (10, 20).
TEST_P(ProgressPlacement, ByTheMainWindow) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(ProgressDialogPlace(c.x, c.y, c.width, c.height), c.expected);
}

// At and around the thresholds of 527 by 250 pixels; integer division towards zero.
INSTANTIATE_TEST_SUITE_P(Thresholds, ProgressPlacement,
                         testing::Values(PlaceCase{0, 0, 800, 600, {136, 174}},
                                         PlaceCase{10, 20, 527, 250, {10, 20}},
                                         PlaceCase{10, 20, 526, 250, {272, 144}},
                                         PlaceCase{10, 20, 527, 249, {273, 144}},
                                         PlaceCase{0, 0, 1, 1, {0, 0}},
                                         PlaceCase{100, 50, 1024, 768, {348, 308}}));

}  // namespace
