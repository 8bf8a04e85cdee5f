#pragma once
// The areas a screen is divided into (ui/factory/families/Areas.h makes them). Their colours come
// from the application stylesheet's box classes (StyleAreaColoursByClass): what they hold
// inherits the text colour, and none of them has a style of its own (a script's own colour of
// the content area excepted: no class holds it).
//   WxControlContent        the content area: a vertically scrolling area holding the screen's
//                           panel (its main child) with the commit bar below it; Page Up and
//                           Page Down scroll it a page, Alt+arrows move through the history
//     WxAcc_ControlContent  in screen-reader mode: it does not scroll itself, the main panel of
//                           the accessible main window around it does
//   WxControlContext        the context line above the content: the screen's title, shortened
//                           with "..." to the line's width
//     WxAcc_ControlContext  in screen-reader mode: never shown (the title is the window's)
//   WxControlCommit         the commit bar: cancel and previous at the left, confirm, continue
//                           and next at the right; in screen-reader mode all at the left
#include <optional>
#include <string>
#include <string_view>

#include <wx/panel.h>

#include "ui/controls/WxPlatformControl.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlFrame.h"

class wxBoxSizer;
class wxSizerItem;

/// The content area of a screen: the screen's panel above its commit bar, scrolled vertically.
class WxControlContent : public WxControlScrolledFrame, public CommitBarHolder {
 public:
  // Made in the parent at the position; registers as the top screen's content area.
  WxControlContent(wxWindow* parent, const wxPoint& position);

  // CommitBarHolder
  WxPlatformControl* CommitBar() const override { return commitBar_; }
  // The commit bar registers itself when it is made.
  void SetCommitBar(WxPlatformControl* bar);
  // Forgets the main child or the commit bar; with neither left, the sizer goes.
  WxPlatformControl* ForgetChild(WxPlatformControl* child) override;

  // The background kind and colour of the screen (the content view's colour pair): kind 7 takes
  // the colour given (0x00BBGGRR), 4, 5 and any other kind an entry of the colour table.
  void SetBackground(int code, int value) override;
  void ApplyColours() override;
  // Made once there is a main child or a commit bar: the main child above the commit bar, both
  // as wide as the area; then the area is reset (top, line steps of 15 pixels, scaled).
  wxSizer* GetLayoutSizer() override;
  // A child that announces itself (the screen's panel) becomes the main child.
  void ArrangeChild(WxPlatformControl& child) override;
  // A new main child is a new screen: it shows its top (ShowTopOfNewScreen).
  WxPlatformControl* SetMainChild(WxPlatformControl* child) override;
  // After a layout that moved the content, the arrows over it are placed again.
  bool Layout() override;

  int BackgroundIndex() const { return backgroundIndex_; }

 protected:
  // The proportion of the main child: it fills the area.
  virtual int MainChildProportion() const { return 1; }
  // Puts the scrolling back at the top with its line steps and fits the size hints.
  virtual void ResetArea();
  // The window that scrolls for Page Up and Page Down.
  virtual WxControlScrolledFrame* ScrollingFrame() { return this; }

 private:
  void OnPageNotice(wxScrollWinEvent& event);
  void OnHistoryNotice(wxCommandEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);
  // Whether the control is still one of the area's children (a child may have ended).
  bool IsLiveChild(const WxPlatformControl* control) const;

  int backgroundIndex_;
  int textIndex_;
  std::optional<wxColour> ownBackground_;
  WxPlatformControl* commitBar_ = nullptr;
  wxBoxSizer* sizer_ = nullptr;
  wxRect laidOut_;
};

/// The content area in screen-reader mode: laid out at its full height inside the scrolling
/// main panel of the accessible main window.
class WxAcc_ControlContent final : public WxControlContent {
 public:
  using WxControlContent::WxControlContent;

 protected:
  int MainChildProportion() const override { return 0; }
  void ResetArea() override;
  WxControlScrolledFrame* ScrollingFrame() override;
};

/// The context line above the content: the screen's title in the large bold font.
class WxControlContext : public wxPanel, public WxPlatformControl {
 public:
  // Made hidden in the parent at (0, 0); registers as the top screen's context area.
  explicit WxControlContext(wxWindow* parent);

  bool PassesFontOn() const override { return m_inheritFont; }

  // The title label (chained: the context's text goes to it); colours applied.
  void SetTitleLabel(WxPlatformControl* label);
  WxPlatformControl* TitleLabel() const { return GetNextControl(); }

  // The stored text becomes three blanks and the text; the title is shown again.
  void SetText(std::string_view text) override;
  const std::string& StoredText() const { return text_; }
  void ApplyColours() override;
  // Made once: spacer, title, spacer, at least 38 pixels (scaled) high.
  wxSizer* GetLayoutSizer() override;
  // The view's alignment decides the spacers: 1 title at the left, 2 at the right.
  void FinishLayout() override;
  std::string ToolTipText() const override { return text_; }

 protected:
  // The alignment of the view (a label view's), else 0.
  int Alignment() const;
  // The stored text into the label, its lines shortened with "..." to the line's width.
  void RefreshTitle();

 private:
  void OnSize(wxSizeEvent& event);
  void OnColoursChanged(wxSysColourChangedEvent& event);

  std::string text_;
  wxBoxSizer* sizer_ = nullptr;
  wxSizerItem* leftSpacer_ = nullptr;
  wxSizerItem* rightSpacer_ = nullptr;
};

/// The context line in screen-reader mode: it stays hidden, the screen's title says it.
class WxAcc_ControlContext final : public WxControlContext {
 public:
  using WxControlContext::WxControlContext;
  void Show() override {}
  void SyncVisibility() override;
};

/// The commit bar at the bottom of the content area: two groups of buttons.
class WxControlCommit : public wxPanel, public WxPlatformControl {
 public:
  // Made in the parent at the position; registers with the parent when it is a content area.
  WxControlCommit(wxWindow* parent, const wxPoint& position);
  ~WxControlCommit() override;

  bool PassesFontOn() const override { return m_inheritFont; }

  void ApplyColours() override;
  // Made once: a margin, the left group, a stretch, the right group, a margin; every button not
  // placed yet is arranged.
  wxSizer* GetLayoutSizer() override;
  // By the button's command code (CommitBarSide); a child that runs no command is not placed.
  void ArrangeChild(WxPlatformControl& child) override;
  void FinishLayout() override;
  void EndControl() override;
  // A container: Tab passes through the bar to its buttons.
  bool IsVisibleInView() const override { return false; }

  wxBoxSizer* LeftGroup() const { return left_; }
  wxBoxSizer* RightGroup() const { return right_; }

 private:
  void EnsureSizer();
  void LeaveContent();
  void OnColoursChanged(wxSysColourChangedEvent& event);

  wxBoxSizer* sizer_ = nullptr;
  wxBoxSizer* left_ = nullptr;
  wxBoxSizer* right_ = nullptr;
  wxSize fittedTo_ = wxDefaultSize;  // the least size of the last fitting
};
