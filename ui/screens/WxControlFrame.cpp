#include "ui/screens/WxControlFrame.h"

#include <algorithm>
#include <utility>

#include <wx/sizer.h>

WxPlatformControl* WxControlFrame::SetMainChild(WxPlatformControl* child) {
  WxPlatformControl* previous = mainChild_;
  if (child != nullptr) mainChild_ = child;
  return previous;
}

WxPlatformControl* WxControlFrame::ForgetChild(WxPlatformControl* child) {
  WxPlatformControl* previous = mainChild_;
  if (child != nullptr && child == mainChild_) mainChild_ = nullptr;
  return previous;
}

void WxControlFrame::FreezeArea() {
  if (frozen_ || GetWindow() == nullptr) return;
  frozen_ = true;
  GetWindow()->Freeze();
}

void WxControlFrame::ThawArea() {
  if (!frozen_ || GetWindow() == nullptr) return;
  frozen_ = false;
  GetWindow()->Thaw();
}

WxControlScrolledFrame::WxControlScrolledFrame(wxWindow* parent, const wxPoint& position,
                                               const wxSize& size, long style, const wxString& name,
                                               bool registerWithDispatcher)
    : wxScrolledWindow(parent, wxID_ANY, position, size, style, name),
      WxControlFrame(this, registerWithDispatcher) {
  // Line steps are taken here, before the library's scrolling would step one pixel.
  auto lineStep = [this](wxScrollWinEvent& event) {
    const int step = LineStep(event);
    if (step == 0) {
      event.Skip();
      return;
    }
    const int position = GetScrollPos(event.GetOrientation()) + step;
    if (event.GetOrientation() == wxHORIZONTAL) {
      Scroll(position, -1);
    } else {
      Scroll(-1, position);
    }
  };
  lineSteps_.Bind(wxEVT_SCROLLWIN_LINEUP, lineStep);
  lineSteps_.Bind(wxEVT_SCROLLWIN_LINEDOWN, lineStep);
  PushEventHandler(&lineSteps_);
}

WxControlScrolledFrame::~WxControlScrolledFrame() { RemoveEventHandler(&lineSteps_); }

void WxControlScrolledFrame::SetScrollRates(int horizontal, int vertical) {
  horizontalRate_ = horizontal;
  verticalRate_ = vertical;
  SetScrollRate(horizontal > 0 ? 1 : 0, vertical > 0 ? 1 : 0);
}

void WxControlScrolledFrame::FinishLayout() {
  wxSizer* sizer = wxScrolledWindow::GetSizer();
  if (sizer == nullptr) return;
  const int minimum = sizer->GetMinSize().GetHeight();
  const int height = GetSize().GetHeight();
  const int virtualHeight = GetVirtualSize().GetHeight();
  const bool tooSmall = minimum > height;
  const bool shrunk = minimum < virtualHeight && height > minimum && height < virtualHeight;
  if (tooSmall || shrunk) FitInside();
}

int WxControlScrolledFrame::LineStep(const wxScrollWinEvent& event) {
  const wxEventType type = event.GetEventType();
  const bool lineUp = type == wxEVT_SCROLLWIN_LINEUP;
  const bool lineDown = type == wxEVT_SCROLLWIN_LINEDOWN;
  if (!lineUp && !lineDown) return 0;
  const int orientation = event.GetOrientation();
  const int rate = orientation == wxHORIZONTAL ? horizontalRate_ : verticalRate_;
  if (rate <= 0) return 0;
  // The library's one-unit step, taken `rate` times, each from where the last one ended.
  const int position = GetScrollPos(orientation);
  const int end = std::max(0, GetScrollRange(orientation) - GetScrollThumb(orientation));
  if (lineDown) return std::clamp(end - position, 0, rate);
  return -std::clamp(position, 0, rate);
}

void WxControlScrolledFrame::DoSetVirtualSize(int width, int height) {
  const int windowWidth = GetClientSize().GetWidth();
  if (windowWidth > 0) width = std::min(width, windowWidth);
  wxScrolledWindow::DoSetVirtualSize(width, height);
}
