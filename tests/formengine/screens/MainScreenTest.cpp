// The main screen over real scripts: loading the task list, opening tasks (GotoTask) with the
// question about the open one, accepting a task's screen (Accept), the history mark, the note,
// and the screen-reader rule of the area switching.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/components/ModelHost.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/screens/NoteController.h"
#include "tests/formengine/screens/ScreenTestSupport.h"

namespace {

class MainScreenTest : public ScreenTest {
 protected:
  // The ordinary change the leave question reacts to.
  void ChangeName() { Write("aangever.sNaam", GomValue::FromText("Jan")); }
};

// StartMain loads the task list and opens the first task's screen "EEN" directly, without
// beginning a screen transaction.
TEST_F(MainScreenTest, TheTaskListOpensItsFirstTaskWithoutATransaction) {
  MainController& main = StartMain();
  EXPECT_EQ(stack->Current(), &main);
  EXPECT_EQ(Engine().screens, stack.get());
  ASSERT_NE(main.Tasks(), nullptr);
  ASSERT_EQ(main.Tasks()->Tasks().size(), 2u);
  EXPECT_EQ(main.CurrentTask(), Task(0));
  EXPECT_EQ(stack->ContentScreenName(), "EEN");
  EXPECT_EQ(Task(1)->Identifier(), "partner:1:TWEE");
  EXPECT_TRUE(TransactionCalls().empty()) << "the start opens no screen transaction";
  // The areas in their order: context, toolbar, note, task list, content.
  const BaseController::ChildList& children = *main.Children();
  // The order of the areas, as listed in the comment above, is the main controller's child order.
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[0].get(), main.Context());
  EXPECT_EQ(children[1].get(), main.Toolbar());
  EXPECT_EQ(children[2].get(), main.Note());
  EXPECT_EQ(children[3].get(), main.Menu());
  EXPECT_EQ(children[4].get(), main.Content());
  // While the main screen shows, the content area's scope is the engine's current scope.
  EXPECT_EQ(Engine().currentScope, &main.Content()->Scope());
}

TEST_F(MainScreenTest, EveryTaskListensToTheTaskListsRecalculation) {
  MainController& main = StartMain();
  for (TaskController* task : main.Tasks()->Tasks()) {
    ASSERT_NE(task->RecalcRef(), nullptr) << task->ScreenName();
    // Each task's recalculation reference belongs to the task list's own scope data.
    EXPECT_EQ(task->RecalcRef()->Owner(), &main.Menu()->Scope().Data()) << task->ScreenName();
  }
}

TEST_F(MainScreenTest, AFirstTaskWithoutLoadableScreenLeavesNoTaskSelected) {
  // With the first task's screen gone, nothing is selected and the first task is not put in the
  // history.
  archive.entries.erase("EEN.SCR");
  MainController& main = StartMain();
  EXPECT_EQ(main.CurrentTask(), nullptr);
  EXPECT_TRUE(main.Tasks()->History().empty());
}

TEST_F(MainScreenTest, AMissingTaskListFailsTheLoad) {
  archive.entries.erase("menu.SCR");
  // A new stack over the reduced archive, so the load below finds no "menu.SCR".
  stack = std::make_unique<ProgramScreenStack>(archive);
  EXPECT_FALSE(stack->CreateMainScreen().LoadTaskList("menu"));
  EXPECT_EQ(stack->Main()->CurrentTask(), nullptr);
}

// --- opening a task -------------------------------------------------------------------------

struct GotoCase {
  // Name of the case in the test output.
  const char* name;
  // Whether the open screen is changed before the goto.
  bool change;
  int answer;  // of the question; 0: none asked
  // Whether Task(1) ends up current with "TWEE" shown.
  bool opened;
  // Transaction calls recorded during the goto.
  std::vector<std::string> transactions;
  // Whether the changed name survives.
  bool nameKept;
};

class GotoTaskTest : public MainScreenTest, public ::testing::WithParamInterface<GotoCase> {};

// Starts with an open "EEN" frame and switches to Task(1). A frame is open afterwards in every
// case: the old one when the goto stays, the new "TWEE" one when it opens.
TEST_P(GotoTaskTest, OpensTheTaskByTheAnswer) {
  const GotoCase& c = GetParam();
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  application.calls.clear();
  if (c.change) ChangeName();
  engine.queue.answers = {static_cast<MessageAnswer>(c.answer)};
  EXPECT_EQ(main.GotoTask(Task(1)), c.opened);
  EXPECT_EQ(main.CurrentTask(), c.opened ? Task(1) : Task(0));
  EXPECT_EQ(stack->ContentScreenName(), c.opened ? "TWEE" : "EEN");
  EXPECT_EQ(TransactionCalls(), c.transactions);
  EXPECT_EQ(main.Transaction().IsOpen(), true);
  EXPECT_EQ(Read("aangever.sNaam").IsEmpty(), !c.nameKept);
  if (c.opened) {
    EXPECT_EQ(application.selected, Person::kPartner) << "a partner task opens for the partner";
  }
}

// An unchanged screen is rolled back without a question. Yes commits and saves, No rolls back, and
// both then begin TWEE. Cancel, or no dialog (answer 0), leaves "EEN" and its frame untouched.
INSTANTIATE_TEST_SUITE_P(
    Answers, GotoTaskTest,
    ::testing::Values(GotoCase{"UnchangedOpensAfterARollback",
                               false,
                               0,
                               true,
                               {"RollbackTransaction", "BeginTransaction TWEE"},
                               false},
                      GotoCase{"YesKeepsSavesAndOpens",
                               true,
                               2,
                               true,
                               {"CommitTransaction", "SaveReturn", "BeginTransaction TWEE"},
                               true},
                      GotoCase{"NoDiscardsAndOpens",
                               true,
                               3,
                               true,
                               {"RollbackTransaction", "BeginTransaction TWEE"},
                               false},
                      GotoCase{"CancelStays", true, 4, false, {}, true},
                      GotoCase{"NoDialogStays", true, 0, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, KeepingTheChangesOfADoneTaskClearsItsMark) {
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  // The done mark is committed in a frame of its own, so the frame holding the name change starts
  // with the task already done.
  Write("aangever.bDone", GomValue::FromBool(true));
  TransLogEnd(true);
  main.BeginTransaction("EEN");
  ChangeName();
  engine.queue.answers = {MessageAnswer::kYes};
  EXPECT_TRUE(main.GotoTask(Task(1)));
  // Keeping changes to a done task takes the mark away, and the task reports itself incomplete.
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_FALSE(Task(0)->IsComplete());
}

TEST_F(MainScreenTest, ANoSaveScreenAsks2402WithOkAndCancel) {
  MainController& main = StartMain();
  // A screen loaded as "NOSAVE" gets the 2402 question.
  ASSERT_TRUE(main.LoadContent("NOSAVE", true, "aangever"));
  main.BeginTransaction("NOSAVE");
  ChangeName();
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(main.GotoTask(Task(1)));
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"2402/2/3"}));
}

TEST_F(MainScreenTest, AKeepOutMarkKeepsTheOpenedTaskOutOfTheHistory) {
  MainController& main = StartMain();
  EXPECT_EQ(main.Tasks()->History(), (std::vector<TaskController*>{Task(0)}));
  // With the keep-out mark set, the next opened task stays out of the history, and taking the mark
  // clears it.
  application.keepOut = true;
  ASSERT_TRUE(main.GotoTask(Task(1)));
  EXPECT_EQ(main.Tasks()->History(), (std::vector<TaskController*>{Task(0)}));
  EXPECT_FALSE(application.keepOut) << "taking the mark clears it";
  ASSERT_TRUE(main.GotoTask(Task(0)));
  ASSERT_TRUE(main.GotoTask(Task(1)));
  // Going back to Task(0), already the last history entry, adds no second entry; Task(1) is added
  // normally.
  EXPECT_EQ(main.Tasks()->History(), (std::vector<TaskController*>{Task(0), Task(1)}));
}

TEST_F(MainScreenTest, TheHistoryGoesBackThroughTheScreen) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  EXPECT_TRUE(stack->HasOlderHistory());
  EXPECT_FALSE(stack->HasNewerHistory());
  // Going back reopens Task(0)'s screen, which makes newer history available.
  EXPECT_TRUE(stack->HistoryBack());
  EXPECT_EQ(main.CurrentTask(), Task(0));
  EXPECT_EQ(stack->ContentScreenName(), "EEN");
  EXPECT_TRUE(stack->HasNewerHistory());
}

// --- accepting a task's screen --------------------------------------------------------------

TEST_F(MainScreenTest, AcceptMarksTheTaskDoneSavesAndOpensTheNext) {
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  application.calls.clear();
  ChangeName();
  // Accept marks the current task done, keeps the change, commits, saves, and begins the next
  // task's frame.
  EXPECT_TRUE(main.Accept());
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jan");
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"CommitTransaction", "SaveReturn", "BeginTransaction TWEE"}));
  EXPECT_EQ(main.CurrentTask(), Task(1));
  EXPECT_EQ(stack->ContentScreenName(), "TWEE");
}

TEST_F(MainScreenTest, AcceptAfterTheLastTaskStaysOnIt) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  application.calls.clear();
  // With no task after the last, Accept marks partner.bDone, saves, and begins a fresh "TWEE"
  // frame on the same task.
  EXPECT_TRUE(main.Accept());
  EXPECT_EQ(main.CurrentTask(), Task(1));
  EXPECT_TRUE(Read("partner.bDone").IsTrue());
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"CommitTransaction", "SaveReturn", "BeginTransaction TWEE"}));
}

// --- what a screen stores while it opens ---------------------------------------------------

// TWEE marks its own task done as it opens (as the outcome screen does) and sets a transient
// member for its time; the mark is saved whichever way the screen is opened, and leaving the
// screen afterwards finds nothing changed on it.
struct OpeningCase {
  const char* name;
  // True when TWEE is reached by Accept on EEN, false when it is chosen from the task list.
  bool byAccepting;  // "Verder" on EEN; else chosen from the task list
  // Expected transaction calls.
  std::vector<std::string> transactions;
};

// Lets gtest print the parameter by its case name.
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class OpeningStoresTest : public MainScreenTest, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  // Matches the "sinit 700" the test appends to the TWEE script, so its opening runs this command
  // through onCommand.
  static constexpr int kMarkCommand = 700;
};

// The opening stores bDone and sPin. Every save records the mark as it stands, and the last save
// must hold it. The opening's store is not counted as a change made on the screen, so leaving
// afterwards asks no question even with Cancel queued.
TEST_P(OpeningStoresTest, TheMarkTheOpeningSetsIsSaved) {
  const OpeningCase& c = GetParam();
  archive.entries["TWEE.SCR"] = std::string(kTestPersonScreen) + "sinit 700\n";
  application.onCommand = [](int command) {
    if (command != kMarkCommand) return;
    Write("partner.bDone", GomValue::FromBool(true));
    Write("partner.sPin", GomValue::FromText("1234"));
  };
  std::vector<bool> savedMarks;
  application.onSave = [&savedMarks] { savedMarks.push_back(Read("partner.bDone").IsTrue()); };
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  application.calls.clear();
  ASSERT_TRUE(c.byAccepting ? main.Accept() : main.GotoTask(Task(1)));
  ASSERT_EQ(stack->ContentScreenName(), "TWEE");
  EXPECT_EQ(TransactionCalls(), c.transactions);
  ASSERT_FALSE(savedMarks.empty());
  EXPECT_TRUE(savedMarks.back()) << "the saved return holds the mark";
  EXPECT_TRUE(Read("partner.bDone").IsTrue());
  EXPECT_EQ(Read("partner.sPin").Text(), "1234") << "what the opening sets for its time stays";
  EXPECT_FALSE(ScreenTransaction::StoredMemberChanged()) << "the user changed nothing yet";

  // Leaving it unchanged asks nothing, and the mark stays.
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_TRUE(main.GotoTask(Task(0)));
  EXPECT_TRUE(engine.queue.questions.empty());
  EXPECT_TRUE(Read("partner.bDone").IsTrue());
}

// Both ways, the opening's own SaveReturn comes before "BeginTransaction TWEE". Accepting saves
// twice: once for EEN's changes and once for what the opening stored.
INSTANTIATE_TEST_SUITE_P(Ways, OpeningStoresTest,
                         ::testing::Values(OpeningCase{"ChosenFromTheTaskList",
                                                       false,
                                                       {"RollbackTransaction", "SaveReturn",
                                                        "BeginTransaction TWEE"}},
                                           OpeningCase{"NextAfterAccepting",
                                                       true,
                                                       {"CommitTransaction", "SaveReturn",
                                                        "SaveReturn", "BeginTransaction TWEE"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, AnOpeningThatStoresNothingSavesNothing) {
  archive.entries["TWEE.SCR"] = std::string(kTestPersonScreen) + "sinit 700\n";
  // The command writes only sPin here, so no SaveReturn follows. The value still stays.
  application.onCommand = [](int) { Write("partner.sPin", GomValue::FromText("1234")); };
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  application.calls.clear();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"RollbackTransaction", "BeginTransaction TWEE"}));
  EXPECT_EQ(Read("partner.sPin").Text(), "1234");
}

// A screen opened inside an open frame (the current one shown again) leaves what its opening
// stores to that frame: kept or dropped with the screen's own changes.
TEST_F(MainScreenTest, AnOpeningInsideAnOpenFrameCountsAsThatFramesChange) {
  // The first goto runs before onCommand is set, so it stores nothing. ShowCurrentTask then
  // reopens TWEE inside its open frame: no transaction call is made, the mark counts as a change
  // of that frame, and a rollback removes it.
  archive.entries["TWEE.SCR"] = std::string(kTestPersonScreen) + "sinit 700\n";
  MainController& main = StartMain();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  application.onCommand = [](int) { Write("partner.bDone", GomValue::FromBool(true)); };
  application.calls.clear();
  main.ShowCurrentTask();
  EXPECT_EQ(TransactionCalls(), std::vector<std::string>());
  EXPECT_TRUE(ScreenTransaction::StoredMemberChanged());
  main.RollbackTransaction();
  EXPECT_FALSE(Read("partner.bDone").IsTrue());
}

TEST_F(MainScreenTest, ResettingTheTaskStatesIsKeptInAFrameOfItsOwn) {
  MainController& main = StartMain();
  Write("aangever.bDone", GomValue::FromBool(true));
  main.BeginTransaction("EEN");
  application.calls.clear();
  // The reset runs in an unnamed frame that is begun and committed on its own, and the open "EEN"
  // frame stays open.
  main.ResetTaskStates();
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"BeginTransaction ", "CommitTransaction"}));
  EXPECT_TRUE(main.Transaction().IsOpen()) << "the screen's own frame stays open";
}

TEST_F(MainScreenTest, RestartingFromTheFirstTaskClearsTheHistoryAndBeginsItsFrame) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  application.calls.clear();
  // Restarting returns to Task(0), cuts the history back to it alone, rolls back the TWEE frame,
  // and begins "EEN".
  stack->RestartTasks(true);
  EXPECT_EQ(main.CurrentTask(), Task(0));
  EXPECT_EQ(main.Tasks()->History(), (std::vector<TaskController*>{Task(0)}));
  EXPECT_EQ(stack->ContentScreenName(), "EEN");
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"RollbackTransaction", "BeginTransaction EEN"}));
}

// Restarting rolls the old screen's frame back before the first screen opens: what that screen
// stores as it opens is saved, not rolled back with the old frame.
TEST_F(MainScreenTest, RestartingKeepsWhatTheFirstScreenStoresAsItOpens) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.GotoTask(Task(1)));
  ChangeName();
  archive.entries["EEN.SCR"] = std::string(kTestPersonScreen) + "sinit 700\n";
  application.onCommand = [](int) { Write("aangever.bDone", GomValue::FromBool(true)); };
  application.calls.clear();
  // The old frame is rolled back first, which drops the name. The first screen's opening then
  // stores the mark, which is saved before "EEN" begins its frame, so the new frame starts
  // unchanged.
  stack->RestartTasks(true);
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty()) << "the old screen's change is rolled back";
  EXPECT_EQ(TransactionCalls(), (std::vector<std::string>{"RollbackTransaction", "SaveReturn",
                                                          "BeginTransaction EEN"}));
  EXPECT_FALSE(ScreenTransaction::StoredMemberChanged());
}

TEST_F(MainScreenTest, DiscardAndClearRollsTheOpenScreenBack) {
  MainController& main = StartMain();
  main.BeginTransaction("EEN");
  ChangeName();
  // The open frame is rolled back and the areas are removed. The current scope is cleared with
  // them, so it never points at a deleted content area.
  main.DiscardAndClear();
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  EXPECT_EQ(main.Content(), nullptr);
  EXPECT_EQ(main.Menu(), nullptr);
  EXPECT_EQ(Engine().currentScope, nullptr) << "no scope of a deleted area stays current";
}

// --- the content's header -------------------------------------------------------------------

TEST_F(MainScreenTest, TheContextFlagShowsTheContextLineWithItsText) {
  // The header's "context" word and its text show the context line. Loading EEN afterwards and
  // refreshing hides it again.
  archive.entries["CTX.SCR"] = R"scr(ok context contexttekst: "Over u" "Persoon"
{
  "Naam" itekst <sNaam> 20
}
)scr";
  MainController& main = StartMain();
  EXPECT_FALSE(main.Context()->IsShownFlag());
  ASSERT_TRUE(main.LoadContent("CTX", true, "aangever"));
  main.UpdateScreenState();
  EXPECT_TRUE(main.Context()->IsShownFlag());
  EXPECT_EQ(main.Context()->ViewText(), "Over u");
  EXPECT_TRUE(main.Context()->View()->IsShown());
  // The context flag is combined with the other flag bit the header sets.
  EXPECT_EQ(main.Content()->ScreenFlags(), 0x10 | kScreenFlagShowContext);
  // The main screen's title carries the program's title in front.
  EXPECT_TRUE(main.ViewText().ends_with(" - Persoon")) << main.ViewText();
  ASSERT_TRUE(main.LoadContent("EEN", true, "aangever"));
  main.RefreshAreas(false, true);
  EXPECT_FALSE(main.Context()->IsShownFlag());
  EXPECT_FALSE(main.Context()->View()->IsShown());
}

// The main window's title: the program's title, then the screen's own after " - "; a screen
// without a title leaves the program's title alone. A screen made of parts takes the title one of
// its parts gives, whichever part comes last: an included part whose header has none keeps it
// (the filer's screen is the personal part followed by the marital status without a title of its
// own). A title never ends in a blank.
TEST_F(MainScreenTest, TheMainTitleIsTheProgramsTitleWithTheScreensOwnBehindIt) {
  archive.entries["TITEL.SCR"] = R"scr(ok "Persoon"
{
  "Naam" itekst <sNaam> 20
}
)scr";
  archive.entries["ZONDER.SCR"] = R"scr(ok
{
  "Naam" itekst <sNaam> 20
}
)scr";
  // What a name filled in as nothing leaves: "Loon en uitkeringen " for a filer without partner.
  archive.entries["LEEG.SCR"] = R"scr(ok "Loon en uitkeringen "
{
  "Naam" itekst <sNaam> 20
}
)scr";
  // TITEL then ZONDER: the untitled later part keeps "Persoon".
  archive.entries["DEEL.SCR"] = R"scr(#include <aangifte> TITEL
#include <aangifte> ZONDER
)scr";
  // ZONDER then TITEL: the later titled part gives "Persoon".
  archive.entries["ACHTER.SCR"] = R"scr(#include <aangifte> ZONDER
#include <aangifte> TITEL
)scr";
  // TITEL then LEEG: the later part's title wins, and its trailing blank is cut.
  archive.entries["PAAR.SCR"] = R"scr(#include <aangifte> TITEL
#include <aangifte> LEEG
)scr";
  // The parts come from the screens archive, as in the program.
  struct IncludeFrom {
    // Points script includes at the archive entries for the test's duration, and ~IncludeFrom
    // unsets the source again on scope exit.
    explicit IncludeFrom(ScriptIncludeSource& entries) { SetScriptIncludeSource(&entries); }
    ~IncludeFrom() { SetScriptIncludeSource(nullptr); }
  } includes(archive);
  MainController& main = StartMain();
  // The program's title as the model knows it (empty here without the product's host).
  const std::string program = ModelIdentity().title;
  struct Case {
    const char* screen;
    std::string title;
  };
  for (const Case& c :
       {Case{"TITEL", program + " - Persoon"}, Case{"ZONDER", program},
        Case{"DEEL", program + " - Persoon"}, Case{"ACHTER", program + " - Persoon"},
        Case{"PAAR", program + " - Loon en uitkeringen"},
        Case{"LEEG", program + " - Loon en uitkeringen"}, Case{"ZONDER", program}}) {
    SCOPED_TRACE(c.screen);
    ASSERT_TRUE(main.LoadContent(c.screen, true, "aangever"));
    main.RefreshAreas(false, true);
    EXPECT_EQ(main.ViewText(), c.title);
  }
}

struct VerderCase {
  const char* name;
  bool screenReader;
  bool onLastButton;
};

class VerderFocusTest : public MainScreenTest, public ::testing::WithParamInterface<VerderCase> {};

// On a "verder" screen, the first forward focus goes to the commit bar's last button. In
// screen-reader mode it goes outside the commit bar.
TEST_P(VerderFocusTest, AVerderScreenStartsOnItsLastButtonOutsideScreenReaderMode) {
  const VerderCase& c = GetParam();
  engine.factory.SetSetting(PlatformSetting::kScreenReader, c.screenReader);
  archive.entries["VERDER.SCR"] = R"scr(ok verder
{
  "Naam" itekst <sNaam> 20
}
)scr";
  MainController& main = StartMain();
  ASSERT_TRUE(main.LoadContent("VERDER", true, "aangever"));
  main.RefreshAreas(false, true);
  // Moving forward from nothing finds the first focus target of the content.
  BaseController* found = main.Content()->FocusForward(nullptr);
  ASSERT_NE(found, nullptr);
  const bool onCommitBar = main.Content()->CommitBar()->Contains(found);
  EXPECT_EQ(onCommitBar, c.onLastButton);
  if (c.onLastButton) {
    EXPECT_EQ(found, main.Content()->CommitBar()->LastChild());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, VerderFocusTest,
                         ::testing::Values(VerderCase{"Ordinary", false, true},
                                           VerderCase{"ScreenReader", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the note -------------------------------------------------------------------------------

TEST_F(MainScreenTest, ClickingTheShownInstructionHidesTheNote) {
  StartMain();
  TestController instruction("uitleg");
  ASSERT_TRUE(stack->HasNote());
  // Showing the same instruction twice toggles it: the second call hides the note and clears the
  // instruction.
  stack->ShowNoteInstruction(instruction);
  EXPECT_EQ(stack->NoteInstruction(), &instruction);
  stack->ShowNoteInstruction(instruction);
  EXPECT_EQ(stack->NoteInstruction(), nullptr);
  EXPECT_FALSE(stack->Main()->Note()->IsShowing());
}

class NoteOfAScreenTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    archive.entries["UITLEG.SCR"] = R"scr(ok
{
  (+) "Naam" itekst <sNaam> 20 help PERS 3
}
)scr";
  }
  // The instruction the script placed in the content.
  BaseController* Instruction() { return FindInstruction(*stack->Main()->Content()); }
  // Depth-first search in child order that returns the first instruction controller found, the
  // given controller included, or null when there is none.
  static BaseController* FindInstruction(BaseController& controller) {
    if (dynamic_cast<InstructionController*>(&controller) != nullptr) return &controller;
    if (const BaseController::ChildList* children = controller.Children())
      for (const auto& child : *children)
        if (BaseController* found = FindInstruction(*child)) return found;
    return nullptr;
  }
};

TEST_F(NoteOfAScreenTest, ANewScreenHidesTheNoteOfTheOldOnesInstruction) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.LoadContent("UITLEG", true, "aangever"));
  BaseController* instruction = Instruction();
  ASSERT_NE(instruction, nullptr);
  stack->ShowNoteInstruction(*instruction);
  EXPECT_TRUE(main.Note()->IsShowing());
  ASSERT_TRUE(main.LoadContent("EEN", true, "aangever"));
  // Loading a new screen hides the note and drops the instruction it held from the replaced
  // content.
  EXPECT_FALSE(main.Note()->IsShowing());
  EXPECT_EQ(stack->NoteInstruction(), nullptr);
}

TEST_F(NoteOfAScreenTest, ClearingTheScreenWithAShownInstructionEndsCleanly) {
  MainController& main = StartMain();
  ASSERT_TRUE(main.LoadContent("UITLEG", true, "aangever"));
  BaseController* instruction = Instruction();
  ASSERT_NE(instruction, nullptr);
  stack->ShowNoteInstruction(*instruction);
  main.DiscardAndClear();  // the note goes before the instruction: nothing may ask it then
  EXPECT_EQ(main.Note(), nullptr);
  EXPECT_EQ(stack->NoteInstruction(), nullptr);
}

// --- switching areas ------------------------------------------------------------------------

enum class Area { kMenu, kContent, kToolbar };

struct SwitchCase {
  const char* name;
  bool screenReader;
  Area from;
  bool direction;
  Area to;
};

class SwitchAreaTest : public MainScreenTest, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  // Maps an area value to that area of the main screen; a value outside the enum gives null.
  BaseController* AreaOf(Area area) {
    MainController& main = *stack->Main();
    switch (area) {
      case Area::kMenu:
        return main.Menu();
      case Area::kContent:
        return main.Content();
      case Area::kToolbar:
        return main.Toolbar();
    }
    return nullptr;
  }
  // The area that holds the focused view.
  BaseController* FocusedArea() {
    // Climbs from the focused view's controller to the ancestor whose parent is the main screen,
    // which is the area holding the focus. The result is null without a focused view or when the
    // focus lies outside the main screen.
    BaseView* focused = Engine().focusedView;
    for (BaseController* c = focused != nullptr ? focused->Controller() : nullptr; c != nullptr;
         c = c->Parent())
      if (c->Parent() == stack->Main()) return c;
    return nullptr;
  }
};

TEST_P(SwitchAreaTest, MovesToTheNextUsableArea) {
  const SwitchCase& c = GetParam();
  engine.factory.SetSetting(PlatformSetting::kScreenReader, c.screenReader);
  StartMain();
  // The first focusable controller inside the starting area; activating its view puts the focus in
  // that area.
  BaseController* start = AreaOf(c.from)->NextInTree(nullptr, IsFocusableController, nullptr);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->OwnOrNearestView()->Activate());
  ASSERT_EQ(FocusedArea(), AreaOf(c.from));
  EXPECT_TRUE(stack->SwitchFocusArea(c.direction));
  EXPECT_EQ(FocusedArea(), AreaOf(c.to));
}

// Without a screen reader, forward cycles menu, toolbar, content and back to menu, and backward
// runs the other way. With a screen reader the menu is skipped, so content and toolbar alternate
// both ways.
INSTANTIATE_TEST_SUITE_P(
    Directions, SwitchAreaTest,
    ::testing::Values(
        SwitchCase{"MenuForwardToToolbar", false, Area::kMenu, true, Area::kToolbar},
        SwitchCase{"MenuBackToContent", false, Area::kMenu, false, Area::kContent},
        SwitchCase{"ContentForwardToMenu", false, Area::kContent, true, Area::kMenu},
        SwitchCase{"ContentBackToToolbar", false, Area::kContent, false, Area::kToolbar},
        SwitchCase{"ToolbarForwardToContent", false, Area::kToolbar, true, Area::kContent},
        SwitchCase{"ToolbarBackToMenu", false, Area::kToolbar, false, Area::kMenu},
        SwitchCase{"ReaderContentForwardSkipsMenu", true, Area::kContent, true, Area::kToolbar},
        SwitchCase{"ReaderToolbarBackSkipsMenu", true, Area::kToolbar, false, Area::kContent},
        SwitchCase{"ReaderContentBackToToolbar", true, Area::kContent, false, Area::kToolbar},
        SwitchCase{"ReaderToolbarForwardToContent", true, Area::kToolbar, true, Area::kContent}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
