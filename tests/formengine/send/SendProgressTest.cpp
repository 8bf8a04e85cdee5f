/*
 * Tests that a send's progress is shown as bands of one progress dialog, two bands per person,
 * each step's percent being mapped onto the range of the current band. A fixture installs a
 * recording platform factory so that the dialog the progress object opens can be read back for its
 * title and position. The second test checks that cancelling is read from the dialog and that a
 * progress without a dialog leaves nothing to move.
 */
#include "formengine/send/SendProgress.h"

#include <gtest/gtest.h>

#include "core/iface/IfaceSeams.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

// The expected limits fit a share of 100 / n per person, truncated (50 for two, 33 for three),
// whose first band ends at three quarters of the share (37 for two, 24 for three) and whose second
// band ends at the share's end. The last limit is always 100, so for three the limits are 24, 33,
// 57, 66, 90, 100. Zero people give no bands.
TEST(SendBandLimits, GiveEachPersonTwoBands) {
  EXPECT_EQ(SendBandLimits(1), (std::vector<int>{75, 100}));
  EXPECT_EQ(SendBandLimits(2), (std::vector<int>{37, 50, 87, 100}));
  EXPECT_EQ(SendBandLimits(3), (std::vector<int>{24, 33, 57, 66, 90, 100}));
  EXPECT_TRUE(SendBandLimits(0).empty());
}

// SetUp asks the factory for a dialog so that the seam points at the recording dialog, and stops
// the test if there is none.
class SendProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(factory.CreateProgressDialog(nullptr, ""), nullptr);
    dialog = static_cast<RecordingProgressDialog*>(IfaceSeams().progressDialog);
    ASSERT_NE(dialog, nullptr);
  }

  ModelTestContext context;
  RecordingPlatformFactory factory;
  // Members are built in declaration order, so the scope is installed after the factory exists and
  // is removed before the factory is destroyed.
  ScopedPlatformFactory scoped{factory};
  RecordingProgressDialog* dialog = nullptr;
};

// The constructor's number shows up in the title as "M3323". Band 0 runs from 0 to 37, so 50%
// gives 37 * 50 / 100 = 18.5, shown as 18. Band 1 runs from 37 to 50, so 100% gives 50.
TEST_F(SendProgressTest, MapsEachStepOntoItsBand) {
  SendProgress progress(3323, {37, 50, 87, 100});
  EXPECT_EQ(dialog->Title(), "M3323");
  progress.SetStepPercent(50);
  EXPECT_EQ(dialog->Position(), 18);
  progress.NextBand();
  progress.SetStepPercent(100);
  EXPECT_EQ(dialog->Position(), 50);
  progress.SetStepPercent(30);  // not above the last percent of the band: ignored
  EXPECT_EQ(dialog->Position(), 50);
  progress.SetStepPercent(0);  // a new start of the band
  EXPECT_EQ(dialog->Position(), 37);
  progress.NextBand();
  progress.NextBand();
  progress.NextBand();  // past the last band: stays
  // With four limits the band index stops at 3, whose range runs from 87 to 100.
  EXPECT_EQ(progress.Band(), 3);
  progress.SetStepPercent(100);
  EXPECT_EQ(dialog->Position(), 100);
}

// The progress only reports the stop the dialog received. After Close it has no dialog, and a step
// percent must then pass without touching one.
TEST_F(SendProgressTest, CancelIsTheDialogsAndWithoutADialogThereIsNothingToShow) {
  SendProgress progress(3323, {75, 100});
  EXPECT_TRUE(progress.HasDialog());
  EXPECT_FALSE(progress.IsCancelled());
  dialog->SimulateStop();
  EXPECT_TRUE(progress.IsCancelled());
  progress.Close();
  EXPECT_FALSE(progress.HasDialog());
  progress.SetStepPercent(50);  // nothing to move
}

}  // namespace
