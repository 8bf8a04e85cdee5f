#pragma once
// The program's one stylesheet: the colours of the colour table in the current mode and the five
// standard fonts, written as style classes that the controls put on their widgets, plus the
// rules that take the check and radio tick marks from the theme's pictures rather than its SVG
// drawings. The look-and-feel loads it into one application-wide style provider, again only
// when a colour, the contrast, a font, the scale or the system's colours change; the windows
// themselves carry no style of their own.
//
// A class styles the widget that carries it and every node inside it (a check box's mark and
// label, a field's text), as the toolkit styles a window given that font or colour: so a class
// goes on a leaf, a widget without windows of its own inside. A container (a row, a group, an
// area) takes a box class instead, which styles its own node only: the windows inside inherit
// its font and colour as they would from a window given them, and keep their own backgrounds.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/rules/Colours.h"
#include "ui/rules/FontRules.h"

struct StyleFont {
  std::string family;  // empty: no font rule
  int points = 0;
  bool bold = false;
  bool underlined = false;
  friend bool operator==(const StyleFont&, const StyleFont&) = default;
};

// Everything the stylesheet is written from.
struct StyleSheetLook {
  // Each entry's colour in the current mode (high contrast and screen reader already chosen);
  // none: the entry has no colour, and its classes leave the toolkit's default.
  std::array<std::optional<Rgb>, kColourEntries> colours{};
  // ORDER: StandardFont.
  std::array<StyleFont, kStandardFonts.size()> fonts{};
  // The desktop's colours of selected text, kept inside a window with a text or background class.
  std::optional<Rgb> selectionText;
  std::optional<Rgb> selectionBackground;
  // The toolkit's theme ("Adwaita", "HighContrast:dark" ...), whose own tick marks are taken.
  std::string theme;
  friend bool operator==(const StyleSheetLook&, const StyleSheetLook&) = default;
};

// The class of a text colour and of a background colour of an entry (0 to 29), and of a
// standard font; an empty name outside the table.
std::string TextColourClass(int entry);
std::string BackgroundColourClass(int entry);
std::string_view FontClass(StandardFont font);
// The same for a container's own node (see above).
std::string BoxTextColourClass(int entry);
std::string BoxBackgroundClass(int entry);
std::string_view BoxFontClass(StandardFont font);
// The text colour of a check box or radio: the box's own node and its mark, never its label
// (which inherits it, and greys it when disabled as the theme says). The mark stands on the
// parent's background, not on the theme's.
std::string ChoiceTextClass(int entry);

// "#rrggbb", lower case.
std::string CssColour(Rgb colour);

// The four rules for the tick marks of the theme: checked and mixed, of check boxes and of radio
// buttons; and check boxes and radio buttons without the theme's transitions (their size
// would change over several frames after they show). Only the toolkit's built-in themes are known
// (a variant such as ":dark" takes its theme's marks); for any other theme nothing, and its own
// marks stay.
std::string TickMarkRules(std::string_view theme);

// A picture button, whose images carry its whole look (frame, focus rectangle, the parent's
// background): none of the theme's padding, border or least size around them, and no background
// of its own. The class and its rule.
std::string_view PictureButtonClass();
std::string PictureButtonRule();

// A field without the toolkit's frame (the program paints its own around it): none of the
// theme's border, rounding or padding on the field and the nodes inside it. The class and its
// rule.
std::string_view FlatFieldClass();
std::string FlatFieldRule();

// The whole stylesheet: the tick-mark rules, then per font and per colour entry its rules, and
// with the fonts the picture buttons' rule.
std::string WriteStyleSheet(const StyleSheetLook& look);
