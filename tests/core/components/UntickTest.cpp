// The untick rules: snapshot when a screen opens, apply when its changes are taken, walk-up.
#include "core/components/COntvink.h"
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"

namespace {

// Judging by the tests, a row with a null screen belongs to the screen of the row above it, so
// SCHERM1 owns rows one and two and SCHERM2 rows three and four. A row with a null watched path
// acts while its guard expression holds. Targets under "aangifte" resolve against the current
// person, while the watched paths here are fixed. The SCHERM2 rows, with 1 in the fourth column,
// walk up to the target's ancestors, and the SCHERM3 row watches a path that does not resolve.
const UntickRuleRow kRules[] = {
    {"SCHERM1", "aangever.vraag.cAntwoord", "aangifte.pagina.bDone", 0, nullptr},
    {nullptr, nullptr, "aangifte.vinkje.bGeselecteerd", 0,
     "aangever.gezamenlijk.vraag.VISAntwoordJ()"},
    {"SCHERM2", "aangifte.bedrag.wBedrag", "aangifte.pagina.loon.regels(0).bDone", 1, nullptr},
    {nullptr, "aangifte.bedrag.wBedrag", "aangifte.pagina.loon.regels(5).bDone", 1, nullptr},
    {"SCHERM3", "aangever.bestaatNiet", "aangifte.pagina.bDone", 0, nullptr},
};

class UntickTest : public PersonTreeTest {
 protected:
  void SetUp() override {
    PersonTreeTest::SetUp();
    // The count comes from the array itself, so adding a row needs no other change, but
    // ChangedAnswerUnticksItsTarget checks that there are exactly 5 rules.
    Untick().BuildRules(kRules, static_cast<int>(std::size(kRules)));
  }
  COntvink& Untick() { return *Root().Untick(); }
  void Tick(std::string_view path) { Write(path, GomValue::FromBool(true)); }
  bool Ticked(std::string_view path) { return Read(path, true).IsTrue(); }
};

TEST_F(UntickTest, ChangedAnswerUnticksItsTarget) {
  EXPECT_EQ(Untick().RuleCount(), 5);
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('J'));
  Tick("aangever.pagina.bDone");
  // The snapshot and the apply both see 'J', so nothing changed and the tick stays.
  Untick().Snapshot("SCHERM1");
  Untick().Apply("SCHERM1");  // nothing changed
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));

  // The snapshot records 'J' and the write makes it 'N', so Apply finds the watched value changed
  // and clears the target.
  Untick().Snapshot("SCHERM1");
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('N'));
  Untick().Apply("SCHERM1");
  EXPECT_FALSE(Ticked("aangever.pagina.bDone"));

  // The snapshot took the new value: ticking again sticks.
  Tick("aangever.pagina.bDone");
  // No new snapshot is taken here: Apply compares against the value it last took, which is 'N',
  // and the answer is still 'N'.
  Untick().Apply("SCHERM1");
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));
  // Another screen's rules leave it alone.
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('J'));
  // SCHERM2 watches only the amount, so the new 'J' goes unnoticed on that screen.
  Untick().Apply("SCHERM2");
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));
}

TEST_F(UntickTest, RuleWithoutWatchedPathRunsWhileItsGuardHolds) {
  Tick("aangever.vinkje.bGeselecteerd");
  Untick().Snapshot("SCHERM1");
  Untick().Apply("SCHERM1");
  EXPECT_TRUE(Ticked("aangever.vinkje.bGeselecteerd"));  // guard false
  Write("aangever.gezamenlijk.vraag.cAntwoord", GomValue::FromChar('J'));
  // No fresh snapshot is needed: a row without a watched value has nothing to compare and acts as
  // soon as its guard reads true.
  Untick().Apply("SCHERM1");
  EXPECT_FALSE(Ticked("aangever.vinkje.bGeselecteerd"));
}

// With two visible rows, regels(0) is a visible row. Changing the amount clears it, and the walk
// then clears loon.bDone and pagina.bDone.
TEST_F(UntickTest, WalkUpClearsTheAncestorsBelowTheReturn) {
  Write("aangever.pagina.loon.iAantalZichtbareRegels", GomValue::FromInt(2));
  for (const char* path : {"aangever.pagina.loon.regels(0).bDone", "aangever.pagina.loon.bDone",
                           "aangever.pagina.bDone", "aangever.bDone"}) {
    Tick(path);
  }
  Untick().Snapshot("SCHERM2");
  Write("aangever.bedrag.wBedrag", GomValue::FromInt(10));
  Untick().Apply("SCHERM2");
  EXPECT_FALSE(Ticked("aangever.pagina.loon.regels(0).bDone"));
  EXPECT_FALSE(Ticked("aangever.pagina.loon.bDone"));
  EXPECT_FALSE(Ticked("aangever.pagina.bDone"));
  EXPECT_TRUE(Ticked("aangever.bDone"));  // the person's return is not walked
}

TEST_F(UntickTest, WalkUpStopsAtTheFirstApplicableAncestorAfterAnInapplicableOne) {
  // Row 5 lies beyond the visible rows: it is unticked whatever changed, and the walk stops at
  // the block, which applies.
  Tick("aangever.pagina.loon.regels(5).bDone");
  Tick("aangever.pagina.loon.bDone");
  Tick("aangever.pagina.bDone");
  Untick().Snapshot("SCHERM2");
  // Nothing was written between the snapshot and the apply, yet regels(5) is cleared because it
  // lies beyond the visible rows.
  Untick().Apply("SCHERM2");
  EXPECT_FALSE(Ticked("aangever.pagina.loon.regels(5).bDone"));
  EXPECT_TRUE(Ticked("aangever.pagina.loon.bDone"));
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));

  // With the page not applying, the walk goes on through every inapplicable ancestor.
  Tick("aangever.pagina.loon.regels(5).bDone");
  Aangever().Pagina().applicable = false;
  // This runs without a new snapshot, relying only on the row-5 rule, which needs no change.
  Untick().Apply("SCHERM2");
  EXPECT_FALSE(Ticked("aangever.pagina.loon.bDone"));
  EXPECT_FALSE(Ticked("aangever.pagina.bDone"));
}

TEST_F(UntickTest, RulesFollowTheCurrentPerson) {
  Tick("aangever.pagina.bDone");
  Tick("partner.pagina.bDone");
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('J'));
  Untick().Snapshot("SCHERM1");
  Untick().Apply("SCHERM1");
  // Switching to the partner makes the "aangifte" target resolve to partner.pagina.bDone, while
  // the watched path stays on the aangever.
  host->person = Person::kPartner;
  Untick().Snapshot("SCHERM1");
  Write("aangever.vraag.cAntwoord", GomValue::FromChar('N'));
  Untick().Apply("SCHERM1");
  EXPECT_FALSE(Ticked("partner.pagina.bDone"));
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));
}

// The rule's watched path "aangever.bestaatNiet" does not resolve in the person tree.
TEST_F(UntickTest, UnresolvedPathsNeverActAndAreReportedOnce) {
  Tick("aangever.pagina.bDone");
  // Paths are resolved only by a snapshot, so an Apply on its own reports nothing.
  Untick().Apply("SCHERM3");                        // applied without a snapshot
  EXPECT_TRUE(Untick().UnresolvedPaths().empty());  // nothing resolved yet
  Untick().Snapshot("SCHERM3");
  Untick().Apply("SCHERM3");
  // The second snapshot resolves the same path again, but the list still holds it only once.
  Untick().Snapshot("SCHERM3");
  EXPECT_TRUE(Ticked("aangever.pagina.bDone"));
  EXPECT_EQ(Untick().UnresolvedPaths(), std::vector<std::string>{"aangever.bestaatNiet"});
}

TEST_F(UntickTest, ClearsAreLoggedForTheScreen) {
  Tick("aangever.vinkje.bGeselecteerd");
  Write("aangever.gezamenlijk.vraag.cAntwoord", GomValue::FromChar('J'));
  TransLogBegin();
  Untick().Snapshot("SCHERM1");
  Untick().Apply("SCHERM1");
  EXPECT_FALSE(Ticked("aangever.vinkje.bGeselecteerd"));
  // Passing false ends the transaction without accepting it, which undoes the logged clear and
  // brings the tick back.
  TransLogEnd(false);
  EXPECT_TRUE(Ticked("aangever.vinkje.bGeselecteerd"));
}

}  // namespace
