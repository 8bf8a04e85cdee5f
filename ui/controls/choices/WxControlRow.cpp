#include "ui/controls/choices/WxControlRow.h"

#include <algorithm>
#include <utility>

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/choices/PlanSizers.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/StyleSheet.h"

namespace {

// The width in columns and the kind of the extra label in front of a row's input.
constexpr int kExtraLabelColumns = 60;
constexpr int kExtraLabelKind = 2;

// The child windows that have a control, in window order.
std::vector<std::pair<wxWindow*, WxPlatformControl*>> ChildControls(wxWindow& window) {
  std::vector<std::pair<wxWindow*, WxPlatformControl*>> children;
  for (wxWindow* child : window.GetChildren())
    if (WxPlatformControl* control = control_registry::ControlOf(child))
      children.emplace_back(child, control);
  return children;
}

// The width a row takes at least: the content width, but no more than the content area it
// stands in shows. The metric counts the frame border that the task list and the content share
// where the toolkit draws one; here the content's column is that pixel narrower, and a row of
// the metric's width would end right of what the area shows.
int RowWidth(const wxWindow& row) {
  const int width = Look().Metrics().ContentWidth();
  for (const wxWindow* window = row.GetParent(); window != nullptr; window = window->GetParent()) {
    if (dynamic_cast<const WxControlContent*>(window) == nullptr) continue;
    const int shown = window->GetClientSize().GetWidth();
    return shown > width / 2 ? std::min(width, shown) : width;
  }
  return width;
}

// What a label keeps free before the next child on its line: a few design pixels, and at least
// a twentieth of its room, as the toolkit draws a text up to a few percent wider than the library
// measures it at some font sizes.
constexpr int kLabelGap = 3;
constexpr int kLabelRoomShare = 20;

// A label without a wrap width wraps before the next child that stands on its line: a text in a
// larger font than the grid was drawn for would otherwise push that child out of its column.
void LimitLabelsToTheirLine(const std::vector<std::pair<wxWindow*, WxPlatformControl*>>& children) {
  const int gap = Look().Metrics().ScaledSize(kLabelGap);
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* label = dynamic_cast<WxControlLabelBase*>(children[i].second);
    if (label == nullptr || label->WrapWidth() > 0 || label->TextAlignment() == wxALIGN_RIGHT)
      continue;
    const wxPoint at = children[i].first->GetPosition();
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const wxPoint next = children[j].first->GetPosition();
      if (next.y != at.y) break;
      if (next.x <= at.x) continue;
      const int room = next.x - at.x;
      label->LimitRoom(std::max(1, room - std::max(gap, room / kLabelRoomShare)));
      break;
    }
  }
}

}  // namespace

PlannedChild PlannedChildOf(WxPlatformControl& child, int number) {
  PlannedChild planned;
  planned.window = number;
  if (wxWindow* window = child.GetWindow()) {
    planned.position = {window->GetPosition().x, window->GetPosition().y};
    planned.width = window->GetSize().GetWidth();
  }
  planned.rightAligned = child.TextAlignment() == wxALIGN_RIGHT;
  planned.stretched = child.IsStretchedInRow();
  planned.inputKind = child.GetInputKind();
  planned.hasFrame = child.HasFrame();
  return planned;
}

// --- WxControlGroup
// --------------------------------------------------------------------------------

WxControlGroup::WxControlGroup(wxWindow* parent, const wxPoint& position)
    : StyledWindow<wxPanel>({}, parent, wxID_ANY, position, wxDefaultSize, 0),
      WxPlatformControl(this, true) {
  if (const std::optional<wxFont> font = InheritedFont(*parent)) wxWindowBase::SetFont(*font);
  ApplyColours();
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlGroup::OnColoursChanged, this);
}

wxSizer* WxControlGroup::GetLayoutSizer() {
  if (wxSizer* sizer = wxPanel::GetSizer()) return sizer;
  planner_ = GroupPlanner();
  windows_.clear();
  arranging_ = true;
  for (const auto& [window, control] : ChildControls(*this)) ArrangeChild(*control);
  arranging_ = false;
  wxSizer* sizer = BuildPlanSizers(planner_.Plan(), windows_);
  wxPanel::SetSizer(sizer);
  return sizer;
}

void WxControlGroup::ArrangeChild(WxPlatformControl& child) {
  if (!arranging_ || child.GetWindow() == nullptr) return;
  windows_.push_back(child.GetWindow());
  planner_.Arrange(PlannedChildOf(child, static_cast<int>(windows_.size()) - 1));
}

void WxControlGroup::FinishLayout() {
  if (wxSizer* sizer = wxPanel::GetSizer()) sizer->SetSizeHints(this);
}

void WxControlGroup::ApplyColours() {
  KeepTextColour(*this, ParentForeground(*this));
  StyleBoxBackgroundByClass(*this, -1, ParentBackground(*this));
}

void WxControlGroup::OnColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  ApplyColours();
  Refresh();
}

// --- WxControlRadioGroup
// ---------------------------------------------------------------------------

WxControlRadioGroup::WxControlRadioGroup(wxWindow* parent, const wxPoint& position)
    : WxControlGroup(parent, position) {
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (WxControlRadio* selected = SelectedRadio()) selected->wxRadioButton::SetFocus();
  });
}

WxControlRadio* WxControlRadioGroup::SelectedRadio() const {
  WxControlRadio* selected = nullptr;
  for (wxWindow* child : GetChildren()) {
    auto* radio = dynamic_cast<WxControlRadio*>(child);
    if (radio != nullptr && radio->IsSelectedItem()) selected = radio;
  }
  return selected;
}

void WxControlRadioGroup::OnChar(wxKeyEvent& event) {
  if (WxControlRadio* selected = SelectedRadio()) {
    selected->OnChar(event);
    return;
  }
  event.Skip();
}

// --- WxControlRow
// ----------------------------------------------------------------------------------

namespace {

// The script's own colour: no class holds it.
constexpr int kOwnColourCode = 7;

bool HasOwnColour(int colourCode) {
  return colourCode == kOwnColourCode && !RowBackgroundEntry(colourCode);
}

std::vector<std::string> RowClasses(int colourCode) {
  std::vector<std::string> classes;
  if (GetStandardFont().IsOk()) classes.emplace_back(BoxFontClass(StandardFont::kStandard));
  const int entry = WxControlRow::BackgroundEntry(colourCode, colour::kLibraryDefault);
  if (std::string background = BoxBackgroundClass(entry); !background.empty())
    classes.push_back(std::move(background));
  return classes;
}

}  // namespace

WxControlRow::WxControlRow(wxWindow* parent, const wxPoint& position, int minimumHeight,
                           int colourCode, int colourValue)
    : StyledWindow<wxPanel>(RowClasses(colourCode), parent, wxID_ANY, position, wxSize(0, 0),
                            wxWANTS_CHARS),
      WxPlatformControl(this, true),
      minimumHeight_(minimumHeight),
      colourCode_(colourCode),
      colourValue_(colourValue) {
  // A row only holds: the panel it stands on, given the focus, passes it to what the rows hold,
  // never to a row holding only a heading, of which a screen reader would say nothing.
  m_container.DisableSelfFocus();
  ApplyColours();
  ApplyFont();
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlRow::OnColoursChanged, this);
  Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent&) { ApplyFont(); });
}

void WxControlRow::ApplyFont() {
  if (const wxFont& font = GetStandardFont(); font.IsOk())
    StyleBoxFontByClass(*this, StandardFont::kStandard, font);
}

int WxControlRow::BackgroundEntry(int colourCode, int entry) {
  if (const std::optional<int> rowEntry = RowBackgroundEntry(colourCode))
    return GetColour(*rowEntry).IsOk() ? *rowEntry : -1;
  if (colourCode == kOwnColourCode) return -1;
  return entry != colour::kLibraryDefault && GetColour(entry).IsOk() ? entry : -1;
}

wxColour WxControlRow::Background(int colourCode, int colourValue, int entry,
                                  const wxWindow& parent) {
  wxColour background;
  if (const std::optional<int> rowEntry = RowBackgroundEntry(colourCode)) {
    background = GetColour(*rowEntry);
  } else if (colourCode == 7) {
    const Rgb rgb = RgbOfScriptValue(colourValue);
    background = wxColour(rgb.red, rgb.green, rgb.blue);
  } else if (entry != colour::kLibraryDefault) {
    background = GetColour(entry);
  }
  return background.IsOk() ? background : parent.GetBackgroundColour();
}

void WxControlRow::ApplyColours() {
  KeepTextColour(*this, ParentForeground(*this));
  const wxWindow& parent = GetParent() != nullptr ? *GetParent() : *this;
  const wxColour shown = Background(colourCode_, colourValue_, BackgroundColourIndex(), parent);
  if (HasOwnColour(colourCode_)) {
    SetBackgroundColour(shown);
    return;
  }
  StyleBoxBackgroundByClass(*this, BackgroundEntry(colourCode_, BackgroundColourIndex()), shown);
}

void WxControlRow::OnColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  ApplyColours();
  Refresh();
}

void WxControlRow::Hide() {
  const wxSize client = GetClientSize();
  if (IsShownOnScreen() && client.GetWidth() > 0 && client.GetHeight() > 0)
    RepaintOnTopScreen(*this);
  WxPlatformControl::Hide();
}

void WxControlRow::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  if (IsShownOnScreen() && width != 0 && height != 0) {
    const wxPoint old = GetPosition();
    const bool allowMinusOne = (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) != 0;
    const wxPoint target(x == wxDefaultCoord && !allowMinusOne ? old.x : x,
                         y == wxDefaultCoord && !allowMinusOne ? old.y : y);
    if (target != old) RepaintOnTopScreen(*this);
  }
  wxPanel::DoSetSize(x, y, width, height, sizeFlags);
}

PlannedChild WxControlRow::Planned(WxPlatformControl& child) {
  wxWindow* window = child.GetWindow();
  std::size_t number = 0;
  while (number < windows_.size() && windows_[number] != window) ++number;
  if (number == windows_.size()) windows_.push_back(window);
  const PlannedChild planned = PlannedChildOf(child, static_cast<int>(number));
  if (penX_.size() < windows_.size()) penX_.resize(windows_.size(), -1);
  penX_[number] = planned.position.x;
  return planned;
}

int WxControlRow::PenX(const wxWindow* window) const {
  for (std::size_t i = 0; i < windows_.size() && i < penX_.size(); ++i)
    if (windows_[i] == window) return penX_[i];
  return -1;
}

wxSizer* WxControlRow::GetLayoutSizer() {
  if (wxSizer* sizer = wxPanel::GetSizer()) return sizer;
  const auto children = ChildControls(*this);
  if (children.empty() && minimumHeight_ == 0) {
    SetMinSize(wxSize(0, 0));
    return nullptr;
  }
  windows_.clear();
  penX_.clear();
  // Each input of a screen-reader row stands on a line of its own, behind its label.
  if (dynamic_cast<WxAcc_ControlRow*>(this) == nullptr) LimitLabelsToTheirLine(children);
  for (const auto& [window, control] : children) windows_.push_back(window);
  // The first and the last child by their numbers: the windows come in window order.
  planner_.emplace(minimumHeight_, 0, static_cast<int>(children.size()) - 1);
  arranging_ = true;
  for (const auto& [window, control] : children) ArrangeChild(*control);
  arranging_ = false;
  const int width = RowWidth(*this);
  planner_->Finish({width, minimumHeight_});
  wxSizer* sizer = BuildPlanSizers(planner_->Plan(), windows_);
  wxPanel::SetSizer(sizer);
  SetMinSize(wxSize(width, minimumHeight_));
  return sizer;
}

void WxControlRow::ArrangeChild(WxPlatformControl& child) {
  if (!arranging_ || child.GetWindow() == nullptr) return;
  planner_->Arrange(Planned(child));
}

void WxControlRow::FinishLayout() {
  if (wxSizer* sizer = wxPanel::GetSizer()) sizer->SetSizeHints(this);
}

// --- WxAcc_ControlRow
// ------------------------------------------------------------------------------

WxAcc_ControlRow::WxAcc_ControlRow(wxWindow* parent, const wxPoint& position, int minimumHeight,
                                   int colourCode, int colourValue, ExtraLabelMaker makeExtraLabel)
    : WxControlRow(parent, position, minimumHeight, colourCode, colourValue),
      makeExtraLabel_(std::move(makeExtraLabel)) {}

void WxAcc_ControlRow::ArrangeChild(WxPlatformControl& child) {
  wxWindow* window = child.GetWindow();
  if (!Arranging() || window == nullptr) return;
  // Static texts and picture buttons stay on the line they are on, without a label.
  const bool onlyAdded = dynamic_cast<wxStaticText*>(window) != nullptr ||
                         dynamic_cast<wxBitmapButton*>(window) != nullptr;
  std::optional<PlannedChild> label;
  if (!onlyAdded) {
    if (WxPlatformControl* extra = MakeExtraLabel(child)) label = Planned(*extra);
  }
  const PlannedChild planned = Planned(child);
  Plan().ArrangeAccessible(planned, onlyAdded, label);
}

// Check boxes read their own label; accessible labels and the accessible period and balance
// groups are read as they are.
WxPlatformControl* WxAcc_ControlRow::MakeExtraLabel(WxPlatformControl& child) {
  if (dynamic_cast<WxControlCheckbox*>(&child) != nullptr ||
      dynamic_cast<WxAcc_WxControlBalanceGroup*>(&child) != nullptr ||
      dynamic_cast<WxAcc_ControlLabel*>(&child) != nullptr ||
      dynamic_cast<WxAcc_WxControlPeriodGroup*>(&child) != nullptr)
    return nullptr;
  if (!makeExtraLabel_ || child.GetView() == nullptr) return nullptr;
  auto* label = dynamic_cast<WxAcc_ControlExtraLabel*>(
      makeExtraLabel_(*this, child.GetView(), kExtraLabelColumns, kExtraLabelKind));
  if (label == nullptr) return nullptr;
  label->SetLabelledControl(&child);
  label->SetText(ScreenReaderLabel(child.GetView()));
  child.SetNextControl(label);
  label->MoveBeforeInTabOrder(child.GetWindow());
  SetAccessibleLabel(*child.GetWindow(), *label);
  // A child already shown shows its label now; later they show and hide together.
  label->SyncVisibility();
  return label;
}
