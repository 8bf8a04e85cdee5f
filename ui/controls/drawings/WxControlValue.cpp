#include "ui/controls/drawings/WxControlValue.h"

#include "core/components/ModelHost.h"
#include "ui/controls/WxText.h"
#include "ui/rules/DrawingRules.h"

bool WxControlValue::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength) {
  if (!WxControlIValue::Create(view, parent, pen, maxLength, visibleLength, wxTE_READONLY))
    return false;
  visibleLength_ = visibleLength;
  // Whatever the tool-tip setting: the field says why it cannot be edited.
  SetToolTip(ToWx(ToolTipText()));
  return true;
}

std::string WxControlValue::ToolTipText() const { return ModelMessageText(1304_msg); }

void WxControlValue::SetText(std::string_view text) {
  const ValueDisplayText fitted = FitValueDisplay(text, GetMaxLength(), visibleLength_);
  tooLong_ = fitted.tooLong;
  const wxString before = GetValue();
  WxControlIValue::SetText(fitted.shown);
  if (IsShown() && GetValue() != before) Refresh();
}
