// The scrolled frames: exact-pixel scrolling in line steps of the frame's own rate, the mouse
// wheel turned for real (its buttons pressed through XTest over the frame), fitting the virtual
// size to the content, never scrolling sideways, the main child, and no layout for a size event
// that changes nothing.
#include <gtest/gtest.h>

#include <string>

#include <glib.h>
#include <gtk/gtk.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/DisplayRequests.h"

namespace {

// The toolkit scrolls three lines a notch (GTK has no setting for it).
constexpr int kLinesPerNotch = 3;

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

TEST_F(ScrolledFrameTest, AWheelNotchMovesTheSystemsLinesTimesTheLineStep) {
  ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
  const int notch = kLinesPerNotch * 15;
  ASSERT_TRUE(TurnWheel(*frame, kWheelDown, 1));
  EXPECT_TRUE(PumpUntil([&] { return Top() == notch; })) << Top();
  ASSERT_TRUE(TurnWheel(*frame, kWheelDown, 2));
  EXPECT_TRUE(PumpUntil([&] { return Top() == 3 * notch; })) << Top();
  ASSERT_TRUE(TurnWheel(*frame, kWheelUp, 1));
  EXPECT_TRUE(PumpUntil([&] { return Top() == 2 * notch; })) << Top();
  // Near the ends a notch stops exactly there.
  frame->Scroll(-1, End() - 10);
  ASSERT_TRUE(TurnWheel(*frame, kWheelDown, 1));
  EXPECT_TRUE(PumpUntil([&] { return Top() == End(); })) << Top() << " of " << End();
  frame->Scroll(-1, 20);
  ASSERT_TRUE(TurnWheel(*frame, kWheelUp, 1));
  EXPECT_TRUE(PumpUntil([&] { return Top() == 0; })) << Top();
  // The line steps of the scroll bar stay as they were.
  Line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(), 15);
}

TEST_F(ScrolledFrameTest, AFrameWithNothingToScrollLeavesTheWheelToTheFrameAroundIt) {
  // As the content area of screen-reader mode in its scrolling main panel: laid out at its full
  // height, without scrolling of its own.
  auto* inner = new TestContent(tall);
  inner->SetScrollRates(0, 0);
  inner->SetSize(0, 0, 200, 150);
  inner->wxScrolledWindow::Show();
  ASSERT_TRUE(PumpUntil([&] { return inner->IsShownOnScreen(); }));
  ASSERT_TRUE(TurnWheel(*inner, kWheelDown, 1));
  EXPECT_TRUE(PumpUntil([&] { return Top() == kLinesPerNotch * 15; })) << Top();
  EXPECT_EQ(inner->GetViewStart().y, 0);
}

TEST_F(ScrolledFrameTest, WheelStepsStopAtTheEndsOfTheRange) {
  EXPECT_EQ(frame->WheelStep(-1, 3, false), 45);
  EXPECT_EQ(frame->WheelStep(-2, 3, false), 90);
  EXPECT_EQ(frame->WheelStep(1, 3, false), 0);    // at the top already
  EXPECT_EQ(frame->WheelStep(-1, 0, false), 15);  // at least one line a notch
  EXPECT_EQ(frame->WheelStep(-1, 3, true), frame->GetClientSize().y);
  EXPECT_EQ(frame->WheelStep(-1000, 3, false), End());
  frame->Scroll(-1, 30);
  EXPECT_EQ(frame->WheelStep(5, 3, false), -30);
  frame->SetScrollRates(0, 0);
  EXPECT_EQ(frame->WheelStep(-1, 3, false), 0);
}

// Scrolling a window into view takes the least scroll that shows it wholly; its place comes
// from the positions up the parent chain, so a window in view already asks the display server
// nothing.
TEST_F(ScrolledFrameTest, AWindowIsScrolledIntoViewByTheLeastThatShowsIt) {
  struct Case {
    const char* what;
    int scrolledFrom;
    int y;
    int height;
    int scrolledTo;
  };
  // The view is 200 pixels high over 1000.
  const Case cases[] = {
      {"below the view: its bottom to the view's bottom", 0, 600, 30, 430},
      {"above the view: its top to the view's top", 500, 100, 30, 100},
      {"higher than the view: its top to the view's top", 0, 300, 250, 300},
      {"wholly in view: no scroll", 100, 150, 30, 100},
      {"partly below: its bottom to the view's bottom", 0, 190, 30, 20},
      {"at the end: no further than the range", 0, 980, 20, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* field = new TestPanel(tall, "field");
    field->SetSize(10, c.y, 50, c.height);
    field->wxPanel::Show();
    frame->Scroll(-1, c.scrolledFrom);
    frame->ScrollIntoView(*field);
    EXPECT_EQ(Top(), c.scrolledTo);
    static_cast<PlatformControl*>(field)->Destroy();
    PumpPending();
  }
  auto* shown = new TestPanel(tall, "shown");
  shown->SetSize(10, 250, 50, 30);
  shown->wxPanel::Show();
  frame->Scroll(-1, 200);
  PumpPending();
  const unsigned long before = NextDisplayRequest();
  for (int i = 0; i < 20; ++i) frame->ScrollIntoView(*shown);
  EXPECT_EQ(NextDisplayRequest() - before, 0U);
  EXPECT_EQ(Top(), 200);
}

// The client size the frame reports right after a change of its size is the one the toolkit
// gives it once laid out, also where the toolkit draws the scroll bar over the content: a layout
// at the size reported first is not done again inside the toolkit's own.
TEST_F(ScrolledFrameTest, TheClientSizeAfterAResizeIsTheOneTheToolkitGives) {
  for (const wxSize size : {wxSize(320, 220), wxSize(280, 180), wxSize(300, 200)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    frame->SetSize(size);
    const wxSize reported = frame->GetClientSize();
    ASSERT_TRUE(PumpUntil([&] {
      GtkAllocation allocation{};
      gtk_widget_get_allocation(frame->m_widget, &allocation);
      return allocation.width == size.x && allocation.height == size.y;
    }));
    PumpPending();
    EXPECT_EQ(reported.x, frame->GetClientSize().x);
    EXPECT_EQ(reported.y, frame->GetClientSize().y);
  }
}

// The toolkit's critical warnings written while it lives.
class CriticalWarnings {
 public:
  CriticalWarnings() { previous_ = g_log_set_default_handler(&Count, &count_); }
  ~CriticalWarnings() { g_log_set_default_handler(previous_, nullptr); }
  int Count() const { return count_; }

 private:
  static void Count(const gchar* /*domain*/, GLogLevelFlags level, const gchar* /*message*/,
                    gpointer data) {
    if ((level & G_LOG_LEVEL_CRITICAL) != 0) ++*static_cast<int*>(data);
  }
  GLogFunc previous_ = nullptr;
  int count_ = 0;
};

TEST_F(ScrolledFrameTest, ScrollingPastAHiddenChildWritesNoWarning) {
  // As the hidden context line in the accessible main panel, or the arrow of a hidden question.
  auto* hidden = new TestPanel(frame, "hidden");
  hidden->SetSize(0, 0, 50, 20);
  PumpPending();
  ASSERT_FALSE(hidden->IsShown());
  const CriticalWarnings warnings;
  Line(wxEVT_SCROLLWIN_LINEDOWN);
  Line(wxEVT_SCROLLWIN_PAGEDOWN);
  EXPECT_GT(Top(), 15);
  EXPECT_EQ(warnings.Count(), 0);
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

// A size event that brings the frame's sizes again lays nothing out: the library sends one to
// every window a sizer places and more after the toolkit's layout, and each one laid out all the
// frame holds again. A new size is laid out.
TEST_F(ScrolledFrameTest, ASizeEventThatChangesNothingLaysNothingOut) {
  int placed = 0;
  tall->Bind(wxEVT_SIZE, [&placed](wxSizeEvent& event) {
    ++placed;
    event.Skip();
  });
  frame->SendSizeEvent();
  EXPECT_EQ(placed, 0);
  frame->SetSize(320, 200);
  const int afterResize = placed;
  EXPECT_GT(afterResize, 0);
  frame->SendSizeEvent();
  EXPECT_EQ(placed, afterResize);
}

}  // namespace
