// The undo log: one entry per member and frame, nested commit and rollback, transient members
// undone at every commit and rollback, a frame that ends keeping everything, and the change
// queries.
#include "tests/core/gom/TestTree.h"

#include "core/gom/TransLog.h"

namespace {

// Both helpers work on aangever.sNaam, member (5, 1), which the log queries below name by those
// numbers.
class TransLogTest : public GomTreeTest {
 protected:
  static std::string Naam() { return Read("aangever.sNaam").TextValue(); }
  static void SetNaam(const char* text) { Write("aangever.sNaam", GomValue::FromText(text)); }
};

TEST_F(TransLogTest, WithoutAFrameNothingIsLoggedAndEndDoesNothing) {
  // With no frame open, a write is neither logged nor undone by TransLogEnd, and it has no old
  // value.
  SetNaam("A");
  EXPECT_TRUE(TransLogIsEmpty());
  EXPECT_FALSE(TransLogIsActive());
  TransLogEnd(false);
  EXPECT_EQ(Naam(), "A");
  EXPECT_TRUE(TransLogOldValue(5, 1).IsUnset());
}

// Writes after the first only replace the entry's new value, so its old value stays "A", the value
// from before the frame.
TEST_F(TransLogTest, OneEntryPerMemberHoldsTheOldestAndTheNewestValue) {
  SetNaam("A");
  TransLogBegin();
  SetNaam("B");
  SetNaam("C");
  const auto& entries = TransactionLog::Instance().CurrentEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].oldValue.TextValue(), "A");
  EXPECT_EQ(entries[0].newValue.TextValue(), "C");
  EXPECT_EQ(TransLogOldValue(5, 1).TextValue(), "A");
  SetNaam("A");  // back where it began: still counts as a change
  EXPECT_TRUE(TransLogHasChanged(5, 1, false));
  TransLogEnd(false);
  EXPECT_EQ(Naam(), "A");
}

TEST_F(TransLogTest, EqualAndEmptyValuesAreNotLogged) {
  TransLogBegin();
  Write("aangever.loon(0).wBedrag", GomValue::FromText(""));  // empty over empty
  Write("aangever.sNaam", GomValue::FromText("   "));         // blank text is empty
  // Neither write is a change, so no entry is made and nothing counts as changed.
  EXPECT_TRUE(TransLogIsEmpty());
  EXPECT_FALSE(TransLogHasChanged(-1, -1, false));
  TransLogEnd(true);
}

TEST_F(TransLogTest, RollbackRestoresEveryChangeNewestFirst) {
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(1));
  TransLogBegin();
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(2));
  SetNaam("X");
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(3));
  // Rollback goes newest first, so wBedrag passes back through 2 to 1, its value before the frame,
  // and sNaam returns to empty.
  TransLogEnd(false);
  EXPECT_DOUBLE_EQ(Read("aangever.loon(0).wBedrag").NumberValue(), 1);
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  EXPECT_FALSE(TransLogIsActive());
}

TEST_F(TransLogTest, CommitMergesIntoTheEnclosingFrameKeepingItsOldValue) {
  SetNaam("A");
  TransLogBegin();
  SetNaam("B");
  TransLogBegin();
  SetNaam("C");
  Write("aangever.bDone", GomValue::FromBool(true));
  // The inner entry for sNaam, with old value "B", merges into the outer entry, which keeps "A".
  // bDone has no outer entry and joins as a second one.
  TransLogEnd(true);
  EXPECT_EQ(Naam(), "C");
  const auto& outer = TransactionLog::Instance().CurrentEntries();
  ASSERT_EQ(outer.size(), 2u);
  EXPECT_EQ(TransLogOldValue(5, 1).TextValue(), "A");
  EXPECT_TRUE(TransLogHasChanged(5, 0, false));
  TransLogEnd(false);
  EXPECT_EQ(Naam(), "A");
  EXPECT_FALSE(Read("aangever.bDone").IsTrue());
}

TEST_F(TransLogTest, CommitOfTheOutermostFrameMakesChangesPermanent) {
  TransLogBegin();
  SetNaam("B");
  // Committing the outermost frame closes the log, so the later empty frame has nothing to roll
  // back.
  TransLogEnd(true);
  EXPECT_FALSE(TransLogIsActive());
  TransLogBegin();
  TransLogEnd(false);
  EXPECT_EQ(Naam(), "B");
}

TEST_F(TransLogTest, EveryFrameEndUndoesTransientMembers) {
  Write("settings.keuze", GomValue::FromChar('A'));
  TransLogBegin();
  Write("settings.keuze", GomValue::FromChar('M'));
  Write("aangever.sPin", GomValue::FromText("1234"));
  Write("settings.sDataPad", GomValue::FromText("/data"));
  TransLogBegin();
  Write("settings.keuze", GomValue::FromChar('N'));
  TransLogEnd(true);  // the inner commit undoes its own transient change only
  // keuze and sPin are transient and sDataPad is stored. The inner commit restores keuze to 'M',
  // its value when the inner frame began. The outer commit restores 'A' and empties sPin, while
  // "/data" stays.
  EXPECT_EQ(Read("settings.keuze").CharValue(), 'M');
  Read("aangever.Totaal()");
  TransLogEnd(true);
  EXPECT_EQ(Read("settings.keuze").CharValue(), 'A');
  EXPECT_TRUE(Read("aangever.sPin").IsEmpty());
  EXPECT_EQ(Read("settings.sDataPad").TextValue(), "/data");
}

// A frame that only watched ends keeping every change, transient ones too: the values stand as
// if it had never begun, and inside another frame its entries go to that one.
TEST_F(TransLogTest, EndingKeepingAllLeavesEveryChangeStanding) {
  Write("settings.keuze", GomValue::FromChar('A'));
  TransLogBegin();
  Write("settings.keuze", GomValue::FromChar('M'));
  SetNaam("B");
  TransLogSetChanged(true);
  TransLogEndKeepingAll();
  EXPECT_FALSE(TransLogIsActive());
  EXPECT_FALSE(TransLogHasChanged(-1, -1, true)) << "the changed flag ends with the frame";
  EXPECT_EQ(Read("settings.keuze").CharValue(), 'M');
  EXPECT_EQ(Naam(), "B");
  TransLogEndKeepingAll();  // without a frame: nothing
  EXPECT_EQ(Naam(), "B");

  TransLogBegin();
  SetNaam("C");
  TransLogBegin();
  SetNaam("D");
  Write("settings.keuze", GomValue::FromChar('N'));
  // Ending the inner frame while keeping everything moves its entries to the outer frame. sNaam
  // merges into the outer entry with old value "B", and keuze joins with old value 'M'.
  TransLogEndKeepingAll();
  ASSERT_EQ(TransactionLog::Instance().CurrentEntries().size(), 2u);
  EXPECT_EQ(TransLogOldValue(5, 1).TextValue(), "B") << "the outer entry keeps its old value";
  EXPECT_EQ(Read("settings.keuze").CharValue(), 'N');
  TransLogEnd(false);
  EXPECT_EQ(Naam(), "B");
  EXPECT_EQ(Read("settings.keuze").CharValue(), 'M');
}

TEST_F(TransLogTest, RestoringClearsTheCalculationCache) {
  TestReturn& aangever = root->Aangever();
  TransLogBegin();
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(8));
  EXPECT_DOUBLE_EQ(Read("aangever.Totaal()").NumberValue(), 8);
  TransLogEnd(false);
  // The rollback clears the cache, so this read evaluates Totaal again and finds every loon row
  // empty, making two evaluations in all.
  EXPECT_TRUE(Read("aangever.Totaal()").IsEmpty());
  EXPECT_EQ(aangever.totaalEvaluations, 2);
}

TEST_F(TransLogTest, HasChangedAnswersForAMemberASubtreeOrStoredMembers) {
  TransLogBegin();
  // cAntwoord of gezamenlijk(1).vraag is (3, 1), inside the array both persons share.
  Write("aangever.gezamenlijk(1).vraag.cAntwoord", GomValue::FromChar('J'));
  const int partner = ComponentIndex("partner");
  const int aangever = ComponentIndex("aangever");
  EXPECT_TRUE(TransLogHasChanged(partner, -1, false));  // a shared child counts under both
  EXPECT_TRUE(TransLogHasChanged(aangever, -1, false));
  EXPECT_FALSE(TransLogHasChanged(ComponentIndex("settings"), -1, false));
  // Only member 1 changed, not VISJa, which is member 0 of the same component.
  EXPECT_TRUE(TransLogHasChanged(3, 1, false));
  EXPECT_FALSE(TransLogHasChanged(3, 0, false));
  // With true, only stored members or the frame's changed flag count, and cAntwoord is stored.
  EXPECT_TRUE(TransLogHasChanged(-1, -1, true));
  TransLogEnd(false);

  TransLogBegin();
  Write("settings.keuze", GomValue::FromChar('M'));
  EXPECT_TRUE(TransLogHasChanged(-1, -1, false));
  EXPECT_FALSE(TransLogHasChanged(-1, -1, true));  // only a transient member changed
  // Setting the flag makes the frame count as changed even though only a transient member was
  // written.
  TransLogSetChanged(true);
  EXPECT_TRUE(TransLogHasChanged(-1, -1, true));
  TransLogEnd(true);
  EXPECT_FALSE(TransLogHasChanged(-1, -1, false));  // the flag ends with the frame
}

TEST_F(TransLogTest, UpdateEntryReplacesOnlyTheNewValue) {
  TransLogBegin();
  SetNaam("B");
  // An entry exists for sNaam, (5, 1), so its new value becomes "Z". bDone, (5, 0), has no entry,
  // and the call returns false.
  EXPECT_TRUE(TransLogUpdateEntry(5, 1, GomValue::FromText("Z")));
  EXPECT_FALSE(TransLogUpdateEntry(5, 0, GomValue::FromText("Z")));
  const auto& entries = TransactionLog::Instance().CurrentEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].oldValue.IsEmpty());
  EXPECT_EQ(entries[0].newValue.TextValue(), "Z");
  TransLogEnd(false);
}

}  // namespace
