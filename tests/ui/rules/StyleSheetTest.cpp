/*
 * Checks the GTK CSS text that WriteStyleSheet builds from a StyleSheetLook, and the class names
 * widgets carry to receive its rules. The look holds five fonts, colours keyed by table entry, the
 * desktop's selection colours and a theme name. A colour entry yields text, background, box and
 * choice rules named by its number, a font yields font rules, and the theme adds its tick-mark
 * rules. Tests check exact rule lines, the absence of rules for missing data, that no selector
 * repeats, and that equal looks give equal text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/rules/StyleSheet.h"

namespace {

// Fonts of the pinned face at the design sizes, selection in the desktop's blue.
StyleSheetLook PinnedLook() {
  StyleSheetLook look;
  // Fonts in the order the rule table expects: standard, bold, bold underlined, large bold, small.
  look.fonts = {{{"DejaVu Sans", 8, false, false},
                 {"DejaVu Sans", 9, true, false},
                 {"DejaVu Sans", 9, true, true},
                 {"DejaVu Sans", 15, true, false},
                 {"DejaVu Sans", 8, false, false}}};
  // Entry 19 serves the text classes and 22 the backgrounds; entry 5 holds small values to test
  // zero-padded hex.
  look.colours[19] = Rgb{155, 155, 205};
  look.colours[22] = Rgb{255, 255, 255};
  look.colours[5] = Rgb{0, 5, 10};
  look.selectionText = Rgb{255, 255, 255};
  look.selectionBackground = Rgb{53, 132, 228};
  look.theme = "Adwaita";
  return look;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct ClassCase {
  const char* name;
  std::string actual;
  const char* expected;
};

class StyleClassName : public testing::TestWithParam<ClassCase> {};

TEST_P(StyleClassName, IsStable) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

// A class name is a tv- prefix, a kind and the entry number. Index -1 and kLibraryDefault give an
// empty string, so no class is added. CssColour writes two lowercase hex digits per channel: 155,
// 155, 205 becomes #9b9bcd and 0, 5, 10 becomes #00050a.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleClassName,
    testing::Values(
        ClassCase{"FirstText", TextColourClass(0), "tv-text-0"},
        ClassCase{"LabelText", TextColourClass(colour::kText), "tv-text-19"},
        ClassCase{"LastBackground", BackgroundColourClass(29), "tv-back-29"},
        ClassCase{"FieldBackground", BackgroundColourClass(colour::kFieldBackground), "tv-back-22"},
        ClassCase{"NoTextBelow", TextColourClass(-1), ""},
        ClassCase{"LibraryDefaultHasNone", BackgroundColourClass(colour::kLibraryDefault), ""},
        ClassCase{"Standard", std::string(FontClass(StandardFont::kStandard)), "tv-font-standard"},
        ClassCase{"BoldUnderlined", std::string(FontClass(StandardFont::kBoldUnderlined)),
                  "tv-font-bold-underlined"},
        ClassCase{"LargeBold", std::string(FontClass(StandardFont::kLargeBold)),
                  "tv-font-large-bold"},
        ClassCase{"Small", std::string(FontClass(StandardFont::kSmall)), "tv-font-small"},
        ClassCase{"BoxBackground", BoxBackgroundClass(colour::kFieldBackground), "tv-box-back-22"},
        ClassCase{"BoxText", BoxTextColourClass(colour::kText), "tv-box-text-19"},
        ClassCase{"NoBoxBelowTable", BoxBackgroundClass(colour::kLibraryDefault), ""},
        ClassCase{"BoxStandard", std::string(BoxFontClass(StandardFont::kStandard)),
                  "tv-box-font-standard"},
        ClassCase{"BoxLargeBold", std::string(BoxFontClass(StandardFont::kLargeBold)),
                  "tv-box-font-large-bold"},
        ClassCase{"ChoiceText", ChoiceTextClass(colour::kText), "tv-choice-text-19"},
        ClassCase{"NoChoiceBelowTable", ChoiceTextClass(-1), ""},
        ClassCase{"PictureButton", std::string(PictureButtonClass()), "tv-picture-button"},
        ClassCase{"FlatField", std::string(FlatFieldClass()), "tv-flat-field"},
        ClassCase{"ColourLowerHex", CssColour(Rgb{155, 155, 205}), "#9b9bcd"},
        ClassCase{"ColourPadded", CssColour(Rgb{0, 5, 10}), "#00050a"},
        ClassCase{"White", CssColour(Rgb{255, 255, 255}), "#ffffff"}),
    [](const testing::TestParamInfo<ClassCase>& info) { return info.param.name; });

// Each line the stylesheet must hold for the pinned look: fonts as the toolkit's shorthand
// (bold as weight 700, underlining left to the label's markup), colours as #rrggbb on the
// widget and every node inside it, selection in the desktop's colours.
struct RuleCase {
  const char* name;
  const char* rule;
};

class StyleSheetRule : public testing::TestWithParam<RuleCase> {};

TEST_P(StyleSheetRule, IsWritten) {
  const std::string sheet = WriteStyleSheet(PinnedLook());
  EXPECT_TRUE(Contains(sheet, GetParam().rule)) << sheet;
}

// Plain classes list both .c and .c * so that they reach every node inside; box classes name only
// their own node. Bold is written as weight 700, and bold underlined gets the same font line as
// bold. The selection background 53, 132, 228 appears as #3584e4.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleSheetRule,
    testing::Values(
        RuleCase{"StandardFont",
                 ".tv-font-standard, .tv-font-standard * { font: 8pt \"DejaVu Sans\"; }\n"},
        RuleCase{"BoldFont", ".tv-font-bold, .tv-font-bold * { font: 700 9pt \"DejaVu Sans\"; }\n"},
        RuleCase{"BoldUnderlinedFont",
                 ".tv-font-bold-underlined, .tv-font-bold-underlined * { "
                 "font: 700 9pt \"DejaVu Sans\"; }\n"},
        RuleCase{
            "LargeBoldFont",
            ".tv-font-large-bold, .tv-font-large-bold * { font: 700 15pt \"DejaVu Sans\"; }\n"},
        RuleCase{"SmallFont", ".tv-font-small, .tv-font-small * { font: 8pt \"DejaVu Sans\"; }\n"},
        RuleCase{"TextColour",
                 ".tv-text-19, .tv-text-19 * { color: #9b9bcd; caret-color: #9b9bcd; }\n"},
        RuleCase{"TextSelection",
                 ".tv-text-19 selection, .tv-text-19 *:selected { color: "
                 "#ffffff; background: #3584e4; }\n"},
        RuleCase{"Background", ".tv-back-22, .tv-back-22 * { background: #ffffff; }\n"},
        RuleCase{"BackgroundPadded", ".tv-back-5, .tv-back-5 * { background: #00050a; }\n"},
        RuleCase{"Undershoot", ".tv-back-22 undershoot { background: transparent; }\n"},
        RuleCase{"BoxBackground", ".tv-box-back-22 { background: #ffffff; }\n"},
        RuleCase{"BoxFont", ".tv-box-font-bold { font: 700 9pt \"DejaVu Sans\"; }\n"},
        RuleCase{"BoxText", ".tv-box-text-19 { color: #9b9bcd; }\n"},
        RuleCase{"ChoiceText", ".tv-choice-text-19 { color: #9b9bcd; }\n"},
        RuleCase{"ChoiceMarkOnTheParentsBackground",
                 ".tv-choice-text-19 > check, .tv-choice-text-19 > radio { color: #9b9bcd; "
                 "background: transparent; }\n"},
        RuleCase{"CheckTick",
                 "check:checked { -gtk-icon-source: -gtk-recolor(url(\"resource:///"
                 "org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png\")); "
                 "}\n"},
        RuleCase{"CheckMixed",
                 "check:indeterminate { -gtk-icon-source: -gtk-recolor(url(\""
                 "resource:///org/gtk/libgtk/theme/Adwaita/assets/"
                 "dash-symbolic.symbolic.png\")); }\n"},
        RuleCase{"RadioTick",
                 "radio:checked { -gtk-icon-source: -gtk-recolor(url(\"resource:///"
                 "org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png\")"
                 "); }\n"},
        RuleCase{"BoxesWithoutTransitions",
                 "checkbutton, checkbutton *, radiobutton, radiobutton * { transition: none; }\n"},
        RuleCase{"PictureButtonBareAndSeeThrough",
                 ".tv-picture-button { padding: 0; border: none; border-radius: 0; min-width: 0; "
                 "min-height: 0; background: transparent; }\n"},
        RuleCase{"FlatFieldWithoutTheThemesFrame",
                 ".tv-flat-field, .tv-flat-field * { border: none; border-radius: 0; "
                 "padding: 0; }\n"},
        RuleCase{"RadioMixed",
                 "radio:indeterminate { -gtk-icon-source: -gtk-recolor(url(\""
                 "resource:///org/gtk/libgtk/theme/Adwaita/assets/"
                 "dash-symbolic.symbolic.png\")); }\n"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// A look with no fonts or colours still gets the theme's tick-mark rules and nothing else, and
// those point at PNG resources, never at .svg files or image().
TEST(StyleSheet, TickMarksNeverComeFromSvg) {
  StyleSheetLook look;
  look.theme = "Adwaita";
  const std::string sheet = WriteStyleSheet(look);
  EXPECT_EQ(sheet, TickMarkRules("Adwaita"));
  EXPECT_FALSE(Contains(sheet, ".svg"));
  EXPECT_FALSE(Contains(sheet, "image("));
}

// Each built-in theme's own raster marks; a variant takes its theme's; an unknown theme keeps
// its own marks.
TEST(StyleSheet, TickMarksOfTheTheme) {
  // HighContrastInverse shares HighContrast's rules, and both Adwaita:dark and Adwaita-dark give
  // Adwaita's. A theme outside the built-in set, or an empty name, gives no rules, so an empty
  // look writes an empty sheet.
  const std::string contrast = TickMarkRules("HighContrast");
  EXPECT_TRUE(Contains(contrast,
                       "check:checked { -gtk-icon-source: -gtk-recolor(url(\"resource:"
                       "///org/gtk/libgtk/theme/HighContrast/assets/"
                       "check-symbolic.symbolic.png\")); }\n"))
      << contrast;
  EXPECT_EQ(TickMarkRules("HighContrastInverse"), contrast);
  EXPECT_EQ(TickMarkRules("Adwaita:dark"), TickMarkRules("Adwaita"));
  EXPECT_EQ(TickMarkRules("Adwaita-dark"), TickMarkRules("Adwaita"));
  EXPECT_EQ(TickMarkRules("Breeze"), "");
  EXPECT_EQ(TickMarkRules(""), "");
  EXPECT_EQ(WriteStyleSheet(StyleSheetLook{}), "");
}

// A container's classes style its own node: the windows inside keep their own backgrounds and
// inherit the font and colour only where the theme gives them none.
TEST(StyleSheet, BoxClassesReachNoNodeInside) {
  // None of these descendant selectors may appear; choice text reaches only the direct check and
  // radio children, never the label.
  const std::string sheet = WriteStyleSheet(PinnedLook());
  for (const char* inside : {".tv-box-back-22 *", ".tv-box-text-19 *", ".tv-box-font-standard *",
                             ".tv-choice-text-19 *", ".tv-choice-text-19 label"})
    EXPECT_FALSE(Contains(sheet, inside)) << inside << "\n" << sheet;
}

// An entry without colour and a font not chosen yet write nothing: the toolkit's default stays.
TEST(StyleSheet, NothingForEntriesWithoutColour) {
  // Entries 12 and 24 hold no colour in the pinned look, so none of their class kinds appear.
  // Clearing the fonts removes every font declaration.
  const std::string sheet = WriteStyleSheet(PinnedLook());
  EXPECT_FALSE(Contains(sheet, "tv-text-12")) << sheet;
  EXPECT_FALSE(Contains(sheet, "tv-back-24")) << sheet;
  EXPECT_FALSE(Contains(sheet, "tv-box-back-24")) << sheet;
  EXPECT_FALSE(Contains(sheet, "tv-choice-text-12")) << sheet;
  StyleSheetLook noFonts = PinnedLook();
  noFonts.fonts = {};
  EXPECT_FALSE(Contains(WriteStyleSheet(noFonts), "font:"));
}

// The toolkit sorts every selector of a list into its own rule when the text is loaded, at a
// cost that grows faster than their number: no selector is written twice.
TEST(StyleSheet, EachSelectorOnce) {
  const std::string sheet = WriteStyleSheet(PinnedLook());
  std::set<std::string> seen;
  std::size_t start = 0;
  // Splits the sheet rule by rule: the text before " {" is a selector list, which is split on ", "
  // with one added at the end so that the last selector is found too. Each selector must be new to
  // the set, and scanning resumes after "}\n". The scan relies on every rule ending in "}\n".
  while (start < sheet.size()) {
    const std::size_t open = sheet.find(" {", start);
    ASSERT_NE(open, std::string::npos) << sheet.substr(start);
    const std::string selectors = sheet.substr(start, open - start) + ", ";
    for (std::size_t from = 0, comma; (comma = selectors.find(", ", from)) != std::string::npos;
         from = comma + 2)
      EXPECT_TRUE(seen.insert(selectors.substr(from, comma - from)).second)
          << selectors.substr(from, comma - from);
    const std::size_t close = sheet.find("}\n", open);
    ASSERT_NE(close, std::string::npos) << sheet.substr(open);
    start = close + 2;
  }
  // Confirms that a selector with a child combinator survives the split as a single entry.
  EXPECT_TRUE(seen.contains(".tv-choice-text-19 > check"));
}

// Without the desktop's selection colours no selection rule is written.
TEST(StyleSheet, SelectionOnlyWithBothColours) {
  StyleSheetLook look = PinnedLook();
  // Removing only the background is enough: a selection rule needs both colours.
  look.selectionBackground.reset();
  EXPECT_FALSE(Contains(WriteStyleSheet(look), "selection"));
}

// The text is a function of the look alone: the same look, the same text; another colour,
// another text (the provider is loaded again only then).
TEST(StyleSheet, SameLookSameText) {
  // Equal looks must give identical text; making entry 19 black must show up as #000000 in its
  // text rule.
  EXPECT_EQ(WriteStyleSheet(PinnedLook()), WriteStyleSheet(PinnedLook()));
  StyleSheetLook contrast = PinnedLook();
  contrast.colours[19] = Rgb{0, 0, 0};
  const std::string sheet = WriteStyleSheet(contrast);
  EXPECT_NE(sheet, WriteStyleSheet(PinnedLook()));
  EXPECT_TRUE(
      Contains(sheet, ".tv-text-19, .tv-text-19 * { color: #000000; caret-color: #000000; }"));
}

}  // namespace
