#include "ui/controls/choices/WxControlChoices.h"

#include <gtk/gtk.h>

#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/desktop/ToolkitSetup.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/LabelRules.h"
#include "ui/rules/StyleSheet.h"

namespace {

WxControlRadio*& BusyRadio() {
  static WxControlRadio* busy = nullptr;
  return busy;
}

// Sets the guard for a scope; the radio may be gone when the scope ends.
class BusyScope {
 public:
  explicit BusyScope(WxControlRadio* radio) { BusyRadio() = radio; }
  ~BusyScope() { BusyRadio() = nullptr; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// A check box or radio: the standard font and the label colour by class, on the parent's
// background (the box has none of its own).
void ApplyChoiceFont(wxWindow& window) {
  if (const wxFont& font = GetStandardFont(); font.IsOk())
    StyleFontByClass(window, StandardFont::kStandard, font);
}

void ApplyChoiceColours(wxWindow& window) {
  if (const wxColour text = GetColour(colour::kText); text.IsOk())
    StyleChoiceTextByClass(window, colour::kText, text);
  window.wxWindowBase::SetBackgroundColour(ParentBackground(window));
}

// The classes ApplyChoiceFont and ApplyChoiceColours give, put on as the box is made.
std::vector<std::string> ChoiceClasses() {
  std::vector<std::string> classes;
  if (GetStandardFont().IsOk()) classes.emplace_back(FontClass(StandardFont::kStandard));
  if (GetColour(colour::kText).IsOk()) classes.push_back(ChoiceTextClass(colour::kText));
  return classes;
}

// A check box's or radio's text may give way: the toolkit's label asks at least its whole text,
// and a row laid out before the control took its last size would give it less, which the toolkit
// answers with a critical message (and a negative size) instead of drawing. With an ellipsis as
// its least the label fits any room; the layout still gives it its whole text.
void LetLabelGiveWay(wxWindow& window) {
  GtkWidget* button = window.GetHandle();
  if (button == nullptr || !GTK_IS_BIN(button)) return;
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(button));
  if (label != nullptr && GTK_IS_LABEL(label))
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
}

// A check box or radio takes the size its text asks. The toolkit styles a hidden control by the
// style it had when it was hidden: a label set meanwhile is measured without the margins the
// theme gives the label beside its box (8 pixels in Adwaita), so the text would be cut once the
// control shows. Measured again when shown, the screen's next layout gives it the whole width.
void OnRestyled(GtkWidget* widget, gpointer window);

// What GetBestSize answers until the text changes, as the library keeps what it measured.
void KeepBestSize(const wxWindow& window, const wxSize& size) {
  struct Access : wxWindow {
    static void Keep(const wxWindow& window, const wxSize& size) {
      (window.*&Access::CacheBestSize)(size);
    }
  };
  Access::Keep(window, size);
}

// The kinds of kept sizes (KnownTextSize): a box and a radio differ in their mark; made without
// a text, a radio is hidden and a box shown.
constexpr std::string_view kBoxSize = "check box";
constexpr std::string_view kRadioSize = "radio";
constexpr std::string_view kMadeBoxSize = "check box made";
constexpr std::string_view kMadeRadioSize = "radio made";

std::string_view TextSizeKind(const wxWindow& window) {
  return dynamic_cast<const wxCheckBox*>(&window) != nullptr ? kBoxSize : kRadioSize;
}

// The size a box or radio is made at: the one the toolkit gave the last one made of its kind (in
// the standard font its class gives it), if any; without a size the toolkit is asked.
std::optional<wxSize> KnownMadeSize(std::string_view kind) {
  const wxFont& font = GetStandardFont();
  if (!font.IsOk()) return std::nullopt;
  return KnownTextSize(kind, font, wxEmptyString);
}

wxSize MadeSize(std::string_view kind) { return KnownMadeSize(kind).value_or(wxDefaultSize); }

// Made at a known size, the box still takes its best size in a sizer, as one made without.
void TookMadeSize(wxWindow& window, std::string_view kind, bool known) {
  if (known) {
    window.SetMinSize(wxDefaultSize);
    KeepBestSize(window, window.GetSize());
  } else if (const wxFont& font = GetStandardFont(); font.IsOk()) {
    KeepTextSize(kind, font, wxEmptyString, window.GetBestSize());
  }
}

// A box's or radio's size for its text: the size kept for that text, or else the toolkit's
// answer. The answer is kept only when the box was just restyled while shown (`restyled`): its
// style is current then, and every shown box of that text asks the same. A box set while hidden
// is measured by the toolkit in the style it had when it was hidden.
wxSize TextSize(wxWindow& window, bool restyled) {
  const std::string_view kind = TextSizeKind(window);
  const wxString label = window.GetLabel();
  if (const std::optional<wxSize> known = KnownTextSize(kind, window.GetFont(), label)) {
    KeepBestSize(window, *known);
    return *known;
  }
  window.InvalidateBestSize();
  const wxSize best = window.GetBestSize();
  if (restyled && window.IsShown()) KeepTextSize(kind, window.GetFont(), label, best);
  return best;
}

void FitChoiceToText(wxWindow& window, bool restyled = false) {
  LetLabelGiveWay(window);
  const wxSize best = TextSize(window, restyled);
  if (window.GetMinSize() == best && window.GetSize() == best) return;
  window.SetMinSize(best);
  window.SetSize(best);
}

// A layout that shows the hidden control itself fits it too: the size it took while hidden is
// too small for its shown style, and the toolkit would be asked to squeeze a box with a short
// text below its least width.
void SyncChoiceVisibility(WxPlatformControl& control, wxWindow& window) {
  const bool wasShown = window.IsShown();
  control.WxPlatformControl::SyncVisibility();
  if (!wasShown && window.IsShown()) FitChoiceToText(window);
}

// The toolkit restyles a control that was hidden at its next frame, before it lays the frame
// out: the least width the shown style asks may then be more than the size taken while hidden
// (by the margins beside the box), and the box is fitted again before it is given its place.
void OnRestyled(GtkWidget* /*widget*/, gpointer window) {
  auto& choice = *static_cast<wxWindow*>(window);
  if (choice.IsShown()) FitChoiceToText(choice, true);
}

void RefitWhenRestyled(wxWindow& window) {
  GtkWidget* button = window.GetHandle();
  if (button == nullptr) return;
  g_signal_connect_after(button, "style-updated", G_CALLBACK(OnRestyled), &window);
  if (GTK_IS_BIN(button)) {
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(button)))
      g_signal_connect_after(label, "style-updated", G_CALLBACK(OnRestyled), &window);
  }
}

// Undoes RefitWhenRestyled: the widgets outlive the control's own part of the window while it
// is being destroyed, and may still be restyled then.
void StopRefitWhenRestyled(wxWindow& window) {
  GtkWidget* button = window.GetHandle();
  if (button == nullptr) return;
  g_signal_handlers_disconnect_by_func(button, reinterpret_cast<gpointer>(&OnRestyled), &window);
  if (GTK_IS_BIN(button)) {
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(button)))
      g_signal_handlers_disconnect_by_func(label, reinterpret_cast<gpointer>(&OnRestyled), &window);
  }
}

// What stands beside a box's or radio's text: the mark and the theme's margin between them (the
// size of one made without a text, and the margin), in design pixels while none was made yet.
constexpr int kMarkMargin = 8;
constexpr int kMarkRoomBeforeAnyMade = 28;

int MarkRoom(std::string_view madeKind) {
  if (const std::optional<wxSize> made = KnownMadeSize(madeKind); made && made->GetWidth() > 0)
    return made->GetWidth() + Look().Metrics().ScaledSize(kMarkMargin);
  return Look().Metrics().ScaledSize(kMarkRoomBeforeAnyMade);
}

// The width a box's or radio's text wraps to: its wrap width, or without one the room its
// scrolled area leaves right of it, less the mark beside the text (a text of a larger font than
// the grid was drawn for would otherwise run past the area's edge and be cut there).
int ChoiceWrapPixels(const wxWindow& window, int wrapWidth, std::string_view madeKind) {
  if (wrapWidth > 0) return ColumnToPixels(wrapWidth);
  const int room = RoomInArea(window, window.GetPosition().x);
  if (room <= 0) return 0;
  return std::max(1, room - MarkRoom(madeKind));
}

// What a label reads as a name: its text without the line ends after it and without the marks.
std::string LabelAsRead(const wxString& label) {
  std::string read = FromWx(wxStripMenuCodes(label));
  const auto end = read.find_last_not_of(" \t\r\n");
  read.erase(end == std::string::npos ? 0 : end + 1);
  return read;
}

// A box or radio is named by its text as written: the lines its wrap breaks it into (and a word
// shortened to fit) are how it is shown, not what it says. A name taken from elsewhere (the
// view's label) stays.
std::string NameAsWritten(std::string name, const wxString& shown, const std::string& written) {
  if (name != LabelAsRead(shown)) return name;
  return LabelAsRead(ToWx(written));
}

// The label as the wrapper leaves it at the wrap width, every "&" shown as it is.
wxString WrappedLabel(const wxWindow& window, const std::string& text, int wrapWidth,
                      std::string_view madeKind) {
  return ToWx(
      WrapLabelText(text, ChoiceWrapPixels(window, wrapWidth, madeKind), MeasureIn(window)).text);
}

}  // namespace

// --- WxControlCheckbox
// -----------------------------------------------------------------------------

WxControlCheckbox::WxControlCheckbox(wxWindow* parent, const wxPoint& position, int wrapWidth)
    : StyledWindow<WxCheckBox>(ChoiceClasses(), parent, wxID_ANY, wxEmptyString, position,
                               MadeSize(kMadeBoxSize), wxWANTS_CHARS),
      WxPlatformControl(this, true),
      wrapWidth_(wrapWidth) {
  TookMadeSize(*this, kMadeBoxSize, KnownMadeSize(kMadeBoxSize).has_value());
  ApplyFont();
  ApplyColours();
  SetCursor(wxCursor(wxCURSOR_HAND));
  ShowKeyboardCues(*this);
  RefitWhenRestyled(*this);
  Bind(wxEVT_CHECKBOX, &WxControlCheckbox::OnClicked, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlCheckbox::OnColoursChanged, this);
  Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent&) { ApplyFont(); });
}

void WxControlCheckbox::SetText(std::string_view text) {
  if (text == lastLabel_) return;
  lastLabel_ = MakeDisplayString(text);
  std::string shown = lastLabel_;
  if (ScreenReaderModeFlag()) {
    if (std::string label = ScreenReaderLabel(GetView()); !label.empty()) shown = std::move(label);
  }
  const std::string wrapped = FromWx(WrappedLabel(*this, shown, wrapWidth_, kMadeBoxSize));
  writtenLabel_ = DoubleAmpersands(shown);
  SetLabel(ToWx(DoubleAmpersands(wrapped)));
  LetLabelGiveWay(*this);
  const wxSize size = TextSize(*this, false);
  SetSize(size);
  SetMinSize(size);
  if (IsShown()) UpdateAccessible();
}

std::string WxControlCheckbox::GetText() const { return FromWx(GetLabel()); }

std::string WxControlCheckbox::GetAccessibleName() {
  return NameAsWritten(WxPlatformControl::GetAccessibleName(), GetLabel(), writtenLabel_);
}

void WxControlCheckbox::Show() {
  WxPlatformControl::Show();
  FitChoiceToText(*this);
}

WxControlCheckbox::~WxControlCheckbox() { StopRefitWhenRestyled(*this); }

void WxControlCheckbox::SyncVisibility() { SyncChoiceVisibility(*this, *this); }

void WxControlCheckbox::ApplyFont() { ApplyChoiceFont(*this); }

void WxControlCheckbox::ApplyColours() { ApplyChoiceColours(*this); }

// The library toggled the box already: its previous state comes back, and the view decides.
void WxControlCheckbox::OnClicked(wxCommandEvent& /*event*/) {
  // The library ticked the box already; whether the tick holds is the member's business.
  SetValue(!GetValue());
  WxEventHandler::Get().Focus().SetCurrent(this);
  BaseView* view = GetView();
  if (view == nullptr) return;
  const wxWeakRef<WxControlCheckbox> self(this);
  [[maybe_unused]] const bool confirmed = view->ConfirmQueuedMessages();
  // The box shows what its member holds now: a changed member only activates the view, which
  // left the box as it was before the click.
  if (self && !self->IsBeingDeleted() && self->GetView() == view) view->UpdateControl();
}

void WxControlCheckbox::OnColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  ApplyColours();
  Refresh();
}

// --- WxControlRadio
// --------------------------------------------------------------------------------

namespace {

// The last radio of the program's among the parent's children so far.
WxControlRadio* LastRadioOf(wxWindow& parent) {
  const wxWindowList& children = parent.GetChildren();
  for (auto node = children.GetLast(); node != nullptr; node = node->GetPrevious()) {
    if (auto* radio = dynamic_cast<WxControlRadio*>(node->GetData())) return radio;
    if (dynamic_cast<wxRadioButton*>(node->GetData()) != nullptr) return nullptr;
  }
  return nullptr;
}

// The hidden radio that leads a new native group, checked, as the toolkit makes a radio alone in
// its group. No window of the screen: a group needs only its check, and a radio that is never
// shown takes no label, style, window or place (a whole radio's making each, before). A screen
// reader does not count it in the group (ui/desktop/ToolkitSetup.h). The caller holds the one
// reference.
GtkWidget* NewNoneRadio() {
  GtkWidget* none = gtk_radio_button_new(nullptr);
  g_object_ref_sink(none);
  MarkAsHiddenRadio(none);
  return none;
}

// The leader of the radio's group, with a reference for the radio: a later item joins the group
// of the last radio before it.
GtkWidget* GroupLeader(wxWindow& parent, int itemNumber) {
  if (itemNumber > 1) {
    if (WxControlRadio* previous = LastRadioOf(parent);
        previous != nullptr && previous->NoneRadio() != nullptr)
      return GTK_WIDGET(g_object_ref(previous->NoneRadio()));
  }
  return NewNoneRadio();
}

// What the toolkit's labelled radio has that the bare one lacks: its label as a child aligned on
// the baseline, and the class of a button with a text.
void AddLabelWidget(GtkWidget* radio) {
  gtk_style_context_add_class(gtk_widget_get_style_context(radio), "text-button");
  GtkWidget* label = gtk_label_new(nullptr);
  gtk_widget_set_valign(label, GTK_ALIGN_BASELINE);
  gtk_widget_show(label);
  gtk_container_add(GTK_CONTAINER(radio), label);
}

}  // namespace

WxControlRadio::WxControlRadio(wxWindow* parent, const wxPoint& position, int itemNumber,
                               int wrapWidth)
    : WxRadioButton(),
      WxPlatformControl(this, true),
      none_(GroupLeader(*parent, itemNumber)),
      wrapWidth_(wrapWidth) {
  wxRadioButton::Show(false);  // before it exists: made hidden, as every control starts
  const std::optional<wxSize> madeSize = KnownMadeSize(kMadeRadioSize);
  CreateInGroup(parent, position, madeSize.value_or(wxDefaultSize), none_);
  TookMadeSize(*this, kMadeRadioSize, madeSize.has_value());
  CheckNone();  // the group shows no choice until its view chooses
  ApplyFont();
  ApplyColours();
  SetCursor(wxCursor(wxCURSOR_HAND));
  ShowKeyboardCues(*this);
  RefitWhenRestyled(*this);
  Bind(wxEVT_RADIOBUTTON, &WxControlRadio::OnSelected, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
    event.Skip();
    ApplyColours();
    Refresh();
  });
  Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent&) { ApplyFont(); });
}

// The library makes its radio with a label text, and the toolkit then makes the label widget by
// reading a style property of the new button, which computes the whole style of a button without
// a parent: about two thirds of the native radio's making, thrown away once the radio is added.
// Here the native radio is made bare, in the leader's group (unchecked, as a radio joining a
// group), with its label widget and the stylesheet's classes; the rest is the library's own
// making of a radio.
void WxControlRadio::CreateInGroup(wxWindow* parent, const wxPoint& position, const wxSize& size,
                                   GtkWidget* leader) {
  if (!PreCreation(parent, position, size) ||
      !CreateBase(parent, wxID_ANY, position, size, 0, wxDefaultValidator, wxRadioButtonNameStr))
    return;
  m_widget = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(leader));
  g_object_ref(m_widget);
  AddLabelWidget(m_widget);
  GtkStyleContext* style = gtk_widget_get_style_context(m_widget);
  for (const std::string& name : ChoiceClasses()) gtk_style_context_add_class(style, name.c_str());
  SetLabel(wxEmptyString);
  g_signal_connect_after(m_widget, "clicked", G_CALLBACK(&WxControlRadio::OnNativeClicked), this);
  m_parent->DoAddChild(this);
  PostCreation(size);
}

// A click that checks the radio becomes the library's radio event, as for its own radios.
void WxControlRadio::OnNativeClicked(GtkWidget* button, WxControlRadio* radio) {
  if (!gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button))) return;
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetInt(radio->GetValue());
  event.SetEventObject(radio);
  radio->HandleWindowEvent(event);
}

void WxControlRadio::SetValue(bool value) {
  if (m_widget == nullptr) return;
  g_signal_handlers_block_by_func(m_widget, reinterpret_cast<void*>(&OnNativeClicked), this);
  WxRadioButton::SetValue(value);
  g_signal_handlers_unblock_by_func(m_widget, reinterpret_cast<void*>(&OnNativeClicked), this);
}

WxControlRadio* WxControlRadio::Busy() { return BusyRadio(); }

void WxControlRadio::SetText(std::string_view text) {
  label_ = std::string(text);
  SetLabel(WrappedLabel(*this, label_, wrapWidth_, kMadeRadioSize));
  LetLabelGiveWay(*this);
  const wxSize size = TextSize(*this, false);
  SetSize(size);
  SetMinSize(size);
  if (IsShown()) UpdateAccessible();
}

std::string WxControlRadio::GetAccessibleName() {
  return NameAsWritten(WxPlatformControl::GetAccessibleName(), GetLabel(), label_);
}

void WxControlRadio::Show() {
  WxPlatformControl::Show();
  FitChoiceToText(*this);
}

WxControlRadio::~WxControlRadio() {
  StopRefitWhenRestyled(*this);
  if (none_ != nullptr) g_object_unref(none_);
}

void WxControlRadio::SyncVisibility() { SyncChoiceVisibility(*this, *this); }

void WxControlRadio::Select() {
  selected_ = true;
  SetValue(true);
}

void WxControlRadio::Deselect() {
  selected_ = false;
  if (!GetValue()) return;
  CheckNone();
}

void WxControlRadio::CheckNone() {
  if (none_ != nullptr) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(none_), TRUE);
}

bool WxControlRadio::AcceptsControlFocus() {
  WxEventHandler::Get().Focus().SetCurrent(this);
  return true;
}

bool WxControlRadio::TakeFocus() {
  if (BusyRadio() == this) return true;  // already on its way here
  const BusyScope busy(this);
  return WxPlatformControl::TakeFocus();
}

void WxControlRadio::OnChar(wxKeyEvent& event) {
  BaseView* view = GetView();
  const int key = event.GetKeyCode();
  switch (key) {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      Deselect();
      if (view != nullptr) {
        [[maybe_unused]] const bool cleared = view->Click();
      }
      break;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN: {
      const int direction = key == WXK_LEFT ? 0 : key == WXK_UP ? 1 : key == WXK_RIGHT ? 2 : 3;
      if (view != nullptr) {
        [[maybe_unused]] const bool moved = view->ArrowKey(direction);
      }
      return;
    }
    default:
      if (view != nullptr && key >= 32 && key <= 300) {
        [[maybe_unused]] const bool typed = view->CharTyped(static_cast<char>(key));
      }
      break;
  }
  event.Skip();
}

void WxControlRadio::ApplyFont() { ApplyChoiceFont(*this); }

void WxControlRadio::ApplyColours() { ApplyChoiceColours(*this); }

// The native group already moved its check here. While another radio's click is handled the
// group goes back to what the selected bytes say; otherwise this radio is chosen and the view
// hears of the click.
void WxControlRadio::OnSelected(wxCommandEvent& /*event*/) {
  if (BusyRadio() != nullptr) {
    RestoreGroup();
    return;
  }
  if (WxControlRadio* previous = SelectedInGroup(); previous != nullptr && previous != this)
    previous->Deselect();
  selected_ = true;
  BaseView* view = GetView();
  if (view == nullptr) return;
  const BusyScope busy(this);
  // The view decides through Select and Deselect; this radio may be gone afterwards.
  [[maybe_unused]] const bool confirmed = view->ConfirmQueuedMessages();
}

WxControlRadio* WxControlRadio::SelectedInGroup() const {
  WxControlRadio* selected = nullptr;
  if (GetParent() == nullptr) return nullptr;
  for (wxWindow* child : GetParent()->GetChildren()) {
    auto* radio = dynamic_cast<WxControlRadio*>(child);
    if (radio != nullptr && radio->none_ == none_ && radio->selected_) selected = radio;
  }
  return selected;
}

void WxControlRadio::RestoreGroup() {
  if (WxControlRadio* selected = SelectedInGroup()) {
    selected->SetValue(true);
  } else {
    CheckNone();
  }
}
