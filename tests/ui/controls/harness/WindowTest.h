#pragma once
// What the window tests share: a wx application with one active event loop for the whole test
// binary (WindowTestMain.cpp), waiting on events with a deadline, a minimal test screen to host
// controls (the real main window comes with the screens), small controls of each family the
// base serves, and views that record what the dispatcher asks of them.
//
//   TestScreen  (wxFrame + WxControlScreen)
//     TestPanel (wxPanel + WxPlatformControl, a vertical sizer as its layout sizer)
//       TestField  (wxTextCtrl, a text input; a secret one is a password field)
//       TestButton (wxButton, with a command code)
//       TestCheckBox, TestLabel (a tick box and a static text, for what labels an input)
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "formengine/views/BaseView.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

// Dispatches events until the condition holds or the deadline passes; answers the condition.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds deadline = std::chrono::seconds(5));
// Dispatches what is pending now (queued events, idle-time deletions).
void PumpPending();

// The wheel's buttons on X: 4 turns it away from the user (up), 5 towards the user (down).
inline constexpr int kWheelUp = 4;
inline constexpr int kWheelDown = 5;
// Turns the wheel `notches` times with the pointer over the middle of the window, as the user
// does (its buttons pressed through XTest); false when that failed.
bool TurnWheel(wxWindow& over, int button, int notches);
// The same with the pointer at a point of the screen.
bool TurnWheelAt(wxPoint at, int button, int notches);
// Moves the pointer to the display's far corner, off every window: without a window manager the
// X server gives the keyboard to the window under the pointer, and no control shows as hovered.
bool ParkPointer();

// --- views --------------------------------------------------------------------------------------

// An owner that answers plain values; the label is what the accessible name starts from.
class TestOwner : public ViewOwner {
 public:
  BaseController* Controller() override { return nullptr; }
  ViewOwner* Parent() const override { return parent; }
  BaseView* View() const override { return view; }
  BaseView* OwnOrNearestView() override { return view; }
  int Row() const override { return 0; }
  int Column() const override { return 0; }
  ColourPair Size() const override { return {}; }
  ViewOwner* Instruction() const override { return nullptr; }
  ViewOwner* RowLabel() override { return nullptr; }
  std::string LabelOrRowLabel() override { return label; }
  const std::optional<std::string>& LabelText() const override { return labelText_; }
  void SetLabelText(std::string_view text) override { label = std::string(text); }
  int HelpTopic(bool) const override { return -1; }
  void ShowInstruction() override {}
  bool OnFocusLost() override { return true; }
  bool OnFocusGained() override { return true; }
  BaseController* FocusForward(BaseController*) override { return nullptr; }
  BaseController* FocusBackward(BaseController*) override { return nullptr; }
  BaseView* FirstFocusableView() override { return nullptr; }
  BaseView* FocusableViewBeside(const BaseView*, bool) override { return nullptr; }
  bool AcceptInput(std::optional<std::string_view>) override { return true; }
  bool ValidateInput() override { return true; }
  bool Activate(Activation) override { return true; }
  GOMREF* NearestDataRef() const override { return nullptr; }
  GOMREF* NearestVisibilityRef() const override { return nullptr; }
  GOMREF* RecalcRef() const override { return nullptr; }
  int DataMaxLength() const override { return 0; }

  std::string label;
  ViewOwner* parent = nullptr;
  BaseView* view = nullptr;

 private:
  std::optional<std::string> labelText_;
};

// A view that records the dispatcher's requests ("SwitchArea backward", "KeyCommand 7" ...) in
// a log shared by a test's views.
class RecordingView : public BaseView {
 public:
  RecordingView(std::string name, std::vector<std::string>& log);
  ~RecordingView() override;

  // Takes the control as its own (as a view does with what the factory made).
  void Adopt(PlatformControl* control) { AdoptControl(control); }
  void SetLabel(std::string text) { owner_.label = std::move(text); }
  void SetRowLabel(PlatformControl* label) { rowLabel_ = label; }

  bool SwitchArea(bool direction) override;
  bool MoveFocus(bool backward) override;
  bool AcceptsKey(int keyKind) override;
  bool KeyCommand(ViewCommand command, bool modifier) override;
  void ShowHelp() override;
  void ShowInstruction() override;
  bool KeyDown(int key) override;
  bool MayTakeFocus() override;
  PlatformControl* RowLabelControl() override { return rowLabel_; }
  std::string QuestionText() override { return question; }

  std::string question;  // the question a tick box or radio button answers
  bool acceptsKeys = true;
  bool acceptsHistory = true;
  bool mayTakeFocus = true;

 private:
  void Record(std::string line) { log_.push_back(name_ + ": " + line); }

  TestOwner owner_;
  std::string name_;
  std::vector<std::string>& log_;
  PlatformControl* rowLabel_ = nullptr;
};

// --- controls -----------------------------------------------------------------------------------

// The minimal screen the window tests host their controls in.
class TestScreen : public wxFrame, public WxControlScreen {
 public:
  explicit TestScreen(const wxString& title = "Testscherm", wxWindow* parent = nullptr,
                      const wxPoint& position = wxPoint(0, 0));
  // Shows the frame for real (a screen starts hidden, like every control).
  void ShowScreen();
  // Shows it and gives it the keyboard: without a window manager the library sets the X input
  // focus itself. Only tests that type call it, so that window tests running beside each other
  // on the shared display do not take the keyboard from one another.
  void ShowScreenWithKeyboard();
};

// A panel that lays its children out in a vertical sizer.
class TestPanel : public wxPanel, public WxPlatformControl {
 public:
  explicit TestPanel(wxWindow* parent, const wxString& name = "panel");
  wxSizer* GetLayoutSizer() override { return sizer_; }
  void FinishLayout() override { ++finishedLayouts; }
  // Adds a child window to the sizer (nested: in a sizer of its own inside this one).
  void Place(wxWindow& child, bool nested = false);
  int finishedLayouts = 0;

 private:
  wxBoxSizer* sizer_;
};

// A text input; a secret one is a password field.
class TestField : public wxTextCtrl, public WxPlatformControl {
 public:
  TestField(wxWindow* parent, bool secret = false, const wxString& name = "text");
  bool IsTextInput() const override { return true; }
  bool IsSecretInput() const override { return secret_; }
  // As a text input does: the view is activated (and takes the focus) when it accepts it.
  bool AcceptsControlFocus() override;
  void SetText(std::string_view text) override;
  std::string GetText() const override;
  std::string ToolTipText() const override { return toolTip; }
  std::string toolTip;

 private:
  bool secret_;
};

// A tick box with its caption.
class TestCheckBox : public wxCheckBox, public WxPlatformControl {
 public:
  TestCheckBox(wxWindow* parent, const wxString& caption);
};

// A static text, as a question or a column's heading shows.
class TestLabel : public wxStaticText, public WxPlatformControl {
 public:
  TestLabel(wxWindow* parent, const wxString& text);
};

// A button with a command code; clicking it is logged.
class TestButton : public wxButton, public WxPlatformControl, public CommandButton {
 public:
  TestButton(wxWindow* parent, const wxString& caption, int commandCode,
             std::vector<std::string>* clicks = nullptr);
  int CommandCode() const override { return commandCode_; }
  void Click() override;
  bool AcceptsControlFocus() override;

 private:
  int commandCode_;
  std::vector<std::string>* clicks_;
};

// A scrolled content area with an optional commit bar.
class TestContent : public WxControlScrolledFrame, public CommitBarHolder {
 public:
  explicit TestContent(wxWindow* parent);
  WxPlatformControl* CommitBar() const override { return commitBar; }
  WxPlatformControl* commitBar = nullptr;
};
