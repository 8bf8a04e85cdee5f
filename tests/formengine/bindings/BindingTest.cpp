// Bindings in their trees: path resolution, shared nodes and their counts, RECALC, the "!" twins,
// scopes, and which controllers a change refreshes.
#include <gtest/gtest.h>

#include "formengine/bindings/BindingsHost.h"
#include "formengine/bindings/GomScope.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// Each test gets its own engine context, its own scope `area` and a panel controller `screen`;
// Field adds a named child to that panel.
class BindingTest : public GomTreeTest {
 protected:
  TestController& Field(const std::string& name) { return screen.Add(name); }

  EngineTestContext engine;
  GomScope area;
  TestController screen{"screen", Kind::kPanel};
};

// --- resolution -----------------------------------------------------------------------------

struct ResolveCase {
  const char* name;
  const char* path;
  // An empty string means the test leaves the current scope unset before resolving.
  const char* scope;       // the scope's component path, or ""
  // Bound on the row that contains the field, so paths starting with "." have a bound ancestor to
  // resolve from.
  const char* parentData;  // the parent's data binding (in the scope), or ""
  // Copied into host.person, which decides where an aangifte path leads; with kPartner,
  // "aangifte.sNaam" binds "partner.sNaam".
  Person person;
  const char* expected;  // the bound node's path; "" when nothing is bound
  MemberKind kind;
  // True when the bound node is a "!" twin, meaning its Target is a different node.
  bool inverse;
};

class ResolveTest : public BindingTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveTest, BindsTheNodeThePathNames) {
  const ResolveCase& c = GetParam();
  host.person = c.person;
  const ScopedCurrentScope current(area);
  // The scope is set only for a non-empty path; when that fails, the case stops here.
  if (*c.scope) {
    ASSERT_TRUE(SetScopeFromPath(c.scope));
  }
  TestController& row = screen.Add("row");
  if (*c.parentData) {
    row.BindDataRef(c.parentData);
    ASSERT_NE(row.DataRef(), nullptr);
  }
  TestController& field = row.Add("field");
  // Resolves the path for the field directly in the area's data tree, not through the field's own
  // BindDataRef.
  GOMREF* ref = BindControllerPath(field, c.path, area.Data());
  if (!*c.expected) {
    EXPECT_EQ(ref, nullptr);
    return;
  }
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->PathText(), c.expected);
  EXPECT_EQ(ref->Kind(), c.kind);
  // The returned node differs from its target exactly when the path starts with "!".
  EXPECT_EQ(&ref->Target() != ref, c.inverse);
  // Even for a twin, the field is registered as a dependant on the target node, and it is the only
  // one.
  EXPECT_EQ(ref->Target().Dependants(), (std::vector<BindingDependant*>{&field}));
  // The dependant that BindControllerPath added is taken off again before the fixture is torn
  // down.
  ref->RemoveDependant(field);
}

constexpr Person kTaxpayer = Person::kTaxpayer;
constexpr Person kPartner = Person::kPartner;

// Cases worth noting: "/" ignores the scope; "." starts from the component of the nearest bound
// ancestor, even when that ancestor is bound to a member of the row (loon(2).VISGevuld()); a
// shared child resolves to the taxpayer's node; RECALC ignores scope and "/"; and "sNaam" from
// scope loon(0) binds nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveTest,
    ::testing::Values(
        ResolveCase{"FromTheRootWithoutScope", "aangever.sNaam", "", "", kTaxpayer,
                    "aangever.sNaam", MemberKind::Attribute, false},
        ResolveCase{"RelativeToTheScope", "sNaam", "aangever", "", kTaxpayer, "aangever.sNaam",
                    MemberKind::Attribute, false},
        ResolveCase{"SlashIgnoresTheScope", "/partner.sNaam", "aangever", "", kTaxpayer,
                    "partner.sNaam", MemberKind::Attribute, false},
        ResolveCase{"DotFromTheRowsComponent", ".wBedrag", "aangever", "loon(1)", kTaxpayer,
                    "aangever.loon(1).wBedrag", MemberKind::Attribute, false},
        ResolveCase{"DotFromTheRowsMember", ".wBedrag", "aangever", "loon(2).VISGevuld()",
                    kTaxpayer, "aangever.loon(2).wBedrag", MemberKind::Attribute, false},
        ResolveCase{"DotWithoutBoundAncestorUsesTheScope", ".sNaam", "partner", "", kTaxpayer,
                    "partner.sNaam", MemberKind::Attribute, false},
        ResolveCase{"CurrentPerson", "aangifte.sNaam", "", "", kPartner, "partner.sNaam",
                    MemberKind::Attribute, false},
        ResolveCase{"Transient", "aangever.sPin", "", "", kTaxpayer, "aangever.sPin",
                    MemberKind::TransientAttribute, false},
        ResolveCase{"Function", "aangever.Totaal()", "", "", kTaxpayer, "aangever.Totaal()",
                    MemberKind::Function, false},
        ResolveCase{"Component", "aangever.loon(2)", "", "", kTaxpayer, "aangever.loon(2)",
                    MemberKind::None, false},
        ResolveCase{"SharedChild", "partner.gezamenlijk(1).vraag.cAntwoord", "", "", kTaxpayer,
                    "aangever.gezamenlijk(1).vraag.cAntwoord", MemberKind::Attribute, false},
        ResolveCase{"Inverse", "!aangever.bDone", "", "", kTaxpayer, "aangever.bDone",
                    MemberKind::Attribute, true},
        ResolveCase{"InverseRelative", "!.wBedrag", "aangever", "loon(0)", kTaxpayer,
                    "aangever.loon(0).wBedrag", MemberKind::Attribute, true},
        ResolveCase{"Recalc", "RECALC", "aangever", "", kTaxpayer, "RECALC", MemberKind::Function,
                    false},
        ResolveCase{"RecalcFromRoot", "/RECALC", "", "", kTaxpayer, "RECALC", MemberKind::Function,
                    false},
        ResolveCase{"InverseRecalc", "!RECALC", "", "", kTaxpayer, "RECALC", MemberKind::Function,
                    true},
        ResolveCase{"Empty", "", "", "", kTaxpayer, "", MemberKind::None, false},
        ResolveCase{"NothingAfterTheBang", "!", "", "", kTaxpayer, "", MemberKind::None, false},
        ResolveCase{"UnknownMember", "aangever.nergens", "", "", kTaxpayer, "", MemberKind::None,
                    false},
        ResolveCase{"UnknownComponent", "nergens.sNaam", "", "", kTaxpayer, "", MemberKind::None,
                    false},
        ResolveCase{"OutsideTheScope", "sNaam", "aangever.loon(0)", "", kTaxpayer, "",
                    MemberKind::None, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- shared nodes ---------------------------------------------------------------------------

TEST_F(BindingTest, ControllersOfOneMemberShareOneCountedNode) {
  const ScopedCurrentScope current(area);
  TestController& first = Field("first");
  TestController& second = Field("second");
  first.BindDataRef("aangever.sNaam");
  second.BindDataRef("aangever.sNaam");
  // Two controllers on the same member get one node, which counts both of them and is the only
  // entry in the tree.
  ASSERT_EQ(first.DataRef(), second.DataRef());
  EXPECT_EQ(first.DataRef()->DependantCount(), 2);
  EXPECT_EQ(area.Data().Size(), 1u);
  GOMREF* node = first.DataRef();
  // Unbinding the first controller lowers the count to 1 but keeps the node in the tree; it only
  // leaves the tree when the last dependant unbinds.
  first.UnbindRefs();
  EXPECT_EQ(area.Data().Find(node->Component(), node->Member()), node);
  EXPECT_EQ(node->DependantCount(), 1);
  second.UnbindRefs();
  EXPECT_TRUE(area.Data().IsEmpty());
}

TEST_F(BindingTest, APathAndItsInverseShareTheTargetNode) {
  const ScopedCurrentScope current(area);
  TestController& done = Field("done");
  TestController& notDone = Field("notDone");
  done.BindVisibilityRef("aangever.bDone");
  notDone.BindVisibilityRef("!aangever.bDone");
  // The "!" binding returns a twin whose Target is the plain node. The visibility tree holds that
  // target only, so its size stays 1.
  ASSERT_EQ(&notDone.VisibilityRef()->Target(), done.VisibilityRef());
  EXPECT_EQ(done.VisibilityRef()->DependantCount(), 2);
  EXPECT_EQ(area.Visibility().Size(), 1u);
  // The plain node hands out the twin it has already made.
  EXPECT_EQ(done.VisibilityRef()->InverseIfMade(), notDone.VisibilityRef());

  // Writing true makes the plain node true and its twin false, and each controller's visibility
  // follows its own node.
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(done.VisibilityRef()->IsTrue());
  EXPECT_FALSE(notDone.VisibilityRef()->IsTrue());
  EXPECT_TRUE(done.IsVisible());
  EXPECT_FALSE(notDone.IsVisible());

  // Unbinding the twin's controller lowers the target's count.
  notDone.UnbindRefs();
  EXPECT_EQ(done.VisibilityRef()->DependantCount(), 1);
}

TEST_F(BindingTest, EachTreeHasItsOwnNodeOfItsOwnClass) {
  const ScopedCurrentScope current(area);
  TestController& field = Field("field");
  field.BindDataRef("aangever.sNaam");
  field.BindVisibilityRef("aangever.sNaam");
  field.BindEnabledRef("aangever.sNaam");
  // A path bound as data, visibility and enabled gives three separate nodes, one in each tree,
  // each of the class that belongs to its tree.
  EXPECT_NE(field.DataRef(), field.VisibilityRef());
  EXPECT_NE(field.VisibilityRef(), field.EnabledRef());
  EXPECT_NE(dynamic_cast<GOMDataREF*>(field.DataRef()), nullptr);
  EXPECT_NE(dynamic_cast<GOMVisibilityREF*>(field.VisibilityRef()), nullptr);
  EXPECT_NE(dynamic_cast<GOMEnabledREF*>(field.EnabledRef()), nullptr);
  for (BindingKind kind : {BindingKind::kData, BindingKind::kVisibility, BindingKind::kEnabled})
    EXPECT_EQ(area.Tree(kind).Size(), 1u);
}

TEST_F(BindingTest, RebindingLetsTheOldNodeGo) {
  const ScopedCurrentScope current(area);
  TestController& field = Field("field");
  field.BindDataRef("aangever.sNaam");
  field.BindDataRef("aangever.Totaal()");
  // Rebinding drops the old sNaam node, so the tree again holds one node.
  EXPECT_EQ(area.Data().Size(), 1u);
  EXPECT_EQ(field.DataRef()->PathText(), "aangever.Totaal()");
  // A binding to a function locks the field; rebinding it to an attribute unlocks it again.
  EXPECT_TRUE(field.IsLocked());
  field.BindDataRef("");  // ignored
  EXPECT_EQ(field.DataRef()->PathText(), "aangever.Totaal()");
  field.BindDataRef("aangever.sNaam");
  EXPECT_FALSE(field.IsLocked());
}

TEST_F(BindingTest, RecalcIsOneRightmostFunctionNode) {
  const ScopedCurrentScope current(area);
  TestController& first = Field("first");
  TestController& second = Field("second");
  TestController& naam = Field("naam");
  naam.BindDataRef("aangever.sNaam");
  first.BindDataRef("RECALC");
  // A text containing "@@<...>" gives the controller a recalc binding. It is the same node as a
  // plain RECALC data binding, so that node counts two dependants.
  second.SetText("Totaal @@<aangever.Totaal()>");
  ASSERT_NE(second.RecalcRef(), nullptr);
  EXPECT_EQ(first.DataRef(), second.RecalcRef());
  EXPECT_EQ(first.DataRef()->DependantCount(), 2);
  // kRecalcKey is the largest key, so RECALC is always the last node in the ordered tree.
  EXPECT_EQ(area.Data().Nodes().rbegin()->first, GOMREF::kRecalcKey);
  EXPECT_EQ(area.Data().Nodes().rbegin()->second.get(), first.DataRef());
  EXPECT_EQ(first.DataRef()->Kind(), MemberKind::Function);
  // RECALC names no real member, so it does not resolve to one.
  EXPECT_FALSE(first.DataRef()->Resolves());
  // A second text with placeholders keeps the controller on the same node.
  second.SetText("Nog steeds @@<aangever.Totaal()>");
  EXPECT_EQ(first.DataRef()->DependantCount(), 2);
}

TEST_F(BindingTest, NodesAreOrderedByMemberThenComponent) {
  const ScopedCurrentScope current(area);
  for (const char* path :
       {"RECALC", "partner.sNaam", "aangever.loon(2).wBedrag", "aangever.bDone", "aangever.sNaam"})
    Field(path).BindDataRef(path);
  std::vector<std::uint32_t> keys;
  for (const auto& [key, node] : area.Data().Nodes()) {
    // Each node is stored under the key built from its own component and member.
    EXPECT_EQ(key, GOMREF::KeyOf(node->Component(), node->Member()));
    keys.push_back(key);
  }
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // Worked example: component 11 and member 1 give 0x0001000B, with the member in the high half
  // and the component in the low half. Sorting by key therefore orders nodes by member first, then
  // by component.
  EXPECT_EQ(GOMREF::KeyOf(11, 1), 0x0001000Bu);
  // Component -1 and member -1 give kRecalcKey.
  EXPECT_EQ(GOMREF::KeyOf(-1, -1), GOMREF::kRecalcKey);
}

// --- scopes ---------------------------------------------------------------------------------

TEST_F(BindingTest, ANodeLeavesItsOwnScopesTreeWhateverScopeIsCurrent) {
  std::vector<TestController*> fields;
  {
    const ScopedCurrentScope current(area);
    for (const char* path : {"aangever.sNaam", "aangever.bDone", "aangever.loon(0).wBedrag",
                             "aangever.loon(1).wBedrag", "aangever.loon(2).wBedrag"}) {
      fields.push_back(&Field(path));
      fields.back()->BindDataRef(path);
    }
  }
  // A second scope, used to show that unbinding acts on the tree that owns the node, whichever
  // scope is current at the time.
  GomScope other;
  {
    const ScopedCurrentScope current(other);
    Field("elsewhere").BindDataRef("aangever.sNaam");
    // The middle node goes while the other scope is current.
    fields[2]->UnbindRefs();
  }
  // The unbound node left the area's tree even though `other` was current. The binding made in
  // `other` got its own node there and did not reuse the area's sNaam node.
  EXPECT_EQ(area.Data().Size(), 4u);
  EXPECT_EQ(other.Data().Size(), 1u);
  for (std::size_t i : {0u, 1u, 3u, 4u}) {
    const GOMREF* ref = fields[i]->DataRef();
    EXPECT_EQ(area.Data().Find(ref->Component(), ref->Member()), ref);
  }
  const auto [component, member] = MemberOf("aangever.loon(2).wBedrag");
  // A notification sent for the area still reaches the last field once its neighbour's node is
  // gone.
  NotifyBoundControllers(component, member, &area);
  EXPECT_EQ(fields[4]->refreshes, 1);
}

TEST_F(BindingTest, ControllersOutlivingTheirScopeForgetItsNodes) {
  TestController& field = Field("field");
  {
    GomScope shortLived;
    const ScopedCurrentScope current(shortLived);
    field.BindDataRef("aangever.sNaam");
    field.BindVisibilityRef("!aangever.bDone");
    field.SetText("@@<aangever.sNaam>");
  }
  // When the scope is destroyed, the data, visibility and recalc references of the controllers
  // bound in it are cleared.
  EXPECT_EQ(field.DataRef(), nullptr);
  EXPECT_EQ(field.VisibilityRef(), nullptr);
  EXPECT_EQ(field.RecalcRef(), nullptr);
  // Calling UnbindRefs afterwards only meets cleared references.
  field.UnbindRefs();
}

TEST_F(BindingTest, ScopeFromAPathNamesAComponentOnly) {
  const ScopedCurrentScope current(area);
  EXPECT_TRUE(SetScopeFromPath("aangever.loon(1)"));
  EXPECT_EQ(area.Component(), ComponentIndex("aangever.loon(1)"));
  EXPECT_EQ(ScopePath(), "aangever.loon(1)");
  // Naming a member rather than a component fails, and the failure also clears the scope:
  // component -1 and an empty path.
  EXPECT_FALSE(SetScopeFromPath("aangever.sNaam"));
  EXPECT_EQ(area.Component(), -1);
  EXPECT_EQ(ScopePath(), "");
  EXPECT_FALSE(SetScopeFromPath(""));
  host.person = Person::kPartner;
  // With the partner as current person, the scope path "aangifte" resolves to "partner".
  EXPECT_TRUE(SetScopeFromPath("aangifte"));
  EXPECT_EQ(ScopePath(), "partner");
  EXPECT_TRUE(IsScopeApplicable());
  // Whether the scope applies follows the partner component's applicable flag.
  root->Partner().applicable = false;
  EXPECT_FALSE(IsScopeApplicable());
  // SelectPerson(true) makes the engine's application select the taxpayer.
  EXPECT_TRUE(SelectPerson(true));
  EXPECT_EQ(engine.application.selected, Person::kTaxpayer);
}

TEST_F(BindingTest, TheCurrentScopeComesBack) {
  EXPECT_EQ(&CurrentScope(), &ProgramScope());
  {
    const ScopedCurrentScope current(area);
    EXPECT_EQ(&CurrentScope(), &area);
    // Setting nullptr returns the scope that was current before and falls back to ProgramScope.
    EXPECT_EQ(SetCurrentScope(nullptr), &area);
    EXPECT_EQ(&CurrentScope(), &ProgramScope());
    // The area is made current again by hand; when the block ends, the guard still brings back
    // ProgramScope.
    SetCurrentScope(&area);
  }
  EXPECT_EQ(&CurrentScope(), &ProgramScope());
}

// --- refreshing -----------------------------------------------------------------------------

// Controllers of the content area: two on sNaam, one on an amount, one on a function, one with a
// placeholder text, one whose visibility alone follows sNaam, and a row bound to a loon element
// with a field inside.
class RefreshTest : public BindingTest {
 protected:
  // The bindings are made while the area is current, so they live in the area's trees. The area is
  // then set as the screens' content, which is what RefreshContentBindings searches.
  void SetUp() override {
    BindingTest::SetUp();
    const ScopedCurrentScope current(area);
    naam1.BindDataRef("aangever.sNaam");
    naam2.BindDataRef("aangever.sNaam");
    bedrag.BindDataRef("aangever.loon(0).wBedrag");
    totaal.BindDataRef("aangever.Totaal()");
    label.SetText("Totaal: @@<aangever.Totaal()>");
    visibleOnly.BindVisibilityRef("aangever.sNaam");
    row.BindDataRef("aangever.loon(1)");
    inner.BindDataRef(".wBedrag");
    engine.screens.content = &area;
  }

  // Reads and resets each counter in a fixed order, so each check sees only the refreshes since
  // the previous call.
  std::vector<std::string> Refreshed() {
    std::vector<std::string> names;
    for (TestController* t : {&naam1, &naam2, &bedrag, &totaal, &label, &visibleOnly, &row, &inner})
      if (std::exchange(t->refreshes, 0) > 0) names.push_back(t->name);
    return names;
  }

  // Default member initialisers run after BindingTest's members are built, so `screen` exists by
  // then; inner is added to row, not to screen.
  TestController& naam1 = Field("naam1");
  TestController& naam2 = Field("naam2");
  TestController& bedrag = Field("bedrag");
  TestController& totaal = Field("totaal");
  TestController& label = screen.Add("label", Kind::kLabel);
  TestController& visibleOnly = Field("visibleOnly");
  TestController& row = screen.Add("row", Kind::kRow);
  TestController& inner = row.Add("inner");
};

TEST_F(RefreshTest, AChangeRefreshesExactlyTheControllersBoundToIt) {
  const auto [component, member] = MemberOf("aangever.sNaam");
  RefreshContentBindings(component, member);
  // Only the two data bindings on sNaam are refreshed. visibleOnly, which follows sNaam for its
  // visibility alone, is not.
  EXPECT_EQ(Refreshed(), (std::vector<std::string>{"naam1", "naam2"}));
  const auto [loon, wBedrag] = MemberOf("aangever.loon(1).wBedrag");
  RefreshContentBindings(loon, wBedrag);
  // The field bound to ".wBedrag" under row loon(1) is refreshed through the full member path that
  // binding resolved to.
  EXPECT_EQ(Refreshed(), (std::vector<std::string>{"inner"}));
}

TEST_F(RefreshTest, AComponentBindingIsRefreshedThroughItsComponentKey) {
  const int loon = ComponentIndex("aangever.loon(1)");
  // Member -1 selects the component key, so the row bound to loon(1) is refreshed, and with it the
  // field it contains.
  RefreshContentBindings(loon, -1);
  EXPECT_EQ(Refreshed(), (std::vector<std::string>{"row", "inner"}));  // the row takes its field
}

TEST_F(RefreshTest, VisibilityAloneWaitsForTheStateUpdate) {
  const ScopedCurrentScope current(area);
  TestController& onlyHere = Field("onlyHere");
  onlyHere.BindVisibilityRef("aangever.bDone");
  const auto [component, member] = MemberOf("aangever.bDone");
  RefreshContentBindings(component, member);
  // A change to a member that has only a visibility binding refreshes nothing.
  EXPECT_EQ(onlyHere.refreshes, 0);
  EXPECT_TRUE(Refreshed().empty());
}

TEST_F(RefreshTest, NothingIsRefreshedWithoutAContentArea) {
  engine.screens.content = nullptr;
  const auto [component, member] = MemberOf("aangever.sNaam");
  // Tried once with no content area and once with no screens at all; neither call refreshes any
  // controller.
  RefreshContentBindings(component, member);
  Engine().screens = nullptr;
  RefreshContentBindings(component, member);
  EXPECT_TRUE(Refreshed().empty());
}

TEST_F(RefreshTest, ReevaluationRefreshesFunctionAndRecalcBindingsOnly) {
  // Re-evaluation refreshes only the function binding (totaal) and the placeholder text (label).
  RefreshFunctionBindings(area);
  EXPECT_EQ(Refreshed(), (std::vector<std::string>{"totaal", "label"}));
}

TEST_F(RefreshTest, AnEditRefreshesTheOtherDependantsAndReevaluates) {
  // The edited controller is not refreshed, its twin naam2 is, and the screens are asked once to
  // re-evaluate their bindings.
  EXPECT_TRUE(naam1.SetFromText("Pietersen", false));
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Pietersen");
  EXPECT_EQ(Refreshed(), (std::vector<std::string>{"naam2"}));
  EXPECT_EQ(engine.screens.calls, (std::vector<std::string>{"ReevaluateBindings"}));
  // The same text again changes nothing: nothing is refreshed.
  EXPECT_TRUE(naam1.SetFromText("Pietersen", false));
  EXPECT_TRUE(Refreshed().empty());
  EXPECT_EQ(engine.screens.calls.size(), 1u);
}

TEST_F(RefreshTest, ATreeLosingANodeDuringARefreshKeepsWalking) {
  // A refresh that unbinds another dependant of the same node: the node and the walk survive,
  // and the unbound controller is not refreshed any more.
  class Unbinding : public TestController {
   public:
    using TestController::TestController;
    void Refresh() override {
      TestController::Refresh();
      // Refreshes first and unbinds afterwards, so the victim is removed from the node while the
      // walk over that same node is still going on.
      if (victim != nullptr) victim->UnbindRefs();
    }
    TestController* victim = nullptr;
  };
  // AddChild returns the base controller, so it is cast back to get at victim.
  auto& first =
      static_cast<Unbinding&>(*screen.AddChild(std::make_unique<Unbinding>("first"), true));
  TestController& victim = Field("victim");
  {
    const ScopedCurrentScope current(area);
    first.BindDataRef("aangever.bDone");
    victim.BindDataRef("aangever.bDone");
  }
  first.victim = &victim;
  const auto [component, member] = MemberOf("aangever.bDone");
  RefreshContentBindings(component, member);
  EXPECT_EQ(first.refreshes, 1);
  // The victim was unbound before its turn in the walk, so it is skipped, and the node counts only
  // `first`.
  EXPECT_EQ(victim.refreshes, 0);
  ASSERT_NE(first.DataRef(), nullptr);
  EXPECT_EQ(first.DataRef()->DependantCount(), 1);
  // The first one unbinds itself while refreshed: the node goes once the walk is over.
  first.victim = &first;
  RefreshContentBindings(component, member);
  // The node whose last dependant unbound itself during the walk is gone from the tree once the
  // walk is over.
  EXPECT_EQ(area.Data().Find(component, member), nullptr);
}

}  // namespace
