/*
 * Gives the numeric text inputs their validator, tool-tip facts and sign strip. WxNumericIText
 * supplies the numeric validator, the facts the tool tip is built from, a frame rectangle that
 * leaves room for the strip, and overlay painting that draws the strip and then the frame. The
 * percent and amount inputs supply the strip's width and the sign painted in it. Strip widths are
 * computed once per class on first use and kept in function-local statics. The balance input
 * recolours itself when it is enabled or disabled and refreshes its frame.
 */
#include "ui/controls/inputs/NumericInputs.h"

#include <wx/dc.h>

#include "core/iface/PlatformServices.h"
#include "formengine/views/InputViews.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/inputs/InputValidators.h"
#include "ui/look/LookAndFeel.h"

namespace {

// The program's own currency, whose sign sets the width of every amount's strip.
constexpr std::string_view kProgramCurrency = "EUR";

// A strip is as wide as its sign plus 2 pixels; without the picture, as wide as the sign is
// drawn at the current scale.
int StripWidthFor(const wxBitmap& sign, int naturalWidth) {
  // For example, a 9-pixel sign gives a strip of 11 pixels; with no picture, the strip is the
  // scaled natural width plus 2.
  return (sign.IsOk() ? sign.GetWidth() : ScaledSize(naturalWidth)) + 2;
}

wxBitmap CurrencySign(std::string_view code) {
  return Look().MakeCurrencyBitmap(code, LookColour(colour::kTransparent),
                                   LookColour(colour::kText), wxNullColour);
}

}  // namespace

// --- WxNumericIText ----------------------------------------------------------------------------

INumericView* WxNumericIText::NumericView() const { return dynamic_cast<INumericView*>(GetView()); }

// The character class is ignored: every numeric input gets the numeric validator.
WxInputValidator* WxNumericIText::MakeValidator(CharacterClass /*characterClass*/) {
  return new WxNumericValidator();
}

// Entering the field leaves its text as it is; only leaving it runs the base reformat.
void WxNumericIText::Reformat(bool entering) {
  if (!entering) WxControlIText::Reformat(false);
}

// Adds the sign permission and the view's digit limits to the base facts, and Create builds the
// tool tip from them. Without a numeric view, the digit fields keep their base values.
inputrules::InputFacts WxNumericIText::Facts() const {
  inputrules::InputFacts facts = WxControlIText::Facts();
  facts.negativeAllowed = negativeAllowed_;
  if (const INumericView* view = NumericView()) {
    facts.integerDigits = view->IntegerDigits();
    facts.decimals = view->Decimals();
  }
  return facts;
}

// Computed in client coordinates from the kind's strip side and StripWidth, which the read-only
// value makes 0 when it shows a text.
wxRect WxNumericIText::GetFrameRect() const {
  const wxSize client = GetClientSize();
  const inputrules::PixelRect frame =
      inputrules::FrameRect(client.x, client.y, inputrules::SignStripOf(Kind()), StripWidth());
  return {frame.x, frame.y, frame.width, frame.height};
}

// The sign strip first, clipped to the strip and (in ordinary mode) filled with the field's
// background; then the frame of every field.
void WxNumericIText::PaintOverlay(wxDC& dc) {
  if (!IsShown() || !IsViewShown()) return;
  const inputrules::SignStrip side = inputrules::SignStripOf(Kind());
  const int width = StripWidth();
  // A kind without a strip, or a strip width of 0, goes straight to the frame.
  if (side != inputrules::SignStrip::kNone && width > 0) {
    // The strip lies at the frame's left or right edge in parent coordinates. For example, a frame
    // from x 10 to 109 with a width of 11 gives a right strip that starts at 109 - 11 + 1 = 99.
    const wxRect frame = FrameRectInParent(0);
    const wxRect strip(
        side == inputrules::SignStrip::kLeft ? frame.x : frame.GetRight() - width + 1, frame.y,
        width, frame.height);
    {
      // The braces end the clipping before the base paints the frame, so the frame is not cut to
      // the strip.
      wxDCClipper clip(dc, strip);
      if (HasFlag(wxBORDER_NONE)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(strip);
      }
      PaintSign(dc, strip);
    }
  }
  WxControlIText::PaintOverlay(dc);
}

// --- WxControlIPerc ----------------------------------------------------------------------------

bool WxControlIPerc::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength) {
  // A visible length of 0 means the whole maximum length is shown.
  if (visibleLength == 0) visibleLength = maxLength;
  // Any character class is given, because the numeric validator from MakeValidator does the
  // filtering.
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kAny,
                        wxTE_RIGHT))
    return false;
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  ExtendLabelForScreenReader();
  return true;
}

int WxControlIPerc::StripWidth() const {
  // Computed on the first call for every percent input and never again; 8 is the natural width
  // used when the picture is missing.
  static const int width = StripWidthFor(GetNamedBitmap(NamedPicture::kPercentSign), 8);
  return width;
}

// The percent sign at the right end of the strip, centred vertically.
void WxControlIPerc::PaintSign(wxDC& dc, const wxRect& strip) {
  const wxBitmap& sign = GetNamedBitmap(NamedPicture::kPercentSign);
  if (!sign.IsOk()) return;
  // The sign's right edge lands on the strip's last pixel: with a strip at x 99 and width 11 (last
  // pixel 109), a 9-wide sign is drawn at 109 + 1 - 9 = 101.
  dc.DrawBitmap(sign, strip.GetRight() + 1 - sign.GetWidth(),
                strip.y + (strip.height - sign.GetHeight()) / 2, true);
}

// --- WxControlIValue ---------------------------------------------------------------------------

bool WxControlIValue::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                             int visibleLength, long extraStyle) {
  if (!CreateTextWindow(view, parent, pen, maxLength, visibleLength, 1, CharacterClass::kAny,
                        wxTE_RIGHT | extraStyle))
    return false;
  SetInputToolTip(inputrules::InputToolTip(Facts(), Messages(), Look().TooltipsEnabled()));
  return true;
}

// Rows are ignored; position and size come from the look's metrics and the visible length, and the
// screen-reader mode flag is passed through.
wxRect WxControlIValue::ComputeGeometry(wxPoint pen, int visibleLength, int /*rows*/) {
  const inputrules::PixelRect rect = inputrules::AmountInputGeometry(
      Look().Metrics(), pen.x, pen.y, visibleLength, ScreenReaderModeFlag());
  return {rect.x, rect.y, rect.width, rect.height};
}

int WxControlIValue::StripWidth() const {
  // Every amount's strip takes the width of the program currency's sign, whatever currency its
  // view shows, computed once.
  static const int width = StripWidthFor(CurrencySign(kProgramCurrency), 7);
  return width;
}

// The sign of the view's currency, 1 pixel into the strip, centred vertically and raised by 1.
void WxControlIValue::PaintSign(wxDC& dc, const wxRect& strip) {
  const INumericView* view = NumericView();
  // A view without a currency code leaves the strip empty rather than drawing a default sign.
  if (view == nullptr || view->CurrencyCode().empty()) return;
  const wxBitmap sign = CurrencySign(view->CurrencyCode());
  if (!sign.IsOk()) return;
  dc.DrawBitmap(sign, strip.x + 1, strip.y + (strip.height - sign.GetHeight()) / 2 - 1, true);
}

// --- WxControlIBalance -------------------------------------------------------------------------

void WxControlIBalance::Enable() {
  // The state changes first, because ApplyColours reads IsEnabled. The frame, which the overlay
  // paints on the parent, is refreshed on its own.
  WxPlatformControl::Enable();
  ApplyColours();
  RefreshFrame();
}

void WxControlIBalance::Disable() {
  WxPlatformControl::Disable();
  ApplyColours();
  RefreshFrame();
}

// Enabled, the field takes the amount input's usual colours. Disabled, it takes the library
// defaults: through class styling when the field is styled that way, otherwise by clearing both
// colours with wxNullColour.
void WxControlIBalance::ApplyColours() {
  if (IsEnabled()) {
    WxControlIValue::ApplyColours();
    return;
  }
  if (IsStyledByClass(*this)) {
    StyleTextByClass(*this, colour::kLibraryDefault);
    StyleBackgroundByClass(*this, colour::kLibraryDefault, wxNullColour);
  } else {
    SetForegroundColour(wxNullColour);
    SetBackgroundColour(wxNullColour);
  }
  // Only the disabled path refreshes here.
  Refresh();
}
