#pragma once
// What the toolkit paints a window with: read from its style (what the stylesheet gave it), or
// read back from the display as pixels.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <ostream>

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

// The contrast of two colours as the accessibility guidelines measure it: from 1 (the same
// lightness) to 21 (black on white).
double Contrast(const wxColour& a, const wxColour& b);

// What a part of a window shows: the colour most of its pixels have (its background) and, of
// the others, the one that stands out most from it (its text).
struct ShownColours {
  wxColour back;
  wxColour text;
  bool operator==(const ShownColours&) const = default;
};
void PrintTo(const ShownColours& shown, std::ostream* out);

// A top-level window as the display shows it, read once the toolkit painted it.
class WindowPixels {
 public:
  explicit WindowPixels(wxWindow& screen);
  ~WindowPixels();
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  bool Read() const { return shot_ != nullptr; }
  // The part of the window in a rectangle of the screen.
  ShownColours In(const wxRect& onScreen) const;
  // How many pixels differ from another reading of a window of the same size, within a
  // rectangle of the screen (the whole window when none is given).
  int Differing(const WindowPixels& other, const wxRect& onScreen = wxRect()) const;

 private:
  unsigned long Pixel(int x, int y) const;

  wxRect area_;
  GdkPixbuf* shot_;
};
