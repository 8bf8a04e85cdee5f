// The scrolled frames: exact-pixel scrolling in line steps of the frame's own rate, fitting the
// virtual size to the content, never scrolling sideways, and the main child.
#include <gtest/gtest.h>

#include "tests/ui/controls/harness/WindowTest.h"

namespace {

class ScrolledFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen();
    frame = new TestContent(screen);
    tall = new TestPanel(frame, "tall");
    tall->SetMinSize(wxSize(200, 1000));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tall, 0, wxEXPAND);
    frame->wxScrolledWindow::SetSizer(sizer);
    frame->wxScrolledWindow::Show();
    tall->wxPanel::Show();
    screen->ShowScreen();
    frame->SetSize(300, 200);
    frame->SetScrollRates(0, 15);
    frame->FinishLayout();
    PumpPending();
  }
  void TearDown() override {
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
  }
  void Line(wxEventType type) {
    wxScrollWinEvent event(type, 0, wxVERTICAL);
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  int Top() const { return frame->GetViewStart().y; }
  int End() const { return frame->GetVirtualSize().y - frame->GetClientSize().y; }

  TestScreen* screen = nullptr;
  TestContent* frame = nullptr;
  TestPanel* tall = nullptr;
};

TEST_F(ScrolledFrameTest, ContentTallerThanTheWindowGetsItsVirtualHeight) {
  EXPECT_EQ(frame->GetVirtualSize().y, 1000);
  int unitX = 0, unitY = 0;
  frame->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 0);  // rate 0: no sideways scrolling
  EXPECT_EQ(unitY, 1);  // exact pixels
}

TEST_F(ScrolledFrameTest, LineStepsMoveByTheRateAndStopExactlyAtTheEnds) {
  Line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(), 15);
  Line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(), 30);
  Line(wxEVT_SCROLLWIN_LINEUP);
  EXPECT_EQ(Top(), 15);
  frame->Scroll(-1, End() - 4);
  Line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(), End());
  frame->Scroll(-1, 7);
  Line(wxEVT_SCROLLWIN_LINEUP);
  EXPECT_EQ(Top(), 0);
}

TEST_F(ScrolledFrameTest, PageStepsKeepTheLibrarysIncrement) {
  Line(wxEVT_SCROLLWIN_PAGEDOWN);
  EXPECT_GT(Top(), 15);
}

TEST_F(ScrolledFrameTest, VirtualSizeIsFittedAgainWhenTheContentShrinks) {
  tall->SetMinSize(wxSize(200, 400));
  frame->FinishLayout();
  EXPECT_EQ(frame->GetVirtualSize().y, 400);
  // Content that fits the window leaves the virtual size alone.
  tall->SetMinSize(wxSize(200, 100));
  frame->SetSize(300, 500);
  frame->FinishLayout();
  EXPECT_EQ(frame->GetVirtualSize().y, 500);
}

TEST_F(ScrolledFrameTest, NeverWiderThanItsWindow) {
  tall->SetMinSize(wxSize(2000, 1000));
  frame->FinishLayout();
  EXPECT_LE(frame->GetVirtualSize().x, frame->GetClientSize().x);
}

TEST_F(ScrolledFrameTest, MainChildAndFreezeOnce) {
  EXPECT_EQ(frame->SetMainChild(tall), nullptr);
  EXPECT_EQ(frame->SetMainChild(nullptr), tall);
  EXPECT_EQ(frame->ForgetChild(frame), tall);  // another child: nothing forgotten
  EXPECT_EQ(frame->ForgetChild(tall), tall);
  EXPECT_EQ(frame->MainChild(), nullptr);
  frame->FreezeArea();
  frame->FreezeArea();
  EXPECT_TRUE(frame->wxScrolledWindow::IsFrozen());
  frame->ThawArea();
  EXPECT_FALSE(frame->wxScrolledWindow::IsFrozen());
  frame->ThawArea();  // not frozen: nothing
}

}  // namespace
