// In screen-reader mode a row shows an extra label with each input, and a screen reader, reading
// over the accessibility bus in a process of its own, hears the input named by that label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/BusReader.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

class AccessibleRowBusTest : public AccessibleControlsTest {};

TEST_F(AccessibleRowBusTest, ScreenReaderReadsTheInputsNameFromItsExtraLabel) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxAcc_ControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  PenAt(row, 0, 0);
  auto* heading = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 40, 0, 1));
  ASSERT_NE(heading, nullptr);
  Adopt("heading", heading);
  heading->SetText("Gegevens");
  auto* name = new TestField(row);
  name->Move(ColumnToPixels(30), 0);
  ClickView& nameView = Adopt("name", name);
  nameView.SetLabel("Voorletters van de aangever");
  ShowScreen();
  row->RelayoutScreen();
  auto* extra = dynamic_cast<WxAcc_ControlExtraLabel*>(name->GetNextControl());
  ASSERT_NE(extra, nullptr);
  ASSERT_TRUE(extra->IsShown());
  ASSERT_TRUE(Focus(name));
  PumpPending();

  const std::vector<std::string> objects =
      RunBusReader(ACCESSIBLE_READER, "Voorletters van de aangever");
  ASSERT_FALSE(objects.empty()) << "nothing read over the accessibility bus";
  EXPECT_THAT(objects, Contains(AllOf(HasSubstr("\"name\": \"Voorletters van de aangever\""),
                                      HasSubstr("\"labelledBy\": [\"Voorletters van de "
                                                "aangever\"]"))));
  // The label itself is there to be read, in front of its input.
  EXPECT_THAT(objects, Contains(AllOf(HasSubstr("\"role\": \"label\""),
                                      HasSubstr("\"name\": \"Voorletters van de aangever\""))));
}

// A check box reads its own label (it gets no extra label): a screen reader hears that label,
// not the name the library gives every check box.
TEST_F(AccessibleRowBusTest, ScreenReaderReadsACheckBoxByItsLabel) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxAcc_ControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  PenAt(row, 0, 3);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 0));
  ASSERT_NE(box, nullptr);
  Adopt("box", box);
  box->SetText("Ik wil een pincode aanvragen");
  ShowScreen();
  row->RelayoutScreen();
  EXPECT_EQ(box->GetNextControl(), nullptr) << "a check box needs no extra label";
  ASSERT_TRUE(Focus(box));
  PumpPending();

  const std::vector<std::string> objects =
      RunBusReader(ACCESSIBLE_READER, "Ik wil een pincode aanvragen");
  ASSERT_FALSE(objects.empty()) << "nothing read over the accessibility bus";
  EXPECT_THAT(objects, Contains(AllOf(HasSubstr("\"role\": \"check box\""),
                                      HasSubstr("\"name\": \"Ik wil een pincode aanvragen\""))));
  for (const std::string& object : objects)
    EXPECT_THAT(object, ::testing::Not(HasSubstr("\"name\": \"check\"")));
}

}  // namespace
