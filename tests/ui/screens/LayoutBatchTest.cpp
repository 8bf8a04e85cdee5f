// The top screen's layout once per edit: the layouts asked inside a batch are done once when
// the outermost batch ends, earlier when something must read a place (the focus moving), and
// for the screen they were asked for; a key the dispatcher handles is such a batch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/keys/WxEventHandler.h"

namespace {

// A field whose key hook asks for the screen's layout twice, as an edit with dependants does.
class RelayingField : public TestField {
 public:
  using TestField::TestField;
  void OnEvent(wxKeyEvent& event) override {
    if (WxControlScreen* top = WxControlScreen::GetTopScreen()) {
      top->RelayoutScreen();
      top->RelayoutScreen();
    }
    event.Skip();
  }
};

class LayoutBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen("Indeling");
    panel = new TestPanel(screen);
    field = new RelayingField(panel);
    panel->Place(*field);
    view = std::make_unique<RecordingView>("field", log);
    view->Adopt(field);
    view->Show();
    screen->ShowScreen();
    PumpPending();
    panel->finishedLayouts = 0;
  }
  void TearDown() override {
    view.reset();
    while (WxControlScreen* top = WxControlScreen::GetTopScreen())
      static_cast<PlatformControl*>(top)->Destroy();
    PumpPending();
  }
  // Layouts of the screen's panel since the start of the test.
  int Layouts() const { return panel->finishedLayouts; }

  TestScreen* screen = nullptr;
  TestPanel* panel = nullptr;
  RelayingField* field = nullptr;
  std::vector<std::string> log;
  std::unique_ptr<RecordingView> view;
};

TEST_F(LayoutBatchTest, OutsideABatchEachLayoutIsDoneAtOnce) {
  screen->RelayoutScreen();
  EXPECT_EQ(Layouts(), 1);
  screen->RelayoutScreen();
  EXPECT_EQ(Layouts(), 2);
}

TEST_F(LayoutBatchTest, InsideNestedBatchesTheLayoutsAskedAreDoneOnceAtTheOutermostEnd) {
  const WxControlScreen::WorkCounts before = WxControlScreen::Work();
  {
    const ScreenLayoutBatch outer;
    screen->RelayoutScreen();
    {
      const ScreenLayoutBatch inner;
      screen->RelayoutScreen();
    }
    screen->RelayoutScreen();
    EXPECT_EQ(Layouts(), 0);
  }
  EXPECT_EQ(Layouts(), 1);
  EXPECT_EQ(WxControlScreen::Work().requests - before.requests, 3);
  EXPECT_EQ(WxControlScreen::Work().layouts - before.layouts, 1);
  // A batch nothing asked a layout in lays out nothing.
  { const ScreenLayoutBatch idle; }
  EXPECT_EQ(Layouts(), 1);
}

TEST_F(LayoutBatchTest, TheFocusMovingInsideABatchLaysOutFirstAndTheEndAddsNone) {
  {
    const ScreenLayoutBatch batch;
    screen->RelayoutScreen();
    [[maybe_unused]] const bool focused = WxEventHandler::Get().Focus().SetFocus(field, true);
    EXPECT_EQ(Layouts(), 1);
  }
  EXPECT_EQ(Layouts(), 1);
}

TEST_F(LayoutBatchTest, ALayoutAskedIsDoneForItsScreenBeforeAnotherOpensOnTop) {
  long layouts = 0;
  {
    const ScreenLayoutBatch batch;
    screen->RelayoutScreen();
    auto* popup = new TestScreen("Popup", screen);
    EXPECT_EQ(Layouts(), 1);
    layouts = WxControlScreen::Work().layouts;
    // The screen on top closing drops what was asked for it.
    popup->RelayoutScreen();
    static_cast<PlatformControl*>(popup)->Destroy();
  }
  EXPECT_EQ(WxControlScreen::Work().layouts, layouts);
  EXPECT_EQ(Layouts(), 1);
  PumpPending();
}

TEST_F(LayoutBatchTest, AKeyWhoseHandlingAsksTwoLayoutsMakesOne) {
  WxEventHandler::Get().Focus().SetCurrent(field);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = 'A';
  key.SetEventObject(field);
  const WxControlScreen::WorkCounts before = WxControlScreen::Work();
  field->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(WxControlScreen::Work().requests - before.requests, 2);
  EXPECT_EQ(Layouts(), 1);
}

}  // namespace
