#pragma once
// The platform control on a library window: implements PlatformControl once for every control.
//   WxPlatformControl     mixed into a library window class (frame, panel, button, text field
//                         ...): the concrete control derives from the window class first and from
//                         this second, and overrides only what its kind of window needs
//     WxControlScreen     top-level screens (ui/screens/WxControlScreen.h)
//     WxControlFrame      areas with a main child (ui/screens/WxControlFrame.h)
//
// Life: the constructor enters the window in the registry (ControlRegistry.h), registers it with
// the keyboard and focus dispatcher when asked (reached through ControlDispatch.h, since the
// dispatcher and the screens sit above the control base), and hides it: every control starts
// hidden until its view shows it. Destroy ends the control (EndControl: its steps); deleting the
// library window (directly, or with its parent) deletes the whole object, and the destructor then
// tells the view, the factory, the dispatcher and the registry.
//
// Names: the library window and PlatformControl both have Destroy, SetFocus and Validate with the
// same signature; those are final here and call EndControl, TakeFocus and ValidateWindow, which a
// control overrides instead. Operations whose natural name the library window already uses
// (AcceptsFocus, GetSizer, GetToolTipText) carry another name here.
//
// Texts are the program's Windows-1252 bytes; they cross into the library only through WxText.h.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/PlatformControl.h"

class wxDC;
class wxKeyEvent;
class wxNavigationKeyEvent;
class wxSizer;
class wxWindow;

class WxPlatformControl : public PlatformControl {
 public:
  // window: the library window this control is mixed into, or null for a control without one
  // (message and print controls).
  WxPlatformControl(wxWindow* window, bool registerWithDispatcher);
  ~WxPlatformControl() override;
  WxPlatformControl(const WxPlatformControl&) = delete;
  WxPlatformControl& operator=(const WxPlatformControl&) = delete;

  // --- PlatformControl ----------------------------------------------------------------------
  void Destroy() final { EndControl(); }
  void SetView(BaseView* view) override;
  // Shows the chained control first, then the own window; nothing when the window is shown.
  void Show() override;
  // Hides along the chain, stopping at the first control without a window or already hidden.
  void Hide() override;
  void Enable() override;
  void Disable() override;
  // With a chained control the text goes to it alone; else it becomes the window's label.
  void SetText(std::string_view text) override;
  // The chained control's label, else the own window's label, else empty.
  std::string GetText() const override;
  bool IsModified() const final { return modified_; }
  // The control's own flag (a task's item in the "Navigatie" menu shows it as its check mark).
  bool SetModified(bool modified) override;
  bool Validate() final { return ValidateWindow(); }
  // Takes the focus (choice controls also check or select themselves).
  void Select() override;
  bool SetFocus() final { return TakeFocus(); }
  // The dispatcher exists and either the window lives, or there is no window in screen-reader
  // mode.
  bool IsVisibleInView() const override;
  void Deselect() override {}
  void SetBackground(int /*code*/, int /*value*/) override {}
  bool PrintDirect() override { return true; }
  // Lays out the top screen again: every control depth first, sizers matched to the views.
  void RelayoutScreen() override;
  bool GetValueDisplayFlag() const override { return false; }

  // --- further virtual operations -------------------------------------------------------------
  // The steps of Destroy (see the algorithm in the .cpp); screens and containers extend them.
  virtual void EndControl();
  // Asks the dispatcher to move the keyboard focus here.
  [[nodiscard]] virtual bool TakeFocus();
  // Runs the window's validator; true without one.
  [[nodiscard]] virtual bool ValidateWindow();
  [[nodiscard]] virtual bool AcceptsControlFocus() { return true; }
  // The view exists, is shown and enabled, the window is shown, and the view may take the focus
  // (which lets the form engine validate the field being left).
  [[nodiscard]] virtual bool CanReceiveFocus();
  // Labels answer their alignment flag; rows read it when placing them.
  [[nodiscard]] virtual int TextAlignment() const { return 0; }
  [[nodiscard]] virtual bool IsFormattedInput() const { return false; }
  // The control's own hooks on the dispatcher's events; each lets the event pass on (Skip)
  // unless it consumes it.
  virtual void OnEvent(wxKeyEvent& event);
  virtual void OnChar(wxKeyEvent& event);
  virtual void OnFocusChange(wxNavigationKeyEvent& event);
  virtual void SetFocusState(bool /*focused*/) {}
  [[nodiscard]] virtual bool IsTextInput() const { return false; }
  // A password or PIN field: its text is never read out as its name.
  [[nodiscard]] virtual bool IsSecretInput() const { return false; }
  virtual std::string MakeDisplayString(std::string_view text) const { return std::string(text); }
  virtual void ApplyFont() {}
  virtual void ApplyColours() {}
  // Whether a window made in this one inherits its font (the library keeps that to itself, so
  // only the containers that look answer; false: not known to pass one on).
  [[nodiscard]] virtual bool PassesFontOn() const { return false; }
  // Containers answer the sizer their children are placed in.
  virtual wxSizer* GetLayoutSizer() { return nullptr; }
  virtual void FinishLayout() {}
  virtual void ArrangeChild(WxPlatformControl& /*child*/) {}
  // The sizer that holds the window, or null.
  wxSizer* HoldingSizer() const;
  virtual void PaintOn(wxDC& /*dc*/) {}
  // Shows or hides the window to match its view (nothing without a view).
  virtual void SyncVisibility();
  [[nodiscard]] virtual bool IsChoiceControl() const { return false; }
  [[nodiscard]] virtual int GetInputKind() const { return 0; }
  [[nodiscard]] virtual bool HasFrame() const { return false; }
  // Labels answer whether they are a heading; a row stretches such a child.
  [[nodiscard]] virtual bool IsStretchedInRow() const { return false; }
  // The control's own tool-tip text (empty: none).
  virtual std::string ToolTipText() const { return {}; }
  // The name and description a screen reader reads (Windows-1252).
  virtual std::string GetAccessibleName();
  virtual std::string GetAccessibleDescription();
  // Chains a second control behind this one, only when none is chained yet.
  void SetNextControl(WxPlatformControl* next);
  WxPlatformControl* GetNextControl() const { return next_; }

  // --- non-virtual ------------------------------------------------------------------------------
  wxWindow* GetWindow() const { return window_; }
  BaseView* GetView() const { return view_; }
  // The owner view exists and reports itself shown.
  [[nodiscard]] bool IsViewShown() const;
  // Colour-table entries for the window's text and background; 30 leaves the library default.
  void SetTextColourIndex(int index);
  void SetBackgroundColourIndex(int index);
  int TextColourIndex() const { return textColourIndex_; }
  int BackgroundColourIndex() const { return backgroundColourIndex_; }
  // Only records the entries: for a window that takes them from the stylesheet's classes itself.
  void RecordColourIndexes(int text, int background) {
    textColourIndex_ = text;
    backgroundColourIndex_ = background;
  }
  // Pushes the accessible name and description (and the row label as labelled-by) to the
  // accessibility toolkit; the dispatcher calls it whenever the control gains the focus.
  void UpdateAccessible();
  // A shown control named from a text with placeholders ("Heeft @@</txt.NaamFiPa()> ...") pushes
  // its name again when the data behind them made it read otherwise (the partner's name typed):
  // the screen's layout asks every control after a change.
  void RenewAccessibleName();

  // What the window's sizer placed its children from at its last layout (see the .cpp); the
  // screen's layout lays the window out again only when it changed.
  std::vector<int>& LaidOutFrom() { return laidOutFrom_; }

  // The factory hears of every control that ends (so it forgets its main window and splash).
  using EndListener = std::function<void(WxPlatformControl&)>;
  static void SetEndListener(EndListener listener);

 private:
  // The steps shared by Destroy and the destructor: the dispatcher, the registry, the view and
  // the factory forget the control.
  void Detach();
  void ReleaseChain();

  bool registered_ = false;
  bool detached_ = false;
  BaseView* view_ = nullptr;
  bool modified_ = false;
  wxWindow* window_;
  WxPlatformControl* next_ = nullptr;
  WxPlatformControl* chainedTo_ = nullptr;  // the control this one is chained behind
  int textColourIndex_ = 30;
  int backgroundColourIndex_ = 30;
  std::vector<int> laidOutFrom_;
  // A tick box of who had what the tick box above it asks about ("u" under "Loon"): its name
  // says that question too. Found when the accessible text is pushed.
  bool answersTickBox_ = false;
  // The name last pushed to the toolkit.
  std::string toldName_;
};
