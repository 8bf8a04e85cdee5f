// The stack of open screens, their area slots, activation with the remembered focus, the focus
// kept while a screen is kept from input, the status line of screen-reader mode, and the Dutch
// names a screen reader reads for the areas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "core/iface/PlatformServices.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/Bars.h"

namespace {

void End(PlatformControl* control) { control->Destroy(); }

class ScreenStackTest : public ::testing::Test {
 protected:
  void TearDown() override {
    views.clear();
    while (WxControlScreen* top = WxControlScreen::GetTopScreen()) End(top);
    PumpPending();
    EXPECT_EQ(control_registry::Count(), 0u);
  }
  RecordingView& View(const std::string& name, PlatformControl* control) {
    views.push_back(std::make_unique<RecordingView>(name, log));
    views.back()->Adopt(control);
    return *views.back();
  }
  // A shown screen whose panel holds two fields, each with its view.
  struct TwoFields {
    TestScreen* screen;
    TestField* first;
    TestField* second;
  };
  TwoFields ScreenWithTwoFields() {
    auto* screen = new TestScreen();
    auto* panel = new TestPanel(screen);
    auto* first = new TestField(panel);
    auto* second = new TestField(panel);
    panel->Place(*first);
    panel->Place(*second);
    for (PlatformControl* control :
         {static_cast<PlatformControl*>(panel), static_cast<PlatformControl*>(first),
          static_cast<PlatformControl*>(second)})
      View("control", control).Show();
    screen->ShowScreen();
    PumpPending();
    return {screen, first, second};
  }
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingView>> views;
};

TEST_F(ScreenStackTest, ScreensStackAndTheOneLeftOnTopIsActivated) {
  auto* main = new TestScreen("Hoofdscherm");
  auto* popup = new TestScreen("Popup", main);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), popup);
  EXPECT_EQ(popup->PreviousScreen(), main);
  EXPECT_FALSE(main->IsActiveScreen());
  End(popup);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), main);
  EXPECT_TRUE(main->IsActiveScreen());
}

TEST_F(ScreenStackTest, AScreenEndingOutOfOrderLeavesTheStackWhole) {
  auto* bottom = new TestScreen("Onder");
  auto* middle = new TestScreen("Midden");
  auto* top = new TestScreen("Boven");
  End(middle);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), top);
  EXPECT_EQ(top->PreviousScreen(), bottom);
  // A screen whose window the library deletes leaves the stack too.
  delete top;
  EXPECT_EQ(WxControlScreen::GetTopScreen(), bottom);
}

TEST_F(ScreenStackTest, SlotsAnswerThePreviousValueAndForgetAnEndedArea) {
  auto* screen = new TestScreen();
  auto* content = new TestContent(screen);
  auto* toolbar = new TestPanel(screen, "Toolbar");
  EXPECT_EQ(screen->SetContentArea(content), nullptr);
  EXPECT_EQ(screen->SetContentArea(nullptr), content);  // null reads
  EXPECT_EQ(screen->SetToolbar(toolbar), nullptr);
  EXPECT_EQ(screen->SetMenu(nullptr), nullptr);
  EXPECT_EQ(screen->SetContextArea(nullptr), nullptr);
  End(content);
  EXPECT_EQ(screen->ContentArea(), nullptr);
  EXPECT_EQ(screen->Toolbar(), toolbar);
  screen->Cancel();  // without a content area: nothing
}

TEST_F(ScreenStackTest, CancelWithoutCancelButtonDoesNothing) {
  std::vector<std::string> clicks;
  auto* screen = new TestScreen();
  auto* content = new TestContent(screen);
  auto* bar = new TestPanel(content, "Commitbar");
  new TestButton(bar, "OK", 16, &clicks);
  screen->SetContentArea(content);
  screen->Cancel();
  content->commitBar = bar;
  screen->Cancel();
  EXPECT_TRUE(clicks.empty());
  new TestButton(bar, "Annuleren", CommandButton::kCancelCommand, &clicks);
  screen->Cancel();
  EXPECT_THAT(clicks, ::testing::ElementsAre("Annuleren"));
}

TEST_F(ScreenStackTest, ReactivationGivesTheRememberedControlTheFocusBack) {
  auto [screen, first, second] = ScreenWithTwoFields();
  FocusRing& ring = WxEventHandler::Get().Focus();
  ASSERT_TRUE(static_cast<PlatformControl*>(first)->SetFocus());
  screen->Activate();
  PumpPending();
  screen->Deactivate();
  ASSERT_TRUE(PumpUntil([&] { return ring.IsRemembered(first); }));
  ASSERT_TRUE(static_cast<PlatformControl*>(second)->SetFocus());
  screen->Activate();
  ASSERT_TRUE(PumpUntil([&] { return !ring.IsRemembered(first); }));
  EXPECT_EQ(ring.Current(), first);
  EXPECT_TRUE(screen->IsActiveScreen());
}

// A screen kept from input while one above it runs (the send's progress dialog) loses the
// focus to the toolkit; taking input again, the control that had the focus has it again.
TEST_F(ScreenStackTest, AScreenTakingInputAgainFocusesTheControlThatHadTheFocus) {
  auto [screen, first, second] = ScreenWithTwoFields();
  ASSERT_TRUE(static_cast<PlatformControl*>(second)->SetFocus());
  auto* window = GTK_WINDOW(screen->GetHandle());
  ASSERT_EQ(gtk_window_get_focus(window), second->GetHandle());

  screen->WxControlScreen::Disable();  // as the screen stack does to the screen below
  ASSERT_EQ(gtk_window_get_focus(window), nullptr) << "the toolkit kept the focus: no case";
  screen->WxControlScreen::Enable();
  EXPECT_EQ(gtk_window_get_focus(window), second->GetHandle());
}

TEST_F(ScreenStackTest, ActivatingAScreenUnderAPopupActivatesThePopup) {
  auto* main = new TestScreen("Hoofdscherm");
  auto* popup = new TestScreen("Popup", main);
  main->Activate();
  ASSERT_TRUE(PumpUntil([&] { return popup->IsActiveScreen(); }));
}

TEST_F(ScreenStackTest, StatusLineShowsTheFocusedControlOnlyInScreenReaderMode) {
  auto* screen = new TestScreen();
  auto* panel = new TestPanel(screen);
  auto* field = new TestField(panel);
  panel->Place(*field);
  View("panel", panel).Show();
  RecordingView& fieldView = View("field", field);
  fieldView.SetLabel("Woonplaats");
  field->toolTip = "Zoals in het adres";
  fieldView.Show();
  SetScreenReaderModeFlag(true);
  screen->ShowFocusInfo(field);
  wxStatusBar* status = screen->GetStatusBar();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetName(), "status_line");
  EXPECT_EQ(status->GetFieldsCount(), 2);
  EXPECT_EQ(status->GetStatusText(0), "Woonplaats");
  EXPECT_EQ(status->GetStatusText(1), "Zoals in het adres");
  // Read over the accessibility bus as a status line: the library draws the fields itself.
  EXPECT_EQ(
      atk_object_get_role(gtk_widget_get_accessible(static_cast<GtkWidget*>(status->GetHandle()))),
      ATK_ROLE_STATUSBAR);
  EXPECT_EQ(AccessibleName(*status), "Woonplaats");
  EXPECT_EQ(AccessibleDescription(*status), "Zoals in het adres");
  SetScreenReaderModeFlag(false);
  screen->ShowFocusInfo(field);
  EXPECT_EQ(screen->GetStatusBar(), nullptr);
}

TEST_F(ScreenStackTest, TheContentAreaAndTheToolbarReadInDutch) {
  auto* screen = new TestScreen();
  auto* content = new TestContent(screen);
  auto* toolbar = new WxControlToolbar(screen);
  EXPECT_EQ(content->GetName(), "Content");  // the window keeps its own name
  EXPECT_EQ(content->GetAccessibleName(), "Inhoud");
  EXPECT_EQ(toolbar->GetAccessibleName(), "Werkbalk");
  content->UpdateAccessible();
  toolbar->UpdateAccessible();
  EXPECT_EQ(AccessibleName(*content), "Inhoud");
  EXPECT_EQ(AccessibleName(*toolbar), "Werkbalk");
  // A label of its view goes first.
  RecordingView& labelled = View("werkbalk", toolbar);
  labelled.SetLabel("Knoppen");
  EXPECT_EQ(toolbar->GetAccessibleName(), "Knoppen");
  EXPECT_EQ(AreaReadName("Menu"), "Menu");
}

TEST_F(ScreenStackTest, TitleAndThePenFollowTheStack) {
  RecordingPlatformFactory factory;
  ScopedPlatformFactory installed(factory);
  auto* main = new TestScreen();
  auto* popup = new TestScreen("", main);
  popup->SetText("Afdrukken \x80");
  EXPECT_EQ(popup->GetTitle(), wxString::FromUTF8("Afdrukken \xE2\x82\xAC"));
  factory.GetPen().SetParent(popup);
  End(popup);
  EXPECT_EQ(factory.GetPen().GetParent(), main);
}

// A box runs over the main window, which the program activates meanwhile (a screen opened anew
// under the box: its activation comes from the program, not the display). The main window takes
// the keyboard from the box not; once the box is answered it has the keyboard again, on the
// control that had it.
TEST_F(ScreenStackTest, AScreenActivatedUnderABoxLeavesTheBoxTheKeyboard) {
  ASSERT_TRUE(ParkPointer());
  ScreenWithTheKeyboard main("Tarvalon 2013");
  ASSERT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
  enum class Step { kWaitForTheBox, kActivated, kDone } step = Step::kWaitForTheBox;
  bool boxKeptTheKeyboard = false;
  wxTimer hand;
  hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* box = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
        box = dialog;
    if (box == nullptr || step == Step::kDone) return;
    if (step == Step::kWaitForTheBox) {
      if (!box->IsActive() || main.Screen()->IsActiveScreen()) return;
      main.Screen()->Activate();  // handled as the program's loop goes on
      step = Step::kActivated;
      return;
    }
    if (!main.Screen()->IsActiveScreen()) return;
    // What the main window asked of the display server while handling it is known now.
    boxKeptTheKeyboard = KeyboardFocusWindow() == DisplayWindowOf(*box);
    step = Step::kDone;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(box->FindWindow(wxID_OK));
    box->GetEventHandler()->ProcessEvent(click);
  });
  hand.Start(20);
  [[maybe_unused]] const int answer = RunMessageDialog({.text = "U hebt de print afgebroken.",
                                                        .title = "",
                                                        .kind = 3,
                                                        .buttonSet = 1,
                                                        .helpTopic = 0},
                                                       0);
  hand.Stop();
  ASSERT_EQ(step, Step::kDone) << "the box never had the keyboard: no case";
  EXPECT_TRUE(boxKeptTheKeyboard) << "the main window took the keyboard from the box";
  EXPECT_TRUE(PumpUntil([&] { return main.HasTheKeyboard(); }));
}

}  // namespace
