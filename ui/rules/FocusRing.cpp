/*
 * Tracks focus in current_, with accepts_ saying whether the native focus confirmed it, and
 * remembered_ as ten fixed slots where nullptr marks a free one. SetFocus and SetCurrent change
 * current_, NoteFocusEvent feeds native events into accepts_, and Forget clears an ending control
 * from both.
 */
#include "ui/rules/FocusRing.h"

#include <algorithm>

bool FocusRing::SetFocus(PlatformControl* control, bool force) {
  if (control == nullptr) return false;
  // A dead current control is dropped, so later calls never reach its window.
  if (!platform_.IsAlive(*control)) {
    if (control == current_) {
      current_ = nullptr;
      accepts_ = false;
    }
    return false;
  }
  if (!force && control == current_ && accepts_) return true;

  // When same is true, no control is told of a change: forced, or refocusing the current control.
  const bool same = force || control == current_;
  PlatformControl* previous = current_;
  current_ = control;
  accepts_ = platform_.CanHoldFocus(*control);
  if (previous != nullptr && !same) platform_.SetFocusState(*previous, false);

  // Native focus is tried even when CanHoldFocus said no; if either fails, the next sibling gets
  // the focus and accepts_ stays false.
  const bool holds = platform_.GiveNativeFocus(*control);
  if (!accepts_ || !holds) {
    platform_.FocusNextSibling(*control);
    accepts_ = false;
  }
  // A focus event handled meanwhile may have moved the ring on: only a still current control
  // is told that it gained the focus.
  if (!same && current_ == control) platform_.SetFocusState(*control, true);
  return true;
}

void FocusRing::SetCurrent(PlatformControl* control) {
  if (current_ != nullptr && current_ != control) platform_.SetFocusState(*current_, false);
  current_ = control;
}

void FocusRing::NoteFocusEvent(const PlatformControl* control, bool gained) {
  if (gained) {
    accepts_ = control != nullptr && control == current_;
  } else if (control != nullptr && control == current_) {
    accepts_ = false;
  }
}

void FocusRing::Remember(PlatformControl* control, bool add) {
  if (control == nullptr) return;
  if (!add) {
    std::replace(remembered_.begin(), remembered_.end(), control,
                 static_cast<PlatformControl*>(nullptr));
    return;
  }
  const auto free = std::find(remembered_.begin(), remembered_.end(), nullptr);
  // With all ten slots taken the control is not remembered; adding one already remembered takes a
  // second slot.
  if (free != remembered_.end()) *free = control;
}

bool FocusRing::IsRemembered(const PlatformControl* control) const {
  return control != nullptr &&
         std::find(remembered_.begin(), remembered_.end(), control) != remembered_.end();
}

void FocusRing::Forget(const PlatformControl* control) {
  if (control == nullptr) return;
  if (current_ == control) {
    current_ = nullptr;
    accepts_ = false;
  }
  for (PlatformControl*& entry : remembered_)
    if (entry == control) entry = nullptr;
}
