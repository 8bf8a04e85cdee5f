// -L given empty: the start asks for the font in the toolkit's font chooser, over no window of the
// program but the splash. Under Xvfb with the pointer parked off every window the chooser takes
// the keyboard as it opens (Escape typed through XTest reaches it). Cancelled, the program starts
// in the fonts it picks without -L and says nothing; a font chosen, the start tells at once how to
// give it with -L, and the program starts in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <gtk/gtk.h>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/app/App.h"
#include "ui/controls/WxText.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/FontRules.h"
#include "ui/screens/WindowGate.h"

namespace {

class StartFontChooserTest : public ProgramTest {
 protected:
  StartFontChooserTest() { EXPECT_TRUE(ParkPointer()); }
  ~StartFontChooserTest() override {
    Stop();
    Look().SetFontFace(std::nullopt);  // the next start chooses afresh
  }
  StartupOptions WithEmptyFontOption() {
    StartupOptions options = Options();
    options.commandLine.fontFace = "";
    return options;
  }
};

TEST_F(StartFontChooserTest, CancelledTheProgramStartsAsWithoutTheOption) {
  const DialogHand boxes(wxID_OK);
  {
    const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape);
    ASSERT_TRUE(Start(WithEmptyFontOption())) << testing::PrintToString(boxes.Texts());
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].kind, "GtkFontChooserDialog");
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << "the font chooser never had the keyboard";
  }
  EXPECT_TRUE(boxes.Texts().empty()) << testing::PrintToString(boxes.Texts());
  EXPECT_EQ(Look().Fonts().CommandLineFace(), std::nullopt);
  EXPECT_TRUE(std::ranges::find(kFallbackFaces, FromWx(Look().Fonts().Face())) !=
              kFallbackFaces.end())
      << FromWx(Look().Fonts().Face());
  EXPECT_NE(MainContentWindow(), nullptr);
}

TEST_F(StartFontChooserTest, AFontChosenIsToldWithItsOptionAndTheProgramStartsInIt) {
  const DialogHand boxes(wxID_OK);
  {
    // The user picks the face and size in the chooser.
    const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kConfirm, [](GtkWindow* dialog) {
      gtk_font_chooser_set_font(GTK_FONT_CHOOSER(dialog), "DejaVu Sans 12");
      return true;
    });
    ASSERT_TRUE(Start(WithEmptyFontOption())) << testing::PrintToString(boxes.Texts());
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << "the font chooser never had the keyboard";
  }
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{
                "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n"
                " -L \"DejaVu Sans 12\""});
  EXPECT_EQ(FromWx(Look().Fonts().Face()), "DejaVu Sans");
  EXPECT_EQ(Look().Font(StandardFont::kStandard).GetPointSize(), 12);
  EXPECT_NE(MainContentWindow(), nullptr);
}

// The end from outside while the chooser is open: the chooser ends as its cancel does and the
// start goes no further, no main window and no box.
TEST_F(StartFontChooserTest, EndedFromOutsideTheChooserGoesAndNoMainWindowIsBuilt) {
  const DialogHand boxes(wxID_OK);
  {
    bool ended = false;
    // The end, not the hand, closes the chooser once it has the keyboard.
    const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape, [&](GtkWindow*) {
      if (!std::exchange(ended, true)) EndProgramFromOutside();
      return false;
    });
    EXPECT_FALSE(Start(WithEmptyFontOption()));
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].kind, "GtkFontChooserDialog");
  }
  EXPECT_TRUE(StartEndedFromOutside());
  EXPECT_TRUE(boxes.Texts().empty()) << testing::PrintToString(boxes.Texts());
  EXPECT_EQ(MainContentWindow(), nullptr);
  EXPECT_TRUE(PumpUntil([] { return !WindowGate::IsEnding(); }));
}

}  // namespace
