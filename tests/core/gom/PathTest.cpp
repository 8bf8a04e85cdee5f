// Path resolution: from the root, from a start component, through the persons and the shared
// children, to attributes, functions and components; and paths that do not resolve.
#include <ostream>
#include <string>

#include "core/gom/MemberRef.h"
#include "tests/core/gom/TestTree.h"

namespace {

// One table row: the path and start passed to ResolvePath, the person the host reports, and the
// expected component, member, kind and result, as Resolves reads them.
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

// Lets gtest print a failing case by its name rather than as raw bytes.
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
  // The person decides where aangifte and ander lead: with person 1, "aangifte.bDone" lands in
  // component 11, the partner, instead of 5.
  host.person = static_cast<Person>(c.person);
  // The table's kind: 0 nothing (or a person's return, with the return's index as result), 1 a
  // component, otherwise the member's kind.
  const PathTarget target = c.result < 0  ? PathTarget::kNothing
                            : c.kind == 0 ? PathTarget::kPersonReturn
                            : c.kind == 1 ? PathTarget::kComponent
                                          : PathTarget::kMember;
  const PathResolution found = ResolvePath(c.path, c.start);
  EXPECT_EQ(found.target, target);
  // A person's return reports its index in component, and the table keeps that index in result.
  // BareAangifte with person 1 expects 11 there, while its component column is -1.
  EXPECT_EQ(found.component, target == PathTarget::kPersonReturn ? c.result : c.component);
  EXPECT_EQ(found.member, c.member);
  // Only a member carries a kind; the Function row's 8, for instance, is compared as MemberKind 8.
  EXPECT_EQ(found.kind,
            target == PathTarget::kMember ? static_cast<MemberKind>(c.kind) : MemberKind::None);
  // ResolveMember must agree with ResolvePath on every row, including rows that resolve to no
  // member.
  EXPECT_EQ(ResolveMember(c.path, c.start), found.Member());
}

// Test names come from the case names, which gtest needs to be unique.
INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

class PathLimitTest : public GomTreeTest {};

TEST_F(PathLimitTest, OnlyTheFirst255CharactersAreRead) {
  // 241 dots plus the 14 characters of "aangever.bDone" make 255. The 45 x's after them are never
  // read, so the path still resolves to (5, 0).
  const std::string fits = std::string(241, '.') + "aangever.bDone";  // 255 characters
  EXPECT_EQ(ResolveMember(fits + std::string(45, 'x')), MemberRef(5, 0));
  const std::string cut = std::string(245, '.') + "aangever.bDone";  // ends in "aangever.b"
  // The truncated last segment names no member, so nothing resolves and component stays -1.
  const PathResolution cutFound = ResolvePath(cut);
  EXPECT_EQ(cutFound.target, PathTarget::kNothing);
  EXPECT_EQ(cutFound.component, -1);
  // A single segment of 1000 characters cannot fit the limit and resolves nothing.
  const std::string longName = "aangever." + std::string(1000, 'x') + ".bDone";
  EXPECT_EQ(ResolvePath(longName).target, PathTarget::kNothing);
}

TEST_F(PathLimitTest, ThePathTextOfAMemberResolvesBackToIt) {
  for (int c = 0; c < ComponentCount(); ++c) {
    // The inner loop stops at the first member index that MemberInfo rejects.
    for (int m = 0; ComponentAt(c)->MemberInfo(m, nullptr, nullptr); ++m) {
      // The leading slash makes the path start at the root, so start 12, inside the partner, has
      // no effect.
      EXPECT_EQ(ResolveMember("/" + MemberPathText(c, m), 12), MemberRef(c, m))
          << MemberPathText(c, m);
    }
  }
}

TEST(PathWithoutTreeTest, AnUnnumberedTreeResolvesNothing) {
  // Without SetupRoot the tree is never numbered, so the lookup comes back empty. Clearing the
  // state before and after keeps this test from touching its neighbours.
  ResetGomState();
  TestRoot unnumbered;
  const PathResolution found = ResolvePath("aangever.bDone");
  EXPECT_EQ(found.target, PathTarget::kNothing);
  EXPECT_EQ(found.component, -1);
  EXPECT_EQ(found.member, -1);
  EXPECT_FALSE(ResolveMember("aangever.bDone").Exists());
  ResetGomState();
}

}  // namespace
