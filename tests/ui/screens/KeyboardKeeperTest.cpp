// The keyboard between the main window and the windows above it, under Xvfb without a window
// manager:
//   - which window has it: the window the keyboard is in, and not one whose focus was put into it
//     while it stood hidden (the library keeps such a focus as pending until some window's focus
//     changes) while another window of the program has the keyboard;
//   - the keeper: after the windows a send opens close, in either order, the keyboard is back on
//     the control that had it; a window that never had it takes nothing from the main window; a
//     window the program ended, which the toolkit leaves on the display until it next goes idle,
//     neither holds the keyboard for a window opening above nor takes it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/screens/ModalSupport.h"

namespace {

class KeyboardHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Off every window: the display server gives none of them the keyboard of its own accord.
    ASSERT_TRUE(ParkPointer());
    main_ = new wxFrame(nullptr, wxID_ANY, "Tarvalon 2013", wxPoint(20, 30), wxSize(400, 300));
    field_ = new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 10));
    main_->Show();
    main_->Raise();
    field_->SetFocus();
    // The field has the focus for real, its news handled: the library answers a focus it was only
    // asked for as the focus as well, and news still on its way would replace a later one.
    ASSERT_TRUE(PumpUntil([this] {
      return main_->IsActive() && wxWindow::FindFocus() == field_ &&
             gtk_widget_has_focus(GTK_WIDGET(field_->GetHandle()));
    }));
  }
  void TearDown() override {
    if (beside_ != nullptr) beside_->Destroy();
    main_->Destroy();
    PumpPending();
  }

  wxFrame* main_ = nullptr;
  wxTextCtrl* field_ = nullptr;
  wxFrame* beside_ = nullptr;
};

// A window whose page was given the focus while it stood hidden, then shown without the keyboard
// (as the help viewer is made): the main window keeps the keyboard, and nothing says otherwise.
TEST_F(KeyboardHolderTest, AWindowShownWithoutTheKeyboardDoesNotHoldIt) {
  beside_ = new wxFrame(main_, wxID_ANY, "Help", wxPoint(450, 30), wxSize(300, 200));
  auto* page = new wxTextCtrl(beside_, wxID_ANY, "", wxPoint(10, 10));
  page->SetFocus();
  beside_->ShowWithoutActivating();
  PumpPending();
  ASSERT_TRUE(PumpUntil([this] { return beside_->IsShownOnScreen(); }));
  PumpPending();
  // The case: the library answers the focus the page was given while hidden as the focus, while
  // the main window has the keyboard.
  ASSERT_TRUE(main_->IsActive());
  ASSERT_EQ(wxWindow::FindFocus(), page) << "the library answers no pending focus: no case";
  EXPECT_TRUE(HoldsKeyboard(*main_));
  EXPECT_FALSE(HoldsKeyboard(*beside_)) << "the focus is in the main window";

  // Raised, it takes the keyboard, and the main window no longer holds it.
  TakeKeyboard(beside_);
  ASSERT_TRUE(PumpUntil([this] { return beside_->IsActive(); }));
  EXPECT_TRUE(HoldsKeyboard(*beside_));
  EXPECT_FALSE(HoldsKeyboard(*main_));
  // Given back, the main window has it again, on its field.
  TakeKeyboard(main_);
  ASSERT_TRUE(PumpUntil([this] { return main_->IsActive(); }));
  EXPECT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == field_; }));
  EXPECT_FALSE(HoldsKeyboard(*beside_));
}

// The focus put into a window before its activation arrives counts as the keyboard's while no
// window of the program has it (a window closed at once after it was raised gives it back).
TEST_F(KeyboardHolderTest, TheFocusPutIntoAWindowCountsWhileNoWindowHasTheKeyboard) {
  main_->Hide();
  ASSERT_TRUE(PumpUntil([this] { return !main_->IsActive(); }));
  beside_ = new wxFrame(nullptr, wxID_ANY, "Help", wxPoint(450, 30), wxSize(300, 200));
  auto* page = new wxTextCtrl(beside_, wxID_ANY, "", wxPoint(10, 10));
  beside_->Show();
  TakeKeyboard(beside_);
  page->SetFocus();
  EXPECT_TRUE(HoldsKeyboard(*beside_));
  EXPECT_FALSE(HoldsKeyboard(*main_));
}

}  // namespace

namespace {

// A send's windows above the main window: the progress dialog, which keeps the main window from
// input while the send runs (its field loses the focus, as the toolkit drops the focus of a
// window made insensitive), and the failure's box over it, which takes the keyboard. Each notes
// where the keyboard was as it opened and gives it back as it closes, as the program's do.
class KeyboardKeeperTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    main_ = new wxFrame(nullptr, wxID_ANY, "Tarvalon 2013", wxPoint(20, 30), wxSize(400, 300));
    field_ = new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 10));
    main_->Show();
    TakeKeyboard(main_);
    field_->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return main_->IsActive() && wxWindow::FindFocus() == field_; }));
  }
  void TearDown() override {
    main_->Destroy();
    PumpPending();
  }

  // A dialog over `over` that notes the keyboard as it shows and keeps the others from input.
  struct Above {
    wxDialog* window = nullptr;
    KeyboardKeeper keeper;
    std::unique_ptr<FocusKeepingDisabler> othersDisabled;

    void Open(wxWindow* over, const char* title, int x) {
      window = new wxDialog(over, wxID_ANY, title, wxPoint(x, 40), wxSize(200, 120));
      new wxButton(window, wxID_OK, "OK", wxPoint(10, 10));
      keeper.Note(*window, over);
      window->Show();
      othersDisabled = std::make_unique<FocusKeepingDisabler>(window);
    }
    // Closed as the program closes it: the keeper asked before it hides, given back after.
    void Close() {
      const KeyboardKeeper back = keeper.Closing(*window);
      othersDisabled.reset();
      window->Hide();
      window->Destroy();
      back.GiveBack();
    }
  };

  wxFrame* main_ = nullptr;
  wxTextCtrl* field_ = nullptr;
};

// Closed at once one after the other, before any activation arrives: the progress dialog had been
// given the keyboard by the box an instant before and passes it on; closed the other way round,
// the box passes it past the progress dialog that went meanwhile.
TEST_P(KeyboardKeeperTest, AfterTheSendsWindowsTheFieldThatHadTheKeyboardHasItAgain) {
  const bool boxFirst = GetParam();
  Above progress;
  progress.Open(main_, "Voortgang", 450);
  TakeKeyboard(progress.window);
  ASSERT_TRUE(PumpUntil([&] { return progress.window->IsActive(); }));
  Above box;
  box.Open(progress.window, "Verbinding", 500);
  TakeKeyboard(box.window);
  ASSERT_TRUE(PumpUntil([&] { return box.window->IsActive(); }));
  ASSERT_EQ(gtk_window_get_focus(GTK_WINDOW(main_->GetHandle())), nullptr)
      << "the main window kept from input still has its focus: the case shows nothing";

  if (boxFirst) {
    box.Close();
    progress.Close();
  } else {
    progress.Close();
    box.Close();
  }
  EXPECT_TRUE(PumpUntil([this] { return main_->IsActive() && wxWindow::FindFocus() == field_; }))
      << "the focus is on " << (wxWindow::FindFocus() != nullptr ? "another control" : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Orders, KeyboardKeeperTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "BoxFirst" : "ProgressFirst");
                         });

// A window that never had the keyboard (the note beside a question) closes while the user works
// on in the main window: the main window keeps the keyboard where the user put it meanwhile.
TEST_F(KeyboardHolderTest, AWindowThatNeverHadTheKeyboardLeavesTheFocusWhereTheUserPutIt) {
  KeyboardKeeper keeper;
  beside_ = new wxFrame(main_, wxID_ANY, "Toelichting", wxPoint(450, 30), wxSize(300, 200));
  keeper.Note(*beside_, main_);
  beside_->ShowWithoutActivating();
  ASSERT_TRUE(PumpUntil([this] { return beside_->IsShownOnScreen(); }));
  auto* other = new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 60));
  other->SetFocus();
  ASSERT_TRUE(PumpUntil([other] { return wxWindow::FindFocus() == other; }));

  const KeyboardKeeper back = keeper.Closing(*beside_);
  beside_->Hide();
  EXPECT_FALSE(back.GiveBack());
  PumpPending();
  EXPECT_TRUE(main_->IsActive());
  EXPECT_EQ(wxWindow::FindFocus(), other);
}

// A help viewer's window shown with the keyboard on its page, the pointer off every window.
void ShowWithTheKeyboard(wxFrame*& shown) {
  ASSERT_TRUE(ParkPointer());
  shown = new wxFrame(nullptr, wxID_ANY, "Help: boek.htb", wxPoint(20, 30), wxSize(300, 200));
  auto* page = new wxTextCtrl(shown, wxID_ANY, "", wxPoint(10, 10));
  shown->Show();
  TakeKeyboard(shown);
  page->SetFocus();
  ASSERT_TRUE(PumpUntil([shown] { return shown->IsActive(); }));
}

// A window the program ended stays on the display until the program next goes idle when it is
// the last one shown, active still: it is gone all the same. It has the keyboard for nobody: a
// library dialog opened now would stand over a window about to be deleted.
TEST(EndedWindowTest, AWindowTheProgramEndedHoldsNoKeyboard) {
  wxFrame* ended = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowWithTheKeyboard(ended));
  ASSERT_EQ(KeyboardHolder(nullptr), ended);
  ended->Destroy();
  ASSERT_TRUE(ended->IsShown() && ended->IsActive() && wxTheApp->IsScheduledForDestruction(ended))
      << "the toolkit hid the ended window at once: no case";
  EXPECT_EQ(KeyboardHolder(nullptr), nullptr);
  EXPECT_NE(WindowToStandOver(), ended);
  PumpPending();
}

// A window the program ends while the keyboard is on its way back to it (the box above went while
// a run still kept it from input; the help viewer whose book is closed then) takes no keyboard
// back once the run ends.
TEST(EndedWindowTest, AWindowTheProgramEndedTakesNoKeyboardBack) {
  wxFrame* ended = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowWithTheKeyboard(ended));

  auto* box = new wxDialog(nullptr, wxID_ANY, "Let op!", wxPoint(500, 40), wxSize(200, 120));
  new wxButton(box, wxID_OK, "OK", wxPoint(10, 10));
  KeyboardKeeper keeper;
  keeper.Note(*box);
  box->Show();
  auto othersDisabled = std::make_unique<FocusKeepingDisabler>(box);
  ASSERT_TRUE(PumpUntil([box] { return box->IsActive(); }));
  const KeyboardKeeper back = keeper.Closing(*box);
  box->Hide();
  ended->Destroy();
  ASSERT_TRUE(ended->IsShown() && wxTheApp->IsScheduledForDestruction(ended))
      << "the toolkit hid the ended window at once: no case";
  othersDisabled.reset();
  EXPECT_FALSE(back.GiveBack()) << "the keyboard went back to the window the program ended";
  box->Destroy();
  PumpPending();
}

}  // namespace
