#pragma once
// The screen mix-in of every top-level screen (main window, popups, the file manager and
// progress dialogs): the stack of open screens, the slots of the screen's areas, the Escape
// action and the screen's activation.
//
// The stack: constructing a screen makes it the top screen (GetTopScreen) on top of the one that
// was; ending it (Destroy, or its window going) takes it off again, and the screen left on top is
// activated. An area that ends leaves the slots of every screen.
//
// The layout: an edit may ask for the top screen's layout several times while it is handled (the
// stored value, the dependants' texts, the rows a tick shows). Inside a ScreenLayoutBatch those
// requests are noted and the screen is laid out once, when the outermost batch ends, or earlier
// when something must read a place (the focus moving, a frame scrolling a control into view).
#include <string>
#include <string_view>

#include "ui/controls/WxPlatformControl.h"
#include "ui/screens/ModalSupport.h"

class wxFrame;

class WxControlScreen : public WxPlatformControl {
 public:
  WxControlScreen(wxWindow* window, bool registerWithDispatcher);
  ~WxControlScreen() override;

  // The most recent open screen, or null.
  static WxControlScreen* GetTopScreen();
  WxControlScreen* PreviousScreen() const { return previous_; }

  // Each stores the area when one is given and answers the previous value (null reads it).
  WxPlatformControl* SetContentArea(WxPlatformControl* control);
  WxPlatformControl* SetContextArea(WxPlatformControl* control);
  WxPlatformControl* SetMenu(WxPlatformControl* control);
  WxPlatformControl* SetToolbar(WxPlatformControl* control);
  WxPlatformControl* ContentArea() const { return content_; }
  WxPlatformControl* ContextArea() const { return context_; }
  WxPlatformControl* Menu() const { return menu_; }
  WxPlatformControl* Toolbar() const { return toolbar_; }

  // Escape: the last button with the cancel command among those of the content area's commit
  // bar is clicked; nothing without one.
  virtual void Cancel();
  // Marks the screen active (inactive) and queues an activation event to its window; nothing
  // when it already is.
  virtual void Activate();
  virtual void Deactivate();
  [[nodiscard]] bool IsActiveScreen() const { return active_; }
  // The main window and popups show the focused control's name and description in a status
  // line in screen-reader mode (and remove the line outside it); dialogs override it with nothing.
  virtual void ShowFocusInfo(WxPlatformControl* control);

  // The screen title (through MakeDisplayString).
  void SetText(std::string_view text) override;
  const std::string& Title() const { return title_; }
  // Gives the screen the focus.
  void Select() override;
  // Takes the screen off the stack, then ends the control; the screen left on top is activated.
  void EndControl() override;
  // Kept from input while one above it runs, the screen remembers its focused control (the
  // toolkit drops the focus of a window made insensitive); taking input again, it has it focused
  // again (RestoreFocus).
  void Disable() override;
  void Enable() override;

  // The screen's one memory of its focus. It remembers the focused control of its own as it lets
  // go of the keyboard: deactivated, or kept from input. The one rule: as it takes the keyboard
  // or input again (activated, enabled, or a window above gives the keyboard back), the
  // remembered control has the focus again, unless it went meanwhile or the user clicked another
  // control of the screen since it was remembered (the toolkit may report the activation only
  // after the click moved the focus); the memory is then spent. While another window has the
  // keyboard (a box above; the screen's activation may come from the program, not the display),
  // the control is only focused inside the screen's own window, where the toolkit dropped it:
  // focusing it through the library would raise the screen over that window.
  void RememberFocus();
  void RestoreFocus();

  // Any area of any screen that ends is forgotten (the control base calls it).
  static void ForgetArea(const WxPlatformControl& control);

  // Lays out the top screen now, or, inside a layout batch, once when the batch ends.
  void RelayoutScreen() override;
  // The layout noted inside a batch, done now; nothing when none is noted.
  static void FlushLayout();

  // What the screens did so far, for the tests that bound the work of one edit.
  struct WorkCounts {
    long layouts = 0;   // layouts of the top screen done
    long requests = 0;  // layouts asked for, done or noted
    long repaints = 0;  // rectangles repainted on the top screen (RepaintOnTopScreen)
  };
  static WorkCounts& Work();

 protected:
  // The activation of the screen's window (main window and popups bind it): on activation the
  // remembered control gets the focus back (RestoreFocus), or the popup on top is activated
  // instead; on deactivation the focused control is remembered.
  void HandleActivation(bool active);
  // After the focus came back on activation: what the screen adds of its own (the main window
  // closes a shown note in screen-reader mode); popups add nothing.
  virtual void OnActivated() {}
  // Status line of a frame: two fields named "status_line" with a size grip.
  void ShowFocusInfoOnFrame(wxFrame& frame, WxPlatformControl* control);
  PlatformControl* RememberedControl() const { return remembered_; }

 private:
  void Unlink();

  WxControlScreen* previous_;
  WxPlatformControl* context_ = nullptr;
  WxPlatformControl* content_ = nullptr;
  WxPlatformControl* menu_ = nullptr;
  PlatformControl* remembered_ = nullptr;
  KeptFocus rememberedInside_;  // where the toolkit had the focus inside the window then
  WxPlatformControl* toolbar_ = nullptr;
  std::string title_;
  bool active_ = false;
  bool linked_ = true;
  bool handlingActivation_ = false;
};

// While one lives, the top screen's layout is done once, when the outermost ends (see above).
// The dispatcher holds one around each key, click and help event it handles; whatever handles
// one edit outside it (a command a control runs) may hold one too.
class ScreenLayoutBatch {
 public:
  ScreenLayoutBatch();
  ~ScreenLayoutBatch();
  ScreenLayoutBatch(const ScreenLayoutBatch&) = delete;
  ScreenLayoutBatch& operator=(const ScreenLayoutBatch&) = delete;

  // How many outermost batches have begun so far: each one a key, click or help event the
  // dispatcher handled (or an edit handled outside it).
  static long OutermostBegun();
};
