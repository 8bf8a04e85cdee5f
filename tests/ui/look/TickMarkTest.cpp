// Ticked check boxes and radio buttons, shown with the program's stylesheet, never make the
// toolkit load its SVG reader: the process is its own, so nothing else loaded it first.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <fstream>
#include <string>

#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/look/LookTestSupport.h"

namespace {

bool SvgReaderLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("librsvg") != std::string::npos || line.find("svg.so") != std::string::npos)
      return true;
  }
  return false;
}

TEST(TickMarks, DrawnWithoutTheSvgReader) {
  ASSERT_FALSE(SvgReaderLoaded());
  auto look = MakeTestLook();
  ASSERT_TRUE(look->ChooseFonts());
  ASSERT_TRUE(look->Style().Made());

  auto* frame = new wxFrame(nullptr, wxID_ANY, "ticks");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* check = new wxCheckBox(frame, wxID_ANY, "ticked");
  check->SetValue(true);
  auto* mixed =
      new wxCheckBox(frame, wxID_ANY, "mixed", wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
  mixed->Set3StateValue(wxCHK_UNDETERMINED);
  auto* first =
      new wxRadioButton(frame, wxID_ANY, "first", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  auto* second = new wxRadioButton(frame, wxID_ANY, "second");
  second->SetValue(true);
  // A hidden ticked box is styled too.
  auto* hidden = new wxCheckBox(frame, wxID_ANY, "hidden");
  hidden->SetValue(true);
  hidden->Hide();
  for (wxWindow* window : {static_cast<wxWindow*>(check), static_cast<wxWindow*>(mixed),
                           static_cast<wxWindow*>(first), static_cast<wxWindow*>(second)})
    sizer->Add(window);
  frame->SetSizerAndFit(sizer);
  frame->Show();
  bool painted = false;
  frame->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    painted = true;
    event.Skip();
  });
  frame->Refresh();
  frame->Update();
  EXPECT_TRUE(PumpUntil([&] { return check->IsShownOnScreen() && painted; }));
  // Let the toolkit draw every mark at least once.
  PumpUntil([] { return false; }, std::chrono::milliseconds(300));

  EXPECT_FALSE(SvgReaderLoaded());
  frame->Destroy();
  PumpPending();
}

}  // namespace
