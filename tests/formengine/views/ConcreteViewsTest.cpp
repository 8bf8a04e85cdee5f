// The concrete views: which factory operation each asks for its control and with which values,
// and how the choice views show the bound member.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/components/ComponentSeams.h"
#include "core/gom/TransLog.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/DisplayControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/views/AreaViews.h"
#include "formengine/views/ChoiceViews.h"
#include "formengine/views/LabelViews.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

// A controller that only carries a view of the kind under test.
template <typename ViewKind>
class ViewHost : public BaseController {
 public:
  // Gives a view kind a controller that carries nothing but that view, for the cases that need no
  // controller of their own.
  ViewHost() { SetView(std::make_unique<ViewKind>(*this)); }
};

class ConcreteViewTest : public GomTreeTest {
 protected:
  void SetUp() override {
    GomTreeTest::SetUp();
    // Points the model seam at the test model, whose message 2525 supplies the caption the OK
    // button case expects.
    ComponentSeams().modelHost = &model;
    model.messages[2525] = "OK";
  }
  void TearDown() override {
    // The transaction log is a single shared instance, so it is reset here and no frame of one
    // test remains in the next.
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  template <typename Controller>
  Controller& Put(BaseController& parent, std::unique_ptr<Controller> made) {
    // AddChild takes ownership and returns the base controller; it is cast back to the type that
    // was made.
    return static_cast<Controller&>(*parent.AddChild(std::move(made), true));
  }

  // The creation call of the view (its answer left off), with the view named "v".
  std::string CreationOf(BaseController& controller) {
    // Naming the view "v" and clearing earlier calls leaves only this creation's calls. The first
    // call starting with "Create" is returned, cut before " -> " so the id of the new control is
    // not compared; "(none)" means no creation was asked.
    engine.factory.NameView(controller.View(), "v");
    engine.factory.ClearCalls();
    controller.View()->CreateControl();
    for (const std::string& call : engine.factory.Calls())
      if (call.starts_with("Create")) return call.substr(0, call.find(" -> "));
    return "(none)";
  }

  EngineTestContext engine;
  ModelTestHost model;
  TestController screen{"screen", Kind::kPanel};
};

struct CreationCase {
  const char* name;
  // Builds the controller under the screen and returns the one whose view is created.
  std::function<BaseController&(BaseController& screen)> make;
  const char* call;
};

class ViewCreationTest : public ConcreteViewTest,
                         public ::testing::WithParamInterface<CreationCase> {};

TEST_P(ViewCreationTest, AsksTheFactoryWithItsValues) {
  // The screen's view is made first, so that the control under test has a parent window.
  screen.CreateView();
  BaseController& controller = GetParam().make(screen);
  EXPECT_EQ(CreationOf(controller), GetParam().call);
}

template <typename Controller>
Controller& Add(BaseController& parent, std::unique_ptr<Controller> made) {
  return static_cast<Controller&>(*parent.AddChild(std::move(made), true));
}

// Each case lists the values the factory receives. The label passes its width 30 and alignment 1;
// the second radio of a group passes its index 2 and width 25. The listbox passes its first
// constructor value twice. A plus button passes 32769, its text and its label as tip. An arrow set
// with SetEnd(5, 9) passes 9 before 5. Popup and progress dialog pass the text set on their view.
const CreationCase kCreations[] = {
    {"Label",
     [](BaseController& s) -> BaseController& {
       auto& label = Add(s, std::make_unique<LabelController>(LabelKind::kTitle));
       label.SetTextWidth(30);
       label.SetAlignment(1);
       return label;
     },
     "CreateLabel(v, 30, 1, 3)"},
    {"Hotspot",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<HotspotController>(7, "hier"));
     },
     "CreateHotspot(v)"},
    {"Checkbox",
     [](BaseController& s) -> BaseController& {
       auto& box = Add(s, std::make_unique<CheckboxController>(CheckboxStyle::kBold));
       box.SetTextWidth(40);
       return box;
     },
     "CreateCheckbox(v, 40)"},
    {"RadioItem",
     [](BaseController& s) -> BaseController& {
       auto& group = Add(s, std::make_unique<RadioGroupController>(0, 0));
       Add(group, std::make_unique<RadioController>());
       auto& second = Add(group, std::make_unique<RadioController>());
       second.SetTextWidth(25);
       return second;
     },
     "CreateRadio(v, 2, 25)"},
    {"Instruction",
     [](BaseController& s) -> BaseController& {
       auto& element = Add(s, std::make_unique<TestController>("element"));
       return Add(element, std::make_unique<InstructionController>(element));
     },
     "CreateInstruction(v)"},
    {"Listbox",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ListboxController>(12, 4));
     },
     "CreateListbox(v, 12, 4, 12)"},
    {"ListboxItem",
     [](BaseController& s) -> BaseController& {
       auto& list = Add(s, std::make_unique<ListboxController>(12, 4));
       auto& item = Add(list, std::make_unique<ListboxItemController>());
       item.SetText("Ja");
       return item;
     },
     "CreateListboxItem(v, \"Ja\")"},
    {"ButtonWithCaptionMessage",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kOk)));
     },
     "CreateButton(v, 16, \"OK\", \"\")"},
    {"ButtonWithToolTip",
     [](BaseController& s) -> BaseController& {
       auto& plus =
           Add(s, std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kPlus)));
       plus.SetText("+");
       plus.SetLabelText("Een kind meer");
       return plus;
     },
     "CreateButton(v, 32769, \"+\", \"Een kind meer\")"},
    {"Bitmap",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<BitmapController>());
     },
     "CreateBitmap(v)"},
    {"Line",
     [](BaseController& s) -> BaseController& {
       auto& line = Add(s, std::make_unique<LineController>());
       line.SetLength(20);
       line.SetHorizontal(false);
       line.SetOperator(LineOperator::kPlus);
       return line;
     },
     "CreateLine(v, 20, false, 2)"},
    {"Arrow",
     [](BaseController& s) -> BaseController& {
       auto& arrow = Add(s, std::make_unique<ArrowController>());
       arrow.SetEnd(5, 9);
       arrow.SetOrientationMark(1);
       return arrow;
     },
     "CreateArrow(v, 9, 5, 1)"},
    {"Context",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<ContextView>>());
     },
     "CreateContext(v)"},
    {"Content",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<ContentView>>());
     },
     "CreateContent(v)"},
    {"Menu",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<MenuView>>());
     },
     "CreateMenu(v)"},
    {"Note",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<NoteView>>());
     },
     "CreateNote(v)"},
    {"Task",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<TaskView>>());
     },
     "CreateTask(v)"},
    {"Separator",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<SeperatorView>>());
     },
     "CreateSeparator(v)"},
    {"MainWindow",
     [](BaseController& s) -> BaseController& {
       return Add(s, std::make_unique<ViewHost<MainView>>());
     },
     "CreateMainWindow(v, \"Tarvalon 2013\")"},
    {"Popup",
     [](BaseController& s) -> BaseController& {
       auto& popup = Add(s, std::make_unique<ViewHost<PopupView>>());
       popup.View()->SetText("Partner");
       return popup;
     },
     "CreatePopupWindow(v, \"Partner\")"},
    {"ProgressDialog",
     [](BaseController& s) -> BaseController& {
       auto& dialog = Add(s, std::make_unique<ViewHost<ProgressDialogView>>());
       dialog.View()->SetText("Bezig");
       return dialog;
     },
     "CreateProgressDialog(v, \"Bezig\")"},
};

INSTANTIATE_TEST_SUITE_P(Views, ViewCreationTest, ::testing::ValuesIn(kCreations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- placement and the screen windows ----------------------------------------------------------

TEST_F(ConcreteViewTest, AControlIsPlacedAtItsCellAndMadeOnce) {
  // The pen gets the screen's control #1 as parent, the cell (3, 12) and the extent (1, 0) before
  // the checkbox is made. The second CreateControl adds no call, since the control already exists.
  screen.CreateView();
  auto& box = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  box.SetRow(3);
  box.SetColumn(12);
  engine.factory.ClearCalls();
  box.View()->CreateControl();
  box.View()->CreateControl();
  const std::vector<std::string> expected = {"GetPen() -> Pen",
                                             "Pen.SetParent(#1)",
                                             "Pen.SetCell(3, 12)",
                                             "Pen.SetExtent(1, 0)",
                                             "CreateCheckbox(view#1, 0) -> #2",
                                             "#2.SetView(view#1)"};
  EXPECT_EQ(engine.factory.Calls(), expected);
}

// A plain group has no window: the rows in it are made in the window of the panel around it, at
// their cell in the group moved by the group's cell, not in the row made just before them.
TEST_F(ConcreteViewTest, TheRowsOfAGroupStandInThePanelAtTheGroupsCell) {
  // The group is placed at (4, 2) and its cursor is moved to (1, 3), so the inner row is placed at
  // (7, 3) inside the screen's control #1 and not inside the row made before the group. Only the
  // first five calls are compared.
  screen.CreateView();
  auto& before = Put(screen, std::make_unique<RowController>(nullptr));
  Put(before, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  auto& group = Put(screen, std::make_unique<GroupController>(0, 0));
  group.SetRow(4);
  group.SetColumn(2);
  group.Cursor().MoveTo(1, 3);
  auto& inner = Put(group, std::make_unique<RowController>(&before));
  Put(inner, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  engine.factory.NameView(inner.View(), "inner");
  before.CreateView();
  engine.factory.ClearCalls();
  group.CreateView();
  const std::vector<std::string>& calls = engine.factory.Calls();
  ASSERT_GE(calls.size(), 5U);
  const std::vector<std::string> placed(calls.begin(), calls.begin() + 5);
  const std::vector<std::string> expected = {"GetPen() -> Pen", "Pen.SetParent(#1)",
                                             "Pen.SetCell(7, 3)", "Pen.SetExtent(1, 0)",
                                             "CreateRow(inner, 0) -> #4"};
  EXPECT_EQ(placed, expected);
}

// A group that only shows or hides its children has no view: the controls inside it go into the
// control of its nearest ancestor with one, never into the control made just before (the last row
// above the group, which would swallow the group's rows).
TEST_F(ConcreteViewTest, AControlInsideAGroupWithoutAViewIsPlacedInItsAncestorsControl) {
  // The pen's parent is left on the control made just before, so the test shows that CreateControl
  // sets it again, to the screen's control #1.
  screen.CreateView();
  auto& before = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  before.View()->CreateControl();
  auto& group = Put(screen, std::make_unique<GroupController>(0, 0));
  ASSERT_EQ(group.View(), nullptr);
  auto& inside = Put(group, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  engine.factory.GetPen().SetParent(before.View()->Control());
  engine.factory.ClearCalls();
  inside.View()->CreateControl();
  ASSERT_GE(engine.factory.Calls().size(), 2u);
  EXPECT_EQ(engine.factory.Calls().at(1), "Pen.SetParent(#1)");
  EXPECT_EQ(engine.factory.PenState().GetParent(), screen.View()->Control());
}

// The main window is made with a null parent, counts as shown at once and accepts key kind 9.
TEST_F(ConcreteViewTest, TheMainWindowHasNoParentAndShowsAtOnce) {
  ViewHost<MainView> window;
  engine.factory.ClearCalls();
  window.View()->CreateControl();
  ASSERT_NE(window.View()->Control(), nullptr);
  EXPECT_EQ(engine.factory.Calls().at(1), "Pen.SetParent(null)");
  EXPECT_TRUE(window.View()->IsShown());
  EXPECT_TRUE(ControlOf(window)->Shown());
  EXPECT_TRUE(window.View()->AcceptsKey(9));
}

// Of the key kinds 0 to 8 the popup accepts only 1, 3 and 6. A close request is answered true and
// is passed on to the screens as "Cancel".
TEST_F(ConcreteViewTest, APopupCountsAsShownAndTakesOnlyItsOwnKeys) {
  ViewHost<PopupView> popup;
  popup.View()->CreateControl();
  EXPECT_TRUE(popup.View()->IsShown());
  std::vector<int> taken;
  for (int kind = 0; kind <= 8; ++kind)
    if (popup.View()->AcceptsKey(kind)) taken.push_back(kind);
  EXPECT_EQ(taken, (std::vector<int>{1, 3, 6}));
  EXPECT_TRUE(popup.View()->RequestClose());
  EXPECT_EQ(engine.screens.calls, std::vector<std::string>{"Cancel"});
}

TEST_F(ConcreteViewTest, AFailedCreationLeavesTheViewWithoutControl) {
  // The factory's CreateLabel is made to fail with status 3. The label then has no control, and
  // the status is what LastPlatformStatus reports.
  engine.factory.ScriptFailure("CreateLabel", 3);
  auto& label = Put(screen, std::make_unique<LabelController>(LabelKind::kPlain));
  auto& after = Put(screen, std::make_unique<BitmapController>());
  screen.CreateView();
  EXPECT_EQ(BaseController::LastPlatformStatus(), 3);
  EXPECT_EQ(label.View()->Control(), nullptr);
  // The bitmap after the label gets no control either.
  EXPECT_EQ(after.View()->Control(), nullptr) << "creation stops at the failure";
}

// --- what the choice views show -----------------------------------------------------------------

class ChoiceViewTest : public ConcreteViewTest {
 protected:
  // The selection calls a control received since the calls were last cleared.
  std::vector<std::string> SelectionOf(const BaseController& controller) {
    // Keeps only the Select and Deselect calls of the control's "#id." prefix, with the prefix
    // removed.
    std::vector<std::string> calls;
    const std::string prefix = "#" + std::to_string(ControlOf(controller)->Id()) + ".";
    for (const std::string& call : engine.factory.Calls())
      if (call == prefix + "Select()" || call == prefix + "Deselect()")
        calls.push_back(call.substr(prefix.size()));
    return calls;
  }
  // Refresh reads the bound member again and Show sends the selection to the control.
  static void Redraw(BaseController& controller) {
    controller.Refresh();
    controller.View()->Show();
  }

  static constexpr const char* kAnswer = "aangever.gezamenlijk(0).vraag.cAntwoord";
};

// An unset member deselects the box. After the member becomes true and the calls are cleared, a
// redraw selects it.
TEST_F(ChoiceViewTest, ACheckBoxIsSelectedWhileItsMemberHolds) {
  auto& box = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  box.BindDataRef("aangever.bDone");
  box.SetText("Klaar");
  ShowTree(screen);
  EXPECT_EQ(SelectionOf(box), std::vector<std::string>{"Deselect()"});
  EXPECT_EQ(ControlOf(box)->Text(), "Klaar");
  Write("aangever.bDone", GomValue::FromBool(true));
  engine.factory.ClearCalls();
  Redraw(box);
  EXPECT_EQ(SelectionOf(box), std::vector<std::string>{"Select()"});
}

// An item is selected exactly when its answer code equals the character value of the group's
// member.
TEST_F(ChoiceViewTest, ARadioItemIsSelectedWhenItsCodeIsTheValue) {
  Write(kAnswer, GomValue::FromChar('N'));
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.BindDataRef(kAnswer);
  auto& yes = Put(group, std::make_unique<RadioController>());
  yes.SetAnswerCode("J");
  auto& no = Put(group, std::make_unique<RadioController>());
  no.SetAnswerCode("N");
  ShowTree(screen);
  EXPECT_EQ(SelectionOf(yes), std::vector<std::string>{"Deselect()"});
  EXPECT_EQ(SelectionOf(no), std::vector<std::string>{"Select()"});
}

TEST_F(ChoiceViewTest, TheDeleteKeyOnARadioItemClearsTheMemberToABlank) {
  Write(kAnswer, GomValue::FromChar('J'));
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.BindDataRef(kAnswer);
  auto& yes = Put(group, std::make_unique<RadioController>());
  yes.SetAnswerCode("J");
  ShowTree(screen);
  // After the click is refused, the member reads empty.
  EXPECT_FALSE(yes.View()->Click()) << "the item does not have the focus";
  EXPECT_TRUE(Read(kAnswer).IsEmpty());
}

// The '&' marks the mnemonic. Typing 'n' on the first item chooses the item whose text is "&Nee"
// and writes its code "N" to the group's member.
TEST_F(ChoiceViewTest, ATypedMnemonicChoosesTheRadioItem) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.BindDataRef(kAnswer);
  for (const char* code : {"J", "N"}) {
    auto& item = Put(group, std::make_unique<RadioController>());
    item.SetAnswerCode(code);
    item.SetText(std::string(code) == "J" ? "&Ja" : "&Nee");
  }
  ShowTree(screen);
  EXPECT_TRUE((*group.Children())[0]->View()->CharTyped('n'));
  EXPECT_EQ(Read(kAnswer).Text(), "N");
}

// An item that is not chosen receives no selection call at all, unlike a radio item, which is
// deselected.
TEST_F(ChoiceViewTest, AListItemIsSelectedWhenItIsTheChosenOne) {
  Write(kAnswer, GomValue::FromChar('N'));
  auto& list = Put(screen, std::make_unique<ListboxController>(10, 2));
  list.BindDataRef(kAnswer);
  auto& yes = Put(list, std::make_unique<ListboxItemController>());
  yes.SetAnswerCode("J");
  yes.SetText("Ja");
  auto& no = Put(list, std::make_unique<ListboxItemController>());
  no.SetAnswerCode("N");
  no.SetText("Nee");
  ShowTree(screen);
  EXPECT_TRUE(SelectionOf(yes).empty());
  EXPECT_EQ(SelectionOf(no), std::vector<std::string>{"Select()"});
  EXPECT_EQ(ControlOf(no)->Text(), "Nee");
}

// A button bound to a true member is shown selected.
TEST_F(ChoiceViewTest, ABoundButtonIsSelectedWhileItsMemberHolds) {
  Write("aangever.bDone", GomValue::FromBool(true));
  auto& toggle =
      Put(screen, std::make_unique<ButtonController>(static_cast<int>(ButtonCommand::kLeft)));
  toggle.BindDataRef("aangever.bDone");
  ShowTree(screen);
  EXPECT_EQ(SelectionOf(toggle), std::vector<std::string>{"Select()"});
}

// --- labels, hotspots and instructions
// ------------------------------------------------------------

TEST_F(ConcreteViewTest, OutsideScreenReaderModeALabelNeverTakesTheFocus) {
  // The screen reader setting is read when the question is asked, so the same label answers
  // differently once it is on.
  auto& label = Put(screen, std::make_unique<LabelController>(LabelKind::kPlain));
  label.SetText("Naam");
  ShowTree(screen);
  EXPECT_FALSE(label.View()->IsFocusable());
  engine.factory.SetSetting(PlatformSetting::kScreenReader, true);
  EXPECT_TRUE(label.View()->IsFocusable());
}

// The "@@" path in the link text appears filled by the engine double. The hotspot has no control
// of its own and keeps the target id given to it.
TEST_F(ConcreteViewTest, AHotspotKeepsItsFilledLinkTextAndTarget) {
  auto& hotspot = Put(screen, std::make_unique<HotspotController>(12, "Zie @@aangever.sNaam"));
  ShowTree(screen);
  EXPECT_EQ(hotspot.View()->Text(), "Zie <filled>aangever.sNaam");
  EXPECT_EQ(hotspot.View()->TargetId(), 12);
  EXPECT_EQ(hotspot.View()->Control(), nullptr);
  EXPECT_TRUE(hotspot.View()->IsShown()) << "it lives in its label's text";
}

// A link text of 600 characters is cut to 511.
TEST_F(ConcreteViewTest, AHotspotLinkTextIsKeptTo511Characters) {
  auto& hotspot = Put(screen, std::make_unique<HotspotController>(1, std::string(600, 'x')));
  EXPECT_EQ(hotspot.View()->Text().size(), 511u);
}

// The text is looked up by the explanation id in the application's explanations. Without an entry,
// the text says the explanation with that id does not exist.
TEST_F(ConcreteViewTest, AnInstructionTextIsItsExplanationOrSaysItIsMissing) {
  auto& element = screen.Add("element");
  auto& instruction = Put(element, std::make_unique<InstructionController>(element));
  instruction.SetExplanationId("LOON");
  engine.application.explanations["LOON"] = "Vul het brutoloon in.";
  EXPECT_EQ(instruction.View()->Text(), "Vul het brutoloon in.");
  engine.application.explanations.clear();
  EXPECT_EQ(instruction.View()->Text(), "Toelichting (LOON) bestaat niet!");
}

TEST_F(ConcreteViewTest, AnInstructionOfAHiddenElementStaysHidden) {
  StandardControllerParts parts;
  auto& panel = Put(screen, std::make_unique<PanelController>());
  auto& element = Put(panel, std::make_unique<TestController>("element"));
  element.BindVisibilityRef("aangever.bDone");
  // The element makes its own instruction, which is shown only while the element's visibility
  // binding holds.
  ASSERT_NE(element.CreateInstruction(), nullptr);
  BaseController& instruction = *element.Instruction();
  ShowTree(screen);
  // Showing the instruction directly does not help while its element is hidden.
  instruction.View()->Show();
  EXPECT_FALSE(instruction.View()->IsShown());

  Write("aangever.bDone", GomValue::FromBool(true));
  ShowTree(screen);
  EXPECT_TRUE(element.View()->IsShown());
  EXPECT_TRUE(instruction.View()->IsShown());
}

TEST_F(ConcreteViewTest, AnInstructionHidesAgainUnderAFalseVisibilityBinding) {
  // The instruction's own false visibility binding keeps it hidden even though its element is
  // shown.
  auto& element = screen.Add("element");
  auto& instruction = Put(element, std::make_unique<InstructionController>(element));
  instruction.BindVisibilityRef("aangever.bDone");
  ShowTree(screen);
  ASSERT_TRUE(element.View()->IsShown());
  instruction.View()->Show();
  EXPECT_FALSE(instruction.View()->IsShown());
}

// --- the task entry -----------------------------------------------------------------------------

class TestTask : public BaseController, public TaskEntry {
 public:
  // Wraps a task view in a controller whose done state the test sets; it always reports itself as
  // the current task without subtasks.
  TestTask() { SetView(std::make_unique<TaskView>(*this)); }
  bool HasSubTasks() override { return false; }
  bool IsCurrentTask() override { return true; }
  bool IsSubTask() override { return false; }
  bool IsDone() override { return done; }
  bool done = false;
};

// A done task's control is marked modified, and the caption is the task's text.
TEST_F(ConcreteViewTest, ATaskEntryCarriesItsDoneStateAndItsCaption) {
  auto& task = Put(screen, std::make_unique<TestTask>());
  task.done = true;
  task.SetText("Loon");
  ShowTree(screen);
  EXPECT_TRUE(ControlOf(task)->Modified());
  EXPECT_EQ(ControlOf(task)->Text(), "Loon");
  auto& view = static_cast<TaskView&>(*task.View());
  EXPECT_TRUE(view.IsCurrentTask());
  EXPECT_FALSE(view.HasSubTasks());
}

// What a screen reader reads of a choice: a tick box under a question (who of the two had the
// income) by its own text, the question being its own; a box that is the question, and a radio,
// by their label, the radio's question being its group's.
struct ChoiceNameCase {
  const char* name;
  // The box's own text.
  const char* text;   // the box's own text
  // Its accessible label ("": none).
  const char* label;  // its accessible label ("": none)
  // The expected text a screen reader reads for the box.
  const char* read;
  // The expected question text ("" for none).
  const char* question;
};

class ChoiceNameTest : public ConcreteViewTest,
                       public ::testing::WithParamInterface<ChoiceNameCase> {};

// Own text "u" under the label "Loon" is read as "u" with "Loon" as its question. A text equal to
// the label, or a blank text, is read as the label with no question. Without a label both are
// empty.
TEST_P(ChoiceNameTest, ATickBoxReadsItsOwnTextUnderItsQuestion) {
  const ChoiceNameCase& param = GetParam();
  auto& box = Put(screen, std::make_unique<CheckboxController>(CheckboxStyle::kNormal));
  box.SetText(param.text);
  box.SetLabelText(param.label);
  EXPECT_EQ(box.View()->LabelText(), param.read);
  EXPECT_EQ(box.View()->QuestionText(), param.question);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ChoiceNameTest,
    ::testing::Values(ChoiceNameCase{"PersonUnderItsIncome", "u", "Loon", "u", "Loon"},
                      ChoiceNameCase{"TheQuestionItself", "Loon", "Loon", "Loon", ""},
                      ChoiceNameCase{"WithoutLabel", "Jan", "", "", ""},
                      ChoiceNameCase{"BlankText", " ", "Loon", "Loon", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConcreteViewTest, ARadioAnswersItsGroupsQuestion) {
  auto& group = Put(screen, std::make_unique<RadioGroupController>(0, 0));
  group.SetLabelText("Hebt u een aanslag?");
  auto& yes = Put(group, std::make_unique<RadioController>());
  yes.SetText("Ja");
  // The radio takes its group's label as its question and has no label of its own.
  EXPECT_EQ(yes.View()->QuestionText(), "Hebt u een aanslag?");
  EXPECT_EQ(yes.View()->LabelText(), "");
}

}  // namespace
