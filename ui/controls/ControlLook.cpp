#include "ui/controls/ControlLook.h"

ControlLook& CurrentControlLook() {
  static ControlLook look;
  return look;
}

void ReleaseControlLook() { CurrentControlLook() = ControlLook{}; }

wxColour LookColour(int entry) {
  const ControlLook& look = CurrentControlLook();
  if (entry < 0 || entry >= kDefaultColourEntry || !look.colour) return wxNullColour;
  return look.colour(entry);
}

wxFont LookStandardFont() {
  const ControlLook& look = CurrentControlLook();
  return look.standardFont ? look.standardFont() : wxNullFont;
}
