#pragma once
// Message dialogs held back while the left mouse button is down, so that a message raised by a
// click (a field refusing to be left) appears after the click instead of in the middle of it.
//
// Only a message whose one answer is OK may wait: an information or error message with nothing
// but an OK button. A question is shown at once, so the user answers it, never the program. The
// held messages are shown when the button is released, the most recent first; after an error the
// control that had the focus gets it back. Held messages that were never shown (the program ends
// with the button down) are dropped unshown.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/text/MessageCodes.h"

class PlatformControl;

// A copy of a message dialog that can be shown later (modally).
class HeldMessage {
 public:
  virtual ~HeldMessage() = default;
  virtual MessageKind Kind() const = 0;
  virtual void Show() = 0;
};

class MessageDeferral {
 public:
  static constexpr std::size_t kCapacity = 10;

  MessageDeferral() = default;
  MessageDeferral(const MessageDeferral&) = delete;
  MessageDeferral& operator=(const MessageDeferral&) = delete;

  // Whether a dialog of that kind and button set offers OK as its only answer.
  [[nodiscard]] static bool OffersOnlyOk(MessageKind kind, ButtonSet buttons);

  void SetDeferring(bool on) { deferring_ = on; }
  [[nodiscard]] bool IsDeferring() const { return deferring_; }

  // Whether a dialog of that kind and button set waits instead of being shown now: only while
  // deferring, and only when OK is its one answer. A waiting dialog answers OK.
  [[nodiscard]] bool ShouldHold(MessageKind kind, ButtonSet buttons) const;
  // Holds the copy (beyond ten held, it is dropped); for an error the focused control is
  // recorded to get the focus back.
  void Hold(std::unique_ptr<HeldMessage> message, PlatformControl* focused);

  // Shows every held message, the most recent first, and answers the control to focus again
  // (null: none), which is then forgotten.
  PlatformControl* Flush();
  // A control that ends is no longer focused again.
  void Forget(const PlatformControl* control);
  // Drops the held messages unshown.
  void DropAll();

  std::size_t HeldCount() const { return held_.size(); }
  PlatformControl* Refocus() const { return refocus_; }

 private:
  std::vector<std::unique_ptr<HeldMessage>> held_;  // oldest first
  PlatformControl* refocus_ = nullptr;
  bool deferring_ = false;
};
