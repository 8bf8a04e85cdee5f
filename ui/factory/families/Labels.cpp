#include "ui/factory/families/Labels.h"

#include "ui/controls/labels/WxControlLabel.h"

// A label lives on the pen's parent: without one there is nowhere to put it (status 1); its
// container places it.
WxPlatformControl* MakeLabel(const ControlPlace& place, int textWidth, int rightAlign,
                             int labelKind) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  WxControlLabelBase* label = nullptr;
  if (place.accessible) {
    label = new WxAcc_ControlLabel(parent, place.position, textWidth, rightAlign, labelKind);
  } else {
    label = new WxControlLabel(parent, place.position, textWidth, rightAlign, labelKind);
  }
  label->CreateLabelControl(place.view);
  place.parent->ArrangeChild(*label);
  return label;
}

// The accessible row that asks says which control the label stands in front of, and places it
// there itself.
WxPlatformControl* MakeExtraLabel(const ControlPlace& place, int textWidth, int rightAlign,
                                  int labelKind) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  auto* label =
      new WxAcc_ControlExtraLabel(parent, place.position, textWidth, rightAlign, labelKind);
  label->CreateLabelControl(place.view);
  return label;
}
