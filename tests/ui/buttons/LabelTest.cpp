// Labels as the screens show them: fonts and colours per kind, wrapped to their width with every
// "&" shown, the over-long word shortened, a heading that never narrows, and the screen reader's
// read-only field.
#include <gtest/gtest.h>

#include "tests/ui/buttons/ControlsTestSupport.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/look/LookAndFeel.h"

namespace {

class LabelTest : public ControlsTest {
 protected:
  WxControlLabel* MakeLabel(int width, int align, int kind, PlatformControl* parent = nullptr) {
    PenAt(parent != nullptr ? parent : panel_, 3, 2);
    auto* label = dynamic_cast<WxControlLabel*>(Factory().CreateLabel(nullptr, width, align, kind));
    EXPECT_NE(label, nullptr);
    return label;
  }
};

TEST_F(LabelTest, FontAndColoursPerKind) {
  WxControlLabel* title = MakeLabel(0, 0, 0);
  WxControlLabel* heading = MakeLabel(0, 0, 1);
  WxControlLabel* plain = MakeLabel(0, 0, 2);
  WxControlLabel* bold = MakeLabel(0, 0, 3);
  EXPECT_EQ(title->GetFont(), GetLargeBoldFont());
  EXPECT_EQ(heading->GetFont(), GetBoldFont());
  EXPECT_EQ(bold->GetFont(), GetBoldFont());
  EXPECT_EQ(plain->GetFont(), GetStandardFont());
  EXPECT_EQ(heading->GetForegroundColour(), GetColour(21));
  EXPECT_EQ(heading->GetBackgroundColour(), GetColour(2));
  EXPECT_EQ(plain->GetForegroundColour(), GetColour(19));
  EXPECT_EQ(plain->GetBackgroundColour(), panel_->GetBackgroundColour());
  EXPECT_TRUE(heading->IsStretchedInRow());
  EXPECT_FALSE(plain->IsStretchedInRow());
  EXPECT_EQ(plain->GetPosition(), wxPoint(ColumnToPixels(2), RowToPixels(3)));
  EXPECT_FALSE(plain->IsShown());
}

// A row's label names the inputs beside it; a second label in the row (a column's heading)
// still reads its own text.
TEST_F(LabelTest, ALabelReadsItsOwnTextNotItsRowsLabel) {
  WxControlLabel* label = MakeLabel(0, 0, 2);
  ClickView& view = Adopt("kolomkop", label);
  view.SetLabel("Naam van de werkgever");  // the row's label, as the row answers it
  label->SetText("Loon voor de loonheffing");
  EXPECT_EQ(label->GetAccessibleName(), "Loon voor de loonheffing");
}

TEST_F(LabelTest, AmpersandBetweenWordsShowsAsItIs) {
  WxControlLabel* label = MakeLabel(0, 0, 2);
  label->SetText("Huur & hypotheek");
  EXPECT_EQ(label->GetLabelText(), "Huur & hypotheek");
  EXPECT_EQ(label->GetText(), "Huur & hypotheek");
}

TEST_F(LabelTest, WrapsToItsWidthAndShortensAWordTooWide) {
  WxControlLabel* label = MakeLabel(10, 0, 2);
  const int width = ColumnToPixels(10);
  label->SetText("Inkomstenbelastingpremievolksverzekeringen en andere zaken");
  const wxString shown = label->GetLabelText();
  EXPECT_TRUE(shown.Contains("\n"));
  EXPECT_TRUE(shown.BeforeFirst('\n').EndsWith("...")) << shown;
  for (const wxString& line : wxSplit(shown, '\n', '\0'))
    EXPECT_LE(label->GetTextExtent(line).GetWidth(), width) << line;
}

TEST_F(LabelTest, SameTextAgainIsNotWrappedAgain) {
  WxControlLabel* label = MakeLabel(10, 0, 2);
  label->SetText("Een tekst van enkele woorden");
  label->SetLabel("zelf gezet");
  label->SetText("Een tekst van enkele woorden");
  EXPECT_EQ(label->GetLabel(), "zelf gezet");
  label->SetText("");  // ignored
  EXPECT_EQ(label->GetText(), "Een tekst van enkele woorden");
}

TEST_F(LabelTest, HeadingNeverNarrows) {
  WxControlLabel* heading = MakeLabel(0, 0, 1);
  heading->SetText("Inkomsten uit werk en woning");
  const int width = heading->GetSize().GetWidth();
  heading->SetSize(wxSize(width / 2, heading->GetSize().GetHeight()));
  EXPECT_EQ(heading->GetSize().GetWidth(), width);
  heading->SetSize(wxSize(width + 40, heading->GetSize().GetHeight()));
  EXPECT_EQ(heading->GetSize().GetWidth(), width + 40);
  WxControlLabel* plain = MakeLabel(0, 0, 2);
  plain->SetText("Inkomsten");
  plain->SetSize(wxSize(10, plain->GetSize().GetHeight()));
  EXPECT_EQ(plain->GetSize().GetWidth(), 10);
}

TEST_F(LabelTest, RightAlignedLabelTellsTheRow) {
  EXPECT_EQ(MakeLabel(0, 1, 2)->TextAlignment(), wxALIGN_RIGHT);
  EXPECT_EQ(MakeLabel(0, 0, 2)->TextAlignment(), 0);
}

// A container that refuses the focus.
class RefusingPanel : public wxPanel, public WxPlatformControl {
 public:
  explicit RefusingPanel(wxWindow* parent) : wxPanel(parent), WxPlatformControl(this, false) {}
  bool AcceptsControlFocus() override { return false; }
};

TEST_F(LabelTest, AcceptsTheFocusAsItsParentDoes) {
  WxControlLabel* inRefusing = MakeLabel(0, 0, 2, new RefusingPanel(panel_));
  EXPECT_FALSE(inRefusing->AcceptsControlFocus());
  EXPECT_TRUE(inRefusing->IsChoiceControl());
  WxControlLabel* onPanel = MakeLabel(0, 0, 2);
  EXPECT_TRUE(onPanel->AcceptsControlFocus());
}

class AccessibleLabelTest : public AccessibleControlsTest {};

// In screen-reader mode a label is a read-only field that Tab reaches.
TEST_F(AccessibleLabelTest, ReadOnlyFieldThatTakesTheFocus) {
  PenAt(panel_, 1, 1);
  auto* label = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 10, 0, 2));
  ASSERT_NE(label, nullptr);
  label->SetText("Huur & hypotheek van de woning");
  EXPECT_EQ(label->GetValue(), "Huur & hypotheek van de woning");
  EXPECT_FALSE(label->IsEditable());
  EXPECT_TRUE(label->IsStretchedInRow());
  ClickView& view = Adopt("label", label);
  view.SetLabel("Huur");
  ShowScreen();
  EXPECT_TRUE(label->AcceptsFocus());
  EXPECT_TRUE(Focus(label));
}

}  // namespace
