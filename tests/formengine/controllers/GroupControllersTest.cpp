// The containers: which groups show, how groups and rows print, where a panel places an
// instruction, the period check, the balance split and its repair, and the choice groups with
// their fill from the model and their mnemonics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gom/GomSeams.h"
#include "core/gom/TransLog.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/views/ContainerViews.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/controllers/ScreenPanelTest.h"

namespace {

// Adds nothing to ScreenPanelTest; it gives the group tests their own suite and a common base for
// the print, period, balance and radio fixtures below.
class GroupTest : public ScreenPanelTest {};

// --- state --------------------------------------------------------------------------------------

TEST_F(GroupTest, AGroupOfHiddenUnboundLabelsHidesUnlessItHasAVisibilityCondition) {
  // Both labels are unbound and hidden by a condition that does not hold while bDone is unwritten,
  // so the group has nothing to show and Update reports false.
  auto& group = Put(screen, std::make_unique<PeriodGroupController>(0, 0));
  for (const char* name : {"a", "b"})
    Child(group, name, Kind::kLabel).BindVisibilityRef("aangever.bDone");
  ShowTree(screen);
  EXPECT_FALSE(Update(group));
  EXPECT_FALSE(group.View()->IsShown());

  // With a visibility condition of its own, the group is shown even though every child stays
  // hidden.
  group.BindVisibilityRef("/VISAltijd()");
  EXPECT_TRUE(Update(group));
  EXPECT_TRUE(group.View()->IsShown());
}

// An unbound label follows the bound children: while the only bound field is hidden, the label and
// the group hide too, and once that field's condition holds the label shows.
TEST_F(GroupTest, OnceABoundChildIsMetOnlyBoundChildrenCount) {
  auto& group = Put(screen, std::make_unique<PeriodGroupController>(0, 0));
  TestController& label = Child(group, "label", Kind::kLabel);
  TestController& field = Child(group, "field");
  field.BindDataRef("aangever.sNaam");
  field.BindVisibilityRef("aangever.bDone");
  ShowTree(screen);
  // UpdateState is called directly to read the hasData out-flag, which Update does not expose;
  // rowLabel is the slot a label may report itself through.
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  EXPECT_FALSE(group.UpdateState(hasData, &rowLabel));
  EXPECT_TRUE(hasData) << "a group with a bound child counts as bound";
  EXPECT_FALSE(label.View()->IsShown());
  EXPECT_FALSE(group.View()->IsShown());

  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Update(group));
  EXPECT_TRUE(label.View()->IsShown());
}

TEST_F(GroupTest, AGroupFollowsItsEnabledCondition) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  Child(group, "field").BindDataRef("aangever.sNaam");
  group.BindEnabledRef("aangever.bDone");
  ShowTree(screen);
  // bDone is still unwritten when the tree is shown, so the group's view starts disabled.
  EXPECT_FALSE(group.View()->IsEnabledFlag());
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Update(group));
  EXPECT_TRUE(group.View()->IsEnabledFlag());
}

TEST_F(GroupTest, GroupViewsComeFromTheirOwnFactoryOperations) {
  Put(screen, std::make_unique<RadioGroupController>(0, 0));
  Put(screen, std::make_unique<PeriodGroupController>(0, 0));
  Put(screen, std::make_unique<BalanceGroupController>(0, 0));
  Put(screen, std::make_unique<RowController>(nullptr));
  Put(screen, std::make_unique<PanelController>());
  Put(screen, std::make_unique<GroupController>(0, 0));
  ShowTree(screen);
  Lines made;
  // Only Create calls are kept, cut before their argument list, and the screen's own panel is
  // skipped; six controllers yield five calls, so one of them makes no Create call of its own.
  for (const std::string& call : engine.factory.Calls())
    if (call.starts_with("Create") && !call.starts_with("CreatePanel(screen"))
      made.push_back(call.substr(0, call.find('(')));
  EXPECT_EQ(made, (Lines{"CreateRadioGroup", "CreatePeriodGroup", "CreateBalanceGroup", "CreateRow",
                         "CreatePanel"}));
  // The screen's first child is the radio group, and its view is made with a row label.
  EXPECT_TRUE(screen.FirstChild()->View()->HasRowLabel());
}

// A choice group's cursor is limited to at least 64 columns and 50 rows: 10 and 20 become 64 and
// 50, while 70 and 60 pass unchanged.
TEST_F(GroupTest, ChoiceGroupsLimitTheirCursor) {
  RadioGroupController small(10, 20);
  EXPECT_EQ(small.Cursor().ColumnLimit(), 64);
  EXPECT_EQ(small.Cursor().RowLimit(), 50);
  BalanceGroupController large(70, 60);
  EXPECT_EQ(large.Cursor().ColumnLimit(), 70);
  EXPECT_EQ(large.Cursor().RowLimit(), 60);
}

TEST_F(GroupTest, ARowNamesItselfAfterTheLabelItsChildrenReport) {
  auto& row = Put(screen, std::make_unique<RowController>(nullptr));
  Child(row, "field");
  // The label kind reports itself through the slot; a stand-in does the same here.
  struct Reporting : TestController {
    using TestController::TestController;
    // Claims the slot only if no earlier child did, so the first reporting child names the row and
    // later ones leave it alone.
    bool UpdateState(bool& hasData, BaseController** slot) override {
      if (*slot == nullptr) *slot = this;
      return TestController::UpdateState(hasData, slot);
    }
  };
  auto& label = Put(row, std::make_unique<Reporting>("label", Kind::kLabel));
  // A nested period group with a view takes its row label from the row rather than naming one
  // itself.
  auto& inner = Put(row, std::make_unique<PeriodGroupController>(0, 0));
  ShowTree(screen);
  EXPECT_EQ(row.RowLabel(), &label);
  EXPECT_EQ(inner.RowLabel(), &label) << "a group with a view is named by its row";
  // With no children left, nothing fills the slot, so the row has no label.
  row.DeleteChildren();
  EXPECT_EQ(row.RowLabel(), nullptr);
}

// --- instructions -------------------------------------------------------------------------------

TEST_F(GroupTest, APanelPlacesAnInstructionAtTheStartOfTheElementsRow) {
  auto& panel = Put(screen, std::make_unique<PanelController>());
  auto& group = Put(panel, std::make_unique<GroupController>(0, 0));
  group.SetRow(3);
  TestController& field = Child(group, "field");
  field.SetRow(2);
  field.SetColumn(40);
  field.Cursor().MoveTo(7, 1);
  // The field's request goes up through the group to the panel, which puts the instruction at
  // column 0 on the field's own row 2; the group's row 3 and the field's cursor at 7,1 are left as
  // they were.
  BaseController* instruction = field.CreateInstruction();
  ASSERT_NE(instruction, nullptr);
  // The group passes the field itself on, with its own row added for the call.
  EXPECT_EQ(instruction->Parent(), &field);
  EXPECT_EQ(field.FirstChild(), instruction);
  EXPECT_EQ(instruction->Column(), 0);
  EXPECT_EQ(instruction->Row(), 2);
  EXPECT_EQ(group.Row(), 3);
  EXPECT_EQ(field.Cursor().Column(), 7);
  EXPECT_EQ(field.Cursor().Row(), 1);
}

TEST_F(GroupTest, ARowShowsTheShownExplanationOfItsChildrenElseThatOfTheRowBefore) {
  auto& panel = Put(screen, std::make_unique<PanelController>());
  auto& first = Put(panel, std::make_unique<RowController>(nullptr));
  TestController& explained = Child(first, "explained");
  // The second row gets the first as its previous row, which is where it looks when its own
  // children explain nothing.
  auto& second = Put(panel, std::make_unique<RowController>(&first));
  Child(second, "plain");
  auto* instruction = static_cast<TestController*>(explained.CreateInstruction());
  ASSERT_NE(instruction, nullptr);
  EXPECT_EQ(first.FirstChild(), instruction);
  ShowTree(screen);

  // The second row's only child has no explanation, so it shows the first row's; the first row
  // then shows its own, giving the same activation twice.
  second.ShowInstruction();
  first.ShowInstruction();
  EXPECT_EQ(instruction->activations, (Lines{"explained.instruction", "explained.instruction"}));

  instruction->View()->Hide();
  second.ShowInstruction();
  EXPECT_EQ(instruction->activations.size(), 2u) << "a hidden explanation is not shown";
}

// --- printing -----------------------------------------------------------------------------------

// Each print starts on row 5 of the page.
class GroupPrintTest : public GroupTest {
 protected:
  // Adds an editable text field bound to path at the given column and row offset inside parent,
  // returning it so a test can set more on it.
  static ITextController& Field(BaseController& parent, const char* path, int column, int row = 0) {
    auto& field = Put(parent, std::make_unique<ITextController>());
    field.BindDataRef(path);
    field.SetColumn(column);
    field.SetRow(row);
    return field;
  }
  // Every print starts from column 0, row 5 of the recording panel, so each printed position below
  // is that origin plus the offsets of the group and field; run.Print also fills the bound and
  // filled counters.
  bool Print(BaseController& controller) {
    panel.Cursor().MoveTo(0, 5);
    return run.Print(controller);
  }

  // PrintRun owns the recording panel and both counters; the references below only shorten their
  // use in the tests.
  PrintRun<> run;
  RecordingPrintPanel& panel = run.panel;
  int& bound = run.bound;
  int& filled = run.filled;
};

TEST_F(GroupPrintTest, AGroupWhoseBoundFieldsAreAllEmptyIsDropped) {
  auto& group = Put(screen, std::make_unique<GroupController>(0, 0));
  group.SetColumn(4);
  group.SetRow(2);
  Field(group, "aangever.sNaam", 10);
  Field(group, "aangever.soFi.sNr", 30);
  panel.AddEmptyText(0);  // something printed before the group stays
  // Two bound fields, neither filled: the group prints nothing, the panel counts one dropped
  // group, and its cursor is back at 0,5, while the earlier empty text survives inside the keep
  // and /keep bracket of the panel log.
  EXPECT_FALSE(Print(group));
  EXPECT_EQ(panel.Lines(), Lines{"0,0 empty"});
  EXPECT_EQ(panel.groupsDropped, 1);
  EXPECT_EQ(panel.Cursor().Row(), 5);
  EXPECT_EQ(panel.Cursor().Column(), 0);
  // Both fields still count as bound even though none of them is filled.
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(filled, 0);
  EXPECT_EQ(panel.log, (Lines{"keep", "/keep"}));
}

TEST_F(GroupPrintTest, AGroupWithOneFilledFieldPrintsAsABlock) {
  auto& group = Put(screen, std::make_unique<GroupController>(0, 0));
  group.SetColumn(4);
  group.SetRow(2);
  Field(group, "aangever.sNaam", 10);
  Field(group, "aangever.soFi.sNr", 30, 1);
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  EXPECT_TRUE(Print(group));
  // The filled field lands at row 5 + group row 2 = 7 and column 0 + group column 4 + field column
  // 10 = 14; the second field, one row lower, is empty and prints nothing.
  EXPECT_EQ(panel.Lines(), Lines{"7,14 value Jansen|w0"});
  EXPECT_EQ(panel.Cursor().Column(), 0) << "back to the column the group started from";
  EXPECT_EQ(panel.Cursor().Row(), 7) << "the row the printed child reached";
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(filled, 1);
}

TEST_F(GroupPrintTest, LaidOutChildrenStandSideBySide) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  // With layout flag 1 the first field stands beside the next one: its row 3 places it at 5 + 3 =
  // 8, and the second field's row 1 at 5 + 1 = 6.
  Field(group, "aangever.sNaam", 0, 3).SetLayoutFlag(1);
  Field(group, "partner.sNaam", 40, 1);
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  Write("partner.sNaam", GomValue::FromText("de Vries"));
  EXPECT_TRUE(Print(group));
  // Both start on the group's first row; the block keeps the lower one's extent.
  EXPECT_EQ(panel.Lines(), (Lines{"8,0 value Jansen|w0", "6,40 value de Vries|w0", "9,0 empty"}));
  // The cursor ends on row 8, the lower field's row; the extra empty text at row 9 only marks the
  // block's extent on the page.
  EXPECT_EQ(panel.Cursor().Row(), 8);
}

TEST_F(GroupPrintTest, WritingATextFileNeedsNoEmptyLineToKeepTheExtent) {
  panel.textFile = true;
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  Field(group, "aangever.sNaam", 0, 3).SetLayoutFlag(1);
  Field(group, "partner.sNaam", 40, 1);
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  Write("partner.sNaam", GomValue::FromText("de Vries"));
  EXPECT_TRUE(Print(group));
  // Writing a text file, only the two values are written, with no empty text after them, yet the
  // cursor still ends on row 8.
  EXPECT_EQ(panel.Lines().size(), 2u);
  EXPECT_EQ(panel.Cursor().Row(), 8);
}

TEST_F(GroupPrintTest, AHiddenGroupPrintsNothingButCountsItsOwnBinding) {
  auto& group = Put(screen, std::make_unique<GroupController>(0, 0));
  group.BindDataRef("aangever.sNaam");
  group.BindVisibilityRef("aangever.bDone");
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  Field(group, "aangever.sNaam", 0);
  // The hidden group prints nothing and its child is not counted: only the group's own binding
  // counts, once as bound and once as filled because its member holds a value.
  EXPECT_FALSE(Print(group));
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(filled, 1);
  EXPECT_TRUE(panel.elements.empty());
}

TEST_F(GroupPrintTest, ARowTakesAtLeastItsHeight) {
  auto& row = Put(screen, std::make_unique<RowController>(nullptr));
  row.SetRowHeight(3);
  Field(row, "aangever.sNaam", 8);
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  // The row of height 3 prints its field on the starting row 5, and the cursor then moves to 5 + 3
  // = 8.
  EXPECT_TRUE(Print(row));
  EXPECT_EQ(panel.Lines(), Lines{"5,8 value Jansen|w0"});
  EXPECT_EQ(panel.Cursor().Row(), 8);

  // This row sets no height; its field's row offset 4 puts it at 5 + 4 = 9, and the cursor moves
  // one row below it, to 10.
  auto& tall = Put(screen, std::make_unique<RowController>(nullptr));
  Field(tall, "aangever.sNaam", 8, 4);
  panel.elements.clear();
  EXPECT_TRUE(Print(tall));
  EXPECT_EQ(panel.Cursor().Row(), 10) << "one row below what the children used";
}

TEST_F(GroupPrintTest, AnEmptyRowKeepsItsHeightOnlyWithoutChildren) {
  auto& blank = Put(screen, std::make_unique<RowController>(nullptr));
  // With no children and no height nothing is printed; given height 2, the blank row counts as
  // printed and moves the cursor to 5 + 2 = 7.
  EXPECT_FALSE(Print(blank));
  blank.SetRowHeight(2);
  EXPECT_TRUE(Print(blank));
  EXPECT_EQ(panel.Cursor().Row(), 7);

  // A row whose only field is empty reports false, and with height 2 it reports true, yet the
  // cursor does not move.
  auto& empty = Put(screen, std::make_unique<RowController>(nullptr));
  Field(empty, "aangever.sNaam", 0);
  EXPECT_FALSE(Print(empty));
  empty.SetRowHeight(2);
  EXPECT_TRUE(Print(empty));
  EXPECT_EQ(panel.Cursor().Row(), 5) << "the cursor stays";
}

TEST_F(GroupPrintTest, APanelPrintsNothingItself) {
  PanelController area;
  // RenderPrint is called directly, without PrintRun, and the panel reports success without adding
  // a single element.
  EXPECT_TRUE(area.RenderPrint(&panel, bound, filled));
  EXPECT_TRUE(panel.elements.empty());
}

// --- period -------------------------------------------------------------------------------------

class PeriodTest : public GroupTest {
 protected:
  // Shows the tree before each test so that both halves have controls to type into.
  void SetUp() override {
    GroupTest::SetUp();
    ShowTree(screen);
  }
  void Type(BaseController& half, const char* text) { ControlOf(half)->SimulateUserEdit(text); }

  // Members are initialised in declaration order, so the period is put on the screen before its
  // halves, and the first half put in it is the from half, the second the to half.
  PeriodGroupController& period = Put(screen, std::make_unique<PeriodGroupController>(0, 0));
  IDayMonthController& from = Put(period, std::make_unique<IDayMonthController>());
  IDayMonthController& to = Put(period, std::make_unique<IDayMonthController>());
};

TEST_F(PeriodTest, TheFirstTwoChildrenAreItsHalves) {
  EXPECT_EQ(period.FromHalf(), &from);
  EXPECT_EQ(period.ToHalf(), &to);
  // With no children left there are no halves to point to, so both getters give null.
  period.DeleteChildren();
  EXPECT_EQ(period.FromHalf(), nullptr);
  EXPECT_EQ(period.ToHalf(), nullptr);
}

TEST_F(PeriodTest, AStartAfterTheEndIsRefusedOnTheHalfWithTheFocus) {
  Type(from, "01-05");
  Type(to, "01-03");
  EXPECT_TRUE(period.AcceptInput("0105")) << "one half's text is not the period";
  // With no text given, the halves' own texts are compared; a start of 01-05 after an end of 01-03
  // is refused three times, and the owner and number of each message depend on which half is
  // active.
  EXPECT_FALSE(period.AcceptInput(std::nullopt));
  ASSERT_TRUE(from.View()->Activate());
  EXPECT_FALSE(period.AcceptInput(std::nullopt));
  ASSERT_TRUE(to.View()->Activate());
  EXPECT_FALSE(period.AcceptInput(std::nullopt));
  // With no half active, 1002 has no owner; with the from half active, 1002 belongs to it; with
  // the to half active, the message is 1003 and belongs to the to half.
  ASSERT_EQ(engine.queue.queued.size(), 3u);
  EXPECT_EQ(engine.queue.queued[0].number, 1002);
  EXPECT_EQ(engine.queue.queued[0].owner, nullptr);
  EXPECT_EQ(engine.queue.queued[1].number, 1002);
  EXPECT_EQ(engine.queue.queued[1].owner, &from);
  EXPECT_EQ(engine.queue.queued[2].number, 1003);
  EXPECT_EQ(engine.queue.queued[2].owner, &to);
  for (const auto& entry : engine.queue.queued) EXPECT_EQ(entry.kind, MessageKind::kError);
}

TEST_F(PeriodTest, AnOpenEndOrAnOrderedPeriodIsAccepted) {
  Type(from, "01-05");
  // An open end, an equal start and end, and a later end are all accepted, and no message is
  // queued for any of them.
  EXPECT_TRUE(period.AcceptInput(std::nullopt));
  Type(to, "01-05");
  EXPECT_TRUE(period.AcceptInput(std::nullopt));
  Type(to, "31-12");
  EXPECT_TRUE(period.AcceptInput(std::nullopt));
  EXPECT_TRUE(engine.queue.queued.empty());
}

TEST_F(PeriodTest, TheScreenCheckFindsAReversedPeriod) {
  Type(from, "01-05");
  Type(to, "01-03");
  // The screen's check reaches the period group and queues 1002 for the reversed halves, while
  // Check itself still returns true.
  EXPECT_TRUE(screen.Check());
  ASSERT_FALSE(engine.queue.queued.empty());
  EXPECT_EQ(engine.queue.queued.front().number, 1002);
}

TEST_F(PeriodTest, ValueAndChangeFollowTheHalves) {
  from.BindDataRef("aangever.sNaam");
  to.BindDataRef("partner.sNaam");
  // HasValue needs both halves' members filled; one filled half alone still gives false.
  EXPECT_FALSE(period.HasValue());
  Write("aangever.sNaam", GomValue::FromText("0105"));
  EXPECT_FALSE(period.HasValue());
  Write("partner.sNaam", GomValue::FromText("0106"));
  EXPECT_TRUE(period.HasValue());
  // The period is not changeable before a transaction log has begun; after TransLogBegin, a write
  // to a half makes it changeable.
  EXPECT_FALSE(period.IsChangeable());
  TransLogBegin();
  Write("partner.sNaam", GomValue::FromText("0107"));
  EXPECT_TRUE(period.IsChangeable());
}

// --- balance ------------------------------------------------------------------------------------

class BalanceTest : public GroupTest {
 protected:
  // The group is bound to loon(0), which holds the total 1000, and its halves to loon(1) and
  // loon(2); the tree is shown after the write so the controls start from these values.
  void SetUp() override {
    GroupTest::SetUp();
    balance.BindDataRef("aangever.loon(0).wBedrag");
    first.BindDataRef("aangever.loon(1).wBedrag");
    second.BindDataRef("aangever.loon(2).wBedrag");
    Write("aangever.loon(0).wBedrag", GomValue::FromInt(1000));
    ShowTree(screen);
  }
  void Type(BaseController& half, const char* text) { ControlOf(half)->SimulateUserEdit(text); }
  // Reads the amount of loon(n) as a number.
  static double Amount(int n) {
    return Read("aangever.loon(" + std::to_string(n) + ").wBedrag").NumberValue();
  }

  // Declared in this order so that the group exists before its two halves are put into it.
  BalanceGroupController& balance = Put(screen, std::make_unique<BalanceGroupController>(0, 0));
  IBalanceController& first = Put(balance, std::make_unique<IBalanceController>(1));
  IBalanceController& second = Put(balance, std::make_unique<IBalanceController>(2));
};

TEST_F(BalanceTest, TheHalvesRegisterOnceEvenWhenTheirViewsAreMadeAgain) {
  EXPECT_EQ(balance.FirstHalf(), &first);
  EXPECT_EQ(balance.SecondHalf(), &second);
  // Making every view on the screen again must leave the group with the same first and second
  // halves, neither moved nor doubled.
  screen.CreateView();
  EXPECT_EQ(balance.FirstHalf(), &first);
  EXPECT_EQ(balance.SecondHalf(), &second);
}

TEST_F(BalanceTest, LeavingAHalfGivesTheOtherTheRest) {
  // Validating the first half at 300 writes it, and the second half becomes 1000 - 300 = 700 in
  // both its control and its member.
  Type(first, "300");
  EXPECT_TRUE(first.View()->Validate());
  EXPECT_EQ(ControlOf(second)->Text(), "700");
  EXPECT_DOUBLE_EQ(Amount(1), 300);
  EXPECT_DOUBLE_EQ(Amount(2), 700);
}

TEST_F(BalanceTest, MoreThanTheTotalIsClampedToIt) {
  // 1200 exceeds the total of 1000, so the first half is set to 1000, shown grouped as 1.000, and
  // the second half to 0.
  Type(first, "1200");
  EXPECT_TRUE(first.View()->Validate());
  EXPECT_EQ(ControlOf(first)->Text(), "1.000");
  EXPECT_EQ(ControlOf(second)->Text(), "0");
  EXPECT_DOUBLE_EQ(Amount(1), 1000);
  EXPECT_DOUBLE_EQ(Amount(2), 0);
}

TEST_F(BalanceTest, EmptyingAHalfEmptiesTheOther) {
  Type(first, "300");
  ASSERT_TRUE(first.View()->Validate());
  // Clearing a half after a split empties both members and the other half's text as well.
  Type(first, "");
  EXPECT_TRUE(first.View()->Validate());
  EXPECT_EQ(ControlOf(second)->Text(), "");
  EXPECT_TRUE(Read("aangever.loon(1).wBedrag").IsEmpty());
  EXPECT_TRUE(Read("aangever.loon(2).wBedrag").IsEmpty());
}

TEST_F(BalanceTest, ActivatingAHalfStepsItUpByOne) {
  Type(first, "300");
  ASSERT_TRUE(first.View()->Validate());
  // Clicking the second half moves one unit to it from the first: 300 and 700 become 299 and 701.
  EXPECT_TRUE(second.Activate(Activation::kClicked));
  EXPECT_DOUBLE_EQ(Amount(1), 299);
  EXPECT_DOUBLE_EQ(Amount(2), 701);
}

TEST_F(BalanceTest, HalvesThatDoNotAddUpAreClearedAtTheNextUpdate) {
  // 300 + 600 = 900 differs from the total of 1000, so the update empties both halves; a single
  // 300 with the other half empty is cleared as well, while 250 + 750 = 1000 is kept.
  Write("aangever.loon(1).wBedrag", GomValue::FromInt(300));
  Write("aangever.loon(2).wBedrag", GomValue::FromInt(600));
  EXPECT_TRUE(Update(balance));
  EXPECT_TRUE(Read("aangever.loon(1).wBedrag").IsEmpty());
  EXPECT_TRUE(Read("aangever.loon(2).wBedrag").IsEmpty());

  Write("aangever.loon(1).wBedrag", GomValue::FromInt(300));
  EXPECT_TRUE(Update(balance));
  EXPECT_TRUE(Read("aangever.loon(1).wBedrag").IsEmpty()) << "one half alone is no split";

  Write("aangever.loon(1).wBedrag", GomValue::FromInt(250));
  Write("aangever.loon(2).wBedrag", GomValue::FromInt(750));
  EXPECT_TRUE(Update(balance));
  EXPECT_DOUBLE_EQ(Amount(1), 250);
  EXPECT_DOUBLE_EQ(Amount(2), 750);
}

TEST_F(BalanceTest, TheGroupAcceptsOnlyHalvesThatAddUp) {
  // The group judges the halves' control texts: both empty passes, one empty fails, 300 + 600
  // fails and 300 + 700 passes.
  EXPECT_TRUE(balance.AcceptInput(std::nullopt)) << "both empty";
  Type(first, "300");
  EXPECT_FALSE(balance.AcceptInput(std::nullopt)) << "one empty";
  Type(second, "600");
  EXPECT_FALSE(balance.AcceptInput(std::nullopt));
  Type(second, "700");
  EXPECT_TRUE(balance.AcceptInput(std::nullopt));
}

// --- radio groups -------------------------------------------------------------------------------

class RadioTest : public GroupTest {
 protected:
  // The group is bound to the answer member, and its action list is made before the items are
  // added; the three items have codes J, N and O, and the & in each caption marks its mnemonic
  // letter.
  void SetUp() override {
    GroupTest::SetUp();
    group.BindDataRef(kAnswer);
    group.ActionList();  // records the click actions
    Item("J", "&Ja");
    Item("N", "&Nee");
    Item("O", "Ook &niet");
    ShowTree(screen);
  }
  // Adds a radio item named "item" followed by its code, with that answer code and caption.
  TestRadioItem& Item(const char* code, const char* caption) {
    auto& item = Put(group, std::make_unique<TestRadioItem>(std::string("item") + code));
    item.SetAnswerCode(code);
    item.SetText(caption);
    return item;
  }
  // The group's nth child, counted in the order the items were added.
  BaseController& At(std::size_t n) const { return *(*group.Children())[n]; }
  // The answer member's current text, which an item writes when it is chosen.
  static std::string Answer() { return Read(kAnswer).Text(); }

  static constexpr const char* kAnswer = "aangever.gezamenlijk(0).vraag.cAntwoord";
  RadioGroupController& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
};

TEST_F(RadioTest, AnAnswerCodeIsSetOnce) {
  auto& item = static_cast<ChoiceItemController&>(At(0));
  // The code set when the item was added stays, and a later SetAnswerCode has no effect.
  item.SetAnswerCode("X");
  EXPECT_EQ(item.AnswerCode(), "J");
}

TEST_F(RadioTest, ChoosingAnItemSetsTheMemberAndRunsTheClickActions) {
  // Clicking the second item writes its code N to the member, runs the click actions, leaving one
  // entry in the parts log, and moves the focus to that item's view.
  EXPECT_TRUE(At(1).Activate(Activation::kClicked));
  EXPECT_EQ(Answer(), "N");
  EXPECT_EQ(engine.parts.log, Lines{"?:7"});
  EXPECT_EQ(Engine().focusedView, At(1).View());
}

TEST_F(RadioTest, RefusedClickActionsShowTheirMessages) {
  // Click actions are refused; activating the first item then fails, the member still holds its J,
  // and the already queued 1016 is shown.
  static_cast<RecordingActionList*>(group.ActionList())->refuse = ControllerEvent::kClick;
  engine.queue.QueueNumbered(MessageKind::kError, 1016, &group);
  EXPECT_FALSE(group.OnChildActivated(&At(0)));
  EXPECT_EQ(Answer(), "J");
  EXPECT_EQ(engine.queue.shown, std::vector<MessageNumber>{1016});
}

TEST_F(RadioTest, AChoiceWithoutAMemberRedrawsEveryItem) {
  auto& unbound = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  auto& item = Put(unbound, std::make_unique<TestRadioItem>("lost"));
  item.SetAnswerCode("J");
  item.SetText("&Ja");
  unbound.ActionList();
  ShowTree(screen);
  // Calls and logs are cleared so that only the refused activation is seen: it runs no click
  // action and sets the item's caption again.
  engine.factory.ClearCalls();
  engine.parts.log.clear();
  EXPECT_FALSE(unbound.OnChildActivated(&item));
  EXPECT_TRUE(engine.parts.log.empty()) << "no click actions for a refused choice";
  EXPECT_TRUE(Called(SetTextCall(item, "&Ja")));
}

TEST_F(RadioTest, DeleteClearsTheChoiceAndDeselectsEveryItem) {
  Write(kAnswer, GomValue::FromChar('J'));
  engine.factory.ClearCalls();
  // Clearing the choice empties the member and deselects each of the three items exactly once.
  group.ClearChoice();
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
  for (std::size_t n = 0; n < 3; ++n)
    EXPECT_EQ(std::ranges::count(engine.factory.Calls(), DeselectCall(At(n))), 1) << n;
}

TEST_F(RadioTest, AMnemonicChoosesTheNextItemWithThatLetter) {
  // The search starts at the given item itself and ignores letter case: from J, 'n' finds N; from
  // O, 'n' matches O's own mnemonic; from O, 'j' wraps round to J; a letter no item has leaves the
  // answer as it is.
  group.SelectByMnemonic(At(0), 'n');
  EXPECT_EQ(Answer(), "N");
  EXPECT_EQ(Engine().focusedView, At(1).View());

  engine.parts.log.clear();
  group.SelectByMnemonic(At(1), 'N');
  EXPECT_EQ(Answer(), "N");
  EXPECT_TRUE(engine.parts.log.empty()) << "the chosen item again changes nothing";

  group.SelectByMnemonic(At(2), 'n');
  EXPECT_EQ(Answer(), "O");
  group.SelectByMnemonic(At(2), 'j');
  EXPECT_EQ(Answer(), "J") << "the walk wraps inside the group";
  group.SelectByMnemonic(At(0), 'q');
  EXPECT_EQ(Answer(), "J");
}

// --- fill from the model ------------------------------------------------------------------------

// A root whose function yields a list of item texts one read at a time.
class FillRoot : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute bVullen_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute cKeuze_{*this, GomValue::WithKind(ValueKind::Char)};
  // Counts every read; an endless root always returns a text without a tab, while otherwise it
  // returns the next item, then an empty text once the items run out.
  GomValue Keuzes() {
    ++reads;
    if (endless) return GomValue::FromText("no tab here");
    return GomValue::FromText(next < items.size() ? items[next++] : std::string());
  }

  std::vector<std::string> items;
  std::size_t next = 0;
  int reads = 0;
  bool endless = false;
};

// Maps the names bVullen, cKeuze and Keuzes to the root's two attributes and its function, so that
// bindings can reach them by path.
constexpr MemberEntry kFillRows[] = {
    AttributeRow<&FillRoot::bVullen_>("bVullen"),
    AttributeRow<&FillRoot::cKeuze_>("cKeuze"),
    FunctionRow<&FillRoot::Keuzes>("Keuzes"),
};
// The table chains to Component's table, so members found there are reachable as well.
constinit const MemberTable FillRoot::kMemberTable{kFillRows, &Component::kMemberTable};

class FillTest : public ::testing::Test {
 protected:
  // Resets the global state, points the seam's host at the recording host before the root is set
  // up, and requires SetupRoot to report 0.
  void SetUp() override {
    ResetGomState();
    GomSeams().gomHost = &host;
    root = std::make_unique<FillRoot>();
    ASSERT_EQ(SetupRoot(*root), 0);
  }
  // The group's bindings are dropped before the root they point into is destroyed, and the state
  // is reset afterwards.
  void TearDown() override {
    group.UnbindRefs();
    root.reset();
    ResetGomState();
  }

  ScopedProgramContext context;
  RecordingGomHost host;
  std::unique_ptr<FillRoot> root;
  EngineTestContext engine;
  RadioGroupController group{0, 0};
};

TEST_F(FillTest, EveryTextWithATabBecomesAnItem) {
  // A text without a tab is passed over; one of a single character ends the list.
  root->items = {"xA\tEerste", "zonder tab", "xB\tTweede &keuze", "-", "xC\tNooit"};
  root->bVullen_.Stored() = GomValue::FromBool(true);
  group.BindFillCondition("bVullen");
  group.BindFillSource("Keuzes()");
  // For each text with a tab, the part before the tab less its first character gives the code (xA
  // gives A) and the part after the tab gives the caption; reading stops at the single-character
  // "-", so xC is never made.
  group.Fill();
  ASSERT_TRUE(group.HasChildren());
  ASSERT_EQ(group.Children()->size(), 2u);
  const auto& a = static_cast<const ChoiceItemController&>(*(*group.Children())[0]);
  const auto& b = static_cast<const ChoiceItemController&>(*(*group.Children())[1]);
  EXPECT_EQ(a.AnswerCode(), "A");
  EXPECT_EQ(a.ViewText(), "Eerste");
  EXPECT_EQ(b.AnswerCode(), "B");
  EXPECT_EQ(b.ViewText(), "Tweede &keuze");
}

TEST_F(FillTest, NothingIsReadWhileTheConditionDoesNotHold) {
  root->items = {"xA\tEerste", ""};
  group.BindFillCondition("bVullen");
  group.BindFillSource("Keuzes()");
  // bVullen was never set, so Fill does not read the source even once.
  group.Fill();
  EXPECT_FALSE(group.HasChildren());
  EXPECT_EQ(root->reads, 0);
  group.BindFillCondition("");  // an empty path is ignored
  EXPECT_NE(group.FillCondition(), nullptr);
}

TEST_F(FillTest, ASourceThatNeverRunsDryEnds) {
  root->endless = true;
  root->bVullen_.Stored() = GomValue::FromBool(true);
  group.BindFillCondition("bVullen");
  group.BindFillSource("Keuzes()");
  // The endless source never gives an empty or single-character text, so Fill stops after
  // kMaxFillReads reads and makes no item.
  group.Fill();
  EXPECT_FALSE(group.HasChildren());
  EXPECT_EQ(root->reads, BaseGroupController::kMaxFillReads);
}

TEST_F(FillTest, ALongItemIsCut) {
  root->items = {"xA\t" + std::string(400, 'k'), ""};
  root->bVullen_.Stored() = GomValue::FromBool(true);
  group.BindFillCondition("bVullen");
  group.BindFillSource("Keuzes()");
  // The 400-character caption is cut, and the item's view text keeps 255 - 3 = 252 characters.
  group.Fill();
  ASSERT_TRUE(group.HasChildren());
  EXPECT_EQ(group.FirstChild()->ViewText().size(), 255u - 3u);
}

TEST_F(FillTest, UnbindingForgetsTheFillBindings) {
  group.BindFillCondition("bVullen");
  group.BindFillSource("Keuzes()");
  // Unbinding drops both fill bindings and leaves the program scope's data empty.
  group.UnbindRefs();
  EXPECT_EQ(group.FillCondition(), nullptr);
  EXPECT_EQ(group.FillSource(), nullptr);
  EXPECT_TRUE(ProgramScope().Data().IsEmpty());
}

}  // namespace
