/*
 * Implements the hold-and-show queue of OK-only messages. ShouldHold combines the deferring switch
 * with OffersOnlyOk, Hold stores up to kCapacity copies and records the focused control for an
 * error, and Flush shows them and hands that control back once. Forget and DropAll clear the
 * recorded control, and DropAll also discards held messages unshown.
 */
#include "ui/rules/MessageDeferral.h"

#include <utility>

bool MessageDeferral::OffersOnlyOk(MessageKind kind, ButtonSet buttons) {
  if (kind != MessageKind::kInformation && kind != MessageKind::kError) return false;
  return buttons == ButtonSet::kDefault || buttons == ButtonSet::kOk;
}

bool MessageDeferral::ShouldHold(MessageKind kind, ButtonSet buttons) const {
  return deferring_ && OffersOnlyOk(kind, buttons);
}

void MessageDeferral::Hold(std::unique_ptr<HeldMessage> message, PlatformControl* focused) {
  if (message == nullptr || held_.size() >= kCapacity) return;  // the surplus is dropped
  // Each held error overwrites refocus_, so after several errors the control recorded last is the
  // one focused again.
  if (message->Kind() == MessageKind::kError) refocus_ = focused;
  held_.push_back(std::move(message));
}

PlatformControl* MessageDeferral::Flush() {
  while (!held_.empty()) {
    // Taken off first: a message shown may raise and hold another one.
    std::unique_ptr<HeldMessage> message = std::move(held_.back());
    held_.pop_back();
    message->Show();
  }
  // The exchange clears refocus_, so a second Flush with nothing held answers null.
  return std::exchange(refocus_, nullptr);
}

void MessageDeferral::Forget(const PlatformControl* control) {
  if (control != nullptr && refocus_ == control) refocus_ = nullptr;
}

void MessageDeferral::DropAll() {
  held_.clear();
  refocus_ = nullptr;
}
