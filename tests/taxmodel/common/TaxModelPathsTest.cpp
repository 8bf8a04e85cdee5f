// The paths the tax model's pages read of their neighbours, against the product's real tree: a
// misspelt segment or member would read as "not in the tree yet" (empty, not applicable) and
// nothing else would notice.
#include <set>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "core/gom/ChildPath.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

// A literal is refused at compile time: a read names its path from a table.
template <class Path>
concept ReadableAt = requires(const Component& from, Path path) {
  ChildAtPath(from, path);
};
static_assert(ReadableAt<const ReadPath&>);
static_assert(!ReadableAt<const char (&)[5]>);

// What is wrong with the path below `from`: empty when its component is there and has the member
// the path names (if any).
std::string PathFault(const Component& from, const ReadPath& path) {
  const std::string at = from.Name() + "." + std::string(path.Component());
  const Component* component = ChildAtPath(from, path);
  if (component == nullptr) return at + " is not in the tree";
  if (!path.Member().empty() && component->MemberIndex(path.Member()) < 0) {
    return at + " has no member \"" + std::string(path.Member()) + "\"";
  }
  return {};
}

class TaxModelPathsTest : public ProductTreeTest {
 protected:
  // Every path of the table, declared once, from both persons' returns (or from the page found
  // below each return by `base`).
  void ExpectResolved(std::span<const ReadPath> paths, const ReadPath* base = nullptr) {
    std::set<std::string> declared;
    for (const ReadPath& path : paths) {
      const std::string text = std::string(path.Component()) + " / " + std::string(path.Member());
      EXPECT_TRUE(declared.insert(text).second) << text << " is declared twice";
    }
    for (const Component* request :
         {static_cast<const Component*>(&Filer()), static_cast<const Component*>(&Partner())}) {
      const Component* from = base != nullptr ? ChildAtPath(*request, *base) : request;
      ASSERT_NE(from, nullptr) << request->Name();
      for (const ReadPath& path : paths) EXPECT_EQ(PathFault(*from, path), "");
    }
  }
};

TEST_F(TaxModelPathsTest, EveryPathThePagesReadResolvesForBothPersons) {
  ExpectResolved(taxmodel_path::kTaxModelReads);
}

TEST_F(TaxModelPathsTest, EveryPathReadFromTheBox1PageResolvesForBothPersons) {
  ExpectResolved(taxmodel_path::kReadsBelowBox1, &taxmodel_path::kBox1);
}

TEST_F(TaxModelPathsTest, AMisspeltPathIsFoundAndReadsUnset) {
  constexpr ReadPath kWrongChild{"box1.eigenWonig"};
  constexpr ReadPath kWrongMember{"box2.aanmBelang", "wBedarg"};
  EXPECT_EQ(PathFault(Filer(), kWrongChild), "aangever.box1.eigenWonig is not in the tree");
  EXPECT_EQ(PathFault(Filer(), kWrongMember), "aangever.box2.aanmBelang has no member \"wBedarg\"");
  EXPECT_TRUE(ReadBelow(Filer(), kWrongMember).IsUnset());
  EXPECT_EQ(ChildAtPath(Filer(), ReadPath{""}), &Filer());
}

}  // namespace
