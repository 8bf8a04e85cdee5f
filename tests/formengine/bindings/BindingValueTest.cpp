// A binding's traffic with its member: value texts, edits through the change hooks and the
// sent-request guard, checks of typed texts, and what a controller does around an edit.
#include <gtest/gtest.h>

#include "core/components/ComponentSeams.h"
#include "core/gom/TransLog.h"
#include "formengine/bindings/BindingsHost.h"
#include "formengine/bindings/GomScope.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/support/ModelTestHost.h"

namespace {

using Kind = TestController::ViewKind;

// Each test builds its fields as children of the panel screen; the tree helpers such as Write,
// Read, root and host come from GomTreeTest.
class BindingValueTest : public GomTreeTest {
 protected:
  // The transaction log is a process-wide instance, so it is reset here; otherwise a transaction
  // begun by one test would still be open in the next.
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Adds a child of screen named after the path and binds it to that same path; EXPECT rather than
  // ASSERT reports a failed bind with the path and still lets the helper return the reference.
  TestController& Bound(const std::string& path) {
    TestController& field = screen.Add(path);
    field.BindDataRef(path);
    EXPECT_NE(field.DataRef(), nullptr) << path;
    return field;
  }

  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
};

// --- value texts ----------------------------------------------------------------------------

struct ValueCase {
  const char* name;
  const char* path;
  GomValue value;  // written first unless Unset
  const char* text;
  // The kind letter ValueOfPath reports, for example 'w' for an amount and '0' for an inverse.
  char letter;
};

class ValueTextTest : public BindingValueTest, public ::testing::WithParamInterface<ValueCase> {};

// The currency text and char are the same for every path, so they are checked outside the table.
TEST_P(ValueTextTest, FollowsTheValueKind) {
  const ValueCase& c = GetParam();
  // Cases with a default GomValue skip the write and read the tree as it stands. Amounts show four
  // decimals after a comma, so 1234.5 gives "1234,5000" and -7 gives "-7,0000"; the date 5, 3,
  // 2013 gives "05032013".
  if (!c.value.IsUnset()) Write(c.path, c.value, true);
  const std::optional<BoundValueText> bound = ValueOfPath(c.path);
  ASSERT_TRUE(bound.has_value());
  EXPECT_EQ(bound->text, c.text);
  EXPECT_EQ(bound->letter, c.letter);
  EXPECT_EQ(bound->currencyText, "EUR");
  EXPECT_EQ(bound->currencyChar, 'e');
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueTextTest,
    ::testing::Values(
        ValueCase{"Text", "aangever.sNaam", GomValue::FromText("Jansen"), "Jansen", 's'},
        ValueCase{"AmountWithFourDecimals", "aangever.loon(0).wBedrag",
                  GomValue::FromDouble(1234.5), "1234,5000", 'w'},
        ValueCase{"NegativeAmount", "aangever.loon(1).wBedrag", GomValue::FromInt(-7), "-7,0000",
                  'w'},
        ValueCase{"EmptyAmount", "aangever.loon(2).wBedrag", GomValue(), "", 'w'},
        ValueCase{"Char", "aangever.gezamenlijk(0).vraag.cAntwoord", GomValue::FromChar('J'), "J",
                  'k'},
        ValueCase{"Date", "settings.dDatum", GomValue::FromDate(5, 3, 2013), "05032013", 'd'},
        ValueCase{"Component", "aangever.loon(1)", GomValue(), "J", 'b'},
        ValueCase{"InverseShowsNothing", "!aangever.sNaam", GomValue(), "", '0'}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that is not a plain member, one that names nothing and the empty path all give nullopt.
TEST_F(BindingValueTest, PathsWithoutAValueAnswerNothing) {
  EXPECT_FALSE(ValueOfPath("RECALC").has_value());
  EXPECT_FALSE(ValueOfPath("aangever.nergens").has_value());
  EXPECT_FALSE(ValueOfPath("").has_value());
  EXPECT_EQ(ProgramScope().Data().Size(), 0u);  // a one-off read binds nothing
}

TEST_F(BindingValueTest, ValueOfAPathFollowsTheCurrentScope) {
  Write("partner.sNaam", GomValue::FromText("de Vries"), true);
  // The guard makes area the current scope for the rest of the test; the path set on it then
  // prefixes relative reads, so "sNaam" resolves to partner.sNaam.
  GomScope area;
  const ScopedCurrentScope current(area);
  ASSERT_TRUE(SetScopeFromPath("partner"));
  EXPECT_EQ(ValueOfPath("sNaam")->text, "de Vries");
}

// A bound RECALC node does get a data reference, unlike ValueOfPath("RECALC") above, but it shows
// an empty text with the letter '0' and has no value.
TEST_F(BindingValueTest, RecalcAndInverseNodesShowNoValue) {
  TestController& recalc = Bound("RECALC");
  EXPECT_EQ(recalc.DataRef()->ValueText().text, "");
  EXPECT_EQ(recalc.DataRef()->ValueText().letter, '0');
  EXPECT_FALSE(recalc.HasValue());
}

// --- truth ----------------------------------------------------------------------------------

TEST_F(BindingValueTest, AVisibilityBindingCountsAFilledValueAsTrue) {
  TestController& field = screen.Add("field");
  field.BindDataRef("aangever.loon(0).wBedrag");
  field.BindVisibilityRef("aangever.loon(0).wBedrag");
  // Zero is a filled value: the data binding reads it as false and the visibility binding as true.
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(0));
  EXPECT_FALSE(field.DataRef()->IsTrue());
  EXPECT_TRUE(field.VisibilityRef()->IsTrue());
  // A value that has only a kind and no content is empty, so the visibility binding turns false
  // too.
  Write("aangever.loon(0).wBedrag", GomValue::WithKind(ValueKind::Number));
  EXPECT_FALSE(field.VisibilityRef()->IsTrue());
  EXPECT_FALSE(field.HasValue());
}

TEST_F(BindingValueTest, ApplicabilityIsTheComponents) {
  TestController& field = Bound("partner.sNaam");
  EXPECT_TRUE(field.DataRef()->IsApplicable());
  // Turning the component off makes the member not applicable, and the inverse follows it instead
  // of flipping it.
  root->Partner().applicable = false;
  EXPECT_FALSE(field.DataRef()->IsApplicable());
  EXPECT_FALSE(field.DataRef()->Inverse().IsApplicable());
}

// --- edits ----------------------------------------------------------------------------------

TEST_F(BindingValueTest, AnEditRunsBetweenTheChangeHooks) {
  TestController& field = Bound("aangever.soFi.sNr");
  EXPECT_TRUE(field.DataRef()->SetFromText("123456789", &field));
  EXPECT_EQ(root->Aangever().SoFi().hookCalls,
            (std::vector<std::string>{"before sNr", "after sNr"}));
  EXPECT_EQ(Read("aangever.soFi.sNr").Text(), "123456789");
  // Without a text nothing is set, but the hooks still bracket the call.
  EXPECT_FALSE(field.DataRef()->SetFromText(std::nullopt, &field));
  // The second call added its own before and after entries, giving two pairs.
  EXPECT_EQ(root->Aangever().SoFi().hookCalls.size(), 4u);
}

TEST_F(BindingValueTest, TextsAreConvertedToTheMembersKind) {
  TestController& field = Bound("aangever.loon(2).wBedrag");
  EXPECT_TRUE(field.SetFromText("1250", false));
  EXPECT_EQ(Read("aangever.loon(2).wBedrag").NumberValue(), 1250.0);
  EXPECT_EQ(root->Aangever().Totaal().NumberValue(), 1250.0);  // the cache was cleared
}

struct SentCase {
  const char* name;
  const char* path;
  // consent is the answer the model host gives when asked to change a sent request; changed is
  // both the expected result of the edit and whether the text is stored; questions counts how
  // often it was asked.
  bool consent;
  bool changed;
  int questions;
};

class SentGuardTest : public BindingValueTest, public ::testing::WithParamInterface<SentCase> {};

TEST_P(SentGuardTest, AStoredMemberOfASentRequestNeedsConsent) {
  const SentCase& c = GetParam();
  ModelTestHost model;
  model.confirmChangeAnswer = c.consent;
  // The host is installed through the global seams and removed at the end, so later tests do not
  // reach this local object after it is gone.
  ComponentSeams().modelHost = &model;
  TestController& field = Bound(c.path);
  EXPECT_EQ(field.DataRef()->SetFromText("Nieuw", &field), c.changed);
  // A refused edit leaves the member as it was, which is empty here.
  EXPECT_EQ(Read(c.path).Text(), c.changed ? "Nieuw" : "");
  EXPECT_EQ(static_cast<int>(model.confirmations.size()), c.questions);
  ComponentSeams().modelHost = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Sent, SentGuardTest,
    ::testing::Values(SentCase{"StoredRefused", "aangever.sNaam", false, false, 1},
                      SentCase{"StoredAllowed", "aangever.sNaam", true, true, 1},
                      SentCase{"TransientNeedsNoConsent", "aangever.sPin", false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Absent text is accepted, a nine-digit number passes, and "123" is refused with one message owned
// by the editing field.
TEST_F(BindingValueTest, ATypedTextIsCheckedByTheComponent) {
  TestController& field = Bound("aangever.soFi.sNr");
  EXPECT_TRUE(field.DataRef()->ValidateText(std::nullopt, &field));
  EXPECT_TRUE(field.DataRef()->ValidateText("123456789", &field));
  EXPECT_FALSE(field.DataRef()->ValidateText("123", &field));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "nine digits");
  EXPECT_EQ(host.messages[0].owner, &field);
  // The inverse binding does not negate the check; it refuses the same text.
  EXPECT_FALSE(field.DataRef()->Inverse().ValidateText("123", &field));
}

TEST_F(BindingValueTest, ChangeableMeansChangedInTheTransaction) {
  TestController& naam = Bound("aangever.sNaam");
  TestController& pin = Bound("aangever.sPin");
  // Right after the transaction starts nothing is logged, so neither the member nor the inverse
  // counts as changeable.
  TransLogBegin();
  EXPECT_FALSE(naam.IsChangeable());
  EXPECT_FALSE(naam.DataRef()->Inverse().IsChangeable());
  EXPECT_TRUE(pin.SetFromText("1234", false));
  EXPECT_FALSE(naam.IsChangeable());
  EXPECT_TRUE(pin.IsChangeable());
  EXPECT_TRUE(naam.DataRef()->Inverse().IsChangeable());  // anything changed
}

TEST_F(BindingValueTest, AnInverseSetsTheOppositeTruth) {
  TestController& notDone = Bound("!aangever.bDone");
  EXPECT_TRUE(notDone.SetFromNumber(1, false));
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
  EXPECT_TRUE(notDone.SetFromNumber(0, false));
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
}

// --- around an edit -------------------------------------------------------------------------

struct TaskCase {
  const char* name;
  const char* path;
  // editorIsTheTask says whether the edited field itself is registered as the open task;
  // doneCleared is how often the task's done mark is expected to be cleared.
  bool editorIsTheTask;
  int doneCleared;
};

class TaskMarkTest : public BindingValueTest, public ::testing::WithParamInterface<TaskCase> {};

// Only a stored member edited from a field other than the task clears the mark, once. In every
// case the parent screen is told the path.
TEST_P(TaskMarkTest, AStoredChangeClearsTheOpenTasksDoneMark) {
  const TaskCase& c = GetParam();
  TestController& field = Bound(c.path);
  TestController task("task");
  engine.tasks.task = c.editorIsTheTask ? static_cast<BaseController*>(&field) : &task;
  EXPECT_TRUE(field.SetFromText("Waarde", true));
  EXPECT_EQ(engine.tasks.doneCleared, c.doneCleared);
  EXPECT_EQ(screen.activations, (std::vector<std::string>{c.path}));  // reported to the parent
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskMarkTest,
                         ::testing::Values(TaskCase{"Stored", "aangever.sNaam", false, 1},
                                           TaskCase{"Transient", "aangever.sPin", false, 0},
                                           TaskCase{"TheTaskItself", "aangever.sNaam", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindingValueTest, ARefusedTextEqualToTheValueCountsAsAccepted) {
  TestController& field = Bound("aangever.loon(0).wBedrag");
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(12));
  // A member holding 12 shows "12,0000", so this text equals the current value and the call
  // answers true.
  EXPECT_TRUE(field.SetFromText("12,0000", false));  // the member has that value already
  ModelTestHost model;
  model.confirmChangeAnswer = false;  // the request was sent and the user keeps it
  ComponentSeams().modelHost = &model;
  // With consent refused, a different value answers false and the member keeps 12.
  EXPECT_FALSE(field.SetFromText("99", false));
  // The equal text still answers true while consent is refused.
  EXPECT_TRUE(field.SetFromText("12,0000", false));
  ComponentSeams().modelHost = nullptr;
  EXPECT_FALSE(screen.Add("unbound").SetFromText("12", false));
  EXPECT_EQ(Read("aangever.loon(0).wBedrag").NumberValue(), 12.0);
  EXPECT_TRUE(screen.activations.empty());  // nothing changed, nothing reported
}

struct NumberCase {
  const char* name;
  int number;
  bool expected;
};

class RefusedNumberTest : public BindingValueTest,
                          public ::testing::WithParamInterface<NumberCase> {};

// The member stays true in every case, so the answer only tells whether the number, cut to a byte,
// equals the stored truth. 257 is 256 + 1, so its low byte is 1, like the number 1; 2 does not
// equal 1.
TEST_P(RefusedNumberTest, ComparesTheTruthWithTheNumberAsAByte) {
  TestController& done = Bound("aangever.bDone");
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_EQ(done.SetFromNumber(GetParam().number, false), GetParam().expected);
  EXPECT_TRUE(Read("aangever.bDone").IsTrue());
}

INSTANTIATE_TEST_SUITE_P(Numbers, RefusedNumberTest,
                         ::testing::Values(NumberCase{"One", 1, true}, NumberCase{"Two", 2, false},
                                           NumberCase{"TwoHundredFiftySeven", 257, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text members report their length (72 and 3 here), while an amount and a function path report 0.
// The path text of an inverse is given without its '!'.
TEST_F(BindingValueTest, LengthAndPathOfABinding) {
  EXPECT_EQ(Bound("aangever.sNaam").DataMaxLength(), 72);
  EXPECT_EQ(Bound("versieNummer").DataMaxLength(), 3);
  EXPECT_EQ(Bound("aangever.loon(0).wBedrag").DataMaxLength(), 0);
  EXPECT_EQ(Bound("aangever.ERRNaamLeeg()").DataMaxLength(), 0);
  EXPECT_EQ(Bound("!aangever.sNaam").DataRef()->PathText(), "aangever.sNaam");
}

}  // namespace
