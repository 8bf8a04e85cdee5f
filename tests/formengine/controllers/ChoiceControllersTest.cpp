// The choices: a list's member takes the chosen item's code (and a refusal redraws the items),
// the Delete key clears it, a check box flips its member, and a printout shows only the chosen
// item of a list or radio group and the ticked check boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formengine/controllers/ChoiceControllers.h"
#include "tests/formengine/controllers/ScreenPanelTest.h"

namespace {

// Adds item building and a shared answer path to the screen-panel fixture.
class ChoiceTest : public ScreenPanelTest {
 protected:
  template <typename Item>
  static Item& AddItem(BaseController& group, const char* code, const char* caption) {
    auto& item = Put(group, std::make_unique<Item>());
    item.SetAnswerCode(code);
    item.SetText(caption);
    return item;
  }

  static constexpr const char* kAnswer = "aangever.gezamenlijk(0).vraag.cAntwoord";
};

// --- the list ----------------------------------------------------------------------------------

class ListTest : public ChoiceTest {
 protected:
  // Binds the list, adds items J "Ja" and N "Nee", and shows the screen, so each test starts with
  // both items drawn.
  void SetUp() override {
    ChoiceTest::SetUp();
    list.BindDataRef(kAnswer);
    list.ActionList();  // would record click actions
    AddItem<ListboxItemController>(list, "J", "Ja");
    AddItem<ListboxItemController>(list, "N", "Nee");
    ShowTree(screen);
  }
  ListboxItemController& At(std::size_t n) const {
    // Returns the list's n-th item; n must be below the number of items.
    return static_cast<ListboxItemController&>(*(*list.Children())[n]);
  }

  // Built with 20 and 2. The 20 is the width a printed item takes.
  ListboxController& list = Put(screen, std::make_unique<ListboxController>(20, 2));
};

struct ListChoiceCase {
  const char* name;
  std::size_t item;
  const char* answer;
};

class ListChoiceTest : public ListTest, public ::testing::WithParamInterface<ListChoiceCase> {};

TEST_P(ListChoiceTest, TheMemberTakesTheChosenItemsCode) {
  // Confirming an item's view writes its code into the member. It reports one activation to the
  // screen and runs no click action.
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
  // The list answers true to a press and to command 16 but writes nothing into the member.
  EXPECT_TRUE(list.Activate(Activation::kClicked));
  EXPECT_TRUE(list.DoCommand(16));
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
}

TEST_F(ListTest, TheCursorIsLimitedToTheListsSizes) {
  // A (20, 2) list still allows 64 columns and 50 rows, while an (80, 60) list keeps its own
  // sizes.
  EXPECT_EQ(list.Cursor().ColumnLimit(), 64);
  EXPECT_EQ(list.Cursor().RowLimit(), 50);
  ListboxController wide(80, 60);
  EXPECT_EQ(wide.Cursor().ColumnLimit(), 80);
  EXPECT_EQ(wide.Cursor().RowLimit(), 60);
}

TEST_F(ChoiceTest, AChoiceTheMemberRefusesRedrawsEveryItem) {
  // A computed member takes no choice.
  auto& list = Put(screen, std::make_unique<ListboxController>(20, 2));
  // The computed member refuses any write.
  list.BindDataRef("aangever.soFi.TXTNr()");
  auto& yes = AddItem<ListboxItemController>(list, "J", "Ja");
  auto& no = AddItem<ListboxItemController>(list, "N", "Nee");
  ShowTree(screen);
  // Drops the calls made while showing, so only the redraw is seen.
  engine.factory.ClearCalls();
  // The refusal fails the activation and redraws both items with their captions. Nothing is
  // reported upwards.
  EXPECT_FALSE(list.OnChildActivated(&yes));
  EXPECT_TRUE(Read("aangever.soFi.sNr").IsEmpty());
  EXPECT_TRUE(Called(SetTextCall(yes, "Ja")));
  EXPECT_TRUE(Called(SetTextCall(no, "Nee")));
  EXPECT_TRUE(screen.activations.empty());
}

TEST_F(ListTest, TheDeleteKeyClearsTheMemberToABlankAndDeselectsTheItem) {
  // Item N is chosen first. A click on its view then empties the member and deselects the item.
  Write(kAnswer, GomValue::FromChar('N'));
  engine.factory.ClearCalls();
  EXPECT_TRUE(At(1).View()->Click());
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
  EXPECT_TRUE(Called(DeselectCall(At(1))));
}

// --- printing the choices -----------------------------------------------------------------------

TEST_F(ListTest, APrintedListShowsOnlyTheChosenItemAtTheListsWidth) {
  PrintRun<> none;
  // With nothing chosen, the list prints nothing.
  EXPECT_FALSE(none.Print(list));
  EXPECT_TRUE(none.panel.Lines().empty()) << "nothing chosen, nothing printed";

  Write(kAnswer, GomValue::FromChar('N'));
  PrintRun<> chosen;
  At(1).SetColumn(4);
  EXPECT_FALSE(chosen.Print(At(0)));
  // Only the chosen item prints, at its own column 4 and at the list's width 20. Items add nothing
  // to bound.
  EXPECT_TRUE(chosen.Print(At(1)));
  EXPECT_EQ(chosen.panel.Lines(), Lines{"0,4 text Nee|a0|w20|fill"});
  EXPECT_EQ(chosen.bound, 0) << "items count no fields: the list counts its own";
}

TEST_F(ChoiceTest, APrintedRadioGroupShowsOnlyTheChosenItem) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.BindDataRef(kAnswer);
  auto& yes = AddItem<RadioController>(group, "J", "Ja");
  auto& no = AddItem<RadioController>(group, "N", "Nee");
  // Row 1, so the printed line starts at "1,0"; a radio item prints with width 0.
  no.SetRow(1);
  Write(kAnswer, GomValue::FromChar('N'));
  PrintRun<> run;
  EXPECT_FALSE(run.Print(yes));
  EXPECT_TRUE(run.Print(no));
  EXPECT_EQ(run.panel.Lines(), Lines{"1,0 text Nee|a0|w0|fill"});
}

// --- the check box ------------------------------------------------------------------------------

class CheckboxTest : public ChoiceTest {
 protected:
  // Binds the box, captions it "Klaar" with a text width of 30, and shows it.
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
  // Confirming the view turns the member true; a press then turns it back.
  EXPECT_TRUE(box.View()->ConfirmQueuedMessages());
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(box.Activate(Activation::kClicked));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue()) << "a true member becomes false";
}

TEST_F(CheckboxTest, AnUnboundBoxChangesNothing) {
  auto& loose = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  ShowTree(screen);
  EXPECT_FALSE(loose.Activate(Activation::kClicked));
}

TEST_F(CheckboxTest, ATickedBoxPrintsItsCaptionAtItsWidth) {
  // The same run is used twice, so its counters add up. The unticked box counts one bound field
  // and prints nothing. Once ticked, it counts again, adds one filled field and prints at column 6
  // with width 30.
  PrintRun<> run;
  EXPECT_FALSE(run.Print(box));
  EXPECT_EQ(run.bound, 1);
  EXPECT_TRUE(run.panel.Lines().empty());

  Write("aangever.bDone", GomValue::FromBool(true));
  box.SetColumn(6);
  EXPECT_TRUE(run.Print(box));
  EXPECT_EQ(run.bound, 2);
  EXPECT_EQ(run.filled, 1);
  EXPECT_EQ(run.panel.Lines(), Lines{"0,6 text Klaar|a0|w30|fill"});
}

TEST_F(CheckboxTest, AHiddenBoxPrintsNothingAndHidesItsViews) {
  // The visibility member is not set, so the box is hidden. It prints nothing and its view is
  // hidden, but it still counts its field.
  box.BindVisibilityRef("aangever.sNaam");
  Write("aangever.bDone", GomValue::FromBool(true));
  PrintRun<> run;
  EXPECT_FALSE(run.Print(box));
  EXPECT_EQ(run.bound, 1) << "a hidden box still counts its field";
  EXPECT_FALSE(box.View()->IsShown());
}

}  // namespace
