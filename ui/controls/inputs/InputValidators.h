#pragma once
// The validators of the text inputs: what may be typed into a field and whether its text may
// stand. The library consults a window's validator before the window itself, so both see every
// key and text change of their field first.
//   WxInputValidator     what both answer the field: whether a text may stand (AcceptsText)
//     WxITextValidator   the plain kinds: the character class of the field (ui/rules/InputRules)
//     WxNumericValidator amounts, factors, balances, percentages and the read-only amount: digits
//                        that fit, the comma the program inserts, the minus key as a sign
//                        toggle, the caret over separators, and the text live-formatted as it is
//                        typed
//
// Every character is judged by its Unicode value: one that Windows-1252 cannot hold would be lost
// when the program keeps the text, so both refuse it. A refused key sounds the bell unless
// validators are silent (wxValidator::SuppressBellOnError). Neither shows a dialog when its field
// is checked: a refused text gives the field the focus and its view reports message 1016.
#include <wx/valtext.h>

#include "core/iface/PlatformFactory.h"

class wxString;
class WxControlIText;
class WxNumericIText;

class WxInputValidator : public wxTextValidator {
 public:
  WxInputValidator() : wxTextValidator(wxFILTER_NONE) {}
  WxInputValidator(const WxInputValidator& other) : wxTextValidator(other) {}

  // Whether the text may stand in the field as it is (no focus, no message).
  [[nodiscard]] virtual bool AcceptsText(const wxString& text) const = 0;
  // The check: a disabled window passes; a refused text gives the field the focus and answers
  // false, without a message box.
  bool Validate(wxWindow* parent) override;
  // Nothing is transferred: the field's view reads and writes its text itself.
  bool TransferToWindow() override { return true; }
  bool TransferFromWindow() override { return true; }

 protected:
  // The text the check judges (the plain validator's is the view's raw form).
  [[nodiscard]] virtual wxString CheckedText() const;
  WxControlIText* Field() const;
  // The bell of a refused key, unless validators are silent.
  static void RefuseKey();
};

/// The validator of the plain kinds: the field's character class.
class WxITextValidator : public WxInputValidator {
 public:
  explicit WxITextValidator(CharacterClass characterClass);
  WxITextValidator(const WxITextValidator& other);
  wxObject* Clone() const override { return new WxITextValidator(*this); }

  bool AcceptsText(const wxString& text) const override;
  CharacterClass Class() const { return characterClass_; }

 protected:
  // The field's text through its view's unformat operation (when not empty).
  wxString CheckedText() const override;

 private:
  void OnChar(wxKeyEvent& event);
  CharacterClass characterClass_;
};

/// The validator of the number kinds.
class WxNumericValidator : public WxInputValidator {
 public:
  WxNumericValidator();
  WxNumericValidator(const WxNumericValidator& other);
  wxObject* Clone() const override { return new WxNumericValidator(*this); }

  // Digits, ".", ",", "-", "+", "e" and "E".
  bool AcceptsText(const wxString& text) const override;

 private:
  void OnChar(wxKeyEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);
  void BindEvents();
  WxNumericIText* NumericField() const;
};
