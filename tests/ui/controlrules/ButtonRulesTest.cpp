// The command buttons' pictures, tool tips and image layout, per command code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/rules/ButtonRules.h"

namespace {

using ::testing::ElementsAre;

// One case of the per-code layout table: a button's command code, the picture and caption sizes
// passed in, and the image size and the picture and caption positions expected back for the normal
// state.
struct LayoutCase {
  const char* name;
  int code;
  PixelSize picture;
  PixelSize caption;
  PixelSize image;
  PixelPoint picturePosition;
  PixelPoint captionPosition;
};

// Makes gtest print a failing case by its name, not by its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class ButtonImageLayouts : public testing::TestWithParam<LayoutCase> {};

// Checks the normal state only, where the layout must carry no focus rectangle and no frame.
TEST_P(ButtonImageLayouts, SizeAndPositions) {
  const LayoutCase& c = GetParam();
  const ButtonImageLayout layout =
      LayOutButtonImage(c.code, ButtonState::kNormal, c.picture, c.caption);
  EXPECT_EQ(layout.image, c.image);
  EXPECT_EQ(layout.picture, c.picturePosition);
  EXPECT_EQ(layout.caption, c.captionPosition);
  EXPECT_FALSE(layout.focus.has_value());
  EXPECT_EQ(layout.frame, ButtonImageLayout::Frame::kNone);
}

// The expected numbers follow a two-pixel margin on each side and a four-pixel gap between picture
// and caption; leftover room is halved and rounded down. For "ConfirmCaptionOverPicture", the
// image is 100 + 4 by 24 + 4, and the caption stands at ((104 - 60) / 2, (28 - 13) / 2) = (22, 7).
// In "NextCaptionThenPicture", the caption at 4 plus 80 plus the gap of 2 puts the picture at 86,
// and 86 + 16 + 2 makes 104. Print has no left margin: picture at 0, caption at 24 + 4 = 28.
INSTANTIATE_TEST_SUITE_P(
    PerCommandCode, ButtonImageLayouts,
    testing::Values(
        // The confirm buttons lay the caption over the centred picture.
        LayoutCase{
            "ConfirmCaptionOverPicture", 16, {100, 24}, {60, 13}, {104, 28}, {2, 2}, {22, 7}},
        LayoutCase{
            "SignCaptionWiderThanPicture", 32768, {100, 24}, {120, 15}, {124, 28}, {12, 2}, {2, 6}},
        LayoutCase{
            "ContinueOddRemainderRoundsDown", 65, {100, 24}, {61, 14}, {104, 28}, {2, 2}, {21, 7}},
        // The next-screen button shows its caption left of the picture.
        LayoutCase{"NextCaptionThenPicture", 16384, {16, 16}, {80, 13}, {104, 20}, {86, 2}, {4, 3}},
        LayoutCase{
            "PreviousPictureThenCaption", 16385, {16, 16}, {80, 13}, {104, 20}, {2, 2}, {22, 3}},
        LayoutCase{"PrintPictureAtTheLeftEdge", 8, {24, 24}, {50, 13}, {80, 28}, {0, 2}, {28, 7}},
        LayoutCase{"CancelWithoutCaption", 2048, {16, 16}, {0, 0}, {24, 20}, {2, 2}, {22, 10}},
        LayoutCase{"CaptionTallerThanPicture", 2048, {16, 16}, {40, 22}, {64, 26}, {2, 5}, {22, 2}},
        LayoutCase{"UnknownCodeAsPictureLeft", 4711, {1, 1}, {30, 13}, {39, 17}, {2, 8}, {7, 2}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Varies only the state and the caption of the cancel button, with the focus rectangle and frame
// expected for each.
struct StateCase {
  const char* name;
  ButtonState state;
  PixelSize caption;
  std::optional<PixelRect> focus;
  ButtonImageLayout::Frame frame;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

class ButtonImageStates : public testing::TestWithParam<StateCase> {};

// A cancel button (picture 24 by 24 at (2, 2)); with a caption of 50 by 13 it stands at (30, 7).
TEST_P(ButtonImageStates, FocusRectangleAndFrame) {
  const StateCase& c = GetParam();
  const ButtonImageLayout layout = LayOutButtonImage(2048, c.state, {24, 24}, c.caption);
  EXPECT_EQ(layout.focus, c.focus);
  EXPECT_EQ(layout.frame, c.frame);
}

using Frame = ButtonImageLayout::Frame;
// The expected focus rectangle lies three pixels left of the caption and one below it, and is four
// wider: (30 - 3, 7 + 1, 50 + 4, 13). Pressed shifts it one pixel right and down. Without a
// caption it surrounds the picture at (2, 2) by the same rule, which gives an x of -1.
INSTANTIATE_TEST_SUITE_P(
    CancelButton, ButtonImageStates,
    testing::Values(
        StateCase{"Normal", ButtonState::kNormal, {50, 13}, std::nullopt, Frame::kNone},
        StateCase{"FocusedAroundCaption",
                  ButtonState::kFocused,
                  {50, 13},
                  PixelRect{27, 8, 54, 13},
                  Frame::kNone},
        StateCase{"PressedMovesFocusOnePixel",
                  ButtonState::kPressed,
                  {50, 13},
                  PixelRect{28, 9, 54, 13},
                  Frame::kPressed},
        StateCase{
            "HoveredWithoutFocus", ButtonState::kHovered, {50, 13}, std::nullopt, Frame::kHovered},
        StateCase{"HoveredAndFocused",
                  ButtonState::kHoveredFocused,
                  {50, 13},
                  PixelRect{27, 8, 54, 13},
                  Frame::kHovered},
        StateCase{"FocusedAroundPictureWithoutCaption",
                  ButtonState::kFocused,
                  {0, 0},
                  PixelRect{-1, 3, 28, 24},
                  Frame::kNone}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Maps each command code to its picture and caption colour. Only codes 1024 and 32769 take the
// image size.
TEST(CommandButtons, PicturesAndCaptionColoursOfTheTable) {
  const std::map<int, std::pair<NamedPicture, int>> expected = {
      {1, {NamedPicture::kCalculator, 17}},     {2, {NamedPicture::kHelp, 17}},
      {4, {NamedPicture::kQuit, 17}},           {8, {NamedPicture::kPrint, 17}},
      {16, {NamedPicture::kOkay, 8}},           {32, {NamedPicture::kOkay, 8}},
      {64, {NamedPicture::kOkay, 8}},           {65, {NamedPicture::kOkay, 8}},
      {128, {NamedPicture::kOkay, 8}},          {512, {NamedPicture::kFileManager, 17}},
      {1024, {NamedPicture::kPopup, 19}},       {2048, {NamedPicture::kCancel, 6}},
      {16384, {NamedPicture::kNext, 6}},        {16385, {NamedPicture::kPrevious, 6}},
      {16386, {NamedPicture::kSettings, 17}},   {32768, {NamedPicture::kSign, 8}},
      {32769, {NamedPicture::kAddField, 19}},   {32774, {NamedPicture::kPopupInfo, 14}},
      {32775, {NamedPicture::kInstruction, 19}}};
  for (const auto& [code, pictureAndColour] : expected) {
    SCOPED_TRACE(code);
    const CommandButtonKind* kind = FindCommandButton(code);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->picture, pictureAndColour.first);
    EXPECT_EQ(kind->captionColour, pictureAndColour.second);
    EXPECT_EQ(kind->takesImageSize, code == 1024 || code == 32769);
  }
  // Zero, a code between table entries, a code that is not a single table value, and codes just
  // beyond the table must all give no kind.
  for (const int none : {0, 256, 3, 32773, 65536}) EXPECT_EQ(FindCommandButton(none), nullptr);
}

// Without message texts the built-in tool tips hold; with them, messages 2501 to 2509 replace
// them, and the codes without a message keep theirs.
TEST(CommandButtons, ToolTipsFromMessagesElseBuiltIn) {
  // A lookup that knows no message; passing nullptr for the lookup must behave the same.
  const MessageLookup none = [](int) { return std::optional<std::string>(); };
  // A lookup that answers every number, so the expected text shows which message number each code
  // asks for.
  const MessageLookup loaded = [](int number) {
    return std::optional<std::string>("melding " + std::to_string(number));
  };
  struct Row {
    int code;
    const char* builtIn;
    const char* withMessages;
  };
  // Codes 64, 65, 16384 and 16385 keep their built-in text even when messages exist. Codes 2 and
  // 32774 share message 2504. Codes 4 and 32 share message 2506.
  const std::vector<Row> rows = {
      {1, "Rekenmachine gebruiken", "melding 2503"},
      {2, "Aanvullende informatie (F1)", "melding 2504"},
      {4, "Programma stoppen", "melding 2506"},
      {8, "Afdruk maken voor eigen gebruik", "melding 2502"},
      {16, "Uw gegevens bevestigen", "melding 2501"},
      {32, "Programma stoppen", "melding 2506"},
      {64, "Naar het eerstvolgende, nog niet bevestigde, scherm (F3)",
       "Naar het eerstvolgende, nog niet bevestigde, scherm (F3)"},
      {65, "Ga verder (F3)", "Ga verder (F3)"},
      {128, "", ""},
      {512, "Nieuwe of bestaande aangifte openen (F5)", "melding 2505"},
      {1024, "", ""},
      {2048, "", ""},
      {16384, "Volgend scherm", "Volgend scherm"},
      {16385, "Vorig scherm", "Vorig scherm"},
      {16386, "Instellingen en (versie-)informatie (F2)", "melding 2509"},
      {32768, "Uw gegevens ondertekenen", "melding 2508"},
      {32774, "Aanvullende informatie (F1)", "melding 2504"},
      {4711, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(CommandToolTip(row.code, none), row.builtIn);
    EXPECT_EQ(CommandToolTip(row.code, nullptr), row.builtIn);
    EXPECT_EQ(CommandToolTip(row.code, loaded), row.withMessages);
  }
}

TEST(CommandButtons, CaptionToolTipQuotesThePopupButtonsCaption) {
  // Only the popup code 1024 wraps its caption in quotes after "Open". Code 2048 gets its caption
  // unchanged.
  EXPECT_EQ(CaptionToolTip(1024, "Kies een land"), "Open \"Kies een land\"");
  EXPECT_EQ(CaptionToolTip(2048, "Annuleren"), "Annuleren");
}

// The toolbar's captions on two lines, broken at the blank nearest the middle.
// The toolbar's image has no margin beyond its focus rectangle, which stays inside it, pressed too.
TEST(CommandButtons, ToolbarFocusRectangleStaysInsideItsImage) {
  // Print's layout puts the caption at 28 in an image 80 wide, so the focus rectangle, shifted one
  // pixel when pressed, has almost no room on the right.
  for (const ButtonState state : {ButtonState::kFocused, ButtonState::kPressed}) {
    const ButtonImageLayout layout = LayOutButtonImage(8, state, {24, 24}, {50, 13});
    ASSERT_TRUE(layout.focus.has_value());
    EXPECT_GE(layout.focus->x, 0);
    EXPECT_LE(layout.focus->x + layout.focus->width, layout.image.width);
  }
}

TEST(CommandButtons, TwoLineCaptionBreaksAtTheBlankNearestTheMiddle) {
  // "Uw gegevens bevestigen" has blanks after 2 and 11 characters; 11 is nearer the middle of 22,
  // so it breaks there.
  EXPECT_EQ(TwoLineCaption("Programma afsluiten"), "Programma\nafsluiten");
  EXPECT_EQ(TwoLineCaption("Uw gegevens bevestigen"), "Uw gegevens\nbevestigen");
  // A caption without a blank, an empty one, or one that already holds a line break comes back
  // unchanged.
  EXPECT_EQ(TwoLineCaption("Bestanden"), "Bestanden");
  EXPECT_EQ(TwoLineCaption(""), "");
  EXPECT_EQ(TwoLineCaption("al\ntwee regels"), "al\ntwee regels");
}

TEST(CommandButtons, DottedRectangleEveryOtherPixelRoundTheEdge) {
  std::vector<std::pair<int, int>> pixels;
  ForEachDottedPixel(PixelRect{10, 20, 4, 3}, [&](int x, int y) { pixels.emplace_back(x, y); });
  // Going clockwise from the top-left corner, the edge of a 4 by 3 rectangle has ten pixels, and
  // every second one is kept. The top row gives 10 and 12, the right column gives the middle row
  // 21, and the bottom row runs back through 12 and 10.
  EXPECT_THAT(pixels, ElementsAre(std::pair(10, 20), std::pair(12, 20), std::pair(13, 21),
                                  std::pair(12, 22), std::pair(10, 22)));
  pixels.clear();
  ForEachDottedPixel(PixelRect{0, 0, 0, 5}, [&](int x, int y) { pixels.emplace_back(x, y); });
  // A zero width yields no pixels, even though the height is 5.
  EXPECT_TRUE(pixels.empty());
}

}  // namespace
