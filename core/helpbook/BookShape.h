#pragma once
// The help book's shape: the one definition the book's writer (tools/helpbook) writes by and the
// program's check (ui/factory/HelpArchive.h) reads by. A book is a zip archive of exactly these
// entries, each within its bound:
//   tarvalon.hhp  the project: fixed lines, then the start page and the pages in contents order
//   tarvalon.hhc  the contents: the start page, then per page an entry and a list of its topics
//   tarvalon.hhk  the index: every entry of the contents but the start page, sorted by name
//   index.html    the start page         NAME.html  a page (NAME of A-Z, 0-9 and "_")
// The project, contents and index follow from the contents' model (`Contents`): the check reads
// that model back and accepts a list only when the writer's own functions, given the model, write
// it byte for byte. A page is UTF-8 HTML of the page grammar (PageGrammar.h). No other entry, no
// picture, no link: nothing in a book leads the viewer anywhere but to a page of the book itself.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace helpbook {

// --- the entries ---------------------------------------------------------------------------------

inline constexpr std::string_view kProjectFile = "tarvalon.hhp";
inline constexpr std::string_view kContentsFile = "tarvalon.hhc";
inline constexpr std::string_view kIndexFile = "tarvalon.hhk";
inline constexpr std::string_view kStartPage = "index.html";
inline constexpr std::string_view kBookTitle = "Tarvalon 2013";

// --- the bounds ---------------------------------------------------------------------------------
// The writer's, far under what the viewer bears: the built book has 28 pages of at most 6 KB,
// lists of 37 KB, 130 KB in all, and nests its contents two deep.

inline constexpr std::size_t kMostPages = 256;
inline constexpr std::size_t kLargestPage = 64u << 10;   // unpacked, the start page too
inline constexpr std::size_t kLargestList = 512u << 10;  // the project, contents and index
inline constexpr std::size_t kLargestBook = 4u << 20;    // every entry unpacked, and the file
inline constexpr std::size_t kLongestPageName = 32;      // NAME of NAME.html
inline constexpr int kHighestTopic = 9999;               // topic numbers run from 1

// Whether the name is a page's: NAME.html with NAME of A-Z, 0-9 and "_" (the start page is none).
[[nodiscard]] bool IsPageFile(std::string_view name);
// The largest an entry of that name may be unpacked; 0 for a name that is no entry of a book.
std::size_t LargestEntry(std::string_view name);

// --- the contents' model -------------------------------------------------------------------------

// A help topic: its number (the contents' ID and the anchor "tNUMBER" on its page) and subject.
struct SectionTopic {
  int number = 0;
  std::string subject;  // UTF-8
};
// A page in the contents: its file, its title and its topics.
struct Section {
  std::string file;
  std::string title;  // UTF-8
  std::vector<SectionTopic> topics;
};
// The contents after the start page: the pages in order.
using Contents = std::vector<Section>;

// The anchor of a topic on its page ("t1500").
std::string TopicAnchor(int number);
// Whether the text is a name or title of the book: UTF-8 of characters Windows-1252 holds, no
// control characters; `lines`: line ends and tabs allowed (a page's text).
[[nodiscard]] bool IsBookText(std::string_view utf8, bool lines = false);

// The writer's lists, from the model.
std::string ContentsText(const Contents& contents);
std::string IndexText(const Contents& contents);
std::string ProjectText(const Contents& contents);

// --- the list entry ------------------------------------------------------------------------------

// One entry of the contents or the index, on a line of its own:
//   <LI> <OBJECT type="text/sitemap"><param name="Name" value="NAME"><param name="Local"
//   value="PAGE"><param name="ID" value="ID"></OBJECT>
// NAME in printable ASCII, every other character a numeric reference; ID the topic or -1.
struct ListEntry {
  std::string name;  // UTF-8
  std::string local;
  int id = -1;
};
std::string ListEntryText(const ListEntry& entry);
// The entry of a line written as ListEntryText writes it, its name's references read; false for
// any other line.
[[nodiscard]] bool ReadListEntry(std::string_view line, ListEntry& entry);

// --- the pages -----------------------------------------------------------------------------------

// A page's head up to its body's start, and its end: the page grammar's frame.
std::string PageHead(std::string_view title);
inline constexpr std::string_view kPageEnd = "</body>\n</html>\n";
// The markup of a text on a page ("&", "<", ">" and '"' as references).
std::string PageText(std::string_view utf8);

}  // namespace helpbook
