#pragma once
// Areas of a screen that hold one main child (the content area, the task menu area, the main
// panel of the accessible main window, the accessible menu bar), and the scrolling ones among
// them.
//   WxControlFrame          WxPlatformControl with a main child and a once-only freeze
//     WxControlScrolledFrame  a scrolled window that scrolls by exact pixels, line steps of its
//                             own rate, never sideways beyond its window
#include <wx/scrolwin.h>

#include "ui/controls/WxPlatformControl.h"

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

 protected:
  // The virtual width never exceeds the window's width: no sideways scrolling.
  void DoSetVirtualSize(int width, int height) override;

 private:
  int horizontalRate_ = 0;
  int verticalRate_ = 0;
  // Sees scroll events before the library's scrolling does.
  wxEvtHandler lineSteps_;
};
