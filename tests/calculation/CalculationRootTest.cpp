// The calculation root: its children and member table, nothing computed before the request is
// done, every figure recomputed after any change (also one in the other person's return), the
// rounding of amounts, and the cache slots a full two-person request takes.
#include <cstdio>
#include <string>
#include <vector>

#include "calculation/Berekenen.h"
#include "calculation/Brackets.h"
#include "calculation/CalcValues.h"
#include "calculation/Premiums.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

// Every member of the calculation and of its premium components, read by index as screens read
// them.
std::vector<GomValue> ReadAllMembers(std::string_view person) {
  std::vector<GomValue> values;
  for (const char* child : {"", ".premieAOW", ".premieANW", ".premieAWBZ"}) {
    const std::string path = "/" + std::string(person) + ".berekenen" + child;
    const PathResolution found = ResolvePath(path);
    EXPECT_TRUE(found.IsComponent()) << path;
    const int component = found.component;
    Component* calculation = ComponentAt(component);
    for (int member = 0; calculation->MemberRow(member) != nullptr; ++member) {
      values.push_back(MemberRef(component, member).Read());
    }
  }
  return values;
}

std::vector<std::string> Figures(const std::vector<GomValue>& values) {
  std::vector<std::string> figures;
  for (const GomValue& value : values) figures.push_back(CalculationTest::Figure(value));
  return figures;
}

class CalculationRootTest : public CalculationTest {};

TEST_F(CalculationRootTest, ChildrenAndMemberTable) {
  CBerekenen& calculation = Filer().Berekenen();
  EXPECT_EQ(calculation.PremieAOW().Name(), "premieAOW");
  EXPECT_EQ(calculation.PremieANW().Name(), "premieANW");
  EXPECT_EQ(calculation.PremieAWBZ().Name(), "premieAWBZ");
  EXPECT_EQ(calculation.BelastingTabel().Name(), "belastingTabel");
  EXPECT_LT(calculation.PremieAOW().Index(), calculation.BelastingTabel().Index());
  const MemberTable& table = CBerekenen::kMemberTable;
  ASSERT_EQ(table.count, 87);
  for (int row = 0; row < table.count; ++row) {
    EXPECT_EQ(table.rows[row].kind, MemberKind::Function) << table.rows[row].name;
  }
  // Screens and layouts address members by index.
  EXPECT_STREQ(table.rows[0].name, "EDIVerschuldigdeBelastingPartner");
  EXPECT_STREQ(table.rows[34].name, "PVBelasting");
  EXPECT_STREQ(table.rows[61].name, "BijdrageZVW");
  EXPECT_STREQ(table.rows[86].name, "VISTotaalHefkortGemaximeerd");
}

TEST_F(CalculationRootTest, NothingIsComputedUntilEveryReturnIsDone) {
  FillTwoPersonRequest(&Edit);
  Edit("/partner.bDone", "N");
  for (const char* person : {"aangever", "partner"}) {
    for (const GomValue& value : ReadAllMembers(person)) {
      // Empty amounts and false flags; the AOW rate starts at 0.
      EXPECT_TRUE(value.IsEmpty() || !value.IsTrue()) << person;
    }
  }
  Edit("/partner.bDone", "J");
  EXPECT_EQ(Figure(FilerCalc("InkomenBox1")), "42500");  // 52,000 less the interest of 9,500
}

TEST_F(CalculationRootTest, AChangeInTheOtherReturnIsSeen) {
  FillTwoPersonRequest(&Edit);
  EXPECT_EQ(Figure(FilerCalc("InkomenBox2")), "12000");
  EXPECT_EQ(Figure(PartnerCalc("SchijfLB1")), "19645");  // 18,000 + 9,000
  // The shared box 2, written through the partner's request.
  Edit("/partner.box2.aanmBelang.wBedrag", "8000");
  Edit("/aangever.verdeling.aanmBelang.wBedrag", "8000");  // the filer's share, as divided again
  EXPECT_EQ(Figure(FilerCalc("InkomenBox2")), "8000");
  EXPECT_EQ(Figure(FilerCalc("BelastingBox2")), "2000");
  // The partner's wages only: the partner's figures follow, the filer's stay.
  Edit("/partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "1000");
  EXPECT_EQ(Figure(PartnerCalc("SchijfLB1")), "10000");
  // Not done any more: the filer's figures empty at once.
  Edit("/partner.bDone", "N");
  EXPECT_EQ(Figure(FilerCalc("InkomenBox2")), "");
  EXPECT_EQ(Figure(FilerCalc("PVBelasting")), "");
}

TEST_F(CalculationRootTest, AmountsRoundByTheirRule) {
  struct Case {
    double value;
    const char* down;
    const char* up;
  };
  // Down for taxes and premiums, up for credits; a fraction below a cent falls away.
  const Case cases[] = {{-10.005, "-10", "-10"},
                        {-10.02, "-11", "-10"},
                        {10.005, "10", "10"},
                        {10.02, "10", "11"},
                        {2.9999999999999996, "3", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Figure(calc::RoundDownToEuro(GomValue::FromDouble(c.value))), c.down);
    EXPECT_EQ(Figure(calc::RoundUpToEuro(GomValue::FromDouble(c.value))), c.up);
  }
  // A rate (no amount flag) is never rounded.
  EXPECT_EQ(Figure(calc::RoundDownToEuro(calc::AsCount(GomValue::FromDouble(0.179)))), "0.179");
}

TEST_F(CalculationRootTest, AFullRequestFitsTheCacheAndAFullCacheGivesTheSameFigures) {
  FillTwoPersonRequest(&Edit);
  const std::vector<std::string> filer = Figures(ReadAllMembers("aangever"));
  const std::vector<std::string> partner = Figures(ReadAllMembers("partner"));
  const unsigned used = CalcCache::Instance().SlotCount();
  std::printf("calculation cache: %u of %u slots for a full two-person request\n", used,
              CalcCache::Instance().Capacity());
  EXPECT_LT(used, CalcCache::Instance().Capacity());
  // A cache that fills up halfway: what finds no slot is computed on every read.
  CalcCache::Instance().Reset();
  CalcCache::Instance().Reserve(used / 2);
  CalcCache::Instance().EnableIfNeeded();
  EXPECT_EQ(Figures(ReadAllMembers("aangever")), filer);
  EXPECT_EQ(Figures(ReadAllMembers("partner")), partner);
}

}  // namespace
