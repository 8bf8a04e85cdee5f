#pragma once
// The keyboard and focus dispatcher: one program-wide handler bound to the key, character,
// navigation, focus, mouse-button and help events of every window that registers with it. It
// keeps its own record of the focused control (FocusRing), offers each event first to the
// focused control's own hooks, and maps what they let pass through the key table
// (ui/rules/KeyTable.h) to operations of the focused view or of the top screen. While the left
// mouse button is down it holds message dialogs back (MessageDeferral).
//
// Made on first use, never at static initialisation: nothing here touches the library before the
// program entered it. Release ends it before the library goes (the factory's shutdown), dropping
// held messages unshown.
#include <memory>
#include <string_view>

#include <wx/event.h>
#include <wx/gdicmn.h>

#include "ui/rules/FocusRing.h"
#include "ui/rules/MessageDeferral.h"

class PlatformControl;
class WxPlatformControl;
class wxWindow;

class WxEventHandler : public wxEvtHandler, private FocusPlatform {
 public:
  // The dispatcher, made on first use.
  static WxEventHandler& Get();
  // The dispatcher when it was made, else null.
  static WxEventHandler* Existing();
  // Ends the dispatcher: held messages are dropped unshown.
  static void Release();

  ~WxEventHandler() override;

  // Binds and unbinds the dispatcher's handlers on a window. An event comes to the dispatcher
  // while it lives; once it ended, a window's events go on as if unbound.
  void RegisterWindow(wxWindow& window);
  void UnregisterWindow(wxWindow& window);

  FocusRing& Focus() { return ring_; }
  MessageDeferral& Deferral() { return deferral_; }
  // A control that ends leaves the ring and the deferral's record.
  void ForgetControl(const PlatformControl& control);

  // The control the left button last went down on since the screens were last deactivated (null:
  // none): a window a click brings back keeps the focus that click gave.
  [[nodiscard]] const PlatformControl* ClickedSinceDeactivation() const { return clicked_; }
  void ForgetClick() { clicked_ = nullptr; }

  // Whether the focus may move to the control: never to a window that is gone; always when
  // forced; else the control decides (it may validate the field being left), and a refusal puts
  // the focus back on the current control.
  [[nodiscard]] bool MayMoveFocusTo(WxPlatformControl* control, bool force);
  // The same for the control of a window (or of its nearest ancestor with one); true without.
  [[nodiscard]] bool MayMoveFocusToWindow(wxWindow* window);

  // After the note was shown or hidden from a question (Shift+F1, the instruction button): the
  // top screen takes the keyboard back when it is not the active one, else the control noted
  // before gets the focus again; the keyboard stays in the main window.
  void KeepKeyboardOnTopScreen(PlatformControl* noted);

 private:
  WxEventHandler();

  void OnNavigationKey(wxNavigationKeyEvent& event);
  void OnFocusEvent(wxFocusEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnHelp(wxHelpEvent& event);

  // The control a key belongs to: the one it came to, which the ring follows when the toolkit
  // moved the focus there on its own; else the ring's current control.
  WxPlatformControl* KeyHolder(const wxKeyEvent& event);
  // Switches from the control's area to the next (backward: the previous) and settles the focus
  // there: the content on its remembered or first input, a backward Tab on the area's last stop.
  void SwitchArea(WxPlatformControl& from, bool backward, bool byTab);
  // The ring takes the control that holds the native focus after the keys moved it, when the
  // two differ.
  void FollowNativeFocus();
  // The help keys: Shift alone shows the filling instruction, else the help topic.
  void ShowHelpOf(WxPlatformControl* control, bool shift, bool control_);
  // The control's accessible name and description in a text pop-up; false without a view.
  bool SpeakName(WxPlatformControl& control);

  // FocusPlatform
  bool IsAlive(PlatformControl& control) override;
  bool CanHoldFocus(PlatformControl& control) override;
  bool GiveNativeFocus(PlatformControl& control) override;
  void FocusNextSibling(PlatformControl& control) override;
  void SetFocusState(PlatformControl& control, bool focused) override;

  // A window's event handed to the dispatcher that bound it, when that one still lives. Bound
  // as a function object, not as a method of the dispatcher: the library keeps, for a method,
  // one record per bound window on the dispatcher and searches it on every bind and unbind, which
  // made opening a screen slower the more windows there were.
  template <typename Event, void (WxEventHandler::*Handler)(Event&)>
  struct Forward {
    unsigned dispatcher;  // the number of the dispatcher that bound it
    void operator()(Event& event) const;
  };

  // Hands each event type with the function object bound for it to the operation (bind, unbind).
  template <typename Operation>
  void ForEachBinding(Operation&& operation);

  FocusRing ring_{*this};
  MessageDeferral deferral_;
  const PlatformControl* clicked_ = nullptr;  // only compared, never followed
  unsigned number_;
  Forward<wxNavigationKeyEvent, &WxEventHandler::OnNavigationKey> navigationKey_{number_};
  Forward<wxFocusEvent, &WxEventHandler::OnFocusEvent> focus_{number_};
  Forward<wxKeyEvent, &WxEventHandler::OnKeyDown> keyDown_{number_};
  Forward<wxKeyEvent, &WxEventHandler::OnChar> char_{number_};
  Forward<wxMouseEvent, &WxEventHandler::OnLeftDown> leftDown_{number_};
  Forward<wxMouseEvent, &WxEventHandler::OnLeftUp> leftUp_{number_};
  Forward<wxMouseEvent, &WxEventHandler::OnRightDown> rightDown_{number_};
  Forward<wxHelpEvent, &WxEventHandler::OnHelp> help_{number_};
};

// Repaints the control's rectangle (or the given one, in the control's parent) on the top
// screen's window, background erased. Controls call it for focus frames and marks.
void RepaintOnTopScreen(WxPlatformControl& control, const wxRect* rect = nullptr);

// Check boxes and radio buttons call it; GTK always shows focus and accelerators, so there is
// nothing to do.
inline void ShowKeyboardCues(WxPlatformControl& /*control*/) {}
