#pragma once
// What the fit sweep (FitInProgramTest.cpp) and the label tests read of what the toolkit shows:
// where it put a window, the part of it that shows inside the scrolled windows around it, the
// longest text a field shows, and where the text of a read-only text field ends as the toolkit
// laid it out.
#include <optional>
#include <string>

#include <wx/gdicmn.h>

class WxControlIText;
class wxTextCtrl;
class wxWindow;

// Where the toolkit put the window, in its top-level window: what it draws and a screen reader
// reads.
wxRect ToolkitRect(const wxWindow& window);

using RectOf = wxRect (*)(const wxWindow&);

// The part of the window that shows: inside every scrolled window around it (the content area in
// screen-reader mode scrolls in the main panel), in the places `rectOf` gives.
wxRect ShownPart(const wxWindow& window, RectOf rectOf);

// "x,y wxh".
std::string Text(const wxRect& rect);

// The longest text a field shows: the longest value it takes (all eights: every digit of the face
// is as wide), as its view formats it. Empty for the kinds that scroll what was typed.
std::string LongestShownText(WxControlIText& field);

// Where the toolkit laid out the text of a text field, in its top-level window: the rectangle from
// the start of its first line to the end of its widest and the bottom of its last line (one line
// scrolled to its start; several wrapped as the field wraps them). None for an empty field or one
// the toolkit has not laid out yet.
std::optional<wxRect> ToolkitTextRect(const wxTextCtrl& field);

// The right edge of what shows of the window, in its top-level window: inside every scrolled
// window around it.
int VisibleRight(const wxWindow& window);

// Why the text of a read-only field (in screen-reader mode every label is one) does not show
// whole, as the toolkit laid it out: it ends beyond what shows of its field, or below the
// field's bottom; empty when it shows whole.
std::string ReadOnlyTextCut(const wxTextCtrl& field);
