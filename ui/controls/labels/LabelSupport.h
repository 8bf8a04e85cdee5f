#pragma once
// What the controls that show a text of their own share (labels, check boxes, radio buttons,
// buttons): the text a screen reader reads of a view, measuring in a window's font for the label
// wrapper (ui/rules/LabelRules.h), and the colours taken from the parent window.
#include <optional>
#include <string>
#include <string_view>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include "ui/rules/LabelRules.h"

class BaseView;
class wxWindow;

// The text with its "@@" placeholders filled (as far as 1024 characters allow) and the mnemonic
// and accelerator marks removed, as accessible names are.
std::string ScreenReaderText(std::string text);
// The view's label text made ready for a screen reader; empty without a view.
std::string ScreenReaderLabel(BaseView* view);

// Measures texts in the window's current font. Widths are remembered per font for the whole
// run: the same text in the same font measures the same on any window of the program.
TextWidthOf MeasureIn(const wxWindow& window);
// Forgets the remembered widths and sizes (the display's resolution or font rendering changed).
void ForgetMeasuredWidths();

// The size the toolkit asks for a control showing a text. Asking lays the text out and validates
// the widget's style against all its siblings, so an answer is kept per kind of control, font,
// theme and text for the whole run and the next control of that kind and text takes it without
// asking. `kind` tells apart controls whose frame around the text differs (a label, a radio, a
// check box) and controls measured in a different state (made hidden or shown, without a text).
// Only answers the toolkit gave for a widget whose style is current are kept.
std::optional<wxSize> KnownTextSize(std::string_view kind, const wxFont& font,
                                    const wxString& text);
void KeepTextSize(std::string_view kind, const wxFont& font, const wxString& text, wxSize size);

// The pixels a text may take that starts `left` pixels into the window's parent, inside the
// scrolled area the window stands in (the content area): the area's width as it shows it, no more
// than the content width of the layout metrics (at most half of it shown counts as not laid out
// yet: then the metric), less the parent's place in the area. 0 outside a scrolled area: no
// limit.
int RoomInArea(const wxWindow& window, int left);
// The rule: the room from the area's shown width, the metric's content width and the text's
// left edge in the area; never below 1.
int RoomInArea(int shownWidth, int contentWidth, int left);

// The background colour of the window's parent (the window's own without a parent).
wxColour ParentBackground(const wxWindow& window);
// The text colour of the window's parent (the window's own without a parent).
wxColour ParentForeground(const wxWindow& window);
