#pragma once
// What the control base and the screens take from the look-and-feel: the colour of a colour-table
// entry and the standard font. The platform factory points these at the look-and-feel when it is
// made (ui/factory); until then (and in tests that set nothing) every colour is the library's
// default and the font the window's own.
#include <functional>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>

#include "ui/rules/Colours.h"
#include "ui/rules/FontRules.h"

class wxWindow;
struct _GSignalInvocationHint;
struct _GValue;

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

// Tells fonts apart for what is kept of text measured or drawn in them: face, size, weight, style,
// underline and strike-through.
std::string FontKey(const wxFont& font);

// --- windows styled by the application stylesheet's classes ------------------------------------
// A leaf window styled by class: its widget carries the classes of the application stylesheet
// (ui/rules/StyleSheet) for its font and colours, and wx keeps the same font and colours only for
// what it measures and draws itself, so the window has no style provider of its own to parse.
// Marked right after its widget is made, before it is measured.
void MarkStyledByClass(wxWindow& window);
bool IsStyledByClass(const wxWindow& window);
// The class that marks a window styled by class, for one given its classes as it is made
// (ClassesOnAdding): marked afterwards, its style would be computed again.
std::string StyledByClassMark();
// The class of the standard font; wx keeps `font` (the same font) for its measuring.
void StyleFontByClass(wxWindow& window, StandardFont which, const wxFont& font);
// The text colour class of an entry (none outside the table: the toolkit's colour).
void StyleTextByClass(wxWindow& window, int entry);
// The background class of an entry. Outside the table the window has none and shows its
// parent's background through; wx keeps `parentBackground` for what it draws itself.
void StyleBackgroundByClass(wxWindow& window, int entry, const wxColour& parentBackground);

// --- containers styled by box classes ----------------------------------------------------------
// A container (a row, a group, an area) styled by class: its own node takes the background and
// the font of the stylesheet's box classes, and the windows inside inherit the font and text
// colour from it as from a window given them. wx keeps the same values for what it draws and
// hands on to the windows made inside, so the container has no style provider of its own.
void StyleBoxFontByClass(wxWindow& window, StandardFont which, const wxFont& font);
// The background class of an entry. Outside the table the container has none and shows its
// parent's background through; wx keeps `shown`, the colour seen.
void StyleBoxBackgroundByClass(wxWindow& window, int entry, const wxColour& shown);
// A top-level window's background: the box class on the area inside its frame, which holds its
// windows; wx keeps `shown`.
void StyleFrameBackgroundByClass(wxWindow& frame, int entry, const wxColour& shown);
// The text colour wx keeps; the toolkit's text inherits the parent's.
void KeepTextColour(wxWindow& window, const wxColour& text);

// A check box or radio: the text colour class of an entry (the box, its mark and, inherited,
// its label); wx keeps `text`.
void StyleChoiceTextByClass(wxWindow& window, int entry, const wxColour& text);

// Puts the classes on the widget of the window made while it lasts, as the toolkit adds it to
// the parent's widget: the toolkit styles it once, with its classes, as it realises it there,
// and no sibling is restyled for a class added afterwards.
class ClassesOnAdding {
 public:
  ClassesOnAdding(const wxWindow& parent, std::vector<std::string> classes);
  ~ClassesOnAdding();
  ClassesOnAdding(const ClassesOnAdding&) = delete;
  ClassesOnAdding& operator=(const ClassesOnAdding&) = delete;

  // Whether the classes were put on a widget.
  bool Applied() const { return applied_; }

 private:
  static int OnParentSet(_GSignalInvocationHint* hint, unsigned values, const _GValue* params,
                         void* self);

  void* parentWidget_ = nullptr;
  std::vector<std::string> classes_;
  unsigned long hook_ = 0;
  unsigned signal_ = 0;
  bool applied_ = false;
};

// --- areas styled by box classes ---------------------------------------------------------------
// An area of a screen (the content area, its commit bar, the context line): its text and
// background colours by the box classes of two entries, put on the node wx would give a style of
// its own (a scrolled window's inner area), and kept for wx as the colours seen.
// The library-default entry (30) takes no class and leaves what wx holds of that colour.
void StyleAreaColoursByClass(wxWindow& window, int textEntry, int backgroundEntry);
// The same classes, for a window about to be made (ClassesOnAdding).
std::vector<std::string> AreaClasses(int textEntry, int backgroundEntry);
