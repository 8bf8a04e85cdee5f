#pragma once
// What the toolkit paints a window with: read from its style (what the stylesheet gave it), or
// read back from the display as pixels.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxWindow;

// The node that carries a window's own colours: a scrolled window's inner area.
GtkWidget* OwnNode(const wxWindow& window);

// The colour of a widget's node for a style property ("color", "background-color"); not ok when
// it is not opaque (its parent shows through).
wxColour PaintedColour(GtkWidget* widget, const char* property);
// The same for a window's own node.
wxColour PaintedColour(const wxWindow& window, const char* property);

// Waits until the toolkit painted a whole frame of the top-level window after this call: what
// its windows show then is on the display.
bool AwaitPaintedFrame(wxWindow& screen);
// The display's pixels of a rectangle (screen coordinates), once a painted frame of the screen
// shows them and two readings after two frames agree; null when nothing could be read. The
// caller owns the picture (g_object_unref).
GdkPixbuf* StableCapture(wxWindow& screen, const wxRect& rect);
