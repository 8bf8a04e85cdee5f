#pragma once
// The main window and the popups: the top-level screens the form engine's screens live in.
//   WxControlMain          the main window (a frame): the task menu area beside the context line,
//                          the content area and the toolbar; its close button asks the form
//                          engine (which asks the user) before the program ends
//     WxAcc_ControlMain    for screen-reader use: a menu bar instead of the task menu area, the
//                          context line and the content area one below the other in a
//                          scrolling main panel, the toolbar below it in the window
//   WxAcc_ControlMainPanel the accessible main window's scrolling panel
//   WxControlPopup         a popup screen over the screen below it (ui/rules/ScreenRules.h),
//                          as high as its content asks within its limits; it takes every key,
//                          so Escape reaches its commit bar's cancel button
//
// Each is made hidden by the factory (ui/factory/families/Screens.cpp), pushed on the screen
// stack (WxControlScreen) and bound to its view; its view shows it. The areas register with the
// top screen as they are made and the screen places them in its layout when it is laid out
// (RelayoutScreen), whenever they came.
#include <functional>
#include <string>
#include <string_view>

#include <wx/frame.h>

#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

class BaseView;
class wxBoxSizer;

class WxControlMain : public wxFrame, public WxControlScreen {
 public:
  // closeShownNote: closes the note when it is shown (queues its close command); the note family
  // sits above the screens, so its maker hands this in.
  WxControlMain(BaseView* view, std::string_view title, std::function<void()> closeShownNote);

  // Built once: the frame at the screen area's client size, the task menu area (proportion 1)
  // beside the context line, the content area (proportion 1) and the toolbar, stacked with
  // proportion 2. Areas made later are placed when the screen is laid out again.
  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  // A screen reader reads the window's title as its name, also after the title changed.
  std::string GetAccessibleName() override;
  void SetText(std::string_view text) override;
  // Text pop-ups over the window close first: one deleted with its parent takes the program down.
  void EndControl() override;
  // A screen opened over this one (a popup, the file manager) disabled it; enabled again, that
  // screen closed: this one shows as it did while the focus goes back where it was.
  void Enable() override;

 protected:
  // For the accessible main window: the frame without the palette and the icon steps' order.
  WxControlMain(BaseView* view, std::string_view title, std::function<void()> closeShownNote,
                bool accessible);
  // Puts the areas made so far in their places; answers whether one was added.
  virtual bool PlaceAreas();
  // In screen-reader mode a shown note is closed (its close command queued) when the main
  // window becomes active again: the reader's focus is back on the question.
  void OnActivated() override;

 private:
  void Build(BaseView* view, std::string_view title);
  void OnClose(wxCloseEvent& event);
  void OnExitCommand(wxCommandEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);
  void OnSize(wxSizeEvent& event);

  std::function<void()> closeShownNote_;
  wxBoxSizer* layout_ = nullptr;
  wxBoxSizer* areas_ = nullptr;  // context line, content, toolbar
  bool closing_ = false;         // a close request is being handled
  int scaleFactor_ = 0;          // the factor the layout was last built for
  SizeEventFilter sizes_;
};

class WxAcc_ControlMainPanel final : public WxControlScrolledFrame {
 public:
  WxAcc_ControlMainPanel(wxWindow* frame, WxControlScreen& screen);

  // The context line and the content area (proportion 1), one below the other.
  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  // Each area as high as all it holds, so that the screen scrolls here as a whole; then the
  // virtual size follows (WxControlScrolledFrame::FinishLayout).
  void FinishLayout() override;
  // Places the screen's areas that are this panel's children; answers whether one was added.
  bool PlaceAreas();

 private:
  WxControlScreen& screen_;
  wxBoxSizer* sizer_ = nullptr;
};

class WxAcc_ControlMain final : public WxControlMain {
 public:
  WxAcc_ControlMain(BaseView* view, std::string_view title, std::function<void()> closeShownNote);

  // The main panel (proportion 1) above the toolbar, in a vertical sizer.
  wxSizer* GetLayoutSizer() override;
  void ArrangeChild(WxPlatformControl& child) override;
  WxAcc_ControlMainPanel* MainPanel() const { return panel_; }
  // The main panel goes first.
  void EndControl() override;

 protected:
  bool PlaceAreas() override;

 private:
  void OnMenuCommand(wxCommandEvent& event);

  WxAcc_ControlMainPanel* panel_ = nullptr;
  wxBoxSizer* sizer_ = nullptr;
};

// The control an area of the main window is made in: the accessible main window's main panel,
// else the pen's parent itself (families making context lines, content areas and toolbars ask
// it).
WxPlatformControl* AreaParent(WxPlatformControl* penParent);

class WxControlPopup final : public wxFrame, public WxControlScreen {
 public:
  WxControlPopup(BaseView* view, std::string_view title);

  // Built once: the content area in a horizontal sizer; then the height fitted to the content.
  wxSizer* GetLayoutSizer() override;
  void FinishLayout() override;
  void ArrangeChild(WxPlatformControl& child) override;
  std::string GetAccessibleName() override;
  void SetText(std::string_view text) override;

 private:
  void OnClose(wxCloseEvent& event);
  bool PlaceContent();

  wxBoxSizer* sizer_ = nullptr;
};
