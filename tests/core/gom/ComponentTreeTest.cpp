// The component tree: numbering, child lookup, subtree tests, the persons' counterparts, member
// tables and resets.
#include <string>
#include <utility>
#include <vector>

#include "core/gom/MemberRef.h"
#include "tests/core/gom/TestTree.h"

namespace {

// Each test starts from the fixture's numbered test tree.
class ComponentTreeTest : public GomTreeTest {};

// Every component of the test tree in index order, by its path text.
const std::vector<std::string> kPathsInIndexOrder = {
    "aangever.gezamenlijk(0)",  // shared, preorder
    "aangever.gezamenlijk(0).vraag",
    "aangever.gezamenlijk(1)",
    "aangever.gezamenlijk(1).vraag",
    "",          // the root
    "aangever",  // then creation order
    "aangever.soFi",
    "aangever.loon(0)",
    "aangever.loon(1)",
    "aangever.loon(2)",
    "aangever.extra",
    "partner",
    "partner.soFi",
    "partner.loon(0)",
    "partner.loon(1)",
    "partner.loon(2)",
    "partner.extra",
    "settings",
};

TEST_F(ComponentTreeTest, NumbersSharedSubtreesFirstInPreorderThenTheRestInCreationOrder) {
  // Shared components take indices 0 to 3 and the root 4, and the rest follow in creation order:
  // 18 components in all.
  ASSERT_TRUE(IsNumbered());
  ASSERT_EQ(ComponentCount(), static_cast<int>(kPathsInIndexOrder.size()));
  EXPECT_EQ(RootIndex(), 4);
  for (int i = 0; i < ComponentCount(); ++i) {
    // With member -1 the path text names the component below the root; the root's own path is
    // empty.
    EXPECT_EQ(MemberPathText(i, -1), kPathsInIndexOrder[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(ComponentAt(i)->Index(), i);
    EXPECT_EQ(IsSharedComponent(i), i < 4) << i;
  }
  EXPECT_EQ(root->Name(), "GOM");
  EXPECT_TRUE(root->IsRoot());
  EXPECT_EQ(root->Index(), 4);
}

TEST_F(ComponentTreeTest, NamesElementsOfLongerArraysWithTheirNumber) {
  EXPECT_EQ(root->Aangever().Loon(2).Name(), "loon(2)");
  EXPECT_EQ(root->Aangever().SoFi().Name(), "soFi");
  // The number is added only when the array has more than one element, so a count of 1 gives the
  // bare name.
  EXPECT_EQ(ComponentArray::ElementName("regels", 11, 12), "regels(11)");
  EXPECT_EQ(ComponentArray::ElementName("regels", 0, 1), "regels");
}

TEST_F(ComponentTreeTest, ArrayAccessBeyondTheCountGivesTheLastElement) {
  TestReturn& aangever = root->Aangever();
  EXPECT_EQ(&aangever.Loon(7), &aangever.Loon(2));
  EXPECT_EQ(&aangever.Loon(-1), &aangever.Loon(2));  // 65535 as an unsigned 16-bit number
  // The shared array is a static of TestReturn and holds two elements.
  EXPECT_EQ(TestReturn::gezamenlijk.Count(), 2);
}

TEST_F(ComponentTreeTest, SharedChildrenBelongToTheFirstReturnAndAreFoundUnderBoth) {
  const int aangever = ComponentIndex("aangever");
  const int partner = ComponentIndex("partner");
  // gezamenlijk(1) has index 2 and is found under either person, although its parent is the first
  // return, aangever.
  const int shared = FindChild("gezamenlijk(1)", aangever);
  EXPECT_EQ(shared, 2);
  EXPECT_EQ(FindChild("gezamenlijk(1)", partner), 2);
  EXPECT_EQ(ComponentAt(shared)->Parent(), &root->Aangever());
  EXPECT_TRUE(IsDescendant(aangever, shared));
  EXPECT_TRUE(IsDescendant(partner, shared));
  EXPECT_TRUE(IsDescendant(partner, 3));  // gezamenlijk(1).vraag
  // A shared component applies whatever its parent's state.
  root->Partner().applicable = false;
  // partner.soFi stops applying with partner, but a shared element's child still applies.
  EXPECT_FALSE(root->Partner().SoFi().IsApplicable());
  EXPECT_TRUE(TestReturn::gezamenlijk.At(0).Vraag().IsApplicable());
}

TEST_F(ComponentTreeTest, FindChildLooksAmongTheChildrenThenAsksTheComponent) {
  const int aangever = ComponentIndex("aangever");
  const int settings = ComponentIndex("settings");
  // The indices match the path table: loon(1) is 8 under aangever and 14 under partner.
  EXPECT_EQ(FindChild("loon(1)", aangever), 8);
  EXPECT_EQ(FindChild("loon(1)", ComponentIndex("partner")), 14);
  EXPECT_EQ(FindChild("Loon(1)", aangever), -1);  // case-sensitive
  EXPECT_EQ(FindChild("soFi", RootIndex()), -1);  // grandchildren are not children
  EXPECT_EQ(FindChild("vraag", 0), 1);            // from a shared parent
  EXPECT_EQ(FindChild("vraag", 2), 3);
  EXPECT_EQ(FindChild("alias", settings), 6);    // the component's own fallback
  EXPECT_EQ(FindChild("buiten", settings), -1);  // a fallback outside the tree is ignored
  // A parent index that is negative or past the tree finds nothing.
  EXPECT_EQ(FindChild("loon(1)", -1), -1);
  EXPECT_EQ(FindChild("loon(1)", 999), -1);
}

TEST_F(ComponentTreeTest, IsDescendantFollowsParentsAndCountsSharedChildrenUnderBothPersons) {
  struct Case {
    const char* ancestor;
    const char* descendant;
    bool expected;
  };
  // A component is not its own descendant, and a shared child counts under the persons and their
  // ancestors, but not under an ordinary component such as loon(0).
  const Case cases[] = {
      {"aangever", "aangever.loon(2)", true},
      {"aangever", "partner.loon(2)", false},
      {"partner", "aangever.gezamenlijk(0).vraag", true},
      {"aangever.loon(0)", "aangever.gezamenlijk(0)", false},
      {"partner.loon(0)", "aangever.gezamenlijk(0)", false},
      {"aangever.gezamenlijk(0)", "aangever.gezamenlijk(0).vraag", true},
      {"aangever.gezamenlijk(0)", "aangever.gezamenlijk(1).vraag", false},
      {"aangever.gezamenlijk(0)", "aangever.loon(0)", false},  // shared over ordinary
      {"settings", "aangever.gezamenlijk(0)", false},
      {"aangever", "aangever", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDescendant(ComponentIndex(c.ancestor), ComponentIndex(c.descendant)), c.expected)
        << c.ancestor << " / " << c.descendant;
  }
  // The root is an ancestor of the shared components too, and out-of-range indices answer false.
  EXPECT_TRUE(IsDescendant(RootIndex(), 0));
  EXPECT_TRUE(IsDescendant(RootIndex(), ComponentIndex("settings")));
  EXPECT_FALSE(IsDescendant(-1, 3));
  EXPECT_FALSE(IsDescendant(4, 4000));
}

TEST_F(ComponentTreeTest, CounterpartIsTheSamePlaceUnderTheOtherPerson) {
  TestReturn& aangever = root->Aangever();
  TestReturn& partner = root->Partner();
  EXPECT_EQ(aangever.Loon(1).OtherPersonCounterpart(), &partner.Loon(1));
  EXPECT_EQ(partner.Extra().OtherPersonCounterpart(), &aangever.Extra());
  EXPECT_EQ(aangever.OtherPersonCounterpart(), &partner);
  Component& shared = TestReturn::gezamenlijk.At(0);
  // Components outside the persons (shared ones, the root and settings) are their own
  // counterparts.
  EXPECT_EQ(shared.OtherPersonCounterpart(), &shared);
  EXPECT_EQ(root->OtherPersonCounterpart(), root.get());
  EXPECT_EQ(root->Settings().OtherPersonCounterpart(), &root->Settings());
}

TEST_F(ComponentTreeTest, MemberIndicesRunOwnTableFirstThenTheBaseTables) {
  TestAmount& loon = root->Aangever().Loon(0);
  TestNotedAmount& extra = root->Aangever().Extra();
  // TestNotedAmount's own rows come first, sToelichting 0 and TXTToelichting 1, then TestAmount's
  // rows, wBedrag 2 and VISGevuld 3.
  EXPECT_EQ(loon.FindMember("wBedrag", MemberKind::Attribute), 0);
  EXPECT_EQ(extra.FindMember("wBedrag", MemberKind::Attribute), 2);
  EXPECT_EQ(extra.FindMember("sToelichting", MemberKind::Attribute), 0);
  EXPECT_EQ(extra.FindMember("VISGevuld", MemberKind::Function), 3);
  EXPECT_EQ(extra.MemberIndex("TXTToelichting"), 1);

  MemberKind kind = MemberKind::None;
  std::string_view name;
  // MemberInfo fills kind and name for a valid index; past the last row it sets kind to None and
  // returns false, and it accepts null outputs.
  ASSERT_TRUE(extra.MemberInfo(3, &kind, &name));
  EXPECT_EQ(kind, MemberKind::Function);
  EXPECT_EQ(name, "VISGevuld");
  EXPECT_FALSE(extra.MemberInfo(4, &kind, &name));
  EXPECT_EQ(kind, MemberKind::None);
  EXPECT_FALSE(extra.MemberInfo(-1, nullptr, nullptr));
}

TEST_F(ComponentTreeTest, FindMemberSearchesByKind) {
  TestReturn& aangever = root->Aangever();
  TestFunctionQuestion& vraag = TestReturn::gezamenlijk.At(0).Vraag();
  // A stored-attribute request also finds a transient one and the reverse; functions only by
  // their own kind.
  EXPECT_EQ(aangever.FindMember("sPin", MemberKind::Attribute), 2);
  EXPECT_EQ(aangever.FindMember("bDone", MemberKind::TransientAttribute), 0);
  EXPECT_EQ(aangever.FindMember("sPin", MemberKind::Function), -1);
  EXPECT_EQ(aangever.FindMember("Totaal", MemberKind::Attribute), -1);
  EXPECT_EQ(aangever.FindMember("Totaal", MemberKind::Function), 3);
  EXPECT_EQ(aangever.FindMember("bDone", MemberKind::None), -1);
  // A table whose first row is a function passes the attribute search to the base table.
  EXPECT_EQ(vraag.FindMember("cAntwoord", MemberKind::Attribute), 1);
  EXPECT_EQ(vraag.FindMember("VISJa", MemberKind::Function), 0);
  EXPECT_EQ(aangever.FindMember("onbekend", MemberKind::Attribute), -1);
}

TEST_F(ComponentTreeTest, AccessMemberCallsTheRowAndReportsChange) {
  TestReturn& aangever = root->Aangever();
  bool changed = true;
  // Member 6 is past aangever's table, so the result is unset and changed is cleared.
  EXPECT_TRUE(aangever.AccessMember(6, GomValue(), false, &changed, false).IsUnset());
  EXPECT_FALSE(changed);
  aangever.AccessMember(1, GomValue::FromText("Jansen"), false, &changed, false);
  EXPECT_TRUE(changed);
  // Writing the same text again is no change; a read passes a default GomValue and a null changed.
  aangever.AccessMember(1, GomValue::FromText("Jansen"), false, &changed, false);
  EXPECT_FALSE(changed);
  EXPECT_EQ(aangever.AccessMember(1, GomValue(), false, nullptr, false).TextValue(), "Jansen");
  EXPECT_TRUE(IsAttributeKind(MemberKind::TransientAttribute));
  // A change hook knows the member by its row.
  EXPECT_TRUE(aangever.sNaam_.IsRow(*aangever.MemberRow(1)));
  EXPECT_FALSE(aangever.sNaam_.IsRow(*aangever.MemberRow(0)));
  EXPECT_FALSE(aangever.sNaam_.IsRow(*aangever.MemberRow(3)));  // a function row
  EXPECT_EQ(aangever.MemberIndexOf(aangever.sPin_), 2);
  // MemberIndexOf finds only attributes of the component it is called on.
  EXPECT_EQ(aangever.MemberIndexOf(root->Partner().sPin_), -1);  // another component's
}

TEST_F(ComponentTreeTest, AttributesOfAComponentThatDoesNotApplyReadEmptyAndIgnoreWrites) {
  TestPartnerReturn& partner = root->Partner();
  TestAmount& loon = partner.Loon(0);
  Write(loon.wBedrag_, GomValue::FromInt(250), kIfApplicable);
  partner.applicable = false;
  // A component that does not apply reads empty but keeps the member's kind, Number.
  EXPECT_TRUE(Read(loon.wBedrag_).IsEmpty());
  EXPECT_EQ(Read(loon.wBedrag_).Kind(), ValueKind::Number);
  Write(loon.wBedrag_, GomValue::FromInt(300), kIfApplicable);
  // kIfApplicable writes are ignored while partner is off; ReadForced shows the stored 250, and
  // only kForced writes 300.
  EXPECT_DOUBLE_EQ(ReadForced(loon.wBedrag_).NumberValue(), 250);
  Write(loon.wBedrag_, GomValue::FromInt(300), kForced);
  EXPECT_DOUBLE_EQ(ReadForced(loon.wBedrag_).NumberValue(), 300);

  // Through the index access too: an ignored write is no change.
  const int member = loon.MemberIndexOf(loon.wBedrag_);
  bool changed = true;
  // With the fourth argument false the write is ignored and reports no change; with true it goes
  // through.
  loon.AccessMember(member, GomValue::FromInt(400), false, &changed, false);
  EXPECT_FALSE(changed);
  EXPECT_DOUBLE_EQ(ReadForced(loon.wBedrag_).NumberValue(), 300);
  loon.AccessMember(member, GomValue::FromInt(400), true, &changed, false);
  EXPECT_TRUE(changed);
}

TEST_F(ComponentTreeTest, NotifyReportsTheMemberToTheApplication) {
  TestAmount& loon = root->Aangever().Loon(1);
  Write(loon.wBedrag_, GomValue::FromInt(5), kNotified);
  Read(loon.wBedrag_);  // a read reports nothing
  ASSERT_EQ(host.notifications.size(), 1u);
  // The pair is component 8, aangever.loon(1), and member 0, wBedrag.
  EXPECT_EQ(host.notifications[0], std::make_pair(8, 0));
}

TEST_F(ComponentTreeTest, MemberPathTextNamesTheMemberBelowTheRoot) {
  EXPECT_EQ(MemberPathText(MemberOf("aangever.loon(0).wBedrag").first, 0),
            "aangever.loon(0).wBedrag");
  // Function members are written with parentheses; an invalid component or member index gives an
  // empty text.
  EXPECT_EQ(MemberPathText(ComponentIndex("aangever.soFi"), 1), "aangever.soFi.TXTNr()");
  EXPECT_EQ(MemberPathText(RootIndex(), 0), "versieNummer");
  EXPECT_EQ(MemberPathText(RootIndex(), -1), "");
  EXPECT_EQ(MemberPathText(-1, 0), "");
  EXPECT_EQ(MemberPathText(ComponentIndex("aangever.soFi"), 9), "");
  // A shared component's member is named through its parent, the first return.
  EXPECT_EQ(MemberPathText(2, 0), "aangever.gezamenlijk(1).bGeselecteerd");
}

TEST_F(ComponentTreeTest, ResetMembersEmptiesEveryAttributeLoggedAndReported) {
  TestNotedAmount& extra = root->Aangever().Extra();
  Write(extra.wBedrag_, GomValue::FromInt(12), kIfApplicable);
  Write(extra.sToelichting_, GomValue::FromText("x"), kIfApplicable);
  // Opens a transaction log so the reset is recorded and can be undone.
  TransLogBegin();
  // Both attributes are emptied and reported to the host, and the log holds a change for the
  // component with member -1.
  EXPECT_EQ(extra.ResetMembers(true), 2);
  EXPECT_TRUE(Read(extra.wBedrag_).IsEmpty());
  EXPECT_TRUE(Read(extra.sToelichting_).IsEmpty());
  EXPECT_EQ(host.notifications.size(), 2u);
  EXPECT_TRUE(TransLogHasChanged(extra.Index(), -1, false));
  // Ending the log with false puts the old values back, so wBedrag reads 12 again.
  TransLogEnd(false);
  EXPECT_DOUBLE_EQ(Read(extra.wBedrag_).NumberValue(), 12);
}

TEST_F(ComponentTreeTest, ResetSubtreeResetsDescendantsAndSharedChildren) {
  TestReturn& partner = root->Partner();
  Write(partner.sNaam_, GomValue::FromText("P"), kIfApplicable);
  Write(partner.Loon(2).wBedrag_, GomValue::FromInt(1), kIfApplicable);
  Write(TestReturn::gezamenlijk.At(1).Vraag().cAntwoord_, GomValue::FromChar('J'), kIfApplicable);
  Write(root->Aangever().Loon(2).wBedrag_, GomValue::FromInt(2), kIfApplicable);
  // Five own descendants and four shared ones, then the return itself.
  EXPECT_EQ(partner.ResetSubtree(), 10);
  EXPECT_TRUE(Read(partner.sNaam_).IsEmpty());
  EXPECT_TRUE(Read(partner.Loon(2).wBedrag_).IsEmpty());
  EXPECT_TRUE(Read(TestReturn::gezamenlijk.At(1).Vraag().cAntwoord_).IsEmpty());
  EXPECT_DOUBLE_EQ(Read(root->Aangever().Loon(2).wBedrag_).NumberValue(), 2);
  // A shared element resets itself and its vraag: 2.
  EXPECT_EQ(TestReturn::gezamenlijk.At(0).ResetSubtree(), 2);
}

// The state of one tree must not leak into the next: a rebuilt tree is numbered the same and
// starts with an empty cache and log.
TEST_F(ComponentTreeTest, ResetAllowsARebuildWithTheSameNumbering) {
  // Leaves an open log and written values behind, so the rebuild has state to clear.
  TransLogBegin();
  Write("aangever.sNaam", GomValue::FromText("A"));
  root->Aangever().Totaal();
  // Destroying the root empties the numbering and the shared array.
  root.reset();
  EXPECT_EQ(ComponentCount(), 0);
  EXPECT_FALSE(IsNumbered());
  EXPECT_EQ(TestReturn::gezamenlijk.Count(), 0);  // the shared elements went with the root

  // ResetGomState closes the log and empties the cache before the new root is set up.
  ResetGomState();
  EXPECT_FALSE(TransLogIsActive());
  EXPECT_EQ(CalcCache::Instance().SlotCount(), 0u);
  root = std::make_unique<TestRoot>();
  ASSERT_EQ(SetupRoot(*root), 0);
  // The rebuilt tree has the same indices and none of the old values.
  EXPECT_EQ(MemberPathText(0, -1), "aangever.gezamenlijk(0)");
  EXPECT_EQ(ComponentIndex("partner.loon(1)"), 14);
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
}

TEST_F(ComponentTreeTest, ASecondSetUpWithoutResetIsRefused) {
  TestRoot second;
  // The fixture's root is still set up, so a second set-up is refused with -1.
  EXPECT_EQ(SetupRoot(second), -1);
}

// Creates only full_; empty_ and alsoEmpty_ are never created, and with those two left empty
// SetupRoot returns 2.
class EmptyChildRoot : public Component {
 public:
  void CreateChildren() override { full_.Create("vol", this, 1); }
  ComponentArrayOf<TestAmount> full_;
  ComponentArrayOf<TestAmount> empty_;
  ComponentArrayOf<TestAmount> alsoEmpty_;
};

class OrderLeaf : public Component {
 public:
  void CreateChildren() override {}
};

// Logs each node's name and its parent's name in AfterCreate, which shows the order in which
// elements are completed.
class OrderNode : public Component {
 public:
  explicit OrderNode(std::vector<std::string>* log) : log_(log) {}
  // Each node gets one OrderLeaf child, y.
  void CreateChildren() override { y_.Create("y", this, 1); }
  void AfterCreate() override { log_->push_back(Name() + " under " + Parent()->Name()); }

 private:
  std::vector<std::string>* log_;
  ComponentArrayOf<OrderLeaf> y_;
};

class OrderRoot : public Component {
 public:
  // Three OrderNode elements, each handed the root's log.
  void CreateChildren() override { x_.Create("x", this, 3, &log); }
  std::vector<std::string> log;

 private:
  ComponentArrayOf<OrderNode> x_;
};

// Elements are constructed first to last, then completed last to first: their children are
// created (and numbered) in that order, and each element is named before its AfterCreate.
TEST(ComponentSetupTest, ElementsAreCompletedLastToFirst) {
  // A plain TEST without the fixture, so the state is reset before and after to keep this tree out
  // of other tests.
  ResetGomState();
  {
    OrderRoot r;
    ASSERT_EQ(SetupRoot(r), 0);
    // AfterCreate runs for x(2) first; the root is named GOM.
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"x(2) under GOM", "x(1) under GOM", "x(0) under GOM"}));
    // With nothing shared the root is index 0; the y children get 4 to 6 in completion order,
    // x(2).y first, so x(1).y is 5.
    const std::vector<std::string> paths = {"",       "x(0)",   "x(1)",  "x(2)",
                                            "x(2).y", "x(1).y", "x(0).y"};
    ASSERT_EQ(ComponentCount(), 7);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(MemberPathText(static_cast<int>(i), -1), paths[i]);
    }
    EXPECT_EQ(RootIndex(), 0);
    EXPECT_FALSE(IsSharedComponent(0));
    EXPECT_EQ(FindChild("x(1)", 0), 2);
    EXPECT_EQ(FindChild("y", 2), 5);
  }
  ResetGomState();
}

TEST(ComponentSetupTest, ChildArraysLeftEmptyFailTheSetUp) {
  ResetGomState();
  {
    EmptyChildRoot r;
    EXPECT_EQ(SetupRoot(r), 2);
    // A failed set-up leaves the tree unnumbered, so neither child lookup nor path resolution
    // finds vol.
    EXPECT_FALSE(IsNumbered());
    EXPECT_EQ(FindChild("vol", 0), -1);
    EXPECT_EQ(ResolvePath("vol.wBedrag").target, PathTarget::kNothing);
  }
  ResetGomState();
}

}  // namespace
