/*
 * Tests RingList, which holds pointers it does not delete unless told to, and RingIterator, which
 * walks it. The tests pin down First, Last and At on empty and filled lists, and an iterator that
 * returns nullptr past the end and then starts over. They also cover InsertBefore relative to the
 * iterator's current node, Remove, RemoveAll versus Clear(true), and lookup by a text key or by a
 * fixed number of leading bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/RingList.h"

namespace {

// Keeps a live count in a shared int, so a test can see whether the list deleted an element.
struct Counted {
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() { --*alive_; }
  int* alive_;
};

// Stops at the first nullptr; because the iterator starts over after it, this gives exactly one
// pass.
std::vector<int> Walk(const RingList<int>& list) {
  std::vector<int> seen;
  RingIterator<int> it(list);
  for (int* p = it.Next(); p != nullptr; p = it.Next()) seen.push_back(*p);
  return seen;
}

TEST(RingList, AppendKeepsOrderAndIndexes) {
  int a = 1, b = 2, c = 3;
  RingList<int> list;
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.At(0), nullptr);
  list.Append(&a);
  list.Append(&b);
  list.Append(&c);
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.First(), &a);
  EXPECT_EQ(list.Last(), &c);
  EXPECT_EQ(list.At(1), &b);
  EXPECT_EQ(list.At(3), nullptr) << "At(count) is outside the list";
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
}

TEST(RingList, IteratorStandsBeforeTheFirstAfterTheLast) {
  int a = 1, b = 2;
  RingList<int> empty;
  RingIterator<int> none(empty);
  EXPECT_EQ(none.Next(), nullptr);

  RingList<int> list;
  list.Append(&a);
  list.Append(&b);
  RingIterator<int> it(list);
  EXPECT_EQ(it.Next(), &a);
  EXPECT_EQ(it.Next(), &b);
  EXPECT_EQ(it.Next(), nullptr);
  EXPECT_EQ(it.Next(), &a) << "after the end the walk starts again";
}

TEST(RingList, InsertBeforeTheIteratorsNode) {
  int a = 1, b = 2, c = 3, x = 9;
  RingList<int> list;
  list.Append(&a);
  list.Append(&b);
  RingIterator<int> it(list);
  list.InsertBefore(&x, it);  // before the first: the iterator has no node yet
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2}));
  it.Next();
  list.InsertBefore(&c, it);  // before the first node
  it.Next();                  // b
  list.InsertBefore(&x, it);
  // After one Next, c goes before a and becomes First; after the second Next, x goes between a and
  // b.
  EXPECT_EQ(Walk(list), (std::vector<int>{3, 1, 9, 2}));
  EXPECT_EQ(list.First(), &c);
  EXPECT_EQ(list.Last(), &b);

  RingList<int> other;
  other.Append(&a);
  RingIterator<int> foreign(other);
  foreign.Next();
  list.InsertBefore(&x, foreign);  // a node of another list: nothing happens
  EXPECT_EQ(list.Count(), 4u);
}

TEST(RingList, RemoveUnlinksAndMovesTheTailBack) {
  int a = 1, b = 2, c = 3, missing = 4;
  RingList<int> list;
  list.Append(&a);
  list.Append(&b);
  list.Append(&c);
  EXPECT_EQ(list.Remove(&missing), nullptr);
  EXPECT_EQ(list.Remove(&c), &c);
  EXPECT_EQ(list.Last(), &b);
  EXPECT_EQ(list.Remove(&a), &a);
  EXPECT_EQ(list.First(), &b);
  EXPECT_EQ(list.Remove(&b), &b);
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.First(), nullptr);
}

TEST(RingList, ClearDeletesTheDataOnlyWhenAsked) {
  int alive = 0;
  auto first = std::make_unique<Counted>(&alive);
  auto second = std::make_unique<Counted>(&alive);
  RingList<Counted> list;
  list.Append(first.get());
  list.Append(second.get());
  // RemoveAll empties the list and leaves both objects alive; Clear(true) then deletes only the
  // one handed over by release, taking the count from 2 to 1.
  list.RemoveAll();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(alive, 2);
  list.Append(second.release());  // handed over: the list deletes it
  list.Clear(true);
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(RingList, FindByTextOrBinaryKey) {
  struct Record {
    char key[8];
    int value;
  };
  Record r1{"alpha", 1}, r2{"beta", 2};
  RingList<Record> list;
  list.InitText();
  list.Append(&r1);
  list.Append(&r2);
  EXPECT_EQ(list.Find("beta"), &r2);
  EXPECT_EQ(list.Find("gamma"), nullptr);
  list.InitBinary(3);
  // With InitBinary(3) only the first three bytes are compared, so "alpXX" finds "alpha".
  EXPECT_EQ(list.Find("alpXX"), &r1);
}

}  // namespace
