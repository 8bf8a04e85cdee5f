// The task list: watch lists read from ".SUR" entries, done marks that go when a watched value
// changes behind a task's back, the next task, and the navigation history.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gom/TransLog.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/tasks/TaskControllers.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/screens/ScreenTestSupport.h"

namespace {

// A task whose visibility and enabled state the test sets directly.
class TestTask : public TaskController {
 public:
  using TaskController::TaskController;
  bool IsVisible() override { return visible; }
  // A hidden task also reports itself disabled, so the 'h' cases of the next-task table need no
  // separate enabled setting.
  bool IsEnabled() override { return visible && enabled; }
  bool visible = true;
  bool enabled = true;
};

class TaskListTest : public GomTreeTest {
 protected:
  // Each task is chained to the one added before it, so the list's order follows the order of
  // calls, and the area owns the controller. The done binding is made only when a path is given.
  TestTask& AddTask(const std::string& screen, const char* donePath = nullptr) {
    auto task = std::make_unique<TestTask>(list, previous_);
    TestTask& added = *task;
    area.AddChild(std::move(task), true);
    previous_ = &added;
    added.SetText(screen);
    if (donePath != nullptr) added.BindDataRef(donePath);
    added.SetScreenName(screen);
    return added;
  }
  // Marks the task done and lets it see so.
  static void MarkDone(TaskController& task) {
    // Writing 1 sets the bound done member; UpdateState then lets the controller take in its own
    // mark, and its answers are not needed.
    ASSERT_TRUE(task.SetFromNumber(1, false));
    bool hasData = false;
    [[maybe_unused]] const bool shown = task.UpdateState(hasData, nullptr);
    ASSERT_TRUE(task.IsComplete());
  }

  EngineTestContext engine;
  GomScope scope;
  // The current scope points at the scope declared just above, which therefore outlives it.
  ScopedCurrentScope current{scope};
  // The list is declared before the area, so the area and the tasks it owns are destroyed while
  // the list they report to still exists.
  TaskList list;
  TestController area{"menu", TestController::ViewKind::kPanel};

 private:
  // The last task AddTask made; null before the first one.
  BaseController* previous_ = nullptr;
};

// --- watch lists ----------------------------------------------------------------------------

struct WatchListCase {
  const char* name;
  const char* text;
  // The paths the entry should yield for the task ":0:AANG", in order.
  std::vector<std::string> paths;
};

class WatchListReadTest : public ::testing::TestWithParam<WatchListCase> {};

TEST_P(WatchListReadTest, ReadsThePathsOfTheTask) {
  // Every case reads the watch list of the same identifier; the key is matched without regard to
  // case.
  EXPECT_EQ(ReadTaskWatchList(GetParam().text, ":0:AANG"), GetParam().paths);
}

// Blocks of other identifiers and comment lines are skipped, and blocks of the same identifier are
// joined. A non-string token ends the reading but keeps the paths read before it, even when a
// later block would match. A missing opening brace yields nothing; an unclosed block keeps its
// paths.
INSTANTIATE_TEST_SUITE_P(
    Entries, WatchListReadTest,
    ::testing::Values(
        WatchListCase{"Empty", "", {}},
        WatchListCase{"OneBlock",
                      "\":0:AANG\" { \"aangever.sNaam\" \"aangever.soFi.sNr\" }",
                      {"aangever.sNaam", "aangever.soFi.sNr"}},
        WatchListCase{"CaseIgnored", "\":0:aang\" {\"a.b\"}", {"a.b"}},
        WatchListCase{"OtherTasksSkipped",
                      "\":1:AANG\" {\"partner.sNaam\"}\n// comment\n\":0:AANG\" {\"x.y\"}",
                      {"x.y"}},
        WatchListCase{"TwoBlocksOfOneTask", "\":0:AANG\" {\"a\"} \":0:AANG\" {\"b\"}", {"a", "b"}},
        WatchListCase{"BadTokenKeepsWhatWasRead",
                      "\":0:AANG\" {\"a\"} \":0:AANG\" {\"b\" 12 \"c\"} \":0:AANG\" {\"d\"}",
                      {"a", "b"}},
        WatchListCase{"MissingBraceStops", "\":0:AANG\" \"a\" }", {}},
        WatchListCase{"UnclosedBlockKeepsPaths", "\":0:AANG\" {\"a\" \"b\"", {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The identifier joins the task path, the person's number and the screen name with ':'; the
// taxpayer's task has no path, hence ":0:AANG". Screen names are cut to eight characters, so
// "VERYLONGNAME" becomes "VERYLONG".
TEST_F(TaskListTest, TheIdentifierNamesPathPersonAndScreen) {
  TaskController& taxpayer = AddTask("AANG", "aangever.bDone");
  TaskController& partner = AddTask("AANGP", "partner.bDone");
  partner.SetPerson(Person::kPartner);
  partner.SetTaskPath("kind(1)");
  EXPECT_EQ(taxpayer.Identifier(), ":0:AANG");
  EXPECT_EQ(partner.Identifier(), "kind(1):1:AANGP");
  TaskController& longName = AddTask("VERYLONGNAME");
  EXPECT_EQ(longName.ScreenName(), "VERYLONG");
}

// Only the task with a done binding asks for its entry, named after its screen with ".SUR" added.
// Of the four listed paths, two become watched values.
TEST_F(TaskListTest, WatchListsAreReadFromTheScreensSurEntry) {
  TaskController& task = AddTask("AANG", "aangever.bDone");
  AddTask("NOBIND");  // neither a done nor a block binding: never asked
  std::vector<std::string> asked;
  const std::map<std::string, std::string> entries = {
      {"AANG.SUR",
       "\":0:AANG\" { \"aangever.sNaam\" \"aangever.sPin\" \"aangever.nergens\" "
       "\"aangever.loon(1).wBedrag\" }"}};
  list.LoadAllWatchLists([&](std::string_view name) -> std::optional<std::string> {
    asked.emplace_back(name);
    const auto found = entries.find(std::string(name));
    return found == entries.end() ? std::nullopt : std::optional(found->second);
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"AANG.SUR"}));
  // The transient PIN and the path that does not resolve are not watched.
  ASSERT_EQ(task.WatchedValues().size(), 2U);
  // The watched value keeps the component and member the path resolves to, as MemberOf gives them.
  EXPECT_EQ(task.WatchedValues()[0].component, MemberOf("aangever.sNaam").first);
  EXPECT_EQ(task.WatchedValues()[0].member, MemberOf("aangever.sNaam").second);
  EXPECT_EQ(task.WatchedValues()[1].component, MemberOf("aangever.loon(1).wBedrag").first);
}

// A loader that finds nothing leaves the task watching nothing rather than failing.
TEST_F(TaskListTest, AMissingSurEntryMeansNothingWatched) {
  TaskController& task = AddTask("AANG", "aangever.bDone");
  list.LoadAllWatchLists([](std::string_view) { return std::optional<std::string>(); });
  EXPECT_TRUE(task.WatchedValues().empty());
}

// Changed answers true on first sight, then only when the value differs from what it last saw. The
// earlier write to the filer's name does not concern the partner's path.
TEST_F(TaskListTest, AWatchedValueReportsChangesAndApplicability) {
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  std::optional<WatchedValue> watched = WatchedValue::ForPath("partner.sNaam");
  ASSERT_TRUE(watched);
  EXPECT_TRUE(watched->Changed());  // first sight
  EXPECT_FALSE(watched->Changed());
  Write("partner.sNaam", GomValue::FromText("Els"));
  EXPECT_TRUE(watched->Changed());
  EXPECT_FALSE(watched->Changed());
  // Making the partner not applicable counts as a change, and so does making it applicable again.
  root->Partner().applicable = false;
  EXPECT_TRUE(watched->Changed());  // the value it had is gone
  EXPECT_FALSE(watched->Changed());
  root->Partner().applicable = true;
  EXPECT_TRUE(watched->Changed());
}

// --- done marks -----------------------------------------------------------------------------

// Three tasks, all done: the open one (current) and another watch the filer's name, the third
// watches nothing; the name's baseline is taken before.
class DoneMarksTest : public TaskListTest {
 protected:
  // The watched paths are added and the baseline is taken before any mark is set, so every task is
  // done against the unchanged name. The open task is then made current.
  void SetUp() override {
    TaskListTest::SetUp();
    open = &AddTask("OPEN", "aangever.bDone");
    other = &AddTask("OTHER", "aangever.gezamenlijk(0).bGeselecteerd");
    unwatched = &AddTask("NONE", "aangever.gezamenlijk(1).bGeselecteerd");
    open->AddWatchedPath("aangever.sNaam");
    other->AddWatchedPath("aangever.sNaam");
    list.UpdateTaskStates(false);  // the baseline
    MarkDone(*open);
    MarkDone(*other);
    MarkDone(*unwatched);
    list.SelectTask(open);
  }

  TaskController* open = nullptr;
  TaskController* other = nullptr;
  TaskController* unwatched = nullptr;
};

TEST_F(DoneMarksTest, AChangedValueClearsTheDoneMarkOfTasksThatAreNotCurrent) {
  // A check with nothing changed since the baseline keeps every mark.
  list.UpdateTaskStates(true);  // nothing changed yet
  EXPECT_TRUE(other->IsComplete());

  // After the name changes, the other task loses its mark and its bound member. The current task
  // and the task watching nothing keep theirs.
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  list.UpdateTaskStates(true);
  EXPECT_TRUE(open->IsComplete());
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_FALSE(other->IsComplete());
  EXPECT_FALSE(Read("aangever.gezamenlijk(0).bGeselecteerd").IsTrue());
  EXPECT_TRUE(unwatched->IsComplete());
  EXPECT_TRUE(Read("aangever.gezamenlijk(1).bGeselecteerd").IsTrue());
}

// Leaving a task's screen takes new baselines of the watched values (the application's untick
// rules refresh the task states before the screen's frame is committed). A value the screen
// changed is compared first with the one a done task was done with, so the change takes the mark.
TEST_F(DoneMarksTest, LeavingAScreenThatChangedAWatchedValueTakesTheMarkOfADoneTask) {
  // Opening a frame stands for an open screen, so the baseline taken inside it first compares the
  // new name with the one the done tasks were done with.
  TransLogBegin();  // the open screen's frame
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  list.UpdateTaskStates(false);  // leaving it
  EXPECT_FALSE(other->IsComplete());
  EXPECT_FALSE(Read("aangever.gezamenlijk(0).bGeselecteerd").IsTrue());
  EXPECT_TRUE(open->IsComplete()) << "the open task keeps its own mark";
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(unwatched->IsComplete());
  // Committing the frame keeps the cleared member.
  TransLogEnd(true);
  EXPECT_FALSE(Read("aangever.gezamenlijk(0).bGeselecteerd").IsTrue()) << "kept with the screen";

  // Done again, the new value is its baseline: leaving a screen that changed nothing keeps it.
  MarkDone(*other);
  // With the other task marked done after the change, the new baseline already holds the new name,
  // so leaving a screen that changed nothing keeps the mark.
  TransLogBegin();
  list.UpdateTaskStates(false);
  EXPECT_TRUE(other->IsComplete());
  TransLogEnd(true);
}

// Without an open frame the values are a new start (a return read or emptied): no mark goes.
TEST_F(TaskListTest, ANewBaselineWithoutAnOpenScreenKeepsTheMarks) {
  TaskController& other = AddTask("OTHER", "aangever.gezamenlijk(0).bGeselecteerd");
  other.AddWatchedPath("aangever.sNaam");
  list.UpdateTaskStates(false);
  MarkDone(other);
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  // Outside a frame the changed name only becomes the new baseline.
  list.UpdateTaskStates(false);
  EXPECT_TRUE(other.IsComplete());
  EXPECT_TRUE(Read("aangever.gezamenlijk(0).bGeselecteerd").IsTrue());
  list.UpdateTaskStates(true);  // and the new value is what a check compares with
  EXPECT_TRUE(other.IsComplete());
}

// Checking a partner task selects the partner for the check and must put the taxpayer back
// afterwards.
TEST_F(TaskListTest, APartnerTaskChecksWithThePartnerSelected) {
  TaskController& task = AddTask("PARTNER", "partner.bDone");
  task.SetPerson(Person::kPartner);
  task.AddWatchedPath("partner.sNaam");
  list.UpdateTaskStates(false);
  EXPECT_EQ(engine.application.selected, Person::kTaxpayer);  // put back afterwards
}

TEST_F(TaskListTest, ResetAndClearingTheCurrentTaskTakeTheDoneMarkAway) {
  TaskController& first = AddTask("EEN", "aangever.bDone");
  TaskController& second = AddTask("TWEE", "aangever.gezamenlijk(0).bGeselecteerd");
  MarkDone(first);
  MarkDone(second);
  list.SelectTask(&second);
  // Only the current task loses its mark and its bound member; the first task keeps its own until
  // ResetAllTasks.
  list.ClearCurrentTaskDone();
  EXPECT_FALSE(second.IsComplete());
  EXPECT_FALSE(Read("aangever.gezamenlijk(0).bGeselecteerd").IsTrue());
  EXPECT_TRUE(first.IsComplete());
  list.ResetAllTasks();
  EXPECT_FALSE(first.IsComplete());
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  MarkDone(first);
  // ClearMarks also takes the mark away; in this setup it returns null.
  EXPECT_EQ(first.ClearMarks(), nullptr);
  EXPECT_FALSE(first.IsComplete());
}

// The same through the main screen as the program runs it: the partner's task watches the filer's
// name; the name is typed on the filer's screen, whose OK applies the untick rules, which refresh
// the task states as the program's application does.
class WatchedAcrossScreensTest : public ScreenTest {
 protected:
  // The field of the open screen that shows the member.
  BaseController* FieldOf(BaseController& node, const char* path) {
    // Searches depth-first for the first node with a view whose data reference resolves to the
    // same component and member as the path; empty child slots are skipped.
    const std::pair<int, int> member = MemberOf(path);
    if (const GOMREF* ref = node.DataRef(); ref != nullptr && node.View() != nullptr &&
                                            std::pair(ref->Component(), ref->Member()) == member)
      return &node;
    if (const BaseController::ChildList* children = node.Children())
      for (const auto& child : *children)
        if (BaseController* found = child ? FieldOf(*child, path) : nullptr) return found;
    return nullptr;
  }
};

TEST_F(WatchedAcrossScreensTest, AcceptingAScreenThatChangedAWatchedValueTakesTheOtherTasksMark) {
  // The partner's task, Task(1), watches the filer's name through the entry of its screen.
  // onUntick refreshes the task states the way the program's untick rules do.
  archive.entries["TWEE.SUR"] = R"sur("partner:1:TWEE" { "aangever.sNaam" })sur";
  MainController& main = StartMain();
  application.onUntick = [&main] { main.UpdateTaskStates(false); };
  // The partner's done member is written directly, and the areas are refreshed so that the task
  // shows it done before the filer's screen opens.
  Write("partner.bDone", GomValue::FromBool(true));  // the partner's task was done before
  main.RefreshAreas(true, true);
  ASSERT_TRUE(Task(1)->IsComplete());
  // The filer's screen is opened, its name field is found, typed into and validated. Accepting the
  // screen then marks its own task done and runs the untick hook, which clears the mark of the
  // task watching the name.
  main.BeginTransaction("EEN");
  BaseController* name = FieldOf(*main.Content(), "aangever.sNaam");
  ASSERT_NE(name, nullptr);
  ControlOf(*name)->SimulateUserEdit("Jan");
  ASSERT_TRUE(name->View()->Validate());

  ASSERT_TRUE(main.Accept());
  EXPECT_TRUE(Read("aangever.bDone").IsTrue()) << "the accepted task is done";
  EXPECT_FALSE(Read("partner.bDone").IsTrue()) << "the task that watches the name is not";
  EXPECT_FALSE(Task(1)->IsComplete());
}

// --- next task ------------------------------------------------------------------------------

struct NextCase {
  const char* name;
  // One character per task, at most five, since the test has five done paths to bind.
  const char* states;  // per task: '.' open, 'd' done, 'x' disabled, 'h' hidden
  int current;
  bool forward;
  // The index of the task NextTask must return.
  int expected;
};

class NextTaskTest : public TaskListTest, public ::testing::WithParamInterface<NextCase> {};

// Each case builds its tasks from the states string, marks the 'd' ones done, makes the task at
// current the current one, and asks for the next one in the given direction.
TEST_P(NextTaskTest, SkipsWhatNeedsNoVisit) {
  const NextCase& c = GetParam();
  const char* done[] = {"aangever.bDone", "partner.bDone", "aangever.gezamenlijk(0).bGeselecteerd",
                        "aangever.gezamenlijk(1).bGeselecteerd", "bOvernemenDone"};
  std::vector<TestTask*> tasks;
  for (std::size_t i = 0; c.states[i] != '\0'; ++i) {
    TestTask& task = AddTask("T" + std::to_string(i), done[i]);
    task.enabled = c.states[i] != 'x';
    task.visible = c.states[i] != 'h';
    if (c.states[i] == 'd') MarkDone(task);
    tasks.push_back(&task);
  }
  list.SelectTask(tasks[static_cast<std::size_t>(c.current)]);
  EXPECT_EQ(list.NextTask(c.forward), tasks[static_cast<std::size_t>(c.expected)]);
}

// Done, disabled and hidden tasks are passed over. When only done tasks lie ahead, the last (or
// first) task is still taken if it is enabled. When nothing enabled lies ahead, or the current
// task is already at the end, the current one is returned.
INSTANTIATE_TEST_SUITE_P(
    Tasks, NextTaskTest,
    ::testing::Values(NextCase{"ForwardToTheNext", "....", 0, true, 1},
                      NextCase{"ForwardSkipsDone", ".dd.", 0, true, 3},
                      NextCase{"ForwardSkipsDisabledAndHidden", ".xh.", 0, true, 3},
                      NextCase{"LastDoneTaskIsTaken", ".ddd", 0, true, 3},
                      NextCase{"AfterTheLastStaysOnIt", "....", 3, true, 3},
                      NextCase{"NothingAheadStays", "..xx", 1, true, 1},
                      NextCase{"BackToThePrevious", "....", 2, false, 1},
                      NextCase{"BackSkipsDoneAndDisabled", ".dx.", 3, false, 0},
                      NextCase{"FirstDoneTaskIsTaken", "dd..", 2, false, 0},
                      NextCase{"BeforeTheFirstStaysOnIt", "....", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A disabled first task is passed over for the second; when no task is both visible and enabled,
// the first task is returned.
TEST_F(TaskListTest, TheFirstVisibleEnabledTaskElseTheFirst) {
  TestTask& first = AddTask("EEN");
  TestTask& second = AddTask("TWEE");
  first.enabled = false;
  EXPECT_EQ(list.FirstVisibleEnabledTask(), &second);
  second.visible = false;
  EXPECT_EQ(list.FirstVisibleEnabledTask(), &first);
}

// --- history --------------------------------------------------------------------------------

class HistoryTest : public TaskListTest {
 protected:
  void SetUp() override {
    TaskListTest::SetUp();
    for (const char* name : {"A", "B", "C", "D"}) tasks.push_back(&AddTask(name));
  }
  // Selects like the main screen: a history move's own target is not recorded.
  TaskList::GotoTask Goto() {
    // Records the screen name of each target, and refuses when gotoAnswer is false. Otherwise it
    // skips the next record before selecting, so a history move leaves the history as it was.
    return [this](TaskController& task) {
      visited.push_back(task.ScreenName());
      if (!gotoAnswer) return false;
      list.SkipNextRecord();
      list.SelectTask(&task);
      return true;
    };
  }
  // Selects the tasks in the order given, each recorded.
  void Visit(std::initializer_list<std::size_t> order) {
    for (std::size_t n : order) list.SelectTask(tasks[n]);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TaskController* task : list.History()) names.push_back(task->ScreenName());
    return names;
  }

  std::vector<TestTask*> tasks;
  std::vector<std::string> visited;
  bool gotoAnswer = true;
};

// Selecting the same task twice in a row records it once, and recording null adds nothing. With
// the cursor on the last entry there is no next one.
TEST_F(HistoryTest, RecordsEachSelectionOnce) {
  Visit({0, 0, 1});
  list.RecordHistory(nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(list.HistoryPrevious(), tasks[0]);
  EXPECT_EQ(list.HistoryNext(), nullptr);
}

// After two moves back the cursor is on A. Selecting D there drops B and C, so nothing lies
// forward any more.
TEST_F(HistoryTest, RecordingBehindTheEndDropsTheForwardEntries) {
  Visit({0, 1, 2});
  ASSERT_TRUE(list.HistoryBack(Goto()));
  ASSERT_TRUE(list.HistoryBack(Goto()));
  EXPECT_EQ(list.Current(), tasks[0]);
  EXPECT_EQ(list.HistoryNext(), tasks[1]);
  list.SelectTask(tasks[3]);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "D"}));
  EXPECT_FALSE(list.HistoryForward(Goto()));
}

// Going back from C meets the disabled B, queues the question "1602/2/1" and goes on to A. The
// cursor moves to 0, and the history itself keeps all three entries.
TEST_F(HistoryTest, GoingBackSkipsUnavailableTasksWith1602) {
  Visit({0, 1, 2});
  tasks[1]->enabled = false;
  ASSERT_TRUE(list.HistoryBack(Goto()));
  EXPECT_EQ(visited, (std::vector<std::string>{"A"}));
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"1602/2/1"}));
  EXPECT_EQ(list.HistoryCursor(), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));  // moving records nothing
  ASSERT_TRUE(list.HistoryForward(Goto()));
  EXPECT_EQ(list.Current(), tasks[2]);
}

// Each of the two hidden tasks queues the question once. The move then returns to C at the cursor
// and fails with the cursor unchanged.
TEST_F(HistoryTest, WithoutAnAvailableTaskTheCursorStaysAndTheMoveFails) {
  Visit({0, 1, 2});
  tasks[0]->visible = false;
  tasks[1]->visible = false;
  EXPECT_FALSE(list.HistoryBack(Goto()));
  EXPECT_EQ(visited, (std::vector<std::string>{"C"}));  // back to the task at the cursor
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"1602/2/1", "1602/2/1"}));
  EXPECT_EQ(list.HistoryCursor(), 2);
  // Recording is on again.
  list.SelectTask(tasks[3]);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// A refused goto puts the cursor back on the last entry; with nothing ahead of it, going forward
// fails too.
TEST_F(HistoryTest, AFailedGotoPutsTheCursorBack) {
  Visit({0, 1});
  gotoAnswer = false;
  EXPECT_FALSE(list.HistoryBack(Goto()));
  EXPECT_EQ(list.HistoryCursor(), 1);
  EXPECT_FALSE(list.HistoryForward(Goto()));
}

// A task that is not in the area still enters the history when selected. Destroying it removes it
// from the history, clears the current task and moves the cursor back to the remaining entry.
// Clear then empties both the history and the task list.
TEST_F(HistoryTest, ADestroyedTaskLeavesTheHistoryAndTheCursor) {
  auto lone = std::make_unique<TaskController>(list, nullptr);
  lone->SetScreenName("LOS");
  list.SelectTask(tasks[0]);
  list.SelectTask(lone.get());
  lone.reset();
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(list.HistoryCursor(), 0);
  EXPECT_EQ(list.Tasks().size(), 4U);
  list.Clear();
  EXPECT_TRUE(list.History().empty());
  EXPECT_TRUE(list.Tasks().empty());
}

// --- the entries the script makes ------------------------------------------------------------

TEST_F(TaskListTest, TheCreationTableMakesTasksAndSeparatorsInTheActiveList) {
  // The fixture's list is the active list that the engine reports. Parts made from the creation
  // table go into it, with the first and last made tracked. A separator is linked to the part
  // before it, is visible and is never enabled; an unknown kind gives null.
  EXPECT_EQ(TaskList::Active(), &list);
  EXPECT_EQ(engine.tasks.task, nullptr);
  EXPECT_EQ(Engine().tasks, &list);
  std::unique_ptr<TaskController> task = MakeTaskPart(TaskPartKind::kTask, nullptr);
  std::unique_ptr<TaskController> line = MakeTaskPart(TaskPartKind::kSeparator, task.get());
  ASSERT_NE(task, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(dynamic_cast<SeperatorController*>(line.get()), line.get());
  EXPECT_EQ(line->Previous(), task.get());
  EXPECT_TRUE(line->IsVisible());
  EXPECT_FALSE(line->IsEnabled());
  EXPECT_EQ(list.FirstConstructed(), task.get());
  EXPECT_EQ(list.LastConstructed(), line.get());
  EXPECT_EQ(MakeTaskPart(static_cast<TaskPartKind>(7), nullptr), nullptr);
}

TEST_F(TaskListTest, AnUnavailableTaskRefusesActivationWith1602) {
  TestTask& task = AddTask("EEN");
  task.enabled = false;
  task.BindEnabledRef("aangever.bDone");  // false
  // The disabled task refuses a click and queues the question "1602/2/1".
  EXPECT_FALSE(task.Activate(Activation::kClicked));
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"1602/2/1"}));
  list.SelectTask(&task);
  Write("aangever.bDone", GomValue::FromBool(true));
  // Once the task is current, a click is accepted even though IsEnabled still answers false.
  EXPECT_TRUE(task.Activate(Activation::kClicked));  // the open task answers itself
}

}  // namespace
