// The progress tracker: band arithmetic, what reaches the dialog, and a tracker without one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formengine/FormEngineContext.h"
#include "formengine/progress/ProgressTracker.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Lines = std::vector<std::string>;

// --- the bar ----------------------------------------------------------------------------------

struct BandCase {
  // Index of the band the step is in.
  int band;
  // Percent reached within that band, 0 to 100.
  int percent;
  // Expected bar position, 0 to 100.
  int position;
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

// Each limit is the upper end of its band, and a band starts at the previous limit (0 for the
// first). The expected values fit lower + percent × width / 100, truncated. For example, band 1 at
// 50% gives 37 + 50 × 13 / 100 = 43.5, so 43.
TEST_P(BandTest, MapsTheStepOntoItsBand) {
  const std::vector<int> limits{37, 50, 87, 100};
  EXPECT_EQ(ProgressBarPosition(limits, GetParam().band, GetParam().percent), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Limits37_50_87_100, BandTest,
                         ::testing::Values(BandCase{0, 0, 0}, BandCase{0, 50, 18},
                                           BandCase{0, 100, 37}, BandCase{1, 0, 37},
                                           BandCase{1, 50, 43}, BandCase{1, 100, 50},
                                           BandCase{2, 33, 62}, BandCase{3, 99, 99},
                                           BandCase{3, 100, 100}));

class TrackerTest : public ::testing::Test {
 protected:
  // Creates the recording dialog through the engine's factory before a tracker is made, so that
  // the tracker constructed next reports to it.
  RecordingProgressDialog& OpenDialog() {
    return static_cast<RecordingProgressDialog&>(*engine.factory.CreateProgressDialog(nullptr, ""));
  }

  ModelTestContext model;
  EngineTestContext engine;
};

// The dialog moves only when the percent rises above the last one or a band restarts at 0. A lower
// percent produces no factory call at all.
TEST_F(TrackerTest, PositionsFollowTheBandsAndIgnoreStepsBack) {
  RecordingProgressDialog& dialog = OpenDialog();
  // Constructing the tracker makes it the current progress.
  ProgressTracker tracker(0, 16151_msg, {37, 50, 87, 100});
  EXPECT_EQ(CurrentProgress(), &tracker);
  tracker.SetStepPercent(50);
  // Band 0 at 50%: 50 × 37 / 100 = 18.5, shown as 18.
  EXPECT_EQ(dialog.Position(), 18);
  tracker.SetStepPercent(40);  // not above the last: ignored
  tracker.SetStepPercent(50);
  EXPECT_EQ(dialog.Position(), 18);
  engine.factory.ClearCalls();
  tracker.SetStepPercent(30);
  EXPECT_TRUE(engine.factory.Calls().empty());
  tracker.SetStepPercent(0);  // a new start of the band
  EXPECT_EQ(dialog.Position(), 0);
  tracker.NextBand();
  tracker.SetStepPercent(100);
  // Band 1 at 100% reaches its limit, 50.
  EXPECT_EQ(dialog.Position(), 50);
  tracker.NextBand();
  tracker.NextBand();
  EXPECT_EQ(tracker.Band(), 3);
  tracker.SetStepPercent(10);
  tracker.NextBand();  // the last band stays, with its percent
  EXPECT_EQ(tracker.Band(), 3);
  EXPECT_EQ(tracker.LastPercent(), 10);
  // Band 3 at 10%: 87 + 10 × 13 / 100 = 88.3, so 88.
  EXPECT_EQ(dialog.Position(), 88);
}

// The title's "@@" is filled through the application, which answers "<filled>". A plain message is
// cut to 403 characters. A message given an argument has its first %s replaced and "%%" turned
// into "%", and its line starts with "!". A missing argument leaves %s in place.
TEST_F(TrackerTest, TitleAndMessagesAreFilledAndCut) {
  model.host.messages[16151] = "Afdrukken van @@";
  model.host.messages[2100] = std::string(500, 'x');
  model.host.messages[2101] = "Bezig met %s (100%% van %d)";
  model.host.messages[2102] = "Geen argument %s";
  RecordingProgressDialog& dialog = OpenDialog();
  ProgressTracker tracker(0, 16151_msg, {100});
  EXPECT_EQ(dialog.Title(), "Afdrukken van <filled>");
  tracker.SetMessageText(2100_msg);
  tracker.SetMessageTextArg(2101_msg, "de aangifte %n");
  tracker.SetMessageTextArg(2102_msg, std::nullopt);
  tracker.SetText("Pagina: 1");
  ASSERT_EQ(dialog.Lines().size(), 4u);
  EXPECT_EQ(dialog.Lines()[0], std::string(403, 'x'));
  // The "%n" inside the argument is copied as is: substitution runs once, on the message, not on
  // the argument.
  EXPECT_EQ(dialog.Lines()[1], "!Bezig met de aangifte %n (100% van %d)");
  EXPECT_EQ(dialog.Lines()[2], "!Geen argument %s");
  EXPECT_EQ(dialog.Lines()[3], "Pagina: 1");
  // Each fill records the number passed with it: 134 for the title and 401 for each of the three
  // messages. The plain SetText goes through no fill.
  EXPECT_EQ(engine.application.calls,
            (Lines{"ReplacePlaceholders 134", "ReplacePlaceholders 401", "ReplacePlaceholders 401",
                   "ReplacePlaceholders 401"}));
}

TEST_F(TrackerTest, WaitingShowsTheTextThenRunsTheDialog) {
  OpenDialog();
  ProgressTracker tracker(0, 16151_msg, {100});
  engine.factory.ClearCalls();
  // The text is added to the dialog first, then the dialog waits for confirmation; "#1" is the
  // dialog the factory created.
  tracker.SetTextAndAdvance("Druk op OK");
  EXPECT_EQ(engine.factory.Calls(), (Lines{"#1.AddLine(\"Druk op OK\")", "#1.WaitForConfirm()"}));
}

TEST_F(TrackerTest, CancelComesFromTheDialog) {
  RecordingProgressDialog& dialog = OpenDialog();
  ProgressTracker tracker(0, 16151_msg, {100});
  EXPECT_FALSE(tracker.IsCancelled());
  EXPECT_FALSE(tracker.CancelFlag());
  // The stop comes from the dialog side; SetStopped(false) clears it again.
  dialog.SimulateStop();
  EXPECT_TRUE(tracker.CancelFlag());
  EXPECT_TRUE(tracker.IsCancelled());
  tracker.SetStopped(false);
  EXPECT_FALSE(tracker.IsCancelled());
}

TEST_F(TrackerTest, WithoutADialogNothingIsShownAndTheRunCountsAsCancelled) {
  // No dialog was opened, so every call is a no-op. IsCancelled still answers true while
  // CancelFlag stays false.
  ProgressTracker tracker(0, 16151_msg, {50, 100});
  tracker.SetStepPercent(50);
  tracker.SetText("x");
  tracker.SetMessageText(16151_msg);
  tracker.SetMessageTextArg(16151_msg, "a");
  tracker.SetTextAndAdvance("y");
  tracker.Hide();
  EXPECT_TRUE(engine.factory.Calls().empty());
  EXPECT_TRUE(tracker.IsCancelled());
  EXPECT_FALSE(tracker.CancelFlag());
}

// After CloseProgress the dialog is destroyed and no tracker is current. A later SetText on the
// closed tracker reaches nothing, and neither that call nor the tracker's destruction touches the
// destroyed dialog.
TEST_F(TrackerTest, ClosingEndsTheDialogAndTheCurrentTracker) {
  RecordingProgressDialog& dialog = OpenDialog();
  auto tracker = OpenProgress(0, 16151_msg, {100});
  CloseProgress(*tracker);
  EXPECT_TRUE(dialog.Destroyed());
  EXPECT_EQ(CurrentProgress(), nullptr);
  tracker->SetText("after");  // nothing reaches the ended dialog
  EXPECT_TRUE(dialog.Lines().empty());
  tracker.reset();
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
}

TEST(SubstituteTest, OnlyTheFirstTextPlaceIsFilled) {
  // Only the first %s is replaced. "%%" becomes "%", while other % sequences and a lone trailing %
  // stay as written. Text without a place comes back unchanged.
  EXPECT_EQ(SubstituteTextArgument("%s en %s", "a"), "a en %s");
  EXPECT_EQ(SubstituteTextArgument("100%% %d %x %", "a"), "100% %d %x %");
  EXPECT_EQ(SubstituteTextArgument("geen", "a"), "geen");
}

}  // namespace
