#include <gtest/gtest.h>

#include <wx/fontenum.h>

#include <set>

#include "core/iface/IfaceSeams.h"
#include "core/util/ProgramContext.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "ui/controls/WxText.h"
#include "ui/look/Fonts.h"

namespace {

// A system that has exactly these faces.
FontHooks Faces(std::set<std::string> faces) {
  FontHooks hooks;
  hooks.isValidFace = [faces = std::move(faces)](const wxString& face) {
    return faces.count(face.ToStdString()) > 0;
  };
  hooks.pickFont = []() -> std::optional<wxFont> {
    ADD_FAILURE() << "no font dialog expected";
    return std::nullopt;
  };
  hooks.inform = [](const std::string& text) { ADD_FAILURE() << "unexpected message " << text; };
  return hooks;
}

void ExpectFont(const wxFont& font, int points, bool bold, bool underlined) {
  ASSERT_TRUE(font.IsOk());
  EXPECT_EQ(font.GetPointSize(), points);
  EXPECT_EQ(font.GetWeight() == wxFONTWEIGHT_BOLD, bold);
  EXPECT_EQ(font.GetUnderlined(), underlined);
  EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
}

TEST(FontChoice, FirstFallbackTheSystemHas) {
  FontChoice choice(Faces({"DejaVu Sans", "Liberation Sans"}));
  ASSERT_TRUE(choice.ChooseFonts(100));
  EXPECT_EQ(choice.Face(), "Liberation Sans");
  EXPECT_EQ(choice.Encoding(), FontEncoding::kWindows1252);
  EXPECT_EQ(choice.CurrencySignCode(), 0x80);
  ExpectFont(choice.Get(StandardFont::kStandard), 8, false, false);
  ExpectFont(choice.Get(StandardFont::kBold), 9, true, false);
  ExpectFont(choice.Get(StandardFont::kBoldUnderlined), 9, true, true);
  ExpectFont(choice.Get(StandardFont::kLargeBold), 15, true, false);
  ExpectFont(choice.Get(StandardFont::kSmall), 8, false, false);
}

TEST(FontChoice, FontsScaled) {
  FontChoice choice(Faces({"DejaVu Sans"}));
  ASSERT_TRUE(choice.ChooseFonts(150));
  EXPECT_EQ(choice.Face(), "DejaVu Sans");
  ExpectFont(choice.Get(StandardFont::kStandard), 12, false, false);
  ExpectFont(choice.Get(StandardFont::kBold), 13, true, false);
  ExpectFont(choice.Get(StandardFont::kLargeBold), 22, true, false);
  choice.ResetFonts();
  EXPECT_FALSE(choice.HasFonts());
  ASSERT_TRUE(choice.ChooseFonts(200));
  ExpectFont(choice.Get(StandardFont::kBoldUnderlined), 18, true, true);
}

// Without a usable face the start-up's font failure follows.
TEST(FontChoice, NoUsableFaceFails) {
  FontChoice choice(Faces({"Some Other Face"}));
  EXPECT_FALSE(choice.ChooseFonts(100));
  EXPECT_FALSE(choice.HasFonts());
}

TEST(FontChoice, CommandLineDescriptionKeepsItsSize) {
  FontChoice choice(Faces({"DejaVu Sans"}));
  choice.SetFontFace("DejaVu Sans 11");
  ASSERT_TRUE(choice.ChooseFonts(100));
  EXPECT_EQ(choice.Face(), "DejaVu Sans");
  EXPECT_EQ(choice.CurrencySignCode(), 0);  // a face from the command line has no sign
  ExpectFont(choice.Get(StandardFont::kStandard), 11, false, false);
  ExpectFont(choice.Get(StandardFont::kBoldUnderlined), 11, true, true);
  // Rebuilt at another scale: the same face, the size scaled.
  ASSERT_TRUE(choice.ChooseFonts(150));
  ExpectFont(choice.Get(StandardFont::kLargeBold), 16, true, false);
}

TEST(FontChoice, CommandLineFaceTheSystemLacksFails) {
  FontChoice choice(Faces({"DejaVu Sans"}));
  choice.SetFontFace("Nonexistent Face 10");
  EXPECT_FALSE(choice.ChooseFonts(100));
}

TEST(FontChoice, CommandLineFaceWithoutSizeKeepsTheDesignSizes) {
  FontChoice choice(Faces({"DejaVu Sans"}));
  choice.SetFontFace("DejaVu Sans");
  ASSERT_TRUE(choice.ChooseFonts(100));
  ExpectFont(choice.Get(StandardFont::kStandard), 8, false, false);
  ExpectFont(choice.Get(StandardFont::kLargeBold), 15, true, false);
}

TEST(FontChoice, EmptyCommandLineAsksOnceAndTells) {
  FontHooks hooks = Faces({"DejaVu Sans"});
  int asked = 0;
  std::vector<std::string> told;
  hooks.pickFont = [&]() -> std::optional<wxFont> {
    ++asked;
    return wxFont(wxFontInfo(12).FaceName("DejaVu Sans"));
  };
  hooks.inform = [&](const std::string& text) { told.push_back(text); };
  FontChoice choice(hooks);
  choice.SetFontFace("");
  ASSERT_TRUE(choice.ChooseFonts(100));
  ASSERT_TRUE(choice.ChooseFonts(100));  // a rebuild does not ask again
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Het gekozen font kan als argument aan het programma worden "
                          "meegegegeven als:\n -L \"DejaVu Sans",
                          0),
            0u)
      << told[0];
  ExpectFont(choice.Get(StandardFont::kStandard), 12, false, false);
}

// Cancelled, the font dialog leaves the choice as without -L: the first fallback face, the
// currency sign of the program's encoding, nothing told; a rebuild does not ask again.
TEST(FontChoice, ACancelledDialogChoosesTheFontsAsWithoutTheOption) {
  FontHooks hooks = Faces({"DejaVu Sans"});
  int asked = 0;
  hooks.pickFont = [&]() -> std::optional<wxFont> {
    ++asked;
    return std::nullopt;
  };
  FontChoice choice(hooks);
  choice.SetFontFace("");
  ASSERT_TRUE(choice.ChooseFonts(100));
  EXPECT_EQ(choice.Face(), "DejaVu Sans");
  EXPECT_EQ(choice.CurrencySignCode(), 0x80);
  EXPECT_EQ(choice.CommandLineFace(), std::nullopt);
  ExpectFont(choice.Get(StandardFont::kStandard), 8, false, false);
  ExpectFont(choice.Get(StandardFont::kLargeBold), 15, true, false);
  ASSERT_TRUE(choice.ChooseFonts(100));
  EXPECT_EQ(asked, 1);  // not once for every encoding, nor again
}

// The start chooses the fonts before the program's message queue stands: the font picked is told
// at once in the platform's own message box (information, OK alone), and the start's status is
// left as it was.
TEST(FontChoice, APickedFontIsToldAtOnceInThePlatformsMessageBox) {
  const ScopedProgramContext context;
  RecordingPlatformFactory factory;
  IfaceSeams().platformFactory = &factory;
  std::vector<MessageDialog> shown;
  factory.SetMessageResponder([&](const MessageDialog& message) {
    shown.push_back(message);
    return 1;
  });
  factory.SetStatusCode(0);
  FontHooks hooks = Faces({"DejaVu Sans"});
  hooks.pickFont = []() -> std::optional<wxFont> {
    return wxFont(wxFontInfo(12).FaceName("DejaVu Sans"));
  };
  hooks.inform = {};
  FontChoice choice(hooks);
  choice.SetFontFace("");
  ASSERT_TRUE(choice.ChooseFonts(100));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text,
            "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n"
            " -L \"DejaVu Sans 12\"");
  EXPECT_EQ(shown[0].kind, 1);
  EXPECT_EQ(shown[0].buttonSet, 1);
  EXPECT_EQ(factory.GetStatusCode(), 0);
}

// The real enumerator: a made-up name is no face, whatever fontconfig would substitute.
TEST(FontChoice, TheEnumeratorRefusesMadeUpFaces) {
  EXPECT_FALSE(wxFontEnumerator::IsValidFacename("Nonexistent Face Tarvalon"));
  FontChoice choice;
  choice.SetFontFace("Nonexistent Face Tarvalon 10");
  EXPECT_FALSE(choice.ChooseFonts(100));
}

}  // namespace
