// The build stamp: its form, and that it follows the shape of the tree and its member tables.
#include <gtest/gtest.h>

#include <cctype>

#include "core/gom/Attribute.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/savefile/BuildStamp.h"

namespace {

// A leaf with one attribute whose name and kind the variant decides.
template <int Variant>
class StampLeaf : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
};

constexpr MemberEntry kLeafRows0[] = {AttributeRow<&StampLeaf<0>::wBedrag_>("wBedrag")};
constexpr MemberEntry kLeafRows1[] = {TransientRow<&StampLeaf<1>::wBedrag_>("wBedrag")};
constexpr MemberEntry kLeafRows2[] = {AttributeRow<&StampLeaf<2>::wBedrag_>("wBedrag2")};
template <>
constinit const MemberTable StampLeaf<0>::kMemberTable{kLeafRows0, &Component::kMemberTable};
template <>
constinit const MemberTable StampLeaf<1>::kMemberTable{kLeafRows1, &Component::kMemberTable};
template <>
constinit const MemberTable StampLeaf<2>::kMemberTable{kLeafRows2, &Component::kMemberTable};

template <int Variant>
class StampRoot : public Component {
 public:
  explicit StampRoot(int leaves) : leaves_(leaves) {}
  void CreateChildren() override { leaf_.Create("leaf", this, leaves_); }

 private:
  int leaves_;
  ComponentArrayOf<StampLeaf<Variant>> leaf_;
};

// "Mmm dd yyyy hh:mm:ss": a month name, a day padded with a blank, year, time.
bool HasStampForm(const std::string& text) {
  static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::string shape = "Aaa dD DDDD DD:DD:DD";
  if (text.size() != shape.size() || kMonths.find(text.substr(0, 3)) % 3 != 0) return false;
  for (std::size_t i = 3; i < shape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (shape[i] == 'D'   ? !digit
        : shape[i] == 'd' ? !digit && text[i] != ' '
                          : text[i] != shape[i]) {
      return false;
    }
  }
  return true;
}

template <int Variant>
std::string StampOf(int leaves) {
  ResetGomState();
  StampRoot<Variant> root(leaves);
  EXPECT_EQ(SetupRoot(root), 0);
  std::string stamp = savefile::BuildStamp();
  ResetGomState();
  return stamp;
}

}  // namespace

TEST(BuildStampTest, HasTheFormOfACompilerStamp) {
  EXPECT_EQ(savefile::StampText(0), "Jan  1 2000 00:00:00");
  EXPECT_EQ(savefile::StampText(86399), "Jan  1 2000 23:59:59");
  EXPECT_EQ(savefile::StampText(86400ULL * 60), "Mar  1 2000 00:00:00");  // 2000 is a leap year
  for (std::uint64_t digest : {1ULL, 0xFFFFFFFFFFFFFFFFULL, 0x123456789ABCDEFULL}) {
    EXPECT_TRUE(HasStampForm(savefile::StampText(digest))) << savefile::StampText(digest);
  }
  EXPECT_FALSE(HasStampForm("Dec 1 2012 00:00:17"));
}

TEST(BuildStampTest, FollowsTheTreeAndItsMemberTables) {
  const std::string base = StampOf<0>(2);
  ASSERT_EQ(base.size(), 20u);
  EXPECT_EQ(StampOf<0>(2), base);  // the same shape, the same stamp
  EXPECT_NE(StampOf<0>(3), base);  // one component more
  EXPECT_NE(StampOf<1>(2), base);  // a member of another kind
  EXPECT_NE(StampOf<2>(2), base);  // a member of another name
  EXPECT_NE(base, "Dec  1 2012 00:00:17");
  EXPECT_EQ(savefile::BuildStamp(), "");  // no tree, no stamp
}
