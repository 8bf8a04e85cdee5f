// The stack of open screens: its order and the layout pen's parent, popups whose transactions
// nest in the main screen's, accepting and cancelling them, and the focus that returns when one
// closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formengine/screens/PopupController.h"
#include "tests/formengine/screens/ScreenTestSupport.h"

namespace {

// Adds two lookups to the shared screen fixture. The tests below read them after each change to
// the stack.
class ScreenStackTest : public ScreenTest {
 protected:
  // The dynamic_cast yields null when the top screen is not a PopupController, so tests assert on
  // the result before using it.
  PopupController* Popup() { return dynamic_cast<PopupController*>(stack->Current()); }
  // This is the parent control under which the recording factory places newly built views.
  // Comparing it with the top screen's window shows whether layout follows the stack.
  PlatformControl* PenParent() { return engine.factory.PenState().Placement().parent; }
};

// With only the main screen, the depth is 1. Pushing the popup raises the depth to 2, disables the
// main view, and moves the pen parent and the current scope to the popup. Cancel reverses each of
// these steps.
TEST_F(ScreenStackTest, APopupGoesOnTopAndTheLayoutPenFollowsTheCurrentScreen) {
  MainController& main = StartMain();
  // Kept before the popup opens so that, after Cancel, the pen parent can be compared with this
  // same window.
  PlatformControl* mainWindow = main.View()->Control();
  ASSERT_NE(mainWindow, nullptr);
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(stack->MainScreen(), &main);
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  PopupController* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(stack->Depth(), 2u);
  EXPECT_EQ(stack->Below(popup), &main);
  EXPECT_EQ(stack->CurrentScreen(), popup);
  EXPECT_EQ(stack->MainScreen(), &main);
  // While the popup is on top, views built through the pen land inside the popup's window, not
  // under the main window.
  EXPECT_EQ(PenParent(), popup->View()->Control());
  EXPECT_FALSE(main.View()->IsEnabledFlag()) << "the screen below is disabled";
  EXPECT_EQ(stack->ContentScreenName(), "POP");
  // The engine's current scope follows the top screen's content: the popup's here, and the main
  // screen's again after the cancel.
  EXPECT_EQ(Engine().currentScope, &popup->Content()->Scope());
  // Nothing was written in the popup and no answer is queued, yet the cancel succeeds and pops it.
  EXPECT_TRUE(popup->Cancel());
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(stack->CurrentScreen(), &main);
  EXPECT_EQ(PenParent(), mainWindow);
  EXPECT_TRUE(main.View()->IsEnabledFlag());
  EXPECT_EQ(Engine().currentScope, &main.Content()->Scope());
}

// SetUp registers no archive entry named ONBEKEND, so the load fails. The stack must then undo the
// push completely: depth, enabled main view and busy level.
TEST_F(ScreenStackTest, APopupThatCannotLoadIsClosedAgain) {
  MainController& main = StartMain();
  EXPECT_FALSE(stack->OpenPopupScreen("ONBEKEND", {}));
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(stack->CurrentScreen(), &main);
  EXPECT_TRUE(main.View()->IsEnabledFlag());
  EXPECT_EQ(engine.factory.BusyLevel(), 0) << "the busy cursor is off again";
}

TEST_F(ScreenStackTest, AcceptingAPopupCommitsIntoTheMainScreensFrame) {
  MainController& main = StartMain();
  // Opens the outer frame that the popup's transaction nests in. The clear that follows drops this
  // call, so TransactionCalls lists only what the popup does: its own Begin and the Commit on
  // accept.
  main.BeginTransaction("EEN");
  application.calls.clear();
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  EXPECT_TRUE(stack->Accept());
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{"BeginTransaction POP", "CommitTransaction"}));
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jan");
  // The change now belongs to the main screen's frame: leaving it asks.
  EXPECT_TRUE(ScreenTransaction::StoredMemberChanged());
  // Rolling back the outer frame empties the value again. This shows the popup's commit went into
  // the main screen's frame and no further.
  main.RollbackTransaction();
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
}

// One answer is queued per Cancel. The kCancel answer refuses the discard, so Cancel returns false
// and the depth stays at 2. The kOk answer lets the second Cancel pop the popup and drop the
// write.
TEST_F(ScreenStackTest, CancellingAChangedPopupAsksAndOnlyOkDiscards) {
  StartMain();
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  engine.queue.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(stack->Cancel());
  EXPECT_EQ(stack->Depth(), 2u);
  EXPECT_TRUE(Popup()->View()->IsEnabledFlag()) << "a refused cancel enables the popup again";
  engine.queue.answers = {MessageAnswer::kOk};
  EXPECT_TRUE(stack->Cancel());
  EXPECT_EQ(stack->Depth(), 1u);
  // The same question is recorded once for each Cancel, so a refused cancel does not stop the next
  // one from asking.
  EXPECT_EQ(engine.queue.questions, (std::vector<std::string>{"2402/2/3", "2402/2/3"}));
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
}

// The name field becomes the test name suffix, screen is the archive entry to open, and kept says
// whether the accepted write survives.
struct NoSaveCase {
  const char* name;
  const char* screen;
  bool kept;
};

class NoSavePopupTest : public ScreenStackTest, public ::testing::WithParamInterface<NoSaveCase> {};

// Accepting a nosave popup rolls the change back for SETTINGS and PRINT but commits it for NOSAVE,
// and in every case it asks no question.
TEST_P(NoSavePopupTest, AcceptDiscardsOnlyForPrintAndSettings) {
  const NoSaveCase& c = GetParam();
  StartMain();
  ASSERT_TRUE(stack->OpenPopupScreen(c.screen, {}));
  PopupController* popup = Popup();
  // SetUp gives all three entries the same nosave script, so the different outcomes depend on the
  // screen name alone.
  EXPECT_EQ(popup->ScreenFlags() & kScreenFlagNoSave, kScreenFlagNoSave);
  Write("aangever.sNaam", GomValue::FromText("Jan"));
  // Cleared after opening, so the popup's own BeginTransaction is dropped and TransactionCalls
  // holds only the single call that Accept makes.
  application.calls.clear();
  EXPECT_TRUE(stack->Accept());
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(TransactionCalls(),
            (std::vector<std::string>{c.kept ? "CommitTransaction" : "RollbackTransaction"}));
  EXPECT_EQ(Read("aangever.sNaam").IsEmpty(), !c.kept);
  EXPECT_TRUE(engine.queue.questions.empty()) << "accepting asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, NoSavePopupTest,
                         ::testing::Values(NoSaveCase{"Settings", "SETTINGS", false},
                                           NoSaveCase{"Print", "PRINT", false},
                                           NoSaveCase{"OtherPopup", "NOSAVE", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenStackTest, ClosingAPopupReturnsTheFocusToTheViewThatHadIt) {
  StartMain();
  // ContentInput returns the main screen's first focusable, non-hidden input. Activating its view
  // gives it the focus that the popup then takes.
  BaseController* input = ContentInput();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(input->OwnOrNearestView()->Activate());
  BaseView* before = Engine().focusedView;
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  EXPECT_NE(Engine().focusedView, before) << "the popup takes the focus";
  EXPECT_TRUE(stack->Accept());
  EXPECT_EQ(Engine().focusedView, before);
}

// The view that had the focus is destroyed while the popup is open. Accept must then close the
// popup without touching that view, which the factory's UseAfterDestroy count of 0 confirms.
TEST_F(ScreenStackTest, AViewThatWentIsNotGivenTheFocusBack) {
  MainController& main = StartMain();
  BaseController* input = ContentInput();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(input->OwnOrNearestView()->Activate());
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  // The main screen's content goes while the popup is open.
  main.Content()->Panel()->DeleteChildren();
  EXPECT_TRUE(stack->Accept());
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
}

TEST_F(ScreenStackTest, TheProgressDialogAndTheDirectoryDialogAreScreens) {
  MainController& main = StartMain();
  ASSERT_TRUE(stack->OpenProgressScreen());
  EXPECT_NE(dynamic_cast<ProgressDialogController*>(stack->Current()), nullptr);
  // A progress dialog moves the pen parent to its own window, just as a popup does.
  EXPECT_EQ(PenParent(), stack->Current()->View()->Control());
  EXPECT_TRUE(stack->Cancel());
  EXPECT_EQ(stack->CurrentScreen(), &main);
  ASSERT_TRUE(stack->ChooseDirectory("/home/u/"));
  EXPECT_NE(dynamic_cast<DirectoryDialogController*>(stack->Current()), nullptr);
  // What the dialog holds when it closes is the folder the user chose.
  ASSERT_NE(ControlOf(*stack->Current()), nullptr);
  // The text set on the dialog's control is what CurrentScreenText reports while the dialog is the
  // current screen.
  ControlOf(*stack->Current())->SetText("/home/u/Documenten/");
  EXPECT_EQ(stack->CurrentScreenText(), "/home/u/Documenten/");
  EXPECT_TRUE(stack->Accept());
  EXPECT_EQ(stack->CurrentScreen(), &main);
}

// The file manager is pushed and cancelled within the one OpenFileManagerScreen call, which still
// returns true. Afterwards the main screen is current, enabled and alone on the stack.
TEST_F(ScreenStackTest, TheFileManagerRunsAsAScreenAndClosesItself) {
  MainController& main = StartMain();
  // Cleared so that any call the file manager makes to the application would show up in the final
  // check.
  application.calls.clear();
  // The user closes the dialog without choosing: the screen cancels and is gone.
  EXPECT_TRUE(stack->OpenFileManagerScreen("/home/u/verzoek.xrd"));
  EXPECT_EQ(stack->CurrentScreen(), &main);
  EXPECT_EQ(stack->Depth(), 1u);
  EXPECT_TRUE(main.View()->IsEnabledFlag());
  EXPECT_TRUE(application.calls.empty()) << "nothing was loaded, nothing refreshed";
}

TEST_F(ScreenStackTest, TheToolbarsButtonsAreMarkedThroughTheStack) {
  StartMain();
  // Each mark is followed by UpdateScreenState on the main screen before readiness is read. A mark
  // of 1 makes the button ready and 0 makes it not ready.
  stack->MarkToolbarButton(ToolbarCommand::kPrint, 1);
  stack->Main()->UpdateScreenState();
  EXPECT_TRUE(stack->IsToolbarButtonReady(ToolbarCommand::kPrint));
  stack->MarkToolbarButton(ToolbarCommand::kPrint, 0);
  stack->Main()->UpdateScreenState();
  EXPECT_FALSE(stack->IsToolbarButtonReady(ToolbarCommand::kPrint));
}

TEST_F(ScreenStackTest, TheStackRegistersWhileItLives) {
  // The value registered before this stack exists, which the stack must put back when it is
  // destroyed.
  ScreenStack* before = Engine().screens;
  {
    ProgramScreenStack screens(archive);
    EXPECT_EQ(Engine().screens, &screens);
    EXPECT_EQ(screens.CurrentScreen(), nullptr);
    // With no screen there is nothing to accept, yet leaving needs no confirmation.
    EXPECT_FALSE(screens.Accept());
    EXPECT_TRUE(screens.ConfirmLeave());
  }
  EXPECT_EQ(Engine().screens, before);
}

}  // namespace
