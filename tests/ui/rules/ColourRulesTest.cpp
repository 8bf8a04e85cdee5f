/*
 * Checks the colour table that turns an entry index into a colour for plain, high-contrast and
 * screen-reader modes. Each test builds a ColourTable and fills it with InitColourTable. Some
 * tests then change entries with SetColourEntry or SetColourEntryWithSystemColours. Every test
 * reads results back through ChooseColour, which yields a ColourPick: an own RGB, a system colour
 * number, no colour, or the value-initialised pick for indexes outside the table. The last group
 * resolves system picks against fixed theme palettes to measure how readable the note's caption
 * is.
 */
#include <gtest/gtest.h>

#include <map>

#include "ui/rules/Colours.h"

namespace {

using Kind = ColourPick::Kind;

// The pick a mode gives when it replaces the entry's own colour with a system colour number; its
// own RGB is value-initialised.
ColourPick System(int number) { return {Kind::kSystem, number, {}}; }
ColourPick Own(Rgb rgb) { return {Kind::kOwn, kNoSystemColour, rgb}; }
ColourPick NoColour() { return {Kind::kNone, kNoSystemColour, {}}; }
// What ChooseColour returns for an index outside the table, such as 30 or -1 below; the cases keep
// it apart from NoColour, which they use for entries inside the table that hold no colour.
ColourPick LibraryDefault() { return {}; }

// One row of the ChooseColour table: the entry index, the two mode switches and the pick expected;
// name becomes the generated test's name through the lambda given to the suite.
struct PickCase {
  const char* name;
  int index;
  bool highContrast;
  bool screenReader;
  ColourPick expected;
};

class ColourChoice : public testing::TestWithParam<PickCase> {};

TEST_P(ColourChoice, FollowsTheModes) {
  ColourTable table;
  // Each case fills its own table, so a change made by another test never reaches it.
  table.InitColourTable();
  const auto& c = GetParam();
  EXPECT_EQ(ChooseColour(table, c.index, c.highContrast, c.screenReader), c.expected);
}

// Entry 3 gives the same red in all four mode combinations, so it has no substitutes. Entry 21
// gives System(14) with both modes on but System(8) for the reader alone, so high contrast is
// chosen before the reader substitute. Entry 28 has no reader substitute and keeps its own colour.
// 29 is the last entry and 30 already lies outside the table.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourChoice,
    testing::Values(PickCase{"PlainOwnColour", 0, false, false, Own({222, 42, 141})},
                    PickCase{"PlainInfoBackground", 13, false, false, Own({255, 255, 175})},
                    PickCase{"RedInEveryModePlain", 3, false, false, Own({255, 0, 0})},
                    PickCase{"RedInEveryModeContrast", 3, true, false, Own({255, 0, 0})},
                    PickCase{"RedInEveryModeReader", 3, false, true, Own({255, 0, 0})},
                    PickCase{"RedInEveryModeBoth", 3, true, true, Own({255, 0, 0})},
                    PickCase{"ContrastWindowColour", 9, true, false, System(5)},
                    PickCase{"ContrastKeepsDarkBlue", 4, true, false, Own({0, 0, 102})},
                    PickCase{"ContrastHighlight", 0, true, false, System(13)},
                    PickCase{"ReaderWindow", 0, false, true, System(5)},
                    // Entry 21: highlighted text in high contrast, window text for a screen reader.
                    PickCase{"ContrastBeforeReader", 21, true, true, System(14)},
                    PickCase{"ReaderOnly21", 21, false, true, System(8)},
                    PickCase{"ReaderWithoutSubstitute", 28, false, true, Own({255, 254, 48})},
                    PickCase{"NoColourEntry", 12, false, false, NoColour()},
                    PickCase{"NoColourEntryInContrast", 24, true, false, NoColour()},
                    PickCase{"LastEntry", 29, false, false, Own({76, 76, 148})},
                    PickCase{"BeyondTheTable", 30, false, false, LibraryDefault()},
                    PickCase{"BeyondTheTableInContrast", 30, true, true, LibraryDefault()},
                    PickCase{"NegativeIndex", -1, false, false, LibraryDefault()}),
    [](const auto& info) { return std::string(info.param.name); });

// A table that was never filled answers NoColour for index 0 even with both modes on, not the
// value-initialised pick that an index outside the table gives.
TEST(ColourTable, AnEmptyTableHasNoColours) {
  const ColourTable table;
  EXPECT_EQ(ChooseColour(table, 0, true, true), NoColour());
}

// SetColourEntry changes only the own RGB: afterwards entry 0 still gives System(13) in high
// contrast and System(5) for the reader. It also returns true for an entry that held no colour,
// turning entry 12 from NoColour into an own colour.
TEST(ColourTable, SetColourEntryReplacesOnlyTheColour) {
  ColourTable table;
  table.InitColourTable();
  EXPECT_TRUE(table.SetColourEntry(0, {229, 145, 255}));
  EXPECT_EQ(ChooseColour(table, 0, false, false), Own({229, 145, 255}));
  EXPECT_EQ(ChooseColour(table, 0, true, false), System(13));
  EXPECT_EQ(ChooseColour(table, 0, false, true), System(5));
  // Entry 12 had no colour: now it has one.
  EXPECT_TRUE(table.SetColourEntry(12, {1, 2, 3}));
  EXPECT_EQ(ChooseColour(table, 12, false, false), Own({1, 2, 3}));
}

// Both setters refuse index 30 and negative indexes, and Entry returns null for 30, the same range
// where ChooseColour gives the value-initialised pick.
TEST(ColourTable, IndexesOutsideTheTableAreRefused) {
  ColourTable table;
  table.InitColourTable();
  EXPECT_FALSE(table.SetColourEntry(30, {1, 2, 3}));
  EXPECT_FALSE(table.SetColourEntry(-1, {1, 2, 3}));
  EXPECT_FALSE(table.SetColourEntryWithSystemColours(30, 5, 5, Rgb{1, 2, 3}));
  EXPECT_FALSE(table.SetColourEntryWithSystemColours(-5, 5, 5, Rgb{1, 2, 3}));
  EXPECT_EQ(table.Entry(30), nullptr);
}

// SetColourEntryWithSystemColours only works on an entry without substitutes; on entry 9, which
// has them, it returns false and leaves both the RGB and the substitutes unchanged.
TEST(ColourTable, SubstitutesAreDefinedOnce) {
  ColourTable table;
  table.InitColourTable();
  // Entry 9 already has its substitutes: nothing changes.
  EXPECT_FALSE(table.SetColourEntryWithSystemColours(9, 8, 8, Rgb{1, 1, 1}));
  EXPECT_EQ(ChooseColour(table, 9, false, false), Own({213, 214, 234}));
  EXPECT_EQ(ChooseColour(table, 9, true, false), System(5));
  // Entry 28 has none yet: the first call defines them, the second is refused.
  EXPECT_TRUE(table.SetColourEntryWithSystemColours(28, 4, kNoSystemColour, Rgb{9, 9, 9}));
  EXPECT_EQ(ChooseColour(table, 28, true, false), System(4));
  // The refused second call also leaves the RGB {9, 9, 9} from the first, so a refusal changes
  // nothing at all.
  EXPECT_FALSE(table.SetColourEntryWithSystemColours(28, 7, 7, Rgb{8, 8, 8}));
  EXPECT_EQ(ChooseColour(table, 28, false, false), Own({9, 9, 9}));
}

// Calling InitColourTable again undoes both kinds of change: entry 0 gets its built-in RGB back,
// and entry 3 loses the substitutes set on it and gives red again with both modes on.
TEST(ColourTable, InitialisingAgainRestoresTheBuiltInValues) {
  ColourTable table;
  table.InitColourTable();
  ASSERT_TRUE(table.SetColourEntry(0, {1, 1, 1}));
  ASSERT_TRUE(table.SetColourEntryWithSystemColours(3, 13, 13, Rgb{2, 2, 2}));
  table.InitColourTable();
  EXPECT_EQ(ChooseColour(table, 0, false, false), Own({222, 42, 141}));
  EXPECT_EQ(ChooseColour(table, 3, true, true), Own({255, 0, 0}));
}

// The system colours of the toolkit's own themes, as wx reads them (menu 4, window 5, menu text
// 7, window text 8, highlight 13, highlighted text 14, info text 23, info background 24).
struct SystemPalette {
  const char* theme;
  std::map<int, Rgb> colours;
};

// System colour numbers resolved per theme. Every number that a system pick for entries 6 and 15
// can take must be a key here, because Shown looks it up with map::at, which throws on a missing
// key.
const SystemPalette kPalettes[] = {
    {"Adwaita",
     {{4, {255, 255, 255}},
      {5, {255, 255, 255}},
      {7, {46, 52, 54}},
      {8, {0, 0, 0}},
      {13, {53, 132, 228}},
      {14, {255, 255, 255}},
      {23, {255, 255, 255}},
      {24, {0, 0, 0}}}},
    {"Adwaita:dark",
     {{4, {47, 47, 47}},
      {5, {45, 45, 45}},
      {7, {238, 238, 236}},
      {8, {255, 255, 255}},
      {13, {21, 83, 158}},
      {14, {255, 255, 255}},
      {23, {255, 255, 255}},
      {24, {0, 0, 0}}}},
    {"HighContrast",
     {{4, {255, 255, 255}},
      {5, {255, 255, 255}},
      {7, {39, 44, 46}},
      {8, {0, 0, 0}},
      {13, {27, 106, 203}},
      {14, {255, 255, 255}},
      {23, {255, 255, 255}},
      {24, {0, 0, 0}}}},
    {"HighContrastInverse",
     {{4, {47, 47, 47}},
      {5, {45, 45, 45}},
      {7, {243, 243, 241}},
      {8, {255, 255, 255}},
      {13, {15, 59, 113}},
      {14, {255, 255, 255}},
      {23, {255, 255, 255}},
      {24, {0, 0, 0}}}},
};

// Turns a pick into the RGB on screen: a system pick is looked up in the palette, and any other
// kind returns the pick's own RGB as it stands.
Rgb Shown(const ColourTable& table, int entry, bool highContrast, bool screenReader,
          const SystemPalette& palette) {
  const ColourPick pick = ChooseColour(table, entry, highContrast, screenReader);
  if (pick.kind == Kind::kSystem) return palette.colours.at(pick.system);
  return pick.own;
}

// The note's caption: its text (entry 6) on its band (entry 15) reads at 4.5 to 1 at least with
// a screen reader and in high contrast, in each of the toolkit's themes; plain, both keep the
// product's palette.
TEST(ColourTable, TheNotesCaptionReadsOnItsBand) {
  ColourTable table;
  table.InitColourTable();
  struct Mode {
    const char* name;
    bool highContrast;
    bool screenReader;
  };
  // Only the three modes that can substitute are measured; in plain mode both entries keep the
  // fixed product colours checked after the loop.
  for (const SystemPalette& palette : kPalettes) {
    for (const Mode mode : {Mode{"ScreenReader", false, true}, Mode{"HighContrast", true, false},
                            Mode{"Both", true, true}}) {
      const Rgb text =
          Shown(table, colour::kCommitText, mode.highContrast, mode.screenReader, palette);
      const Rgb band = Shown(table, colour::kNoteCaptionBackground, mode.highContrast,
                             mode.screenReader, palette);
      // 4.5 is the WCAG minimum contrast for normal text; the message names the theme and mode of
      // any pair that falls short.
      EXPECT_GE(ContrastRatio(text, band), 4.5) << palette.theme << ", " << mode.name;
    }
  }
  EXPECT_EQ(ChooseColour(table, colour::kCommitText, false, false), Own({229, 145, 197}));
  EXPECT_EQ(ChooseColour(table, colour::kNoteCaptionBackground, false, false),
            Own({155, 155, 205}));
}

// "None" is no system colour number: wx 3.2 numbers its system colours from 0 past 30.
TEST(ColourTable, NoneIsNoSystemColourNumber) {
  // A negative marker cannot clash with a real system number 0 to 30, so every entry's
  // high-contrast field must be either the marker or inside that range.
  EXPECT_LT(kNoSystemColour, 0);
  ColourTable table;
  table.InitColourTable();
  // Entry must return a non-null entry for every index below kColourEntries once the table is
  // filled.
  for (int i = 0; i < kColourEntries; ++i) {
    const ColourEntry* entry = table.Entry(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->highContrast == kNoSystemColour ||
                (entry->highContrast >= 0 && entry->highContrast <= 30))
        << i;
  }
}

}  // namespace
