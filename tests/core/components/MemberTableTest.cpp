// The member tables of the generic components: names (misspellings included), kinds and order are
// what screens, files and print layouts address by index. The listing generated from the test
// tree is pinned in member_tables.golden, which a reviewer reads in diffs; after a deliberate
// change, run the test with TARVALON_UPDATE_GOLDEN=1 to write it again.
#include <string>

#include "tests/core/components/PersonTree.h"
#include "tests/support/MemberTableListing.h"

namespace {

class MemberTableTest : public PersonTreeTest {};

TEST_F(MemberTableTest, EveryTableMatchesTheReviewedListing) {
  const std::string difference = CompareWithGolden(
      MemberTableListing(), TARVALON_SOURCE_DIR "/tests/core/components/member_tables.golden");
  EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(MemberTableTest, TheListingNamesEachTableOnceWithItsFirstComponent) {
  const std::string listing = MemberTableListing();
  // A table shared by many components (the rows of a block) is listed once, under the first.
  EXPECT_NE(listing.find("aangever.pagina.loon.regels(0)\n"), std::string::npos);
  EXPECT_EQ(listing.find("aangever.pagina.loon.regels(1)\n"), std::string::npos);
  EXPECT_NE(listing.find("aangever.soFi\n  0 2 sNr\n  1 8 TXTNr\n  2 8 VISIsOpgeslagen\n"),
            std::string::npos);
}

}  // namespace
