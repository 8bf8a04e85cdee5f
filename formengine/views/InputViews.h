#pragma once
// The views of the input controllers. Each holds its field's length and width attributes, asks
// the factory for its input control once, and converts between the raw value text the model
// keeps and the text the user sees (TextFormats.h).
//   ITextView          a text: CreateTextInput
//     IMultiView       several lines: CreateMultiInput
//     IPasswdView      a password, masked by its control: CreatePasswordInput
//       IPincodeView   a PIN code of five digits: CreatePincodeInput
//     ISoFiView        a citizen number shown as 1234.56.789: CreateSoFiInput
//     IDateView        a date shown as 01-01-2013: CreateDateInput
//     IDayMonthView    a day and month shown as 01-05: CreateDayMonthInput
//     INumberView      a count: CreateNumberInput
//     INumericView     the number family: sign, integer digits, decimals and the width rule
//       IValueView     an amount: CreateValueInput
//         IFactorView  a factor: CreateFactorInput
//         IBalanceView one half of a balance: CreateBalanceInput
//         ValueView    a read-only amount: CreateValueDisplay
//       IPercView      a percentage: CreatePercentageInput
//
// An unfocused field shows the display form; a focused number field the edit form. The control
// keeps the text to the length and character class, and a number control asks HasRoomForDigit
// before it takes a digit and has LiveFormat rewrite the text after every change.
#include <string>
#include <string_view>

#include "core/iface/PlatformFactory.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/TextFormats.h"

class ITextView : public BaseView {
 public:
  // Texts set into an input are cut to this length.
  static constexpr std::size_t kMaxValueText = 255;

  explicit ITextView(ViewOwner& owner);

  // The base placement, then the kind's control, once.
  void CreateControl() final;
  // The member's value text (and its currency) from the nearest data binding.
  void UpdateControl() override;
  // Formatted for display unless the field has the focus.
  void SetText(std::string_view text) override;
  // Trailing blanks removed.
  void UnformatText(std::string& text) override;
  std::string_view CurrencyCode() const override { return currencyCode_; }

  // The script attributes (0: not set).
  int MinLength() const { return minLength_; }
  void SetMinLength(int length) { minLength_ = length; }
  int VisibleWidth() const { return visibleWidth_; }
  void SetVisibleWidth(int width) { visibleWidth_ = width; }
  ::CharacterClass CharacterClass() const { return characterClass_; }
  void SetCharacterClass(::CharacterClass characterClass) { characterClass_ = characterClass; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }

 protected:
  ITextView(ViewOwner& owner, int minLength, int maxLength, int visibleWidth,
            ::CharacterClass characterClass);
  // The kind's control. The text input takes the member's maximum when the script set none, and
  // shows as many characters as it takes.
  virtual PlatformControl* MakeControl(AbstractPlatformFactory& factory);
  [[nodiscard]] bool HasFocus() const;
  // The text as it goes into a control.
  static std::string ValueCopy(std::string_view text);

 private:
  int minLength_ = 0;
  int visibleWidth_ = 0;
  ::CharacterClass characterClass_ = ::CharacterClass::kAny;
  int maxLength_ = 0;
  std::string currencyCode_{kDefaultCurrencyCode};
};

class IMultiView : public ITextView {
 public:
  IMultiView(ViewOwner& owner, int lineCount);
  int LineCount() const { return lineCount_; }

 protected:
  // Without a maximum, as many characters as the lines hold.
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;

 private:
  int lineCount_;
};

class IPasswdView : public ITextView {
 public:
  explicit IPasswdView(ViewOwner& owner);

 protected:
  IPasswdView(ViewOwner& owner, int minLength, int maxLength, int visibleWidth,
              ::CharacterClass characterClass);
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class IPincodeView : public IPasswdView {
 public:
  explicit IPincodeView(ViewOwner& owner);

 protected:
  // A visible width of 0 shows ten characters.
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class ISoFiView : public ITextView {
 public:
  explicit ISoFiView(ViewOwner& owner);
  void FormatText(std::string& text) override;
  void UnformatText(std::string& text) override;

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class IDateView : public ITextView {
 public:
  explicit IDateView(ViewOwner& owner);
  void FormatText(std::string& text) override;
  void UnformatText(std::string& text) override;

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class IDayMonthView : public ITextView {
 public:
  explicit IDayMonthView(ViewOwner& owner);
  void FormatText(std::string& text) override;
  void UnformatText(std::string& text) override;

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class INumberView : public ITextView {
 public:
  explicit INumberView(ViewOwner& owner) : ITextView(owner) {}

 protected:
  // A visible width of 0 shows one character more than the maximum.
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class INumericView : public ITextView {
 public:
  explicit INumericView(ViewOwner& owner);

  // The focused field gets the edit form, any other the display form of the raw text.
  void SetText(std::string_view text) override;
  void UnformatText(std::string& /*text*/) override {}

  // The width rule of the kind; it turns the script's digits into the field's characters, so
  // it runs once.
  void ComputeWidths();
  // The columns the amount takes in a printout.
  virtual int PrintWidth();
  // The raw text in its edit form; nothing for a plain number view.
  virtual void FormatForEdit(std::string& /*text*/) {}
  // The text as it is being typed, rewritten after every change (textformat::LiveNumberText
  // with the field's sign, digits and decimals); nothing for a plain number view.
  virtual void LiveFormat(std::string& /*text*/) {}
  // Whether the control may take one more digit at the caret.
  [[nodiscard]] bool HasRoomForDigit(std::string_view text, int caret) const;

  [[nodiscard]] bool SignAllowed() const { return signAllowed_; }
  void SetSignAllowed(bool allowed) { signAllowed_ = allowed; }
  int IntegerDigits() const { return integerDigits_; }
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals) { decimals_ = decimals; }

 protected:
  textformat::NumberWidths Widths() const;
  // The kind's width rule (the amounts' in the base).
  virtual void ApplyWidthRule(textformat::NumberWidths& widths);

 private:
  bool signAllowed_ = false;
  int integerDigits_ = 0;
  int decimals_ = 0;
  bool widthsComputed_ = false;
};

class IValueView : public INumericView {
 public:
  IValueView(ViewOwner& owner, bool signAllowed);
  // An empty value stays empty; anything else shows grouped with its decimals.
  void FormatText(std::string& text) override;
  void UnformatText(std::string& text) override;
  void FormatForEdit(std::string& text) override;
  void LiveFormat(std::string& text) override;

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class IFactorView : public IValueView {
 public:
  IFactorView(ViewOwner& owner, bool signAllowed) : IValueView(owner, signAllowed) {}

 protected:
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

class IBalanceView : public IValueView {
 public:
  IBalanceView(ViewOwner& owner, int option);
  int PrintWidth() override;
  int Option() const { return option_; }

 protected:
  void ApplyWidthRule(textformat::NumberWidths& widths) override;
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;

 private:
  int option_;
};

// A read-only value. An amount shows as an amount; a text (a folder of the settings) shows as it
// is: not read as a number, without a currency, the script's number its visible width and the
// whole text held. Every value display is one of these, so this is where that is decided.
class ValueView : public IValueView {
 public:
  ValueView(ViewOwner& owner, bool signAllowed) : IValueView(owner, signAllowed) {}

  // Only while value views may take the focus (screen-reader mode), and only when shown.
  [[nodiscard]] bool IsFocusable() override;
  // Answers the control's read-only-value flag.
  [[nodiscard, gnu::warn_unused_result]] bool ValueText(std::string& text) override;
  // Learns whether the bound value is a text, then shows it.
  void UpdateControl() override;
  // A text as it is; an amount formatted.
  void SetText(std::string_view text) override;
  void UnformatText(std::string& text) override;
  void FormatForEdit(std::string& text) override;
  void LiveFormat(std::string& text) override;
  // None for a text.
  std::string_view CurrencyCode() const override;
  // Whether the value shown is a text rather than an amount.
  [[nodiscard]] bool ShowsText() const { return showsText_; }

 protected:
  void ApplyWidthRule(textformat::NumberWidths& widths) override;
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;

 private:
  // Reads the kind of the bound value (a text or not); nothing without a binding.
  void LearnValueKind();

  bool showsText_ = false;
};

class IPercView : public INumericView {
 public:
  explicit IPercView(ViewOwner& owner) : INumericView(owner) {}
  void FormatText(std::string& text) override;
  void UnformatText(std::string& text) override;
  void FormatForEdit(std::string& text) override;
  // Without a sign.
  void LiveFormat(std::string& text) override;

 protected:
  void ApplyWidthRule(textformat::NumberWidths& widths) override;
  PlatformControl* MakeControl(AbstractPlatformFactory& factory) override;
};

// Read-only amounts take the focus only while this is set; the user interface sets it together
// with the screen-reader mode (IfaceSeams().screenReaderListener).
void SetValueViewsFocusable(bool focusable);
[[nodiscard]] bool ValueViewsFocusable();
