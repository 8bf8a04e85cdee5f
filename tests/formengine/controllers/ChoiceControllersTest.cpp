// The choices: a list's member takes the chosen item's code (and a refusal redraws the items),
// the Delete key clears it, a check box flips its member, and a printout shows only the chosen
// item of a list or radio group and the ticked check boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gom/TransLog.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/controllers/RecordingPrintPanel.h"

namespace {

using Kind = TestController::ViewKind;
using Lines = std::vector<std::string>;

class ChoiceTest : public GomTreeTest {
 protected:
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  template <typename Controller>
  Controller& Put(BaseController& parent, std::unique_ptr<Controller> made) {
    return static_cast<Controller&>(*parent.AddChild(std::move(made), true));
  }
  template <typename Item>
  Item& AddItem(BaseController& group, const char* code, const char* caption) {
    auto& item = Put(group, std::make_unique<Item>());
    item.SetAnswerCode(code);
    item.SetText(caption);
    return item;
  }
  [[nodiscard]] bool Called(const std::string& call) const {
    const auto& calls = engine.factory.Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  static std::string Control(const BaseController& controller) {
    return "#" + std::to_string(ControlOf(controller)->Id());
  }

  static constexpr const char* kAnswer = "aangever.gezamenlijk(0).vraag.cAntwoord";
  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
};

// --- the list ----------------------------------------------------------------------------------

class ListTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    list.BindDataRef(kAnswer);
    list.ActionList();  // would record click actions
    AddItem<ListboxItemController>(list, "J", "Ja");
    AddItem<ListboxItemController>(list, "N", "Nee");
    ShowTree(screen);
  }
  ListboxItemController& At(std::size_t n) const {
    return static_cast<ListboxItemController&>(*(*list.Children())[n]);
  }

  ListboxController& list = Put(screen, std::make_unique<ListboxController>(20, 2));
};

struct ListChoiceCase {
  const char* name;
  std::size_t item;
  const char* answer;
};

class ListChoiceTest : public ListTest, public ::testing::WithParamInterface<ListChoiceCase> {};

TEST_P(ListChoiceTest, TheMemberTakesTheChosenItemsCode) {
  EXPECT_TRUE(At(GetParam().item).View()->ConfirmQueuedMessages());
  EXPECT_EQ(Read(kAnswer).Text(), GetParam().answer);
  EXPECT_EQ(screen.activations, Lines{"?"}) << "the list reports the change upwards";
  EXPECT_TRUE(engine.parts.log.empty()) << "a list runs no click actions";
}

INSTANTIATE_TEST_SUITE_P(Items, ListChoiceTest,
                         ::testing::Values(ListChoiceCase{"First", 0, "J"},
                                           ListChoiceCase{"Second", 1, "N"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListTest, TheListItselfTakesNoPressesOrCommands) {
  EXPECT_TRUE(list.Activate("Clicked"));
  EXPECT_TRUE(list.DoCommand(16));
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
}

TEST_F(ListTest, TheCursorIsLimitedToTheListsSizes) {
  EXPECT_EQ(list.Cursor().ColumnLimit(), 64);
  EXPECT_EQ(list.Cursor().RowLimit(), 50);
  ListboxController wide(80, 60);
  EXPECT_EQ(wide.Cursor().ColumnLimit(), 80);
  EXPECT_EQ(wide.Cursor().RowLimit(), 60);
}

TEST_F(ChoiceTest, AChoiceTheMemberRefusesRedrawsEveryItem) {
  // A computed member takes no choice.
  auto& list = Put(screen, std::make_unique<ListboxController>(20, 2));
  list.BindDataRef("aangever.soFi.TXTNr()");
  auto& yes = AddItem<ListboxItemController>(list, "J", "Ja");
  auto& no = AddItem<ListboxItemController>(list, "N", "Nee");
  ShowTree(screen);
  engine.factory.ClearCalls();
  EXPECT_FALSE(list.OnChildActivated(&yes));
  EXPECT_TRUE(Read("aangever.soFi.sNr").IsEmpty());
  EXPECT_TRUE(Called(Control(yes) + ".SetText(\"Ja\")"));
  EXPECT_TRUE(Called(Control(no) + ".SetText(\"Nee\")"));
  EXPECT_TRUE(screen.activations.empty());
}

TEST_F(ListTest, TheDeleteKeyClearsTheMemberToABlankAndDeselectsTheItem) {
  Write(kAnswer, GomValue::FromChar('N'));
  engine.factory.ClearCalls();
  EXPECT_TRUE(At(1).View()->Click());
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
  EXPECT_TRUE(Called(Control(At(1)) + ".Deselect()"));
}

// --- printing the choices -----------------------------------------------------------------------

TEST_F(ListTest, APrintedListShowsOnlyTheChosenItemAtTheListsWidth) {
  RecordingPrintPanel panel;
  int bound = 0;
  int filled = 0;
  EXPECT_FALSE(list.RenderPrint(&panel, bound, filled));
  EXPECT_TRUE(panel.Lines().empty()) << "nothing chosen, nothing printed";

  Write(kAnswer, GomValue::FromChar('N'));
  RecordingPrintPanel chosen;
  At(1).SetColumn(4);
  bound = 0;
  EXPECT_FALSE(At(0).RenderPrint(&chosen, bound, filled));
  EXPECT_TRUE(At(1).RenderPrint(&chosen, bound, filled));
  EXPECT_EQ(chosen.Lines(), Lines{"0,4 text Nee|a0|w20|fill"});
  EXPECT_EQ(bound, 0) << "items count no fields: the list counts its own";
}

TEST_F(ChoiceTest, APrintedRadioGroupShowsOnlyTheChosenItem) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.BindDataRef(kAnswer);
  auto& yes = AddItem<RadioController>(group, "J", "Ja");
  auto& no = AddItem<RadioController>(group, "N", "Nee");
  no.SetRow(1);
  Write(kAnswer, GomValue::FromChar('N'));
  RecordingPrintPanel panel;
  int bound = 0;
  int filled = 0;
  EXPECT_FALSE(yes.RenderPrint(&panel, bound, filled));
  EXPECT_TRUE(no.RenderPrint(&panel, bound, filled));
  EXPECT_EQ(panel.Lines(), Lines{"1,0 text Nee|a0|w0|fill"});
}

// --- the check box ------------------------------------------------------------------------------

class CheckboxTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    box.BindDataRef("aangever.bDone");
    box.SetText("Klaar");
    box.SetTextWidth(30);
    ShowTree(screen);
  }
  CheckboxController& box = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kBold));
};

TEST_F(CheckboxTest, ActivatingFlipsTheMemberBothWays) {
  EXPECT_TRUE(box.View()->ConfirmQueuedMessages());
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(box.Activate("Clicked"));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue()) << "a true member becomes false";
}

TEST_F(CheckboxTest, AnUnboundBoxChangesNothing) {
  auto& loose = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  ShowTree(screen);
  EXPECT_FALSE(loose.Activate("Clicked"));
}

TEST_F(CheckboxTest, ATickedBoxPrintsItsCaptionAtItsWidth) {
  RecordingPrintPanel panel;
  int bound = 0;
  int filled = 0;
  EXPECT_FALSE(box.RenderPrint(&panel, bound, filled));
  EXPECT_EQ(bound, 1);
  EXPECT_TRUE(panel.Lines().empty());

  Write("aangever.bDone", GomValue::FromBool(true));
  box.SetColumn(6);
  EXPECT_TRUE(box.RenderPrint(&panel, bound, filled));
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(panel.Lines(), Lines{"0,6 text Klaar|a0|w30|fill"});
}

TEST_F(CheckboxTest, AHiddenBoxPrintsNothingAndHidesItsViews) {
  box.BindVisibilityRef("aangever.sNaam");
  Write("aangever.bDone", GomValue::FromBool(true));
  RecordingPrintPanel panel;
  int bound = 0;
  int filled = 0;
  EXPECT_FALSE(box.RenderPrint(&panel, bound, filled));
  EXPECT_EQ(bound, 1) << "a hidden box still counts its field";
  EXPECT_FALSE(box.View()->IsShown());
}

}  // namespace
