// The button command codes: their captions, where a press goes, the toolbar buttons that wait for
// the focused field, the toggle button's selection, and what a popup button prints.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "core/gom/TransLog.h"
#include "formengine/controllers/ButtonController.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/controllers/RecordingPrintPanel.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

// A container that records the commands its buttons give it.
class CommandContainer : public TestController, public ButtonContainer {
 public:
  // A panel named "bar" that holds every test button and the field.
  CommandContainer() : TestController("bar", Kind::kPanel) {}
  // Records each code and returns answer, so a test can make the container refuse a command.
  [[nodiscard, gnu::warn_unused_result]] bool DoCommand(int commandCode) override {
    commands.push_back(commandCode);
    return answer;
  }
  std::vector<int> commands;
  bool answer = true;
};

class ButtonCommandTest : public GomTreeTest {
 protected:
  // Points the model host seam at this fixture's host before any test body runs.
  void SetUp() override {
    GomTreeTest::SetUp();
    ComponentSeams().modelHost = &model;
  }
  void TearDown() override {
    // The transaction log is a single shared instance. It is reset before the base tree is torn
    // down so that one test's entries do not carry into the next.
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }
  // Adds a ButtonController with the given code to the bar and returns it.
  ButtonController& AddButton(int code) {
    return static_cast<ButtonController&>(
        *bar.AddChild(std::make_unique<ButtonController>(code), true));
  }

  EngineTestContext engine;
  ModelTestHost model;
  CommandContainer bar;
  // The field sits in the same container, so it can hold the focus while a bar button is pressed.
  TestController& field = bar.Add("field");
};

struct CommandCase {
  int code;
  std::optional<int> caption;  // the caption message; nothing: the script's caption
  bool waitsForField;          // the press goes on only when the focused field validates
};

class CommandTableTest : public ButtonCommandTest,
                         public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTableTest, TheCodeGivesItsCaptionAndGoesToTheContainer) {
  const CommandCase& c = GetParam();
  // The code alone gives the caption message. Codes without one take their caption from the
  // script.
  EXPECT_EQ(ButtonCaptionMessage(c.code),
            c.caption ? std::optional<MessageNumber>(*c.caption) : std::nullopt);
  ButtonController& button = AddButton(c.code);
  button.SetText("Eigen");
  ShowTree(bar);
  // The doubles render a caption message as "M" followed by its number. A code without one keeps
  // the text it was given, "Eigen".
  EXPECT_EQ(button.ViewText(), c.caption ? "M" + std::to_string(*c.caption) : "Eigen");
  EXPECT_TRUE(button.Activate(Activation::kClicked));
  EXPECT_EQ(bar.commands, std::vector<int>{c.code});

  // A focused field that refuses its edit stops only the toolbar's screen buttons.
  bar.commands.clear();
  // From here on the field holds the focus with an edit that it refuses.
  ASSERT_TRUE(field.View()->Activate());
  ControlOf(field)->SimulateUserEdit("fout");
  field.ownsInput = true;
  field.acceptAnswer = false;
  // A button that waits for the field fails the press and sends no command. Every other code still
  // reaches the container.
  EXPECT_EQ(button.Activate(Activation::kClicked), !c.waitsForField);
  EXPECT_EQ(bar.commands.empty(), c.waitsForField);
}

// Only 8, 512 and 16386 wait for the field. 32770 and 32771 have no caption message, and 64 and 65
// share caption 2524.
INSTANTIATE_TEST_SUITE_P(
    Codes, CommandTableTest,
    ::testing::Values(CommandCase{1, 2533, false}, CommandCase{2, 2531, false},
                      CommandCase{4, 2534, false}, CommandCase{8, 2529, true},
                      CommandCase{16, 2525, false}, CommandCase{32, 2526, false},
                      CommandCase{64, 2524, false}, CommandCase{65, 2524, false},
                      CommandCase{128, 2528, false}, CommandCase{512, 2532, true},
                      CommandCase{2048, 2523, false}, CommandCase{16384, 2521, false},
                      CommandCase{16385, 2522, false}, CommandCase{16386, 2530, true},
                      CommandCase{32768, 2527, false}, CommandCase{32770, std::nullopt, false},
                      CommandCase{32771, std::nullopt, false}, CommandCase{32774, 2520, false}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST_F(ButtonCommandTest, TheToolbarsPrintButtonStartsHiddenAndItsFileButtonShown) {
  ButtonController& print = AddButton(static_cast<int>(ButtonCommand::kPrint));
  ButtonController& files = AddButton(static_cast<int>(ButtonCommand::kFiles));
  ShowTree(bar);
  EXPECT_FALSE(print.View()->IsShown());
  EXPECT_TRUE(files.View()->IsShown());
  // After the flag is set, the button shows only through a state update. UpdateState's two
  // out-parameters are not checked here.
  print.SetShownFlag(true);
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  EXPECT_TRUE(print.UpdateState(hasData, &rowLabel));
  EXPECT_TRUE(print.View()->IsShown());
}

TEST_F(ButtonCommandTest, AToolbarButtonFollowsItsEnabledBinding) {
  ButtonController& files = AddButton(static_cast<int>(ButtonCommand::kFiles));
  // The member is not true at first, so the button starts disabled. Writing true and showing again
  // enables it.
  files.BindEnabledRef("aangever.bDone");
  ShowTree(bar);
  EXPECT_FALSE(files.View()->IsEnabledFlag());
  Write("aangever.bDone", GomValue::FromBool(true));
  ShowTree(bar);
  EXPECT_TRUE(files.View()->IsEnabledFlag());
}

TEST_F(ButtonCommandTest, AToggleButtonWorksWithoutAControlAndStaysOutOfTheContainer) {
  // The factory makes no control for a toggle button: the press still reaches the member.
  ButtonController& toggle = AddButton(static_cast<int>(ButtonCommand::kToggle));
  toggle.BindDataRef("aangever.bDone");
  ShowTree(bar);
  // No control is made, yet each press flips the member and sends no command to the container.
  EXPECT_EQ(toggle.View()->Control(), nullptr);
  EXPECT_TRUE(toggle.Activate(Activation::kClicked));
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(toggle.Activate(Activation::kClicked));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(bar.commands.empty()) << "a step button does not go to the container";
}

TEST_F(ButtonCommandTest, APlusButtonOnARefusedValueChangesNothing) {
  // The citizen number takes only nine characters: "1" is refused.
  ButtonController& plus = AddButton(static_cast<int>(ButtonCommand::kPlus));
  plus.BindDataRef("aangever.soFi.sNr");
  ShowTree(bar);
  // The refused write makes the press fail. The member stays empty and no activation reaches the
  // container.
  EXPECT_FALSE(plus.Activate(Activation::kClicked));
  EXPECT_TRUE(Read("aangever.soFi.sNr").IsEmpty());
  EXPECT_TRUE(bar.activations.empty());
}

TEST_F(ButtonCommandTest, OnlyAVisiblePopupButtonWithACaptionPrints) {
  ButtonController& popup = AddButton(static_cast<int>(ButtonCommand::kPopup));
  popup.SetText("Meer &details");
  popup.SetColumn(8);
  ButtonController& ok = AddButton(static_cast<int>(ButtonCommand::kOk));
  ok.SetText("OK");
  ButtonController& hidden = AddButton(static_cast<int>(ButtonCommand::kPopup));
  hidden.SetText("Weg");
  // Its visibility follows a member that is not true, so this button is hidden.
  hidden.BindVisibilityRef("aangever.bDone");
  // This one has no caption at all.
  ButtonController& empty = AddButton(static_cast<int>(ButtonCommand::kPopup));
  RecordingPrintPanel panel;
  // All four calls share these counters.
  int bound = 0;
  int filled = 0;
  EXPECT_TRUE(popup.RenderPrint(&panel, bound, filled));
  EXPECT_FALSE(ok.RenderPrint(&panel, bound, filled));
  EXPECT_FALSE(hidden.RenderPrint(&panel, bound, filled));
  EXPECT_FALSE(empty.RenderPrint(&panel, bound, filled));
  // Only the visible popup button with a caption prints. It lands at row 0, column 8, with its
  // caption as written, ampersand included.
  EXPECT_EQ(panel.Lines(), std::vector<std::string>{"0,8 text Meer &details|a0|w0|fill"});
}

}  // namespace
