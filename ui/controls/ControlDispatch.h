#pragma once
// What every control asks of the layers above the control base: the keyboard and focus
// dispatcher (ui/keys) and the stack of screens (ui/screens). The base owns this interface so
// that it includes nothing above itself; the dispatcher's layer installs the implementation with
// its own code (ui/keys/WxEventHandler.cpp), so every program that links the dispatcher has it.
// Without one a control is as without a dispatcher: nothing binds its keys, it takes no focus
// and is never visible in its view.
class WxPlatformControl;
class wxWindow;

class ControlDispatch {
 public:
  // The installed implementation, or null.
  static ControlDispatch* Installed();
  static void Install(ControlDispatch* dispatch);

  // The dispatcher (made on first use) binds its handlers on the window.
  virtual void RegisterWindow(wxWindow& window) = 0;
  // Whether the dispatcher was made.
  [[nodiscard]] virtual bool DispatcherExists() const = 0;
  // A control ends: the dispatcher, when made, forgets it as current and remembered focus and
  // unbinds the window it bound (null: none).
  virtual void ForgetControl(WxPlatformControl& control, wxWindow* boundWindow) = 0;
  // The screens forget the control as one of their areas.
  virtual void ForgetArea(WxPlatformControl& control) = 0;
  // The dispatcher (made on first use) moves the keyboard focus to the control.
  [[nodiscard]] virtual bool TakeFocus(WxPlatformControl& control) = 0;
  // The screen on top of the stack, or null.
  [[nodiscard]] virtual WxPlatformControl* TopScreen() = 0;

 protected:
  ~ControlDispatch() = default;
};
