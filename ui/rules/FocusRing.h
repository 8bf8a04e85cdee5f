#pragma once
// The dispatcher's own record of which control holds the keyboard focus, and of the controls that
// held it when their screen was deactivated (so that reactivating the screen can give it back).
// The ring decides; what it asks of windows goes through FocusPlatform, so the rules run without
// a display (the dispatcher, ui/keys/WxEventHandler, answers it with the library's windows).
#include <array>

class PlatformControl;

class FocusPlatform {
 public:
  virtual ~FocusPlatform() = default;
  // The control's window exists and is not being deleted.
  [[nodiscard]] virtual bool IsAlive(PlatformControl& control) = 0;
  // The control's window can hold the focus: shown and enabled.
  [[nodiscard]] virtual bool CanHoldFocus(PlatformControl& control) = 0;
  // Gives the control's window the native focus; answers whether it holds it afterwards.
  [[nodiscard]] virtual bool GiveNativeFocus(PlatformControl& control) = 0;
  // Gives the native focus to the first of the window's next siblings whose control can hold it.
  virtual void FocusNextSibling(PlatformControl& control) = 0;
  // Tells the control that it gained or lost the focus.
  virtual void SetFocusState(PlatformControl& control, bool focused) = 0;
};

class FocusRing {
 public:
  static constexpr int kRememberedCount = 10;

  explicit FocusRing(FocusPlatform& platform) : platform_(platform) {}

  // Moves the focus to the control. Without force, a control that is current and accepted the
  // focus is left alone. With force, or for the current control, neither control is told of a
  // change. When the window cannot take the native focus, its next sibling that can gets it and
  // the ring notes that the current control did not accept it. False for no control or a control
  // whose window is gone (which the ring then forgets as current).
  [[nodiscard]] bool SetFocus(PlatformControl* control, bool force);

  PlatformControl* Current() const { return current_; }
  // Makes the control current; the previous one is told it lost the focus (radio groups).
  void SetCurrent(PlatformControl* control);
  [[nodiscard]] bool CurrentAccepts() const { return accepts_; }
  // A native focus event: a gained focus confirms the current control (and only it); a lost
  // focus of the current control clears the confirmation.
  void NoteFocusEvent(const PlatformControl* control, bool gained);

  // Adds the control to the first free entry (nothing when all ten are taken) or removes every
  // entry holding it.
  void Remember(PlatformControl* control, bool add);
  [[nodiscard]] bool IsRemembered(const PlatformControl* control) const;

  // A control that ends leaves the ring: as current and as remembered.
  void Forget(const PlatformControl* control);

 private:
  FocusPlatform& platform_;
  PlatformControl* current_ = nullptr;
  bool accepts_ = false;
  std::array<PlatformControl*, kRememberedCount> remembered_{};
};
