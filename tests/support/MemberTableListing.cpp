/*
 * Writes every distinct member table of the numbered components as text and checks that text
 * against a golden file. The golden file can be rewritten through an environment switch. A
 * mismatch is reported as the first differing line.
 */
#include "tests/support/MemberTableListing.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"

std::string MemberTableListing() {
  std::ostringstream out;
  std::set<const MemberTable*> listed;
  for (int index = 0; index < ComponentCount(); ++index) {
    const Component* component = ComponentAt(index);
    // The set holds table addresses, so insert().second is false for a table already listed;
    // components that share a table give one block, under the first index that uses it. Null slots
    // are skipped.
    if (component == nullptr || !listed.insert(&component->GetMemberTable()).second) continue;
    const std::string path = MemberPathText(index, -1);
    // The root has an empty path.
    out << (path.empty() ? "(root)" : path) << '\n';
    MemberKind kind = MemberKind::None;
    std::string_view name;
    // MemberInfo answers false past the last member, so the loop assumes indices run from 0
    // without gaps.
    for (int member = 0; component->MemberInfo(member, &kind, &name); ++member) {
      out << "  " << member << ' ' << static_cast<int>(kind) << ' ' << name << '\n';
    }
  }
  return out.str();
}

std::string CompareWithGolden(const std::string& listing, const std::filesystem::path& golden) {
  // Only a value starting with '1' switches to writing. The write's success is not checked, and
  // the function always answers empty.
  if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(golden, std::ios::binary) << listing;
    return {};
  }
  std::ifstream in(golden, std::ios::binary);
  if (!in) return "no golden file " + golden.string() + " (run with TARVALON_UPDATE_GOLDEN=1)";
  // Read in binary, so line endings must match byte for byte.
  const std::string expected((std::istreambuf_iterator<char>(in)), {});
  if (expected == listing) return {};
  std::istringstream a(expected);
  std::istringstream b(listing);
  std::string lineA;
  std::string lineB;
  // Both texts are walked in step; if one ends first, "<end>" stands for its missing line.
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) break;
    if (!moreA || !moreB || lineA != lineB) {
      return golden.filename().string() + " line " + std::to_string(line) + ": expected \"" +
             (moreA ? lineA : "<end>") + "\", the tree has \"" + (moreB ? lineB : "<end>") +
             "\" (review the change, then run with TARVALON_UPDATE_GOLDEN=1)";
    }
  }
  // Reached when every line matches but the texts do not, e.g. "a\n" against "a", because getline
  // yields "a" for both.
  return "the listing differs from " + golden.string();
}
