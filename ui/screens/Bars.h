#pragma once
// The plain containers of a screen.
//   WxControlToolbar         the bar of buttons under the main window's content: the buttons
//                            spread over the whole width, each centred in its part; buttons
//                            wider together than the bar go on more lines (ToolbarLines)
//     WxAcc_ControlToolbar   the same, in the accessible main window below its scrolling main
//                            panel: it stays in the window however far the screen scrolls
//   WxControlPanel           a panel whose children stand one below the other, each as wide as
//                            the panel (a task list, the content's script panel)
//   WindowlessPanel          what a panel is in a container that holds no windows (the accessible
//                            menu bar, whose task list is a menu): a control without a window
// Children made in them are placed when they are made (ArrangeChild) or, at the latest, when
// the screen is laid out again.
#include <string>
#include <vector>

#include <wx/panel.h>

#include "ui/controls/PresetWindow.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/screens/WxControlFrame.h"

class wxBoxSizer;
class WxControlFrame;

// A container whose panels have no window of their own.
class WindowlessPanelHost {
 public:
  virtual ~WindowlessPanelHost() = default;
};

class WxControlToolbar : public wxPanel, public WxPlatformControl {
 public:
  // In the parent's window; it becomes the top screen's toolbar.
  explicit WxControlToolbar(wxWindow* parent);

  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  // The shown buttons are shared out over the lines they need at the bar's width.
  void FinishLayout() override;
  // "Werkbalk" (AreaReadName) when its view gives it no label.
  std::string GetAccessibleName() override;
  // A button that goes leaves the lines.
  void RemoveChild(wxWindowBase* child) override;

 private:
  void Place(wxWindow& child);
  void PlaceChildren();
  // Puts the shown buttons on lines anew when the lines they need changed; answers whether.
  bool ArrangeLines();
  // A new width may need other lines; the window around the bar then lays it out again.
  void OnSize(wxSizeEvent& event);
  // The bar's colours follow the system's before its buttons draw their pictures on it again.
  void OnColoursChanged(wxSysColourChangedEvent& event);

  wxBoxSizer* sizer_;                   // the lines, one below the other
  std::vector<wxWindow*> buttons_;      // in the order they came
  std::vector<wxWindow*> lineButtons_;  // the buttons the lines hold, line by line
  std::vector<int> lines_;              // how many of them each line holds
};

class WxAcc_ControlToolbar final : public WxControlToolbar {
 public:
  // Given the accessible main panel (where the screen's other areas stand), it stands in the
  // panel's window, the main window, which places it below the panel.
  explicit WxAcc_ControlToolbar(wxWindow* parent);
};

class WxControlPanel final : public FontInheritingWindow<wxPanel>, public WxPlatformControl {
 public:
  // In the parent control's window at the position; a parent that holds one main child (an area)
  // takes the panel as it.
  WxControlPanel(WxPlatformControl& parent, const wxPoint& position);

  bool PassesFontOn() const override { return m_inheritFont; }
  // Until it takes colours of its own (Show), the panel shows its parent's: it paints no
  // background, and the windows made in it take their parent's colours from it.
  wxVisualAttributes GetDefaultAttributes() const override;
  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  // Takes the colours of the control that follows it among its siblings, then shows.
  void Show() override;
  // The parent forgets it first.
  void EndControl() override;

 private:
  void PlaceChildren();
  // A size event that changes nothing (SizeEventFilter) goes no further.
  void OnSize(wxSizeEvent& event);
  // Colours taken from a sibling follow the system's before the windows inside take theirs.
  void OnColoursChanged(wxSysColourChangedEvent& event);

  wxBoxSizer* sizer_;
  SizeEventFilter sizes_;
};

class WindowlessPanel final : public WxPlatformControl {
 public:
  // The parent takes it as its main child.
  explicit WindowlessPanel(WxControlFrame& parent);
  // The parent forgets it first.
  void EndControl() override;
  // The parent went first (its window was deleted with its frame).
  void ForgetParent() { parent_ = nullptr; }

 private:
  ~WindowlessPanel() override = default;

  WxControlFrame* parent_;
};
