/*
 * Checks how GetColour chooses between the look's own colour table and the injected numbered
 * system colours. High contrast and a present screen reader each swap some entries for system
 * colours, and high contrast wins when both are on. Entries can also have no colour in a mode, and
 * product colours set after the table replace own colours but not substitutes. It also checks that
 * the display-flag setters report whether they changed anything, that screen-reader mode reaches
 * the form engine's listener, and how the scale factor depends on the window size.
 */
#include <gtest/gtest.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "core/util/ProgramContext.h"
#include "tests/ui/look/LookTestSupport.h"

namespace {

// Builds a fresh numbered source, which the tests expect to match the one inside MakeTestLook.
wxColour SystemColour(int number) { return NumberedSystemColours().Get(number); }

// One row of the mode table. The name becomes the test's suffix through the lambda given to
// INSTANTIATE_TEST_SUITE_P.
struct ModeCase {
  const char* name;
  bool highContrast;
  bool screenReader;
  int index;
  wxColour expected;
};

class GetColourModes : public testing::TestWithParam<ModeCase> {};

TEST_P(GetColourModes, FromTheInjectedSystemColours) {
  const auto& c = GetParam();
  auto look = MakeTestLook();
  (void)look->SetHighContrast(c.highContrast);
  (void)look->SetScreenReaderPresent(c.screenReader);
  EXPECT_EQ(look->GetColour(c.index), c.expected);
}

// Entry 21 shows the precedence: with only a screen reader it becomes system 8, and with high
// contrast as well it becomes system 14. Entry 4 and red entry 3 keep their own colours in every
// mode.
INSTANTIATE_TEST_SUITE_P(
    Table, GetColourModes,
    testing::Values(ModeCase{"PlainOwn", false, false, 9, wxColour(213, 214, 234)},
                    ModeCase{"ContrastWindow", true, false, 9, SystemColour(5)},
                    ModeCase{"ContrastDarkBlueStays", true, false, 4, wxColour(0, 0, 102)},
                    ModeCase{"ReaderSubstitute", false, true, 21, SystemColour(8)},
                    ModeCase{"ContrastFirst", true, true, 21, SystemColour(14)},
                    ModeCase{"RedPlain", false, false, 3, wxColour(255, 0, 0)},
                    ModeCase{"RedContrast", true, true, 3, wxColour(255, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Indexes 30 and -1 lie outside the table, and entry 12 has no colour. In high contrast entry 24
// has none either. Each gives an invalid wxColour.
TEST(GetColour, OutsideTheTableAndWithoutColourIsTheDefault) {
  auto look = MakeTestLook();
  EXPECT_FALSE(look->GetColour(30).IsOk());
  EXPECT_FALSE(look->GetColour(-1).IsOk());
  EXPECT_FALSE(look->GetColour(12).IsOk());
  (void)look->SetHighContrast(true);
  EXPECT_FALSE(look->GetColour(24).IsOk());
}

// The product's colours come after the table: they replace the colours, not the substitutes.
TEST(GetColour, ProductColoursAfterTheTable) {
  // SetColourEntry refuses an index of 30 and a null colour. A set entry shows in plain mode, but
  // high contrast still gives the substitute, system 13 for entry 0.
  auto look = MakeTestLook();
  ASSERT_TRUE(look->SetColourEntry(0, wxColour(229, 145, 255)));
  ASSERT_TRUE(look->SetColourEntry(2, wxColour(204, 176, 214)));
  EXPECT_FALSE(look->SetColourEntry(30, wxColour(1, 2, 3)));
  EXPECT_FALSE(look->SetColourEntry(1, wxNullColour));
  EXPECT_EQ(look->GetColour(0), wxColour(229, 145, 255));
  EXPECT_EQ(look->GetColour(2), wxColour(204, 176, 214));
  (void)look->SetHighContrast(true);
  EXPECT_EQ(look->GetColour(0), SystemColour(13));
}

// The setters return true only when the value changes, so a repeat returns false. Tooltips start
// enabled.
TEST(DisplayFlags, ChangesAreReported) {
  auto look = MakeTestLook();
  EXPECT_TRUE(look->SetHighContrast(true));
  EXPECT_FALSE(look->SetHighContrast(true));
  EXPECT_TRUE(look->SetScreenReaderPresent(true));
  EXPECT_FALSE(look->SetScreenReaderPresent(true));
  EXPECT_TRUE(look->TooltipsEnabled());
  look->SetTooltipsEnabled(false);
  EXPECT_FALSE(look->TooltipsEnabled());
  look->SetTooltipsEnabled(true);
}

// Without an application object nothing forbids screen-reader mode; the form engine hears it.
TEST(DisplayFlags, ScreenReaderModeReachesTheFormEngine) {
  ScopedProgramContext context;
  std::vector<bool> heard;
  // The listener records every mode the look passes on. Both calls change the mode, and the
  // results are true and then false, so SetScreenReaderMode's result follows the new mode rather
  // than whether it changed.
  IfaceSeams().screenReaderListener = [&](bool on) { heard.push_back(on); };
  auto look = MakeTestLook();
  EXPECT_TRUE(look->SetScreenReaderMode(true));
  EXPECT_TRUE(look->ScreenReaderMode());
  EXPECT_TRUE(ScreenReaderModeFlag());
  EXPECT_FALSE(look->SetScreenReaderMode(false));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// With scaling off the factor stays 100. Once on, ScaleFactor() gives 200, which matches the
// 1600×1200 passed earlier. At 200, one column is 12 pixels and ScaledSize(14) is 14*200/100 = 28.
TEST(DisplayFlags, ScaleFactorFollowsTheWindowOnlyWhenScaling) {
  auto look = MakeTestLook();
  EXPECT_EQ(look->ScaleFactor(1600, 1200), 100);
  EXPECT_TRUE(look->SetScaleToScreenFlag(true));
  EXPECT_EQ(look->ScaleFactor(), 200);
  EXPECT_EQ(look->Metrics().ColumnToPixels(1), 12);
  EXPECT_EQ(look->ScaledSize(14), 28);
  EXPECT_FALSE(look->SetScaleToScreenFlag(true));
  EXPECT_TRUE(look->SetScaleToScreenFlag(false));
  EXPECT_EQ(look->Metrics().TaskListWidth(), 273);
}

}  // namespace
