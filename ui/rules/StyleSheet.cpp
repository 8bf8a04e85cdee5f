#include "ui/rules/StyleSheet.h"

#include <cstdio>

namespace {

// ORDER: StandardFont.
constexpr std::array<std::string_view, kStandardFonts.size()> kFontClasses = {
    "tv-font-standard", "tv-font-bold", "tv-font-bold-underlined", "tv-font-large-bold",
    "tv-font-small"};
constexpr std::array<std::string_view, kStandardFonts.size()> kBoxFontClasses = {
    "tv-box-font-standard", "tv-box-font-bold", "tv-box-font-bold-underlined",
    "tv-box-font-large-bold", "tv-box-font-small"};

bool InTable(int entry) { return entry >= 0 && entry < kColourEntries; }

// The widget with the class and every node inside it.
std::string Leaf(std::string_view className) {
  const std::string name(className);
  return "." + name + ", ." + name + " *";
}

// Underlining is the label's own markup: the toolkit's stylesheets have no underlined font.
std::string FontRule(StandardFont font, const StyleFont& style) {
  if (style.family.empty() || style.points <= 0) return {};
  const std::string declaration = std::string(" { font: ") + (style.bold ? "700 " : "") +
                                  std::to_string(style.points) + "pt \"" + style.family + "\"; }\n";
  return Leaf(FontClass(font)) + declaration + "." + std::string(BoxFontClass(font)) + declaration;
}

// Selected text keeps the desktop's colours inside a window whose colours are the program's.
std::string SelectionRule(const std::string& className, const StyleSheetLook& look) {
  if (!look.selectionText || !look.selectionBackground) return {};
  return "." + className + " selection, ." + className +
         " *:selected { color: " + CssColour(*look.selectionText) +
         "; background: " + CssColour(*look.selectionBackground) + "; }\n";
}

std::string TextRule(int entry, Rgb colour, const StyleSheetLook& look) {
  const std::string name = TextColourClass(entry);
  const std::string css = CssColour(colour);
  const std::string choice = "." + ChoiceTextClass(entry);
  const std::string marks = choice + " > check, " + choice + " > radio";
  // The toolkit keeps a rule per selector: each selector is written once.
  return Leaf(name) + " { color: " + css + "; caret-color: " + css + "; }\n" +
         SelectionRule(name, look) + "." + BoxTextColourClass(entry) + " { color: " + css +
         "; }\n" + choice + " { color: " + css + "; }\n" + marks + " { color: " + css +
         "; background: transparent; }\n";
}

// The background shorthand also drops the theme's background pictures; a scrolled window's
// overshoot marks stay see-through.
std::string BackgroundRule(int entry, Rgb colour, const StyleSheetLook& look) {
  const std::string name = BackgroundColourClass(entry);
  return Leaf(name) + " { background: " + CssColour(colour) + "; }\n" + "." + name +
         " undershoot { background: transparent; }\n" + SelectionRule(name, look) + "." +
         BoxBackgroundClass(entry) + " { background: " + CssColour(colour) + "; }\n";
}

// A class named after a colour-table entry; none for an entry outside the table.
std::string EntryClass(std::string_view prefix, int entry) {
  return InTable(entry) ? std::string(prefix) + std::to_string(entry) : std::string();
}

}  // namespace

std::string TextColourClass(int entry) { return EntryClass("tv-text-", entry); }

std::string BackgroundColourClass(int entry) { return EntryClass("tv-back-", entry); }

std::string_view FontClass(StandardFont font) {
  return kFontClasses[static_cast<std::size_t>(font)];
}

std::string BoxTextColourClass(int entry) { return EntryClass("tv-box-text-", entry); }

std::string ChoiceTextClass(int entry) { return EntryClass("tv-choice-text-", entry); }

std::string BoxBackgroundClass(int entry) { return EntryClass("tv-box-back-", entry); }

std::string_view BoxFontClass(StandardFont font) {
  return kBoxFontClasses[static_cast<std::size_t>(font)];
}

std::string CssColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// The theme draws the marks from SVG files, with raster copies of the same marks as its
// fallback: the toolkit would render an SVG for every ticked box it styles, hidden ones
// included. The raster copies look the same, pixel for pixel, and the SVG loader stays out.
std::string TickMarkRules(std::string_view theme) {
  const std::string_view name = theme.substr(0, theme.find(':'));
  std::string folder;
  if (name == "Adwaita" || name == "Adwaita-dark")
    folder = "Adwaita";
  else if (name == "HighContrast" || name == "HighContrastInverse")
    folder = "HighContrast";
  else
    return {};
  const auto mark = [&](std::string_view node, std::string_view state, std::string_view picture) {
    return std::string(node) + ":" + std::string(state) +
           " { -gtk-icon-source: -gtk-recolor(url(\"resource:///org/gtk/libgtk/theme/" + folder +
           "/assets/" + std::string(picture) + "-symbolic.symbolic.png\")); }\n";
  };
  // A box shown after it was hidden would grow into its shown size over the theme's transition,
  // frame by frame, while the layout gives it the size it asked first: it takes it at once.
  return mark("check", "checked", "check") + mark("check", "indeterminate", "dash") +
         mark("radio", "checked", "bullet") + mark("radio", "indeterminate", "dash") +
         "checkbutton, checkbutton *, radiobutton, radiobutton * { transition: none; }\n";
}

std::string_view PictureButtonClass() { return "tv-picture-button"; }

// Borderless, as the toolkit's own borderless buttons; the background shorthand also drops the
// theme's pictures of a hovered or pressed button (the images show those states).
std::string PictureButtonRule() {
  return "." + std::string(PictureButtonClass()) +
         " { padding: 0; border: none; border-radius: 0; min-width: 0; min-height: 0; "
         "background: transparent; }\n";
}

std::string_view FlatFieldClass() { return "tv-flat-field"; }

std::string FlatFieldRule() {
  return Leaf(FlatFieldClass()) + " { border: none; border-radius: 0; padding: 0; }\n";
}

std::string WriteStyleSheet(const StyleSheetLook& look) {
  std::string sheet = TickMarkRules(look.theme);
  bool fonts = false;
  for (const StandardFont font : kStandardFonts) {
    const std::string rule = FontRule(font, look.fonts[static_cast<std::size_t>(font)]);
    fonts = fonts || !rule.empty();
    sheet += rule;
  }
  // The look loads the sheet once its fonts exist: the buttons and fields are made after that.
  if (fonts) sheet += PictureButtonRule() + FlatFieldRule();
  for (int entry = 0; entry < kColourEntries; ++entry) {
    if (const auto& colour = look.colours[static_cast<std::size_t>(entry)])
      sheet += BackgroundRule(entry, *colour, look);
  }
  for (int entry = 0; entry < kColourEntries; ++entry) {
    if (const auto& colour = look.colours[static_cast<std::size_t>(entry)])
      sheet += TextRule(entry, *colour, look);
  }
  return sheet;
}
