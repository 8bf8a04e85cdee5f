// Labels, hotspots and filling instructions: the "~" link rule, the row label, what screen-reader
// mode hides, the print layout of the label kinds, and the instructions' identifiers, help topics
// and the note they open.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "tests/formengine/controllers/ScreenPanelTest.h"

namespace {

using Lines = std::vector<std::string>;

// Adds one helper to the screen fixture so each test can hang a text label under any parent in one
// call.
class LabelTest : public ScreenPanelTest {
 protected:
  // Builds the label with its kind and named-text number, places it with Put, and only then sets
  // the text, so the text goes to a label already under its parent; namedText defaults to 0, which
  // the screen-reader tests set against a label with 12.
  static LabelController& Label(BaseController& parent, std::string_view text,
                                LabelKind kind = LabelKind::kPlain, int namedText = 0) {
    auto& label = Put(parent, std::make_unique<LabelController>(kind, namedText));
    label.SetText(text);
    return label;
  }
};

// --- the "~" rule -------------------------------------------------------------------------------

struct TildeCase {
  // Used as the test-name suffix by the name generator of the instantiation below.
  const char* name;
  const char* label;
  const char* shown;  // the label's text afterwards
  const char* link;   // the hotspot's text afterwards
};

// Each case gives a raw label text with tildes and what the label and its hotspot show once the
// hotspot is placed under the label.
class TildeTest : public LabelTest, public ::testing::WithParamInterface<TildeCase> {};

// The label's text is set before the hotspot exists, so the hotspot must take its text from a
// tilde pair already in the label; it starts as "eigen", and that text remains when no pair is
// found.
TEST_P(TildeTest, TheWordBetweenTwoTildesBecomesTheHotspotsText) {
  const TildeCase& c = GetParam();
  LabelController& label = Label(screen, c.label);
  auto& hotspot = Put(label, std::make_unique<HotspotController>(4, "eigen"));
  EXPECT_EQ(label.ViewText(), c.shown);
  EXPECT_EQ(hotspot.ViewText(), c.link);
}

// Only the first pair counts, so "a ~b~ c ~d~" keeps "~d~" in the label; a single tilde stays as
// written and leaves the hotspot with "eigen", as does text without any tilde.
INSTANTIATE_TEST_SUITE_P(
    Labels, TildeTest,
    ::testing::Values(TildeCase{"OneWord", "Lees ~hier~ verder", "Lees hier verder", "hier"},
                      TildeCase{"Words", "~Meer informatie~ over loon", "Meer informatie over loon",
                                "Meer informatie"},
                      TildeCase{"OnlyTheFirstPair", "a ~b~ c ~d~", "a b c ~d~", "b"},
                      TildeCase{"OneTildeIsNoLink", "Een ~ alleen", "Een ~ alleen", "eigen"},
                      TildeCase{"NoTilde", "Gewone tekst", "Gewone tekst", "eigen"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- state --------------------------------------------------------------------------------------

TEST_F(LabelTest, AShownLabelWithTextNamesItsRowWhenTheRowHasNone) {
  auto& row = Put(screen, std::make_unique<RowController>(nullptr));
  // A label of only spaces does not count as having text, so "Brutoloon" names the row and the
  // later "Later" does not replace it.
  Label(row, "   ");
  LabelController& named = Label(row, "Brutoloon");
  Label(row, "Later");
  // Only shown labels take part, so the tree is shown before the row label is read.
  ShowTree(screen);
  EXPECT_EQ(row.RowLabel(), &named);
}

TEST_F(LabelTest, AHiddenLabelDoesNotNameItsRow) {
  auto& row = Put(screen, std::make_unique<RowController>(nullptr));
  // Binding visibility to a data reference leaves this label hidden after ShowTree, so the row
  // ends up without a label.
  Label(row, "Verborgen").BindVisibilityRef("aangever.bDone");
  ShowTree(screen);
  EXPECT_EQ(row.RowLabel(), nullptr);
}

// Turns screen-reader mode on once the base fixture is set up, so every view created in these
// tests sees it.
class ScreenReaderLabelTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    engine.factory.SetSetting(PlatformSetting::kScreenReader, true);
  }
};

// With named text 12 a plain label hides but a section label does not; once the plain label gets
// its own accessible text it shows again, and that text replaces "Naam".
TEST_F(ScreenReaderLabelTest, APlainLabelWithANamedTextHides) {
  LabelController& label = Label(screen, "Naam", LabelKind::kPlain, 12);
  LabelController& section = Label(screen, "Rubriek", LabelKind::kSection, 12);
  screen.CreateView();
  // Update reports whether the label is shown after the view is refreshed.
  EXPECT_FALSE(Update(label));
  EXPECT_TRUE(Update(section));
  label.SetLabelText("Uw naam");
  EXPECT_TRUE(Update(label)) << "its own accessible text keeps it";
  EXPECT_EQ(label.ViewText(), "Uw naam") << "and it shows that text";
}

// A label in a row with a bound field stays while the field has no accessible text and hides once
// the field has its own.
TEST_F(ScreenReaderLabelTest, ALabelRepeatingItsLabelledFieldsHides) {
  auto& row = Put(screen, std::make_unique<RowController>(nullptr));
  LabelController& label = Label(row, "Bedrag");
  auto& field = Put(row, std::make_unique<TestController>("field"));
  field.BindDataRef("aangever.loon(0).wBedrag");
  screen.CreateView();
  EXPECT_TRUE(Update(label)) << "the field has no accessible text";
  field.SetLabelText("Bedrag loon");
  EXPECT_FALSE(Update(label));
}

// --- print --------------------------------------------------------------------------------------

// Records the rules and arrows that the layouts' test panel leaves out.
class RulePanel : public RecordingPrintPanel {
 public:
  // Adds the cursor position to the offsets, so "2,5 op0 t1 l78 s0 h" is a horizontal rule at row
  // 2, column 5, with operator 0, thickness 1, length 78 and style 0.
  void AddLine(int rowOffset, int columnOffset, int lineOperator, int thickness, int length,
               int lineStyle, bool horizontal) override {
    rules.push_back(std::to_string(Cursor().Row() + rowOffset) + "," +
                    std::to_string(Cursor().Column() + columnOffset) + " op" +
                    std::to_string(lineOperator) + " t" + std::to_string(thickness) + " l" +
                    std::to_string(length) + " s" + std::to_string(lineStyle) +
                    (horizontal ? " h" : " v"));
  }
  // Kept in call order, so the expected lists also check the order of the rules.
  std::vector<std::string> rules;
};

struct LabelPrintCase {
  const char* name;
  LabelKind kind;
  Lines texts;
  std::vector<std::string> rules;
};

class LabelPrintTest : public LabelTest, public ::testing::WithParamInterface<LabelPrintCase> {};

// Every kind prints the same label at row 2, column 5, with text width 40; Print returns true when
// the label printed.
TEST_P(LabelPrintTest, PrintsItsTextAtItsRowAndColumn) {
  const LabelPrintCase& c = GetParam();
  LabelController& label = Label(screen, "Inkomen", c.kind);
  label.SetRow(2);
  label.SetColumn(5);
  label.SetTextWidth(40);
  PrintRun<RulePanel> run;
  EXPECT_TRUE(run.Print(label));
  EXPECT_EQ(run.panel.Lines(), c.texts);
  EXPECT_EQ(run.panel.rules, c.rules);
}

// A row title prints its text one row lower, at 3,5, between horizontal rules on rows 2 and 4 that
// are 78 long whatever the text width; plain labels and titles print at 2,5 without rules.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LabelPrintTest,
    ::testing::Values(
        LabelPrintCase{"RowTitleBetweenRules",
                       LabelKind::kRowTitle,
                       {"3,5 text Inkomen|a0|w40|fill"},
                       {"2,5 op0 t1 l78 s0 h", "4,5 op0 t1 l78 s0 h"}},
        LabelPrintCase{"Plain", LabelKind::kPlain, {"2,5 text Inkomen|a0|w40|fill"}, {}},
        LabelPrintCase{"Title", LabelKind::kTitle, {"2,5 text Inkomen|a0|w40|fill"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A label with no text set and one hidden by a visibility binding both make Print return false and
// leave the panel with no lines.
TEST_F(LabelTest, AnEmptyOrHiddenLabelPrintsNothing) {
  LabelController& empty = Put(screen, std::make_unique<LabelController>(LabelKind::kPlain));
  LabelController& hidden = Label(screen, "Weg");
  hidden.BindVisibilityRef("aangever.bDone");
  PrintRun<> run;
  EXPECT_FALSE(run.Print(empty));
  EXPECT_FALSE(run.Print(hidden));
  EXPECT_TRUE(run.panel.Lines().empty());
}

// --- instructions -------------------------------------------------------------------------------

struct IdCase {
  const char* name;
  std::optional<std::string> identifier;  // set before the number
  int number;
  std::optional<std::string> contentScreen;
  // Nullopt means the instruction ends up with no identifier at all.
  std::optional<std::string> expected;
};

class InstructionIdTest : public LabelTest, public ::testing::WithParamInterface<IdCase> {};

// The content screen name is set before the instruction is made, and an identifier, if any, is set
// before the number.
TEST_P(InstructionIdTest, NamesItsExplanation) {
  const IdCase& c = GetParam();
  engine.screens.contentScreenName = c.contentScreen;
  TestController& element = screen.Add("element");
  InstructionController instruction(element);
  if (c.identifier) instruction.SetExplanationId(*c.identifier);
  instruction.SetNumber(c.number);
  EXPECT_EQ(instruction.ExplanationId(), c.expected);
}

// The number is padded to two digits after ".i", so 3 gives "LOON.i03" and 42 gives "BOX3.i42"; an
// identifier set before the number replaces the content screen as prefix, so "ALG" and 7 give
// "ALG.i07"; with neither there is none.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, InstructionIdTest,
    ::testing::Values(IdCase{"FromTheContentScreen", std::nullopt, 3, "LOON", "LOON.i03"},
                      IdCase{"TwoDigitNumber", std::nullopt, 42, "BOX3", "BOX3.i42"},
                      IdCase{"NumberedIdentifier", "ALG", 7, "LOON", "ALG.i07"},
                      IdCase{"NoContentNoIdentifier", std::nullopt, 3, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Set after the number, the identifier is used as given, with no ".i05" added.
TEST_F(LabelTest, AnIdentifierSetAfterTheNumberStaysAsItIs) {
  TestController& element = screen.Add("element");
  InstructionController instruction(element);
  instruction.SetNumber(5);
  instruction.SetExplanationId("VRIJ");
  EXPECT_EQ(instruction.ExplanationId(), "VRIJ");
}

// Once computed, the identifier does not follow a later change of the content screen name.
TEST_F(LabelTest, TheComputedIdentifierIsKept) {
  engine.screens.contentScreenName = "LOON";
  TestController& element = screen.Add("element");
  InstructionController instruction(element);
  instruction.SetNumber(1);
  EXPECT_EQ(instruction.ExplanationId(), "LOON.i01");
  engine.screens.contentScreenName = "ANDER";
  EXPECT_EQ(instruction.ExplanationId(), "LOON.i01");
}

struct TopicCase {
  const char* name;
  const char* text;
  const char* shown;
  // The number cut from the text, or nullopt when nothing is cut.
  std::optional<int> topic;
};

class HelpTopicTest : public ::testing::TestWithParam<TopicCase> {};

TEST_P(HelpTopicTest, ALastBracketedTopicIsCutFromTheText) {
  const Explanation explanation = SplitHelpTopic(GetParam().text);
  EXPECT_EQ(explanation.text, GetParam().shown);
  EXPECT_EQ(explanation.helpTopic, GetParam().topic);
}

// Only the last "[" is looked at, and it must hold a lowercase t and exactly four digits before
// "]"; so "[t1111] en [x]" keeps its text, "0412" becomes 412, and cutting from the middle leaves
// both spaces in "Zie  hier".
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpTopicTest,
    ::testing::Values(TopicCase{"AtTheEnd", "Vul in.[t0412]", "Vul in.", 412},
                      TopicCase{"InTheMiddle", "Zie [t1234] hier", "Zie  hier", 1234},
                      TopicCase{"OnlyTheLastBracket", "[t1111] en [x]", "[t1111] en [x]",
                                std::nullopt},
                      TopicCase{"ThreeDigits", "Tekst [t123]", "Tekst [t123]", std::nullopt},
                      TopicCase{"NotADigit", "Tekst [t12a4]", "Tekst [t12a4]", std::nullopt},
                      TopicCase{"CapitalT", "Tekst [T1234]", "Tekst [T1234]", std::nullopt},
                      TopicCase{"Unclosed", "Tekst [t1234", "Tekst [t1234", std::nullopt},
                      TopicCase{"None", "Gewoon", "Gewoon", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens every test with a note available, "LOON" as content screen, the fixture's panel as the
// screen panel, one explanation for "LOON.i02" ending in a topic mark, and the element's
// instruction made and shown.
class InstructionTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    engine.screens.hasNote = true;
    engine.screens.contentScreenName = "LOON";
    engine.screens.panel = &panel;
    engine.application.explanations["LOON.i02"] = "Het loon van 2013.[t0815]";
    // Stops the test here if the element gives no instruction, since every test reads it.
    ASSERT_NE(element.CreateInstruction(), nullptr);
    ShowTree(screen);
  }
  // The tests treat the element's instruction as an InstructionController.
  InstructionController& Instruction() const {
    return static_cast<InstructionController&>(*element.Instruction());
  }

  StandardControllerParts parts;
  // Members are initialized in declaration order, so the panel is under the screen before the
  // element is put under it.
  PanelController& panel = Put(screen, std::make_unique<PanelController>());
  TestController& element = Put(panel, std::make_unique<TestController>("element"));
};

// After SetUp the instruction hangs under its element and its view is shown.
TEST_F(InstructionTest, TheStandardPartsPlaceAnInstructionBesideItsElement) {
  EXPECT_EQ(Instruction().Parent(), &element);
  EXPECT_TRUE(Instruction().View()->IsShown());
}

// Number 2 gives "LOON.i02"; confirming the queued messages opens the note with the text cut
// before its topic mark, records topic 815 and hands the focus back to the element, while a second
// click on the shown note only closes it.
TEST_F(InstructionTest, ActivatingOpensTheExplanationWithoutItsTopicMark) {
  Instruction().SetNumber(2);
  ASSERT_TRUE(Instruction().View()->ConfirmQueuedMessages());
  EXPECT_EQ(engine.screens.calls, (Lines{"SetNoteText Het loon van 2013.", "ShowNoteInstruction"}));
  EXPECT_EQ(engine.screens.note, &Instruction());
  EXPECT_EQ(Instruction().HelpTopic(false), 815);
  EXPECT_EQ(Engine().focusedView, element.View()) << "the focus goes back to the element";

  engine.screens.calls.clear();
  ASSERT_TRUE(Instruction().Activate(Activation::kClicked));
  EXPECT_EQ(engine.screens.calls, Lines{"ShowNoteInstruction"}) << "shown already: it closes";
  EXPECT_EQ(engine.screens.note, nullptr);
}

// Number 9 has no explanation, so the note names the missing identifier and the help topic is -1.
TEST_F(InstructionTest, AMissingExplanationSaysSo) {
  Instruction().SetNumber(9);
  ASSERT_TRUE(Instruction().Activate(Activation::kClicked));
  EXPECT_EQ(engine.screens.calls.front(), "SetNoteText Toelichting (LOON.i09) bestaat niet!");
  EXPECT_EQ(Instruction().HelpTopic(false), -1);
}

// Without a note the click is still taken, but no screen call is made.
TEST_F(InstructionTest, WithoutANoteNothingOpens) {
  engine.screens.hasNote = false;
  EXPECT_TRUE(Instruction().Activate(Activation::kClicked));
  EXPECT_TRUE(engine.screens.calls.empty());
}

// A controller outside the screen tree holds the focus, and opening the instruction leaves the
// focus there.
TEST_F(InstructionTest, FocusOutsideTheContentStaysWhereItIs) {
  TestController outside("outside");
  outside.CreateView();
  // Run for its effect on the view; whether it is shown does not matter here.
  [[maybe_unused]] const bool shown = Update(outside);
  ASSERT_TRUE(outside.View()->Activate());
  ASSERT_TRUE(Instruction().Activate(Activation::kClicked));
  EXPECT_EQ(Engine().focusedView, outside.View());
}

// Removing the element's children while the note is open hides the note last and leaves the
// element without an instruction.
TEST_F(InstructionTest, AnInstructionGoingWhileShownClosesTheNoteAndLeavesItsElement) {
  ASSERT_TRUE(Instruction().Activate(Activation::kClicked));
  element.DeleteChildren();
  EXPECT_EQ(engine.screens.calls.back(), "HideNote");
  EXPECT_EQ(element.Instruction(), nullptr);
}

}  // namespace
