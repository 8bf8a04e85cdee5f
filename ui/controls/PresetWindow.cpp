#include "ui/controls/PresetWindow.h"

#include <wx/window.h>

#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"

std::optional<wxFont> InheritedFont(const wxWindow& parent) {
  const WxPlatformControl* control = control_registry::ControlOf(&parent);
  if (control == nullptr || !control->PassesFontOn()) return std::nullopt;
  const wxFont font = parent.GetFont();
  if (!font.IsOk()) return std::nullopt;
  return font;
}

void PresetLook(wxWindow& window, const InitialLook& look) {
  wxASSERT_MSG(window.GetHandle() == nullptr, "the look of a window that is made already");
  // The base class's setters only store the values: some windows' own setters reach for the
  // native widget, which the library makes later, in Create.
  if (look.font.IsOk()) window.wxWindowBase::SetFont(look.font);
  if (look.text.IsOk()) window.wxWindowBase::SetForegroundColour(look.text);
  if (look.background.IsOk()) window.wxWindowBase::SetBackgroundColour(look.background);
}
