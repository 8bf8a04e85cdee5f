/*
 * Defines the member tables and member functions of the test tree's classes, and the GomTreeTest
 * fixture that builds the tree. Each class's table lists its own rows and names its base class's
 * table, so a class's own members come first and its base's members follow. SetUp clears the
 * global state, installs the recording host, builds and numbers a fresh root and reserves the
 * calculation cache. TearDown destroys the root before clearing the state again. The path helpers
 * resolve from the root through ResolvePath and ResolveMember.
 */
#include "tests/core/gom/TestTree.h"

#include "core/gom/GomSeams.h"
#include "core/gom/MemberRef.h"

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kAmountRows[] = {
    AttributeRow<&TestAmount::wBedrag_>("wBedrag"),
    FunctionRow<&TestAmount::VISGevuld>("VISGevuld"),
};
constinit const MemberTable TestAmount::kMemberTable{kAmountRows, &Component::kMemberTable};

constexpr MemberEntry kNotedAmountRows[] = {
    AttributeRow<&TestNotedAmount::sToelichting_>("sToelichting"),
    FunctionRow<&TestNotedAmount::TXTToelichting>("TXTToelichting"),
};
constinit const MemberTable TestNotedAmount::kMemberTable{kNotedAmountRows,
                                                          &TestAmount::kMemberTable};

constexpr MemberEntry kSoFiRows[] = {
    AttributeRow<&TestSoFi::sNr_>("sNr"),
    FunctionRow<&TestSoFi::TXTNr>("TXTNr"),
};
constinit const MemberTable TestSoFi::kMemberTable{kSoFiRows, &Component::kMemberTable};

constexpr MemberEntry kQuestionRows[] = {
    AttributeRow<&TestQuestion::cAntwoord_>("cAntwoord"),
};
constinit const MemberTable TestQuestion::kMemberTable{kQuestionRows, &Component::kMemberTable};

constexpr MemberEntry kFunctionQuestionRows[] = {
    FunctionRow<&TestFunctionQuestion::VISJa>("VISJa"),
};
// VISJa alone makes member 0, so the inherited cAntwoord is member 1, the index the path tests and
// the benchmark use.
constinit const MemberTable TestFunctionQuestion::kMemberTable{kFunctionQuestionRows,
                                                               &TestQuestion::kMemberTable};

constexpr MemberEntry kSharedRows[] = {
    AttributeRow<&TestShared::bGeselecteerd_>("bGeselecteerd"),
};
constinit const MemberTable TestShared::kMemberTable{kSharedRows, &Component::kMemberTable};

constexpr MemberEntry kReturnRows[] = {
    AttributeRow<&TestReturn::bDone_>("bDone"),
    AttributeRow<&TestReturn::sNaam_>("sNaam"),
    TransientRow<&TestReturn::sPin_>("sPin"),
    FunctionRow<&TestReturn::Totaal>("Totaal"),
    FunctionRow<&TestReturn::Groot>("Groot"),
    FunctionRow<&TestReturn::ERRNaamLeeg>("ERRNaamLeeg"),
};
constinit const MemberTable TestReturn::kMemberTable{kReturnRows, &Component::kMemberTable};

constexpr MemberEntry kSettingsRows[] = {
    TransientRow<&TestSettings::keuze_>("keuze"),
    AttributeRow<&TestSettings::dDatum_>("dDatum"),
    AttributeRow<&TestSettings::sDataPad_>("sDataPad"),
};
constinit const MemberTable TestSettings::kMemberTable{kSettingsRows, &Component::kMemberTable};

constexpr MemberEntry kRootRows[] = {
    AttributeRow<&TestRoot::versieNummer_>("versieNummer"),
    TransientRow<&TestRoot::bOvernemenDone_>("bOvernemenDone"),
    FunctionRow<&TestRoot::VISAltijd>("VISAltijd"),
};
constinit const MemberTable TestRoot::kMemberTable{kRootRows, &Component::kMemberTable};

// One instance serves every TestReturn object and is filled by the first CreateChildren call.
const SharedComponentArray<TestShared> TestReturn::gezamenlijk;

// --- classes -----------------------------------------------------------------------------------

GomValue TestAmount::VISGevuld() { return GomValue::FromBool(!Read(wBedrag_).IsEmpty()); }

TestSoFi::TestSoFi() { sNr_.Stored().SetMaxLength(9); }

bool TestSoFi::AcceptValue(const MemberEntry& row, const GomValue& value,
                           BaseController* controller) {
  // Only sNr is checked; a value for any other member passes.
  if (!sNr_.IsRow(row)) return true;
  if (value.TextLength() == 9) return true;
  // Any length other than exactly 9 characters queues an error text to the host for the given
  // controller, and the value is refused.
  GomQueueMessageText(MessageKind::kError, "nine digits", controller);
  return false;
}

void TestSoFi::BeforeMemberChange(const MemberEntry& row) {
  hookCalls.push_back(sNr_.IsRow(row) ? "before sNr" : "before other");
}

void TestSoFi::AfterMemberChange(const MemberEntry& row) {
  hookCalls.push_back(sNr_.IsRow(row) ? "after sNr" : "after other");
}

TestReturn::TestReturn() { sNaam_.Stored().SetMaxLength(72); }

void TestReturn::CreateChildren() {
  soFi_.Create("soFi", this, 1);
  loon_.Create("loon", this, 3);
  extra_.Create("extra", this, 1);
  // Both the aangever and the partner run this. Only the first finds the shared array empty and
  // creates its two elements; the other shares them.
  gezamenlijk.CreateIfEmpty("gezamenlijk", this, 2);
}

GomValue TestReturn::Totaal() {
  // The static head is common to every TestReturn. Memoise receives it together with *this and
  // runs the lambda only when no result is stored, which is what totaalEvaluations counts.
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    ++totaalEvaluations;
    // Starting from an empty Number, three empty rows give an empty total, while loon(0) = 8 alone
    // gives 8, as TransLogTest expects.
    GomValue sum = GomValue::WithKind(ValueKind::Number);
    for (int i = 0; i < 3; ++i) sum = ValueAdd(sum, Read(Loon(i).wBedrag_));
    return sum;
  });
}

int TestSettings::LookupIndex(std::string_view name) const {
  // "alias" answers aangever.soFi, component 6, so "settings.alias.sNr" resolves to (6, 0). A
  // result of -1 means the name is unknown.
  if (name == "alias") return FindChild("soFi", FindChild("aangever", RootIndex()));
  if (name == "buiten") return 30000;  // outside the tree: ignored
  return -1;
}

TestRoot::TestRoot() { versieNummer_.Stored().SetMaxLength(3); }

void TestRoot::CreateChildren() {
  aangever_.Create("aangever", this, 1);
  partner_.Create("partner", this, 1);
  settings_.Create("settings", this, 1);
}

// --- fixture -----------------------------------------------------------------------------------

void GomTreeTest::SetUp() {
  ResetGomState();
  // The host is installed before the tree is built, so it is already in place during set-up.
  GomSeams().gomHost = &host;
  root = std::make_unique<TestRoot>();
  // SetupRoot reports 0 on success; a fatal failure here keeps the test body from running.
  ASSERT_EQ(SetupRoot(*root), 0);
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
}

void GomTreeTest::TearDown() {
  root.reset();
  ResetGomState();
}

int GomTreeTest::ComponentIndex(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  // A person's return, such as a bare "aangifte", gives -1 here even though ResolvePath reports an
  // index for it.
  return found.IsMember() || found.IsComponent() ? found.component : -1;
}

std::pair<int, int> GomTreeTest::MemberOf(std::string_view path) {
  const MemberRef member = ResolveMember(path);
  return {member.ComponentIndex(), member.MemberIndex()};
}

GomValue GomTreeTest::Read(std::string_view path, bool force) {
  const MemberRef member = ResolveMember(path);
  return force ? member.ReadForced() : member.Read();
}

GomValue GomTreeTest::Write(std::string_view path, const GomValue& value, bool force,
                            bool* changed) {
  // force picks kForced over kUser.
  return ResolveMember(path).Write(value, force ? MemberWriteMode::kForced : MemberWriteMode::kUser,
                                   changed);
}
