// Rows and groups laid out by the library as their plans say: each child lands in the pixel
// column the placement rules give it; the screen-reader row puts every input on a line of its
// own behind an extra label that shows and hides with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <wx/sizer.h>

#include "core/iface/PlatformServices.h"
#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/look/LookAndFeel.h"

namespace {

// A child of a given width at a given place, right-aligned when asked (as a label can be).
class SizedChild : public wxPanel, public WxPlatformControl {
 public:
  SizedChild(wxWindow* parent, const wxPoint& position, int width, bool rightAligned)
      : wxPanel(parent, wxID_ANY, position, wxSize(width, 20)),
        WxPlatformControl(this, false),
        rightAligned_(rightAligned) {
    SetMinSize(wxSize(width, 20));
  }
  int TextAlignment() const override { return rightAligned_ ? wxALIGN_RIGHT : 0; }

 private:
  bool rightAligned_;
};

struct Child {
  int x;
  int y;
  int width;
  bool rightAligned = false;
};

struct RowCase {
  const char* name;
  std::vector<Child> children;
  std::vector<int> laidOutX;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class RowLayout : public ControlsTest, public testing::WithParamInterface<RowCase> {};

// The library lays the row out where the rules say, for the table of the rules' own tests.
TEST_P(RowLayout, ChildrenLandInTheirPixelColumns) {
  const RowCase& c = GetParam();
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  std::vector<SizedChild*> children;
  for (const Child& child : c.children) {
    children.push_back(
        new SizedChild(row, wxPoint(child.x, child.y), child.width, child.rightAligned));
    children.back()->wxPanel::Show();
  }
  ShowScreen();
  ASSERT_NE(row->GetLayoutSizer(), nullptr);
  row->FinishLayout();
  row->Layout();
  EXPECT_EQ(row->GetSize().GetWidth(), Look().Metrics().ContentWidth());
  std::vector<int> xs;
  for (SizedChild* child : children) xs.push_back(child->GetPosition().x);
  EXPECT_EQ(xs, c.laidOutX);
  // The rules' own layout of the plan agrees with the library's.
  std::map<int, int> widths;
  for (std::size_t i = 0; i < c.children.size(); ++i)
    widths[static_cast<int>(i)] = c.children[i].width;
  const std::map<int, int> planned =
      PlanWindowX(row->Planner()->Plan(), row->GetSize().GetWidth(), widths);
  for (std::size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(planned.at(static_cast<int>(i)), xs[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Children, RowLayout,
    testing::Values(
        RowCase{"SingleChild", {{40, 0, 100}}, {40}},
        RowCase{"LabelThenInput", {{0, 0, 120}, {200, 0, 80}}, {0, 200}},
        RowCase{"WideLabelPushesTheInput", {{20, 0, 300}, {200, 0, 80}}, {20, 320}},
        RowCase{
            "InputInsideAnOpenColumn", {{0, 0, 100}, {150, 0, 80}, {180, 0, 60}}, {0, 150, 230}},
        RowCase{"NewLine", {{0, 0, 100}, {40, 14, 80}}, {0, 40}},
        RowCase{"RightAlignedLabelAtTheEnd", {{0, 0, 100}, {300, 0, 50, true}}, {0, 250}},
        RowCase{"RightAlignedLabelFirstThenInput", {{150, 0, 60, true}, {160, 0, 80}}, {90, 160}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

class RowTest : public ControlsTest {};

// The background the toolkit paints the widget with (alpha 0: none, its parent shows through).
GdkRGBA PaintedBackground(const wxWindow& window) {
  GtkStyleContext* style = gtk_widget_get_style_context(window.GetHandle());
  GdkRGBA* painted = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), "background-color", &painted,
                        nullptr);
  const GdkRGBA copy = painted != nullptr ? *painted : GdkRGBA{};
  if (painted != nullptr) gdk_rgba_free(painted);
  return copy;
}

wxColour Opaque(const GdkRGBA& colour) {
  const auto byte = [](double part) { return static_cast<unsigned char>(part * 255 + 0.5); };
  return colour.alpha < 1 ? wxNullColour
                          : wxColour(byte(colour.red), byte(colour.green), byte(colour.blue));
}

// The classes each widget carried when the toolkit realised it in its parent.
struct RealisedClasses {
  static gboolean OnRealize(GSignalInvocationHint* /*hint*/, guint /*values*/, const GValue* params,
                            gpointer self) {
    auto* widget = GTK_WIDGET(g_value_get_object(params));
    static_cast<RealisedClasses*>(self)->seen[widget] = StyleClassesOf(widget);
    return TRUE;
  }
  RealisedClasses() {
    signal = g_signal_lookup("realize", GTK_TYPE_WIDGET);
    hook = g_signal_add_emission_hook(signal, 0, &OnRealize, this, nullptr);
  }
  ~RealisedClasses() { g_signal_remove_emission_hook(signal, hook); }
  RealisedClasses(const RealisedClasses&) = delete;
  RealisedClasses& operator=(const RealisedClasses&) = delete;

  std::map<GtkWidget*, std::vector<std::string>> seen;
  guint signal = 0;
  gulong hook = 0;
};

// Rows and groups take their look from the stylesheet's box classes, put on as the toolkit adds
// them to the shown screen: no style provider of their own, the tinted row painted in its entry's
// colour and the plain row and the group showing their parent through. wx keeps the same font
// and colours for the windows made inside. A colour of the script's own stays the row's own.
TEST_F(RowTest, RowsAndGroupsTakeTheirLookFromBoxClasses) {
  ShowScreen();
  ASSERT_TRUE(Look().Style().Made());
  ASSERT_TRUE(gtk_widget_get_realized(panel_->GetHandle()));
  const int before = ProvidersMade();
  const RealisedClasses realised;
  PenAt(panel_, 1, 0, 2);
  auto* tinted = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  PenAt(panel_, 2, 0, 1);
  auto* plain = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(tinted, nullptr);
  ASSERT_NE(plain, nullptr);
  PenAt(plain, 0, 0);
  auto* group = dynamic_cast<WxControlGroup*>(Factory().CreateGroup(nullptr));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ProvidersMade(), before);

  using Names = std::vector<std::string>;
  const Names tintedClasses{"tv-box-back-22", "tv-box-font-standard"};
  EXPECT_EQ(StyleClassesOf(tinted->GetHandle()), tintedClasses);
  EXPECT_EQ(StyleClassesOf(plain->GetHandle()), Names{"tv-box-font-standard"});
  EXPECT_EQ(StyleClassesOf(group->GetHandle()), Names{});
  ASSERT_EQ(realised.seen.count(tinted->GetHandle()), 1U) << "made in a realised parent";
  EXPECT_EQ(realised.seen.at(tinted->GetHandle()), tintedClasses) << "styled before it was added";

  EXPECT_EQ(Opaque(PaintedBackground(*tinted)), GetColour(22));
  EXPECT_EQ(PaintedBackground(*plain).alpha, 0);
  EXPECT_EQ(PaintedBackground(*group).alpha, 0);
  EXPECT_EQ(plain->GetBackgroundColour(), panel_->GetBackgroundColour());
  EXPECT_EQ(group->GetBackgroundColour(), plain->GetBackgroundColour());
  EXPECT_EQ(plain->GetFont(), GetStandardFont());
  EXPECT_EQ(group->GetFont(), GetStandardFont());
  EXPECT_TRUE(group->PassesFontOn());

  PenAt(panel_, 3, 0, 7, 0x00336699);
  auto* own = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Opaque(PaintedBackground(*own)), wxColour(0x99, 0x66, 0x33));
}

TEST_F(RowTest, EmptyRowWithoutHeightTakesNoRoom) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetLayoutSizer(), nullptr);
  EXPECT_EQ(row->GetMinSize(), wxSize(0, 0));
  EXPECT_EQ(row->wxPanel::GetSizer(), nullptr);
}

TEST_F(RowTest, EmptyRowWithAHeightStillStandsThere) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 2));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->GetLayoutSizer(), nullptr);
  EXPECT_EQ(row->GetMinSize(), wxSize(Look().Metrics().ContentWidth(), RowToPixels(2)));
  // Made once.
  EXPECT_EQ(row->GetLayoutSizer(), row->GetLayoutSizer());
}

TEST_F(RowTest, BackgroundFollowsThePensColourCode) {
  PenAt(panel_, 1, 0, 2);
  auto* tinted = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  EXPECT_EQ(tinted->GetBackgroundColour(), GetColour(22));
  PenAt(panel_, 2, 0, 7, 0x00336699);
  auto* own = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  EXPECT_EQ(own->GetBackgroundColour(), wxColour(0x99, 0x66, 0x33));
  PenAt(panel_, 3, 0, 1);
  auto* plain = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  EXPECT_EQ(plain->GetBackgroundColour(), panel_->GetBackgroundColour());
}

// A group puts each pen line of its children side by side, one line under the other.
TEST_F(RowTest, GroupLinesFollowThePensLines) {
  PenAt(panel_, 1, 0);
  auto* group = dynamic_cast<WxControlGroup*>(Factory().CreateGroup(nullptr));
  ASSERT_NE(group, nullptr);
  Adopt("group", group);
  auto* a = new SizedChild(group, wxPoint(10, 0), 50, false);
  auto* b = new SizedChild(group, wxPoint(100, 0), 30, false);
  auto* c = new SizedChild(group, wxPoint(20, 20), 40, false);
  for (SizedChild* child : {a, b, c}) child->wxPanel::Show();
  ShowScreen();
  ASSERT_NE(group->GetLayoutSizer(), nullptr);
  group->FinishLayout();
  group->Layout();
  EXPECT_EQ(a->GetPosition(), wxPoint(10, 0));
  EXPECT_EQ(b->GetPosition(), wxPoint(100, 0));
  EXPECT_EQ(c->GetPosition().x, 20);
  EXPECT_EQ(c->GetPosition().y, 20 + GroupPlanner::kLineGap);
  EXPECT_TRUE(group->HasFrame());
  EXPECT_TRUE(group->IsChoiceControl());
}

TEST_F(RowTest, PeriodAndBalanceGroupsArePlainGroups) {
  PenAt(panel_, 1, 0);
  for (PlatformControl* made :
       {Factory().CreatePeriodGroup(nullptr), Factory().CreateBalanceGroup(nullptr)}) {
    EXPECT_NE(dynamic_cast<WxControlGroup*>(made), nullptr);
    EXPECT_EQ(dynamic_cast<WxAcc_ControlRow*>(made), nullptr);
  }
}

// The text inputs hand themselves to the row when they are made; the row places them with its
// other children when the screen first asks for its layout.
TEST_F(RowTest, InputsOfTheInputFamilyStandWhereThePenPutThem) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  PenAt(row, 0, 2);
  PlatformControl* label = Factory().CreateLabel(nullptr, 0, 0, 2);
  Adopt("label", label);
  label->SetText("Voorletters");
  PenAt(row, 0, 40);
  auto* input = dynamic_cast<WxPlatformControl*>(
      Factory().CreateTextInput(nullptr, 10, 10, CharacterClass::kAlpha));
  ASSERT_NE(input, nullptr);
  Adopt("input", input);
  EXPECT_EQ(row->wxPanel::GetSizer(), nullptr) << "nothing placed before the layout";
  ShowScreen();
  row->RelayoutScreen();
  ASSERT_NE(row->wxPanel::GetSizer(), nullptr);
  EXPECT_EQ(input->GetWindow()->GetContainingSizer() != nullptr, true);
  const std::map<int, int> planned =
      PlanWindowX(row->Planner()->Plan(), row->GetSize().GetWidth(),
                  {{0, dynamic_cast<WxPlatformControl*>(label)->GetWindow()->GetSize().GetWidth()},
                   {1, input->GetWindow()->GetSize().GetWidth()}});
  EXPECT_EQ(planned.at(1), input->GetWindow()->GetPosition().x);
  EXPECT_GE(input->GetWindow()->GetPosition().x, ColumnToPixels(40) - 1);
}

// Hidden children leave their place in the line: the screen's layout hides them in their sizer.
TEST_F(RowTest, ScreenLayoutShowsOnlyWhatTheViewsShow) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 1));
  Adopt("row", row);
  auto* label = new SizedChild(row, wxPoint(0, 0), 100, false);
  auto* input = new SizedChild(row, wxPoint(200, 0), 80, false);
  ClickView& labelView = Adopt("label", label);
  ClickView& inputView = Adopt("input", input);
  ShowScreen();
  inputView.Hide();
  row->RelayoutScreen();
  EXPECT_FALSE(row->wxPanel::GetSizer()->IsShown(input));
  labelView.Hide();
  inputView.Show();
  row->RelayoutScreen();
  EXPECT_TRUE(row->wxPanel::GetSizer()->IsShown(input));
  EXPECT_FALSE(label->IsShown());
}

// --- screen-reader rows --------------------------------------------------------------------------

class AccessibleRowTest : public AccessibleControlsTest {};

TEST_F(AccessibleRowTest, EachInputBehindItsExtraLabelOnALineOfItsOwn) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxAcc_ControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  PenAt(row, 0, 0);
  auto* question = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 40, 0, 2));
  ASSERT_NE(question, nullptr);
  ClickView& questionView = Adopt("question", question);
  questionView.SetLabel("Uw naam");
  question->SetText("Uw naam");
  auto* name = new TestField(row);
  name->Move(ColumnToPixels(30), 0);
  ClickView& nameView = Adopt("name", name);
  nameView.SetLabel("Naam van de aangever");
  PenAt(row, 0, 50);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 0));
  Adopt("box", box);
  box->SetText("Ik ben ondernemer");
  ShowScreen();
  row->RelayoutScreen();

  auto* extra = dynamic_cast<WxAcc_ControlExtraLabel*>(name->GetNextControl());
  ASSERT_NE(extra, nullptr) << "the input has its extra label";
  EXPECT_EQ(extra->GetText(), "Naam van de aangever");
  EXPECT_EQ(extra->LabelledControl(), name);
  EXPECT_EQ(extra->GetLabel(), "Naam van de aangever");
  EXPECT_TRUE(extra->IsShown());
  EXPECT_EQ(question->GetNextControl(), nullptr) << "labels read themselves";
  EXPECT_EQ(box->GetNextControl(), nullptr) << "check boxes read their own label";
  // The label comes just before its input in the tab order.
  EXPECT_EQ(extra->GetNextSibling(), name);
  // Every child but the first on a line of its own.
  const PlanBox& lines = row->Planner()->Plan().Box(row->Planner()->Plan().Root());
  EXPECT_TRUE(lines.vertical);
  EXPECT_EQ(lines.items.size(), 3u);
  EXPECT_LT(extra->GetPosition().x, name->GetPosition().x);
  EXPECT_GT(name->GetPosition().y, question->GetPosition().y);

  // The label hides and shows with its input.
  nameView.Hide();
  EXPECT_FALSE(extra->IsShown());
  nameView.Show();
  EXPECT_TRUE(extra->IsShown());
}

TEST_F(AccessibleRowTest, TextInputsGetTheirExtraLabel) {
  PenAt(panel_, 1, 0);
  auto* row = dynamic_cast<WxAcc_ControlRow*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(row, nullptr);
  Adopt("row", row);
  PenAt(row, 0, 40);
  auto* input =
      dynamic_cast<WxPlatformControl*>(Factory().CreateValueInput(nullptr, 11, 11, false));
  ASSERT_NE(input, nullptr);
  ClickView& view = Adopt("amount", input);
  view.SetLabel("Loon uit dienstbetrekking");
  ShowScreen();
  row->RelayoutScreen();
  auto* extra = dynamic_cast<WxAcc_ControlExtraLabel*>(input->GetNextControl());
  ASSERT_NE(extra, nullptr);
  EXPECT_TRUE(extra->IsShown());
  EXPECT_EQ(extra->GetNextSibling(), input->GetWindow());
  EXPECT_LT(extra->GetPosition().x, input->GetWindow()->GetPosition().x);
}

TEST_F(AccessibleRowTest, PeriodAndBalanceGroupsAreAccessibleRows) {
  PenAt(panel_, 1, 0);
  EXPECT_NE(dynamic_cast<WxAcc_WxControlPeriodGroup*>(Factory().CreatePeriodGroup(nullptr)),
            nullptr);
  EXPECT_NE(dynamic_cast<WxAcc_WxControlBalanceGroup*>(Factory().CreateBalanceGroup(nullptr)),
            nullptr);
}

}  // namespace
