#include "ui/screens/Bars.h"

#include <algorithm>
#include <utility>

#include <wx/sizer.h>

#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/AreaRules.h"
#include "ui/screens/MainWindows.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// The least room between two buttons of a toolbar line (design pixels).
constexpr int kButtonGap = 4;

// Calls `place` for every child window of the control's window that is a control and that no
// sizer holds yet, in the children's order.
template <typename Place>
void ForUnplacedChildren(wxWindow& window, Place place) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->GetContainingSizer() != nullptr) continue;
    if (control_registry::ControlOf(child) == nullptr) continue;
    place(*child);
  }
}

}  // namespace

// --- WxControlToolbar
// ------------------------------------------------------------------------------

WxControlToolbar::WxControlToolbar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(0, 0), wxTAB_TRAVERSAL | wxWANTS_CHARS,
              "Toolbar"),
      WxPlatformControl(this, true),
      sizer_(new wxBoxSizer(wxVERTICAL)) {
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->SetToolbar(this);
  SetBackgroundColourIndex(colour::kToolbarBackground);
  SetTextColourIndex(colour::kToolbarText);
  sizer_->SetMinSize(wxSize(-1, Look().Metrics().BarHeight()));
  SetSizer(sizer_);
  // Made at size 0, the library took that for the panel's minimum, and the main window's
  // vertical sizer gave the bar no height at all: its height is its sizer's, its width the
  // column's.
  SetMinSize(wxSize(0, wxDefaultCoord));
  Bind(wxEVT_SIZE, &WxControlToolbar::OnSize, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlToolbar::OnColoursChanged, this);
}

wxSizer* WxControlToolbar::GetLayoutSizer() {
  PlaceChildren();
  return sizer_;
}

void WxControlToolbar::ArrangeChild(WxPlatformControl& child) {
  if (wxWindow* window = child.GetWindow();
      window != nullptr && window->GetContainingSizer() == nullptr)
    Place(*window);
}

std::string WxControlToolbar::GetAccessibleName() {
  return std::string(AreaReadName(WxPlatformControl::GetAccessibleName()));
}

WxAcc_ControlToolbar::WxAcc_ControlToolbar(wxWindow* parent)
    : WxControlToolbar(
          dynamic_cast<WxAcc_ControlMainPanel*>(parent) != nullptr ? parent->GetParent() : parent) {
}

// A button joins the lines when it shows.
void WxControlToolbar::Place(wxWindow& child) {
  if (std::ranges::find(buttons_, &child) != buttons_.end()) return;
  buttons_.push_back(&child);
  ArrangeLines();
}

void WxControlToolbar::PlaceChildren() {
  for (wxWindow* child : GetChildren())
    if (control_registry::ControlOf(child) != nullptr) Place(*child);
}

void WxControlToolbar::FinishLayout() { ArrangeLines(); }

void WxControlToolbar::RemoveChild(wxWindowBase* child) {
  std::erase(buttons_, child);
  if (std::ranges::find(lineButtons_, child) != lineButtons_.end()) {
    std::erase(lineButtons_, child);
    lines_.clear();  // the lines are made again at the next layout
  }
  wxPanel::RemoveChild(child);
}

// Buttons spread over the width of their line: a stretching space before every one but the first
// of a line, each centred across it; every line at least the bar's height.
bool WxControlToolbar::ArrangeLines() {
  std::vector<wxWindow*> shown;
  std::vector<int> widths;
  for (wxWindow* button : buttons_) {
    const WxPlatformControl* control = control_registry::ControlOf(button);
    const bool visible = control != nullptr && control->GetView() != nullptr
                             ? control->IsViewShown()
                             : button->IsShown();
    if (!visible) continue;
    shown.push_back(button);
    widths.push_back(button->GetBestSize().GetWidth());
  }
  const int barWidth = GetClientSize().GetWidth();
  const LayoutMetrics& metrics = Look().Metrics();
  std::vector<int> lines = ToolbarLines(widths, barWidth > 0 ? barWidth : metrics.ContentWidth(),
                                        metrics.ScaledSize(kButtonGap));
  if (lines == lines_ && shown == lineButtons_) return false;
  for (wxWindow* button : buttons_)
    if (wxSizer* holder = button->GetContainingSizer()) holder->Detach(button);
  sizer_->Clear(false);
  std::size_t next = 0;
  for (const int count : lines) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->SetMinSize(wxSize(-1, metrics.BarHeight()));
    for (int i = 0; i < count; ++i) {
      if (i > 0) line->AddStretchSpacer();
      line->Add(shown[next++], 0, wxALIGN_CENTER_VERTICAL);
    }
    sizer_->Add(line, 0, wxEXPAND);
  }
  lines_ = std::move(lines);
  lineButtons_ = std::move(shown);
  return true;
}

void WxControlToolbar::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!ArrangeLines()) return;
  // The bar asks another height now: the window around it places it again.
  CallAfter([this] {
    if (wxWindow* parent = GetParent()) parent->Layout();
  });
}

void WxControlToolbar::OnColoursChanged(wxSysColourChangedEvent& event) {
  SetBackgroundColourIndex(BackgroundColourIndex());
  SetTextColourIndex(TextColourIndex());
  Refresh();
  event.Skip();  // the buttons hear it after the bar
}

// --- WxControlPanel
// --------------------------------------------------------------------------------

WxControlPanel::WxControlPanel(WxPlatformControl& parent, const wxPoint& position)
    : FontInheritingWindow<wxPanel>(parent.GetWindow(), wxID_ANY, position, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxWANTS_CHARS, "panel"),
      WxPlatformControl(this, true),
      sizer_(new wxBoxSizer(wxVERTICAL)) {
  SetSizer(sizer_);
  if (auto* frame = dynamic_cast<WxControlFrame*>(&parent)) frame->SetMainChild(this);
  Bind(wxEVT_SIZE, &WxControlPanel::OnSize, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlPanel::OnColoursChanged, this);
}

// The toolkit's own default would be the theme's window colour, which rows and labels made in
// the panel would copy and paint under the program's colours.
wxVisualAttributes WxControlPanel::GetDefaultAttributes() const {
  wxVisualAttributes attributes = FontInheritingWindow<wxPanel>::GetDefaultAttributes();
  if (const wxWindow* parent = GetParent()) {
    attributes.colBg = parent->GetBackgroundColour();
    attributes.colFg = parent->GetForegroundColour();
  }
  return attributes;
}

void WxControlPanel::OnColoursChanged(wxSysColourChangedEvent& event) {
  if (TextColourIndex() != colour::kLibraryDefault) SetTextColourIndex(TextColourIndex());
  if (BackgroundColourIndex() != colour::kLibraryDefault)
    SetBackgroundColourIndex(BackgroundColourIndex());
  Refresh();
  event.Skip();  // the windows inside hear it after the panel
}

void WxControlPanel::OnSize(wxSizeEvent& event) {
  if (sizes_.Changes(GetSize(), GetClientSize())) event.Skip();
}

wxSizer* WxControlPanel::GetLayoutSizer() {
  PlaceChildren();
  return sizer_;
}

void WxControlPanel::ArrangeChild(WxPlatformControl& child) {
  if (wxWindow* window = child.GetWindow();
      window != nullptr && window->GetContainingSizer() == nullptr)
    sizer_->Add(window, 0, wxEXPAND);
}

void WxControlPanel::PlaceChildren() {
  ForUnplacedChildren(*this, [this](wxWindow& child) { sizer_->Add(&child, 0, wxEXPAND); });
}

void WxControlPanel::Show() {
  if (const WxPlatformControl* following = control_registry::ControlOfNextSibling(this)) {
    if (following->TextColourIndex() != colour::kLibraryDefault)
      SetTextColourIndex(following->TextColourIndex());
    if (following->BackgroundColourIndex() != colour::kLibraryDefault)
      SetBackgroundColourIndex(following->BackgroundColourIndex());
  }
  WxPlatformControl::Show();
}

void WxControlPanel::EndControl() {
  // The parent as it is now: a parent that went already took this panel's window along.
  if (auto* frame = dynamic_cast<WxControlFrame*>(control_registry::ControlOf(GetParent())))
    frame->ForgetChild(this);
  WxPlatformControl::EndControl();
}

// --- WindowlessPanel
// -------------------------------------------------------------------------------

WindowlessPanel::WindowlessPanel(WxControlFrame& parent)
    : WxPlatformControl(nullptr, false), parent_(&parent) {
  parent.SetMainChild(this);
}

void WindowlessPanel::EndControl() {
  if (WxControlFrame* parent = std::exchange(parent_, nullptr);
      parent != nullptr && parent->MainChild() == this)
    parent->ForgetChild(this);
  WxPlatformControl::EndControl();
}
