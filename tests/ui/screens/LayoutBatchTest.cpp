// The top screen's layout once per edit: the layouts asked inside a batch are done once when
// the outermost batch ends, earlier when something must read a place (the focus moving), and
// for the screen they were asked for; a key the dispatcher handles is such a batch. A layout
// places the children of a window again only when something they are placed from changed.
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

// A child that counts how often it is given a place.
class PlacedPanel : public TestPanel {
 public:
  using TestPanel::TestPanel;
  int placed = 0;

 protected:
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    ++placed;
    TestPanel::DoSetSize(x, y, width, height, flags);
  }
};

class ChangedLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen("Indeling");
    panel = new TestPanel(screen);
    panel->wxPanel::Show();
    for (const char* name : {"a", "b", "c"}) {
      auto* child = new PlacedPanel(panel, name);
      child->SetMinSize(wxSize(100, 20));
      panel->Place(*child);
      views.push_back(std::make_unique<RecordingView>(name, log));
      views.back()->Adopt(child);
      views.back()->Show();
      children.push_back(child);
    }
    screen->ShowScreen();
    screen->RelayoutScreen();
    PumpPending();
  }
  void TearDown() override {
    views.clear();
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
  }
  int Top(int child) const { return children[child]->GetPosition().y; }
  int Placed() const {
    int placed = 0;
    for (const PlacedPanel* child : children) placed += child->placed;
    return placed;
  }

  TestScreen* screen = nullptr;
  TestPanel* panel = nullptr;
  std::vector<PlacedPanel*> children;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingView>> views;
};

TEST_F(ChangedLayoutTest, ALayoutThatChangesNothingPlacesNoChildAgain) {
  ASSERT_EQ(Top(2), 40);
  const int placed = Placed();
  for (int i = 0; i < 3; ++i) screen->RelayoutScreen();
  EXPECT_EQ(Placed(), placed);
  EXPECT_EQ(Top(1), 20);
  EXPECT_EQ(Top(2), 40);
}

TEST_F(ChangedLayoutTest, WhatAChildIsPlacedFromChangingLaysItsWindowOutAgain) {
  // A child that grows moves the one below it.
  children[1]->SetMinSize(wxSize(100, 50));
  screen->RelayoutScreen();
  EXPECT_EQ(Top(2), 70);
  // A child whose view hides gives up its room.
  views[1]->Hide();
  screen->RelayoutScreen();
  EXPECT_FALSE(children[1]->IsShown());
  EXPECT_EQ(Top(2), 20);
  // And takes it again when it shows.
  views[1]->Show();
  screen->RelayoutScreen();
  EXPECT_EQ(Top(2), 70);
  // A child moved by other code is put back.
  children[2]->Move(5, 150);
  screen->RelayoutScreen();
  EXPECT_EQ(children[2]->GetPosition(), wxPoint(0, 70));
  // The screen grown, and the panel with it: its children are stretched to its new width.
  const int width = children[0]->GetSize().GetWidth();
  screen->SetSize(screen->GetSize() + wxSize(60, 0));
  screen->RelayoutScreen();
  EXPECT_EQ(children[0]->GetSize().GetWidth(), panel->GetClientSize().GetWidth());
  EXPECT_EQ(children[0]->GetSize().GetWidth(), width + 60);
}

}  // namespace
