// Which window beside the main window has the keyboard, under Xvfb without a window manager: the
// window the keyboard is in, and not one whose focus was put into it while it stood hidden
// (the library keeps such a focus as pending until some window's focus changes) while another
// window of the program has the keyboard.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/KeyboardOwner.h"

namespace {

class KeyboardOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = new wxFrame(nullptr, wxID_ANY, "Tarvalon 2013", wxPoint(20, 30), wxSize(400, 300));
    field_ = new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 10));
    main_->Show();
    main_->Raise();
    field_->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return main_->IsActive() && wxWindow::FindFocus() == field_; }));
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
TEST_F(KeyboardOwnerTest, AWindowShownWithoutTheKeyboardDoesNotHoldIt) {
  beside_ = new wxFrame(main_, wxID_ANY, "Help", wxPoint(450, 30), wxSize(300, 200));
  auto* page = new wxTextCtrl(beside_, wxID_ANY, "", wxPoint(10, 10));
  page->SetFocus();
  beside_->ShowWithoutActivating();
  PumpPending();
  ASSERT_TRUE(PumpUntil([this] { return beside_->IsShownOnScreen(); }));
  PumpPending();
  ASSERT_TRUE(main_->IsActive());
  EXPECT_TRUE(HoldsKeyboard(*main_));
  EXPECT_FALSE(HoldsKeyboard(*beside_)) << "the focus is in the main window";

  // Raised, it takes the keyboard, and the main window no longer holds it.
  TakeKeyboard(beside_);
  ASSERT_TRUE(PumpUntil([this] { return beside_->IsActive(); }));
  EXPECT_TRUE(HoldsKeyboard(*beside_));
  EXPECT_FALSE(HoldsKeyboard(*main_));
  // Given back, the main window has it again, on its field.
  GiveKeyboardBack(main_);
  ASSERT_TRUE(PumpUntil([this] { return main_->IsActive(); }));
  EXPECT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == field_; }));
  EXPECT_FALSE(HoldsKeyboard(*beside_));
}

// The focus put into a window before its activation arrives counts as the keyboard's while no
// window of the program has it (a window closed at once after it was raised gives it back).
TEST_F(KeyboardOwnerTest, TheFocusPutIntoAWindowCountsWhileNoWindowHasTheKeyboard) {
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
