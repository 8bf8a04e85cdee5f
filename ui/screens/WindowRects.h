#pragma once
// Rectangles of windows inside a window around them, from the windows' own positions up the
// parent chain. The library's screen coordinates (ClientToScreen, ScreenToClient,
// GetScreenPosition) ask the display server on every call, and a layout after one edit used to
// ask it some two thousand times; positions and sizes are known here already.
#include <optional>

#include <wx/gdicmn.h>

class wxWindow;

// Where the client area of `window` starts inside its outer rectangle: past its border (a
// native control's is its outer corner).
wxPoint ClientOrigin(const wxWindow& window);

// `rect`, given in the client coordinates of `window`'s parent, in the client coordinates of
// `ancestor`; none when `ancestor` does not hold `window` (the chain ends at a top-level window
// first).
std::optional<wxRect> RectInAncestor(const wxWindow& window, const wxRect& rect,
                                     const wxWindow& ancestor);

// The same, clipped on the way up to the client area of every window it passes (a row scrolled
// out of its area shows nothing); an empty rectangle when nothing of it shows.
std::optional<wxRect> VisibleRectInAncestor(const wxWindow& window, const wxRect& rect,
                                            const wxWindow& ancestor);

// The window's top-left corner in the client coordinates of `ancestor`; none as above.
std::optional<wxPoint> PositionInAncestor(const wxWindow& window, const wxWindow& ancestor);

// The corner of the window's client area in the client coordinates of `ancestor` (what
// ancestor.ScreenToClient(window.ClientToScreen({0, 0})) gives); none as above.
std::optional<wxPoint> ClientCornerInAncestor(const wxWindow& window, const wxWindow& ancestor);

// The work area of the display the window stands on (the first display when it is on none).
wxRect DisplayWorkArea(const wxWindow& window);
