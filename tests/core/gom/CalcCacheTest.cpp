// The calculation cache: off until the first read through the access layer, cleared by every
// write through it, one slot per (member, component), and correct (only slower) when full.
#include "core/gom/GomSeams.h"
#include "tests/core/gom/TestTree.h"

namespace {

// Uses the GomTreeTest tree; TestReturn counts its evaluations of Totaal in totaalEvaluations.
class CalcCacheTest : public GomTreeTest {
 protected:
  // Reads Totaal of a person's return through the access layer.
  double Totaal(const char* person) {
    return Read(std::string(person) + ".Totaal()").NumberValue();
  }
};

TEST_F(CalcCacheTest, IsOffUntilTheFirstReadThroughTheAccessLayer) {
  CalcCache& cache = CalcCache::Instance();
  TestReturn& aangever = root->Aangever();
  // Writing the attribute directly and calling Totaal directly both bypass the access layer, so
  // each call evaluates, the cache stays off and it refuses stores.
  Write(aangever.Loon(0).wBedrag_, GomValue::FromInt(10), kIfApplicable);
  aangever.Totaal();
  aangever.Totaal();
  EXPECT_EQ(aangever.totaalEvaluations, 2);
  EXPECT_FALSE(cache.IsEnabled());
  EXPECT_FALSE(cache.Store(0, GomValue::FromInt(1)));
  EXPECT_FALSE(cache.IsValid(0));

  EXPECT_DOUBLE_EQ(Totaal("aangever"), 10);  // the first read switches the cache on
  EXPECT_TRUE(cache.IsEnabled());
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 10);
  // Only one more evaluation: the first access read computes 10 and stores it, and the second is
  // served from the cache, so 2 + 1 = 3.
  EXPECT_EQ(aangever.totaalEvaluations, 3);
}

TEST_F(CalcCacheTest, EveryWriteThroughTheAccessLayerClearsItChangedOrNot) {
  TestReturn& aangever = root->Aangever();
  Write("aangever.loon(1).wBedrag", GomValue::FromInt(7));
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 7);
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 7);
  EXPECT_EQ(aangever.totaalEvaluations, 1);

  bool changed = true;
  // Writing the same 7 reports no change but still empties the cache, so the next read evaluates
  // again.
  Write("aangever.loon(1).wBedrag", GomValue::FromInt(7), false, &changed);
  EXPECT_FALSE(changed);
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 7);
  EXPECT_EQ(aangever.totaalEvaluations, 2);

  Write("aangever.loon(2).wBedrag", GomValue::FromInt(5));
  // loon(1) holds 7 and loon(2) holds 5, so the total is 12.
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 12);
  EXPECT_EQ(aangever.totaalEvaluations, 3);
}

TEST_F(CalcCacheTest, InvalidateAllForgetsEveryAnswer) {
  TestReturn& aangever = root->Aangever();
  // An empty total is stored and served like any other value.
  EXPECT_TRUE(Read("aangever.Totaal()").IsEmpty());
  EXPECT_TRUE(Read("aangever.Totaal()").IsEmpty());  // memoised
  EXPECT_EQ(aangever.totaalEvaluations, 1);
  CalcCache::Instance().InvalidateAll();
  EXPECT_TRUE(Read("aangever.Totaal()").IsEmpty());
  EXPECT_EQ(aangever.totaalEvaluations, 2);
}

TEST_F(CalcCacheTest, EachPersonHasItsOwnSlotInTheMembersChain) {
  CalcCache& cache = CalcCache::Instance();
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(1));
  Write("partner.loon(0).wBedrag", GomValue::FromInt(2));
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 1);
  EXPECT_DOUBLE_EQ(Totaal("partner"), 2);
  // The same member under two persons takes two slots; repeated reads find those slots without
  // adding more.
  EXPECT_EQ(cache.SlotCount(), 2u);
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 1);
  EXPECT_DOUBLE_EQ(Totaal("partner"), 2);
  EXPECT_EQ(root->Aangever().totaalEvaluations, 1);
  EXPECT_EQ(root->Partner().totaalEvaluations, 1);
  EXPECT_EQ(cache.SlotCount(), 2u);
}

TEST_F(CalcCacheTest, AFullPoolKeepsAnswersRightByComputingEveryTime) {
  // Rebuilds the tree from a reset state, as the fixture does, before limiting the pool to a
  // single slot.
  ResetGomState();
  GomSeams().gomHost = &host;
  root = std::make_unique<TestRoot>();
  ASSERT_EQ(SetupRoot(*root), 0);
  CalcCache& cache = CalcCache::Instance();
  cache.Reserve(1);
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(1));
  Write("partner.loon(0).wBedrag", GomValue::FromInt(2));
  for (int i = 0; i < 3; ++i) {
    // aangever reads first and takes the only slot; partner finds none and computes on each of its
    // three reads, with correct answers each time.
    EXPECT_DOUBLE_EQ(Totaal("aangever"), 1);
    EXPECT_DOUBLE_EQ(Totaal("partner"), 2);
  }
  EXPECT_EQ(root->Aangever().totaalEvaluations, 1);  // has the one slot
  EXPECT_EQ(root->Partner().totaalEvaluations, 3);   // has none
  Write("partner.loon(0).wBedrag", GomValue::FromInt(4));
  // Partner's uncached total still follows a write: 4.
  EXPECT_DOUBLE_EQ(Totaal("partner"), 4);
  EXPECT_EQ(cache.Capacity(), 1u);
}

TEST_F(CalcCacheTest, SlotsOutsideThePoolReadAsUnsetAndStoreNothing) {
  CalcCache& cache = CalcCache::Instance();
  cache.Enable();
  // 5000 is outside the pool, so reads give unset, stores fail and Find returns Capacity() as its
  // not-found value.
  EXPECT_TRUE(cache.Value(5000).IsUnset());
  EXPECT_FALSE(cache.Store(5000, GomValue::FromInt(1)));
  EXPECT_EQ(cache.Find(5000, *root), cache.Capacity());
  // A newly registered slot is invalid until Store fills it.
  const unsigned slot = cache.Register(*root);
  EXPECT_FALSE(cache.IsValid(slot));
  EXPECT_TRUE(cache.Store(slot, GomValue::FromInt(9)));
  EXPECT_TRUE(cache.IsValid(slot));
  EXPECT_DOUBLE_EQ(cache.Value(slot).NumberValue(), 9);
}

TEST_F(CalcCacheTest, AfterFreeEveryMemberIsComputed) {
  CalcCache& cache = CalcCache::Instance();
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(6));
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 6);
  // After Free, neither following read is served from the cache: 1 + 2 = 3 evaluations.
  cache.Free();
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 6);
  EXPECT_DOUBLE_EQ(Totaal("aangever"), 6);
  EXPECT_EQ(root->Aangever().totaalEvaluations, 3);
}

TEST_F(CalcCacheTest, AnAttributeWrittenDirectlyClearsTheAnswers) {
  TestReturn& aangever = root->Aangever();
  Write(aangever.Loon(0).wBedrag_, GomValue::FromInt(10), kForced);
  EXPECT_DOUBLE_EQ(Read("aangever.Totaal()").NumberValue(), 10);
  const int evaluations = aangever.totaalEvaluations;
  // Not through the index access: the computed total must still follow.
  Write(aangever.Loon(1).wBedrag_, GomValue::FromInt(5), kForced);
  EXPECT_DOUBLE_EQ(Read("aangever.Totaal()").NumberValue(), 15);
  EXPECT_EQ(aangever.totaalEvaluations, evaluations + 1);
  // A reset of the subtree as well.
  aangever.ResetSubtree();
  EXPECT_TRUE(Read("aangever.Totaal()").IsEmpty());
}

}  // namespace
