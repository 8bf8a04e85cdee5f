#include "ui/factory/families/Buttons.h"

#include "ui/controls/buttons/WxControlButton.h"

// A button lives on the pen's parent: without one there is nowhere to put it (status 1); its
// container places it (a commit bar by its command code). The caption, when the view had one
// ready, composes the button's images at once; otherwise it arrives through SetText.
WxPlatformControl* MakeButton(const ControlPlace& place, int commandCode, std::string_view caption,
                              std::string_view toolTip) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  WxControlButtonBase* button = nullptr;
  if (place.accessible) {
    button = new WxAcc_ControlButton(parent, place.position, commandCode, toolTip);
  } else {
    button = new WxControlButton(parent, place.position, commandCode, toolTip);
  }
  button->SetView(place.view);
  if (!caption.empty()) button->SetText(caption);
  place.parent->ArrangeChild(*button);
  return button;
}
