/*
 * Implements a screen's areas on library windows: a vertically scrolling content area that holds a
 * main child above a commit bar, a context line that shows a shortened title in a chained label,
 * and a commit bar that sorts buttons into a left and a right group. Each area builds its box
 * sizer lazily when the screen's layout calls GetLayoutSizer, and FinishLayout or ResetArea then
 * tunes it. The content area and the commit bar find each other through the control registry: the
 * bar registers when it is made and leaves when it ends or is destroyed. The content area drops
 * its sizer once neither child remains. Colours are recorded as table indexes, styled by
 * stylesheet class, and applied again when the system colours change.
 */
#include "ui/controls/areas/AreaControls.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/LabelViews.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/keys/KeyEvents.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/AreaRules.h"
#include "ui/rules/RowRules.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// These three sizes are design values: the content area's line step, the context line's least
// height, and the commit bar's side margins.
constexpr int kLineStep = 15;  // design pixels, scaled
constexpr int kContextHeight = 38;
constexpr int kCommitMargin = 15;

// A colour of the script (0x00BBGGRR).
wxColour ScriptColour(int value) {
  const Rgb rgb = RgbOfScriptValue(value);
  return wxColour(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

// --- WxControlContent ---------------------------------------------------------------------------

namespace {

// The content area's size until the screen's layout gives it its place: the library's default of
// 20 by 20 is lower than the vertical scroll bar can be, and the toolkit complains when it places
// the bar in it (the window is shown before its sizer ran).
wxSize InitialContentSize() {
  const LayoutMetrics metrics = Look().Metrics();
  return {metrics.ContentWidth(), metrics.ScreenAreaHeight() / 2};
}

}  // namespace

WxControlContent::WxControlContent(wxWindow* parent, const wxPoint& position)
    : WxControlScrolledFrame(parent, position, InitialContentSize(),
                             wxVSCROLL | wxBORDER_NONE | wxWANTS_CHARS, "Content"),
      backgroundIndex_(colour::kContentBackground),
      textIndex_(colour::kText) {
  // The area registers only when a top screen exists; without one, nothing registers it.
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->SetContentArea(this);
  // The keyboard's notices arrive queued: page steps (without an orientation of their own) and
  // history moves.
  Bind(wxEVT_SCROLLWIN_PAGEUP, &WxControlContent::OnPageNotice, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &WxControlContent::OnPageNotice, this);
  Bind(EVT_HISTORY_NOTICE, &WxControlContent::OnHistoryNotice, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContent::OnColoursChanged, this);
  // Colours are applied at construction so the area has them before its first paint; later changes
  // arrive through SetBackground and the system-colour event.
  ApplyColours();
}

void WxControlContent::SetCommitBar(WxPlatformControl* bar) {
  commitBar_ = bar;
  // The bar joins the sizer only when the sizer already exists and the bar's window is not yet in
  // a sizer; otherwise GetLayoutSizer adds it later, so the bar is never added twice.
  if (sizer_ != nullptr && bar != nullptr && bar->GetWindow() != nullptr &&
      bar->GetWindow()->GetContainingSizer() == nullptr)
    sizer_->Add(bar->GetWindow(), 0, wxEXPAND);
}

WxPlatformControl* WxControlContent::ForgetChild(WxPlatformControl* child) {
  WxPlatformControl* previous = WxControlFrame::ForgetChild(child);
  // A commit bar passed in is cleared here as well, so either kind of child may be forgotten
  // through this method.
  if (child != nullptr && child == commitBar_) commitBar_ = nullptr;
  // sizer_ is cleared before SetSizer deletes the old sizer, so the next GetLayoutSizer builds a
  // fresh one; while one child remains, the sizer stays.
  if (MainChild() == nullptr && commitBar_ == nullptr && sizer_ != nullptr) {
    // The windows still in it leave it; the sizer goes with SetSizer.
    sizer_ = nullptr;
    wxScrolledWindow::SetSizer(nullptr, true);
  }
  return previous;
}

void WxControlContent::SetBackground(int code, int value) {
  // The own kind carries a colour of its own; every other kind maps to a table entry, so switching
  // back first removes the window's own colour.
  if (code == kOwnBackgroundKind) {
    ownBackground_ = ScriptColour(value);
  } else {
    // The script's own colour was the window's own style: it goes, the class shows again.
    if (ownBackground_) SetBackgroundColour(wxNullColour);
    ownBackground_.reset();
    backgroundIndex_ = ContentBackgroundEntry(code);
  }
  // Both branches end here, so the area repaints in its new background at once.
  ApplyColours();
  Refresh();
}

// The colours of the table come from the stylesheet's classes; a script's own colour has none
// and stays the window's own.
void WxControlContent::ApplyColours() {
  // With an own colour, the recorded background index keeps its old value and the class gets the
  // library default background; the own colour is set last, over it.
  if (ownBackground_) {
    RecordColourIndexes(textIndex_, BackgroundColourIndex());
    StyleAreaColoursByClass(*this, textIndex_, colour::kLibraryDefault);
    SetBackgroundColour(*ownBackground_);
  } else {
    RecordColourIndexes(textIndex_, backgroundIndex_);
    StyleAreaColoursByClass(*this, textIndex_, backgroundIndex_);
  }
}

// Compares identities against the controls registered for the current child windows; an ended
// control has no window among them, and the pointer is only compared, never followed.
bool WxControlContent::IsLiveChild(const WxPlatformControl* control) const {
  if (control == nullptr) return false;
  for (const wxWindow* child : GetChildren())
    if (control_registry::ControlOf(child) == control) return true;
  return false;
}

void WxControlContent::ArrangeChild(WxPlatformControl& child) {
  // The commit bar and controls without a window never become the main child.
  if (&child == commitBar_ || child.GetWindow() == nullptr) return;
  // The first announcing child, or one that replaces a main child that has ended, takes the
  // main-child place; while the main child lives, later children are not put in the sizer.
  if (MainChild() == nullptr || !IsLiveChild(MainChild())) {
    WxControlFrame::ForgetChild(MainChild());
    SetMainChild(&child);
  }
  // Index 0 keeps the main child above the commit bar, which is added at the end.
  if (sizer_ != nullptr && &child == MainChild() &&
      child.GetWindow()->GetContainingSizer() == nullptr)
    sizer_->Insert(0, child.GetWindow(), MainChildProportion(), wxEXPAND);
}

WxPlatformControl* WxControlContent::SetMainChild(WxPlatformControl* child) {
  WxPlatformControl* previous = WxControlScrolledFrame::SetMainChild(child);
  // Setting the same child again does not scroll; a different one jumps to the top of the new
  // screen.
  if (child != nullptr && child != previous) {
    if (WxControlScrolledFrame* frame = ScrollingFrame()) frame->ShowTopOfNewScreen();
  }
  return previous;
}

wxSizer* WxControlContent::GetLayoutSizer() {
  // Children that ended meanwhile (a screen replaced by the next) are forgotten first.
  if (MainChild() != nullptr && !IsLiveChild(MainChild())) ForgetChild(MainChild());
  if (commitBar_ != nullptr && !IsLiveChild(commitBar_)) ForgetChild(commitBar_);
  // Without a main child, the first registered child window other than the commit bar becomes the
  // main child, in the library's child order.
  if (MainChild() == nullptr) {
    for (wxWindow* window : GetChildren()) {
      WxPlatformControl* child = control_registry::ControlOf(window);
      if (child != nullptr && child != commitBar_) {
        SetMainChild(child);
        break;
      }
    }
  }
  // With nothing to lay out, no sizer is made and callers get null.
  if (MainChild() == nullptr && commitBar_ == nullptr) return nullptr;
  // Whether the sizer is new decides the reset below, so the scroll position and line steps are
  // reset only when the sizer is built, not at every layout.
  const bool made = sizer_ == nullptr;
  if (made) {
    sizer_ = new wxBoxSizer(wxVERTICAL);
    wxScrolledWindow::SetSizer(sizer_);
  }
  wxWindow* main = MainChild() != nullptr ? MainChild()->GetWindow() : nullptr;
  // Each window is added only when no sizer holds it yet, so it stays in the sizer once across
  // repeated layouts.
  if (main != nullptr && main->GetContainingSizer() == nullptr)
    sizer_->Insert(0, main, MainChildProportion(), wxEXPAND);
  wxWindow* bar = commitBar_ != nullptr ? commitBar_->GetWindow() : nullptr;
  if (bar != nullptr && bar->GetContainingSizer() == nullptr) sizer_->Add(bar, 0, wxEXPAND);
  if (made) ResetArea();
  return sizer_;
}

void WxControlContent::ResetArea() {
  // A horizontal rate of 0 leaves the area without horizontal scrolling; the vertical line step is
  // kLineStep after scaling.
  SetScrollRates(0, ScaledSize(kLineStep));
  Scroll(0, 0);
  // The area's minimum width is its content's; its height is the window's, the rest scrolls.
  SetMinClientSize(wxSize(sizer_->CalcMin().GetWidth(), -1));
}

bool WxControlContent::Layout() {
  const bool laidOut = WxControlScrolledFrame::Layout();
  const wxWindow* main =
      MainChild() != nullptr && IsLiveChild(MainChild()) ? MainChild()->GetWindow() : nullptr;
  // The snapshot pairs the main child's position with the virtual size; the arrows are placed
  // again only after a layout that moved the content or changed its size.
  const wxRect now(main != nullptr ? main->GetRect().GetPosition() : wxPoint(), GetVirtualSize());
  if (now != laidOut_) {
    laidOut_ = now;
    WxControlArrow::PlaceShownArrows();
  }
  return laidOut;
}

void WxControlContent::OnPageNotice(wxScrollWinEvent& event) {
  // The scroll bar's own page steps carry their orientation: the library handles them.
  if (event.GetOrientation() == wxHORIZONTAL || event.GetOrientation() == wxVERTICAL) {
    event.Skip();
    return;
  }
  WxControlScrolledFrame* frame = ScrollingFrame();
  if (frame == nullptr) return;
  // The target is clamped between 0 and the end that the virtual and client heights allow, so
  // paging never passes either end of the content; the page is at least 1.
  const int page = std::max(1, frame->GetClientSize().GetHeight());
  const int end =
      std::max(0, frame->GetVirtualSize().GetHeight() - frame->GetClientSize().GetHeight());
  const int top = frame->GetViewStart().y;
  const int step = event.GetEventType() == wxEVT_SCROLLWIN_PAGEUP ? -page : page;
  frame->Scroll(-1, std::clamp(top + step, 0, end));
}

void WxControlContent::OnHistoryNotice(wxCommandEvent& event) {
  // Without a view, the notice is dropped.
  BaseView* view = GetView();
  if (view == nullptr) return;
  // HistoryDirection reads the notice's value and may consult the view's KeyDown for a step; a
  // result of 0 means no move.
  const int direction =
      HistoryDirection(event.GetInt(), [view](int step) { return view->KeyDown(step); });
  if (direction != 0) {
    // A move that did not happen leaves the screen as it is.
    [[maybe_unused]] const bool moved = view->Navigate(static_cast<HistoryStep>(direction));
  }
}

void WxControlContent::OnColoursChanged(wxSysColourChangedEvent& event) {
  ApplyColours();
  Refresh();
  // Skip lets other handlers of the system-colour change run as well.
  event.Skip();
}

// --- WxAcc_ControlContent -----------------------------------------------------------------------

WxControlScrolledFrame* WxAcc_ControlContent::ScrollingFrame() {
  // In screen-reader mode, the parent's control is the scrolling frame; a parent that is not one
  // yields null, and paging and the reset then leave the frame alone.
  return dynamic_cast<WxControlScrolledFrame*>(control_registry::ControlOf(GetParent()));
}

// The area takes its whole height; the main panel around it scrolls.
void WxAcc_ControlContent::ResetArea() {
  // The area does not scroll, and its size hints follow its sizer so it takes its full content
  // height; the frame around it takes the line steps and starts at the top.
  SetScrollRates(0, 0);
  if (wxSizer* sizer = wxScrolledWindow::GetSizer()) sizer->SetSizeHints(this);
  if (WxControlScrolledFrame* frame = ScrollingFrame()) {
    frame->SetScrollRates(0, ScaledSize(kLineStep));
    frame->Scroll(0, 0);
    frame->FinishLayout();
  }
}

// --- WxControlContext ---------------------------------------------------------------------------

WxControlContext::WxControlContext(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(0, 0), wxWANTS_CHARS, "Context"),
      WxPlatformControl(this, true) {
  // As with the content area, the context line registers only when a top screen exists.
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->SetContextArea(this);
  Bind(wxEVT_SIZE, &WxControlContext::OnSize, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContext::OnColoursChanged, this);
  ApplyColours();
}

void WxControlContext::SetTitleLabel(WxPlatformControl* label) {
  if (label == nullptr) return;
  // Chaining makes TitleLabel return the label; a label offered after one is already chained is
  // not chained.
  SetNextControl(label);
  // Colours are applied again so the new label takes the highlight and selected-text entries.
  ApplyColours();
  // Index 1 puts the title between the two spacers when the sizer was built before the label
  // arrived.
  if (sizer_ != nullptr && label->GetWindow() != nullptr &&
      label->GetWindow()->GetContainingSizer() == nullptr)
    sizer_->Insert(1, label->GetWindow(), 1, wxEXPAND);
}

void WxControlContext::ApplyColours() {
  // The text index keeps its value; only the background is recorded as the menu entry.
  RecordColourIndexes(TextColourIndex(), colour::kMenuBackground);
  StyleAreaColoursByClass(*this, colour::kLibraryDefault, colour::kMenuBackground);
  if (WxPlatformControl* label = TitleLabel()) {
    label->SetBackgroundColourIndex(colour::kHighlight);
    label->SetTextColourIndex(colour::kSelectedTaskText);
  }
}

void WxControlContext::SetText(std::string_view text) {
  // The full stored text becomes the tool tip, while the label may show a version shortened to the
  // width.
  text_ = ContextTitleText(text);
  wxPanel::SetToolTip(ToWx(text_));
  RefreshTitle();
  // FinishLayout sets the spacers again for the view's current alignment.
  FinishLayout();
}

int WxControlContext::Alignment() const {
  // Only label views carry an alignment; any other view, or none, counts as 0.
  const auto* label = dynamic_cast<const LabelView*>(GetView());
  return label != nullptr ? label->RightAlign() : 0;
}

void WxControlContext::RefreshTitle() {
  WxPlatformControl* label = TitleLabel();
  wxWindow* window = label != nullptr ? label->GetWindow() : nullptr;
  if (window == nullptr) return;
  // The width available to the title follows from the client width and the alignment.
  const int width = ContextTitleWidth(GetClientSize().GetWidth(), Alignment());
  const wxFont font = window->GetFont();
  const std::string shown = ShortenLines(text_, width, [window, &font](std::string_view line) {
    int w = 0;
    int h = 0;
    // Each line is measured in pixels in the label's own font; the height is not used.
    window->GetTextExtent(ToWx(line), &w, &h, nullptr, nullptr, &font);
    return w;
  });
  label->SetText(shown);
}

wxSizer* WxControlContext::GetLayoutSizer() {
  // The sizer is built once; later calls return the same one.
  if (sizer_ != nullptr) return sizer_;
  sizer_ = new wxBoxSizer(wxHORIZONTAL);
  sizer_->SetMinSize(0, ScaledSize(kContextHeight));
  // Two stretching spacers of 10 by 10 sit around the title; FinishLayout sets their proportions
  // from the alignment.
  leftSpacer_ = sizer_->Add(10, 10, 1);
  wxWindow* title = TitleLabel() != nullptr ? TitleLabel()->GetWindow() : nullptr;
  // A title label chained after this point is inserted by SetTitleLabel at index 1.
  if (title != nullptr) sizer_->Add(title, 1, wxEXPAND);
  rightSpacer_ = sizer_->Add(10, 10, 1);
  SetSizer(sizer_);
  return sizer_;
}

void WxControlContext::FinishLayout() {
  // Before the sizer exists there are no spacers to adjust.
  if (leftSpacer_ == nullptr || rightSpacer_ == nullptr) return;
  const auto [left, right] = ContextSpacerProportions(Alignment());
  leftSpacer_->SetProportion(left);
  rightSpacer_->SetProportion(right);
  Layout();
}

void WxControlContext::OnSize(wxSizeEvent& event) {
  // Skip lets the library's own size handling run; the title is then shortened again for the new
  // width.
  event.Skip();
  RefreshTitle();
}

void WxControlContext::OnColoursChanged(wxSysColourChangedEvent& event) {
  ApplyColours();
  Refresh();
  event.Skip();
}

void WxAcc_ControlContext::SyncVisibility() {
  // The panel is hidden through wxPanel directly, and the empty Show keeps it hidden whatever its
  // view says.
  if (IsShown()) wxPanel::Hide();
}

// --- WxControlCommit ----------------------------------------------------------------------------

WxControlCommit::WxControlCommit(wxWindow* parent, const wxPoint& position)
    : wxPanel(parent, wxID_ANY, position, wxDefaultSize, wxWANTS_CHARS, "Commitbar"),
      WxPlatformControl(this, true) {
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlCommit::OnColoursChanged, this);
  ApplyColours();
  // The bar registers only when its parent is a content area; a bar in any other parent is known
  // to no content area.
  if (auto* content = dynamic_cast<WxControlContent*>(control_registry::ControlOf(parent)))
    content->SetCommitBar(this);
}

// The destructor also leaves the content area, because deleting the window ends the control
// without EndControl.
WxControlCommit::~WxControlCommit() { LeaveContent(); }

void WxControlCommit::EndControl() {
  // The content area forgets the bar before the base ending steps run.
  LeaveContent();
  WxPlatformControl::EndControl();
}

// The content area forgets the bar; an area that is itself going has left the registry already.
void WxControlCommit::LeaveContent() {
  auto* content = dynamic_cast<WxControlContent*>(control_registry::ControlOf(GetParent()));
  // The content area forgets the bar only when this bar is the one it holds, so a bar that was
  // replaced does not clear its successor.
  if (content != nullptr && content->CommitBar() == this) content->ForgetChild(this);
}

void WxControlCommit::ApplyColours() {
  RecordColourIndexes(colour::kCommitText, colour::kCommitBackground);
  StyleAreaColoursByClass(*this, colour::kCommitText, colour::kCommitBackground);
}

void WxControlCommit::EnsureSizer() {
  if (sizer_ != nullptr) return;
  sizer_ = new wxBoxSizer(wxHORIZONTAL);
  left_ = new wxBoxSizer(wxHORIZONTAL);
  right_ = new wxBoxSizer(wxHORIZONTAL);
  sizer_->AddSpacer(kCommitMargin);
  sizer_->Add(left_, 0, wxALIGN_CENTER_VERTICAL);
  // The stretching spacer pushes the right group to the right edge, with a kCommitMargin margin at
  // each side.
  sizer_->Add(10, 10, 1);
  sizer_->Add(right_, 0, wxALIGN_CENTER_VERTICAL);
  sizer_->AddSpacer(kCommitMargin);
  SetSizer(sizer_);
}

wxSizer* WxControlCommit::GetLayoutSizer() {
  EnsureSizer();
  for (wxWindow* window : GetChildren()) {
    // Windows already in a sizer are skipped, so each button is arranged once.
    if (window->GetContainingSizer() != nullptr) continue;
    if (WxPlatformControl* child = control_registry::ControlOf(window)) ArrangeChild(*child);
  }
  return sizer_;
}

void WxControlCommit::ArrangeChild(WxPlatformControl& child) {
  wxWindow* window = child.GetWindow();
  // Only the bar's direct children that no sizer holds yet are arranged.
  if (window == nullptr || window->GetParent() != this || window->GetContainingSizer() != nullptr)
    return;
  EnsureSizer();
  const auto* button = dynamic_cast<const CommandButton*>(&child);
  // Only command buttons are placed; their side depends on the command code and on screen-reader
  // mode.
  const CommitSide side = button != nullptr
                              ? CommitBarSide(button->CommandCode(), ScreenReaderModeFlag())
                              : CommitSide::kNotPlaced;
  // A child whose side is kNotPlaced stays outside both groups.
  if (side == CommitSide::kLeft) left_->Add(window, 0, wxALIGN_CENTER_VERTICAL);
  if (side == CommitSide::kRight) right_->Add(window, 0, wxALIGN_CENTER_VERTICAL);
}

// Fitting makes the bar as narrow as its buttons and the content area widens it again: done at
// every layout of the screen, the bar and its right-hand buttons moved and were painted twice at
// each switch. It is fitted again when its buttons ask another least size.
void WxControlCommit::FinishLayout() {
  if (sizer_ == nullptr) return;
  const wxSize least = sizer_->GetMinSize();
  // For example, buttons asking 300 by 40 fit the bar once; after a new button raises the least
  // size to 380 by 40, that size differs from fittedTo_ and the bar is fitted again.
  if (least == fittedTo_) return;
  fittedTo_ = least;
  sizer_->SetSizeHints(this);
}

void WxControlCommit::OnColoursChanged(wxSysColourChangedEvent& event) {
  ApplyColours();
  Refresh();
  event.Skip();
}
