// A print on the program's real screens: the run opens its progress screen above the current one
// and closes it again, so that the screens are as the print found them: the same screens open,
// the one below enabled and focused again, and no dialog driven after it ended.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/iface/IfaceSeams.h"
#include "formengine/ProgramFormEngineHost.h"
#include "formengine/print/PrintRun.h"
#include "formengine/screens/PopupController.h"
#include "formengine/send/ProgressScreen.h"
#include "tests/formengine/print/PrintTestSupport.h"
#include "tests/formengine/screens/ScreenTestSupport.h"
#include "tests/support/RecordingPlatformControl.h"

namespace {

using Lines = std::vector<std::string>;

class PrintScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Print loads its script by this name through the runner, whose LoadScript finds only the
    // map's entries; the text itself is never read, since ParseScript ignores it and runs parse
    // instead.
    runner.scripts["aangifte.PRT"] = "script";
    // By default each parse builds one printed line; tests that need to watch the run or make it
    // fail replace parse.
    runner.parse = [](PrintController& area) { return PrintOneSection(area); };
  }

  // Adds one label at row 0, column 0 to the area's panel and returns what the area's Finish
  // reports, which becomes the result of the parse.
  static bool PrintOneSection(PrintController& area) {
    area.Panel()->AddChild(std::make_unique<PrintLabel>("regel", 0, 0), true);
    return area.Finish();
  }

  bool Print(std::string_view outputName, bool progressOption) {
    // An empty outputName sends the run to the printer and any other name to that text file;
    // progressOption is passed through unchanged.
    return PrintWithScript(runner, "aangifte.PRT", false, outputName, progressOption);
  }

  // The controls of one kind made so far, oldest first.
  std::vector<const RecordingPlatformControl*> ControlsOf(std::string_view kind) const {
    std::vector<const RecordingPlatformControl*> controls;
    // Control ids run from 1 up to ControlCount inclusive and null entries are skipped; the list
    // includes dialogs already destroyed, as the per-print count in the parameterized test
    // expects.
    for (std::size_t id = 1; id <= engine.factory.ControlCount(); ++id) {
      const RecordingPlatformControl* control = engine.factory.Control(static_cast<int>(id));
      if (control != nullptr && control->Kind() == kind) controls.push_back(control);
    }
    return controls;
  }
  std::vector<const RecordingPlatformControl*> ProgressDialogs() const {
    return ControlsOf("ProgressDialog");
  }

  // The screens are as before the print: only the main screen, enabled, its input focused again,
  // every progress dialog ended once and none driven afterwards.
  void ExpectScreensAsFound(const MainController& main, const BaseView* focus) {
    // Depth 1 with main current means the progress screen was popped and nothing else was left on
    // the stack.
    EXPECT_EQ(stack->Depth(), 1u);
    EXPECT_EQ(stack->CurrentScreen(), &main);
    EXPECT_TRUE(main.View()->IsEnabledFlag()) << "the main screen is enabled again";
    EXPECT_EQ(Engine().focusedView, focus) << "the focus came back";
    // Counts calls the recording factory saw on controls after their Destroy; any such call means
    // a dialog was driven after it ended.
    EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
    for (const RecordingPlatformControl* dialog : ProgressDialogs())
      EXPECT_TRUE(dialog->Destroyed()) << "#" << dialog->Id();
    // The run also has to clear the seam's progress dialog pointer, so nothing later finds the
    // ended dialog through it.
    EXPECT_EQ(IfaceSeams().progressDialog, nullptr);
  }

  // The main screen with the focus on its input; that input's view.
  BaseView* StartFocused(MainController*& main) {
    // When the main screen has no content input this returns nullptr with main still set; callers
    // assert only on main.
    main = &StartMain();
    BaseController* input = ContentInput();
    EXPECT_NE(input, nullptr);
    if (input == nullptr) return nullptr;
    BaseView* view = input->OwnOrNearestView();
    EXPECT_TRUE(view->Activate());
    EXPECT_EQ(Engine().focusedView, view);
    return view;
  }

  // The lookup answers no value for any name. Members are built in declaration order, so host
  // exists before scopedHost installs it and outlives scopedHost, whose destructor restores the
  // previous seam.
  ProgramFormEngineHost host{[](std::string_view) { return std::optional<std::string>(); }};
  ScopedFormEngineHost scopedHost{host};
  ScriptedRunner runner;
};

struct PrintScreenCase {
  std::string_view name;
  std::string_view outputName;  // empty: on the printer
  bool progressOption;
};

// Lets gtest show a case by its name in failure messages.
void PrintTo(const PrintScreenCase& c, std::ostream* out) { *out << c.name; }

class PrintLeavesTheScreensTest : public PrintScreenTest,
                                  public ::testing::WithParamInterface<PrintScreenCase> {};

TEST_P(PrintLeavesTheScreensTest, TwoPrintsLeaveTheScreensAsTheyFoundThem) {
  const PrintScreenCase& c = GetParam();
  MainController* main = nullptr;
  BaseView* focus = StartFocused(main);
  ASSERT_NE(main, nullptr);
  // Set by the parse below, the only point at which the progress screen is open; these starting
  // values make both checks fail if the parse never runs.
  int depthDuringRun = 0;
  bool mainEnabledDuringRun = true;
  runner.parse = [&](PrintController& area) {
    depthDuringRun = static_cast<int>(stack->Depth());
    mainEnabledDuringRun = main->View()->IsEnabledFlag();
    return PrintOneSection(area);
  };
  // Printing twice shows the first run left nothing behind, such as a stale dialog or a disabled
  // screen, that disturbs the second.
  for (int print = 1; print <= 2; ++print) {
    SCOPED_TRACE("print " + std::to_string(print));
    EXPECT_TRUE(Print(c.outputName, c.progressOption));
    EXPECT_EQ(depthDuringRun, 2) << "the progress screen was on top while it ran";
    EXPECT_FALSE(mainEnabledDuringRun);
    ExpectScreensAsFound(*main, focus);
    // Each print adds exactly one progress dialog: 1 after the first print, 2 after the second,
    // both destroyed.
    EXPECT_EQ(ProgressDialogs().size(), static_cast<std::size_t>(print));
  }
  // No message was queued for the user in either print.
  EXPECT_TRUE(engine.queue.shown.empty());
}

// Covers the printer and a text file, each with and without the progress option; the last argument
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Prints, PrintLeavesTheScreensTest,
    ::testing::Values(PrintScreenCase{"OnThePrinter", "", false},
                      PrintScreenCase{"OnThePrinterClosingTheProgressFirst", "", true},
                      PrintScreenCase{"ToATextFile", "aangifte.txt", false},
                      PrintScreenCase{"ToATextFileWithTheProgressOption", "aangifte.txt", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintScreenTest, TheProgressScreenClosesBeforeThePreviewShows) {
  MainController* main = nullptr;
  BaseView* focus = StartFocused(main);
  ASSERT_NE(main, nullptr);
  // Clearing the log keeps only this print's calls, so the Destroy and Show found below belong to
  // it.
  engine.factory.ClearCalls();
  EXPECT_TRUE(Print("", true));
  const Lines calls = engine.factory.Calls();
  const std::vector<const RecordingPlatformControl*> dialogs = ProgressDialogs();
  const std::vector<const RecordingPlatformControl*> prints = ControlsOf("Print");
  ASSERT_EQ(dialogs.size(), 1u);
  ASSERT_EQ(prints.size(), 1u);
  // The factory logs a call as "#<id>.<Method>()", so these strings match the dialog's end and the
  // Print control's showing exactly.
  const std::string destroy = "#" + std::to_string(dialogs[0]->Id()) + ".Destroy()";
  const std::string show = "#" + std::to_string(prints[0]->Id()) + ".Show()";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), destroy), 1) << "ended once";
  const auto destroyed = std::find(calls.begin(), calls.end(), destroy);
  const auto preview = std::find(calls.begin(), calls.end(), show);
  ASSERT_NE(destroyed, calls.end());
  ASSERT_NE(preview, calls.end());
  // Both iterators point into the same log, so comparing them orders the calls: the dialog is
  // destroyed before the preview shows.
  EXPECT_LT(destroyed, preview);
  ExpectScreensAsFound(*main, focus);
}

TEST_F(PrintScreenTest, APrintWhoseScriptFailsAlsoClosesItsProgressScreen) {
  MainController* main = nullptr;
  BaseView* focus = StartFocused(main);
  ASSERT_NE(main, nullptr);
  // A parse that fails before adding anything makes the whole run fail.
  runner.parse = [](PrintController&) { return false; };
  EXPECT_FALSE(Print("aangifte.txt", false));
  // Exactly one message, 16119, is queued, and the screens still come back as found.
  EXPECT_EQ(engine.queue.shown, std::vector<MessageNumber>{16119_msg});
  ExpectScreensAsFound(*main, focus);
}

TEST_F(PrintScreenTest, APrintThatCannotStartAlsoClosesItsProgressScreen) {
  MainController* main = nullptr;
  BaseView* focus = StartFocused(main);
  ASSERT_NE(main, nullptr);
  // Makes the factory fail BeginPrintJob, so the printer run stops before it prints and queues
  // message 16217.
  engine.factory.ScriptFailure("BeginPrintJob", 2);
  EXPECT_FALSE(Print("", false));
  EXPECT_EQ(engine.queue.shown, std::vector<MessageNumber>{16217_msg});
  ExpectScreensAsFound(*main, focus);
}

TEST_F(PrintScreenTest, APrintFromAPopupClosesOnlyItsOwnScreen) {
  MainController& main = StartMain();
  // With a popup above main the stack has depth 2 before the print, and the same depth is expected
  // afterwards.
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  ScreenController* popup = stack->Current();
  EXPECT_TRUE(Print("aangifte.txt", true));
  EXPECT_EQ(stack->Depth(), 2u);
  EXPECT_EQ(stack->CurrentScreen(), popup);
  EXPECT_TRUE(popup->View()->IsEnabledFlag());
  // Main stays disabled because the popup is still open above it; only the popup, the screen below
  // the progress screen, is enabled again.
  EXPECT_FALSE(main.View()->IsEnabledFlag()) << "the popup still holds the main screen";
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
}

// The popup that asked for the print goes out of sight as the print starts and stays so: its
// accept closes it afterwards, and the progress screen's close must not show it again for a
// moment (nor at all while the program is ended from outside meanwhile).
TEST_F(PrintScreenTest, APrintFromAPopupKeepsThePopupOutOfSightUntilItCloses) {
  StartMain();
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  ScreenController* popup = stack->Current();
  // The popup's platform window is a recording control, so its Show and Hide calls appear in the
  // factory's log under its id.
  const auto* window = dynamic_cast<const RecordingPlatformControl*>(popup->View()->Control());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(popup->View()->IsShown());
  engine.factory.ClearCalls();
  EXPECT_TRUE(Print("", true));
  const std::string id = "#" + std::to_string(window->Id()) + ".";
  std::vector<std::string> calls;
  // Keeps only this window's Show and Hide calls; a single Hide means the progress screen's close
  // did not show the popup again, even briefly.
  for (const std::string& call : engine.factory.Calls())
    if (call.starts_with(id + "Show") || call.starts_with(id + "Hide")) calls.push_back(call);
  EXPECT_EQ(calls, Lines{id + "Hide()"});
  EXPECT_FALSE(popup->View()->IsShown());
  EXPECT_EQ(stack->CurrentScreen(), popup) << "the popup's accept closes it, not the print";
  EXPECT_TRUE(popup->View()->IsEnabledFlag());
}

TEST_F(PrintScreenTest, AProgressScreenTheUserClosedIsNotClosedAgainNorItsDialogDriven) {
  MainController& main = StartMain();
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  ScreenController* popup = stack->Current();
  // Cancel pops the progress dialog's screen while the run is still going; the run then prints two
  // sections and, when it closes its progress screen, must leave the popup, which is now current,
  // open.
  runner.parse = [&](PrintController& area) {
    // The user closes the progress dialog halfway: its screen goes with it.
    EXPECT_NE(dynamic_cast<ProgressDialogController*>(stack->Current()), nullptr);
    EXPECT_TRUE(stack->Cancel());
    return PrintOneSection(area) && PrintOneSection(area);
  };
  EXPECT_TRUE(Print("aangifte.txt", true));
  // Depth 2 is main and popup: the progress screen was popped once, by Cancel, and not a second
  // time by the run.
  EXPECT_EQ(stack->Depth(), 2u) << "the popup below stays open";
  EXPECT_EQ(stack->CurrentScreen(), popup);
  EXPECT_FALSE(main.View()->IsEnabledFlag());
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
  const std::vector<const RecordingPlatformControl*> dialogs = ProgressDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  // The one dialog is destroyed and UseAfterDestroy stayed 0, so the run did not drive it after
  // the user closed it.
  EXPECT_TRUE(dialogs[0]->Destroyed());
}

// --- the progress screen of a long run (the print's and the send's) ------------------------------

TEST_F(PrintScreenTest, AProgressScreenIsClosedOnceAndOnlyWhenItOpened) {
  MainController* main = nullptr;
  BaseView* focus = StartFocused(main);
  ASSERT_NE(main, nullptr);
  ProgressScreen progress;
  // Close before Open returns false and leaves the stack untouched.
  EXPECT_FALSE(progress.Close()) << "never opened: nothing to close";
  ASSERT_TRUE(progress.Open());
  // Open pushes the progress screen above main and disables main.
  EXPECT_EQ(stack->Depth(), 2u);
  EXPECT_FALSE(main->View()->IsEnabledFlag());
  EXPECT_TRUE(progress.Close());
  // A second Close finds nothing of its own left to close and returns false.
  EXPECT_FALSE(progress.Close()) << "closed once";
  ExpectScreensAsFound(*main, focus);
}

TEST_F(PrintScreenTest, AProgressScreenThatIsNoLongerCurrentIsLeftAlone) {
  StartMain();
  ProgressScreen progress;
  ASSERT_TRUE(progress.Open());
  // Cancel pops the progress screen as a user close would; the popup opened next takes its place
  // at the top.
  EXPECT_TRUE(stack->Cancel());  // the user closed it
  ASSERT_TRUE(stack->OpenPopupScreen("POP", {}));
  ScreenController* popup = stack->Current();
  // Close returns false and pops nothing, because its screen is no longer the current one.
  EXPECT_FALSE(progress.Close());
  EXPECT_EQ(stack->CurrentScreen(), popup) << "the popup it never opened stays";
  EXPECT_EQ(stack->Depth(), 2u);
}

TEST_F(PrintScreenTest, WithoutAScreenStackNoProgressScreenOpens) {
  // With no screen stack installed Open fails, and Close then has nothing to close.
  Engine().screens = nullptr;
  ProgressScreen progress;
  EXPECT_FALSE(progress.Open());
  EXPECT_FALSE(progress.Close());
}

}  // namespace
