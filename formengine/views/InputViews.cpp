/*
 * Input views build their platform control through a per-kind MakeControl, filling unset length
 * and width attributes first. They convert text between the model's raw form and the displayed
 * form. SetText chooses by focus: unfocused fields get FormatText, focused number fields
 * FormatForEdit. Number kinds run their width rule once in ComputeWidths before creating a
 * control, writing the results back into the attributes the control reads. ValueView turns the
 * number handling off when its bound value is a text.
 */
#include "formengine/views/InputViews.h"

#include <algorithm>

#include "core/iface/DisplayFormat.h"
#include "core/values/TextHelpers.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"

// This is one engine-wide flag shared by every ValueView; IsFocusable reads it on each call.
void SetValueViewsFocusable(bool focusable) { Engine().valueViewsFocusable = focusable; }

bool ValueViewsFocusable() { return Engine().valueViewsFocusable; }

// --- ITextView ------------------------------------------------------------------------------

ITextView::ITextView(ViewOwner& owner) : BaseView(owner) {}

ITextView::ITextView(ViewOwner& owner, int minLength, int maxLength, int visibleWidth,
                     ::CharacterClass characterClass)
    : BaseView(owner),
      minLength_(minLength),
      visibleWidth_(visibleWidth),
      characterClass_(characterClass),
      maxLength_(maxLength) {}

void ITextView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  // Without a factory no control is made; a second call returns early and keeps the first control.
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(MakeControl(*factory));
}

PlatformControl* ITextView::MakeControl(AbstractPlatformFactory& factory) {
  // Unset attributes are filled in and written back, so later reads see them: a member maximum of
  // 20 gives maxLength 20 and width 20, and a maximum of 0 still gives width 1.
  if (maxLength_ == 0) maxLength_ = Owner().DataMaxLength();
  if (visibleWidth_ == 0) visibleWidth_ = std::max(maxLength_, 1);
  return factory.CreateTextInput(this, maxLength_, visibleWidth_, characterClass_);
}

void ITextView::UpdateControl() {
  GOMREF* ref = Owner().NearestDataRef();
  // No binding, or one that does not resolve, leaves the text and the currency as they were.
  if (ref == nullptr || !ref->Resolves()) return;
  const BoundValueText value = ref->ValueText();
  // An empty currency text keeps the previous code; otherwise at most its first three characters
  // are kept.
  if (!value.currencyText.empty()) currencyCode_ = value.currencyText.substr(0, 3);
  SetText(value.text);
}

bool ITextView::HasFocus() const { return Engine().focusedView == this; }

std::string ITextView::ValueCopy(std::string_view text) {
  // A 300-character text becomes its first 255 characters; shorter texts are copied whole.
  return std::string(text.substr(0, std::min(text.size(), kMaxValueText)));
}

void ITextView::SetText(std::string_view text) {
  std::string copy = ValueCopy(text);
  // A focused field keeps the raw text for editing; only unfocused fields are formatted.
  if (!HasFocus()) FormatText(copy);
  BaseView::SetText(copy);
}

void ITextView::UnformatText(std::string& text) { text = textformat::WithoutTrailingBlanks(text); }

// --- the text kinds -------------------------------------------------------------------------

IMultiView::IMultiView(ViewOwner& owner, int lineCount)
    : ITextView(owner, 0, 0, 1, ::CharacterClass::kAny), lineCount_(lineCount) {}

PlatformControl* IMultiView::MakeControl(AbstractPlatformFactory& factory) {
  // The constructor sets visible width 1, so unless that changes the maximum equals the line
  // count; 3 lines at width 40 would hold 120.
  if (MaxLength() == 0) SetMaxLength(lineCount_ * VisibleWidth());
  return factory.CreateMultiInput(this, MaxLength(), VisibleWidth(), lineCount_);
}

IPasswdView::IPasswdView(ViewOwner& owner) : ITextView(owner, 5, 8, 8, ::CharacterClass::kAny) {}

IPasswdView::IPasswdView(ViewOwner& owner, int minLength, int maxLength, int visibleWidth,
                         ::CharacterClass characterClass)
    : ITextView(owner, minLength, maxLength, visibleWidth, characterClass) {}

PlatformControl* IPasswdView::MakeControl(AbstractPlatformFactory& factory) {
  // Passes the minimum as well as the maximum; the defaults are 5 to 8 characters with 8 shown.
  return factory.CreatePasswordInput(this, MinLength(), MaxLength(), VisibleWidth());
}

IPincodeView::IPincodeView(ViewOwner& owner)
    : IPasswdView(owner, 5, 5, 5, ::CharacterClass::kDigit) {}

PlatformControl* IPincodeView::MakeControl(AbstractPlatformFactory& factory) {
  // The constructor sets width 5, so this applies only after SetVisibleWidth(0).
  if (VisibleWidth() == 0) SetVisibleWidth(10);
  return factory.CreatePincodeInput(this, MinLength(), MaxLength(), VisibleWidth());
}

ISoFiView::ISoFiView(ViewOwner& owner) : ITextView(owner, 8, 9, 11, ::CharacterClass::kAny) {}

void ISoFiView::FormatText(std::string& text) { text = display::FormatCitizenNumber(text); }

void ISoFiView::UnformatText(std::string& text) { text = textformat::UnformatCitizenNumber(text); }

PlatformControl* ISoFiView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateSoFiInput(this, MinLength(), MaxLength(), VisibleWidth());
}

IDateView::IDateView(ViewOwner& owner) : ITextView(owner, 8, 8, 10, ::CharacterClass::kAny) {}

void IDateView::FormatText(std::string& text) { text = display::FormatDateText(text); }

void IDateView::UnformatText(std::string& text) { text = textformat::UnformatDateText(text); }

PlatformControl* IDateView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateDateInput(this, MinLength(), MaxLength(), VisibleWidth());
}

IDayMonthView::IDayMonthView(ViewOwner& owner)
    : ITextView(owner, 4, 4, 5, ::CharacterClass::kAny) {}

void IDayMonthView::FormatText(std::string& text) { text = display::FormatDayMonthText(text); }

void IDayMonthView::UnformatText(std::string& text) {
  text = textformat::UnformatDayMonthText(text);
}

PlatformControl* IDayMonthView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateDayMonthInput(this, MinLength(), MaxLength(), VisibleWidth());
}

PlatformControl* INumberView::MakeControl(AbstractPlatformFactory& factory) {
  // A maximum of 6 shows 7 characters. This kind skips the base MakeControl, so the member's
  // maximum is never consulted.
  if (VisibleWidth() == 0) SetVisibleWidth(MaxLength() + 1);
  return factory.CreateNumberInput(this, MaxLength(), VisibleWidth());
}

// --- INumericView ---------------------------------------------------------------------------

INumericView::INumericView(ViewOwner& owner) : ITextView(owner) {}

void INumericView::SetText(std::string_view text) {
  std::string copy = ValueCopy(text);
  // When the field is unfocused, the kind's UnformatText runs before its FormatText; the base
  // UnformatText does nothing.
  if (HasFocus()) {
    FormatForEdit(copy);
  } else {
    UnformatText(copy);
    FormatText(copy);
  }
  BaseView::SetText(copy);
}

textformat::NumberWidths INumericView::Widths() const {
  textformat::NumberWidths widths;
  widths.signAllowed = signAllowed_;
  widths.minLength = MinLength();
  widths.maxLength = MaxLength();
  widths.visibleWidth = VisibleWidth();
  widths.integerDigits = integerDigits_;
  widths.decimals = decimals_;
  return widths;
}

void INumericView::ApplyWidthRule(textformat::NumberWidths& widths) {
  textformat::ComputeNumberWidths(widths);
}

void INumericView::ComputeWidths() {
  // The guard matters because the rule turns script digits into character counts, and a second run
  // would read those counts as digits. Setter calls made afterwards are never passed through the
  // rule.
  if (widthsComputed_) return;
  // The attributes are packed, the kind's rule rewrites them, and then every field is stored back.
  textformat::NumberWidths widths = Widths();
  ApplyWidthRule(widths);
  signAllowed_ = widths.signAllowed;
  SetMinLength(widths.minLength);
  SetMaxLength(widths.maxLength);
  SetVisibleWidth(widths.visibleWidth);
  integerDigits_ = widths.integerDigits;
  decimals_ = widths.decimals;
  widthsComputed_ = true;
}

int INumericView::PrintWidth() {
  // Widths are computed only while the visible width is unset; otherwise the stored attributes are
  // used as they stand.
  if (VisibleWidth() == 0) ComputeWidths();
  return textformat::NumberPrintWidth(Widths());
}

bool INumericView::HasRoomForDigit(std::string_view text, int caret) const {
  return textformat::HasRoomForDigit(text, caret, integerDigits_, decimals_);
}

// --- the amount kinds -----------------------------------------------------------------------

IValueView::IValueView(ViewOwner& owner, bool signAllowed) : INumericView(owner) {
  // Set here, before any width rule runs, because Widths() copies the sign into the rule's input.
  SetSignAllowed(signAllowed);
}

void IValueView::FormatText(std::string& text) {
  // An empty amount is no zero.
  if (IsBlankText(text)) {
    text.clear();
    return;
  }
  text = display::FormatNumberText(text, SignAllowed(), Decimals());
}

void IValueView::UnformatText(std::string& text) {
  text = textformat::UnformatNumberText(text, SignAllowed(), Decimals());
}

void IValueView::FormatForEdit(std::string& text) {
  // A blank text becomes empty instead of taking an edit form.
  if (IsBlankText(text)) {
    text.clear();
    return;
  }
  text = textformat::EditNumberText(text, SignAllowed(), IntegerDigits(), Decimals());
}

void IValueView::LiveFormat(std::string& text) {
  // There is no blank check here: the text being typed always goes through the live formatter.
  text = textformat::LiveNumberText(text, SignAllowed(), IntegerDigits(), Decimals());
}

PlatformControl* IValueView::MakeControl(AbstractPlatformFactory& factory) {
  ComputeWidths();
  return factory.CreateValueInput(this, MaxLength(), VisibleWidth(), SignAllowed());
}

PlatformControl* IFactorView::MakeControl(AbstractPlatformFactory& factory) {
  ComputeWidths();
  return factory.CreateFactorInput(this, MaxLength(), VisibleWidth(), SignAllowed());
}

IBalanceView::IBalanceView(ViewOwner& owner, int option)
    : IValueView(owner, false), option_(option) {}

// One column less than the amount rule gives, so 12 becomes 11.
int IBalanceView::PrintWidth() { return IValueView::PrintWidth() - 1; }

void IBalanceView::ApplyWidthRule(textformat::NumberWidths& widths) {
  textformat::ComputeBalanceWidths(widths);
}

PlatformControl* IBalanceView::MakeControl(AbstractPlatformFactory& factory) {
  ComputeWidths();
  return factory.CreateBalanceInput(this, MaxLength(), VisibleWidth(), option_);
}

bool ValueView::IsFocusable() {
  // All four must hold: the engine flag, an existing control, the control visible in its view, and
  // the view shown.
  return ValueViewsFocusable() && Control() != nullptr && Control()->IsVisibleInView() && IsShown();
}

bool ValueView::ValueText(std::string& /*text*/) {
  // The text argument is left untouched; only the control's flag answers.
  return Control() != nullptr && Control()->GetValueDisplayFlag();
}

namespace {

// The format letter of a bound text (GOMREF::ValueText).
constexpr char kTextLetter = 's';

}  // namespace

void ValueView::LearnValueKind() {
  GOMREF* ref = Owner().NearestDataRef();
  if (ref == nullptr || !ref->Resolves()) return;
  // The letter 's' marks a text and any other letter an amount; '0' keeps whatever kind was
  // learned before.
  const BoundValueText value = ref->ValueText();
  // An unset value says nothing of the member's kind.
  if (value.letter != '0') showsText_ = value.letter == kTextLetter;
}

void ValueView::UpdateControl() {
  // The kind is learned first, so the SetText reached through the base update takes the right
  // path.
  LearnValueKind();
  IValueView::UpdateControl();
}

void ValueView::SetText(std::string_view text) {
  if (!showsText_) {
    IValueView::SetText(text);
    return;
  }
  // A text skips formatting and is only cut to 255 characters.
  BaseView::SetText(ValueCopy(text));
}

void ValueView::UnformatText(std::string& text) {
  if (!showsText_) IValueView::UnformatText(text);
}

std::string_view ValueView::CurrencyCode() const {
  return showsText_ ? std::string_view() : IValueView::CurrencyCode();
}

void ValueView::FormatForEdit(std::string& text) {
  if (showsText_) return;
  if (IsBlankText(text)) {
    text.clear();
    return;
  }
  // Without decimals the read-only amount shows as many digits as the field holds.
  const int digits = Decimals() > 0 ? IntegerDigits() : MaxLength();
  // With 2 decimals and 9 integer digits, editing uses 9 digits; with no decimals and a maximum of
  // 12, it uses 12.
  text = textformat::EditNumberText(text, SignAllowed(), digits, Decimals());
}

void ValueView::LiveFormat(std::string& text) {
  if (showsText_) return;
  const int digits = Decimals() > 0 ? IntegerDigits() : MaxLength();
  text = textformat::LiveNumberText(text, SignAllowed(), digits, Decimals());
}

void ValueView::ApplyWidthRule(textformat::NumberWidths& widths) {
  // For a text, a script maximum of 30 gives width 30. With no maximum, width 5 becomes 8 and
  // width 10 stays 10. The maximum then becomes 255.
  if (showsText_) {
    // The script's number is the width the text shows in; the text is held whole.
    widths.visibleWidth =
        widths.maxLength > 0 ? widths.maxLength : std::max(widths.visibleWidth, 8);
    widths.maxLength = static_cast<int>(kMaxValueText);
    widths.integerDigits = 0;
    widths.decimals = 0;
    return;
  }
  textformat::ComputeValueDisplayWidths(widths);
}

PlatformControl* ValueView::MakeControl(AbstractPlatformFactory& factory) {
  // The kind must be known before ComputeWidths, which runs only once and whose rule depends on
  // it.
  LearnValueKind();
  ComputeWidths();
  return factory.CreateValueDisplay(this, MaxLength(), VisibleWidth());
}

void IPercView::FormatText(std::string& text) {
  if (IsBlankText(text)) {
    text.clear();
    return;
  }
  // Percentages never allow a sign, whatever SignAllowed holds.
  text = display::FormatNumberText(text, false, Decimals());
}

void IPercView::UnformatText(std::string& text) {
  text = textformat::UnformatNumberText(text, false, Decimals());
}

void IPercView::FormatForEdit(std::string& text) {
  if (IsBlankText(text)) {
    text.clear();
    return;
  }
  text = textformat::EditNumberText(text, false, IntegerDigits(), Decimals());
}

void IPercView::LiveFormat(std::string& text) {
  text = textformat::LiveNumberText(text, false, IntegerDigits(), Decimals());
}

void IPercView::ApplyWidthRule(textformat::NumberWidths& widths) {
  textformat::ComputePercentWidths(widths);
}

PlatformControl* IPercView::MakeControl(AbstractPlatformFactory& factory) {
  ComputeWidths();
  return factory.CreatePercentageInput(this, MaxLength(), VisibleWidth());
}
