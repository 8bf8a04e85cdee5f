#include "ui/screens/WxControlFrame.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <glib.h>
#include <gtk/gtk.h>

#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "ui/controls/ControlRegistry.h"
#include "ui/screens/WindowRects.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// While it lives, drops GTK's critical warning that a hidden widget cannot take a new place, and
// only that one. The library (3.2) moves every child of a window it scrolls, hidden ones too (its
// later versions skip them); a hidden child takes its place from the layout when it is shown, so
// nothing is lost, but the warning would be written on every scroll of an area with a hidden
// child (the accessible context line, an arrow of a hidden question).
class HiddenChildMoves {
 public:
  HiddenChildMoves() : handler_(g_log_set_handler("Gtk", G_LOG_LEVEL_CRITICAL, &Filter, nullptr)) {}
  ~HiddenChildMoves() { g_log_remove_handler("Gtk", handler_); }
  HiddenChildMoves(const HiddenChildMoves&) = delete;
  HiddenChildMoves& operator=(const HiddenChildMoves&) = delete;

 private:
  static void Filter(const gchar* domain, GLogLevelFlags level, const gchar* message,
                     gpointer /*data*/) {
    constexpr std::string_view kHiddenMove =
        "gtk_widget_set_allocation: assertion '_gtk_widget_get_visible (widget)";
    if (message != nullptr && std::string_view(message).starts_with(kHiddenMove)) return;
    g_log_default_handler(domain, level, message, nullptr);
  }

  guint handler_;
};

// Whether the toolkit draws the scrolled window's bars over its content (thin indicators that take
// no room), as it decides it: the window's own setting, the desktop's, and the variable that
// turns them off.
bool ScrollBarsOverlay(GtkWidget* widget) {
  if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget) ||
      !gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(widget)))
    return false;
  gboolean desktop = TRUE;
  g_object_get(gtk_widget_get_settings(widget), "gtk-overlay-scrolling", &desktop, nullptr);
  return desktop != FALSE && g_strcmp0(g_getenv("GTK_OVERLAY_SCROLLING"), "0") != 0;
}

}  // namespace

std::string_view AreaReadName(std::string_view name) {
  struct Area {
    std::string_view window;  // the window's name
    std::string_view read;    // what the reader says
  };
  static constexpr Area kAreas[] = {{"Content", "Inhoud"}, {"Toolbar", "Werkbalk"}};
  for (const Area& area : kAreas)
    if (area.window == name) return area.read;
  return name;
}

void ScrollIntoViews(wxWindow& window) {
  for (wxWindow* outer = window.GetParent(); outer != nullptr && !outer->IsTopLevel();
       outer = outer->GetParent()) {
    if (auto* frame = dynamic_cast<WxControlScrolledFrame*>(outer)) frame->ScrollIntoView(window);
  }
}

WxControlScrolledFrame* ScrolledFrameAround(const wxWindow& window) {
  for (wxWindow* outer = window.GetParent(); outer != nullptr && !outer->IsTopLevel();
       outer = outer->GetParent()) {
    if (auto* frame = dynamic_cast<WxControlScrolledFrame*>(outer)) return frame;
  }
  return nullptr;
}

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
  lineSteps_.Bind(wxEVT_MOUSEWHEEL, &WxControlScrolledFrame::OnWheel, this);
  lineSteps_.Bind(wxEVT_CHILD_FOCUS, &WxControlScrolledFrame::OnChildFocus, this);
  lineSteps_.Bind(wxEVT_IDLE, &WxControlScrolledFrame::OnIdle, this);
  lineSteps_.Bind(wxEVT_SIZE, &WxControlScrolledFrame::OnSize, this);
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
  const int end = ScrollEnd(orientation);
  if (lineDown) return std::clamp(end - position, 0, rate);
  return -std::clamp(position, 0, rate);
}

std::string WxControlScrolledFrame::GetAccessibleName() {
  return std::string(AreaReadName(WxControlFrame::GetAccessibleName()));
}

void WxControlScrolledFrame::ScrollIntoView(const wxWindow& window) {
  if (HoldsView()) return;
  WxControlScreen::FlushLayout();  // the place a noted layout gives it
  if (verticalRate_ <= 0 || !window.IsShown()) return;
  // From the sizes, not the scroll bar's range: the toolkit renews that only once its bar is
  // shown, and a screen just laid out again would not scroll yet.
  const int view = GetClientSize().GetHeight();
  const int end = std::max(0, GetVirtualSize().GetHeight() - view);
  if (end == 0) return;
  // Where the layout put the window, from the positions up the parent chain (scrolled already):
  // the display server is not asked.
  const std::optional<wxPoint> corner = PositionInAncestor(window, *this);
  if (!corner) return;
  const int top = corner->y;
  const int height = window.GetSize().GetHeight();
  const int position = GetScrollPos(wxVERTICAL);
  int wanted = position;
  if (top < 0 || height > view) {
    wanted = position + top;
  } else if (top + height > view) {
    wanted = position + top + height - view;
  }
  wanted = std::clamp(wanted, 0, end);
  if (wanted != position) Scroll(-1, wanted);
}

void WxControlScrolledFrame::HoldView() {
  holdsView_ = true;
  heldSince_ = ScreenLayoutBatch::OutermostBegun();
  // The factory's idle mode sends idle events only to the windows that ask for them.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
}

bool WxControlScrolledFrame::HoldsView() const {
  return holdsView_ && heldSince_ == ScreenLayoutBatch::OutermostBegun();
}

void WxControlScrolledFrame::ShowTopOfNewScreen() {
  HoldView();
  if (GetViewStart().y != 0) Scroll(-1, 0);
}

void WxControlScrolledFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!holdsView_) return;
  // Until the window is active with the focus in it, the focus the screen put comes when it is
  // activated (again, after a window over it closed).
  wxWindow* focused = FindFocus();
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
  if (HoldsView() && (focused == nullptr || wxGetTopLevelParent(focused) != top || top == nullptr ||
                      !top->IsActive()))
    return;
  holdsView_ = false;
  SetExtraStyle(GetExtraStyle() & ~wxWS_EX_PROCESS_IDLE);
}

void WxControlScrolledFrame::OnSize(wxSizeEvent& event) {
  if (sizes_.Changes(GetSize(), GetClientSize())) event.Skip();
}

void WxControlScrolledFrame::OnChildFocus(wxChildFocusEvent& event) {
  // The library's own step (after this one) finds the control in view already.
  event.Skip();
  if (HoldsView()) {
    // The library's step leaves the frame's own focus alone; the windows around still hear that
    // the focus is in the frame.
    event.SetEventObject(this);
    return;
  }
  // The control that holds the focused window is what the user sees; an area keeps its place.
  for (wxWindow* window = event.GetWindow(); window != nullptr && window != this;
       window = window->GetParent()) {
    WxPlatformControl* control = control_registry::ControlOf(window);
    if (control == nullptr) continue;
    if (dynamic_cast<WxControlFrame*>(control) == nullptr) ScrollIntoView(*window);
    return;
  }
}

int WxControlScrolledFrame::ScrollEnd(int orientation) const {
  return std::max(0, GetScrollRange(orientation) - GetScrollThumb(orientation));
}

int WxControlScrolledFrame::WheelStep(int notches, int linesPerNotch, bool pages) const {
  if (verticalRate_ <= 0 || notches == 0) return 0;
  const int perNotch =
      pages ? std::max(1, GetClientSize().GetHeight()) : std::max(1, linesPerNotch) * verticalRate_;
  const int position = GetScrollPos(wxVERTICAL);
  const int end = ScrollEnd(wxVERTICAL);
  // Turned away from the user the wheel moves towards the top.
  const long long wanted = -static_cast<long long>(notches) * perNotch;
  return static_cast<int>(std::clamp<long long>(wanted, -position, end - position));
}

void WxControlScrolledFrame::OnWheel(wxMouseEvent& event) {
  if (!TurnWheel(event)) event.Skip();
}

bool WxControlScrolledFrame::TurnWheel(const wxMouseEvent& event) {
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return false;
  if (verticalRate_ <= 0 || ScrollEnd(wxVERTICAL) == 0) {
    // The toolkit would keep the wheel here (its hidden scroll bar takes it): the scrolled frame
    // around this one scrolls instead, as the content area in the accessible main panel.
    WxControlScrolledFrame* outer = ScrolledFrameAround(*this);
    return outer != nullptr && outer->TurnWheel(event);
  }
  const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
  wheelRotation_ += event.GetWheelRotation();
  const int notches = wheelRotation_ / delta;
  wheelRotation_ -= notches * delta;
  const int step = WheelStep(notches, event.GetLinesPerAction(), event.IsPageScroll());
  if (step != 0) Scroll(-1, GetScrollPos(wxVERTICAL) + step);
  return true;
}

void WxControlScrolledFrame::ScrollWindow(int dx, int dy, const wxRect* rect) {
  const HiddenChildMoves quiet;
  wxScrolledWindow::ScrollWindow(dx, dy, rect);
}

// Until the toolkit has given the frame its place after a change of size, the library counts a
// shown scroll bar's width off the client width, also where the toolkit draws the bar over the
// content. The rows laid out at that narrower width were then all laid out again inside the
// toolkit's own layout, once it gave the frame the whole width, and that layout ran again.
void WxControlScrolledFrame::DoGetClientSize(int* width, int* height) const {
  wxScrolledWindow::DoGetClientSize(width, height);
  if (m_useCachedClientSize || !ScrollBarsOverlay(m_widget)) return;
  const wxSize border = GetWindowBorderSize();
  if (width != nullptr) *width = std::max(0, m_width - border.GetWidth());
  if (height != nullptr) *height = std::max(0, m_height - border.GetHeight());
}

void WxControlScrolledFrame::DoSetVirtualSize(int width, int height) {
  const int windowWidth = GetClientSize().GetWidth();
  if (windowWidth > 0) width = std::min(width, windowWidth);
  wxScrolledWindow::DoSetVirtualSize(width, height);
}
