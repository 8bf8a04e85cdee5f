#pragma once
// The read-only value of a screen: a computed amount or total, or a text the program shows (the
// settings' folders). An amount input that cannot be edited; its tool tip says the amount is
// computed (message 1304). A text shows as a text: at the left, without a currency sign or the
// computed amount's tool tip (its view, ValueView, decides which it is). A text longer than the
// field holds shows an overflow mark -- an empty field would read as "no amount" -- and raises
// the too-long flag that the view reads (PlatformControl::GetValueDisplayFlag).
#include <string>
#include <string_view>

#include "ui/controls/inputs/NumericInputs.h"

class WxControlValue : public WxControlIValue {
 public:
  WxControlValue() : WxControlIValue(false) {}

  // The amount input's window, read-only, with the computed amount's tool tip; a text's window
  // as a text's.
  [[nodiscard]] bool Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength);

  // The limit is the maximum length, or the visible length when the maximum is 0; a longer text
  // shows the overflow mark. A change of the text repaints the shown field.
  void SetText(std::string_view text) override;
  bool GetValueDisplayFlag() const override { return tooLong_; }
  // Nothing to format: the program puts in the display form.
  [[nodiscard]] bool IsFormattedInput() const override { return false; }
  // The computed amount's message; none for a text.
  std::string ToolTipText() const override;
  int VisibleLength() const { return visibleLength_; }
  // Whether it shows a text rather than an amount.
  [[nodiscard]] bool ShowsText() const { return text_; }

 protected:
  // A text stands where a text input stands, in a field without the sign's strip, at the left.
  wxRect ComputeGeometry(wxPoint pen, int visibleLength, int rows) override;
  long AdjustStyle(long style) override;
  int StripWidth() const override;

 private:
  int visibleLength_ = 0;
  bool tooLong_ = false;
  bool text_ = false;
};
