// Path resolution: from the root, from a start component, through the persons and the shared
// children, to attributes, functions and components; and paths that do not resolve.
#include <ostream>
#include <string>

#include "tests/core/gom/TestTree.h"

namespace {

struct PathCase {
  const char* name;
  const char* path;
  int start;  // -1: the root
  int person;
  int component;
  int member;
  int kind;
  int result;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Indices of the test tree: see TestTree.h.
const PathCase kPathCases[] = {
    {"TaxpayerCurrent", "aangifte.bDone", -1, 0, 5, 0, 2, 0},
    {"PartnerCurrent", "aangifte.bDone", -1, 1, 11, 0, 2, 0},
    {"OtherOfTaxpayer", "ander.bDone", -1, 0, 11, 0, 2, 0},
    {"OtherOfPartner", "ander.bDone", -1, 1, 5, 0, 2, 0},
    {"SlashFromAnyStart", "/aangever.soFi.sNr", 13, 0, 6, 0, 2, 0},
    {"NoSlashFromInsideAPerson", "aangever.soFi.sNr", 13, 0, -1, -1, 0, -1},
    {"RelativeToStart", "loon(2).wBedrag", 5, 0, 9, 0, 2, 0},
    {"LeadingDotRelative", ".wBedrag", 7, 0, 7, 0, 2, 0},
    {"AangifteIsAChildNameBelowTheRoot", "aangifte.bDone", 5, 0, -1, -1, 0, -1},
    {"StartOutsideTheTreeIsTheRoot", "settings.keuze", 999, 0, 17, 0, 4, 0},
    {"LastSegmentAChild", "aangever.soFi", -1, 0, 6, -1, 1, 6},
    {"SharedChildAsLastSegment", "partner.gezamenlijk(1)", -1, 0, 2, -1, 1, 2},
    {"Function", "aangever.soFi.TXTNr()", -1, 0, 6, 1, 8, 1},
    {"FunctionWithoutParentheses", "aangever.soFi.TXTNr", -1, 0, -1, -1, 0, -1},
    {"AttributeWithParentheses", "aangever.bDone()", -1, 0, -1, -1, 0, -1},
    {"TransientAttribute", "aangever.sPin", -1, 0, 5, 2, 4, 2},
    {"Element", "aangever.loon(1).wBedrag", -1, 0, 8, 0, 2, 0},
    {"SharedThroughPartner", "partner.gezamenlijk(1).vraag.cAntwoord", -1, 0, 3, 1, 2, 1},
    {"SharedFunction", "/ander.gezamenlijk(0).vraag.VISJa()", -1, 0, 1, 0, 8, 0},
    {"InheritedMember", "aangifte.extra.wBedrag", -1, 1, 16, 2, 2, 2},
    {"RootMember", "versieNummer", -1, 0, 4, 0, 2, 0},
    {"RootFunction", "/VISAltijd()", 9, 0, 4, 2, 8, 2},
    {"EmptySegmentsIgnored", "..aangever...bDone.", -1, 0, 5, 0, 2, 0},
    {"LookupFallback", "settings.alias.sNr", -1, 0, 6, 0, 2, 0},
    {"BareAangifte", "aangifte", -1, 1, -1, -1, 0, 11},
    {"BareAnder", "/ander", 12, 0, -1, -1, 0, 11},
    {"Empty", "", -1, 0, -1, -1, 0, -1},
    {"DotsOnly", "...", -1, 0, -1, -1, 0, -1},
    {"SlashOnly", "/", -1, 0, -1, -1, 0, -1},
    {"UnknownChildAfterAangifte", "aangifte.onbekend.bDone", -1, 0, -1, -1, 0, -1},
    {"UnknownMember", "aangever.loon(0).onbekend", -1, 0, -1, -1, 0, -1},
    {"ElementOutOfRange", "aangever.loon(3).wBedrag", -1, 0, -1, -1, 0, -1},
    {"ParenthesesOnly", "aangever.()", -1, 0, -1, -1, 0, -1},
    {"CaseMatters", "Aangever.bDone", -1, 0, -1, -1, 0, -1},
    {"SlashInside", "aangever./bDone", -1, 0, -1, -1, 0, -1},
};

class PathTest : public GomTreeTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, Resolves) {
  const PathCase& c = GetParam();
  host.person = static_cast<Person>(c.person);
  int component = 77;
  int member = 77;
  int kind = 77;
  const int result = ResolveGomPath(c.path, &component, &member, c.start, &kind);
  EXPECT_EQ(component, c.component);
  EXPECT_EQ(member, c.member);
  EXPECT_EQ(kind, c.kind);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(ResolveGomPath(c.path, nullptr, nullptr, c.start, nullptr), c.result);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

class PathLimitTest : public GomTreeTest {};

TEST_F(PathLimitTest, OnlyTheFirst255CharactersAreRead) {
  const std::string fits = std::string(241, '.') + "aangever.bDone";  // 255 characters
  int component = -1;
  int member = -1;
  EXPECT_EQ(ResolveGomPath(fits + std::string(45, 'x'), &component, &member, -1, nullptr), 0);
  EXPECT_EQ(component, 5);
  EXPECT_EQ(member, 0);
  const std::string cut = std::string(245, '.') + "aangever.bDone";  // ends in "aangever.b"
  EXPECT_EQ(ResolveGomPath(cut, &component, &member, -1, nullptr), -1);
  EXPECT_EQ(component, -1);
  const std::string longName = "aangever." + std::string(1000, 'x') + ".bDone";
  EXPECT_EQ(ResolveGomPath(longName, &component, &member, -1, nullptr), -1);
}

TEST_F(PathLimitTest, ThePathTextOfAMemberResolvesBackToIt) {
  for (int c = 0; c < ComponentCount(); ++c) {
    for (int m = 0; ComponentAt(c)->MemberInfo(m, nullptr, nullptr); ++m) {
      int component = -1;
      int member = -1;
      ResolveGomPath("/" + MemberPathText(c, m), &component, &member, 12, nullptr);
      EXPECT_EQ(component, c) << MemberPathText(c, m);
      EXPECT_EQ(member, m) << MemberPathText(c, m);
    }
  }
}

TEST(PathWithoutTreeTest, AnUnnumberedTreeResolvesNothingAndLeavesTheOutputs) {
  ResetGomState();
  TestRoot unnumbered;
  int component = 42;
  int member = 43;
  int kind = 44;
  EXPECT_EQ(ResolveGomPath("aangever.bDone", &component, &member, -1, &kind), -1);
  EXPECT_EQ(component, 42);
  EXPECT_EQ(member, 43);
  EXPECT_EQ(kind, 44);
  ResetGomState();
}

}  // namespace
