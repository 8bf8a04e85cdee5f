// The toolbar (its buttons, columns and commands, the print and file marks, focus that wraps
// inside it) and the commit bar (which buttons a screen's flags give, and what each does).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/controllers/ButtonController.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

class BarTest : public ::testing::Test {
 protected:
  BarTest() { ComponentSeams().modelHost = &host; }

  // The screens', the application's and the factory's calls in one list.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls = engine.screens.calls;
    calls.insert(calls.end(), engine.application.calls.begin(), engine.application.calls.end());
    // Only the factory's help-or-calculator and main-window-closing calls are kept. The list is
    // grouped by source, screens first, then application, then factory, so its order is not the
    // order the calls happened in; the close case, for example, reads {"ConfirmExit",
    // "CloseMainWindow()"}.
    for (const std::string& line : engine.factory.Calls())
      if (line.starts_with("ShowHelpOrCalculator") || line.starts_with("CloseMainWindow"))
        calls.push_back(line);
    return calls;
  }
  // Returns the command codes of the bar's children in order, or an empty list when the bar has no
  // child list. The cast takes every child to be a ButtonController.
  static std::vector<int> Codes(const BaseController& bar) {
    std::vector<int> codes;
    if (bar.Children() != nullptr)
      for (const auto& child : *bar.Children())
        codes.push_back(static_cast<const ButtonController&>(*child).CommandCode());
    return codes;
  }
  // A field with the focus elsewhere on the screen, and its edit refused.
  void FocusField(bool refused) {
    ShowTree(screen);
    ASSERT_TRUE(field.View()->Activate());
    // Without a refusal the field only holds the focus. With one, it keeps a pending edit, owns
    // the input and refuses it, and error 1016 is queued against it; the refused cases expect to
    // see that message shown.
    if (!refused) return;
    ControlOf(field)->SimulateUserEdit("bad");
    field.ownsInput = true;
    field.acceptAnswer = false;
    engine.queue.QueueNumbered(MessageKind::kError, 1016, &field);
  }

  // The members are built in declaration order and the constructor body runs after them, so the
  // seam set there points at a live host.
  EngineTestContext engine;
  ModelTestHost host;
  TestController screen{"screen", Kind::kPanel};
  // Declared after screen, so screen exists when the field is added to it.
  TestController& field = screen.Add("field");
};

// --- the toolbar --------------------------------------------------------------------------------

TEST_F(BarTest, TheToolbarPlacesItsSixButtonsAlongItsCursor) {
  ToolbarController toolbar;
  toolbar.CreateView();
  struct Expected {
    int code;
    int column;
    std::string caption;
  };
  // Each button's code, its column on row 0 and its caption. The test doubles render a caption
  // message as "M" followed by its number.
  const std::vector<Expected> expected = {{4, 3, "M2534"},  {16386, 17, "M2530"},
                                          {1, 31, "M2533"}, {2, 53, "M2531"},
                                          {8, 65, "M2529"}, {512, 79, "M2532"}};
  // The children come in this order, and the focus test relies on it: close (4) is first and files
  // (512) is last.
  ASSERT_EQ(Codes(toolbar), (std::vector<int>{4, 16386, 1, 2, 8, 512}));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const BaseController& button = *(*toolbar.Children())[i];
    SCOPED_TRACE(expected[i].code);
    EXPECT_EQ(button.Column(), expected[i].column);
    EXPECT_EQ(button.Row(), 0);
    EXPECT_EQ(button.ViewText(), expected[i].caption);
    // The platform control sits at the same column, with the toolbar's own control as its parent.
    EXPECT_EQ(ControlOf(button)->Place().column, expected[i].column);
    EXPECT_EQ(ControlOf(button)->Place().parent, ControlOf(toolbar));
  }
  EXPECT_EQ(ControlOf(toolbar)->Kind(), "Toolbar");
}

TEST_F(BarTest, ThePrintButtonShowsOnlyOnceMarked) {
  ToolbarController toolbar;
  ShowTree(toolbar);
  // Freshly shown, print is not ready and files is. Marking print returns its button, with code 8,
  // but the button only becomes ready once the tree is shown again.
  EXPECT_FALSE(toolbar.IsButtonReady(ToolbarCommand::kPrint));
  EXPECT_TRUE(toolbar.IsButtonReady(ToolbarCommand::kFile));
  ButtonController* print = toolbar.MarkButton(ToolbarCommand::kPrint, true);
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->CommandCode(), 8);
  EXPECT_FALSE(toolbar.IsButtonReady(ToolbarCommand::kPrint));  // until the next state update
  ShowTree(toolbar);
  EXPECT_TRUE(toolbar.IsButtonReady(ToolbarCommand::kPrint));
  // Unmarking files works the same way: after the next show it is no longer ready and its control
  // is hidden.
  toolbar.MarkButton(ToolbarCommand::kFile, false);
  ShowTree(toolbar);
  EXPECT_FALSE(toolbar.IsButtonReady(ToolbarCommand::kFile));
  // MarkButton returns the button when unmarking too, so it can also be used just to reach the
  // button's control.
  EXPECT_FALSE(ControlOf(*toolbar.MarkButton(ToolbarCommand::kFile, false))->Shown());
}

TEST_F(BarTest, FocusWrapsInsideTheToolbar) {
  ToolbarController toolbar;
  ShowTree(toolbar);
  // With print unmarked, close is the first child and files the last.
  BaseController& close = *toolbar.FirstChild();
  BaseController& files = *toolbar.LastChild();
  ASSERT_TRUE(files.View()->Activate());
  // Moving forward from the last button wraps to the first, and the engine's focus moves with it.
  // Moving backward from the first wraps to the last.
  EXPECT_EQ(files.FocusForward(nullptr), &close);
  EXPECT_EQ(Engine().focusedView, close.View());
  EXPECT_EQ(close.FocusBackward(nullptr), &files);
}

// One toolbar command: its code, whether the focused field refuses its edit, the calls expected
// from Calls() and the message numbers expected to be shown.
struct ToolbarCase {
  const char* name;
  int code;
  bool inputRefused;
  std::vector<std::string> calls;
  std::vector<MessageNumber> shown;
};

class ToolbarCommandTest : public BarTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(ToolbarCommandTest, CarriesOutTheCommand) {
  const ToolbarCase& c = GetParam();
  // The help command passes this topic on as the text "1234".
  screen.SetHelpTopic(1234);
  FocusField(c.inputRefused);
  ToolbarController toolbar;
  ShowTree(toolbar);
  // Drops the factory calls made while showing, so only the command's own calls remain.
  engine.factory.ClearCalls();
  // DoCommand reports every code as handled, the unknown 999 included, which makes no call at all.
  EXPECT_TRUE(toolbar.DoCommand(c.code));
  EXPECT_EQ(Calls(), c.calls);
  EXPECT_EQ(engine.queue.shown, c.shown);
}

// The calculator and help differ only in their first argument and the topic text. Print (8), files
// (512) and settings (16386) are also run with a refused field. Each then makes no call, and only
// message 1016 is shown.
INSTANTIATE_TEST_SUITE_P(
    Commands, ToolbarCommandTest,
    ::testing::Values(
        ToolbarCase{"Calculator", 1, false, {"ShowHelpOrCalculator(0, \"\") -> 1"}, {}},
        ToolbarCase{
            "HelpOfTheFocusedField", 2, false, {"ShowHelpOrCalculator(1, \"1234\") -> 1"}, {}},
        ToolbarCase{"CloseProgram", 4, false, {"ConfirmExit", "CloseMainWindow()"}, {}},
        ToolbarCase{"Print", 8, false, {"OpenPopupScreen PRINT"}, {}},
        ToolbarCase{"PrintRefusedByTheField", 8, true, {}, {1016}},
        ToolbarCase{"Files", 512, false, {"OpenFileScreen"}, {}},
        ToolbarCase{"FilesRefusedByTheField", 512, true, {}, {1016}},
        ToolbarCase{"Settings", 16386, false, {"OpenPopupScreen SETTINGS"}, {}},
        ToolbarCase{"SettingsRefusedByTheField", 16386, true, {}, {1016}},
        ToolbarCase{"Unknown", 999, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The press goes through the print button's view. While the field refuses, the press fails,
// message 1016 shows and no screen opens. Once the field accepts, the same press opens the print
// popup.
TEST_F(BarTest, PressingAToolbarButtonAsksTheFocusedFieldFirst) {
  FocusField(true);
  ToolbarController toolbar;
  // Marked before the show, so print is visible once the tree is shown.
  toolbar.MarkButton(ToolbarCommand::kPrint, true);
  ShowTree(toolbar);
  BaseView& print = *toolbar.MarkButton(ToolbarCommand::kPrint, true)->View();
  EXPECT_FALSE(print.ConfirmQueuedMessages());
  EXPECT_EQ(engine.queue.shown, (std::vector<MessageNumber>{1016}));
  EXPECT_TRUE(engine.screens.calls.empty());
  field.acceptAnswer = true;
  EXPECT_TRUE(print.ConfirmQueuedMessages());
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"OpenPopupScreen PRINT"}));
}

// --- the commit bar -----------------------------------------------------------------------------

struct CommitCase {
  const char* name;
  // The screen's flag word that Build reads.
  int flags;
  // Whether the bar's screen is the main screen or a popup.
  bool onMainScreen;
  // Whether the screens' history has an older entry and a newer one.
  bool older;
  bool newer;
  std::vector<int> codes;
};

class CommitChoiceTest : public BarTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitChoiceTest, BuildsTheButtonsTheFlagsAskFor) {
  const CommitCase& c = GetParam();
  TestController mainScreen{"main", Kind::kNone};
  TestController popup{"popup", Kind::kNone};
  // The screens double supplies the main screen, the current screen and the history. The bar is
  // made for the current screen.
  engine.screens.main = &mainScreen;
  engine.screens.current = c.onMainScreen ? &mainScreen : &popup;
  engine.screens.older = c.older;
  engine.screens.newer = c.newer;
  CommitController bar(engine.screens.current);
  bar.Build(c.flags);
  EXPECT_EQ(Codes(bar), c.codes);
  // The bar keeps the flag word as given and the screen it was made for.
  EXPECT_EQ(bar.ScreenFlagWord(), c.flags);
  EXPECT_EQ(bar.Screen(), engine.screens.current);
}

// At most one closing button comes out. Next (64 on the main screen, 65 on a popup) wins over
// close (32), close over sign (32768), and sign over send (128). OK (16) appears when none of
// these is asked for, and 0x1010 still gives only OK. Cancel (2048) appears only on a popup, and
// back (16385) and forward (16384) follow the history. The order is cancel, back, forward, then
// the closing button.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommitChoiceTest,
    ::testing::Values(
        CommitCase{"NoClosingFlagGivesOk", 0, true, false, false, {16}},
        CommitCase{"OkWithOtherFlagsSet", 0x1010, false, false, false, {16}},
        CommitCase{"NextOnTheMainScreen", 0x40, true, false, false, {64}},
        CommitCase{"NextOnAPopup", 0x40, false, false, false, {65}},
        CommitCase{"NextBeatsClose", 0x60, true, false, false, {64}},
        CommitCase{"Close", 0x20, true, false, false, {32}},
        CommitCase{"CloseBeatsSign", 0x8020, true, false, false, {32}},
        CommitCase{"SignBeatsSend", 0x8080, true, false, false, {32768}},
        CommitCase{"Send", 0x80, false, false, false, {128}},
        CommitCase{"CancelOnAPopup", 0x800, false, false, false, {2048, 16}},
        CommitCase{"NoCancelOnTheMainScreen", 0x800, true, false, false, {16}},
        CommitCase{"HistoryBackThenForward", 0x40, true, true, true, {16385, 16384, 64}},
        CommitCase{"OnlyANewerEntry", 0, true, false, true, {16384, 16}},
        CommitCase{"Everything", 0x8840, false, true, true, {2048, 16385, 16384, 65}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarTest, ABuildReplacesTheOldButtonsAndMakesTheControls) {
  // A bar can be made and built without a screen.
  CommitController bar(nullptr);
  bar.Build(0x20);
  const RecordingPlatformControl* oldButton = ControlOf(*bar.FirstChild());
  ASSERT_NE(oldButton, nullptr);
  EXPECT_EQ(ControlOf(bar)->Kind(), "CommitBar");
  // Rebuilding with send (0x80) destroys the old close button's control. It puts a new button,
  // captioned with message 2528, under the bar's control.
  bar.Build(0x80);
  EXPECT_EQ(Codes(bar), (std::vector<int>{128}));
  EXPECT_TRUE(oldButton->Destroyed());
  EXPECT_EQ(ControlOf(*bar.FirstChild())->Place().parent, ControlOf(bar));
  EXPECT_EQ(bar.FirstChild()->ViewText(), "M2528");
}

// The next screen asking for the buttons the bar holds: they stay, started afresh as new ones,
// unless one of them holds the focus (the toolkit's focus would stay on it, outside the content).
struct KeepCase {
  const char* name;
  // The flags of the second build; 0x20 asks again for the close button the first build made.
  int nextFlags;
  bool focusButton;
  bool kept;
};

class CommitKeepTest : public BarTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(CommitKeepTest, KeepsTheSameButtonsOnlyWhenNoneHoldsTheFocus) {
  const KeepCase& c = GetParam();
  CommitController bar(nullptr);
  bar.Build(0x20);
  BaseController& button = *bar.FirstChild();
  RecordingPlatformControl* old = ControlOf(button);
  ASSERT_NE(old, nullptr);
  // Disabled so the checks below can show that a kept button is reset to enabled, as a new one
  // would be.
  button.View()->Disable();
  if (c.focusButton) {
    button.View()->Focus();
  } else {
    // The field takes the focus instead, so no button holds it.
    FocusField(false);
  }
  // Remembered to show that keeping the buttons leaves the focus where it was.
  BaseView* focusedBefore = BaseView::FocusedView();

  bar.Build(c.nextFlags);
  // A kept button keeps its platform control. Otherwise the old control is destroyed and a new one
  // is made in its place.
  EXPECT_EQ(old->Destroyed(), !c.kept);
  ASSERT_NE(bar.FirstChild(), nullptr);
  RecordingPlatformControl* now = ControlOf(*bar.FirstChild());
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now == old, c.kept);
  EXPECT_EQ(now->Place().parent, ControlOf(bar));
  EXPECT_TRUE(now->Enabled()) << "as a new button";
  EXPECT_TRUE(bar.FirstChild()->View()->IsEnabledFlag());
  EXPECT_TRUE(bar.FirstChild()->View()->IsContentPending()) << "its text comes at its next show";
  // 0x20 yields close (32) and 0x80 yields send (128).
  EXPECT_EQ(Codes(bar), (std::vector<int>{c.nextFlags == 0x20 ? 32 : 128}));
  if (c.kept) {
    EXPECT_EQ(BaseView::FocusedView(), focusedBefore) << "the focus is not moved";
  }
}

INSTANTIATE_TEST_SUITE_P(Keeping, CommitKeepTest,
                         ::testing::Values(KeepCase{"SameButtonsFocusElsewhere", 0x20, false, true},
                                           KeepCase{"SameButtonsOneFocused", 0x20, true, false},
                                           KeepCase{"OtherButtons", 0x80, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommitCommandCase {
  const char* name;
  int code;
  std::vector<std::string> calls;
};

class CommitCommandTest : public BarTest,
                          public ::testing::WithParamInterface<CommitCommandCase> {};

// The bar is made without a screen, yet each command reaches the screens double. DoCommand reports
// true even for the unknown code 3, which makes no call.
TEST_P(CommitCommandTest, GoesToTheCurrentScreen) {
  const CommitCommandCase& c = GetParam();
  CommitController bar(nullptr);
  EXPECT_TRUE(bar.DoCommand(c.code));
  EXPECT_EQ(Calls(), c.calls);
}

// OK accepts. Close confirms the exit and then closes the main window. Next, send and sign all run
// the default action. Cancel cancels, and forward and back move through the history.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommitCommandTest,
    ::testing::Values(CommitCommandCase{"Ok", 16, {"Accept"}},
                      CommitCommandCase{
                          "CloseTheProgram", 32, {"ConfirmExit", "CloseMainWindow()"}},
                      CommitCommandCase{"NextOnTheMainScreen", 64, {"DefaultAction"}},
                      CommitCommandCase{"Next", 65, {"DefaultAction"}},
                      CommitCommandCase{"Send", 128, {"DefaultAction"}},
                      CommitCommandCase{"Sign", 32768, {"DefaultAction"}},
                      CommitCommandCase{"Cancel", 2048, {"Cancel"}},
                      CommitCommandCase{"Forward", 16384, {"HistoryForward"}},
                      CommitCommandCase{"Back", 16385, {"HistoryBack"}},
                      CommitCommandCase{"Unknown", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a popup, 0x800 builds cancel and then OK. The calls come in button order.
TEST_F(BarTest, PressingACommitButtonRunsItsCommand) {
  TestController mainScreen{"main", Kind::kNone};
  TestController popup{"popup", Kind::kNone};
  engine.screens.main = &mainScreen;
  engine.screens.current = &popup;
  CommitController bar(&popup);
  bar.Build(0x800);
  engine.screens.cancelAnswer = false;  // the screen refuses: the press is still taken
  for (const auto& button : *bar.Children()) EXPECT_TRUE(button->View()->ConfirmQueuedMessages());
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"Cancel", "Accept"}));
}

}  // namespace
