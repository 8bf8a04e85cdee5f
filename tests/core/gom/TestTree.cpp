#include "tests/core/gom/TestTree.h"

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kAmountRows[] = {
    AttributeRow<&TestAmount::wBedrag>("wBedrag"),
    FunctionRow<&TestAmount::VISGevuld>("VISGevuld"),
};
constinit const MemberTable TestAmount::kMemberTable{kAmountRows, &Component::kMemberTable};

constexpr MemberEntry kNotedAmountRows[] = {
    AttributeRow<&TestNotedAmount::sToelichting>("sToelichting"),
    FunctionRow<&TestNotedAmount::TXTToelichting>("TXTToelichting"),
};
constinit const MemberTable TestNotedAmount::kMemberTable{kNotedAmountRows,
                                                          &TestAmount::kMemberTable};

constexpr MemberEntry kSoFiRows[] = {
    AttributeRow<&TestSoFi::sNr>("sNr"),
    FunctionRow<&TestSoFi::TXTNr>("TXTNr"),
};
constinit const MemberTable TestSoFi::kMemberTable{kSoFiRows, &Component::kMemberTable};

constexpr MemberEntry kQuestionRows[] = {
    AttributeRow<&TestQuestion::cAntwoord>("cAntwoord"),
};
constinit const MemberTable TestQuestion::kMemberTable{kQuestionRows, &Component::kMemberTable};

constexpr MemberEntry kFunctionQuestionRows[] = {
    FunctionRow<&TestFunctionQuestion::VISJa>("VISJa"),
};
constinit const MemberTable TestFunctionQuestion::kMemberTable{kFunctionQuestionRows,
                                                               &TestQuestion::kMemberTable};

constexpr MemberEntry kSharedRows[] = {
    AttributeRow<&TestShared::bGeselecteerd>("bGeselecteerd"),
};
constinit const MemberTable TestShared::kMemberTable{kSharedRows, &Component::kMemberTable};

constexpr MemberEntry kReturnRows[] = {
    AttributeRow<&TestReturn::bDone>("bDone"), AttributeRow<&TestReturn::sNaam>("sNaam"),
    TransientRow<&TestReturn::sPin>("sPin"),   FunctionRow<&TestReturn::Totaal>("Totaal"),
    FunctionRow<&TestReturn::Groot>("Groot"),  FunctionRow<&TestReturn::ERRNaamLeeg>("ERRNaamLeeg"),
};
constinit const MemberTable TestReturn::kMemberTable{kReturnRows, &Component::kMemberTable};

constexpr MemberEntry kSettingsRows[] = {
    TransientRow<&TestSettings::keuze>("keuze"),
    AttributeRow<&TestSettings::dDatum>("dDatum"),
    AttributeRow<&TestSettings::sDataPad>("sDataPad"),
};
constinit const MemberTable TestSettings::kMemberTable{kSettingsRows, &Component::kMemberTable};

constexpr MemberEntry kRootRows[] = {
    AttributeRow<&TestRoot::versieNummer>("versieNummer"),
    TransientRow<&TestRoot::bOvernemenDone>("bOvernemenDone"),
    FunctionRow<&TestRoot::VISAltijd>("VISAltijd"),
};
constinit const MemberTable TestRoot::kMemberTable{kRootRows, &Component::kMemberTable};

const SharedComponentArray<TestShared> TestReturn::gezamenlijk;

// --- classes -----------------------------------------------------------------------------------

GomValue TestAmount::VISGevuld() {
  return GomValue::FromBool(!wBedrag(GomValue(), false, false).IsEmpty());
}

TestSoFi::TestSoFi() : sNr_(GomValue::WithKind(ValueKind::Text)) { sNr_.SetMaxLength(9); }

bool TestSoFi::AcceptValue(MemberOperation operation, const GomValue& value,
                           BaseController* controller) {
  if (!IsAccessorOf("sNr", operation)) return true;
  if (value.TextLength() == 9) return true;
  GomQueueMessageText(kMessageError, "nine digits", controller);
  return false;
}

void TestSoFi::BeforeMemberChange(MemberOperation operation) {
  hookCalls.push_back(IsAccessorOf("sNr", operation) ? "before sNr" : "before other");
}

void TestSoFi::AfterMemberChange(MemberOperation operation) {
  hookCalls.push_back(IsAccessorOf("sNr", operation) ? "after sNr" : "after other");
}

TestReturn::TestReturn()
    : bDone_(GomValue::WithKind(ValueKind::Bool)),
      sNaam_(GomValue::WithKind(ValueKind::Text)),
      sPin_(GomValue::WithKind(ValueKind::Text)) {
  sNaam_.SetMaxLength(72);
}

void TestReturn::CreateChildren() {
  soFi_.Create("soFi", this, 1);
  loon_.Create("loon", this, 3);
  extra_.Create("extra", this, 1);
  gezamenlijk.CreateIfEmpty("gezamenlijk", this, 2);
}

GomValue TestReturn::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    ++totaalEvaluations;
    GomValue sum = GomValue::WithKind(ValueKind::Number);
    for (int i = 0; i < 3; ++i) sum = ValueAdd(sum, Loon(i).wBedrag(GomValue(), false, false));
    return sum;
  });
}

TestSettings::TestSettings()
    : keuze_(GomValue::WithKind(ValueKind::Char)),
      dDatum_(GomValue::WithKind(ValueKind::Date)),
      sDataPad_(GomValue::WithKind(ValueKind::Text)) {}

int TestSettings::LookupIndex(std::string_view name) const {
  if (name == "alias") return FindChild("soFi", FindChild("aangever", RootIndex()));
  if (name == "buiten") return 30000;  // outside the tree: ignored
  return -1;
}

TestRoot::TestRoot()
    : versieNummer_(GomValue::WithKind(ValueKind::Text)),
      bOvernemenDone_(GomValue::WithKind(ValueKind::Bool)) {
  versieNummer_.SetMaxLength(3);
}

void TestRoot::CreateChildren() {
  aangever_.Create("aangever", this, 1);
  partner_.Create("partner", this, 1);
  settings_.Create("settings", this, 1);
}

// --- fixture -----------------------------------------------------------------------------------

void GomTreeTest::SetUp() {
  ResetGomState();
  SetGomHost(&host);
  root = std::make_unique<TestRoot>();
  ASSERT_EQ(SetupRoot(*root), 0);
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
}

void GomTreeTest::TearDown() {
  root.reset();
  ResetGomState();
}

int GomTreeTest::ComponentIndex(std::string_view path) {
  int component = -1;
  ResolveGomPath(path, &component, nullptr, -1, nullptr);
  return component;
}

std::pair<int, int> GomTreeTest::MemberOf(std::string_view path) {
  int component = -1;
  int member = -1;
  if (ResolveGomPath(path, &component, &member, -1, nullptr) < 0 || member < 0) return {-1, -1};
  return {component, member};
}

GomValue GomTreeTest::Read(std::string_view path, bool force) {
  const auto [component, member] = MemberOf(path);
  return GomValueAccess(component, member, GomValue(), force, nullptr);
}

GomValue GomTreeTest::Write(std::string_view path, const GomValue& value, bool force,
                            bool* changed) {
  const auto [component, member] = MemberOf(path);
  return GomValueAccess(component, member, value, force, changed);
}
