#pragma once
// The controls of a screen that only show something.
//   WxControlLine            a separator or a total line, its operator mark drawn at the right
//                            end (ui/rules/DrawingRules.h has the strokes)
//     WxAcc_WxWxControlLine  screen-reader mode: no window, nothing drawn
//   WxControlArrow           an arrow from a question down and right to the column where its
//                            amount belongs; it lives in the content area, over the controls it
//                            passes, and is placed again after each layout of the content area
//     WxAcc_WxControlArrow   screen-reader mode: no window, nothing drawn
//   WxControlBitmap          a picture of the GUI archive, named by its view's text; a picture
//                            that cannot be loaded gives no window
#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/DrawingRules.h"

class WxControlLine : public wxWindow, public WxPlatformControl {
 public:
  // length: in pixels; style: the operator mark (0 none, 1 minus, 2 plus, 3 divide, 4 times).
  WxControlLine(wxWindow* parent, const wxPoint& position, int lengthPixels, bool horizontal,
                int style);

  // A vertical line stretches with its row or group.
  bool HasFrame() const override { return !horizontal_; }
  bool IsHorizontal() const { return horizontal_; }
  int Style() const { return style_; }
  // The line's strokes in its own coordinates (in colour entry 19).
  void PaintOn(wxDC& dc) override;

 protected:
  // A line without a window.
  WxControlLine(bool horizontal, int style);

 private:
  void OnPaint(wxPaintEvent& event);

  int style_;
  bool horizontal_;
};

class WxAcc_WxWxControlLine : public WxControlLine {
 public:
  WxAcc_WxWxControlLine(bool horizontal, int style) : WxControlLine(horizontal, style) {}
};

class WxControlArrow : public wxWindow, public WxPlatformControl {
 public:
  // content: the content area's window; start: the window the arrow starts in (the pen's
  // parent), in whose coordinates the placement is given.
  WxControlArrow(wxWindow* content, wxWindow* start, const ArrowPlacement& placement, bool blank);
  ~WxControlArrow() override;

  // Moves the window to where the arrow starts (converted from the starting window's
  // coordinates to the content area's) and gives it its size, where either differs.
  void PlaceArrow();
  // Shows the arrow where it belongs now.
  void Show() override;
  // Every shown arrow is placed again (the content area calls it after each layout that changed
  // something).
  static void PlaceShownArrows();
  // The arrows that exist, in the order they were made.
  static const std::vector<WxControlArrow*>& Arrows();

  const ArrowPlacement& Placement() const { return placement_; }
  [[nodiscard]] bool IsBlank() const { return blank_; }
  void PaintOn(wxDC& dc) override;

 protected:
  // An arrow without a window.
  explicit WxControlArrow(bool blank);

 private:
  void OnPaint(wxPaintEvent& event);

  wxWeakRef<wxWindow> start_;
  ArrowPlacement placement_;
  bool blank_;
};

class WxAcc_WxControlArrow : public WxControlArrow {
 public:
  explicit WxAcc_WxControlArrow(bool blank) : WxControlArrow(blank) {}
};

class WxControlBitmap : public wxWindow, public WxPlatformControl {
 public:
  // A window of the picture's size at the position.
  WxControlBitmap(wxWindow* parent, const wxPoint& position, std::string name,
                  const wxBitmap& picture);
  // No window: the picture could not be loaded.
  explicit WxControlBitmap(std::string name);

  // Keeps a name that is not empty.
  void SetText(std::string_view text) override;
  std::string GetText() const override { return name_; }
  // The picture at (0, 0) with its transparency.
  void PaintOn(wxDC& dc) override;
  const wxBitmap& Picture() const { return picture_; }

 private:
  void OnPaint(wxPaintEvent& event);

  std::string name_;
  wxBitmap picture_;
};

// A picture of the GUI archive by name, pure red (colour entry 3) transparent; invalid when there
// is none.
wxBitmap LoadScreenPicture(std::string_view name);
