/*
 * Holds the helpers that window tests share. Some pump the wx event loop until a condition holds
 * or a deadline passes. Others move the pointer and turn the wheel, through the action simulator
 * and an xdotool process. RecordingView logs each dispatcher request as one line. The small
 * controls pair a wx widget with the WxPlatformControl base. Controls and views only record, or
 * return what a test set, so a test builds a TestScreen, places controls in a TestPanel, pumps
 * events and then reads the logs.
 */
#include "tests/ui/controls/harness/WindowTest.h"

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>

#include "ui/controls/WxText.h"

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  // With no active loop only the queued and idle work runs, so the loop polls without waiting.
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  // The condition is checked before the clock, so one that already holds returns true even with a
  // zero deadline.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Waits for the next event, at most a few milliseconds, so the deadline is checked.
    if (loop != nullptr) loop->DispatchTimeout(5);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
  return true;
}

bool ParkPointer() {
  wxUIActionSimulator pointer;
  // The target is two pixels inside the display's bottom-right corner; on a 1920 by 1080 display
  // that is (1918, 1078).
  return pointer.MouseMove(wxGetDisplaySize().x - 2, wxGetDisplaySize().y - 2);
}

bool TurnWheel(wxWindow& over, int button, int notches) {
  const wxRect rect = over.GetScreenRect();
  // The middle is taken in screen coordinates: a window at (100, 50) sized 200 by 80 gets the
  // pointer at (200, 90).
  return TurnWheelAt(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2), button, notches);
}

bool TurnWheelAt(wxPoint at, int button, int notches) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(at.x, at.y);
  // Pumping after the move lets the toolkit handle the pointer motion before the xdotool clicks
  // arrive.
  PumpPending();
  // Three notches down gives "xdotool click --repeat 3 --delay 1 5"; only an exit status of 0
  // counts as success.
  const std::string command =
      "xdotool click --repeat " + std::to_string(notches) + " --delay 1 " + std::to_string(button);
  return std::system(command.c_str()) == 0;
}

void PumpPending() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop != nullptr) {
    while (loop->Pending()) loop->Dispatch();
  }
  wxTheApp->ProcessPendingEvents();
  // Idle handling can queue new events, so queued events are processed once more after it.
  wxTheApp->ProcessIdle();
  wxTheApp->ProcessPendingEvents();
}

// --- RecordingView
// --------------------------------------------------------------------------------

RecordingView::RecordingView(std::string name, std::vector<std::string>& log)
    : BaseView(owner_), name_(std::move(name)), log_(log) {
  // Pointing the owner back at this view makes the owner's View() and OwnOrNearestView() return
  // this view.
  owner_.view = this;
}

RecordingView::~RecordingView() = default;

bool RecordingView::SwitchArea(bool direction) {
  // A true direction is logged as backward and a false one as forward.
  Record(direction ? "SwitchArea backward" : "SwitchArea forward");
  return true;
}

bool RecordingView::MoveFocus(bool backward) {
  Record(backward ? "MoveFocus backward" : "MoveFocus forward");
  return true;
}

bool RecordingView::AcceptsKey(int keyKind) {
  Record("AcceptsKey " + std::to_string(keyKind));
  // Each query is logged, and the answer is the acceptsKeys flag the test set.
  return acceptsKeys;
}

bool RecordingView::KeyCommand(ViewCommand command, bool modifier) {
  Record("KeyCommand " + std::to_string(static_cast<int>(command)) + (modifier ? " Shift" : ""));
  return true;
}

void RecordingView::ShowHelp() { Record("ShowHelp"); }

void RecordingView::ShowInstruction() { Record("ShowInstruction"); }

bool RecordingView::KeyDown(int key) {
  Record("KeyDown " + std::to_string(key));
  return acceptsHistory;
}

bool RecordingView::MayTakeFocus() { return mayTakeFocus; }

// --- controls
// -------------------------------------------------------------------------------------

TestScreen::TestScreen(const wxString& title, wxWindow* parent, const wxPoint& position)
    : wxFrame(parent, wxID_ANY, title, position, wxSize(500, 400)), WxControlScreen(this, true) {}

void TestScreen::ShowScreen() { wxFrame::Show(); }

void TestScreen::ShowScreenWithKeyboard() {
  wxFrame::Show();
  wxFrame::Raise();
}

TestPanel::TestPanel(wxWindow* parent, const wxString& name)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, name),
      WxPlatformControl(this, true),
      sizer_(new wxBoxSizer(wxVERTICAL)) {
  // SetSizer gives the panel ownership of the sizer; sizer_ stays a plain pointer to it.
  wxPanel::SetSizer(sizer_);
}

void TestPanel::Place(wxWindow& child, bool nested) {
  if (!nested) {
    sizer_->Add(&child, 0, wxEXPAND);
    return;
  }
  // The nested child gets proportion 1 in a horizontal sizer, so it fills the row's width, and
  // that row in turn spans the full column width.
  auto* inner = new wxBoxSizer(wxHORIZONTAL);
  inner->Add(&child, 1, wxEXPAND);
  sizer_->Add(inner, 0, wxEXPAND);
}

TestField::TestField(wxWindow* parent, bool secret, const wxString& name)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 secret ? wxTE_PASSWORD : 0, wxDefaultValidator, name),
      WxPlatformControl(this, true),
      secret_(secret) {}

bool TestField::AcceptsControlFocus() {
  // With a view that is shown and enabled, the answer is whether that view activates; without one
  // the control accepts the focus.
  if (BaseView* view = GetView(); view != nullptr && view->IsShownAndEnabled())
    return view->Activate();
  return true;
}

// ChangeValue sets the text without sending a text-changed event, unlike SetValue.
void TestField::SetText(std::string_view text) { ChangeValue(ToWx(text)); }

std::string TestField::GetText() const { return FromWx(GetValue()); }

TestCheckBox::TestCheckBox(wxWindow* parent, const wxString& caption)
    : wxCheckBox(parent, wxID_ANY, caption), WxPlatformControl(this, true) {}

TestLabel::TestLabel(wxWindow* parent, const wxString& text)
    : wxStaticText(parent, wxID_ANY, text), WxPlatformControl(this, true) {}

TestButton::TestButton(wxWindow* parent, const wxString& caption, int commandCode,
                       std::vector<std::string>* clicks)
    : wxButton(parent, wxID_ANY, caption),
      WxPlatformControl(this, true),
      commandCode_(commandCode),
      clicks_(clicks) {}

void TestButton::Click() {
  // Only the label is logged, and only when a log was given at construction.
  if (clicks_ != nullptr) clicks_->push_back(FromWx(GetLabel()));
}

bool TestButton::AcceptsControlFocus() {
  if (BaseView* view = GetView(); view != nullptr && view->IsShownAndEnabled())
    return view->Activate();
  return true;
}

TestContent::TestContent(wxWindow* parent)
    : WxControlScrolledFrame(parent, wxDefaultPosition, wxDefaultSize,
                             wxVSCROLL | wxBORDER_NONE | wxWANTS_CHARS, "Content") {}
