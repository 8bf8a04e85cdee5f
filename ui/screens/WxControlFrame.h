#pragma once
// Areas of a screen that hold one main child (the content area, the task menu area, the main
// panel of the accessible main window, the accessible menu bar), and the scrolling ones among
// them.
//   WxControlFrame          WxPlatformControl with a main child and a once-only freeze
//     WxControlScrolledFrame  a scrolled window that scrolls by exact pixels, line steps of its
//                             own rate (a notch of the mouse wheel is the system's lines per
//                             notch of them), never sideways beyond its window; it shows the top
//                             of a screen that opens, and a screen that comes back as it was
#include <string>
#include <string_view>

#include <wx/scrolwin.h>

#include "ui/controls/WxPlatformControl.h"

// The name a screen reader reads for an area of a screen that its view gives no label: the
// Dutch name of the part its window is named for (the content area "Inhoud", the toolbar
// "Werkbalk"); any other name as it is.
std::string_view AreaReadName(std::string_view name);

// Brings `window` into the view of every scrolled frame around it, the innermost first (the
// content area, then the accessible main panel around it).
void ScrollIntoViews(wxWindow& window);

class WxControlScrolledFrame;
// The innermost scrolled frame around `window` inside its top-level window, or null.
WxControlScrolledFrame* ScrolledFrameAround(const wxWindow& window);

// The sizes a window's size events last brought. A size event that brings the window's sizes
// again has nothing to lay out: the library hands one to every window a sizer places, and one to
// the main window and the windows down to a window that took a font of its own after the
// toolkit's layout, and each one laid out the whole window below it again (the task list
// repainted, the screen's rows placed twice at every switch). The screen's layout
// (RelayoutScreen) lays out what changed inside.
class SizeEventFilter {
 public:
  // Whether the sizes differ from those of the last event that did; they are remembered.
  [[nodiscard]] bool Changes(const wxSize& size, const wxSize& clientSize) {
    if (size == size_ && clientSize == clientSize_) return false;
    size_ = size;
    clientSize_ = clientSize;
    return true;
  }

 private:
  wxSize size_ = wxDefaultSize;
  wxSize clientSize_ = wxDefaultSize;
};

class WxControlFrame : public WxPlatformControl {
 public:
  using WxPlatformControl::WxPlatformControl;

  // Sets the main child when one is given; answers the previous one (null reads it).
  virtual WxPlatformControl* SetMainChild(WxPlatformControl* child);
  // When the child is the main child, there is none any more; answers the previous main child.
  virtual WxPlatformControl* ForgetChild(WxPlatformControl* child);
  WxPlatformControl* MainChild() const { return mainChild_; }
  // Suspends the window's repainting once (again while frozen does nothing); ThawArea resumes it.
  virtual void FreezeArea();
  virtual void ThawArea();
  [[nodiscard]] bool IsFrozen() const { return frozen_; }

 private:
  bool frozen_ = false;
  WxPlatformControl* mainChild_ = nullptr;
};

class WxControlScrolledFrame : public wxScrolledWindow, public WxControlFrame {
 public:
  WxControlScrolledFrame(wxWindow* parent, const wxPoint& position, const wxSize& size, long style,
                         const wxString& name, bool registerWithDispatcher = true);

  // Scroll rates in pixels: a direction with a rate above 0 scrolls in units of one pixel, a rate
  // of 0 does not scroll; a line step moves by the rate.
  void SetScrollRates(int horizontal, int vertical);
  int HorizontalRate() const { return horizontalRate_; }
  int VerticalRate() const { return verticalRate_; }

  // When the sizer's minimum height exceeds the window's height, or lies below the virtual height
  // while the window's height lies strictly between the two, the virtual size is fitted to the
  // content again (the library's fit-inside); otherwise nothing changes.
  void FinishLayout() override;

  ~WxControlScrolledFrame() override;

  // The step of a line up or down: the rate of its direction, stopping at the ends of the range
  // (0 when the library's own step applies).
  int LineStep(const wxScrollWinEvent& event);
  // The vertical step of wheel notches (positive: the wheel turned away from the user, towards
  // the top): `linesPerNotch` line steps of the rate each, a page each for a wheel that scrolls
  // by pages, stopping at the ends of the range.
  int WheelStep(int notches, int linesPerNotch, bool pages) const;

  // The wheel turned over the frame or over a window inside it that leaves the wheel to it (a
  // list): a frame with nothing to scroll hands it to the scrolled frame around it. Answers
  // whether a frame took it.
  bool TurnWheel(const wxMouseEvent& event);

  // The area's Dutch name (AreaReadName) when its view gives it no label.
  std::string GetAccessibleName() override;

  // Scrolls vertically by the least that brings `window` (one inside this frame) wholly into
  // view: its bottom to the view's bottom when it lies below, its top to the view's top when it
  // lies above or is higher than the view. Nothing happens when it is already wholly in view or
  // the frame does not scroll, or while it holds its view (HoldView).
  void ScrollIntoView(const wxWindow& window);

  // The view stays where it is while a screen puts its focus (on "Verder" at the screen's end,
  // say), also when that focus arrives only as the window is activated. Once the program is idle
  // with the focus in the frame's window, or the next key or click is handled, whatever takes the
  // focus is scrolled into view again. Held when a screen opens (at its top) and when one comes
  // back from under a screen that closed over it (as it was).
  void HoldView();
  [[nodiscard]] bool HoldsView() const;
  // A screen opens in the frame: the view goes to its top and holds it there.
  void ShowTopOfNewScreen();

 protected:
  // The virtual width never exceeds the window's width: no sideways scrolling.
  void DoSetVirtualSize(int width, int height) override;
  // The library's scrolling, without the toolkit's complaint about the hidden children it moves
  // along (see the definition).
  void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
  // The client size the toolkit will give the frame (see the definition).
  void DoGetClientSize(int* width, int* height) const override;

 private:
  // A size event that changes nothing (SizeEventFilter) goes no further.
  void OnSize(wxSizeEvent& event);
  // The library's own wheel step on this toolkit is three one-pixel units (TurnWheel instead).
  void OnWheel(wxMouseEvent& event);
  // Whatever takes the focus below the frame, by key, by the program or by a click, is scrolled
  // into view (the control that holds it); each frame around it does the same, the innermost
  // first, so that the content area and the accessible main panel around it both show it.
  void OnChildFocus(wxChildFocusEvent& event);
  // Lets the view go once the focus is in the frame's window.
  void OnIdle(wxIdleEvent& event);
  int ScrollEnd(int orientation) const;

  int horizontalRate_ = 0;
  int verticalRate_ = 0;
  int wheelRotation_ = 0;  // what turned since the last whole notch (smooth wheels)
  bool holdsView_ = false;
  long heldSince_ = 0;  // ScreenLayoutBatch::OutermostBegun when the view was held
  SizeEventFilter sizes_;
  // Sees scroll events before the library's scrolling does.
  wxEvtHandler lineSteps_;
};
