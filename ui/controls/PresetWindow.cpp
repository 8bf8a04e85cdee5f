/*
 * Works out the font a new child window takes from its parent, as the parent's control decides.
 */
#include "ui/controls/PresetWindow.h"

#include <wx/window.h>

#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"

std::optional<wxFont> InheritedFont(const wxWindow& parent) {
  const WxPlatformControl* control = control_registry::ControlOf(&parent);
  // A parent with no registered control (or one being deleted) passes nothing on.
  if (control == nullptr || !control->PassesFontOn()) return std::nullopt;
  const wxFont font = parent.GetFont();
  if (!font.IsOk()) return std::nullopt;
  return font;
}
