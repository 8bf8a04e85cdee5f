#include "ui/controls/labels/WxControlLabel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/fontutil.h>
#include <wx/settings.h>

#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/LabelRules.h"
#include "ui/rules/StyleSheet.h"

namespace {

long AlignmentStyle(int alignment) { return alignment == 1 ? wxALIGN_RIGHT : 0; }

StandardFont KindFont(int kind) {
  switch (static_cast<LabelKind>(kind)) {
    case LabelKind::kTitle:
      return StandardFont::kLargeBold;
    case LabelKind::kHeading:
    case LabelKind::kBold:
      return StandardFont::kBold;
    default:
      return StandardFont::kStandard;
  }
}

bool IsHeading(int kind) { return kind == static_cast<int>(LabelKind::kHeading); }

// The classes CreateLabelControl gives a label of the kind (ApplyFont, ApplyColours), put on as
// the toolkit adds it to its parent: it styles the label once, with them.
std::vector<std::string> LabelClasses(int kind) {
  std::vector<std::string> classes{StyledByClassMark()};
  if (Look().Font(KindFont(kind)).IsOk()) classes.emplace_back(FontClass(KindFont(kind)));
  if (std::string text = TextColourClass(IsHeading(kind) ? colour::kHeadingText : colour::kText);
      !text.empty())
    classes.push_back(std::move(text));
  if (IsHeading(kind)) {
    if (std::string back = BackgroundColourClass(colour::kHeadingBackground); !back.empty())
      classes.push_back(std::move(back));
  }
  return classes;
}

// The kinds of kept sizes (KnownTextSize): a label with a text, and a label as it is made, without
// a text, in its kind's font.
constexpr std::string_view kLabelSize = "label";
constexpr std::string_view kMadeLabelSize = "label made";

wxFont MadeLabelFont(int kind) {
  const wxFont& font = Look().Font(KindFont(kind));
  return font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// The size a label is made at: the one the toolkit gave the last label of its font made, if any
// (without a size the toolkit is asked).
wxSize MadeLabelSize(int kind) {
  return KnownTextSize(kMadeLabelSize, MadeLabelFont(kind), wxEmptyString).value_or(wxDefaultSize);
}

}  // namespace

// --- WxControlLabelBase
// ----------------------------------------------------------------------------

WxControlLabelBase::WxControlLabelBase(wxWindow* window, const wxPoint& penPosition, int wrapWidth,
                                       int alignment, int kind)
    : WxPlatformControl(window, true),
      wrapWidth_(wrapWidth),
      penPosition_(penPosition),
      alignment_(static_cast<int>(AlignmentStyle(alignment))),
      kind_(kind) {
  window->Bind(EVT_LAYOUT_CHANGED, &WxControlLabelBase::OnLayoutChanged, this);
}

void WxControlLabelBase::CreateLabelControl(BaseView* view) {
  if (kind_ == static_cast<int>(LabelKind::kHeading)) {
    SetTextColourIndex(colour::kHeadingText);
    SetBackgroundColourIndex(colour::kHeadingBackground);
  }
  ApplyFont();
  ApplyColours();
  SetView(view);
}

void WxControlLabelBase::ApplyFont() {
  wxWindow* window = GetWindow();
  if (window == nullptr) return;
  const StandardFont which = KindFont(kind_);
  const wxFont& font = Look().Font(which);
  if (!font.IsOk()) return;
  if (IsStyledByClass(*window))
    StyleFontByClass(*window, which, font);
  else
    window->SetFont(font);
}

// A label on its parent's background lets it show through.
void WxControlLabelBase::ApplyColours() {
  wxWindow* window = GetWindow();
  if (window == nullptr) return;
  const int text = TextColourIndex() == colour::kLibraryDefault ? colour::kText : TextColourIndex();
  if (IsStyledByClass(*window)) {
    StyleTextByClass(*window, text);
    StyleBackgroundByClass(*window, BackgroundColourIndex(), ParentBackground(*window));
    return;
  }
  if (const wxColour colour = GetColour(text); colour.IsOk()) window->SetForegroundColour(colour);
  const wxColour background = BackgroundColourIndex() == colour::kLibraryDefault
                                  ? ParentBackground(*window)
                                  : GetColour(BackgroundColourIndex());
  if (background.IsOk()) window->SetBackgroundColour(background);
}

// Setting the same text again repaints but does not wrap again.
void WxControlLabelBase::SetText(std::string_view text) {
  if (text.empty()) return;
  if (std::string shown = MakeDisplayString(text); shown != lastText_) {
    lastText_ = std::move(shown);
    ShowText(lastText_, WrapPixels());
    if (GetWindow() != nullptr && GetWindow()->IsShown()) UpdateAccessible();
  }
  // A label not on the screen has nothing there to repaint.
  if (GetWindow() != nullptr && GetWindow()->IsShownOnScreen()) RepaintOnTopScreen(*this);
}

// Without a wrap width of its own the label still wraps inside the area it stands in, and before
// its neighbour on the line.
int WxControlLabelBase::WrapPixels() const {
  if (wrapWidth_ > 0) return ColumnToPixels(wrapWidth_);
  const wxWindow* window = GetWindow();
  const int room = window != nullptr ? RoomInArea(*window, penPosition_.x) : 0;
  if (roomLimit_ <= 0) return room;
  return room > 0 ? std::min(room, roomLimit_) : roomLimit_;
}

void WxControlLabelBase::LimitRoom(int pixels) {
  if (wrapWidth_ > 0 || pixels == roomLimit_) return;
  roomLimit_ = pixels;
  if (!lastText_.empty()) ShowText(lastText_, WrapPixels());
}

std::string WxControlLabelBase::GetAccessibleName() {
  // A label reads its own text, unless the script gave it an accessible one: the row's label
  // names the inputs beside it, never a second label (a column's heading is not the first's).
  BaseView* view = GetView();
  const bool ownText = view != nullptr && !view->Owner().LabelText() && !lastText_.empty();
  std::string name = ownText ? ScreenReaderText(lastText_) : WxPlatformControl::GetAccessibleName();
  // The wrapper breaks lines only at blanks: a text of one line gets its blanks back.
  if (!lastText_.empty() && lastText_.find('\n') == std::string::npos)
    std::replace(name.begin(), name.end(), '\n', ' ');
  return name;
}

bool WxControlLabelBase::AcceptsControlFocus() {
  wxWindow* window = GetWindow();
  WxPlatformControl* parent =
      window != nullptr ? control_registry::ControlOf(window->GetParent()) : nullptr;
  return parent == nullptr || parent->AcceptsControlFocus();
}

void WxControlLabelBase::OnLayoutChanged(wxCommandEvent& /*event*/) {
  ForgetMeasuredWidths();
  ApplyFont();
}

// --- WxControlLabel
// --------------------------------------------------------------------------------

WxControlLabel::WxControlLabel(wxWindow* parent, const wxPoint& position, int wrapWidth,
                               int alignment, int kind)
    : StyledWindow<wxStaticText>(LabelClasses(kind), parent, wxID_ANY, wxEmptyString, position,
                                 MadeLabelSize(kind),
                                 AlignmentStyle(alignment) | wxST_NO_AUTORESIZE, wxEmptyString),
      WxControlLabelBase(this, position, wrapWidth, alignment, kind) {
  MarkStyledByClass(*this);
  // Made at a known size, the label still takes its best size in a sizer, as one made without.
  if (KnownTextSize(kMadeLabelSize, MadeLabelFont(kind), wxEmptyString)) {
    SetMinSize(wxDefaultSize);
    CacheBestSize(GetSize());
  } else {
    KeepTextSize(kMadeLabelSize, MadeLabelFont(kind), wxEmptyString, GetBestSize());
  }
}

void WxControlLabel::ShowText(const std::string& text, int width) {
  const WrappedText wrapped = WrapLabelText(text, width, MeasureIn(*this));
  SetLabel(ToWx(DoubleAmpersands(wrapped.text)));
}

void WxControlLabel::SetLabel(const wxString& label) {
  if (label == GetLabel()) return;
  wxStaticText::SetLabel(label);
  TakeTextSize();
}

// The label takes the size of its text, as a static text does itself, from the sizes kept.
void WxControlLabel::TakeTextSize() {
  const wxString& label = GetLabel();
  wxSize size;
  if (const std::optional<wxSize> known = KnownTextSize(kLabelSize, GetFont(), label)) {
    size = *known;
    CacheBestSize(size);
  } else {
    InvalidateBestSize();
    size = GetBestSize();
    KeepTextSize(kLabelSize, GetFont(), label, size);
  }
  SetSize(size);
}

void WxControlLabel::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const wxRect old = GetRect();
  if (IsStretchedInRow() && width >= 0 && width < old.width) width = old.width;
  const bool allowMinusOne = (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) != 0;
  const bool autoSize = (width == wxDefaultCoord && (sizeFlags & wxSIZE_AUTO_WIDTH) != 0) ||
                        (height == wxDefaultCoord && (sizeFlags & wxSIZE_AUTO_HEIGHT) != 0);
  const wxRect target(x == wxDefaultCoord && !allowMinusOne ? old.x : x,
                      y == wxDefaultCoord && !allowMinusOne ? old.y : y,
                      width == wxDefaultCoord ? old.width : width,
                      height == wxDefaultCoord ? old.height : height);
  if (!autoSize && target == old && (sizeFlags & wxSIZE_FORCE) == 0) return;
  wxStaticText::DoSetSize(x, y, width, height, sizeFlags);
  if (IsShownOnScreen()) RepaintOnTopScreen(*this);
}

// --- WxAcc_ControlLabel
// ----------------------------------------------------------------------------

namespace {

// The pixel at the right of its width a text view keeps for the cursor: it wraps that much before.
constexpr int kSpaceForCursor = 1;

// An arrow key at the first or last line of a label would move the focus to whatever lies in
// its direction (a row's panel that holds no input): it stays on the label.
gboolean KeepFocusAtLineEnds(GtkWidget* /*view*/, GtkDirectionType /*direction*/,
                             gpointer /*data*/) {
  return TRUE;
}

// The frame round a focused label: the text view draws no focus of its own, and whoever
// follows the keyboard with the eyes as well must see where it is. Drawn over the text window
// (the view's own window lies below it) in the label's text colour, one pixel wide.
gboolean DrawFocusFrame(GtkWidget* view, cairo_t* cairo, gpointer data) {
  if (!gtk_widget_has_focus(view)) return FALSE;
  GdkWindow* text = gtk_text_view_get_window(GTK_TEXT_VIEW(view), GTK_TEXT_WINDOW_TEXT);
  if (text == nullptr || !gtk_cairo_should_draw_window(cairo, text)) return FALSE;
  const Rgb colour = static_cast<WxAcc_ControlLabel*>(data)->FocusFrameColour();
  const int width = gtk_widget_get_allocated_width(view);
  const int height = gtk_widget_get_allocated_height(view);
  cairo_save(cairo);
  cairo_set_source_rgb(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
  cairo_set_line_width(cairo, 1.0);
  cairo_rectangle(cairo, 0.5, 0.5, std::max(width - 1, 0), std::max(height - 1, 0));
  cairo_stroke(cairo);
  cairo_restore(cairo);
  return FALSE;
}

// The frame comes and goes with the focus.
gboolean RepaintOnFocusChange(GtkWidget* view, GdkEvent* /*event*/, gpointer /*data*/) {
  gtk_widget_queue_draw(view);
  return FALSE;
}

}  // namespace

WxAcc_ControlLabel::WxAcc_ControlLabel(wxWindow* parent, const wxPoint& position, int wrapWidth,
                                       int alignment, int kind)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, position, wxDefaultSize,
                 AlignmentStyle(alignment) | wxBORDER_NONE | wxTE_READONLY | wxTE_MULTILINE |
                     wxTE_NO_VSCROLL,
                 wxDefaultValidator, wxEmptyString),
      WxControlLabelBase(this, position, wrapWidth, alignment, kind) {
  // No scroll bars, and no scrolling of its own: the wheel scrolls the screen.
  if (GtkWidget* outer = GetHandle(); outer != nullptr && GTK_IS_SCROLLED_WINDOW(outer))
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
  WheelScrollsPast(*this);
  if (GtkWidget* view = GetConnectWidget(); view != nullptr && GTK_IS_TEXT_VIEW(view)) {
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    g_signal_connect(view, "keynav-failed", G_CALLBACK(&KeepFocusAtLineEnds), nullptr);
    g_signal_connect_after(view, "draw", G_CALLBACK(&DrawFocusFrame), this);
    g_signal_connect(view, "focus-in-event", G_CALLBACK(&RepaintOnFocusChange), nullptr);
    g_signal_connect(view, "focus-out-event", G_CALLBACK(&RepaintOnFocusChange), nullptr);
  }
}

Rgb WxAcc_ControlLabel::FocusFrameColour() const {
  const int entry =
      TextColourIndex() == colour::kLibraryDefault ? colour::kText : TextColourIndex();
  wxColour shown = LookColour(entry);
  if (!shown.IsOk()) shown = GetForegroundColour();
  return {shown.Red(), shown.Green(), shown.Blue()};
}

void WxAcc_ControlLabel::ShowText(const std::string& text, int width) {
  ChangeValue(ToWx(text));
  const int room = RoomInArea(*this, PenPosition().x);
  width_ = room > 0 && (width <= 0 || width > room) ? room : width;
  size_ = TextSize(width_);
  InvalidateBestSize();
  SetSize(size_);
}

void WxAcc_ControlLabel::ApplyFont() {
  WxControlLabelBase::ApplyFont();
  if (GetValue().empty()) return;
  size_ = TextSize(width_);
  InvalidateBestSize();
  SetSize(size_);
}

wxSize WxAcc_ControlLabel::DoGetBestSize() const {
  return size_.x > 0 ? size_ : wxTextCtrl::DoGetBestSize();
}

// Measured as the field's text view lays it out: the same font and breaks (Pango's, at words and
// else within them), the same width, less the pixel the view keeps for its cursor.
wxSize WxAcc_ControlLabel::TextSize(int width) const {
  GtkWidget* view = const_cast<WxAcc_ControlLabel*>(this)->GetConnectWidget();
  if (view == nullptr) return {};
  PangoLayout* layout = pango_layout_new(gtk_widget_get_pango_context(view));
  if (const wxNativeFontInfo* font = GetFont().GetNativeFontInfo())
    pango_layout_set_font_description(layout, font->description);
  pango_layout_set_text(layout, GetValue().utf8_str(), -1);
  if (width > 0) {
    pango_layout_set_width(layout, std::max(1, width - kSpaceForCursor) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  int textWidth = 0;
  int textHeight = 0;
  pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
  g_object_unref(layout);
  return {width > 0 ? width : textWidth, textHeight};
}

// --- WxAcc_ControlExtraLabel
// -----------------------------------------------------------------------

WxAcc_ControlExtraLabel::WxAcc_ControlExtraLabel(wxWindow* parent, const wxPoint& position,
                                                 int wrapWidth, int alignment, int kind)
    : WxControlLabel(parent, position, wrapWidth, alignment, kind) {}

void WxAcc_ControlExtraLabel::SyncVisibility() {
  if (labelled_ != nullptr) SetText(ScreenReaderLabel(GetView()));
  const bool wasShown = IsShown();
  WxControlLabel::SyncVisibility();
  // Shown now, it tells its name as written, on one line: the toolkit would read its label with
  // the line breaks the wrapper put in.
  if (!wasShown && IsShown()) UpdateAccessible();
}
