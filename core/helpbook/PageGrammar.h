#pragma once
// The grammar of a page of the help book, which the writer holds its pages to and the program's
// check reads them by:
//   page    -> PageHead(title) body kPageEnd           (BookShape.h)
//   body    -> { text | element }
//   element -> "<" TAG ">" body "</" TAG ">" | "<br>" | "<a name=\"" ANCHOR "\">" body "</a>"
//   TAG     -> p | h1 | h2 | h3 | b | i | em | strong | ul | ol | li
//   ANCHOR  -> 1 to 32 of A-Z a-z 0-9 "_" "-"
//   text    -> book text with line ends (IsBookText) without "<", ">" and "&", or one of
//              "&amp;" "&lt;" "&gt;" "&quot;"
// Elements nest at most kDeepestPage deep. No attribute but an anchor's name: no picture, no
// link, no style, no other encoding.
#include <string>
#include <string_view>
#include <vector>

namespace helpbook {

inline constexpr int kDeepestPage = 8;

// What a page names: its title and its anchors, in order.
struct PageParts {
  std::string title;  // as written, references kept
  std::vector<std::string> anchors;
};

// Whether the text is a page of the grammar; `why` says where it is not.
[[nodiscard]] bool ReadPage(std::string_view html, PageParts& parts, std::string& why);
// Whether the text is a body of the grammar (a page's own text, as its source gives it).
[[nodiscard]] bool IsPageBody(std::string_view body, std::string& why);

}  // namespace helpbook
