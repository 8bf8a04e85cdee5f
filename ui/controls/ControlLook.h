#pragma once
// What the control base and the screens take from the look-and-feel: the colour of a colour-table
// entry and the standard font. The platform factory points these at the look-and-feel when it is
// made (ui/factory); until then (and in tests that set nothing) every colour is the library's
// default and the font the window's own.
#include <functional>

#include <wx/colour.h>
#include <wx/font.h>

// Entries 0 to 29 of the colour table; 30 and above leave the library's default.
constexpr int kDefaultColourEntry = 30;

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
