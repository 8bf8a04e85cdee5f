// Screenshots compared against reviewed pictures (tests/ui/buttons/screenshots): a button
// normal, focused, hovered and pressed; the line styles 0 to 5; a row with a period group. The
// face is pinned by the fixture, the theme by the test's environment (GTK_THEME=Adwaita), and
// the toolkit's animations and blinking cursor are switched off, so a picture changes only when
// the drawing does. Pictures are compared with `compare -fuzz 3%`; TARVALON_UPDATE_SCREENSHOTS=1
// writes them anew (review them before committing).
#include <gtest/gtest.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/Painted.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/buttons/WxControlButton.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/look/LookAndFeel.h"

namespace fs = std::filesystem;

namespace {

// Compares the screen's rectangle with the reviewed picture of that name.
::testing::AssertionResult MatchesPicture(wxWindow& screen, const std::string& name,
                                          const wxRect& rect) {
  GdkPixbuf* shot = StableCapture(screen, rect);
  if (shot == nullptr) return ::testing::AssertionFailure() << "nothing captured";
  fs::create_directories(SCREENSHOT_OUTPUT_DIR);
  const std::string actual = std::string(SCREENSHOT_OUTPUT_DIR) + "/" + name + ".png";
  const std::string reviewed = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
  const bool saved = gdk_pixbuf_save(shot, actual.c_str(), "png", nullptr, nullptr);
  g_object_unref(shot);
  if (!saved) return ::testing::AssertionFailure() << "could not write " << actual;
  const char* update = std::getenv("TARVALON_UPDATE_SCREENSHOTS");
  if (update != nullptr && std::string(update) == "1") {
    fs::create_directories(SCREENSHOT_DIR);
    fs::copy_file(actual, reviewed, fs::copy_options::overwrite_existing);
    return ::testing::AssertionSuccess();
  }
  if (!fs::exists(reviewed))
    return ::testing::AssertionFailure()
           << "no reviewed picture " << reviewed << " (TARVALON_UPDATE_SCREENSHOTS=1 writes it)";
  const std::string diff = std::string(SCREENSHOT_OUTPUT_DIR) + "/" + name + "-diff.png";
  wxArrayString output;
  wxArrayString errors;
  const long code = wxExecute("compare -metric AE -fuzz 3% " + reviewed + " " + actual + " " + diff,
                              output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
  if (code == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": " << wxJoin(errors, ' ').utf8_string()
                                       << " pixels differ (" << actual << ", " << diff << ")";
}

bool HasState(wxWindow& window, GtkStateFlags flag) {
  return (gtk_widget_get_state_flags(static_cast<GtkWidget*>(window.GetHandle())) & flag) != 0;
}

class ScreenshotTest : public ControlsTest {
 protected:
  ScreenshotTest() {
    GtkSettings* settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-enable-animations", FALSE, "gtk-cursor-blink", FALSE, nullptr);
    // Where the focus goes when nothing shown should have it.
    sink_ = new TestButton(panel_, "weg", 0);
    sink_->Move(600, 200);
    sink_->wxButton::Show();
  }

  // The pointer away from the pictures, and the focus on a window outside them.
  void FocusElsewhere() {
    simulator_.MouseMove(wxPoint(1000, 750));
    sink_->wxButton::SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == sink_; }));
  }

  // A row on the panel with a label of the given text at its start; null without a row.
  WxControlRow* LabelledRow(const std::string& text) {
    PenAt(panel_, 2, 0);
    auto* row = dynamic_cast<WxControlRow*>(Factory().CreateRow(nullptr, 2));
    if (row == nullptr) return nullptr;
    Adopt("row", row);
    PenAt(row, 0, 2);
    auto* label = dynamic_cast<WxControlLabel*>(Factory().CreateLabel(nullptr, 0, 0, 2));
    Adopt("label", label);
    label->SetText(text);
    return row;
  }

  wxUIActionSimulator simulator_;
  TestButton* sink_ = nullptr;
};

TEST_F(ScreenshotTest, ButtonNormalFocusedHoveredPressed) {
  PenAt(panel_, 2, 4);
  auto* button =
      dynamic_cast<WxControlButton*>(Factory().CreateButton(nullptr, 16, "Bevestigen", ""));
  ASSERT_NE(button, nullptr);
  ClickView& view = Adopt("ok", button);
  screen_->ShowScreenWithKeyboard();
  PumpPending();
  const wxRect rect = button->GetScreenRect().Inflate(2);

  FocusElsewhere();
  EXPECT_TRUE(MatchesPicture(*screen_, "button-normal", rect));

  ASSERT_TRUE(Focus(button));
  EXPECT_TRUE(MatchesPicture(*screen_, "button-focused", rect));

  sink_->wxButton::SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == sink_; }));
  simulator_.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(12, 10));
  ASSERT_TRUE(PumpUntil([&] { return HasState(*button, GTK_STATE_FLAG_PRELIGHT); }));
  EXPECT_TRUE(MatchesPicture(*screen_, "button-hovered", rect));

  simulator_.MouseDown();
  ASSERT_TRUE(PumpUntil([&] { return HasState(*button, GTK_STATE_FLAG_ACTIVE); }));
  EXPECT_TRUE(MatchesPicture(*screen_, "button-pressed", rect));
  simulator_.MouseUp();
  ASSERT_TRUE(PumpUntil([&] { return view.clicks == 1; }));
}

TEST_F(ScreenshotTest, LineStylesZeroToFive) {
  for (int style = 0; style <= 5; ++style) {
    PenAt(panel_, 2 + style, 4);
    PlatformControl* line = Factory().CreateLine(nullptr, 20, true, style);
    ASSERT_NE(line, nullptr);
    Adopt("line", line);
  }
  ShowScreen();
  FocusElsewhere();
  const wxPoint origin = panel_->ClientToScreen(wxPoint(ColumnToPixels(4) - 4, RowToPixels(2) - 4));
  EXPECT_TRUE(MatchesPicture(*screen_, "line-styles",
                             wxRect(origin, wxSize(ColumnToPixels(20) + 8, RowToPixels(6) + 8))));
}

// An arrow's window stands on its start's background, away from its strokes, as the program
// paints it: the toolkit paints nothing of it.
TEST_F(ScreenshotTest, ArrowStandsOnItsStartsBackground) {
  PenAt(content_, 0, 0, 2);
  auto* start = dynamic_cast<WxPlatformControl*>(Factory().CreateRow(nullptr, 2));
  ASSERT_NE(start, nullptr);
  Adopt("start", start);
  start->GetWindow()->SetSize(wxSize(500, 14));
  PenAt(start, 0, 2);
  const int before = ProvidersMade();
  auto* arrow = dynamic_cast<WxControlArrow*>(Factory().CreateArrow(nullptr, 40, 3, 0));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(ProvidersMade(), before);
  Adopt("arrow", arrow);
  ShowScreen();
  FocusElsewhere();
  WxControlArrow::PlaceShownArrows();
  const wxRect rect = arrow->GetScreenRect();
  ASSERT_GT(rect.width, 4);
  GdkPixbuf* shot = StableCapture(*screen_, rect);
  ASSERT_NE(shot, nullptr);
  const guchar* corner =
      gdk_pixbuf_read_pixels(shot) +
      static_cast<std::ptrdiff_t>(gdk_pixbuf_get_n_channels(shot)) * (rect.width - 2);
  const wxColour shown(corner[0], corner[1], corner[2]);
  g_object_unref(shot);
  EXPECT_EQ(shown, start->GetWindow()->GetBackgroundColour());
}

// A note shows its own background round its page and the caption's colours behind its title,
// from the stylesheet's classes.
TEST_F(ScreenshotTest, NoteAndItsTitleShowTheirColours) {
  ClickView* view = nullptr;
  WxControlNote* note = ShowNote(view);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(StyleClassesOf(*note->CaptionTitle()),
            (std::vector<std::string>{"tv-back-15", "tv-font-bold", "tv-leaf", "tv-text-6"}));
  const wxRect rect = note->GetScreenRect();
  const wxRect title = note->CaptionTitle()->GetRect();
  GdkPixbuf* shot = StableCapture(*screen_, rect);
  ASSERT_NE(shot, nullptr);
  const auto pixel = [shot](int x, int y) {
    const guchar* at = gdk_pixbuf_read_pixels(shot) +
                       static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(shot) +
                       static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(shot);
    return wxColour(at[0], at[1], at[2]);
  };
  const wxColour behindTitle = pixel(title.x + 1, title.y + 1);
  const wxColour roundPage = pixel(2, rect.height - 3);
  g_object_unref(shot);
  EXPECT_EQ(behindTitle, LookColour(colour::kNoteCaptionBackground));
  EXPECT_EQ(roundPage, LookColour(colour::kNoteBackground));
  EXPECT_EQ(note->CaptionTitle()->GetForegroundColour(), LookColour(colour::kCommitText));
  EXPECT_EQ(note->CaptionTitle()->GetFont(), GetBoldFont());
  view->Hide();
}

TEST_F(ScreenshotTest, RowWithAPeriodGroup) {
  WxControlRow* row = LabelledRow("Periode van het partnerschap");
  ASSERT_NE(row, nullptr);
  PenAt(row, 0, 40);
  auto* period = dynamic_cast<WxControlGroup*>(Factory().CreatePeriodGroup(nullptr));
  ASSERT_NE(period, nullptr);
  Adopt("period", period);
  auto* from = new TestField(period);
  from->SetText("01-01");
  from->SetSize(wxSize(60, -1));
  from->SetMinSize(wxSize(60, -1));
  Adopt("from", from);
  PenAt(period, 0, 11);
  auto* until = dynamic_cast<WxControlLabel*>(Factory().CreateLabel(nullptr, 0, 0, 2));
  Adopt("until", until);
  until->SetText("t/m");
  auto* to = new TestField(period);
  to->Move(ColumnToPixels(15), 0);
  to->SetText("31-12");
  to->SetSize(wxSize(60, -1));
  to->SetMinSize(wxSize(60, -1));
  Adopt("to", to);
  ShowScreen();
  row->RelayoutScreen();
  FocusElsewhere();
  EXPECT_TRUE(MatchesPicture(*screen_, "row-period-group", row->GetScreenRect()));
}

// A row's drop-down list with an entry chosen: the list's own colours and font on the row.
TEST_F(ScreenshotTest, RowWithAChosenListEntry) {
  WxControlRow* row = LabelledRow("Land van vestiging");
  ASSERT_NE(row, nullptr);
  PenAt(row, 0, 30);
  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  ASSERT_NE(list, nullptr);
  Adopt("list", list);
  std::vector<WxControlListboxItem*> items;
  for (const char* text : {"Belgi\xeb", "Duitsland"}) {
    PenAt(list, 0, 0);
    items.push_back(
        dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, text)));
    ASSERT_NE(items.back(), nullptr);
    Adopt(text, items.back());
  }
  items.back()->Select();
  ShowScreen();
  row->RelayoutScreen();
  FocusElsewhere();
  EXPECT_TRUE(MatchesPicture(*screen_, "row-list-chosen", row->GetScreenRect()));
}

// --- screen-reader mode
// ---------------------------------------------------------------------------

// The colour of a pixel of a capture.
wxColour PixelOf(GdkPixbuf* shot, int x, int y) {
  const guchar* at = gdk_pixbuf_read_pixels(shot) +
                     static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(shot) +
                     static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(shot);
  return wxColour(at[0], at[1], at[2]);
}

// The pixels along the edge of a capture that are not of the colour.
int EdgePixelsNotOf(GdkPixbuf* shot, const wxColour& colour) {
  const int width = gdk_pixbuf_get_width(shot);
  const int height = gdk_pixbuf_get_height(shot);
  int other = 0;
  for (int x = 0; x < width; ++x)
    other += (PixelOf(shot, x, 0) != colour) + (PixelOf(shot, x, height - 1) != colour);
  for (int y = 1; y + 1 < height; ++y)
    other += (PixelOf(shot, 0, y) != colour) + (PixelOf(shot, width - 1, y) != colour);
  return other;
}

// With -A the screen's texts are read-only fields that take the focus; the look, plain or in
// high contrast, as the desktop gives it.
class AccessibleScreenshotTest : public AccessibleControlsTest,
                                 public testing::WithParamInterface<bool> {
 protected:
  AccessibleScreenshotTest() {
    GtkSettings* settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-enable-animations", FALSE, "gtk-cursor-blink", FALSE, nullptr);
    (void)Look().SetScreenReaderPresent(true);
    (void)Look().SetHighContrast(GetParam());
  }
  ~AccessibleScreenshotTest() override {
    (void)Look().SetHighContrast(false);
    (void)Look().SetScreenReaderPresent(false);
  }
  std::string Suffix() const { return GetParam() ? "-high-contrast" : ""; }
};

// A focused title and a focused introduction show a frame in their text colour all round; not
// focused, they show none.
TEST_P(AccessibleScreenshotTest, AFocusedTitleOrIntroductionShowsAFrame) {
  PenAt(panel_, 1, 1);
  auto* title = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 60, 0, 0));
  PenAt(panel_, 4, 1);
  auto* introduction = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 60, 0, 2));
  PenAt(panel_, 9, 1);
  auto* last = dynamic_cast<WxAcc_ControlLabel*>(Factory().CreateLabel(nullptr, 60, 0, 2));
  ASSERT_TRUE(title != nullptr && introduction != nullptr && last != nullptr);
  title->SetText("Persoonlijke gegevens");
  introduction->SetText(
      "Vul hier uw persoonlijke gegevens in. Hebt u een fiscale partner, dan vult u ook diens "
      "gegevens in.");
  last->SetText("Woonadres");
  Adopt("title", title);
  Adopt("introduction", introduction);
  Adopt("last", last);
  ShowScreen();
  ASSERT_TRUE(ParkPointer());
  const wxColour frame = LookColour(colour::kText);
  for (const auto& [name, label] :
       {std::pair{"title", title}, std::pair{"introduction", introduction}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Focus(last));
    GdkPixbuf* unfocused = StableCapture(*screen_, label->GetScreenRect());
    ASSERT_NE(unfocused, nullptr);
    EXPECT_GT(EdgePixelsNotOf(unfocused, frame), 0) << "a frame without the focus";
    g_object_unref(unfocused);
    ASSERT_TRUE(Focus(label));
    GdkPixbuf* focused = StableCapture(*screen_, label->GetScreenRect());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(EdgePixelsNotOf(focused, frame), 0) << "no whole frame round the focused text";
    g_object_unref(focused);
    EXPECT_TRUE(MatchesPicture(*screen_, std::string("reader-") + name + "-focused" + Suffix(),
                               label->GetScreenRect().Inflate(2)));
  }
}

// The note's caption "Toelichting" reads on its band: the band's colour and the text's stand at
// 4.5 to 1 at least, and the text is drawn (pixels of the text's colour on the band).
TEST_P(AccessibleScreenshotTest, TheNotesCaptionReadsOnItsBand) {
  ClickView* view = nullptr;
  WxControlNote* note = ShowNote(view);
  ASSERT_NE(note, nullptr);
  const wxColour text = LookColour(colour::kCommitText);
  const wxColour band = LookColour(colour::kNoteCaptionBackground);
  EXPECT_GE(Contrast(text, band), 4.5);
  wxRect title = note->CaptionTitle()->GetScreenRect();
  GdkPixbuf* shot = StableCapture(*screen_, title);
  ASSERT_NE(shot, nullptr);
  int bandPixels = 0;
  int textPixels = 0;
  for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y) {
    for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
      const wxColour pixel = PixelOf(shot, x, y);
      // The band's system colour may carry an alpha (the toolkit's tooltip colour); the
      // stylesheet, and so the display, takes its red, green and blue.
      bandPixels += pixel.GetRGB() == band.GetRGB();
      textPixels += Contrast(pixel, band) >= 3.0;
    }
  }
  g_object_unref(shot);
  EXPECT_GT(bandPixels, textPixels);
  EXPECT_GT(textPixels, 20) << "the caption's text is not drawn on its band";
  EXPECT_TRUE(MatchesPicture(*screen_, "reader-note-caption" + Suffix(), title));
  view->Hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, AccessibleScreenshotTest, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "HighContrast" : "Plain");
});

}  // namespace
