// In screen-reader mode a row shows an extra label with each input, and a screen reader, reading
// over the accessibility bus in a process of its own, hears the input named by that label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include <wx/process.h>
#include <wx/utils.h>

#include "tests/ui/buttons/ControlsTestSupport.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

// Runs the reader on this process (one JSON object a line) and keeps the windows answering until
// it ended.
std::vector<std::string> ReadAccessibleObjects(const std::string& marker) {
  bool ended = false;
  wxProcess process;
  process.Redirect();
  process.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent&) { ended = true; });
  const std::string pid = std::to_string(::getpid());
  const char* argv[] = {"/usr/bin/python3", ACCESSIBLE_READER, pid.c_str(), marker.c_str(),
                        nullptr};
  std::vector<std::string> lines;
  if (wxExecute(argv, wxEXEC_ASYNC, &process) <= 0) return lines;
  wxString output;
  auto drain = [&] {
    wxInputStream* stream = process.GetInputStream();
    while (stream != nullptr && stream->CanRead()) {
      char buffer[4096];
      stream->Read(buffer, sizeof buffer);
      output += wxString::FromUTF8(buffer, stream->LastRead());
    }
  };
  const bool finished = PumpUntil(
      [&] {
        drain();  // a full pipe would stall the reader
        return ended;
      },
      std::chrono::seconds(30));
  EXPECT_TRUE(finished) << "the accessibility reader did not end";
  drain();
  for (const wxString& line : wxSplit(output, '\n', '\0'))
    if (!line.empty()) lines.push_back(line.utf8_string());
  return lines;
}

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

  const std::vector<std::string> objects = ReadAccessibleObjects("Voorletters van de aangever");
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

  const std::vector<std::string> objects = ReadAccessibleObjects("Ik wil een pincode aanvragen");
  ASSERT_FALSE(objects.empty()) << "nothing read over the accessibility bus";
  EXPECT_THAT(objects, Contains(AllOf(HasSubstr("\"role\": \"check box\""),
                                      HasSubstr("\"name\": \"Ik wil een pincode aanvragen\""))));
  for (const std::string& object : objects)
    EXPECT_THAT(object, ::testing::Not(HasSubstr("\"name\": \"check\"")));
}

}  // namespace
