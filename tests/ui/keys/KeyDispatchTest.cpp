// The dispatcher as a user meets it: keys and clicks injected into a shown test screen
// (wxUIActionSimulator), what reaches the focused view, the top screen and the library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/keys/KeyEvents.h"
#include "ui/keys/TextPopup.h"
#include "ui/keys/WxEventHandler.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A held message that logs when it is shown.
class LoggedMessage : public HeldMessage {
 public:
  LoggedMessage(std::vector<std::string>& log, std::string text, MessageKind kind)
      : log_(log), text_(std::move(text)), kind_(kind) {}
  MessageKind Kind() const override { return kind_; }
  void Show() override { log_.push_back("shown " + text_); }

 private:
  std::vector<std::string>& log_;
  std::string text_;
  MessageKind kind_;
};

// Binds an observer that sees a window's events after the dispatcher (the library calls the
// handlers bound last first).
template <class Event, class Handler>
void ObserveAfterDispatcher(wxWindow& window, const wxEventTypeTag<Event>& type, Handler handler) {
  WxEventHandler::Get().UnregisterWindow(window);
  window.Bind(type, handler);
  WxEventHandler::Get().RegisterWindow(window);
}

class KeyDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Beside the windows of the other window tests on the shared display, which stand at the
    // top left.
    screen = new TestScreen("Toetsen", nullptr, wxPoint(520, 0));
    panel = new TestPanel(screen);
    first = new TestField(panel);
    second = new TestField(panel);
    button = new TestButton(panel, "Verder", 16);
    area = new TestPanel(panel, "area");
    other = new TestPanel(panel, "other");
    content = new TestContent(panel);
    bar = new TestPanel(content, "Commitbar");
    cancelFirst = new TestButton(bar, "Annuleren", CommandButton::kCancelCommand, &clicks);
    accept = new TestButton(bar, "OK", 16, &clicks);
    cancelLast = new TestButton(bar, "Terug", CommandButton::kCancelCommand, &clicks);
    content->commitBar = bar;
    screen->SetContentArea(content);
    for (wxWindow* window : {static_cast<wxWindow*>(first), static_cast<wxWindow*>(second),
                             static_cast<wxWindow*>(button), static_cast<wxWindow*>(area),
                             static_cast<wxWindow*>(other), static_cast<wxWindow*>(content)})
      panel->Place(*window);
    area->SetMinSize(wxSize(100, 30));
    other->SetMinSize(wxSize(100, 30));
    Adopt("panel", panel);
    Adopt("first", first);
    Adopt("second", second);
    Adopt("button", button);
    Adopt("area", area);
    Adopt("other", other);
    Adopt("content", content);
    for (auto& view : views) view->Show();
    screen->ShowScreenWithKeyboard();
    screen->wxFrame::Layout();
    PumpPending();
    // Clicks go to the window under the pointer: keep it over the screen.
    simulator.MouseMove(screen->GetScreenPosition() + wxPoint(250, 380));
    PumpPending();
  }

  void TearDown() override {
    views.clear();
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
  }

  void Adopt(const std::string& name, PlatformControl* control) {
    views.push_back(std::make_unique<RecordingView>(name, log));
    views.back()->Adopt(control);
  }
  // Gives the control the focus as the dispatcher knows it, and waits until GTK agrees.
  void Focus(PlatformControl* control, wxWindow* window) {
    ASSERT_TRUE(control->SetFocus());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == window; }))
        << "the window did not get the native focus";
    log.clear();
  }

  // Presses a key (with modifiers) and waits until the log holds the line.
  bool PressAndWaitFor(int key, int modifiers, const std::string& line) {
    log.clear();
    simulator.Char(key, modifiers);
    return PumpUntil([&] { return std::find(log.begin(), log.end(), line) != log.end(); });
  }

  std::vector<std::string> log;
  std::vector<std::string> clicks;
  std::vector<std::unique_ptr<RecordingView>> views;
  wxUIActionSimulator simulator;
  TestScreen* screen = nullptr;
  TestPanel* panel = nullptr;
  TestField* first = nullptr;
  TestField* second = nullptr;
  TestButton* button = nullptr;
  TestPanel* area = nullptr;
  TestPanel* other = nullptr;
  TestContent* content = nullptr;
  TestPanel* bar = nullptr;
  TestButton* cancelFirst = nullptr;
  TestButton* accept = nullptr;
  TestButton* cancelLast = nullptr;
};

TEST_F(KeyDispatchTest, TabInATextInputPassesToGtk) {
  Focus(first, first);
  simulator.Char(WXK_TAB);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == second; }));
  PumpPending();
  EXPECT_THAT(log, Not(Contains("first: MoveFocus forward")));
}

TEST_F(KeyDispatchTest, TabOnAButtonMovesTheFocusThroughTheView) {
  Focus(button, button);
  EXPECT_TRUE(PressAndWaitFor(WXK_TAB, wxMOD_NONE, "button: MoveFocus forward"));
  EXPECT_TRUE(PressAndWaitFor(WXK_TAB, wxMOD_SHIFT, "button: MoveFocus backward"));
  EXPECT_EQ(wxWindow::FindFocus(), button);  // the view decides; this one moved nothing
}

TEST_F(KeyDispatchTest, ControlTabAndF6SwitchTheArea) {
  Focus(first, first);
  EXPECT_TRUE(PressAndWaitFor(WXK_TAB, wxMOD_CONTROL, "first: SwitchArea forward"));
  EXPECT_TRUE(PressAndWaitFor(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, "first: SwitchArea backward"));
  EXPECT_TRUE(PressAndWaitFor(WXK_F6, wxMOD_NONE, "first: SwitchArea forward"));
  // Shift+F6 is the calculator key of the view instead.
  log.clear();
  EXPECT_TRUE(PressAndWaitFor(WXK_F6, wxMOD_SHIFT, "first: KeyCommand 6 Shift"));
  PumpPending();
  EXPECT_THAT(log, ElementsAre("first: AcceptsKey 6", "first: KeyCommand 6 Shift"));
}

TEST_F(KeyDispatchTest, ControlPIsF7WithTheModifierFlagsRecorded) {
  RecordingPlatformFactory factory;
  ScopedPlatformFactory installed(factory);
  Focus(button, button);
  EXPECT_TRUE(PressAndWaitFor(WXK_F7, wxMOD_NONE, "button: KeyCommand 7"));
  EXPECT_THAT(log, ElementsAre("button: AcceptsKey 7", "button: KeyCommand 7"));
  factory.ClearCalls();
  EXPECT_TRUE(PressAndWaitFor('P', wxMOD_CONTROL, "button: KeyCommand 7"));
  EXPECT_THAT(log, ElementsAre("button: AcceptsKey 7", "button: KeyCommand 7"));
  EXPECT_THAT(factory.Calls(), Contains("SetKeyModifierFlags(2)"));
  EXPECT_EQ(factory.GetKeyModifierFlags(), 0);
}

TEST_F(KeyDispatchTest, AltFunctionKeysAreSwallowedWithoutTheCommand) {
  Focus(button, button);
  EXPECT_TRUE(PressAndWaitFor(WXK_F7, wxMOD_ALT, "button: AcceptsKey 7"));
  PumpPending();
  EXPECT_THAT(log, ElementsAre("button: AcceptsKey 7"));
}

// In screen-reader mode the status line follows the focus also when the program moves it under
// its busy cursor (a click, a field's Tab, a screen that opens); the ring keeps its own record.
TEST_F(KeyDispatchTest, TheStatusLineFollowsTheFocusTheProgramMovesWhileBusy) {
  views[2]->SetLabel("Woonplaats");  // the second field's view
  SetScreenReaderModeFlag(true);
  Focus(first, first);
  {
    wxBusyCursor busy;
    second->wxWindow::SetFocus();  // the library's own move, as GTK makes it
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == second; }));
  }
  wxStatusBar* status = screen->GetStatusBar();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetStatusText(0), "Woonplaats");
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), first);
  SetScreenReaderModeFlag(false);
  screen->ShowFocusInfo(first);
}

TEST_F(KeyDispatchTest, F1ShowsHelpAndShiftF1TheInstruction) {
  Focus(second, second);
  EXPECT_TRUE(PressAndWaitFor(WXK_F1, wxMOD_NONE, "second: ShowHelp"));
  EXPECT_TRUE(PressAndWaitFor(WXK_F1, wxMOD_SHIFT, "second: ShowInstruction"));
  PumpPending();
  EXPECT_THAT(log, ElementsAre("second: ShowInstruction"));
}

TEST_F(KeyDispatchTest, EscapeClicksTheLastCancelButtonOfTheCommitBar) {
  Focus(first, first);
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !clicks.empty(); }));
  EXPECT_THAT(clicks, ElementsAre("Terug"));
}

TEST_F(KeyDispatchTest, PageDownAndAltLeftReachTheContentArea) {
  std::vector<std::string> notices;
  content->Bind(wxEVT_SCROLLWIN_PAGEDOWN,
                [&](wxScrollWinEvent&) { notices.push_back("page down"); });
  content->Bind(EVT_HISTORY_NOTICE, [&](wxCommandEvent& event) {
    notices.push_back("history " + std::to_string(event.GetInt()));
  });
  Focus(button, button);
  simulator.Char(WXK_PAGEDOWN);
  ASSERT_TRUE(PumpUntil([&] { return notices.size() == 1; }));
  EXPECT_TRUE(PressAndWaitFor(WXK_LEFT, wxMOD_ALT, "button: KeyDown 2"));
  ASSERT_TRUE(PumpUntil([&] { return notices.size() == 2; }));
  EXPECT_THAT(notices, ElementsAre("page down", "history 2"));
}

// A field of several lines: Up and Down move its caret between the lines.
class MultiLineField : public wxTextCtrl, public WxPlatformControl {
 public:
  explicit MultiLineField(wxWindow* parent)
      : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(160, 60),
                   wxTE_MULTILINE),
        WxPlatformControl(this, true) {}
  bool IsTextInput() const override { return true; }
};

// Up and Down in a one-line field leave the focus where it is: the library would move it in the
// arrow's direction to whatever window lies there (the field above, a panel that holds no
// input), where a screen reader says nothing. A digit typed after the arrow lands in the field.
TEST_F(KeyDispatchTest, UpAndDownLeaveTheFocusOnAOneLineField) {
  for (const int arrow : {WXK_UP, WXK_DOWN, WXK_NUMPAD_UP, WXK_NUMPAD_DOWN}) {
    SCOPED_TRACE(arrow);
    first->ChangeValue(wxEmptyString);
    second->ChangeValue(wxEmptyString);
    Focus(second, second);
    simulator.Char(arrow);
    simulator.Char('7');
    ASSERT_TRUE(PumpUntil([&] {
      return second->GetValue() == "7" || wxWindow::FindFocus() != second;
    })) << "neither the field nor another window took the keys";
    EXPECT_EQ(wxWindow::FindFocus(), second);
    EXPECT_EQ(WxEventHandler::Get().Focus().Current(), second);
    EXPECT_EQ(first->GetValue(), wxEmptyString);
  }
}

// In a field of several lines the arrows go on to the field, which moves its caret with them.
TEST_F(KeyDispatchTest, UpAndDownGoOnToAFieldOfSeveralLines) {
  auto* lines = new MultiLineField(panel);
  panel->Place(*lines);
  Adopt("lines", lines);
  views.back()->Show();
  screen->wxFrame::Layout();
  std::vector<int> passed;
  ObserveAfterDispatcher(*lines, wxEVT_CHAR, [&passed](wxKeyEvent& event) {
    event.Skip();
    passed.push_back(event.GetKeyCode());
  });
  Focus(lines, lines);
  simulator.Char(WXK_UP);
  simulator.Char(WXK_DOWN);
  ASSERT_TRUE(PumpUntil([&] { return passed.size() == 2; }));
  EXPECT_THAT(passed, ElementsAre(WXK_UP, WXK_DOWN));
  EXPECT_EQ(wxWindow::FindFocus(), lines);
}

TEST_F(KeyDispatchTest, KeyWhileTheSplashIsShownOnlyClosesIt) {
  auto* splash = new TestPanel(screen, "splash");
  bool splashGone = false;
  splash->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() == splash) splashGone = true;
  });
  IfaceSeams().splash = splash;
  Focus(button, button);
  simulator.Char(WXK_F7);
  const bool gone = PumpUntil([&] { return splashGone; });
  IfaceSeams().splash = nullptr;
  EXPECT_TRUE(gone);
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyDispatchTest, RightClickOnAFieldWithoutTheFocusIsSwallowed) {
  std::vector<std::string> rightClicks;
  for (TestPanel* target : {area, other}) {
    ObserveAfterDispatcher(*target, wxEVT_RIGHT_DOWN, [&rightClicks, target](wxMouseEvent& event) {
      event.Skip();
      rightClicks.push_back(target->GetName().utf8_string() + " down");
    });
    target->Bind(wxEVT_RIGHT_UP, [&rightClicks, target](wxMouseEvent& event) {
      event.Skip();
      rightClicks.push_back(target->GetName().utf8_string() + " up");
    });
  }
  Focus(area, area);
  for (TestPanel* target : {other, area}) {
    simulator.MouseMove(target->GetScreenRect().GetPosition() + wxPoint(10, 10));
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    const std::string up = target->GetName().utf8_string() + " up";
    ASSERT_TRUE(PumpUntil([&] { return std::count(rightClicks.begin(), rightClicks.end(), up); }));
  }
  EXPECT_THAT(rightClicks, ElementsAre("other up", "area down", "area up"));
}

TEST_F(KeyDispatchTest, MessagesRaisedDuringAClickComeAfterItNewestFirst) {
  std::vector<std::string> shown;
  MessageDeferral& deferral = WxEventHandler::Get().Deferral();
  bool raised = false;
  ObserveAfterDispatcher(*other, wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
    event.Skip();
    // What a field refusing to be left does while the button is down.
    if (!deferral.ShouldHold(MessageKind::kError, ButtonSet::kDefault)) return;
    deferral.Hold(std::make_unique<LoggedMessage>(shown, "eerste", MessageKind::kInformation),
                  WxEventHandler::Get().Focus().Current());
    deferral.Hold(std::make_unique<LoggedMessage>(shown, "tweede", MessageKind::kError),
                  WxEventHandler::Get().Focus().Current());
    raised = true;
    EXPECT_FALSE(deferral.ShouldHold(MessageKind::kWarning, ButtonSet::kYesNo));
  });
  Focus(second, second);
  simulator.MouseMove(other->GetScreenRect().GetPosition() + wxPoint(10, 10));
  simulator.MouseDown();
  ASSERT_TRUE(PumpUntil([&] { return raised; }));
  EXPECT_TRUE(shown.empty());
  simulator.MouseUp();
  ASSERT_TRUE(PumpUntil([&] { return shown.size() == 2; }));
  EXPECT_THAT(shown, ElementsAre("shown tweede", "shown eerste"));
  EXPECT_FALSE(deferral.IsDeferring());
  // After the error the field that had the focus has it again.
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), second);
}

// With -A, Alt+F1 says the focused control's name in a pop-up that never takes the keyboard: the
// screen keeps it on the control. The next key closes the pop-up and does nothing else (Escape
// cancels nothing, Tab moves no focus, a letter types nothing); the next click closes it and acts
// as ever. The pointer stands off every window but for the click: nothing is handed the keyboard.
TEST_F(KeyDispatchTest, AltF1sPopUpGoesWithTheNextKeyOrClickAndLeavesTheKeyboardWhereItWas) {
  SetScreenReaderModeFlag(true);
  int otherClicked = 0;
  ObserveAfterDispatcher(*other, wxEVT_LEFT_DOWN, [&otherClicked](wxMouseEvent& event) {
    event.Skip();
    ++otherClicked;
  });
  struct Next {
    const char* name;
    int key;  // 0: a click into the other panel
  };
  for (const Next& next : {Next{"Escape", WXK_ESCAPE}, Next{"Tab", WXK_TAB}, Next{"a letter", 'a'},
                           Next{"a click", 0}}) {
    SCOPED_TRACE(next.name);
    ASSERT_TRUE(ParkPointer());
    Focus(second, second);
    second->ChangeValue("12");
    clicks.clear();
    otherClicked = 0;
    simulator.Char(WXK_F1, wxMOD_ALT);
    ASSERT_TRUE(PumpUntil([] { return ShownTextPopup() != nullptr; })) << "no pop-up";
    PumpPending();
    EXPECT_TRUE(screen->IsActive()) << "the pop-up took the keyboard from the screen";
    EXPECT_EQ(wxWindow::FindFocus(), second);
    log.clear();
    if (next.key != 0) {
      simulator.Char(next.key);
    } else {
      simulator.MouseMove(other->GetScreenRect().GetPosition() + wxPoint(10, 10));
      simulator.MouseClick();
    }
    EXPECT_TRUE(PumpUntil([] { return ShownTextPopup() == nullptr; })) << "the pop-up stays";
    PumpPending();
    EXPECT_TRUE(PumpUntil([&] { return screen->IsActive(); })) << "the screen lost the keyboard";
    if (next.key != 0) {
      EXPECT_EQ(wxWindow::FindFocus(), second) << "the key moved the focus";
      EXPECT_EQ(second->GetValue(), "12") << "the key typed into the field";
      EXPECT_THAT(log, Not(Contains(::testing::HasSubstr("second: "))));
      EXPECT_TRUE(clicks.empty());
      EXPECT_EQ(otherClicked, 0);
    } else {
      EXPECT_EQ(otherClicked, 1) << "the click did not act";
    }
  }
  SetScreenReaderModeFlag(false);
}

}  // namespace
