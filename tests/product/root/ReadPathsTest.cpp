// The paths the calculation and the product read below a person's request, and the members the
// take-over writes there, against the real tree: a misspelt segment or member would read as "not
// in the tree yet" (empty, unanswered) and nothing else would notice.
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "calculation/InputPaths.h"
#include "core/gom/ChildPath.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "product/root/ProductPaths.h"
#include "product/takeover/MapperTables.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

using Names = std::set<std::string, std::less<>>;

// The member names of the reviewed listing of every member table.
Names ListedMembers() {
  std::ifstream in(TARVALON_SOURCE_DIR "/tests/product/root/product_member_tables.golden");
  Names names;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("  ")) continue;  // a block's first line: the component's path
    std::istringstream row(line);
    std::string index;
    std::string kind;
    std::string name;
    if (row >> index >> kind >> name) names.insert(name);
  }
  return names;
}

// What is wrong with the path below the request: empty when every step of its component exists
// and the member it names (if any) is in that component's table and in the reviewed listing.
std::string PathFault(const Component& request, const ReadPath& path, const Names& listed) {
  const std::string at =
      request.Name() + (path.Component().empty() ? "" : ".") + std::string(path.Component());
  // Step by step, so that the description names the first child that is missing.
  const std::string_view whole = path.Component();
  int index = request.Index();
  std::size_t start = 0;  // of the step in the whole path
  while (start < whole.size()) {
    const std::size_t dot = std::min(whole.find('.', start), whole.size());
    index = FindChild(whole.substr(start, dot - start), index);
    if (index < 0) {
      const std::string below =
          request.Name() + (start == 0 ? "" : "." + std::string(whole.substr(0, start - 1)));
      return at + ": no \"" + std::string(whole.substr(start, dot - start)) + "\" below " + below;
    }
    start = dot + 1;
  }
  if (path.Member().empty()) return {};
  const Component* component = ChildAtPath(request, path);
  if (component->MemberIndex(path.Member()) < 0) {
    return at + " has no member \"" + std::string(path.Member()) + "\"";
  }
  if (!listed.contains(path.Member())) {
    return "member \"" + std::string(path.Member()) + "\" of " + at +
           " is not in the reviewed listing";
  }
  return {};
}

class ReadPathsTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    listed = ListedMembers();
    ASSERT_FALSE(listed.empty()) << "the reviewed listing was not read";
  }

  // Every path of the table from both persons (the shared children count under both), each
  // declared once.
  void ExpectResolved(std::span<const ReadPath> paths) {
    Names declared;
    for (const ReadPath& path : paths) {
      const std::string text = std::string(path.Component()) + " / " + std::string(path.Member());
      EXPECT_TRUE(declared.insert(text).second) << text << " is declared twice";
    }
    const Component* const requests[] = {&Filer(), &Partner()};
    for (const Component* request : requests) {
      for (const ReadPath& path : paths) {
        EXPECT_EQ(PathFault(*request, path, listed), "");
      }
    }
  }

  Names listed;
};

struct WrongPath {
  ReadPath path;
  std::string_view fault;
};

constexpr WrongPath kWrongPaths[] = {
    {ReadPath{"box1.loon", "bDone"}, ""},
    {ReadPath{"", "DividendVoorVerdeel"}, ""},
    {ReadPath{"bx1.loon", "bDone"}, "aangever.bx1.loon: no \"bx1\" below aangever"},
    {ReadPath{"box1.lon", "bDone"}, "aangever.box1.lon: no \"lon\" below aangever.box1"},
    {ReadPath{"oversit.dubbelBel.dubbelBelBox4"},
     "aangever.oversit.dubbelBel.dubbelBelBox4: no \"dubbelBelBox4\" below "
     "aangever.oversit.dubbelBel"},
    {ReadPath{"box1.loon", "bDnoe"}, "aangever.box1.loon has no member \"bDnoe\""},
    {ReadPath{"overzicht", "VerzamelInkomen()"},
     "aangever.overzicht has no member \"VerzamelInkomen()\""},
    {ReadPath{"", "sNaamm"}, "aangever has no member \"sNaamm\""},
};

TEST_F(ReadPathsTest, AMisspeltPathIsDescribed) {
  for (const WrongPath& wrong : kWrongPaths) {
    EXPECT_EQ(PathFault(Filer(), wrong.path, listed), wrong.fault)
        << wrong.path.Component() << " / " << wrong.path.Member();
  }
  // A member in its table but not in the reviewed listing: the listing is out of date.
  EXPECT_EQ(PathFault(Filer(), ReadPath{"box1.loon", "bDone"}, Names{}),
            "member \"bDone\" of aangever.box1.loon is not in the reviewed listing");
}

TEST_F(ReadPathsTest, EveryPathTheCalculationReadsResolvesForBothPersons) {
  ExpectResolved(calc::path::kCalculationReads);
}

TEST_F(ReadPathsTest, EveryPathTheProductReadsResolvesForBothPersons) {
  ExpectResolved(product_path::kProductReads);
}

// The take-over writes its plain members and rows by the paths of its mapper tables, below the
// request of the person taken over (the home and the tail, box 3 and the deductions, below the
// filer's): each must be a stored member, or the value it took over would be dropped.
void AddDestinations(const MapperSpec& spec, int indexCount, Names& out) {
  for (const FieldRule& rule : spec.fields) {
    if (rule.destination.empty()) continue;
    out.insert(std::string(spec.destinationPrefix) +
               std::string(rule.destination == "=" ? rule.pattern : rule.destination));
  }
  for (const RowWrite& row : spec.rows) {
    for (const int index : {0, indexCount - 1}) {
      const std::string at = std::string(row.block) + ".regels(" + std::to_string(index) + ").";
      out.insert(at + "sOmschrijving");
      out.insert(at + "wBedrag");
      if (row.country >= 0) out.insert(at + "land.sAntwoord");
      if (row.tax >= 0) out.insert(at + "bronbelasting.wBedrag");
    }
    out.insert(std::string(row.block) + ".iAantalZichtbareRegels");
  }
}

void AddDestinations(std::span<const takeover::ChildSpec> children, Names& out) {
  for (const takeover::ChildSpec& child : children) {
    AddDestinations(*child.spec, child.indexCount, out);
    AddDestinations(child.children, out);
  }
}

TEST_F(ReadPathsTest, EveryTakeOverDestinationIsAStoredMember) {
  Names personal;
  Names filers;
  for (const int person : {0, 1}) {
    AddDestinations(takeover::kOwnPersoon[person], 0, personal);
    AddDestinations(takeover::kIBPersoon[person], 0, personal);
  }
  AddDestinations(takeover::OwnPersonChildren(), personal);
  AddDestinations(takeover::IBPersonChildren(), personal);
  AddDestinations(takeover::kOwnWoning.mapper, 0, filers);
  AddDestinations(takeover::kIBWoning.mapper, 0, filers);
  AddDestinations(takeover::OwnRootTail(), filers);
  AddDestinations(takeover::IBRootTail(), filers);
  ASSERT_FALSE(personal.empty());
  ASSERT_FALSE(filers.empty());

  const auto expectStored = [](const Component& request, const Names& paths) {
    for (const std::string& path : paths) {
      const PathResolution found = ResolvePath(path, request.Index());
      EXPECT_TRUE(found.IsMember() && found.kind == MemberKind::Attribute)
          << request.Name() << "." << path << " is no stored member";
    }
  };
  expectStored(Filer(), personal);
  expectStored(Partner(), personal);
  expectStored(Filer(), filers);
}

}  // namespace
