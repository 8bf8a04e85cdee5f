// The program context: a scope puts back every layer's seam record, those used before it began
// and those first used inside it, without knowing which records there are.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/util/ProgramContext.h"

namespace {

// A layer's record as the layers write them; each test uses its own, so that "first used"
// means first used in that test.
template <int kLayer>
struct TestSeams {
  int number = 7;
  std::string text = "made";
  std::function<int()> source;  // empty: none
};

template <int kLayer>
TestSeams<kLayer>& Seams() {
  return ProgramSeams<TestSeams<kLayer>>();
}

TEST(ProgramContextTest, AScopePutsBackWhatWasSetBeforeIt) {
  Seams<1>().number = 11;
  Seams<1>().text = "before";
  {
    const ScopedProgramContext scope;
    Seams<1>().number = 12;
    Seams<1>().text = "inside";
    Seams<1>().source = [] { return 3; };
  }
  EXPECT_EQ(Seams<1>().number, 11);
  EXPECT_EQ(Seams<1>().text, "before");
  EXPECT_FALSE(Seams<1>().source);
}

TEST(ProgramContextTest, ARecordFirstUsedInsideAScopeGoesBackToHowItWasMade) {
  {
    const ScopedProgramContext scope;
    Seams<2>().number = 12;
    Seams<2>().source = [] { return 3; };
  }
  EXPECT_EQ(Seams<2>().number, 7);
  EXPECT_EQ(Seams<2>().text, "made");
  EXPECT_FALSE(Seams<2>().source);
  // From then on it is saved like any other.
  Seams<2>().number = 20;
  {
    const ScopedProgramContext scope;
    Seams<2>().number = 21;
  }
  EXPECT_EQ(Seams<2>().number, 20);
}

TEST(ProgramContextTest, NestedScopesEachPutBackTheirOwnStart) {
  Seams<3>().number = 30;
  {
    const ScopedProgramContext outer;
    Seams<3>().number = 31;
    Seams<4>().number = 40;  // first used between the two scopes
    {
      const ScopedProgramContext inner;
      Seams<3>().number = 32;
      Seams<4>().number = 41;
      Seams<5>().number = 50;  // first used inside both
    }
    EXPECT_EQ(Seams<3>().number, 31);
    EXPECT_EQ(Seams<4>().number, 40);
    EXPECT_EQ(Seams<5>().number, 7);
    Seams<5>().number = 51;
  }
  EXPECT_EQ(Seams<3>().number, 30);
  EXPECT_EQ(Seams<4>().number, 7);
  EXPECT_EQ(Seams<5>().number, 7);
}

}  // namespace
