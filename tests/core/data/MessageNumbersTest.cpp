// Every message number the program names (written 1001_msg) must have a text in the message
// archive that the build ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "tests/core/data/DataTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Characters that may continue an identifier; they decide whether digits followed by _msg stand as
// a literal of their own.
bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Numbers written as <digits>_msg in a text, with the place of their first use.
void CollectNumbers(const std::string& text, const std::string& where,
                    std::map<int, std::string>& numbers) {
  // Each occurrence of _msg is a candidate; the search resumes four characters on, just past the
  // match.
  for (std::size_t at = text.find("_msg"); at != std::string::npos;
       at = text.find("_msg", at + 4)) {
    const std::size_t end = at + 4;
    // An identifier character right after _msg means a longer name, as in 12_msgs, which is
    // skipped.
    if (end < text.size() && IsIdentChar(text[end])) continue;
    std::size_t begin = at;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    // At least one digit is needed and no identifier character may precede the digits, so x_msg
    // and a2_msg are skipped.
    if (begin == at || (begin > 0 && IsIdentChar(text[begin - 1]))) continue;
    const int number = std::stoi(text.substr(begin, at - begin));
    // emplace leaves an existing key untouched, so each number keeps the first file it was seen
    // in.
    numbers.emplace(number, where);
  }
}

std::map<int, std::string> NumbersInSourceTree() {
  std::map<int, std::string> numbers;
  const fs::path root = TARVALON_SOURCE_DIR;
  for (const char* folder :
       {"core", "formengine", "taxmodel", "calculation", "product", "ui", "filing", "platform"}) {
    std::error_code ec;
    // The error-code overloads end the walk of a missing or unreadable folder quietly instead of
    // throwing.
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
      const auto ext = it->path().extension().string();
      if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc"))
        continue;
      CollectNumbers(datatest::ReadText(it->path().string()), it->path().string(), numbers);
    }
  }
  return numbers;
}

TEST(MessageNumbers, ScannerFindsOnlyMessageLiterals) {
  std::map<int, std::string> numbers;
  CollectNumbers("Show(1001_msg); x = 12_msgs; y = a2_msg; z = 2902_msg;", "t", numbers);
  // Only 1001 and 2902 count: 12_msgs continues as a longer name and a2_msg has a letter before
  // its digits.
  EXPECT_EQ(numbers.size(), 2u);
  EXPECT_TRUE(numbers.count(1001));
  EXPECT_TRUE(numbers.count(2902));
}

TEST(MessageNumbers, EveryNumberInTheSourceTreeHasATextInTheBuiltArchive) {
  const datatest::ShippedMessages shipped(TARVALON_RESOURCE_DIR);
  ASSERT_TRUE(shipped.opened);
  const MeldingenList& list = shipped.list;

  const auto numbers = NumbersInSourceTree();
  // Guards against a scan that finds nothing and would let the loop below pass without checking
  // anything.
  EXPECT_TRUE(numbers.count(2906)) << "the scan reads the source tree (Files.cpp names 2906_msg)";
  for (const auto& [number, where] : numbers) {
    bool found = false;
    list.Lookup(number, &found);
    EXPECT_TRUE(found) << "message " << number << " (used in " << where
                       << ") has no text in MELDING.H";
  }
  // The edition code and the fallback text belong to every message file.
  bool found = false;
  EXPECT_EQ(list.Lookup(1500, &found).size(), 4u);
  EXPECT_TRUE(found);
  list.Lookup(4100, &found);
  EXPECT_TRUE(found);
}

}  // namespace
