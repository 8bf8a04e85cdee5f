// The input views: the control each asks of the factory and with which values, the script
// attributes that reach them (and pass over the kinds without them), the text forms they show with
// and without the focus, and what the read-only amount lets through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/gom/TransLog.h"
#include "core/iface/PlatformServices.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/ScriptAttributes.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/views/InputViews.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

class InputViewTest : public GomTreeTest {
 protected:
  void TearDown() override {
    // The transaction log is a single instance shared by every test, so it is emptied here, before
    // the base tree teardown, to keep logged changes from leaking into the next test.
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Adds a controller under the screen panel and returns it as its own type, so tests can call
  // kind-specific setters such as SetDecimals on the result.
  template <typename Controller>
  Controller& Add(std::unique_ptr<Controller> made, std::string_view path = {}) {
    auto& field = static_cast<Controller&>(*screen.AddChild(std::move(made), true));
    // Every view is named "field", which is the marker CreateCall searches for; a test that adds
    // several fields therefore gets the first matching create call.
    engine.factory.NameView(field.View(), "field");
    // An empty path leaves the field unbound, which is how the "Unbound" and attribute cases get
    // the factory's default lengths rather than a data member's maximum.
    field.BindDataRef(path);
    return field;
  }

  // The create operation the field's view asked for, with its answer cut off.
  std::string CreateCall() const {
    // Scans the recorded factory calls in order and returns the first create call for a view named
    // field, dropping everything from " -> " on; "(none)" means no such control was created.
    for (const std::string& call : engine.factory.Calls())
      if (call.starts_with("Create") && call.find("(field") != std::string::npos)
        return call.substr(0, call.find(" -> "));
    return "(none)";
  }

  EngineTestContext engine;
  // The panel that owns every field; ShowTree(screen) is what makes the factory create the fields'
  // controls.
  TestController screen{"screen", Kind::kPanel};
};

// --- the controls -------------------------------------------------------------------------------

struct CreateCase {
  // The test name suffix produced by the name generator at the end of the instantiation.
  const char* name;
  // Builds a fresh controller for each run, with any script attributes already applied.
  std::function<std::unique_ptr<ITextController>()> make;
  const char* path;
  // The expected factory call, without the answer part.
  const char* call;
};

class InputControlTest : public InputViewTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(InputControlTest, ComesFromTheFactoryWithTheFieldsValues) {
  const CreateCase& c = GetParam();
  Add(c.make(), c.path);
  ShowTree(screen);
  EXPECT_EQ(CreateCall(), c.call);
}

template <typename Controller, typename... Args>
std::function<std::unique_ptr<ITextController>()> Make(
    std::function<void(ITextController&)> script = {}, Args... args) {
  // The lambda copies the script and the constructor arguments, so each call builds a new
  // controller and applies the script before it is added, as a builder would before the view
  // exists.
  return [=] {
    auto made = std::make_unique<Controller>(args...);
    if (script) script(*made);
    return made;
  };
}

// The text case shows how script values reach the call: max length 20 and width 10 give "20, 10".
// The multi-line cases multiply width by lines: width 40 with 3 lines gives 120, and with no width
// set, 4 lines give 1 times 4, which is 4.
INSTANTIATE_TEST_SUITE_P(
    Views, InputControlTest,
    ::testing::Values(
        CreateCase{"TextUnbound", Make<ITextController>(), "", "CreateTextInput(field, 0, 1, 0)"},
        CreateCase{"TextTakesTheMembersMaximum", Make<ITextController>(), "aangever.sNaam",
                   "CreateTextInput(field, 72, 72, 0)"},
        CreateCase{"TextWithScriptAttributes", Make<ITextController>([](ITextController& f) {
                     f.SetMaxLength(20);
                     f.SetTextWidth(10);
                     f.SetCharacterClass(CharacterClass::kUpper);
                   }),
                   "aangever.sNaam", "CreateTextInput(field, 20, 10, 6)"},
        CreateCase{"MultiFromItsLines",
                   Make<IMultiController>([](ITextController& f) { f.SetTextWidth(40); }, 3), "",
                   "CreateMultiInput(field, 120, 40, 3)"},
        CreateCase{"MultiWithoutAttributes", Make<IMultiController>({}, 4), "",
                   "CreateMultiInput(field, 4, 1, 4)"},
        CreateCase{"Password", Make<IPasswdController>(), "",
                   "CreatePasswordInput(field, 5, 8, 8)"},
        CreateCase{"Pincode", Make<IPincodeController>(), "aangever.sPin",
                   "CreatePincodeInput(field, 5, 5, 5)"},
        CreateCase{"PincodeWithoutWidth",
                   Make<IPincodeController>([](ITextController& f) { f.SetTextWidth(0); }), "",
                   "CreatePincodeInput(field, 5, 5, 10)"},
        CreateCase{"CitizenNumber", Make<ISoFiController>(), "aangever.soFi.sNr",
                   "CreateSoFiInput(field, 8, 9, 11)"},
        CreateCase{"Date", Make<IDateController>(), "settings.dDatum",
                   "CreateDateInput(field, 8, 8, 10)"},
        CreateCase{"DayMonth", Make<IDayMonthController>(), "",
                   "CreateDayMonthInput(field, 4, 4, 5)"},
        CreateCase{"Count", Make<INumberController>([](ITextController& f) { f.SetMaxLength(4); }),
                   "", "CreateNumberInput(field, 4, 5)"},
        CreateCase{"PlainNumber", Make<INumericController>(), "",
                   "CreateTextInput(field, 0, 1, 0)"},
        CreateCase{"Amount", Make<IValueController>({}, false), "aangever.loon(0).wBedrag",
                   "CreateValueInput(field, 10, 9, false)"},
        CreateCase{"SignedAmountWithCents",
                   Make<IValueController>(
                       [](ITextController& f) {
                         f.SetMaxLength(13);
                         SetDecimalsAttribute(f, 2);
                       },
                       true),
                   "aangever.loon(0).wBedrag", "CreateValueInput(field, 17, 13, true)"},
        CreateCase{"Factor", Make<IFactorController>({}, true), "",
                   "CreateFactorInput(field, 11, 9, true)"},
        CreateCase{"BalanceHalf", Make<IBalanceController>({}, 2), "",
                   "CreateBalanceInput(field, 11, 9, 2)"},
        CreateCase{"ReadOnlyAmount", Make<ValueController>(), "aangever.Totaal()",
                   "CreateValueDisplay(field, 12, 9)"},
        CreateCase{"Percentage", Make<IPercController>([](ITextController& f) {
                     f.SetMaxLength(3);
                     SetDecimalsAttribute(f, 1);
                   }),
                   "", "CreatePercentageInput(field, 5, 6)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputViewTest, TheControlIsMadeOnceAndTheWidthRuleRunsOnce) {
  auto& amount = Add(std::make_unique<IValueController>(false));
  ShowTree(screen);
  // Destroying only the control and clearing the log means the creates below are counted on their
  // own.
  amount.View()->DestroyControl();
  engine.factory.ClearCalls();
  amount.CreateView();
  // A second CreateView while a control exists must not ask the factory again, and the values must
  // match the first showing.
  amount.CreateView();
  EXPECT_EQ(CreateCall(), "CreateValueInput(field, 10, 9, false)");
  int creates = 0;
  for (const std::string& call : engine.factory.Calls()) creates += call.starts_with("Create");
  EXPECT_EQ(creates, 1);
}

// --- the script attributes ----------------------------------------------------------------------

// Every attribute a script gives an element, set as the builder sets it.
void AllAttributes(BaseController& element) {
  // Sets width 30, digit class, max length 12 and 2 decimals, so every case sees the same
  // attributes and only the resulting call differs.
  SetWidthAttribute(element, 30);
  SetCharacterClassAttribute(element, CharacterClass::kDigit);
  SetMaxLengthAttribute(element, 12);
  SetDecimalsAttribute(element, 2);
}

struct AttributeCase {
  const char* name;
  std::function<std::unique_ptr<BaseController>()> make;
  const char* call;
};

class ScriptAttributeTest : public InputViewTest,
                            public ::testing::WithParamInterface<AttributeCase> {};

// Attributes are set before ShowTree, so they must already be in place when the control is
// created.
TEST_P(ScriptAttributeTest, ReachOnlyTheKindsThatHaveThem) {
  const AttributeCase& c = GetParam();
  AllAttributes(Add(c.make()));
  ShowTree(screen);
  EXPECT_EQ(CreateCall(), c.call);
}

template <typename Controller, typename... Args>
std::function<std::unique_ptr<BaseController>()> Element(Args... args) {
  return [=] { return std::make_unique<Controller>(args...); };
}

// Checkbox, label and radio item calls carry only the width of 30; the text call takes 12 and 30
// but has no decimals parameter; the radio group call has no values at all.
INSTANTIATE_TEST_SUITE_P(
    Views, ScriptAttributeTest,
    ::testing::Values(AttributeCase{"TextHasNoDecimals", Element<ITextController>(),
                                    "CreateTextInput(field, 12, 30, 4)"},
                      AttributeCase{"AmountHasThemAll", Element<IValueController>(false),
                                    "CreateValueInput(field, 17, 30, false)"},
                      AttributeCase{"CheckboxHasOnlyTheWidth",
                                    Element<CheckboxController>(CheckboxStyle::kNormal),
                                    "CreateCheckbox(field, 30)"},
                      AttributeCase{"LabelHasOnlyTheWidth",
                                    Element<LabelController>(LabelKind::kPlain),
                                    "CreateLabel(field, 30, 0, 2)"},
                      AttributeCase{"RadioItemHasOnlyTheWidth", Element<RadioController>(),
                                    "CreateRadio(field, 1, 30)"},
                      AttributeCase{"GroupHasNone", Element<RadioGroupController>(0, 0),
                                    "CreateRadioGroup(field)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- text forms ---------------------------------------------------------------------------------

TEST_F(InputViewTest, AnAmountShowsItsDisplayFormAndItsEditFormWhenFocused) {
  auto& amount = Add(std::make_unique<IValueController>(false), "aangever.loon(0).wBedrag");
  // Two decimals make the display form pad 1234.5 to "1.234,50", while ViewText keeps the raw
  // "1234,5".
  amount.SetDecimals(2);
  Write("aangever.loon(0).wBedrag", GomValue::FromDouble(1234.5));
  ShowTree(screen);
  EXPECT_EQ(ControlOf(amount)->Text(), "1.234,50");
  EXPECT_EQ(amount.ViewText(), "1234,5");
  // After activation and an update the control still shows the grouped form, and a user edit with
  // grouping dots is read back without them.
  ASSERT_TRUE(amount.View()->Activate());
  amount.View()->UpdateControl();
  EXPECT_EQ(ControlOf(amount)->Text(), "1.234,50");
  ControlOf(amount)->SimulateUserEdit("1.234,5");
  EXPECT_EQ(amount.ViewText(), "1234,5");
}

TEST_F(InputViewTest, AWholeEuroFieldDropsTheCents) {
  auto& amount = Add(std::make_unique<IValueController>(false), "aangever.loon(0).wBedrag");
  // With no decimals set, 1234567.89 shows as "1.234.567": the cents are cut, not rounded up.
  Write("aangever.loon(0).wBedrag", GomValue::FromDouble(1234567.89));
  ShowTree(screen);
  EXPECT_EQ(ControlOf(amount)->Text(), "1.234.567");
}

TEST_F(InputViewTest, AnEmptyAmountShowsNothingRatherThanZero) {
  auto& amount = Add(std::make_unique<IValueController>(true), "aangever.loon(0).wBedrag");
  ShowTree(screen);
  // A signed amount with no value shows an empty control, both unfocused and focused, not "0".
  EXPECT_EQ(ControlOf(amount)->Text(), "");
  ASSERT_TRUE(amount.View()->Activate());
  amount.View()->UpdateControl();
  EXPECT_EQ(ControlOf(amount)->Text(), "");
  EXPECT_EQ(amount.View()->CurrencyCode(), "EUR");
}

TEST_F(InputViewTest, ACitizenNumberShowsDotsOnlyWithoutTheFocus) {
  auto& number = Add(std::make_unique<ISoFiController>(), "aangever.soFi.sNr");
  Write("aangever.soFi.sNr", GomValue::FromText("123456789"));
  ShowTree(screen);
  // Nine digits are grouped four, two, three with dots when unfocused; once focused the control
  // shows the bare digits, and ViewText is always the bare form.
  EXPECT_EQ(ControlOf(number)->Text(), "1234.56.789");
  EXPECT_EQ(number.ViewText(), "123456789");
  ASSERT_TRUE(number.View()->Activate());
  number.View()->UpdateControl();
  EXPECT_EQ(ControlOf(number)->Text(), "123456789");
}

TEST_F(InputViewTest, ADateShowsHyphensAndIsReadBackWithout) {
  auto& date = Add(std::make_unique<IDateController>(), "settings.dDatum");
  Write("settings.dDatum", GomValue::FromDate(1, 1, 2013));
  ShowTree(screen);
  EXPECT_EQ(ControlOf(date)->Text(), "01-01-2013");
  // The day, month and year digits are shown with hyphens, and ViewText returns the eight digits
  // without them.
  EXPECT_EQ(date.ViewText(), "01012013");
}

// The raw text set into an unfocused field, what the control shows, and what is read back.
struct FormCase {
  // Test name suffix for the parameterised form case.
  const char* name;
  std::function<std::unique_ptr<ITextController>()> make;
  // The raw text given to the view's SetText.
  const char* raw;
  const char* shown;
  // Expected ViewText after setting raw: for example trailing blanks kept in the control are
  // dropped here, and "-0,00" reads back as "0".
  const char* readBack;
};

class TextFormTest : public InputViewTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(TextFormTest, ShowsTheDisplayFormAndReadsTheRawFormBack) {
  const FormCase& c = GetParam();
  ITextController& field = Add(c.make());
  ShowTree(screen);
  // SetText is called after ShowTree, so the control already exists and is reformatted directly.
  field.View()->SetText(c.raw);
  EXPECT_EQ(ControlOf(field)->Text(), c.shown);
  EXPECT_EQ(field.ViewText(), c.readBack);
}

// Formatting depends on exact length: eight digits for a citizen number and seven for a date are
// shown unchanged. A balance of kind 1 shows "1234,75" as "1.234", cutting the cents just as the
// whole-euro amount does.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextFormTest,
    ::testing::Values(
        FormCase{"TextKeepsItsBlanksInTheControl", Make<ITextController>(), "de Vries  ",
                 "de Vries  ", "de Vries"},
        FormCase{"PasswordIsNeverFormatted", Make<IPasswdController>(), "12.34", "12.34", "12.34"},
        FormCase{"CitizenNumber", Make<ISoFiController>(), "123456789", "1234.56.789", "123456789"},
        FormCase{"ShortCitizenNumberStays", Make<ISoFiController>(), "12345678", "12345678",
                 "12345678"},
        FormCase{"Date", Make<IDateController>(), "01012013", "01-01-2013", "01012013"},
        FormCase{"DateOfSevenCharactersStays", Make<IDateController>(), "0101201", "0101201",
                 "0101201"},
        FormCase{"DayMonth", Make<IDayMonthController>(), "0105", "01-05", "0105"},
        FormCase{"Count", Make<INumberController>(), "1234", "1234", "1234"},
        FormCase{
            "SignedAmountMinusZero",
            Make<IValueController>([](ITextController& f) { SetDecimalsAttribute(f, 2); }, true),
            "-0,00", "0,00", "0"},
        FormCase{
            "SignedAmount",
            Make<IValueController>([](ITextController& f) { SetDecimalsAttribute(f, 2); }, true),
            "-1234,5", "-1.234,50", "-1234,5"},
        FormCase{"BalanceInWholeEuros", Make<IBalanceController>({}, 1), "1234,75", "1.234",
                 "1234"},
        FormCase{"Percentage",
                 Make<IPercController>([](ITextController& f) { SetDecimalsAttribute(f, 1); }),
                 "5,5", "5,5", "5,5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputViewTest, AValueLongerThanAFieldTakesIsCut) {
  auto& text = Add(std::make_unique<ITextController>());
  ShowTree(screen);
  // 300 characters are more than a value may hold, so the control receives only kMaxValueText of
  // them.
  text.SetText(std::string(300, 'x'));
  EXPECT_EQ(ControlOf(text)->Text().size(), ITextView::kMaxValueText);
}

TEST_F(InputViewTest, TrailingBlanksAreNotPartOfTheText) {
  auto& text = Add(std::make_unique<ITextController>());
  ShowTree(screen);
  // The control keeps what the user typed, but ViewText strips the trailing blanks.
  ControlOf(text)->SimulateUserEdit("Jansen   ");
  EXPECT_EQ(text.ViewText(), "Jansen");
}

// --- digits, print widths and the read-only amount
// ------------------------------------------------

TEST_F(InputViewTest, ANumberFieldSaysWhetherATypedDigitFits) {
  auto& amount = Add(std::make_unique<IValueController>(true));
  // Max length 13 with 2 decimals sets the room that HasRoomForDigit checks below.
  amount.SetMaxLength(13);
  amount.SetDecimals(2);
  ShowTree(screen);
  const auto& view = static_cast<const INumericView&>(*amount.View());
  // At index 3, inside the two decimals that are already full, no digit fits; at index 1, in the
  // integer part, one does.
  EXPECT_FALSE(view.HasRoomForDigit("12,34", 3));
  EXPECT_TRUE(view.HasRoomForDigit("12,34", 1));
  // Ten integer digits already fill the integer part, so another digit is refused.
  EXPECT_FALSE(view.HasRoomForDigit("1.234.567.890", 5));
  // An empty field always has room for its first digit.
  EXPECT_TRUE(view.HasRoomForDigit("", 0));
}

TEST_F(InputViewTest, EachNumberKindRewritesTypedTextWithItsOwnSignAndDigits) {
  auto& amount = Add(std::make_unique<IValueController>(true));
  // Max length 5 with 2 decimals allows five integer digits; "-12345,789" keeps them and cuts the
  // decimals to ",78" without rounding.
  amount.SetMaxLength(5);
  amount.SetDecimals(2);
  auto& whole = Add(std::make_unique<IValueController>(false));
  auto& percentage = Add(std::make_unique<IPercController>());
  percentage.SetDecimals(1);
  auto& total = Add(std::make_unique<ValueController>());
  total.SetMaxLength(4);
  ShowTree(screen);
  // LiveFormat rewrites the string in place; the lambda takes the text by value and returns the
  // rewritten copy.
  const auto live = [](BaseController& field, std::string text) {
    static_cast<INumericView*>(field.View())->LiveFormat(text);
    return text;
  };
  EXPECT_EQ(live(amount, "-12345,789"), "-12.345,78");
  EXPECT_EQ(live(amount, "-123456,789"), "-12.345") << "the sixth digit ends the number";
  EXPECT_EQ(live(whole, "-1234,5"), "") << "no sign, no decimals";
  EXPECT_EQ(live(whole, "1234,5"), "1.234");
  EXPECT_EQ(live(percentage, "-12,55"), "") << "a percentage is never negative";
  // One decimal cuts "12,55" to "12,5", again without rounding.
  EXPECT_EQ(live(percentage, "12,55"), "12,5");
  // Without decimals the read-only amount takes as many digits as its field holds.
  EXPECT_EQ(live(total, "-12345678"), "-1.234.567");
}

// No ShowTree here, so the print widths come from the width rule alone; both kinds report 13.
TEST_F(InputViewTest, PrintWidthsFollowTheWidthRuleWithoutAControl) {
  auto& amount = Add(std::make_unique<IValueController>(false));
  auto& balance = Add(std::make_unique<IBalanceController>(1));
  EXPECT_EQ(static_cast<INumericView&>(*amount.View()).PrintWidth(), 13);
  EXPECT_EQ(static_cast<INumericView&>(*balance.View()).PrintWidth(), 13);
}

TEST_F(InputViewTest, AReadOnlyAmountTakesTheFocusOnlyInScreenReaderMode) {
  auto& total = Add(std::make_unique<ValueController>(), "aangever.Totaal()");
  ShowTree(screen);
  EXPECT_FALSE(total.View()->IsFocusable());
  // SetValueViewsFocusable switches read-only amounts into focusable mode for all such views.
  SetValueViewsFocusable(true);
  EXPECT_TRUE(total.View()->IsFocusable());
  // Even in that mode, a control that is not visible in its view cannot take the focus.
  ControlOf(total)->SetVisibleInView(false);
  EXPECT_FALSE(total.View()->IsFocusable());
}

TEST_F(InputViewTest, WhileTheEngineRunsReadOnlyAmountsFollowTheScreenReaderMode) {
  auto& total = Add(std::make_unique<ValueController>(), "aangever.Totaal()");
  ShowTree(screen);
  {
    // While these standard parts exist, changes to the screen reader flag reach the read-only
    // amounts at once, in both directions.
    const StandardControllerParts parts;
    SetScreenReaderModeFlag(true);
    EXPECT_TRUE(total.View()->IsFocusable());
    SetScreenReaderModeFlag(false);
    EXPECT_FALSE(total.View()->IsFocusable());
  }
  // Once the parts are destroyed at the end of the block, setting the flag no longer makes the
  // amount focusable.
  SetScreenReaderModeFlag(true);
  EXPECT_FALSE(total.View()->IsFocusable()) << "no longer listening once the engine ended";
}

TEST_F(InputViewTest, AReadOnlyAmountReportsItsControlsFlag) {
  auto& total = Add(std::make_unique<ValueController>(), "aangever.Totaal()");
  ShowTree(screen);
  std::string text;
  // ValueText returns the control's value display flag, whatever the text, so it is false until
  // the flag is set on the control.
  EXPECT_FALSE(total.View()->ValueText(text));
  ControlOf(total)->SetValueDisplayFlag(true);
  EXPECT_TRUE(total.View()->ValueText(text));
}

TEST_F(InputViewTest, AReadOnlyAmountEditsWithAllItsDigits) {
  auto& total = Add(std::make_unique<ValueController>(), "aangever.Totaal()");
  // The total is bound to a different path than the one written; the test only expects that the
  // total control shows nine grouped digits.
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(123456789));
  ShowTree(screen);
  EXPECT_EQ(ControlOf(total)->Text(), "123.456.789");
  SetValueViewsFocusable(true);
  ASSERT_TRUE(total.View()->Activate());
  total.View()->UpdateControl();
  // In focusable mode the edit form keeps all nine digits and the same grouping as the display
  // form.
  EXPECT_EQ(ControlOf(total)->Text(), "123.456.789");
}

}  // namespace
