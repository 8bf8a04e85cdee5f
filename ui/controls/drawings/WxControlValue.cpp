#include "ui/controls/drawings/WxControlValue.h"

#include "core/components/ModelHost.h"
#include "formengine/views/InputViews.h"
#include "ui/controls/WxText.h"
#include "ui/rules/DrawingRules.h"

bool WxControlValue::Create(BaseView* view, wxWindow* parent, wxPoint pen, int maxLength,
                            int visibleLength) {
  // Known before the window is made: its place, style and strip follow from it.
  const auto* value = dynamic_cast<const ValueView*>(view);
  text_ = value != nullptr && value->ShowsText();
  if (!WxControlIValue::Create(view, parent, pen, maxLength, visibleLength, wxTE_READONLY))
    return false;
  visibleLength_ = visibleLength;
  // Whatever the tool-tip setting: the field says why it cannot be edited. A text says nothing
  // of an amount.
  if (const std::string tip = ToolTipText(); !tip.empty())
    SetToolTip(ToWx(tip));
  else
    UnsetToolTip();
  return true;
}

std::string WxControlValue::ToolTipText() const {
  return text_ ? std::string() : ModelMessageText(1304_msg);
}

wxRect WxControlValue::ComputeGeometry(wxPoint pen, int visibleLength, int rows) {
  return text_ ? WxControlIText::ComputeGeometry(pen, visibleLength, rows)
               : WxControlIValue::ComputeGeometry(pen, visibleLength, rows);
}

long WxControlValue::AdjustStyle(long style) {
  return WxControlIValue::AdjustStyle(text_ ? style & ~wxTE_RIGHT : style);
}

int WxControlValue::StripWidth() const { return text_ ? 0 : WxControlIValue::StripWidth(); }

void WxControlValue::SetText(std::string_view text) {
  const ValueDisplayText fitted = FitValueDisplay(text, GetMaxLength(), visibleLength_);
  tooLong_ = fitted.tooLong;
  const wxString before = GetValue();
  WxControlIValue::SetText(fitted.shown);
  // A text (a folder) reads from its start, however much of it the field shows.
  if (text_) SetInsertionPoint(0);
  if (IsShown() && GetValue() != before) Refresh();
}
