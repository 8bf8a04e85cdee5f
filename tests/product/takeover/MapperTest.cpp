// The matching rules of the take-over mappers: row numbers, patterns and the country check.
#include <string>

#include <gtest/gtest.h>

#include "product/takeover/OvernemenGegevens.h"
#include "product/takeover/XRCOvernm.h"

namespace {

// ParseIndex reads only the first parenthesised group and accepts one to three digits with nothing
// else inside it; anything else gives -1, e.g. regels(1234) has too many digits, while a(1).b(2)
// gives 1.
TEST(TakeOverMatching, ParseIndexReadsTheRowNumberOrMinusOne) {
  const struct {
    std::string_view rest;
    int index;
  } cases[] = {
      {"regels(2).wBedrag", 2},
      {"regels(12).wBedrag", 12},
      {"regels(123).x", 123},
      {"regels(1234).x", -1},
      {"regels().x", -1},
      {"regels(a).x", -1},
      {"regels(2", -1},
      {"wBedrag", -1},
      {"", -1},
      {"a(1).b(2)", 1},
      {"regels(-1).x", -1},
      {"regels( 1).x", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIndex(c.rest), c.index) << c.rest;
}

// StripIndex empties the first parenthesised group and keeps the rest; a name without a group
// gives the empty string, and an unclosed group keeps everything up to its opening parenthesis.
TEST(TakeOverMatching, StripIndexDropsTheFirstRowNumber) {
  EXPECT_EQ(StripIndex("bank.regels(3).invoerWaarde.wBedrag"),
            "bank.regels().invoerWaarde.wBedrag");
  EXPECT_EQ(StripIndex("wBedrag"), "");
  EXPECT_EQ(StripIndex("regels(3"), "regels(");
}

// A # in the pattern stands for the given row and needs a nonempty row; an empty group in the
// pattern matches any row; otherwise the match is exact and case-sensitive.
TEST(TakeOverMatching, PatternsMatchTheirOwnRowOnly) {
  EXPECT_TRUE(PatternMatches("regels(#).wBedrag", "regels(2).wBedrag", "2"));
  EXPECT_FALSE(PatternMatches("regels(#).wBedrag", "regels(3).wBedrag", "2"));
  EXPECT_FALSE(PatternMatches("regels(#).wBedrag", "regels(2).wBedrag", ""));
  EXPECT_TRUE(PatternMatches("regels().wBedrag", "regels(5).wBedrag", ""));
  EXPECT_TRUE(PatternMatches("wBedrag", "wBedrag", "1"));
  EXPECT_FALSE(PatternMatches("wBedrag", "wBedragen", "1"));
  EXPECT_FALSE(PatternMatches("wBedrag", "WBEDRAG", "1"));
}

// Codes the check does not keep come back as XXX; the check is case-sensitive, so lower case also
// becomes XXX, and an empty code stays empty.
TEST(TakeOverMatching, CountriesWithoutTheRowFlagBecomeAnotherCountry) {
  const struct {
    std::string_view code;
    std::string_view expected;
  } cases[] = {
      {"DEU", "DEU"}, {"BES1", "BES1"}, {"XXX", "XXX"}, {"", ""},       {"LIE", "XXX"},
      {"AND", "XXX"}, {"MCO", "XXX"},   {"TCA", "XXX"}, {"ZZZ", "XXX"}, {"deu", "XXX"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountryCodeCheck(GomValue::FromText(c.code)).Text(), c.expected) << c.code;
  }
}

// The source kind given at construction decides which mapper tree MaakOnderdelen builds: an own
// request and an income-tax return get parallel but different trees.
TEST(TakeOverMatching, TreesFollowTheSourceKind) {
  const auto names = [](const OvernemenGegevensBase& mapper) {
    std::string out;
    // Each child is cast to TableMapper to read its spec name, and every name is followed by a
    // space, so each expected string ends with one.
    for (const auto& child : mapper.Children()) {
      out += std::string(static_cast<const TableMapper&>(*child).Spec().name) + " ";
    }
    return out;
  };
  XRCOvernm own(kTakeOverOwnRequest);
  own.MaakOnderdelen();
  EXPECT_EQ(names(own),
            "XRCOvernmPersoon XRCOvernmPersoon XRCOvernmWoning XRCOvernmBox3 XRCOvernmAftrek ");
  EXPECT_EQ(names(*own.Children()[0]),
            "XRCOvernmLoon XRCOvernmLoon XRCOvernmLoon XRCOvernmLoon XRCOvernmLoonOverig "
            "XRCOvernmKorting XRCOvernmCompensatie XRCOvernmDubbel XRCOvernmZVW "
            "XRCOvernmVerbdrg ");
  XRCOvernm incomeTax(kTakeOverIncomeTax);
  incomeTax.MaakOnderdelen();
  EXPECT_EQ(names(incomeTax),
            "XRCOvernmIBPersoon XRCOvernmIBPersoon XRCOvernmIBWoning "
            "XRCOvernmIBBox3 XRCOvernmIBAftrek ");
  EXPECT_EQ(names(*incomeTax.Children()[1]),
            "XRCOvernmIBLoon XRCOvernmIBLoon XRCOvernmIBLoon XRCOvernmIBLoon "
            "XRCOvernmIBLoonOverig XRCOvernmCompensatie XRCOvernmIBDubbel XRCOvernmIBKorting "
            "XRCOvernmIBZVW ");
  EXPECT_EQ(names(*incomeTax.Children()[1]->Children()[6]),
            "XRCOvernmIBDubbelBox1 XRCOvernmIBDubbelBox1 XRCOvernmIBDubbelBox1 "
            "XRCOvernmIBDubbelBox1 XRCOvernmIBDubbelBox1 XRCOvernmIBDubbelBox1 "
            "XRCOvernmIBDubbelBox2 XRCOvernmIBDubbelBox2 XRCOvernmIBDubbelBox2 "
            "XRCOvernmIBDubbelBox2 XRCOvernmIBDubbelBox3 XRCOvernmIBDubbelBox3 "
            "XRCOvernmIBDubbelBox3 ");
  // A kind with no tree builds no children and takes over no value.
  XRCOvernm other(0x4241);
  other.MaakOnderdelen();
  EXPECT_TRUE(other.Children().empty());
  EXPECT_FALSE(other.NeemWaardeOver("aangever.sNaam", "x"));
}

}  // namespace
