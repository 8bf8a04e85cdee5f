#pragma once
// The control that a view keeps. The form engine knows every visible thing on a screen only
// through this interface; the user interface implements it on its windows, and tests use the
// recording doubles of tests/support.
//
// Life: the platform factory creates a control hidden, for one view; the view hands itself over
// (SetView), shows, hides, enables and fills it, and ends it with Destroy. The view never deletes
// a control: after Destroy the pointer is invalid. A control that dies on its own (its parent
// window went) tells its view first (BaseView::DetachControl).
#include <string>
#include <string_view>

class BaseView;

class PlatformControl {
 public:
  virtual ~PlatformControl() = default;

  // Ends the control and its window.
  virtual void Destroy() = 0;
  // The view that owns the control, given after the factory created it.
  virtual void SetView(BaseView* view) = 0;

  // Shows the window; a popup screen, a dialog and the print control run modally, the print
  // control prints with preview. A message dialog leaves the chosen answer (1 to 4) as the
  // factory's status code.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;

  virtual void SetText(std::string_view text) = 0;
  virtual std::string GetText() const = 0;

  // For the focused input: whether it holds an edit not yet taken over. On task entries the
  // flag carries the done state. SetModified answers the previous value.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsModified() const = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetModified(bool modified) = 0;

  // Runs the control's validator; true without one.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Validate() = 0;
  // Takes the focus; choice controls are also checked or selected.
  virtual void Select() = 0;
  // Asks for the keyboard focus; answers whether the control took it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetFocus() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsVisibleInView() const = 0;
  // Unchecks or deselects a choice control; nothing for other controls.
  virtual void Deselect() = 0;

  // The background of a content area, from its controller's colour pair (code 7: the value is
  // an RGB colour; codes 2 to 6: entries of the colour table). Other controls ignore it.
  virtual void SetBackground(int code, int value) = 0;

  // Print element controls: draws the element and answers whether the print control received
  // content.
  [[nodiscard, gnu::warn_unused_result]] virtual bool PrintDirect() = 0;
  // Lays out the top screen again.
  virtual void RelayoutScreen() = 0;
  // Read-only amount controls: their display flag; false for other controls.
  [[nodiscard, gnu::warn_unused_result]] virtual bool GetValueDisplayFlag() const = 0;
};
