#pragma once
// What the control base and the screens take from the look-and-feel: the colour of a colour-table
// entry and the standard font. The platform factory points these at the look-and-feel when it is
// made (ui/factory); until then (and in tests that set nothing) every colour is the library's
// default and the font the window's own.
#include <functional>

#include <wx/colour.h>
#include <wx/font.h>

#include "ui/rules/Colours.h"
#include "ui/rules/FontRules.h"

class wxWindow;

// Entries 0 to 29 of the colour table; 30 and above leave the library's default.

struct ControlLook {
  std::function<wxColour(int entry)> colour;  // empty: no colour (the library's default)
  std::function<wxFont()> standardFont;       // empty: no font (the window keeps its own)
};

// The one record; the factory fills it, ReleaseControlLook empties it at exit.
ControlLook& CurrentControlLook();
void ReleaseControlLook();

// The colour of a table entry: invalid (wxNullColour) for entry 30 and above or without a look.
wxColour LookColour(int entry);
// The standard font, or an invalid font without a look.
wxFont LookStandardFont();

// --- windows styled by the application stylesheet's classes ------------------------------------
// A leaf window styled by class: its widget carries the classes of the application stylesheet
// (ui/rules/StyleSheet) for its font and colours, and wx keeps the same font and colours only for
// what it measures and draws itself, so the window has no style provider of its own to parse.
// Marked right after its widget is made, before it is measured.
void MarkStyledByClass(wxWindow& window);
bool IsStyledByClass(const wxWindow& window);
// The class of the standard font; wx keeps `font` (the same font) for its measuring.
void StyleFontByClass(wxWindow& window, StandardFont which, const wxFont& font);
// The text colour class of an entry (none outside the table: the toolkit's colour).
void StyleTextByClass(wxWindow& window, int entry);
// The background class of an entry. Outside the table the window has none and shows its
// parent's background through; wx keeps `parentBackground` for what it draws itself.
void StyleBackgroundByClass(wxWindow& window, int entry, const wxColour& parentBackground);
