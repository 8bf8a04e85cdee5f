/*
 * Draws a screen's lines, arrows and pictures in their own windows. Each control also has a
 * constructor without a window, whose PaintOn draws nothing. Lines and arrows take their strokes
 * from the drawing rules for the window's size and draw them through a PixelPainter. An arrow is
 * placed relative to a starting window inside the content, and every arrow stays in one shared
 * list while it exists, so PlaceShownArrows can place the shown ones again together.
 */
#include "ui/controls/drawings/WxControlDrawings.h"

#include <algorithm>
#include <optional>

#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include "ui/controls/drawings/PixelPainter.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WindowRects.h"

namespace {

// Every arrow is added by its constructor and removed by its destructor, including arrows without
// a window.
std::vector<WxControlArrow*>& ArrowList() {
  static std::vector<WxControlArrow*> arrows;
  return arrows;
}

PixelSize SizeOf(const wxWindow& window) {
  const wxSize size = window.GetSize();
  return {size.GetWidth(), size.GetHeight()};
}

}  // namespace

wxBitmap LoadScreenPicture(std::string_view name) {
  // An empty name gives the null bitmap without asking the look.
  if (name.empty()) return wxNullBitmap;
  return Look().GetBitmap(name, GetColour(colour::kTransparent), wxNullColour, wxNullColour);
}

// --- WxControlLine
// ---------------------------------------------------------------------------------

WxControlLine::WxControlLine(wxWindow* parent, const wxPoint& position, int lengthPixels,
                             bool horizontal, int style)
    : wxWindow(
          parent, wxID_ANY, position,
          [&] {
            // The window is made at its final size, taken from the line's length, direction and
            // style.
            const PixelSize size = LineWindowSize(lengthPixels, horizontal, style);
            return wxSize(size.width, size.height);
          }(),
          0),
      WxPlatformControl(this, false),
      style_(style),
      horizontal_(horizontal) {
  Bind(wxEVT_PAINT, &WxControlLine::OnPaint, this);
}

WxControlLine::WxControlLine(bool horizontal, int style)
    : WxPlatformControl(nullptr, false), style_(style), horizontal_(horizontal) {}

void WxControlLine::PaintOn(wxDC& dc) {
  if (GetWindow() == nullptr) return;  // the screen reader's line draws nothing
  PixelPainter painter(dc, GetColour(colour::kText));
  // The strokes are worked out from the window's whole size, so a resized line redraws to fit.
  for (const Stroke& stroke : LineStrokes(horizontal_, style_, SizeOf(*this))) painter.Draw(stroke);
}

void WxControlLine::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);
  PaintOn(dc);
}

// --- WxControlArrow
// --------------------------------------------------------------------------------

WxControlArrow::WxControlArrow(wxWindow* content, wxWindow* start, const ArrowPlacement& placement,
                               bool blank)
    : wxWindow(content, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0),
      WxPlatformControl(this, false),
      start_(start),
      placement_(placement),
      blank_(blank) {
  // The arrow stands on the starting window's background, which its paint fills in: the toolkit
  // draws nothing of it.
  if (start != nullptr) {
    // No erasing before painting: OnPaint clears to this colour itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindowBase::SetBackgroundColour(start->GetBackgroundColour());
  }
  ArrowList().push_back(this);
  Bind(wxEVT_PAINT, &WxControlArrow::OnPaint, this);
  PlaceArrow();
}

WxControlArrow::WxControlArrow(bool blank)
    : WxPlatformControl(nullptr, false), placement_{}, blank_(blank) {
  ArrowList().push_back(this);
}

WxControlArrow::~WxControlArrow() { std::erase(ArrowList(), this); }

const std::vector<WxControlArrow*>& WxControlArrow::Arrows() { return ArrowList(); }

void WxControlArrow::PlaceArrow() {
  wxWindow* start = start_.get();
  wxWindow* content = GetParent();
  if (GetWindow() == nullptr || start == nullptr || content == nullptr) return;
  const wxSize size(placement_.size.width, placement_.size.height);
  // The size is set first; a size already equal causes no resize.
  if (GetSize() != size) SetSize(size);
  // Screen coordinates mean nothing before the screen is shown; showing the arrow places it.
  wxWindow* screen = wxGetTopLevelParent(content);
  if (screen == nullptr || !screen->IsShown()) return;
  // The start's corner from positions up the parent chain: no round trip to the display.
  const wxPoint offset(placement_.start.x, placement_.start.y);
  // For example, a corner of (10,40) and an offset of (3,2) place the arrow at (13,42) in the
  // content. Without a corner, the point goes through screen coordinates instead.
  const std::optional<wxPoint> corner = ClientCornerInAncestor(*start, *content);
  const wxPoint at =
      corner ? *corner + offset : content->ScreenToClient(start->ClientToScreen(offset));
  // An arrow already in place is not moved again.
  if (at != GetPosition()) Move(at);
}

void WxControlArrow::Show() {
  // Placed before it shows, so it never appears at an old position.
  PlaceArrow();
  WxPlatformControl::Show();
}

void WxControlArrow::PlaceShownArrows() {
  // Placing moves windows, never ends an arrow: the list stays as it is meanwhile.
  for (WxControlArrow* arrow : ArrowList())
    if (arrow->GetWindow() != nullptr && arrow->IsShown()) arrow->PlaceArrow();
}

void WxControlArrow::PaintOn(wxDC& dc) {
  if (blank_ || GetWindow() == nullptr) return;  // the screen reader's arrow draws nothing
  const wxBitmap& picture = GetNamedBitmap(NamedPicture::kArrowLeft);
  const PixelSize pictureSize =
      picture.IsOk() ? PixelSize{picture.GetWidth(), picture.GetHeight()} : PixelSize{};
  const ArrowDrawing drawing = DrawArrow(SizeOf(*this), pictureSize);
  {
    // The painter sits in its own block so its destructor resets brush and pen before the bitmap
    // is drawn.
    PixelPainter painter(dc, GetColour(colour::kText));
    for (const Stroke& stroke : drawing.strokes) painter.Draw(stroke);
  }
  // The picture is drawn with its mask, at the point DrawArrow gave for it.
  if (picture.IsOk()) dc.DrawBitmap(picture, drawing.picture.x, drawing.picture.y, true);
}

void WxControlArrow::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);
  // Only an arrow given a start had its background colour set, so only such an arrow clears first.
  if (UseBgCol()) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
  }
  PaintOn(dc);
}

// --- WxControlBitmap
// -------------------------------------------------------------------------------

WxControlBitmap::WxControlBitmap(wxWindow* parent, const wxPoint& position, std::string name,
                                 const wxBitmap& picture)
    : wxWindow(parent, wxID_ANY, position, picture.GetSize(), 0),
      WxPlatformControl(this, false),
      name_(std::move(name)),
      picture_(picture) {
  // The minimum size keeps a sizer from making the window smaller than its picture.
  SetMinSize(picture.GetSize());
  // The picture covers the window: the paint fills what its transparency leaves, no erasing.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &WxControlBitmap::OnPaint, this);
}

WxControlBitmap::WxControlBitmap(std::string name)
    : WxPlatformControl(nullptr, false), name_(std::move(name)) {}

void WxControlBitmap::SetText(std::string_view text) {
  // An empty text keeps the name it had.
  if (!text.empty()) name_ = std::string(text);
}

void WxControlBitmap::PaintOn(wxDC& dc) {
  // A bitmap without a window has no picture and draws nothing.
  if (!dc.IsOk() || !picture_.IsOk()) return;
  dc.DrawBitmap(picture_, 0, 0, true);
}

void WxControlBitmap::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);
  // The parent's background shows where the picture is transparent.
  dc.SetBackground(wxBrush(ParentBackground(*this)));
  dc.Clear();
  PaintOn(dc);
}
