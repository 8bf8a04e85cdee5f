// The application stylesheet as the look loads it: once the fonts exist, into one provider for
// the whole program, and again only when a colour, the contrast, a font or the system's colours
// change it.
#include <gtest/gtest.h>

#include <string>

#include <wx/settings.h>

#include "tests/ui/look/LookTestSupport.h"
#include "ui/look/Fonts.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

FontHooks PinnedFace() {
  FontHooks hooks;
  hooks.isValidFace = [](const wxString& face) { return face == "DejaVu Sans"; };
  return hooks;
}

std::unique_ptr<LookAndFeel> PinnedLook() {
  LookSources sources;
  sources.systemColours = std::make_unique<NumberedSystemColours>();
  sources.pictures = std::make_unique<FolderPictures>(PictureFolder());
  sources.edition = std::make_unique<FixedEdition>(EditionMarks{});
  sources.fontHooks = PinnedFace();
  sources.frameBorder = 0;
  auto look = std::make_unique<LookAndFeel>(std::move(sources));
  look->InitColourTable();
  return look;
}

TEST(ApplicationStyle, LoadedOnceTheFontsExist) {
  auto look = PinnedLook();
  // The product's colours come before the fonts: nothing is written for them yet.
  ASSERT_TRUE(look->SetColourEntry(0, wxColour(1, 2, 3)));
  EXPECT_FALSE(look->Style().Made());
  EXPECT_EQ(look->Style().Loads(), 0);

  ASSERT_TRUE(look->ChooseFonts());
  EXPECT_TRUE(look->Style().Made());
  EXPECT_EQ(look->Style().Loads(), 1);
  const std::string& sheet = look->Style().Text();
  EXPECT_EQ(sheet, WriteStyleSheet(look->StyleLook()));
  EXPECT_TRUE(Contains(sheet, ".tv-back-0, .tv-back-0 * { background: #010203; }")) << sheet;
  EXPECT_TRUE(Contains(sheet, ".tv-text-19, .tv-text-19 * { color: #9b9bcd;")) << sheet;
  EXPECT_TRUE(Contains(sheet, "{ font: 8pt \"DejaVu Sans\"; }")) << sheet;
  EXPECT_TRUE(Contains(sheet, "{ font: 700 9pt \"DejaVu Sans\"; }")) << sheet;

  // The same fonts again change nothing.
  ASSERT_TRUE(look->ChooseFonts());
  EXPECT_EQ(look->Style().Loads(), 1);
}

// High contrast swaps the entries for system colours (number n is (n, 100 + n, 200) here), and
// back again; each change reloads the one provider, a repeated setting does not.
TEST(ApplicationStyle, ContrastReloadsTheOneProvider) {
  auto look = PinnedLook();
  ASSERT_TRUE(look->ChooseFonts());
  const std::string ordinary = look->Style().Text();

  ASSERT_TRUE(look->SetHighContrast(true));
  EXPECT_EQ(look->Style().Loads(), 2);
  const std::string contrast = look->Style().Text();
  // Entry 19 stands for system colour 8 in high contrast, entry 3 keeps its red.
  EXPECT_TRUE(Contains(contrast, ".tv-text-19, .tv-text-19 * { color: #086cc8;")) << contrast;
  EXPECT_TRUE(Contains(contrast, ".tv-back-3, .tv-back-3 * { background: #ff0000; }"));
  EXPECT_FALSE(look->SetHighContrast(true));
  EXPECT_EQ(look->Style().Loads(), 2);

  ASSERT_TRUE(look->SetHighContrast(false));
  EXPECT_EQ(look->Style().Loads(), 3);
  EXPECT_EQ(look->Style().Text(), ordinary);
}

TEST(ApplicationStyle, ColourAndReaderChangesReload) {
  auto look = PinnedLook();
  ASSERT_TRUE(look->ChooseFonts());
  ASSERT_TRUE(look->SetColourEntry(22, wxColour(0x12, 0x34, 0x56)));
  EXPECT_EQ(look->Style().Loads(), 2);
  EXPECT_TRUE(
      Contains(look->Style().Text(), ".tv-back-22, .tv-back-22 * { background: #123456; }"));
  // An entry outside the table changes nothing and loads nothing.
  EXPECT_FALSE(look->SetColourEntry(30, wxColour(1, 1, 1)));
  EXPECT_EQ(look->Style().Loads(), 2);

  ASSERT_TRUE(look->SetScreenReaderPresent(true));
  EXPECT_EQ(look->Style().Loads(), 3);
  // Entry 22 stands for system colour 5 with a screen reader.
  EXPECT_TRUE(
      Contains(look->Style().Text(), ".tv-back-22, .tv-back-22 * { background: #0569c8; }"));
}

// System colours the desktop changes while the program runs.
class ChangingSystemColours : public SystemColours {
 public:
  explicit ChangingSystemColours(const wxColour& window) : window_(window) {}
  wxColour Get(int number) const override {
    return number == wxSYS_COLOUR_WINDOW ? window_ : wxColour(0, 0, 0);
  }
  wxColour window_;
};

// After the desktop's colours changed, the stylesheet written again takes the entries' new system
// colours; written again with the same colours, nothing is loaded.
TEST(ApplicationStyle, RewrittenWithTheSystemColoursOfNow) {
  LookSources sources;
  auto owned = std::make_unique<ChangingSystemColours>(wxColour(0xff, 0xff, 0xff));
  ChangingSystemColours& desktop = *owned;
  sources.systemColours = std::move(owned);
  sources.pictures = std::make_unique<FolderPictures>(PictureFolder());
  sources.edition = std::make_unique<FixedEdition>(EditionMarks{});
  sources.fontHooks = PinnedFace();
  sources.frameBorder = 0;
  LookAndFeel look(std::move(sources));
  look.InitColourTable();
  ASSERT_TRUE(look.ChooseFonts());
  ASSERT_TRUE(look.SetHighContrast(true));
  const int loads = look.Style().Loads();
  // Entry 9 stands for the system's window colour in high contrast.
  EXPECT_TRUE(Contains(look.Style().Text(), ".tv-back-9, .tv-back-9 * { background: #ffffff; }"));

  desktop.window_ = wxColour(0x2d, 0x2d, 0x2d);
  look.RefreshStyleSheet();
  EXPECT_EQ(look.Style().Loads(), loads + 1);
  EXPECT_TRUE(Contains(look.Style().Text(), ".tv-back-9, .tv-back-9 * { background: #2d2d2d; }"))
      << look.Style().Text();
  look.RefreshStyleSheet();
  EXPECT_EQ(look.Style().Loads(), loads + 1);
}

// A scale change chooses the fonts again, larger: the stylesheet follows.
TEST(ApplicationStyle, ScaleChangeRewritesTheFonts) {
  auto look = PinnedLook();
  ASSERT_TRUE(look->ChooseFonts());
  (void)look->ScaleFactor(1200, 900);
  ASSERT_TRUE(look->SetScaleToScreenFlag(true));
  EXPECT_EQ(look->Style().Loads(), 2);
  EXPECT_TRUE(Contains(look->Style().Text(), "{ font: 12pt \"DejaVu Sans\"; }"))
      << look->Style().Text();
  EXPECT_TRUE(Contains(look->Style().Text(), "{ font: 700 22pt \"DejaVu Sans\"; }"));
}

}  // namespace
