#include "ui/controls/choices/WxControlListbox.h"

#include <gtk/gtk.h>

#include <wx/scrolwin.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/PlatformServices.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/ChoiceRules.h"
#include "ui/rules/StyleSheet.h"
#include "ui/screens/WxControlFrame.h"

// --- WxControlListbox
// ------------------------------------------------------------------------------

namespace {

// The toolkit's list keeps the keyboard focus on a button inside it that the accessibility
// toolkit does not show: the list's accessible object answers as focused while the focus is
// anywhere inside it (ReadFocusInsideListsAsOwn, set up at start), and tells of each change.
gboolean OnInnerFocus(GtkWidget* /*inner*/, GdkEventFocus* event, gpointer list) {
  if (AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(list)))
    atk_object_notify_state_change(accessible, ATK_STATE_FOCUSED, event->in != 0);
  return FALSE;  // the toolkit and the library see the focus change as well
}

void WatchInnerFocus(GtkWidget* child, gpointer list) {
  if (GTK_IS_WIDGET(child) && gtk_widget_get_can_focus(child)) {
    g_signal_connect(child, "focus-in-event", G_CALLBACK(OnInnerFocus), list);
    g_signal_connect(child, "focus-out-event", G_CALLBACK(OnInnerFocus), list);
  }
}

}  // namespace

void ReadFocusInsideAsOwn(wxChoice& list) {
  GtkWidget* widget = list.GetHandle();
  if (widget == nullptr || !GTK_IS_CONTAINER(widget)) return;
  gtk_container_forall(GTK_CONTAINER(widget), &WatchInnerFocus, widget);
}

namespace {

// A window that is no frame of the program's scrolls as the toolkit scrolls it for the wheel:
// its own handlers first (the print preview zooms with Control held), else the lines of a notch.
void TurnWheelOver(wxScrolledWindow& scrolled, const wxMouseEvent& event) {
  wxMouseEvent passed(event);
  passed.SetEventObject(&scrolled);
  passed.SetId(scrolled.GetId());
  if (scrolled.GetEventHandler()->ProcessEvent(passed)) return;
  const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
  const int notches = event.GetWheelRotation() / delta;
  scrolled.ScrollLines(-notches * std::max(1, event.GetLinesPerAction()));
}

}  // namespace

void WheelScrollsPast(wxWindow& window, wxScrolledWindow* scrolled) {
  // Never skipped: the toolkit's list would move its choice.
  window.Bind(wxEVT_MOUSEWHEEL, [&window, scrolled](wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
    if (scrolled != nullptr) {
      TurnWheelOver(*scrolled, event);
    } else if (WxControlScrolledFrame* frame = ScrolledFrameAround(window)) {
      [[maybe_unused]] const bool turned = frame->TurnWheel(event);  // at an end: nothing moves
    }
  });
}

namespace {

// A list's own node takes the box classes of its font and colours: the button inside inherits
// them as from a window given them. Put on as the list is made.
std::vector<std::string> ListClasses() {
  std::vector<std::string> classes;
  if (GetStandardFont().IsOk()) classes.emplace_back(BoxFontClass(StandardFont::kStandard));
  if (GetColour(colour::kText).IsOk()) classes.push_back(BoxTextColourClass(colour::kText));
  if (GetColour(colour::kFieldBackground).IsOk())
    classes.push_back(BoxBackgroundClass(colour::kFieldBackground));
  return classes;
}

// The cell view that shows the chosen entry takes the same font and colours as a leaf.
void StyleShownEntry(const wxWindow& list) {
  GtkWidget* combo = list.GetHandle();
  if (combo == nullptr || !GTK_IS_BIN(combo)) return;
  GtkWidget* shown = gtk_bin_get_child(GTK_BIN(combo));
  if (shown == nullptr) return;
  GtkStyleContext* style = gtk_widget_get_style_context(shown);
  if (GetStandardFont().IsOk())
    gtk_style_context_add_class(style, std::string(FontClass(StandardFont::kStandard)).c_str());
  if (GetColour(colour::kText).IsOk())
    gtk_style_context_add_class(style, TextColourClass(colour::kText).c_str());
  if (GetColour(colour::kFieldBackground).IsOk())
    gtk_style_context_add_class(style, BackgroundColourClass(colour::kFieldBackground).c_str());
}

}  // namespace

WxControlListbox::WxControlListbox(wxWindow* parent, const wxPoint& position, int minimumWidth)
    : StyledWindow<wxChoice>(ListClasses(), parent, wxID_ANY, position,
                             wxSize(kListButtonWidth, -1)),
      WxPlatformControl(this, true),
      minimumWidth_(minimumWidth) {
  StyleShownEntry(*this);
  ReadFocusInsideAsOwn(*this);
  WheelScrollsPast(*this);
  SetCursor(wxCursor(wxCURSOR_HAND));
  ApplyFont();
  ApplyColours();
  Bind(wxEVT_CHOICE, &WxControlListbox::OnChoice, this);
  Bind(wxEVT_SET_FOCUS, &WxControlListbox::OnFocus, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
    event.Skip();
    ApplyColours();
    Refresh();
  });
  Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent&) {
    ApplyFont();
    Refresh();
  });
}

void WxControlListbox::OnChar(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE) return;
  event.Skip();
}

void WxControlListbox::ApplyFont() {
  if (const wxFont& font = GetStandardFont(); font.IsOk())
    StyleBoxFontByClass(*this, StandardFont::kStandard, font);
}

// The classes stay: the stylesheet gives them the colours of the current mode.
void WxControlListbox::ApplyColours() {
  if (const wxColour text = GetColour(colour::kText); text.IsOk()) KeepTextColour(*this, text);
  if (const wxColour background = GetColour(colour::kFieldBackground); background.IsOk())
    StyleBoxBackgroundByClass(*this, colour::kFieldBackground, background);
}

int WxControlListbox::AppendEntry(WxControlListboxItem& item, const std::string& text) {
  const int index = Append(ToWx(text), static_cast<void*>(&item));
  Measure(text);
  return index;
}

void WxControlListbox::ChangeEntry(int index, const std::string& text) {
  if (index < 0 || static_cast<unsigned>(index) >= GetCount()) return;
  SetString(static_cast<unsigned>(index), ToWx(text));
  Measure(text);
}

void WxControlListbox::ForgetEntry(int index) {
  if (index < 0 || static_cast<unsigned>(index) >= GetCount()) return;
  SetClientData(static_cast<unsigned>(index), nullptr);
}

namespace {

// The kind of kept size (KnownTextSize) of what the toolkit's list puts around the entry it
// shows: its padding and its button, the same for every list of a font and theme.
constexpr std::string_view kListChrome = "list chrome";

}  // namespace

int WxControlListbox::Chrome() const {
  const wxFont font = GetFont();
  if (const std::optional<wxSize> known = KnownTextSize(kListChrome, font, wxEmptyString))
    return known->GetWidth();
  const int chrome = GetSizeFromTextSize(0).GetWidth();
  KeepTextSize(kListChrome, font, wxEmptyString, wxSize(chrome, 0));
  return chrome;
}

void WxControlListbox::Measure(const std::string& text) {
  widest_ = std::max(widest_, MeasureIn(*this)(text));
  SetMinSize(wxSize(ListWidth(minimumWidth_, widest_, Chrome()), -1));
}

void WxControlListbox::OnChoice(wxCommandEvent& /*event*/) {
  const int chosen = GetSelection();
  if (chosen == wxNOT_FOUND) return;
  auto* item = static_cast<WxControlListboxItem*>(GetClientData(static_cast<unsigned>(chosen)));
  BaseView* view = item != nullptr ? item->GetView() : nullptr;
  if (view == nullptr) return;
  [[maybe_unused]] const bool confirmed = view->ConfirmQueuedMessages();
}

void WxControlListbox::OnFocus(wxFocusEvent& event) {
  event.Skip();
  remembered_ = GetSelection();
}

// --- WxControlListboxItem
// --------------------------------------------------------------------------

WxControlListboxItem::WxControlListboxItem(WxControlListbox* list, std::string_view text)
    : WxPlatformControl(nullptr, false), list_(list), text_(MakeDisplayString(text)) {}

WxControlListboxItem::~WxControlListboxItem() {
  if (WxControlListbox* list = list_.get(); list != nullptr && index_ >= 0)
    list->ForgetEntry(index_);
}

void WxControlListboxItem::EnsureAdded() {
  WxControlListbox* list = list_.get();
  if (index_ >= 0 || list == nullptr) return;
  index_ = list->AppendEntry(*this, text_);
}

void WxControlListboxItem::SetText(std::string_view text) {
  text_ = MakeDisplayString(text);
  if (WxControlListbox* list = list_.get(); list != nullptr && index_ >= 0)
    list->ChangeEntry(index_, text_);
}

void WxControlListboxItem::Select() {
  EnsureAdded();
  if (WxControlListbox* list = list_.get(); list != nullptr && index_ >= 0)
    list->SetSelection(index_);
}

void WxControlListboxItem::Deselect() {
  if (WxControlListbox* list = list_.get()) list->SetSelection(wxNOT_FOUND);
}
