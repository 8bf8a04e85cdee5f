#include "ui/controls/WxPlatformControl.h"

#include <string_view>
#include <utility>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/utils.h>
#include <wx/validate.h>
#include <wx/window.h>

#include "core/iface/PlatformServices.h"
#include "formengine/FormEngineContext.h"
#include "formengine/parser/AccessibleNames.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlDispatch.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"

namespace {

WxPlatformControl::EndListener& EndListenerSlot() {
  static WxPlatformControl::EndListener listener;
  return listener;
}

// The capacity the placeholders of an accessible text are filled within, the terminator counted.
constexpr int kAccessibleTextCapacity = 1024;

// The names the library gives windows that were not named: they say nothing to a listener.
bool IsStockName(const wxString& name) {
  // wx names a check box "check" (not "checkBox"), a gauge "gauge", a status bar "statusBar".
  static const wxString kStock[] = {
      "panel",        "frame",        "dialog",         "text",        "button",    "staticText",
      "checkBox",     "check",        "radioButton",    "listBox",     "comboBox",  "choice",
      "bitmapButton", "staticBitmap", "scrolledWindow", "status_line", "toolbar",   "menubar",
      "staticLine",   "radioBox",     "htmlWindow",     "gauge",       "statusBar", "groupBox"};
  for (const wxString& stock : kStock)
    if (name == stock) return true;
  return false;
}

void TrimEnd(std::string& text) {
  const auto end = text.find_last_not_of(" \t\r\n");
  text.erase(end == std::string::npos ? 0 : end + 1);
}

// The placeholders filled and the mnemonic and accelerator marks removed.
std::string FinishAccessibleText(std::string text) {
  if (text.find("@@") != std::string::npos) {
    if (ApplicationHost* application = Engine().application) {
      // A value cut to fit still reads as a name.
      [[maybe_unused]] const bool fitted =
          application->ReplacePlaceholders(text, kAccessibleTextCapacity, false);
    }
  }
  return FromWx(wxStripMenuCodes(ToWx(text)));
}

void RelayoutControl(WxPlatformControl& control);

// Shows or hides a child in the sizer that holds it; a nested sizer holding only this child is
// shown or hidden in the parent's sizer as well. A sizer shows a window's item as the window is
// shown, so a child that is shown or hidden already is left alone (the sizers search their items
// one by one).
void MatchChildInSizer(wxSizer& sizer, wxWindow& child, bool shown) {
  if (child.IsShown() == shown) return;
  wxSizer* holder = child.GetContainingSizer();
  if (holder == nullptr) return;
  holder->Show(&child, shown);
  if (holder != &sizer && holder->GetItemCount() == 1) sizer.Show(holder, shown, true);
}

// Whether the control and everything below it stay as they are: its view is not shown and its
// window is hidden already. A hidden window is laid out when its view shows it (most windows of a
// large screen wait hidden, the countries of every row's choice among them).
bool StaysHidden(const WxPlatformControl& control, const wxWindow& window) {
  return control.GetView() != nullptr && !control.IsViewShown() && !window.IsShown();
}

// What a sizer places the items from, item by item through the nested sizers: whether the item
// is shown, its proportion, flags and border, its least size (a window's as it is now, not the
// one the sizer noted at its last layout) and where a window stands (one moved by other code is
// put back).
void AddLayoutInputs(const wxSizer& sizer, std::vector<int>& inputs) {
  for (const wxSizerItem* item : sizer.GetChildren()) {
    inputs.insert(inputs.end(), {item->IsShown() ? 1 : 0, item->GetProportion(), item->GetFlag(),
                                 item->GetBorder()});
    if (const wxSizer* nested = item->GetSizer()) {
      inputs.push_back(-1);
      AddLayoutInputs(*nested, inputs);
      inputs.push_back(-2);
      continue;
    }
    const wxWindow* window = item->GetWindow();
    const wxSize least = window != nullptr ? window->GetEffectiveMinSize() : item->GetMinSize();
    inputs.insert(inputs.end(), {least.GetWidth(), least.GetHeight()});
    if (window != nullptr) {
      const wxRect rect = window->GetRect();
      inputs.insert(inputs.end(), {rect.x, rect.y, rect.width, rect.height});
    }
  }
}

// The inputs of the window's layout: its client and virtual size, and its sizer's items.
std::vector<int> LayoutInputs(const wxWindow& window, wxSizer& sizer) {
  const wxSize client = window.GetClientSize();
  const wxSize virtualSize = window.GetVirtualSize();
  const wxSize least = sizer.GetMinSize();
  std::vector<int> inputs{client.GetWidth(),       client.GetHeight(), virtualSize.GetWidth(),
                          virtualSize.GetHeight(), least.GetWidth(),   least.GetHeight()};
  AddLayoutInputs(sizer, inputs);
  return inputs;
}

// Lays the window out unless nothing its sizer places the children from changed since its last
// layout, which then would place every child where it stands (an edit changes a few rows of a
// screen; every layout of every window moved and sized each of its children again).
void LayOutWhenChanged(WxPlatformControl& control, wxWindow& window) {
  wxSizer* sizer = window.GetSizer();
  if (sizer == nullptr) {
    window.Layout();
    return;
  }
  if (LayoutInputs(window, *sizer) == control.LaidOutFrom()) return;
  window.Layout();
  control.LaidOutFrom() = LayoutInputs(window, *sizer);
}

void RelayoutControl(WxPlatformControl& control) {
  wxWindow* window = control.GetWindow();
  if (window == nullptr) return;
  for (wxWindow* child : window->GetChildren()) {
    WxPlatformControl* childControl = control_registry::ControlOf(child);
    if (childControl != nullptr && !StaysHidden(*childControl, *child))
      RelayoutControl(*childControl);
  }
  if (wxSizer* sizer = control.GetLayoutSizer()) {
    for (wxWindow* child : window->GetChildren()) {
      if (WxPlatformControl* childControl = control_registry::ControlOf(child))
        MatchChildInSizer(*sizer, *child, childControl->IsViewShown());
    }
    control.FinishLayout();
  }
  control.SyncVisibility();
  control.RenewAccessibleName();
  LayOutWhenChanged(control, *window);
}

}  // namespace

WxPlatformControl::WxPlatformControl(wxWindow* window, bool registerWithDispatcher)
    : window_(window) {
  if (window_ == nullptr) return;
  control_registry::Enter(*window_, *this);
  if (ControlDispatch* dispatch = ControlDispatch::Installed();
      registerWithDispatcher && dispatch != nullptr) {
    dispatch->RegisterWindow(*window_);
    registered_ = true;
  }
  // A window made in two steps has no native window yet; it is created hidden later.
  if (window_->GetHandle() != nullptr) window_->Hide();
}

WxPlatformControl::~WxPlatformControl() {
  ReleaseChain();
  Detach();
}

void WxPlatformControl::SetEndListener(EndListener listener) {
  EndListenerSlot() = std::move(listener);
}

void WxPlatformControl::ReleaseChain() {
  if (chainedTo_ != nullptr) {
    chainedTo_->next_ = nullptr;
    chainedTo_ = nullptr;
  }
  if (WxPlatformControl* next = std::exchange(next_, nullptr)) {
    next->chainedTo_ = nullptr;
    next->Destroy();
  }
}

void WxPlatformControl::Detach() {
  if (std::exchange(detached_, true)) return;  // Destroy did it; the window went later
  ControlDispatch* dispatch = ControlDispatch::Installed();
  if (dispatch != nullptr) dispatch->ForgetControl(*this, registered_ ? window_ : nullptr);
  registered_ = false;
  if (window_ != nullptr) control_registry::Remove(*window_);
  if (dispatch != nullptr) dispatch->ForgetArea(*this);
  if (BaseView* view = std::exchange(view_, nullptr)) view->DetachControl();
  if (EndListenerSlot()) EndListenerSlot()(*this);
}

// Destroy:
//  1. the window's own sizer is removed and deleted;
//  2. the dispatcher forgets the control as current and remembered focus and as the control to
//     focus again after held messages;
//  3. the window leaves the dispatcher and the registry;
//  4. the view and the factory forget the control;
//  5. the window is destroyed by the library at its next idle time (which deletes this object);
//     a control without a window deletes itself.
// The chained control ends with it.
void WxPlatformControl::EndControl() {
  if (window_ != nullptr && window_->GetSizer() != nullptr) window_->SetSizer(nullptr, true);
  ReleaseChain();
  Detach();
  wxWindow* window = std::exchange(window_, nullptr);
  if (window == nullptr) {
    delete this;
    return;
  }
  window->Hide();
  if (wxTheApp != nullptr) {
    wxTheApp->ScheduleForDestruction(window);
  } else {
    window->Destroy();
  }
}

void WxPlatformControl::SetView(BaseView* view) {
  view_ = view;
  if (next_ != nullptr) next_->SetView(view);
}

void WxPlatformControl::Show() {
  if (window_ == nullptr || window_->IsShown()) return;
  if (next_ != nullptr) next_->Show();
  window_->Show();
  UpdateAccessible();
}

void WxPlatformControl::Hide() {
  for (WxPlatformControl* control = this; control != nullptr; control = control->next_) {
    if (control->window_ == nullptr || !control->window_->IsShown()) break;
    control->window_->Hide();
  }
}

void WxPlatformControl::Enable() {
  for (WxPlatformControl* control = this; control != nullptr; control = control->next_)
    if (control->window_ != nullptr) control->window_->Enable();
}

void WxPlatformControl::Disable() {
  for (WxPlatformControl* control = this; control != nullptr; control = control->next_)
    if (control->window_ != nullptr) control->window_->Disable();
}

void WxPlatformControl::SetText(std::string_view text) {
  if (next_ != nullptr) {
    next_->SetText(text);
    return;
  }
  if (window_ == nullptr) return;
  window_->SetLabel(ToWx(MakeDisplayString(text)));
  if (window_->IsShown()) UpdateAccessible();
}

std::string WxPlatformControl::GetText() const {
  if (next_ != nullptr && next_->window_ != nullptr) return FromWx(next_->window_->GetLabel());
  if (window_ != nullptr) return FromWx(window_->GetLabel());
  return {};
}

bool WxPlatformControl::SetModified(bool modified) { return std::exchange(modified_, modified); }

void WxPlatformControl::Select() {
  [[maybe_unused]] const bool taken = SetFocus();  // a refusal leaves the focus where it was
}

bool WxPlatformControl::TakeFocus() {
  ControlDispatch* dispatch = ControlDispatch::Installed();
  return dispatch != nullptr && dispatch->TakeFocus(*this);
}

bool WxPlatformControl::ValidateWindow() {
  if (window_ == nullptr) return true;
  wxValidator* validator = window_->GetValidator();
  return validator == nullptr || validator->Validate(window_->GetParent());
}

bool WxPlatformControl::IsVisibleInView() const {
  ControlDispatch* dispatch = ControlDispatch::Installed();
  if (dispatch == nullptr || !dispatch->DispatcherExists()) return false;
  if (window_ != nullptr) return !window_->IsBeingDeleted();
  return ScreenReaderModeFlag();
}

void WxPlatformControl::RelayoutScreen() {
  ControlDispatch* dispatch = ControlDispatch::Installed();
  WxPlatformControl* top = dispatch != nullptr ? dispatch->TopScreen() : nullptr;
  if (top != nullptr) RelayoutControl(*top);
}

bool WxPlatformControl::CanReceiveFocus() {
  return view_ != nullptr && view_->IsShownAndEnabled() && window_ != nullptr &&
         window_->IsShown() && view_->MayTakeFocus();
}

void WxPlatformControl::OnEvent(wxKeyEvent& event) { event.Skip(); }

void WxPlatformControl::OnChar(wxKeyEvent& event) { event.Skip(); }

void WxPlatformControl::OnFocusChange(wxNavigationKeyEvent& event) { event.Skip(); }

wxSizer* WxPlatformControl::HoldingSizer() const {
  return window_ != nullptr ? window_->GetContainingSizer() : nullptr;
}

void WxPlatformControl::SyncVisibility() {
  if (window_ == nullptr || view_ == nullptr) return;
  const bool shown = IsViewShown();
  if (window_->IsShown() != shown) window_->Show(shown);
}

bool WxPlatformControl::IsViewShown() const { return view_ != nullptr && view_->IsShown(); }

void WxPlatformControl::SetNextControl(WxPlatformControl* next) {
  if (next_ != nullptr || next == nullptr || next == this) return;
  next_ = next;
  next->chainedTo_ = this;
}

void WxPlatformControl::SetTextColourIndex(int index) {
  textColourIndex_ = index;
  if (index == colour::kLibraryDefault || window_ == nullptr) return;
  if (IsStyledByClass(*window_)) return StyleTextByClass(*window_, index);
  window_->SetForegroundColour(LookColour(index));
}

void WxPlatformControl::SetBackgroundColourIndex(int index) {
  backgroundColourIndex_ = index;
  if (index == colour::kLibraryDefault || window_ == nullptr) return;
  if (IsStyledByClass(*window_)) return StyleBackgroundByClass(*window_, index, wxNullColour);
  window_->SetBackgroundColour(LookColour(index));
}

// The name: the first text that is not empty of the view's label, the window's name (not one
// the library made up), the window's label and the control's text -- the last two never for a
// password or PIN field, whose text would otherwise be read out.
std::string WxPlatformControl::GetAccessibleName() {
  std::string name = view_ != nullptr ? view_->LabelText() : std::string();
  if (name.empty() && window_ != nullptr && !IsStockName(window_->GetName()))
    name = FromWx(window_->GetName());
  TrimEnd(name);
  if (name.empty() && !IsSecretInput()) {
    if (window_ != nullptr) name = FromWx(window_->GetLabel());
    if (name.empty()) name = GetText();
  }
  // The person alone ("u") does not say what the tick box is about: the question comes first.
  if (answersTickBox_ && view_ != nullptr && !name.empty()) {
    std::string question = view_->QuestionText();
    TrimEnd(question);
    if (!question.empty() && question != name) name = question + ", " + name;
  }
  return FinishAccessibleText(std::move(name));
}

// A tick box under a question (who of the two had the income) describes itself by it.
std::string WxPlatformControl::GetAccessibleDescription() {
  std::string description = ToolTipText();
  if (description.empty() && window_ != nullptr) description = FromWx(window_->GetToolTipText());
  if (description.empty() && view_ != nullptr && dynamic_cast<wxCheckBox*>(window_) != nullptr)
    description = view_->QuestionText();
  return FinishAccessibleText(std::move(description));
}

namespace {

// Whether the window is a label the accessible row made for one input (it names only that one).
bool IsInputsOwnLabel(WxPlatformControl& control) {
  return control.GetWindow() != nullptr && control.GetNextControl() == nullptr &&
         dynamic_cast<wxStaticText*>(control.GetWindow()) != nullptr &&
         control.GetView() != nullptr && control.GetView()->Control() != &control;
}

// Whether the window is a shown label (or, for a tick box's question, tick box) whose text `name`
// reads: a column's heading or a question above an input.
bool ReadsAsLabel(wxWindow& window, const std::string& name, bool boxes) {
  WxPlatformControl* control = control_registry::ControlOf(&window);
  if (control == nullptr) return false;
  const bool label = dynamic_cast<wxStaticText*>(&window) != nullptr ||
                     (dynamic_cast<wxTextCtrl*>(&window) != nullptr && !control->IsTextInput());
  const bool box = boxes && dynamic_cast<wxCheckBox*>(&window) != nullptr;
  if (!label && !box) return false;
  if ((label && IsInputsOwnLabel(*control)) || !control->IsViewShown()) return false;
  return NameReadsText(name, control->GetAccessibleName());
}

// The last window of the tree below `window`, the window itself included, in window order (a
// window before its children) that reads as the label.
wxWindow* LastLabelIn(wxWindow& window, const std::string& name, bool boxes) {
  const wxWindowList& children = window.GetChildren();
  for (auto* node = children.GetLast(); node != nullptr; node = node->GetPrevious())
    if (wxWindow* found = LastLabelIn(*node->GetData(), name, boxes)) return found;
  return ReadsAsLabel(window, name, boxes) ? &window : nullptr;
}

// The label nearest before `field` in window order below the window that holds it under the
// top-level window. Walked backwards from the field, so the search ends at the nearest one
// instead of reading every window of the screen before it, once for every input shown.
wxWindow* LabelBefore(wxWindow& field, const std::string& text, bool boxes) {
  if (text.empty()) return nullptr;
  wxWindow* top = &field;
  while (top->GetParent() != nullptr && !top->GetParent()->IsTopLevel()) top = top->GetParent();
  if (top == &field) {  // nothing before it: only what lies below it
    const wxWindowList& children = field.GetChildren();
    for (auto* node = children.GetLast(); node != nullptr; node = node->GetPrevious())
      if (wxWindow* found = LastLabelIn(*node->GetData(), text, boxes)) return found;
    return nullptr;
  }
  for (wxWindow* at = &field; at != top; at = at->GetParent()) {
    wxWindow* parent = at->GetParent();
    const wxWindowList& siblings = parent->GetChildren();
    const auto* node = siblings.Find(at);
    for (node = node != nullptr ? node->GetPrevious() : nullptr; node != nullptr;
         node = node->GetPrevious())
      if (wxWindow* found = LastLabelIn(*node->GetData(), text, boxes)) return found;
    if (parent != top && ReadsAsLabel(*parent, text, boxes)) return parent;
  }
  return nullptr;
}

// The field before this one beside it that reads the same name (the start of its period, the
// first part of its balance); null when none.
wxWindow* FieldContinued(WxPlatformControl& field, const std::string& name) {
  wxWindow* window = field.GetWindow();
  wxWindow* parent = window != nullptr ? window->GetParent() : nullptr;
  if (parent == nullptr || name.empty()) return nullptr;
  const wxWindowList& siblings = parent->GetChildren();
  wxWindow* before = nullptr;
  for (wxWindow* sibling : siblings) {
    if (sibling == window) break;
    WxPlatformControl* control = control_registry::ControlOf(sibling);
    if (control != nullptr && control->IsTextInput()) before = sibling;
  }
  WxPlatformControl* control = before != nullptr ? control_registry::ControlOf(before) : nullptr;
  return control != nullptr && control->GetAccessibleName() == name ? before : nullptr;
}

}  // namespace

void WxPlatformControl::RenewAccessibleName() {
  if (window_ == nullptr || view_ == nullptr || !window_->IsShown()) return;
  // Only the words of placeholders change without the control being told.
  constexpr std::string_view kPlaceholder = "@@";
  if (view_->LabelText().find(kPlaceholder) == std::string::npos &&
      view_->QuestionText().find(kPlaceholder) == std::string::npos)
    return;
  if (GetAccessibleName() != toldName_) UpdateAccessible();
}

void WxPlatformControl::UpdateAccessible() {
  if (window_ == nullptr) return;
  // What labels it: the label in its row; without one, a field under its column's heading, a
  // radio or tick box under its question.
  wxWindow* labelledBy = nullptr;
  const bool box = dynamic_cast<wxCheckBox*>(window_) != nullptr;
  if (view_ != nullptr) {
    auto* label = dynamic_cast<WxPlatformControl*>(view_->RowLabelControl());
    const bool choice = box || dynamic_cast<wxRadioButton*>(window_) != nullptr;
    if (label != nullptr && label != this && label->window_ != nullptr) {
      labelledBy = label->window_;
    } else if (choice || IsTextInput()) {
      const std::string text =
          FinishAccessibleText(choice ? view_->QuestionText() : view_->LabelText());
      labelledBy = LabelBefore(*window_, text, box);
    }
  }
  answersTickBox_ =
      box && labelledBy != nullptr && dynamic_cast<wxCheckBox*>(labelledBy) != nullptr;
  const std::string name = GetAccessibleName();
  std::string description = GetAccessibleDescription();
  // A radio's question that says its row or section (another of the screen reads alike) says
  // more than the label over the radio: it describes the radio.
  if (WxPlatformControl* label = control_registry::ControlOf(labelledBy);
      description.empty() && label != nullptr && dynamic_cast<wxRadioButton*>(window_) != nullptr) {
    if (std::string question = FinishAccessibleText(view_->QuestionText());
        question != label->GetAccessibleName())
      description = std::move(question);
  }
  SetAccessibleText(*window_, name, description);
  toldName_ = name;
  if (view_ == nullptr) return;
  if (IsTextInput()) {
    if (wxWindow* before = FieldContinued(*this, name)) SetAccessibleFlow(*before, *window_);
  }
  if (labelledBy != nullptr) SetAccessibleLabel(*window_, *labelledBy);
}
