// The input controllers: what each kind accepts and which numbered message it queues, in the
// order the checks run; how a left field's text reaches its member; the print layouts; and that
// a password or PIN code never leaves its masked control.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/gom/TransLog.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/views/InputViews.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/controllers/RecordingPrintPanel.h"

namespace {

using Kind = TestController::ViewKind;
using Numbers = std::vector<MessageNumber>;

class InputTest : public GomTreeTest {
 protected:
  // Resets the transaction log after each test, before the tree fixture's own teardown runs.
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Adds the controller to the screen, hands it back as its own type and binds it to path; an
  // empty path is passed on as it is.
  template <typename Controller>
  Controller& Add(std::unique_ptr<Controller> made, std::string_view path = {}) {
    auto& field = static_cast<Controller&>(*screen.AddChild(std::move(made), true));
    field.BindDataRef(path);
    return field;
  }

  // The numbers of every queued message, in queue order, whatever their kind or owner.
  Numbers Queued() const {
    Numbers numbers;
    for (const auto& entry : engine.queue.queued) numbers.push_back(entry.number);
    return numbers;
  }

  EngineTestContext engine;
  // The screen is a recording test panel: it keeps the texts its children accept and the
  // activations they report.
  TestController screen{"screen", Kind::kPanel};
};

// --- acceptance ---------------------------------------------------------------------------------

struct AcceptCase {
  const char* name;
  std::function<std::unique_ptr<ITextController>()> make;
  const char* path;
  const char* text;
  // What AcceptInput must return for this case.
  bool accepted;
  Numbers queued;          // by the field, in order
  bool xmlOption = false;  // the product's option for characters that can be sent
  bool waiting = false;    // another message is queued first (not counted above)
  int maxLength = -1;      // the script's maximum (-1: none given)
  // Whether the member's own check refuses the text, which shows up as a message at the host.
  bool memberRefuses = false;
};

// Returns a factory so that each case builds a fresh controller for its own test; the arguments
// are captured by value.
template <typename Controller, typename... Args>
std::function<std::unique_ptr<ITextController>()> Make(Args... args) {
  return [=] { return std::make_unique<Controller>(args...); };
}

class AcceptTest : public InputTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptTest, RunsTheChecksInOrder) {
  const AcceptCase& c = GetParam();
  // The product option decides which characters can pass the character check.
  engine.application.xmlOption = c.xmlOption;
  ITextController& field = Add(c.make(), c.path);
  if (c.maxLength >= 0) field.SetMaxLength(c.maxLength);
  ShowTree(screen);
  // A message queued beforehand has no owner and lies before the count taken below, so it is not
  // compared.
  if (c.waiting) engine.queue.QueueNumbered(MessageKind::kWarning, 2403_msg, nullptr);
  const std::size_t before = engine.queue.queued.size();
  // The member's value before the check, kept to prove that the check writes nothing.
  const GomValue member = c.path[0] != '\0' ? Read(c.path) : GomValue();

  EXPECT_EQ(field.AcceptInput(c.text), c.accepted);
  Numbers queued;
  // Every message this field queued must be an error that it owns.
  for (std::size_t i = before; i < engine.queue.queued.size(); ++i) {
    queued.push_back(engine.queue.queued[i].number);
    EXPECT_EQ(engine.queue.queued[i].kind, MessageKind::kError);
    EXPECT_EQ(engine.queue.queued[i].owner, &field);
  }
  EXPECT_EQ(queued, c.queued);
  // Only a case whose member refuses the text leaves a message at the host.
  EXPECT_EQ(!host.messages.empty(), c.memberRefuses);
  if (c.path[0] != '\0') {
    EXPECT_TRUE(ValueEquals(Read(c.path), member)) << "a check never writes";
  }
  // An accepted text reaches the screen exactly once, as it was given.
  if (c.accepted) {
    EXPECT_EQ(screen.accepted, std::vector<std::string>{c.text});
  }
}

// A case with waiting set refuses the same input as its neighbour without queuing a message. With
// no maximum given, the soFi member's own limit refuses ten digits. At 13 digits, 9999999999999
// and -999999999999 are refused while one less passes; a balance half has no such range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AcceptTest,
    ::testing::Values(
        // Length, then characters, then the member, then the kind.
        AcceptCase{"TooLong",
                   Make<ITextController>(),
                   "aangever.sNaam",
                   "abcdefg",
                   false,
                   {1018},
                   false,
                   false,
                   5},
        AcceptCase{"TooLongWhileAnotherWaits",
                   Make<ITextController>(),
                   "aangever.sNaam",
                   "abcdefg",
                   false,
                   {},
                   false,
                   true,
                   5},
        AcceptCase{
            "NoMaximumNoLimit", Make<ITextController>(), "", "a rather long text indeed", true, {}},
        AcceptCase{"MaximumOfTheMemberAfterCreate",
                   Make<ITextController>(),
                   "aangever.soFi.sNr",
                   "1234567890",
                   false,
                   {1018}},
        AcceptCase{"BlanksCannotBeSent",
                   Make<ITextController>(),
                   "aangever.sNaam",
                   "   ",
                   false,
                   {1020},
                   true},
        AcceptCase{"SignsWithoutAsciiFormCannotBeSent",
                   Make<ITextController>(),
                   "aangever.sNaam",
                   "#$@",
                   false,
                   {1020},
                   true},
        AcceptCase{"AccentedLettersCanBeSent",
                   Make<ITextController>(),
                   "aangever.sNaam",
                   "\xE9\xE9n",
                   true,
                   {},
                   true},
        AcceptCase{
            "BlanksWithoutTheOption", Make<ITextController>(), "aangever.sNaam", "   ", true, {}},
        AcceptCase{"PasswordAnyCharacter",
                   Make<IPasswdController>(),
                   "aangever.sPin",
                   "   ",
                   true,
                   {},
                   true},
        AcceptCase{"PincodeWithALetter",
                   Make<IPincodeController>(),
                   "aangever.sPin",
                   "12a45",
                   false,
                   {1013}},
        AcceptCase{
            "PincodeOfDigits", Make<IPincodeController>(), "aangever.sPin", "12345", true, {}},
        AcceptCase{"CitizenNumberWithALetter",
                   Make<ISoFiController>(),
                   "aangever.soFi.sNr",
                   "12345678x",
                   false,
                   {1000}},
        AcceptCase{"CitizenNumberTheMemberRefuses",
                   Make<ISoFiController>(),
                   "aangever.soFi.sNr",
                   "1234x",
                   false,
                   {},
                   false,
                   false,
                   -1,
                   true},
        AcceptCase{
            "CitizenNumber", Make<ISoFiController>(), "aangever.soFi.sNr", "123456789", true, {}},
        AcceptCase{"CountWithALetter", Make<INumberController>(), "", "12a", false, {1013}},
        AcceptCase{"CountWithGrouping", Make<INumberController>(), "", "1.234", true, {}},
        AcceptCase{"PercentageWithASign", Make<IPercController>(), "", "5%", false, {1013}},
        AcceptCase{"Percentage", Make<IPercController>(), "", "5,5", true, {}},
        AcceptCase{"AmountAtTheUpperBound",
                   Make<IValueController>(true),
                   "aangever.loon(0).wBedrag",
                   "9999999999999",
                   false,
                   {1013},
                   false,
                   false,
                   13},
        AcceptCase{"AmountBelowTheUpperBound",
                   Make<IValueController>(true),
                   "aangever.loon(0).wBedrag",
                   "9999999999998",
                   true,
                   {},
                   false,
                   false,
                   13},
        AcceptCase{"AmountAtTheLowerBound",
                   Make<IValueController>(true),
                   "aangever.loon(0).wBedrag",
                   "-999999999999",
                   false,
                   {1013},
                   false,
                   false,
                   13},
        AcceptCase{"AmountAboveTheLowerBound",
                   Make<IValueController>(true),
                   "aangever.loon(0).wBedrag",
                   "-999999999998",
                   true,
                   {},
                   false,
                   false,
                   13},
        AcceptCase{"AmountWithALetter",
                   Make<IValueController>(false),
                   "aangever.loon(0).wBedrag",
                   "12a",
                   false,
                   {1013}},
        AcceptCase{"AmountWhileAnotherWaits",
                   Make<IValueController>(false),
                   "aangever.loon(0).wBedrag",
                   "12a",
                   false,
                   {},
                   false,
                   true},
        AcceptCase{"SignNotFirst",
                   Make<IValueController>(true),
                   "aangever.loon(0).wBedrag",
                   "12-",
                   false,
                   {1013}},
        AcceptCase{"FactorOutOfRange",
                   Make<IFactorController>(false),
                   "",
                   "99999999999999",
                   false,
                   {1013},
                   false,
                   false,
                   13},
        AcceptCase{"Factor", Make<IFactorController>(false), "", "1,5", true, {}},
        AcceptCase{"BalanceWithALetter", Make<IBalanceController>(1), "", "3x", false, {1013}},
        AcceptCase{"BalanceHasNoRange",
                   Make<IBalanceController>(1),
                   "",
                   "99999999999999",
                   true,
                   {},
                   false,
                   false,
                   13},
        AcceptCase{"ReadOnlyAmountWithALetter", Make<ValueController>(), "", "x", false, {1013}},
        AcceptCase{"ReadOnlyAmount", Make<ValueController>(), "", "12", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, ATooLongTextIsCutInTheControlAndMarkedModified) {
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  field.SetMaxLength(5);
  ShowTree(screen);
  // The text is cut to the maximum of 5 in the control and marked modified, while the member stays
  // empty because AcceptInput does not write it.
  EXPECT_FALSE(field.AcceptInput("abcdefg"));
  EXPECT_EQ(ControlOf(field)->Text(), "abcde");
  EXPECT_TRUE(ControlOf(field)->Modified());
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
}

TEST_F(InputTest, WithoutATextTheViewsTextIsJudged) {
  ITextController& field = Add(std::make_unique<IPincodeController>(), "aangever.sPin");
  ShowTree(screen);
  ControlOf(field)->SimulateUserEdit("1234x");
  // With no text given, the control's current text is judged; once refused, it never reaches the
  // screen's acceptance.
  EXPECT_FALSE(field.AcceptInput(std::nullopt));
  EXPECT_EQ(Queued(), Numbers{1013});
  EXPECT_EQ(screen.accepted, std::vector<std::string>{});
}

TEST_F(InputTest, TypingIntoAComputedAmountIsExplainedInOneMessage) {
  ValueController& total = Add(std::make_unique<ValueController>(), "aangever.Totaal()");
  ShowTree(screen);
  // With the value display flag set, typing into a computed member queues one list of three
  // numbers as a single error that has no owner.
  ControlOf(total)->SetValueDisplayFlag(true);
  EXPECT_FALSE(total.AcceptInput("abc"));
  ASSERT_EQ(engine.queue.lists.size(), 1u);
  EXPECT_EQ(engine.queue.lists[0], (Numbers{2410, 2411, 2412}));
  EXPECT_EQ(engine.queue.queued.back().owner, nullptr);
  EXPECT_EQ(engine.queue.queued.back().kind, MessageKind::kError);
}

// --- leaving a field ----------------------------------------------------------------------------

TEST_F(InputTest, LeavingAFieldWritesTheTypedTextIntoTheMember) {
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  ShowTree(screen);
  // The tab in the typed text becomes a space in the member; after the write the control is no
  // longer marked modified, and the screen records one activation.
  ControlOf(field)->SimulateUserEdit("Jansen\tde Vries");
  EXPECT_TRUE(field.View()->Validate());
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jansen de Vries");
  EXPECT_FALSE(ControlOf(field)->Modified());
  EXPECT_EQ(screen.activations, std::vector<std::string>{"?"});
}

TEST_F(InputTest, LeavingAnAmountStoresItsRawForm) {
  IValueController& amount =
      Add(std::make_unique<IValueController>(false), "aangever.loon(0).wBedrag");
  ShowTree(screen);
  // The grouped text 1.234.567 is stored as the number 1234567.
  ControlOf(amount)->SimulateUserEdit("1.234.567");
  EXPECT_TRUE(amount.View()->Validate());
  EXPECT_DOUBLE_EQ(Read("aangever.loon(0).wBedrag").NumberValue(), 1234567.0);
}

TEST_F(InputTest, ALongerTextThanTheFieldTakesIsRefusedNotCut) {
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  field.SetMaxLength(5);
  ShowTree(screen);
  ControlOf(field)->SimulateUserEdit("abcdefg");
  // The first leave is refused with 1018: the text is cut to abcde and stays modified, and the
  // member is left unwritten.
  EXPECT_FALSE(field.View()->Validate());
  EXPECT_EQ(Queued(), Numbers{1018});
  EXPECT_EQ(ControlOf(field)->Text(), "abcde");
  EXPECT_TRUE(ControlOf(field)->Modified());
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  // The cut text is what the user sees now; leaving again takes it.
  EXPECT_TRUE(field.View()->Validate());
  EXPECT_EQ(Read("aangever.sNaam").Text(), "abcde");
}

TEST_F(InputTest, ARefusedTextLeavesTheMemberAsItWas) {
  ISoFiController& number = Add(std::make_unique<ISoFiController>(), "aangever.soFi.sNr");
  Write("aangever.soFi.sNr", GomValue::FromText("123456789"));
  ShowTree(screen);
  ControlOf(number)->SimulateUserEdit("12345678x");
  // A refused text leaves the old value in the member and keeps the user's edit, marked modified,
  // in the control.
  EXPECT_FALSE(number.View()->Validate());
  EXPECT_EQ(Queued(), Numbers{1000});
  EXPECT_EQ(Read("aangever.soFi.sNr").Text(), "123456789");
  EXPECT_TRUE(ControlOf(number)->Modified());
}

TEST_F(InputTest, ACitizenNumberTypedWithDotsReachesTheRulesAsItsNineDigits) {
  ISoFiController& number = Add(std::make_unique<ISoFiController>(), "aangever.soFi.sNr");
  ShowTree(screen);
  ControlOf(number)->SimulateUserEdit("1234.56.789");
  // The dots are stripped before the member is written, while the control still shows the text as
  // it was typed.
  EXPECT_TRUE(number.View()->Validate());
  EXPECT_TRUE(engine.queue.queued.empty());
  EXPECT_EQ(Read("aangever.soFi.sNr").Text(), "123456789");
  EXPECT_EQ(ControlOf(number)->Text(), "1234.56.789");
}

// A field without a maximum of its own (unbound, or bound to a member without one) and a field
// whose maximum lies beyond what one check takes: either way 256 characters at most.
struct UnlimitedCase {
  const char* name;
  std::function<std::unique_ptr<ITextController>()> make;
};

class UnlimitedTest : public InputTest, public ::testing::WithParamInterface<UnlimitedCase> {};

TEST_P(UnlimitedTest, OneCheckTakesAtMost256Characters) {
  ITextController& field = Add(GetParam().make());
  ShowTree(screen);
  // 300 characters are cut to 256 in the control and refused with 1018.
  ControlOf(field)->SimulateUserEdit(std::string(300, 'k'));
  EXPECT_FALSE(field.View()->Validate());
  EXPECT_EQ(Queued(), Numbers{1018});
  EXPECT_EQ(ControlOf(field)->Text(), std::string(256, 'k'));
  EXPECT_TRUE(ControlOf(field)->Modified());
  EXPECT_TRUE(screen.accepted.empty()) << "refused before the acceptance";
}

// Ten lines of width forty give room for 10 x 40 = 400 characters, more than the 256 that one
// check takes.
INSTANTIATE_TEST_SUITE_P(Limits, UnlimitedTest,
                         ::testing::Values(UnlimitedCase{"NoMaximum", Make<ITextController>()},
                                           UnlimitedCase{"TenLinesOfForty",
                                                         [] {
                                                           auto multi =
                                                               std::make_unique<IMultiController>(
                                                                   10);
                                                           multi->SetTextWidth(40);
                                                           return multi;
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, AMemberThatCannotBeSetShowsItsValueAgain) {
  // A computed member passes its own check but takes no typed value.
  IValueController& field = Add(std::make_unique<IValueController>(false), "aangever.Totaal()");
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(40));
  ShowTree(screen);
  ControlOf(field)->SimulateUserEdit("12");
  // The computed member takes no write, so leaving is refused and the control shows the computed
  // 40 again.
  EXPECT_FALSE(field.View()->Validate());
  EXPECT_EQ(ControlOf(field)->Text(), "40");
  EXPECT_DOUBLE_EQ(Read("aangever.Totaal()").NumberValue(), 40.0);
}

// A platform that changes what it copies: 'x' becomes 'y' on the way in; with `roundTrip` the
// way back restores it.
class ConvertingFactory : public RecordingPlatformFactory {
 public:
  // Copies through the recording factory, then turns x into y for typed text and, only with
  // roundTrip, y back into x on the way back; it reports success either way.
  bool ConvertTextForPlatform(PlatformCopy way, int flag, std::string_view source,
                              std::string& target, int size) override {
    [[maybe_unused]] const bool copied =
        RecordingPlatformFactory::ConvertTextForPlatform(way, flag, source, target, size);
    for (char& c : target) {
      if (way == PlatformCopy::kTyped && c == 'x') c = 'y';
      if (way == PlatformCopy::kBack && roundTrip && c == 'y') c = 'x';
    }
    return true;
  }
  bool roundTrip = false;
};

TEST_F(InputTest, ATextThePlatformWouldChangeIsRefusedWith1017) {
  ConvertingFactory converting;
  const ScopedPlatformFactory platform(converting);
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  ShowTree(screen);
  // Typed text would come back with its x turned into y, differing from what was typed, so leaving
  // is refused with 1017 and the control shows the converted text.
  ControlOf(field)->SimulateUserEdit("xenia");
  EXPECT_FALSE(field.View()->Validate());
  EXPECT_EQ(Queued(), Numbers{1017});
  EXPECT_EQ(ControlOf(field)->Text(), "yenia");
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());

  // With roundTrip the way back restores the typed text, so leaving passes, and the member holds
  // the converted form.
  converting.roundTrip = true;
  ControlOf(field)->SimulateUserEdit("xenia");
  EXPECT_TRUE(field.View()->Validate());
  EXPECT_EQ(Read("aangever.sNaam").Text(), "yenia");
  screen.DeleteChildren();  // the controls belong to this test's factory
}

// --- print layouts ------------------------------------------------------------------------------

class InputPrintTest : public InputTest {
 protected:
  // Prints the field with the panel's cursor at row 10, column 2.
  bool Print(BaseController& field) {
    panel.Cursor().MoveTo(2, 10);
    return field.RenderPrint(&panel, bound, filled);
  }

  // bound and filled add up over every print within one test.
  RecordingPrintPanel panel;
  int bound = 0;
  int filled = 0;
};

TEST_F(InputPrintTest, ATextPrintsAtItsColumnWithItsVisibleWidth) {
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  field.SetColumn(30);
  field.SetRow(1);
  field.SetTextWidth(24);
  Write("aangever.sNaam", GomValue::FromText("Jansen & Zn"));
  // The position is cursor plus field: row 10 + 1 = 11 and column 2 + 30 = 32; the width of 24 is
  // the field's text width.
  EXPECT_TRUE(Print(field));
  EXPECT_EQ(panel.Lines(), std::vector<std::string>{"11,32 value Jansen & Zn|w24"});
  EXPECT_EQ(panel.Cursor().Row(), 11);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(filled, 1);
}

TEST_F(InputPrintTest, AnEmptyOrHiddenFieldCountsButPrintsNothing) {
  ITextController& field = Add(std::make_unique<ITextController>(), "aangever.sNaam");
  // An empty bound field counts as bound only; a hidden one that has a value counts as both bound
  // and filled, yet prints nothing.
  EXPECT_FALSE(Print(field));
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(filled, 0);

  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  field.BindVisibilityRef("aangever.bDone");
  EXPECT_FALSE(Print(field));
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(filled, 1);
  EXPECT_TRUE(panel.elements.empty());
}

TEST_F(InputPrintTest, AnUnboundFieldIsNoField) {
  ITextController& field = Add(std::make_unique<ITextController>());
  // A field without a binding is not counted at all.
  EXPECT_FALSE(Print(field));
  EXPECT_EQ(bound, 0);
}

TEST_F(InputPrintTest, APercentagePrintsItsSignBehindTheText) {
  IPercController& field = Add(std::make_unique<IPercController>(), "aangever.loon(0).wBedrag");
  field.SetColumn(40);
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(21));
  // The value prints at column 2 + 40 = 42, and its sign follows on the same row at column 44.
  EXPECT_TRUE(Print(field));
  EXPECT_EQ(panel.Lines(), (std::vector<std::string>{"10,42 value 21|w0", "10,44 value %|w0"}));
}

TEST_F(InputPrintTest, AnAmountIsRightAlignedBehindItsCurrencySymbol) {
  IValueController& field =
      Add(std::make_unique<IValueController>(false), "aangever.loon(0).wBedrag");
  field.SetColumn(50);
  field.SetMaxLength(5);  // a print width of 10
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(123456));
  // The symbol prints at 2 + 50 = 52 and the value one column after it; the width of 10 less one
  // is 9, raised to the minimum of 12, so 123.456 gets five leading blanks.
  EXPECT_TRUE(Print(field));
  EXPECT_EQ(panel.Lines(),
            (std::vector<std::string>{"10,52 currency EUR/e", "10,53 value      123.456|w0"}));
}

// The amount kinds right-align their text to their print width less one, at least 12.
struct AmountPrintCase {
  const char* name;
  std::function<std::unique_ptr<ITextController>()> make;
  int maxLength;  // the script's digits (0: none)
  int width;      // of the right-aligned text
};

class AmountPrintTest : public InputPrintTest,
                        public ::testing::WithParamInterface<AmountPrintCase> {};

TEST_P(AmountPrintTest, RightAlignsToThePrintWidth) {
  const AmountPrintCase& c = GetParam();
  ITextController& field = Add(c.make(), "aangever.loon(0).wBedrag");
  field.SetColumn(20);
  if (c.maxLength > 0) field.SetMaxLength(c.maxLength);
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(123456));
  EXPECT_TRUE(Print(field));
  // Blanks fill the case's width ahead of the seven characters of 123.456, so a width of 12 gives
  // five of them.
  const std::string text = "123.456";
  EXPECT_EQ(panel.Lines(),
            (std::vector<std::string>{
                "10,22 currency EUR/e",
                "10,23 value " + std::string(static_cast<std::size_t>(c.width) - text.size(), ' ') +
                    text + "|w0"}));
}

// At thirteen digits the width is 17 for a plain amount, 16 for a signed one, a balance half or a
// read-only amount; with no digits given it is 12.
INSTANTIATE_TEST_SUITE_P(
    Widths, AmountPrintTest,
    ::testing::Values(
        AmountPrintCase{"AmountOfFiveDigits", Make<IValueController>(false), 5, 12},
        AmountPrintCase{"AmountOfThirteenDigits", Make<IValueController>(false), 13, 17},
        AmountPrintCase{"SignedAmountOfTwelveDigits", Make<IValueController>(true), 13, 16},
        AmountPrintCase{"BalanceHalf", Make<IBalanceController>(1), 0, 12},
        AmountPrintCase{"BalanceHalfOfThirteenDigits", Make<IBalanceController>(1), 13, 16},
        AmountPrintCase{"ReadOnlyAmount", Make<ValueController>(false), 0, 12},
        AmountPrintCase{"ReadOnlyAmountOfThirteenDigits", Make<ValueController>(false), 13, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputPrintTest, AnAmountWithoutItsSymbolIsNotPrinted) {
  IValueController& field =
      Add(std::make_unique<IValueController>(false), "aangever.loon(0).wBedrag");
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(5));
  panel.symbolAnswer = false;
  // When the panel gives no currency symbol, the amount prints nothing and reports false.
  EXPECT_FALSE(Print(field));
  EXPECT_TRUE(panel.elements.empty());
}

TEST_F(InputPrintTest, AFactorIsRightAlignedWithoutASymbol) {
  IFactorController& field =
      Add(std::make_unique<IFactorController>(false), "aangever.loon(0).wBedrag");
  field.SetMaxLength(3);  // a print width of 8: at least 11
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(7));
  // The factor prints at the cursor's column 2 with no symbol, its 7 right-aligned in 11 columns.
  EXPECT_TRUE(Print(field));
  EXPECT_EQ(panel.Lines(), std::vector<std::string>{"10,2 value           7|w0"});
}

// --- secrets ------------------------------------------------------------------------------------

struct SecretCase {
  const char* name;
  std::function<std::unique_ptr<ITextController>()> make;
};

class SecretTest : public InputPrintTest, public ::testing::WithParamInterface<SecretCase> {};

TEST_P(SecretTest, NeverLeavesItsMaskedControl) {
  ITextController& field = Add(GetParam().make(), "aangever.sPin");
  Write("aangever.sPin", GomValue::FromText("12345"));
  ShowTree(screen);
  // Not printed, and not counted as a field of the printout either.
  EXPECT_FALSE(Print(field));
  EXPECT_TRUE(panel.elements.empty());
  EXPECT_EQ(bound, 0);
  // Its accessible name is its label, never its content.
  EXPECT_EQ(field.View()->LabelText(), "");
  // Typing after the label is set must leave the accessible name at that label.
  field.SetLabelText("Pincode");
  ControlOf(field)->SimulateUserEdit("54321");
  EXPECT_EQ(field.View()->LabelText(), "Pincode");
  // Shown only in its own (masked) control: no display form to give it away.
  std::string text = "12345";
  field.View()->FormatText(text);
  EXPECT_EQ(text, "12345");
  const std::string kind = ControlOf(field)->Kind();
  // The control has to be one of the two masked kinds.
  EXPECT_TRUE(kind == "PasswordInput" || kind == "PincodeInput") << kind;
}

INSTANTIATE_TEST_SUITE_P(Secrets, SecretTest,
                         ::testing::Values(SecretCase{"Password", Make<IPasswdController>()},
                                           SecretCase{"Pincode", Make<IPincodeController>()}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the date fields keep their activations
// -------------------------------------------------------

TEST_F(InputTest, DateFieldsDoNotReportTheirActivationsUpwards) {
  IDateController& date = Add(std::make_unique<IDateController>());
  IDayMonthController& dayMonth = Add(std::make_unique<IDayMonthController>());
  // Clicking either date kind succeeds, yet the screen records no activation from them.
  EXPECT_TRUE(date.Activate(Activation::kClicked));
  EXPECT_TRUE(dayMonth.Activate(Activation::kClicked));
  EXPECT_TRUE(screen.activations.empty());
}

}  // namespace
