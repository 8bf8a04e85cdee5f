#include "ui/controls/inputs/TextInputs.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/utils.h>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformServices.h"
#include "formengine/FormEngineContext.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/InputViews.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/inputs/InputOverlay.h"
#include "ui/controls/inputs/InputValidators.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/StyleSheet.h"

namespace {

// Colour-table entries of the fields.

// The longest text Reformat hands a view.
constexpr std::size_t kReformatBuffer = 255;

// The classes a field is made with: the mark of a window styled by class, those of its small
// font, its text colour and the background of an editable field, as ApplyFont and ApplyColours
// give them, and the one of a field without the toolkit's frame (`flat`).
std::vector<std::string> FieldClasses(bool flat) {
  std::vector<std::string> classes{StyledByClassMark()};
  if (flat) classes.emplace_back(FlatFieldClass());
  if (GetSmallFont().IsOk()) classes.emplace_back(FontClass(StandardFont::kSmall));
  if (LookColour(colour::kText).IsOk()) classes.push_back(TextColourClass(colour::kText));
  if (LookColour(colour::kFieldBackground).IsOk())
    classes.push_back(BackgroundColourClass(colour::kFieldBackground));
  return classes;
}

wxRect ToWxRect(const inputrules::PixelRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// What the toolkit puts around a field's text inside its window, its padding and border: none
// in a flat field (the stylesheet's class), the same in every framed one, measured once.
int TextChrome(wxTextCtrl& field, bool flat) {
  if (flat) return 0;
  static std::optional<int> framed;
  if (!framed) {
    GtkWidget* widget = field.GetHandle();
    if (widget == nullptr) return 0;
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    GtkBorder padding{};
    GtkBorder border{};
    gtk_style_context_get_padding(style, gtk_style_context_get_state(style), &padding);
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
    framed = padding.left + padding.right + border.left + border.right;
  }
  return *framed;
}

inputrules::TimerKey TimerKeyOf(int keyCode) {
  if (keyCode == WXK_INSERT || keyCode == WXK_NUMPAD_INSERT) return inputrules::TimerKey::kInsert;
  if ((keyCode >= WXK_MULTIPLY && keyCode <= WXK_DIVIDE) ||
      (keyCode >= WXK_NUMPAD_MULTIPLY && keyCode <= WXK_NUMPAD_DIVIDE))
    return inputrules::TimerKey::kKeypadOperator;
  return inputrules::TimerKey::kOther;
}

}  // namespace

// --- life
// ------------------------------------------------------------------------------------------

WxControlIText::WxControlIText(inputrules::InputKind kind)
    : wxTextCtrl(), WxPlatformControl(this, true), kind_(kind), formatTimer_(this, kFormatTimerId) {
  // Made in two steps: hidden before the native window exists, so it is created hidden.
  wxTextCtrl::Hide();
  Bind(wxEVT_TEXT, &WxControlIText::OnTextEvent, this);
  Bind(wxEVT_TIMER, &WxControlIText::OnFormatTimer, this, kFormatTimerId);
  Bind(wxEVT_MOVE, &WxControlIText::OnMoveOrSize, this);
  Bind(wxEVT_SIZE, &WxControlIText::OnMoveOrSize, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlIText::OnColoursChanged, this);
  Bind(EVT_LAYOUT_CHANGED, &WxControlIText::OnLayoutChanged, this);
}

WxControlIText::~WxControlIText() {
  formatTimer_.Stop();
  if (overlayAttached_ && GetParent() != nullptr) InputOverlay::Detach(*this, *GetParent());
}

bool WxControlIText::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength, CharacterClass characterClass) {
  return CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, characterClass, 0);
}

// CreateTextWindow:
//  1. parent, position and size: the pen and ComputeGeometry (visible length, rows);
//  2. the validator of the character class (MakeValidator); the style through AdjustStyle;
//  3. the native window, empty and unnamed, with a copy of the validator, styled by the
//     stylesheet's classes of its font and colours as the toolkit adds it to the parent;
//  4. font, colours (wx keeps the same for what it draws itself) and view; the maximum length is
//  kept: OnTextChanged keeps the user's edits to
//     it (GTK's own limit would also cut the program's longer display forms, and has none for
//     several lines);
//  5. the parent's painter draws the frame.
bool WxControlIText::CreateTextWindow(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                                      int visibleLength, int rows, CharacterClass characterClass,
                                      long style) {
  if (parent == nullptr) return false;
  const wxRect rect = ComputeGeometry(pen, visibleLength, rows);
  const std::unique_ptr<WxInputValidator> validator(MakeValidator(characterClass));
  characterClass_ = characterClass;
  const long adjusted = AdjustStyle(style);
  // A one-line field without the toolkit's frame takes the stylesheet's class for that: for the
  // flag wx would give it a style provider of its own. Before the look loaded its stylesheet,
  // wx's rule does it.
  const bool flat =
      (adjusted & wxBORDER_NONE) != 0 && (adjusted & wxTE_MULTILINE) == 0 && Look().Style().Made();
  {
    const ClassesOnAdding adding(*parent, FieldClasses(flat));
    if (!wxTextCtrl::Create(parent, wxID_ANY, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                            flat ? adjusted & ~wxBORDER_MASK : adjusted, *validator, wxEmptyString))
      return false;
  }
  if (flat) SetWindowStyleFlag((GetWindowStyleFlag() & ~wxBORDER_MASK) | wxBORDER_NONE);
  MarkStyledByClass(*this);
  ApplyFont();
  ApplyColours();
  SetView(view);
  maxLength_ = maxLength;
  WidenForLongestText(flat);
  InputOverlay::Attach(*this, *parent);
  overlayAttached_ = true;
  return true;
}

void WxControlIText::EndControl() {
  StopFormatTimer();
  RefreshFrame();
  WxPlatformControl::EndControl();
}

// --- geometry and style
// ------------------------------------------------------------------------------

wxRect WxControlIText::ComputeGeometry(wxPoint pen, int visibleLength, int rows) {
  return ToWxRect(inputrules::TextInputGeometry(Look().Metrics(), pen.x, pen.y, visibleLength, rows,
                                                ScreenReaderModeFlag()));
}

void WxControlIText::WidenForLongestText(bool flat) {
  inputrules::InputFacts facts = Facts();
  // A computed amount shows its sign though nobody types one.
  if (const auto* numeric = dynamic_cast<const INumericView*>(GetView());
      numeric != nullptr && numeric->SignAllowed())
    facts.negativeAllowed = true;
  const std::string longest = inputrules::LongestDisplayText(facts);
  if (longest.empty()) return;
  const wxSize size = GetSize();
  const int width = inputrules::FieldWidthFor(
      size.GetWidth(), GetTextExtent(ToWx(longest)).GetWidth(), TextChrome(*this, flat));
  if (width == size.GetWidth()) return;
  SetSize(wxSize(width, size.GetHeight()));
  SetMinSize(wxSize(width, GetMinSize().GetHeight()));
}

long WxControlIText::AdjustStyle(long style) {
  return ScreenReaderModeFlag() ? style : style | wxBORDER_NONE;
}

WxInputValidator* WxControlIText::MakeValidator(CharacterClass characterClass) {
  return new WxITextValidator(characterClass);
}

wxRect WxControlIText::GetFrameRect() const {
  const wxSize client = GetClientSize();
  return {0, 0, client.x, client.y};
}

wxPoint WxControlIText::ClientOriginInParent() const {
  const wxSize outer = GetSize();
  const wxSize client = GetClientSize();
  return GetPosition() + wxPoint((outer.x - client.x) / 2, (outer.y - client.y) / 2);
}

wxRect WxControlIText::FrameRectInParent(int margin) const {
  wxRect rect = GetFrameRect();
  rect.Offset(ClientOriginInParent());
  return rect.Inflate(margin);
}

void WxControlIText::RefreshFrame() {
  wxWindow* parent = GetParent();
  if (parent == nullptr || parent->IsBeingDeleted()) return;
  if (!paintedFrame_.IsEmpty()) parent->RefreshRect(paintedFrame_);
  parent->RefreshRect(FrameRectInParent(1));
}

// --- drawing -------------------------------------------------------------------------------------

// The frame: a rounded rectangle of radius 2 around the frame rectangle, in colour 20, only when
// the field draws its own border (ordinary mode). The mask is the native hint (SetMask).
void WxControlIText::PaintOverlay(wxDC& dc) {
  if (!IsShown() || !IsViewShown()) return;
  paintedFrame_ = FrameRectInParent(1);
  if (!HasFlag(wxBORDER_NONE)) return;
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(LookColour(colour::kFieldFrame)));
  dc.DrawRoundedRectangle(paintedFrame_, 2);
}

void WxControlIText::OnMoveOrSize(wxEvent& event) {
  event.Skip();
  RefreshFrame();
}

// --- platform-control operations -------------------------------------------------------------

void WxControlIText::Hide() {
  if (GetParent() != nullptr) {
    const wxRect frame = FrameRectInParent(1);
    RepaintOnTopScreen(*this, &frame);
  }
  WxPlatformControl::Hide();
}

void WxControlIText::Show() {
  WxPlatformControl::Show();
  RefreshFrame();
}

void WxControlIText::Enable() {
  SetWindowStyleFlag(GetWindowStyleFlag() & ~wxTE_READONLY);
  SetEditable(true);
  ApplyColours();
  UpdateMask();
}

void WxControlIText::Disable() {
  SetWindowStyleFlag(GetWindowStyleFlag() | wxTE_READONLY);
  SetEditable(false);
  ApplyColours();
  UpdateMask();
}

bool WxControlIText::IsReadOnlyField() const { return HasFlag(wxTE_READONLY) || !IsEditable(); }

void WxControlIText::SetText(std::string_view text) {
  const std::string display = MakeDisplayString(text);
  if (display != lastProgramText_) {
    lastProgramText_ = display;
    // Without a text event: a text event is the user's edit.
    ChangeValue(ToWx(display));
    acceptedText_ = GetValue();
    acceptedCaret_ = GetInsertionPoint();
    RefreshFrame();  // the currency sign may have changed with the value
  } else if (IsModified()) {
    // The edit is discarded: the field shows what the program holds again.
    [[maybe_unused]] const bool wasModified = SetModified(false);
    if (FromWx(GetValue()) != display) {
      ChangeValue(ToWx(display));
      acceptedText_ = GetValue();
      acceptedCaret_ = GetInsertionPoint();
    }
  }
  if (IsShown()) UpdateAccessible();
}

std::string WxControlIText::GetText() const {
  if (IsModified()) {
    std::string native = FromWx(GetValue());
    if (native != lastProgramText_) lastProgramText_ = std::move(native);
  }
  return lastProgramText_;
}

bool WxControlIText::AcceptsControlFocus() {
  BaseView* view = GetView();
  if (view != nullptr && view->IsShownAndEnabled()) {
    // Their answers do not keep the focus from the field.
    [[maybe_unused]] const bool confirmed = view->ConfirmQueuedMessages();
  }
  return true;
}

bool WxControlIText::IsFormattedInput() const {
  using inputrules::InputKind;
  switch (kind_) {
    case InputKind::kPercentage:
    case InputKind::kAmount:
    case InputKind::kFactor:
    case InputKind::kBalance:
    case InputKind::kNumber:
    case InputKind::kDate:
    case InputKind::kDayMonth:
      return true;
    default:
      return false;
  }
}

bool WxControlIText::IsSecretInput() const {
  return kind_ == inputrules::InputKind::kPassword || kind_ == inputrules::InputKind::kPincode;
}

std::string WxControlIText::GetAccessibleName() {
  BaseView* view = GetView();
  if (view == nullptr || view->LabelText().empty()) return {};
  return WxPlatformControl::GetAccessibleName();
}

void WxControlIText::ApplyFont() {
  const wxFont& font = GetSmallFont();
  if (!font.IsOk()) return;
  if (IsStyledByClass(*this))
    StyleFontByClass(*this, StandardFont::kSmall, font);
  else
    SetFont(font);
}

void WxControlIText::ApplyColours() {
  SetTextColourIndex(colour::kText);
  SetBackgroundColourIndex(IsReadOnlyField() ? colour::kReadOnlyBackground
                                             : colour::kFieldBackground);
  Refresh();
}

void WxControlIText::OnColoursChanged(wxSysColourChangedEvent& event) {
  event.Skip();
  ApplyColours();
  RefreshFrame();
}

void WxControlIText::OnLayoutChanged(wxCommandEvent& event) {
  event.Skip();
  ApplyFont();
  Refresh();
  RefreshFrame();
}

// --- keys and focus ------------------------------------------------------------------------------

void WxControlIText::OnChar(wxKeyEvent& event) {
  const char32_t unicode =
      event.GetUnicodeKey() == WXK_NONE ? 0 : static_cast<char32_t>(event.GetUnicodeKey());
  if (inputrules::RestartsFormatTimer(unicode, TimerKeyOf(event.GetKeyCode()))) {
    RestartFormatTimer();
  } else {
    StopFormatTimer();
  }
  event.Skip();
}

void WxControlIText::OnFocusChange(wxNavigationKeyEvent& event) {
  StopFormatTimer();
  if (BaseView* view = GetView()) {
    // A refused move leaves the focus here; the view showed why.
    [[maybe_unused]] const bool moved = view->MoveFocus(!event.GetDirection());
  }
}

void WxControlIText::SetFocusState(bool entering) {
  if (!entering) StopFormatTimer();
  Reformat(entering);
  if (entering && HasFlag(wxTE_RIGHT) && !IsMultiLine()) SetInsertionPointEnd();
}

void WxControlIText::Reformat(bool entering) {
  BaseView* view = GetView();
  if (view == nullptr || IsMultiLine()) return;
  const wxString value = GetValue();
  if (value.empty()) return;
  std::string buffer = FromWx(value).substr(0, kReformatBuffer);
  if (entering) {
    view->UnformatText(buffer);
  } else {
    view->FormatText(buffer);
  }
  const wxString formatted = ToWx(buffer);
  if (formatted == value) return;
  ChangeValue(formatted);
  acceptedText_ = formatted;
  acceptedCaret_ = GetInsertionPoint();
}

// --- the text changed
// ------------------------------------------------------------------------------

void WxControlIText::OnTextEvent(wxCommandEvent& event) {
  event.Skip();
  // The program's own texts go in without an event: this is the user's edit.
  [[maybe_unused]] const bool wasModified = SetModified(true);
  OnTextChanged();
}

bool WxControlIText::AcceptsText(const wxString& text) {
  // The program's own texts may be longer (a date's display form); the user's edit may not grow
  // past the maximum.
  if (maxLength_ > 0 && static_cast<int>(text.length()) > maxLength_ &&
      text.length() > acceptedText_.length())
    return false;
  const auto* validator = dynamic_cast<const WxInputValidator*>(GetValidator());
  return validator == nullptr || validator->AcceptsText(text);
}

void WxControlIText::OnTextChanged() {
  const wxString value = GetValue();
  if (!IsModified() || AcceptsText(value)) {
    acceptedText_ = value;
    acceptedCaret_ = GetInsertionPoint();
  } else if (AcceptsText(acceptedText_)) {
    // Back to the text before the change; the user's earlier typing stays.
    ChangeValue(acceptedText_);
    SetInsertionPoint(std::min<long>(acceptedCaret_, GetLastPosition()));
  }
  // Else the changed text stays as typed; the field keeps its edit.
  RestartFormatTimer();
}

void WxControlIText::ApplyEdit(const std::string& text, int caret) {
  ChangeValue(ToWx(text));
  SetInsertionPoint(std::clamp<long>(caret, 0, GetLastPosition()));
  [[maybe_unused]] const bool wasModified = SetModified(true);
  acceptedText_ = GetValue();
  acceptedCaret_ = GetInsertionPoint();
  RestartFormatTimer();
}

// --- the format timer
// --------------------------------------------------------------------------------

void WxControlIText::RestartFormatTimer() {
  formatTimer_.Stop();
  if (IsFormattedInput()) formatTimer_.StartOnce(inputrules::kFormatDelayMilliseconds);
}

void WxControlIText::StopFormatTimer() { formatTimer_.Stop(); }

// When the timer fires:
//  1. it is stopped;
//  2. nothing more while the window goes, the application is not active or the program is busy;
//  3. the field must be the dispatcher's current control, accepted as such, hold the native
//     focus, and be a formatted input;
//  4. its view validates the text; when that succeeds while messages were queued, the field stays
//     modified (leaving it checks it again);
//  5. every queued message is dropped unshown: typing is no moment for dialogs.
void WxControlIText::OnFormatTimer(wxTimerEvent& /*event*/) {
  formatTimer_.Stop();
  if (IsBeingDeleted() || wxTheApp == nullptr || !wxTheApp->IsActive() || wxIsBusy()) return;
  WxEventHandler* dispatcher = WxEventHandler::Existing();
  if (dispatcher == nullptr || dispatcher->Focus().Current() != this ||
      !dispatcher->Focus().CurrentAccepts() || wxWindow::FindFocus() != this || !IsFormattedInput())
    return;
  BaseView* view = GetView();
  if (view == nullptr) return;
  MessageQueue* messages = Engine().messages;
  if (view->Validate() && messages != nullptr && messages->HasQueuedMessages()) {
    [[maybe_unused]] const bool wasModified = SetModified(true);
  }
  if (messages != nullptr) messages->DiscardQueued();
}

// --- creation helpers
// ------------------------------------------------------------------------------

inputrules::InputFacts WxControlIText::Facts() const {
  inputrules::InputFacts facts;
  facts.kind = kind_;
  facts.maxLength = maxLength_;
  return facts;
}

inputrules::ToolTipMessages WxControlIText::Messages() {
  return {ModelMessageText(1301_msg), ModelMessageText(1302_msg), ModelMessageText(1303_msg),
          ModelMessageText(1305_msg)};
}

void WxControlIText::SetInputToolTip(const std::string& text) {
  toolTip_.clear();
  UnsetToolTip();
  if (!Look().TooltipsEnabled() || text.empty()) return;
  toolTip_ = text;
  SetToolTip(ToWx(text));
}

void WxControlIText::SetMask(const std::string& mask) {
  mask_ = mask;
  UpdateMask();
}

void WxControlIText::UpdateMask() {
  // Only where the program draws the frame, and only while the field takes a text.
  const bool shown = !mask_.empty() && HasFlag(wxBORDER_NONE) && !IsReadOnlyField();
  SetHint(shown ? ToWx(mask_) : wxString());
}

void WxControlIText::ExtendLabelForScreenReader() {
  BaseView* view = GetView();
  if (view == nullptr || !ScreenReaderModeFlag()) return;
  const std::string label = view->LabelText();
  const std::string extended = inputrules::ScreenReaderLabel(kind_, label, maxLength_);
  if (extended != label) view->SetLabelText(extended);
}

// --- the plain kinds ---------------------------------------------------------------------------

bool WxControlIMulti::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                             int visibleLength, int lineCount) {
  return CreateTextWindow(view, parent, pen, maxLength, visibleLength, lineCount,
                          CharacterClass::kAny, wxTE_MULTILINE);
}

bool WxControlIPasswd::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                              int visibleLength) {
  return CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kAny,
                          wxTE_PASSWORD);
}

bool WxControlIPincode::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                               int visibleLength) {
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kDigit,
                        wxTE_PASSWORD))
    return false;
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  return true;
}

bool WxControlISoFi::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength) {
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kDigit, 0))
    return false;
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  return true;
}

bool WxControlINumber::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                              int visibleLength) {
  if (visibleLength == 0) visibleLength = maxLength;
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kDigit,
                        wxTE_RIGHT))
    return false;
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  return true;
}

bool WxControlIDate::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength) {
  if (ScreenReaderModeFlag() && maxLength == 4) visibleLength = 6;
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kDigit, 0))
    return false;
  SetMask(inputrules::DateMask(maxLength));
  ExtendLabelForScreenReader();
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  return true;
}
