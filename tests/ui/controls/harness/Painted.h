#pragma once
// What the toolkit paints a window with, read from its style (what the stylesheet gave it).
#include <gtk/gtk.h>
#include <wx/colour.h>

class wxWindow;

// The node that carries a window's own colours: a scrolled window's inner area.
GtkWidget* OwnNode(const wxWindow& window);

// The colour of a widget's node for a style property ("color", "background-color"); not ok when
// it is not opaque (its parent shows through).
wxColour PaintedColour(GtkWidget* widget, const char* property);
// The same for a window's own node.
wxColour PaintedColour(const wxWindow& window, const char* property);
