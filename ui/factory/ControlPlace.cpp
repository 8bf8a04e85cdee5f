/*
 * Gives a place's parent window and lets a family refuse through the factory's status code.
 */
#include "ui/factory/ControlPlace.h"

#include "ui/controls/WxPlatformControl.h"
#include "ui/factory/WxFactory.h"

wxWindow* ControlPlace::ParentWindow() const {
  return parent != nullptr ? parent->GetWindow() : nullptr;
}

WxPlatformControl* ControlPlace::NotMade(int status) const {
  factory.SetStatusCode(status);
  return nullptr;
}
