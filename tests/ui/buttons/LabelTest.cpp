// Labels as the screens show them: fonts and colours per kind, wrapped to their width with every
// "&" shown, the over-long word shortened, a heading that never narrows, and the screen reader's
// read-only field, which shows a long text whole on as many lines as it needs.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "tests/ui/areas/ShownWhole.h"
#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/LabelSupport.h"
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

// A label takes its font and colours from the program's one stylesheet: its widget carries the
// classes, no label gets a style provider of its own, and the toolkit draws it in the entry's
// colour and the standard font all the same.
TEST_F(LabelTest, StyledByTheStylesheetsClassesWithoutAProviderOfItsOwn) {
  ASSERT_TRUE(Look().Style().Made());
  const int before = ProvidersMade();
  std::vector<WxControlLabel*> labels;
  for (int kind = 0; kind < 4; ++kind) {
    labels.push_back(MakeLabel(0, 0, kind));
    labels.back()->SetText("Loon");
  }
  EXPECT_EQ(ProvidersMade(), before);

  using Names = std::vector<std::string>;
  EXPECT_EQ(StyleClassesOf(*labels[0]), (Names{"tv-font-large-bold", "tv-leaf", "tv-text-19"}));
  EXPECT_EQ(StyleClassesOf(*labels[1]),
            (Names{"tv-back-2", "tv-font-bold", "tv-leaf", "tv-text-21"}));
  EXPECT_EQ(StyleClassesOf(*labels[2]), (Names{"tv-font-standard", "tv-leaf", "tv-text-19"}));
  EXPECT_EQ(StyleClassesOf(*labels[3]), (Names{"tv-font-bold", "tv-leaf", "tv-text-19"}));

  GtkStyleContext* style = gtk_widget_get_style_context(labels[2]->GetHandle());
  GdkRGBA drawn{};
  gtk_style_context_get_color(style, gtk_style_context_get_state(style), &drawn);
  const wxColour text = GetColour(19);
  EXPECT_EQ(wxColour(static_cast<unsigned char>(drawn.red * 255 + 0.5),
                     static_cast<unsigned char>(drawn.green * 255 + 0.5),
                     static_cast<unsigned char>(drawn.blue * 255 + 0.5)),
            text);
  PangoFontDescription* font = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), "font", &font, nullptr);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(pango_font_description_get_size(font) / PANGO_SCALE, GetStandardFont().GetPointSize());
  EXPECT_EQ(std::string(pango_font_description_get_family(font)),
            GetStandardFont().GetFaceName().utf8_string());
  pango_font_description_free(font);

  // Another colour moves the label to the entry's class, the old one goes.
  labels[2]->SetTextColourIndex(25);
  EXPECT_EQ(StyleClassesOf(*labels[2]), (Names{"tv-font-standard", "tv-leaf", "tv-text-25"}));
  EXPECT_EQ(labels[2]->GetForegroundColour(), GetColour(25));
  EXPECT_EQ(ProvidersMade(), before);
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

// A label takes the size the toolkit gave the same text before in the same font, and that is the
// size the toolkit gives it: for each kind's font, hidden and shown, texts of one and of two
// lines, with an "&" and a euro sign.
TEST_F(LabelTest, TakesTheSizeTheToolkitGivesItsText) {
  const char* const texts[] = {"Ja",
                               "W",
                               "Naam van de werkgever",
                               "Huur & hypotheek",
                               "Bedrag in \x80 1.234,56",
                               "Eerste regel\ntweede, langere regel"};
  for (int kind = 0; kind < 4; ++kind) {
    for (const char* text : texts) {
      WxControlLabel* first = MakeLabel(0, 0, kind);
      first->SetText(text);
      WxControlLabel* second = MakeLabel(0, 0, kind);
      second->SetText(text);
      const wxSize kept = second->GetSize();
      EXPECT_EQ(kept, first->GetSize()) << kind << " " << text;
      EXPECT_EQ(second->GetBestSize(), kept) << kind << " " << text;
      second->InvalidateBestSize();
      EXPECT_EQ(second->GetBestSize(), kept) << "asked again, hidden: " << kind << " " << text;
      second->WxPlatformControl::Show();
      ShowScreen();
      second->InvalidateBestSize();
      EXPECT_EQ(second->GetBestSize(), kept) << "asked again, shown: " << kind << " " << text;
    }
  }
  // Made without a text, a label is as large as the toolkit makes an empty one, and a sizer still
  // gives it its best size.
  ForgetMeasuredWidths();
  const wxSize asked = MakeLabel(0, 0, 2)->GetSize();
  WxControlLabel* made = MakeLabel(0, 0, 2);
  EXPECT_EQ(made->GetSize(), asked);
  EXPECT_EQ(made->GetMinSize(), wxDefaultSize);
}

struct NewFontCase {
  int kind;           // the label's font as it was measured
  StandardFont font;  // the font it moves to
  int freshKind;      // a label made in that font
};

// A label the toolkit measured before keeps its text context: moved to another font, it is
// measured in that font at once, before the next frame, as a label made in it is.
TEST_F(LabelTest, ALabelMeasuredBeforeMeasuresInItsNewFontAtOnce) {
  constexpr NewFontCase kCases[] = {{2, StandardFont::kBold, 3},
                                    {0, StandardFont::kStandard, 2},
                                    {3, StandardFont::kLargeBold, 0}};
  const char* const text = "Naam van de werkgever";
  for (const NewFontCase& c : kCases) {
    ForgetMeasuredWidths();
    WxControlLabel* moved = MakeLabel(0, 0, c.kind);
    moved->SetText(text);
    const wxSize before = moved->GetSize();
    StyleFontByClass(*moved, c.font, Look().Font(c.font));
    moved->InvalidateBestSize();
    const wxSize now = moved->GetBestSize();
    WxControlLabel* fresh = MakeLabel(0, 0, c.freshKind);
    fresh->SetText(text);
    fresh->WxPlatformControl::Show();
    ShowScreen();
    fresh->InvalidateBestSize();
    EXPECT_EQ(now, fresh->GetBestSize()) << c.kind << " to " << c.freshKind;
    EXPECT_NE(now, before) << c.kind << " to " << c.freshKind;
  }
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

// A label without a wrap width of its own wraps inside the scrolled area it stands in: a heading
// longer than the area shows goes on to a second line instead of running past the area's edge.
TEST_F(LabelTest, WithoutAWrapWidthWrapsInsideItsScrolledArea) {
  content_->SetSize(wxSize(300, 200));
  WxControlLabel* heading = MakeLabel(0, 0, 1, content_);
  heading->SetText(
      "Voor welke boxen vraagt uw fiscale partner voorkoming van dubbele belasting in dit jaar?");
  const wxString shown = heading->GetLabelText();
  EXPECT_TRUE(shown.Contains("\n")) << shown;
  EXPECT_LE(heading->GetPosition().x + heading->GetSize().GetWidth(),
            content_->GetClientSize().GetWidth());
  // Outside a scrolled area nothing limits it.
  WxControlLabel* plain = MakeLabel(0, 0, 2);
  plain->SetText("Voor welke boxen vraagt uw fiscale partner voorkoming van dubbele belasting?");
  EXPECT_FALSE(plain->GetLabelText().Contains("\n"));
}

struct FontChange {
  const char* name;
  void (*change)(wxFont& font);
};

// Kept sizes and widths are found by a font's key: a font changed after its key was asked has a
// key of its own, and the font it was copied from keeps its key.
TEST(FontKeyTest, AFontChangedAfterItsKeyWasAskedHasAKeyOfItsOwn) {
  const FontChange kChanges[] = {
      {"size", [](wxFont& font) { font.SetPointSize(font.GetPointSize() + 3); }},
      {"weight", [](wxFont& font) { font.SetWeight(wxFONTWEIGHT_BOLD); }},
      {"style", [](wxFont& font) { font.SetStyle(wxFONTSTYLE_ITALIC); }},
      {"underlined", [](wxFont& font) { font.SetUnderlined(true); }},
      {"struck", [](wxFont& font) { font.SetStrikethrough(true); }}};
  const wxFont original(wxFontInfo(9).FaceName("DejaVu Sans"));
  const std::string originalKey = FontKey(original);
  for (const FontChange& c : kChanges) {
    wxFont changed = original;
    EXPECT_EQ(FontKey(changed), originalKey) << c.name;
    c.change(changed);
    EXPECT_NE(FontKey(changed), originalKey) << c.name;
    EXPECT_EQ(FontKey(original), originalKey) << c.name;
  }
}

struct RoomCase {
  int shown;
  int left;
  int room;
};

// The room inside the area: its shown width, at most the metric's (528 here); an area not laid
// out yet (at most half shown) counts as the metric's width; never less than a pixel.
TEST(LabelRoomTest, RoomInsideTheArea) {
  constexpr RoomCase kCases[] = {{527, 18, 509}, {600, 18, 510}, {200, 18, 510},
                                 {264, 0, 528},  {265, 0, 265},  {527, 600, 1}};
  for (const RoomCase& c : kCases)
    EXPECT_EQ(RoomInArea(c.shown, 528, c.left), c.room) << c.shown << " " << c.left;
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
  EXPECT_FALSE(label->IsStretchedInRow());
  ClickView& view = Adopt("label", label);
  view.SetLabel("Huur");
  ShowScreen();
  EXPECT_TRUE(label->AcceptsFocus());
  EXPECT_TRUE(Focus(label));
}

// A text longer than its width shows whole inside that width, on as many lines as the toolkit
// breaks it into, and the field is as high as they are (what stands below it makes room); a
// screen reader still reads one read-only text holding the whole text, without line breaks. In
// each kind's font.
TEST_F(AccessibleLabelTest, ALongTextShowsWholeOnAsManyLinesAsItNeeds) {
  const std::string text =
      "Een aanmerkelijk belang hebt u als u, alleen of samen met uw fiscale partner, ten minste "
      "5% van de aandelen in een bv of nv hebt";
  std::vector<WxAcc_ControlLabel*> labels;
  for (int kind = 0; kind < 4; ++kind) {
    PenAt(panel_, 1 + 4 * kind, 1);
    labels.push_back(
        dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 30, 0, kind)));
    ASSERT_NE(labels.back(), nullptr);
    labels.back()->SetText(text);
    Adopt("label " + std::to_string(kind), labels.back());
  }
  ShowScreen();
  const auto expectWhole = [&] {
    for (WxAcc_ControlLabel* label : labels) {
      SCOPED_TRACE("kind " + std::to_string(label->Kind()));
      EXPECT_TRUE(PumpUntil([&] { return ToolkitRect(*label).GetSize() == label->GetSize(); }));
      ASSERT_TRUE(PumpUntil([&] { return ToolkitTextRect(*label).has_value(); }));
      const wxRect field = ToolkitRect(*label);
      const wxRect shown = *ToolkitTextRect(*label);
      if (!label->IsStretchedInRow()) {
        EXPECT_EQ(field.width, ColumnToPixels(30));
      }
      EXPECT_TRUE(field.Contains(shown)) << Text(shown) << " in " << Text(field);
      EXPECT_GE(shown.height, 3 * label->GetCharHeight()) << Text(shown);
      EXPECT_LT(field.height - shown.height, label->GetCharHeight()) << "an empty line";
      EXPECT_EQ(ReadOnlyTextCut(*label), "");
      EXPECT_EQ(label->GetValue().utf8_string(), text);
      EXPECT_EQ(AccessibleName(*label), text);
      EXPECT_EQ(AccessibleRole(*label), "text");
      AtkObject* read = gtk_widget_get_accessible(label->GetConnectWidget());
      ASSERT_TRUE(ATK_IS_TEXT(read));
      gchar* whole = atk_text_get_text(ATK_TEXT(read), 0, -1);
      EXPECT_EQ(std::string(whole != nullptr ? whole : ""), text);
      g_free(whole);
      AtkStateSet* states = atk_object_ref_state_set(read);
      EXPECT_FALSE(atk_state_set_contains_state(states, ATK_STATE_EDITABLE));
      EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_FOCUSABLE));
      g_object_unref(states);
    }
  };
  expectWhole();
}

// A heading stretches over its row as an ordinary one does; the other kinds take the width their
// text wraps at.
TEST_F(AccessibleLabelTest, OnlyAHeadingStretchesOverItsRow) {
  for (int kind = 0; kind < 4; ++kind) {
    PenAt(panel_, 1 + kind, 1);
    auto* label = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 30, 0, kind));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->IsStretchedInRow(), kind == 1) << kind;
  }
}

// The arrow keys move through its lines; at its first or last line they leave the focus on it (the
// toolkit would move it to whatever lies in the arrow's direction).
TEST_F(AccessibleLabelTest, TheArrowKeysAtItsEndsLeaveTheFocusOnIt) {
  PenAt(panel_, 1, 1);
  auto* above = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 20, 0, 2));
  PenAt(panel_, 5, 1);
  auto* label = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 20, 0, 2));
  PenAt(panel_, 9, 1);
  auto* below = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 20, 0, 2));
  ASSERT_TRUE(above != nullptr && label != nullptr && below != nullptr);
  above->SetText("Boven");
  label->SetText("Een tekst van enkele woorden die over twee regels loopt");
  below->SetText("Onder");
  Adopt("boven", above);
  Adopt("label", label);
  Adopt("onder", below);
  ShowScreen();
  ASSERT_TRUE(ParkPointer());
  ASSERT_TRUE(Focus(label));
  wxUIActionSimulator keys;
  for (const int key : {WXK_UP, WXK_UP, WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_DOWN}) {
    keys.Char(key);
    PumpPending();
    EXPECT_EQ(wxWindow::FindFocus(), label) << key;
  }
}

}  // namespace
