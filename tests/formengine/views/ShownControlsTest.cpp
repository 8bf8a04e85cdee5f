// Controls made when first shown: a block of a content area's panel waits whole, its own control
// included, until the block's first Show; it is then made whole (the parent's control first, at
// the cell and colour the pen would have had), after the own controls of the blocks above it that
// have none yet, so the panel's controls always come in the controllers' order; its views take
// over what they were told meanwhile; the focus walks pass over the blocks that wait, and a
// group's row label that waits is no relation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formengine/views/AreaViews.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// The content area of a screen: its panel's children are the blocks.
class ContentHost : public BaseController {
 public:
  ContentHost() { SetView(std::make_unique<ContentView>(*this)); }
};

class ShownControlsTest : public ::testing::Test {
 protected:
  ShownControlsTest() {
    panel = static_cast<TestController*>(
        content.AddChild(std::make_unique<TestController>("panel", Kind::kPanel), true));
    first = &panel->Add("first", Kind::kRow);
    firstLabel = &first->Add("firstLabel", Kind::kLabel);
    firstField = &first->Add("firstField");
    second = &panel->Add("second", Kind::kRow);
    second->SetRow(3);
    second->SetColumn(2);
    second->SetSize(ColourPair{4, 9});
    secondField = &second->Add("secondField");
    secondField->SetColumn(5);
  }

  // The kinds of the controls made so far, in creation order.
  std::vector<std::string> Made() const {
    std::vector<std::string> kinds;
    for (std::size_t id = 1; id <= engine.factory.ControlCount(); ++id)
      kinds.push_back(engine.factory.Control(static_cast<int>(id))->Kind());
    return kinds;
  }

  EngineTestContext engine;
  ContentHost content;
  TestController* panel = nullptr;
  TestController* first = nullptr;
  TestController* firstLabel = nullptr;
  TestController* firstField = nullptr;
  TestController* second = nullptr;
  TestController* secondField = nullptr;
};

TEST_F(ShownControlsTest, TheBlocksOfTheContentPanelWaitWholeUntilShown) {
  content.CreateView();
  EXPECT_EQ(Made(), (std::vector<std::string>{"Content", "Panel"}));
  EXPECT_TRUE(first->View()->IsWaitingBlockHead());
  EXPECT_TRUE(first->View()->IsWaitingForShow());
  EXPECT_TRUE(firstField->View()->IsWaitingForShow());

  // A child shown first makes its whole block, the row first, then its children in order; the
  // block below makes nothing.
  firstField->View()->Show();
  EXPECT_EQ(Made(), (std::vector<std::string>{"Content", "Panel", "Row", "Label", "TextInput"}));
  EXPECT_EQ(ControlOf(*firstField)->Place().parent, ControlOf(*first));
  EXPECT_EQ(ControlOf(*first)->Place().parent, ControlOf(*panel));
  EXPECT_TRUE(ControlOf(*firstField)->Shown());
  EXPECT_FALSE(ControlOf(*first)->Shown()) << "the row shows at its own Show";
  EXPECT_EQ(ControlOf(*second), nullptr);
  EXPECT_EQ(ControlOf(*secondField), nullptr);
}

TEST_F(ShownControlsTest, ABlockShownFirstMakesTheOwnControlsOfTheBlocksAboveItBeforeItsOwn) {
  // A block inside a container without a view stands among the panel's blocks in its place.
  TestController& plain = panel->Add("plain", Kind::kNone);
  TestController& third = plain.Add("third", Kind::kRow);
  TestController& thirdField = third.Add("thirdField");
  TestController& fourth = panel->Add("fourth", Kind::kRow);
  content.CreateView();
  first->View()->Disable();

  thirdField.View()->Show();
  EXPECT_EQ(Made(),
            (std::vector<std::string>{"Content", "Panel", "Row", "Row", "Row", "TextInput"}));
  ASSERT_NE(ControlOf(*first), nullptr);
  ASSERT_NE(ControlOf(*second), nullptr);
  EXPECT_EQ(ControlOf(*first)->Place().parent, ControlOf(*panel));
  EXPECT_FALSE(ControlOf(*first)->Enabled()) << "what the waiting block was told";
  EXPECT_FALSE(ControlOf(*first)->Shown());
  EXPECT_EQ(ControlOf(*firstField), nullptr) << "what the blocks above hold still waits";
  EXPECT_EQ(ControlOf(*secondField), nullptr);
  EXPECT_EQ(ControlOf(fourth), nullptr) << "the block below waits";
  EXPECT_TRUE(ControlOf(thirdField)->Shown());

  // A block above, shown later, makes what it holds in its own control; nothing twice.
  firstField->View()->Show();
  EXPECT_EQ(Made(), (std::vector<std::string>{"Content", "Panel", "Row", "Row", "Row", "TextInput",
                                              "Label", "TextInput"}));
  EXPECT_EQ(ControlOf(*firstField)->Place().parent, ControlOf(*first));
}

TEST_F(ShownControlsTest, WhatABlockHoldsStandsWhereTheScreenPutIt) {
  content.CreateView();
  secondField->View()->Show();
  const RecordingPlatformControl::Placement row = ControlOf(*second)->Place();
  EXPECT_EQ(row.parent, ControlOf(*panel));
  EXPECT_EQ(row.row, 3);
  EXPECT_EQ(row.column, 2);
  EXPECT_EQ(row.extentCode, 4);
  EXPECT_EQ(row.extentValue, 9);
  const RecordingPlatformControl::Placement field = ControlOf(*secondField)->Place();
  EXPECT_EQ(field.parent, ControlOf(*second));
  EXPECT_EQ(field.column, 5);
}

TEST_F(ShownControlsTest, WhatAWaitingViewWasToldReachesItsControl) {
  TestController& note = second->Add("secondNote", Kind::kLabel);
  content.CreateView();
  BaseView& field = *secondField->View();
  field.SetText("1234");
  field.Disable();
  field.MarkLayoutPending();
  EXPECT_EQ(field.Text(), "1234") << "kept without a control";
  EXPECT_EQ(ControlOf(*secondField), nullptr);

  note.View()->Show();
  RecordingPlatformControl* control = ControlOf(*secondField);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Text(), "1234");
  EXPECT_FALSE(control->Enabled());
  EXPECT_FALSE(control->Shown()) << "not shown yet: only the note was";
  EXPECT_FALSE(field.IsEnabledFlag());

  field.Show();
  EXPECT_TRUE(control->Shown());
}

TEST_F(ShownControlsTest, AViewMadeAgainAfterItsControlEndedStartsAfresh) {
  content.CreateView();
  firstField->View()->Show();
  firstField->View()->Disable();
  panel->DeleteChildren();
  EXPECT_TRUE(engine.factory.Control(3)->Destroyed());

  // The panel's children come again, as a script reloads them.
  TestController& again = panel->Add("again", Kind::kRow);
  TestController& field = again.Add("field");
  panel->CreateView();
  EXPECT_TRUE(field.View()->IsWaitingForShow());
  EXPECT_TRUE(field.View()->IsEnabledFlag());
  field.View()->Show();
  ASSERT_NE(ControlOf(field), nullptr);
  EXPECT_TRUE(ControlOf(field)->Enabled());
}

TEST_F(ShownControlsTest, OutsideAContentPanelControlsAreMadeAtOnce) {
  TestController root("root", Kind::kPanel);
  TestController& row = root.Add("row", Kind::kRow);
  TestController& field = row.Add("field");
  root.CreateView();
  EXPECT_NE(ControlOf(row), nullptr);
  EXPECT_NE(ControlOf(field), nullptr);
  EXPECT_FALSE(field.View()->IsWaitingForShow());
}

TEST_F(ShownControlsTest, TabPassesOverWhatWaits) {
  TestController& third = panel->Add("third", Kind::kRow);
  TestController& thirdField = third.Add("thirdField");
  content.CreateView();
  content.View()->Show();
  panel->View()->Show();
  for (TestController* shown : {firstField, first, &thirdField, &third}) shown->View()->Show();
  ASSERT_NE(ControlOf(thirdField), nullptr);
  EXPECT_EQ(ControlOf(*secondField), nullptr);
  EXPECT_FALSE(IsFocusableController(*secondField));

  ASSERT_TRUE(firstField->View()->Activate());
  BaseController* next = firstField->FocusForward(nullptr);
  EXPECT_TRUE(next == &third || next == &thirdField);
  EXPECT_NE(BaseView::FocusedView(), secondField->View());
  EXPECT_EQ(ControlOf(*secondField), nullptr) << "walking past it made nothing";
}

// A group whose row label stands in a block that waits: no control answers for the label (the
// nearest one would be the label's panel, which labels nothing).
class LabelledGroup : public BaseController {
 public:
  explicit LabelledGroup(BaseController* label) : label_(label) {
    SetView(std::make_unique<GroupView>(*this, true));
  }
  BaseController* RowLabel() override { return label_; }

 private:
  BaseController* label_;
};

TEST_F(ShownControlsTest, AGroupsRowLabelThatWaitsIsNoRelation) {
  auto& group = static_cast<LabelledGroup&>(
      *first->AddChild(std::make_unique<LabelledGroup>(secondField), true));
  content.CreateView();
  group.View()->Show();
  ASSERT_NE(group.View()->Control(), nullptr);
  EXPECT_EQ(group.View()->RowLabelControl(), nullptr);

  secondField->View()->Show();
  EXPECT_EQ(group.View()->RowLabelControl(), ControlOf(*secondField));
}

}  // namespace
