#include "ui/screens/WindowRects.h"

#include <wx/display.h>
#include <wx/window.h>

namespace {

// Walks `rect` from the client coordinates of `window`'s parent up to those of `ancestor`,
// clipping it to each client area passed when `clip` is set.
std::optional<wxRect> WalkUp(const wxWindow& window, wxRect rect, const wxWindow& ancestor,
                             bool clip) {
  if (&window == &ancestor) return std::nullopt;
  for (const wxWindow* parent = window.GetParent(); parent != nullptr;
       parent = parent->GetParent()) {
    if (clip) rect.Intersect(wxRect(wxPoint(0, 0), parent->GetClientSize()));
    if (parent == &ancestor) return clip && rect.IsEmpty() ? wxRect() : rect;
    if (parent->IsTopLevel()) return std::nullopt;
    // A child's position is in its parent's client area, scrolled already: the parent's
    // own place and border bring it one level up.
    rect.Offset(parent->GetPosition() + ClientOrigin(*parent));
  }
  return std::nullopt;
}

}  // namespace

wxPoint ClientOrigin(const wxWindow& window) {
#ifdef __WXGTK__
  // A native control (an entry, a check box) has no client area of its own: the toolkit's
  // client corner is its outer corner.
  if (window.m_wxwindow == nullptr) return window.GetClientAreaOrigin();
#endif
  // The toolkit draws a window's border inside its outer rectangle, the same on both sides.
  const wxSize border = window.GetWindowBorderSize();
  return window.GetClientAreaOrigin() + wxPoint(border.GetWidth() / 2, border.GetHeight() / 2);
}

std::optional<wxRect> RectInAncestor(const wxWindow& window, const wxRect& rect,
                                     const wxWindow& ancestor) {
  return WalkUp(window, rect, ancestor, false);
}

std::optional<wxRect> VisibleRectInAncestor(const wxWindow& window, const wxRect& rect,
                                            const wxWindow& ancestor) {
  return WalkUp(window, rect, ancestor, true);
}

std::optional<wxPoint> PositionInAncestor(const wxWindow& window, const wxWindow& ancestor) {
  const std::optional<wxRect> rect =
      RectInAncestor(window, wxRect(window.GetPosition(), wxSize(1, 1)), ancestor);
  if (!rect) return std::nullopt;
  return rect->GetPosition();
}

std::optional<wxPoint> ClientCornerInAncestor(const wxWindow& window, const wxWindow& ancestor) {
  const std::optional<wxPoint> corner = PositionInAncestor(window, ancestor);
  if (!corner) return std::nullopt;
  return *corner + ClientOrigin(window);
}

wxRect DisplayWorkArea(const wxWindow& window) {
  const int shown = wxDisplay::GetFromWindow(&window);
  return wxDisplay(shown != wxNOT_FOUND ? static_cast<unsigned>(shown) : 0u).GetClientArea();
}
