// A scrolled frame that shows a new screen's top, under Xvfb: while another window of the
// program has the keyboard, idle time keeps the top; the focus the screen put arrives with the
// window's activation later and is not scrolled to.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/screens/ModalSupport.h"

namespace {

TEST(NewScreenTopTest, TheTopStaysWhenTheWindowGetsTheKeyboardLate) {
  auto* screen = new TestScreen("Tarvalon 2013", nullptr, wxPoint(20, 30));
  auto* frame = new TestContent(screen);
  auto* tall = new TestPanel(frame, "tall");
  tall->SetMinSize(wxSize(200, 1000));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tall, 0, wxEXPAND);
  frame->wxScrolledWindow::SetSizer(sizer);
  // The screen's last stop, at its bottom ("Verder").
  auto* last = new TestField(tall);
  last->Move(10, 960);
  frame->wxScrolledWindow::Show();
  tall->wxPanel::Show();
  last->wxTextCtrl::Show();
  screen->ShowScreenWithKeyboard();
  frame->SetSize(300, 200);
  frame->SetScrollRates(0, 15);
  frame->FinishLayout();
  ASSERT_TRUE(PumpUntil([&] { return screen->IsActive(); }));
  last->wxTextCtrl::SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == last; }));
  ASSERT_GT(frame->GetViewStart().y, 0) << "the focus is scrolled into view";

  // Another window takes the keyboard; the screen below shows a new screen, its focus left on
  // its last stop, which the window shows again once it has the keyboard back.
  auto* beside = new wxFrame(nullptr, wxID_ANY, "Help", wxPoint(450, 30), wxSize(300, 200));
  auto* page = new wxTextCtrl(beside, wxID_ANY, "", wxPoint(10, 10));
  beside->Show();
  TakeKeyboard(beside);
  page->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return beside->IsActive() && wxWindow::FindFocus() == page; }));
  frame->ShowTopOfNewScreen();
  ASSERT_EQ(frame->GetViewStart().y, 0);
  PumpPending();  // idle time while the window below has no keyboard

  beside->Destroy();
  TakeKeyboard(screen);
  ASSERT_TRUE(PumpUntil([&] { return screen->IsActive() && wxWindow::FindFocus() == last; }));
  PumpPending();
  EXPECT_EQ(frame->GetViewStart().y, 0) << "scrolled to the focus the activation brought";
  static_cast<PlatformControl*>(screen)->Destroy();
  PumpPending();
}

}  // namespace
