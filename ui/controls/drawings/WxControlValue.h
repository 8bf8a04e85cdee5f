#pragma once
// The read-only amount of a screen (a computed value, a total): an amount input that cannot be
// edited. Its tool tip always says it is computed (message 1304). A text longer than the field
// holds shows an overflow mark -- an empty field would read as "no amount" -- and raises the
// too-long flag that the view reads (PlatformControl::GetValueDisplayFlag).
#include <string_view>

#include "ui/controls/inputs/NumericInputs.h"

class WxControlValue : public WxControlIValue {
 public:
  WxControlValue() : WxControlIValue(false) {}

  // The amount input's window, read-only, with the computed amount's tool tip.
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);

  // The limit is the maximum length, or the visible length when the maximum is 0; a longer text
  // shows the overflow mark. A change of the text repaints the shown field.
  void SetText(std::string_view text) override;
  bool GetValueDisplayFlag() const override { return tooLong_; }
  // Nothing to format: the program puts in the display form.
  [[nodiscard]] bool IsFormattedInput() const override { return false; }
  std::string ToolTipText() const override;
  int VisibleLength() const { return visibleLength_; }

 private:
  int visibleLength_ = 0;
  bool tooLong_ = false;
};
