// The changes made on a screen: one transaction per screen, the question before the main screen
// leaves a changed screen (every answer), and accepting the current task's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gom/TransLog.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/ControllerEvent.h"
#include "formengine/screens/ScreenTransaction.h"
#include "formengine/tasks/TaskControllers.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

// A content area whose checks and "ssave" actions answer what the test sets.
class LeaveContent : public TestController {
 public:
  LeaveContent() : TestController("content", ViewKind::kPanel) {}
  bool Check() override {
    ++checks;
    modes.push_back(Engine().messageCheckMode);
    if (queueError) engine::QueueMessage(MessageKind::kError, 1234, this);
    if (queueWarning) engine::QueueMessage(MessageKind::kWarning, 1235, this);
    return queueError || queueWarning;
  }
  bool HandleEvent(ControllerEvent event) override {
    events.push_back(static_cast<int>(event));
    if (refuseAccept && event == ControllerEvent::kAccept) {
      engine::QueueMessage(MessageKind::kError, 1236, this);  // why, as a failed send says it
      return false;
    }
    return !(refuseStore && event == ControllerEvent::kStore);
  }
  int checks = 0;
  std::vector<int> modes;  // the message check mode of each check
  bool queueError = false;
  bool queueWarning = false;
  bool refuseStore = false;
  bool refuseAccept = false;
  std::vector<int> events;
};

// A field whose typed text its member refuses: the refusal queues an error. With `takesBack` the
// field shows the stored value again, and the control then holds no edit any more (the platform
// drops the modification when the program's own text comes back).
class RefusingField : public TestController {
 public:
  RefusingField() : TestController("field") {}
  bool ValidateInput() override {
    engine::QueueMessage(MessageKind::kError, 1018, this);
    if (takesBack) [[maybe_unused]]
      const bool was = ControlOf(*this)->SetModified(false);
    return false;
  }
  bool takesBack = false;
};

class LeaveScreenTest : public GomTreeTest {
 protected:
  void SetUp() override {
    GomTreeTest::SetUp();
    engine.application.undoLog = true;
    auto made = std::make_unique<TaskController>(list, nullptr);
    task = made.get();
    area.AddChild(std::move(made), true);
    task->SetText("Persoonsgegevens");
    task->BindDataRef("aangever.bDone");
    task->SetScreenName("PERS");
    list.SelectTask(task);
    transaction.Begin("PERS");
    engine.application.calls.clear();
  }
  void TearDown() override {
    transaction.Rollback();
    GomTreeTest::TearDown();
  }
  // What ended the transaction ("" while it is open).
  std::string Ending() const {
    for (const std::string& call : engine.application.calls)
      if (call == "CommitTransaction" || call == "RollbackTransaction") return call;
    return {};
  }
  bool Saved() const {
    return std::ranges::find(engine.application.calls, "SaveReturn") !=
           engine.application.calls.end();
  }
  void Change() { Write("aangever.sNaam", GomValue::FromText("Jan")); }

  EngineTestContext engine;
  GomScope scope;
  ScopedCurrentScope current{scope};
  TaskList list;
  TestController area{"menu", TestController::ViewKind::kPanel};
  LeaveContent content;
  ScreenTransaction transaction;
  TaskController* task = nullptr;
  LeaveScreenParts parts{transaction, &content, 0, nullptr};
};

// --- the question before leaving ------------------------------------------------------------

struct LeaveCase {
  const char* name;
  bool change;
  int flags;
  bool error;
  int answer;  // 0: the dialog was not shown
  bool allowed;
  const char* question;  // "" when none was asked
  const char* ending;    // "" when the transaction stays open
  bool saved;
  int checks;
};

class ConfirmLeaveTest : public LeaveScreenTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ConfirmLeaveTest, DecidesByTheAnswer) {
  const LeaveCase& c = GetParam();
  parts.currentTask = task;
  parts.screenFlags = c.flags;
  content.queueError = c.error;
  if (c.change) Change();
  engine.queue.answers = {static_cast<MessageAnswer>(c.answer)};
  EXPECT_EQ(ConfirmLeave(parts, nullptr), c.allowed);
  EXPECT_EQ(engine.queue.questions,
            *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
  EXPECT_EQ(Ending(), c.ending);
  EXPECT_EQ(transaction.IsOpen(), !*c.ending);
  EXPECT_EQ(Saved(), c.saved);
  EXPECT_EQ(content.checks, c.checks);
  // Kept changes stay, discarded ones go; staying keeps them in the open frame.
  EXPECT_EQ(Read("aangever.sNaam").IsEmpty(),
            !c.change || std::string(c.ending) == "RollbackTransaction");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmLeaveTest,
    ::testing::Values(
        LeaveCase{"UnchangedRollsBackUnasked", false, 0, false, 2, true, "", "RollbackTransaction",
                  false, 0},
        LeaveCase{"YesKeepsAndSaves", true, 0, false, 2, true, "2403/2/4", "CommitTransaction",
                  true, 1},
        LeaveCase{"NoDiscards", true, 0, false, 3, true, "2403/2/4", "RollbackTransaction", false,
                  1},
        LeaveCase{"CancelStays", true, 0, false, 4, false, "2403/2/4", "", false, 1},
        LeaveCase{"NoDialogStays", true, 0, false, 0, false, "2403/2/4", "", false, 1},
        LeaveCase{"ErrorsAsk2402OkDiscards", true, 0, true, 1, true, "2402/2/3",
                  "RollbackTransaction", false, 1},
        LeaveCase{"ErrorsCancelStays", true, 0, true, 4, false, "2402/2/3", "", false, 1},
        LeaveCase{"ErrorsNoDialogStays", true, 0, true, 0, false, "2402/2/3", "", false, 1},
        LeaveCase{"NoSaveAsks2402Unchecked", true, 0x1000, false, 1, true, "2402/2/3",
                  "RollbackTransaction", false, 0},
        LeaveCase{"NoSaveNoDialogStays", true, 0x1000, false, 0, false, "2402/2/3", "", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedFieldCase {
  const char* name;
  bool takesBack;  // the refused text is replaced by the stored value: no edit left
  int answer;
  bool allowed;
  const char* question;
  const char* ending;
};

class RefusedFieldLeaveTest : public LeaveScreenTest,
                              public ::testing::WithParamInterface<RefusedFieldCase> {};

// Nothing stored changed on the screen; the focused field refuses its text.
TEST_P(RefusedFieldLeaveTest, StaysUnaskedOnlyWithoutAnEdit) {
  const RefusedFieldCase& c = GetParam();
  RefusingField field;
  ShowTree(field);
  ASSERT_TRUE(field.View()->Activate());
  ControlOf(field)->SimulateUserEdit("x");
  field.takesBack = c.takesBack;
  parts.currentTask = task;
  engine.queue.answers = {static_cast<MessageAnswer>(c.answer)};
  EXPECT_EQ(ConfirmLeave(parts, nullptr), c.allowed);
  EXPECT_EQ(engine.queue.questions,
            *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
  EXPECT_EQ(Ending(), c.ending);
  EXPECT_EQ(transaction.IsOpen(), !*c.ending);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(content.checks, 0);  // a field that refuses keeps the screen's checks from running
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedFieldLeaveTest,
    ::testing::Values(
        // Unchanged and invalid: the field's own message says why; no question, the frame stays.
        RefusedFieldCase{"UnchangedStaysUnasked", true, 1, false, "", ""},
        // The refused text is still an edit: the screen counts as changed, and the refusal's
        // error makes the question 2402.
        RefusedFieldCase{"TheEditAsks2402OkDiscards", false, 1, true, "2402/2/3",
                         "RollbackTransaction"},
        RefusedFieldCase{"TheEditAsks2402CancelStays", false, 4, false, "2402/2/3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaveScreenTest, TheQuestionDropsWhatTheChecksQueued) {
  Change();
  content.queueError = true;
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(ConfirmLeave(parts, nullptr));
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1234}));  // the newest error shown
  EXPECT_TRUE(engine.queue.queued.empty());
  content.queueError = false;
  content.queueWarning = true;
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(ConfirmLeave(parts, nullptr));
  EXPECT_EQ(engine.queue.questions.back(), "2403/2/4");  // warnings ask the plain question
  EXPECT_EQ(engine.queue.discarded.back(), 1);
}

TEST_F(LeaveScreenTest, KeepingTakesTheDoneMarkAndRunsTheUntickRules) {
  Write("aangever.bDone", GomValue::FromBool(true));
  Change();
  parts.currentTask = task;
  engine.queue.answers = {MessageAnswer::kYes};
  ASSERT_TRUE(ConfirmLeave(parts, nullptr));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(engine.application.calls,
            (std::vector<std::string>{"ApplyUntickRules PERS", "CommitTransaction", "SaveReturn"}));
  EXPECT_EQ(content.events, (std::vector<int>{1}));
}

TEST_F(LeaveScreenTest, KeepingStaysWhenTheStoreActionsRefuse) {
  Change();
  content.refuseStore = true;
  engine.queue.answers = {MessageAnswer::kYes};
  EXPECT_FALSE(ConfirmLeave(parts, nullptr));
  EXPECT_TRUE(transaction.IsOpen());
  EXPECT_FALSE(Saved());
}

TEST_F(LeaveScreenTest, AFailedSaveShowsItsMessagesAndStillLeaves) {
  Change();
  engine.application.saveAnswer = false;
  engine.queue.answers = {MessageAnswer::kYes};
  EXPECT_TRUE(ConfirmLeave(parts, nullptr));
  EXPECT_EQ(Ending(), "CommitTransaction");
}

TEST_F(LeaveScreenTest, AnUnavailableTargetIsRefusedWith1602) {
  auto target = std::make_unique<TaskController>(list, task);
  target->BindEnabledRef("aangever.gezamenlijk(0).bGeselecteerd");  // false
  Change();
  EXPECT_FALSE(ConfirmLeave(parts, target.get()));
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"1602/2/1"}));
  EXPECT_TRUE(transaction.IsOpen());
}

TEST_F(LeaveScreenTest, DiscardingReevaluatesTheScreen) {
  Change();
  engine.queue.answers = {MessageAnswer::kNo};
  ASSERT_TRUE(ConfirmLeave(parts, nullptr));
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"ReevaluateBindings"}));
}

// --- cancelling a popup ----------------------------------------------------------------------

TEST_F(LeaveScreenTest, CancellingAnUnchangedPopupAsksNothing) {
  EXPECT_TRUE(AskDiscardChanges());
  EXPECT_TRUE(engine.queue.questions.empty());
}

TEST_F(LeaveScreenTest, OnlyOkDiscardsAChangedPopup) {
  Change();
  for (int answer : {0, 1, 2, 3, 4}) {
    engine.queue.answers = {static_cast<MessageAnswer>(answer)};
    EXPECT_EQ(AskDiscardChanges(), answer == 1) << answer;
  }
  EXPECT_EQ(engine.queue.questions, std::vector<std::string>(5, "2402/2/3"));
}

// --- accepting the task's screen --------------------------------------------------------------

TEST_F(LeaveScreenTest, AcceptingMarksTheTaskDoneCommitsAndSaves) {
  parts.currentTask = task;
  ASSERT_TRUE(LeaveTask(parts));
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(engine.application.calls,
            (std::vector<std::string>{"ApplyUntickRules PERS", "CommitTransaction", "SaveReturn"}));
  EXPECT_EQ(content.events, (std::vector<int>{1, 2}));  // "ssave", then "sokay"
  EXPECT_EQ(content.checks, 1);
}

TEST_F(LeaveScreenTest, AcceptingChecksADoneTaskOnlyForWhatMayChange) {
  const struct {
    const char* name;
    bool complete;  // the task and its subtasks were done before
    int mode;
  } cases[] = {
      {"a task not yet done: every message", false, 1},
      {"a done task: messages about members that may change", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!transaction.IsOpen()) transaction.Begin("PERS");
    Write("aangever.bDone", GomValue::FromBool(c.complete));
    bool hasData = false;
    [[maybe_unused]] const bool shown = task->UpdateState(hasData, nullptr);
    ASSERT_EQ(task->IsComplete(), c.complete);
    content.modes.clear();
    parts.currentTask = task;
    ASSERT_TRUE(LeaveTask(parts));
    EXPECT_EQ(content.modes, (std::vector<int>{c.mode}));
    EXPECT_EQ(Engine().messageCheckMode, kDefaultMessageCheckMode);  // put back afterwards
  }
}

TEST_F(LeaveScreenTest, AcceptingADoneUnchangedTaskSavesNothing) {
  Write("aangever.bDone", GomValue::FromBool(true));
  TransLogEnd(true);
  TransLogBegin();
  parts.currentTask = task;
  ASSERT_TRUE(LeaveTask(parts));
  EXPECT_EQ(engine.application.calls, (std::vector<std::string>{"CommitTransaction"}));
}

TEST_F(LeaveScreenTest, AcceptingIsRefusedByAnError) {
  parts.currentTask = task;
  content.queueError = true;
  EXPECT_FALSE(LeaveTask(parts));
  EXPECT_TRUE(transaction.IsOpen());
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1234}));
}

// An "sokay" action that refuses (the send that failed) stops the screen: the task is not
// marked done, nothing is committed or saved, and the action's message is shown.
TEST_F(LeaveScreenTest, AcceptingIsRefusedByARefusingAction) {
  parts.currentTask = task;
  content.refuseAccept = true;
  EXPECT_FALSE(LeaveTask(parts));
  EXPECT_TRUE(transaction.IsOpen());
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(Ending(), "");
  EXPECT_FALSE(Saved());
  EXPECT_EQ(content.events, (std::vector<int>{1, 2}));
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1236}));
}

TEST_F(LeaveScreenTest, WithoutATaskAcceptingRollsBack) {
  Change();
  ASSERT_TRUE(LeaveTask(parts));
  EXPECT_EQ(Ending(), "RollbackTransaction");
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
}

// --- the transaction ----------------------------------------------------------------------------

TEST_F(LeaveScreenTest, ATransactionEndsOnceAndNests) {
  transaction.Commit();
  transaction.Commit();
  transaction.Rollback();
  EXPECT_EQ(engine.application.calls, (std::vector<std::string>{"CommitTransaction"}));
  ScreenTransaction outer;
  outer.Begin("MAIN");
  Change();
  {
    ScreenTransaction popup;
    popup.Begin("SETTINGS");
    Write("aangever.sNaam", GomValue::FromText("Piet"));
    EXPECT_EQ(TransactionLog::Instance().Depth(), 2);
  }  // a popup that goes unaccepted undoes its frame
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jan");
  outer.Begin("NEXT");  // the open frame is undone first
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  EXPECT_EQ(outer.ScreenName(), "NEXT");
  outer.Rollback();
}

}  // namespace
