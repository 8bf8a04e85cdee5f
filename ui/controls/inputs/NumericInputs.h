#pragma once
// The number inputs: the text inputs whose validator is the numeric one (InputValidators.h) and
// whose text keeps its edit form while they hold the focus.
//   WxNumericIText        the negative-allowed flag, the numeric validator, formatting only on
//                         leaving
//     WxControlIPerc      a percentage: the percent sign in a strip at the right
//     WxControlIValue     an amount: the currency sign in a strip at the left, a wider field
//       WxControlIFactor  a factor: the strip without a sign, its own tool tip
//       WxControlIBalance one half of a balance: greys when disabled, like any window
//
// The read-only amount display (ui/factory/families/Drawings) derives from WxControlIValue.
#include "ui/controls/inputs/TextInputs.h"

class INumericView;

/// The base of the number kinds.
class WxNumericIText : public WxControlIText {
 public:
  WxNumericIText(inputrules::InputKind kind, bool negativeAllowed)
      : WxControlIText(kind), negativeAllowed_(negativeAllowed) {}

  [[nodiscard]] bool NegativeAllowed() const { return negativeAllowed_; }
  // The owner view as a number view, or null.
  INumericView* NumericView() const;

  WxInputValidator* MakeValidator(CharacterClass characterClass) override;
  // A number keeps its edit form while it has the focus: only leaving formats it.
  void Reformat(bool entering) override;
  void PaintOverlay(wxDC& dc) override;
  wxRect GetFrameRect() const override;

 protected:
  inputrules::InputFacts Facts() const override;
  // The strip's width and its sign; none in the base.
  [[nodiscard]] virtual int StripWidth() const { return 0; }
  virtual void PaintSign(wxDC& /*dc*/, const wxRect& /*strip*/) {}

 private:
  bool negativeAllowed_;
};

/// A percentage.
class WxControlIPerc : public WxNumericIText {
 public:
  WxControlIPerc() : WxNumericIText(inputrules::InputKind::kPercentage, false) {}
  // A visible length of 0 is the maximum length; in screen-reader mode the label says
  // "(percentage)".
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);

 protected:
  int StripWidth() const override;
  void PaintSign(wxDC& dc, const wxRect& strip) override;
};

/// An amount.
class WxControlIValue : public WxNumericIText {
 public:
  explicit WxControlIValue(bool negativeAllowed)
      : WxNumericIText(inputrules::InputKind::kAmount, negativeAllowed) {}
  // `extraStyle` is added to the style (the read-only amount display adds wxTE_READONLY).
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength, long extraStyle = 0);

  // Room for the currency sign before the field, and a wider field.
  wxRect ComputeGeometry(wxPoint pen, int visibleLength, int rows) override;

 protected:
  WxControlIValue(inputrules::InputKind kind, bool negativeAllowed)
      : WxNumericIText(kind, negativeAllowed) {}
  int StripWidth() const override;
  // The currency sign of the view's code.
  void PaintSign(wxDC& dc, const wxRect& strip) override;
};

/// A factor: an amount field without a currency sign.
class WxControlIFactor : public WxControlIValue {
 public:
  explicit WxControlIFactor(bool negativeAllowed)
      : WxControlIValue(inputrules::InputKind::kFactor, negativeAllowed) {}

 protected:
  void PaintSign(wxDC& /*dc*/, const wxRect& /*strip*/) override {}
};

/// One half of a balance: never negative, and greyed when disabled.
class WxControlIBalance : public WxControlIValue {
 public:
  explicit WxControlIBalance(int option)
      : WxControlIValue(inputrules::InputKind::kBalance, false), option_(option) {}

  // The plain enable and disable of every window: the field greys.
  void Enable() override;
  void Disable() override;
  // Disabled, the toolkit's own greyed colours show: the program's would hide them.
  void ApplyColours() override;
  // The view's option byte (which half of the balance).
  int Option() const { return option_; }

 private:
  int option_;
};
