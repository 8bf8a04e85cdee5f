// How message dialogs look and answer, where popups stand and how high they are, and where a
// window goes so that it lies wholly on the display with its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/rules/MessageRules.h"
#include "ui/rules/ScreenRules.h"

namespace {

using enum MessageButton;

// One row of the style table. A message kind and a button set number go in; the icon, the buttons
// in order, the preselected button and the button Escape answers with come out.
struct StyleCase {
  const char* name;
  int kind;
  int buttonSet;
  MessageIcon icon;
  std::vector<MessageButton> buttons;
  MessageButton preselected;
  MessageButton escape;
};

// Each row runs under its own trace, so a failure names the row. With set 0 the kind picks its
// buttons, and a warning asks Yes/No there. Warnings preselect No, Ok/Cancel preselects Cancel,
// and information with Yes/No preselects Yes. An unknown set such as 9 falls back to a single OK.
TEST(MessageStyleTest, IconsButtonsPreselectionAndEscapeByKindAndSet) {
  const StyleCase cases[] = {
      {"InformationOwnSet", 1, 0, MessageIcon::kInformation, {kOk}, kOk, kOk},
      {"WarningOwnSetAsks", 2, 0, MessageIcon::kWarning, {kYes, kNo}, kNo, kNo},
      {"ErrorOwnSet", 3, 0, MessageIcon::kError, {kOk}, kOk, kOk},
      {"OtherKindOwnSet", 7, 0, MessageIcon::kNone, {kOk}, kOk, kOk},
      {"InformationOk", 1, 1, MessageIcon::kInformation, {kOk}, kOk, kOk},
      {"WarningOk", 2, 1, MessageIcon::kWarning, {kOk}, kOk, kOk},
      {"InformationYesNo", 1, 2, MessageIcon::kInformation, {kYes, kNo}, kYes, kNo},
      {"WarningYesNo", 2, 2, MessageIcon::kWarning, {kYes, kNo}, kNo, kNo},
      {"InformationOkCancel", 1, 3, MessageIcon::kInformation, {kOk, kCancel}, kCancel, kCancel},
      {"ErrorOkCancel", 3, 3, MessageIcon::kError, {kOk, kCancel}, kCancel, kCancel},
      {"InformationYesNoCancel",
       1,
       4,
       MessageIcon::kInformation,
       {kYes, kNo, kCancel},
       kYes,
       kCancel},
      {"WarningYesNoCancel", 2, 4, MessageIcon::kWarning, {kYes, kNo, kCancel}, kNo, kCancel},
      {"UnknownSetShowsOk", 3, 9, MessageIcon::kError, {kOk}, kOk, kOk},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MessageStyle style = StyleOfMessage(c.kind, c.buttonSet);
    EXPECT_EQ(style.icon, c.icon);
    EXPECT_EQ(style.buttons, c.buttons);
    EXPECT_EQ(style.preselected, c.preselected);
    EXPECT_EQ(style.escape, c.escape);
  }
}

// Sweeps kinds 0 to 4 against sets 0 to 4. Any style with more than one button counts as a
// question, and its Escape may be neither Yes nor Ok. Single-button styles are left out, because
// there Escape answers Ok, as the table above shows.
TEST(MessageStyleTest, EscapeNeverCommitsAQuestion) {
  for (int kind = 0; kind <= 4; ++kind) {
    for (int set = 0; set <= 4; ++set) {
      const MessageStyle style = StyleOfMessage(kind, set);
      const bool question = style.buttons.size() > 1;
      if (question) {
        EXPECT_NE(style.escape, kYes) << kind << "/" << set;
        EXPECT_NE(style.escape, kOk) << kind << "/" << set;
      }
    }
  }
}

// Kinds 0 and 4 get an empty title. The answers number the buttons 1 to 4 in the order Ok, Yes,
// No, Cancel.
TEST(MessageStyleTest, DefaultTitlesAndAnswers) {
  EXPECT_EQ(DefaultMessageTitle(1), "Info");
  EXPECT_EQ(DefaultMessageTitle(2), "Let op!");
  EXPECT_EQ(DefaultMessageTitle(3), "Fout!");
  EXPECT_EQ(DefaultMessageTitle(0), "");
  EXPECT_EQ(DefaultMessageTitle(4), "");
  EXPECT_EQ(AnswerOfButton(kOk), 1);
  EXPECT_EQ(AnswerOfButton(kYes), 2);
  EXPECT_EQ(AnswerOfButton(kNo), 3);
  EXPECT_EQ(AnswerOfButton(kCancel), 4);
}

// The ampersand marks the mnemonic letter of Ja and Nee; OK and Annuleren have none.
TEST(MessageStyleTest, TheButtonsSpeakDutch) {
  EXPECT_EQ(MessageButtonLabel(kOk), "OK");
  EXPECT_EQ(MessageButtonLabel(kYes), "&Ja");
  EXPECT_EQ(MessageButtonLabel(kNo), "&Nee");
  EXPECT_EQ(MessageButtonLabel(kCancel), "Annuleren");
}

// --- popups --------------------------------------------------------------------------------------

struct PositionCase {
  // The rectangle the popup opens over, read as x, y, width and height; the popup's own width and
  // height follow; expected is its top-left corner.
  const char* name;
  ScreenRect previous;
  int width;
  int height;
  ScreenPoint expected;
};

// Worked for MovedMainWindow: x = 100 + 30 + (800 - 600 - 1) / 2 = 229 and y = 50 + (600 - 390 -
// 1) / 4 = 102. In LargerThanBelow both differences are negative and count as 0, so the popup sits
// at 10 + 30 and 20. WiderButLower clamps only x.
TEST(PopupGeometryTest, RightOfCentreAQuarterDownNegativeDifferencesCountAsNothing) {
  const PositionCase cases[] = {
      // 30 + (800 - 600 - 1) / 2 = 129; (600 - 390 - 1) / 4 = 52.
      {"OverTheMainWindow", {0, 0, 800, 600}, 600, 390, {129, 52}},
      {"MovedMainWindow", {100, 50, 800, 600}, 600, 390, {229, 102}},
      // Wider and higher than the screen below: its corner plus the 30 pixels.
      {"LargerThanBelow", {10, 20, 500, 300}, 600, 390, {40, 20}},
      // Exactly one pixel smaller leaves a difference of 0.
      {"OnePixelSmaller", {0, 0, 601, 391}, 600, 390, {30, 0}},
      {"WiderButLower", {0, 0, 500, 600}, 600, 390, {30, 52}},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PopupPosition(c.previous, c.width, c.height), c.expected);
  }
}

// With these metrics the height lies between 390 and 507. Content of 400 gets 26 + 9 more pixels.
// Content of 0 rises to the minimum. 472 + 35 lands exactly on the maximum, and 2000 is capped
// there.
TEST(PopupGeometryTest, HeightFollowsTheContentWithinItsLimits) {
  const LayoutMetrics metrics(100, 4);
  const PopupLimits limits = PopupLimitsFor(metrics);
  EXPECT_EQ(limits.width, 19 + metrics.ContentWidth());
  EXPECT_EQ(limits.minimumHeight, 390);  // 65 % of 600
  EXPECT_EQ(limits.maximumHeight, 507);  // 1.3 times that
  EXPECT_EQ(FittedPopupHeight(0, metrics), 390);
  EXPECT_EQ(FittedPopupHeight(400, metrics), 400 + 26 + 9);
  EXPECT_EQ(FittedPopupHeight(472, metrics), 507);
  EXPECT_EQ(FittedPopupHeight(2000, metrics), 507);
  // At a larger scale the bar grows with it.
  const LayoutMetrics large(150, 4);
  // Both the minimum and the 26 grow by half: 390 becomes 585 and 26 becomes 39, so 648 still lies
  // within the limits.
  EXPECT_EQ(PopupLimitsFor(large).minimumHeight, 585);
  EXPECT_EQ(FittedPopupHeight(600, large), 600 + 39 + 9);
}

// One display at the origin, shared by both fit tests; every rectangle reads x, y, width, height.
constexpr ScreenRect kDisplay{0, 0, 1024, 768};

// A window moves only as far as it sticks out, so 1000 + 100 past 1024 gives x = 924 and y = 768 -
// 50 = 718. Its size never changes, and one larger than the display is pinned at 0,0.
TEST(DisplayFitTest, KeptInsideMovesAsLittleAsItCan) {
  struct Case {
    const char* name;
    ScreenRect window;
    ScreenRect kept;
  };
  const Case cases[] = {
      {"inside already", {10, 20, 100, 50}, {10, 20, 100, 50}},
      {"off the left and top edges", {-87, -159, 100, 50}, {0, 0, 100, 50}},
      {"off the right and bottom edges", {1000, 760, 100, 50}, {924, 718, 100, 50}},
      {"larger than the display: its top left corner shows",
       {-5, 30, 2000, 900},
       {0, 0, 2000, 900}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.window, kDisplay), c.kept) << c.name;
}

// The frame counts: a window manager's title bar (here 22 pixels) and borders (1 pixel) lie
// around the window the toolkit sizes and places.
TEST(DisplayFitTest, TheFrameLiesWhollyOnTheDisplay) {
  // The frame includes the decoration and the window is the client area inside it. The fit gives
  // the frame's top-left corner with the client size. With a 402x323 frame around 400x300, the
  // decoration takes 2 pixels across and 23 down.
  struct Case {
    const char* name;
    ScreenRect frame;
    ScreenRect window;
    ScreenRect area;
    WindowFit fit;
  };
  // Worked for the frame's bottom below the display: 500 + 323 passes 768, so the frame moves up
  // to 768 - 323 = 445. On the second display the right edge is 1024 + 1280 = 2304, so x = 2304 -
  // 402 = 1902. Too large, the client shrinks to 1024 - 2 by 768 - 23.
  const Case cases[] = {
      {"inside already, with its frame",
       {100, 100, 402, 323},
       {101, 122, 400, 300},
       kDisplay,
       {100, 100, 400, 300}},
      {"without a window manager the frame is the window",
       {0, 0, 400, 300},
       {0, 0, 400, 300},
       kDisplay,
       {0, 0, 400, 300}},
      // The folder chooser centred over an 800x600 main window on a display of that size: as
      // high as the display, its frame's bottom (and its buttons) would be cut off.
      {"as high as the display: the frame is made as high as the display",
       {90, 0, 622, 623},
       {91, 22, 620, 600},
       {0, 0, 800, 600},
       {90, 0, 620, 577}},
      {"the window inside, its frame's bottom below the display",
       {200, 500, 402, 323},
       {201, 522, 400, 300},
       kDisplay,
       {200, 445, 400, 300}},
      {"off the left edge with its frame",
       {-10, 40, 402, 323},
       {-9, 62, 400, 300},
       kDisplay,
       {0, 40, 400, 300}},
      {"wider and higher than the display",
       {-30, -40, 1200, 900},
       {-29, -18, 1198, 877},
       kDisplay,
       {0, 0, 1022, 745}},
      {"on a second display right of the first",
       {2200, 100, 402, 323},
       {2201, 122, 400, 300},
       {1024, 0, 1280, 1024},
       {1902, 100, 400, 300}},
      {"a work area below a panel",
       {0, 0, 402, 323},
       {1, 22, 400, 300},
       {0, 24, 1024, 744},
       {0, 24, 400, 300}},
  };
  // The rectangle is compared as a whole, so a wrong size fails just as a wrong position does.
  for (const Case& c : cases) EXPECT_EQ(FitOnDisplay(c.frame, c.window, c.area), c.fit) << c.name;
}

}  // namespace
