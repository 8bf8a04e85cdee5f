#pragma once
// The help book's archive as the program reads it before the library's reader gets it: the zip
// directory and local headers checked against each other, entries unpacked and checked, and the
// book's own names (project, contents, index, pages) checked to lead to files of the book itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The books of this program are small: a larger file is no book of ours.
inline constexpr std::uint32_t kLargestBook = 64u << 20;

// One entry of the book's archive as its directory lists it.
struct BookEntry {
  std::string name;
  std::uint16_t method = 0;  // 0 stored, 8 deflated
  std::uint32_t checksum = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::size_t data = 0;  // where its bytes start in the archive
};

// The entries of a zip archive whose directory and local headers hold together: the directory's
// end record closes the file, every entry it lists has its local header (same name, method,
// checksum and sizes, or those after its data where the header says they follow it) and its data
// inside the file before the directory, stored or deflated, not encrypted, on one disk. Nothing
// (and false) for anything else.
[[nodiscard]] bool ReadBookDirectory(std::string_view archive, std::vector<BookEntry>& entries);
// The entry's bytes unpacked, when they unpack to its size and checksum; false otherwise.
[[nodiscard]] bool ReadBookEntry(std::string_view archive, const BookEntry& entry,
                                 std::string& content);

// What a look at the book's bytes finds.
enum class BookState {
  kUsable,         // a project file naming a contents file that lists entries
  kDamaged,        // no whole archive, or (when every entry was read) an entry that does not unpack
  kNoContents,     // a whole archive without a project file or contents to show
  kLeadsOutside,   // a name of the book (a project's contents, index or default topic, a page of
                   // its contents or index) leads to no file of the book itself: into a zip the
                   // book holds, out of it, or to a file it lacks
  kReadOtherwise,  // the library's reader could read the book otherwise than this look: it holds
                   // an archive (any name of a page or picture reaches into it), an entry's name
                   // the reader takes for another ("./x.hhp", "/x.hhp", a backslash, twice the
                   // same) or a cache it reads instead of the contents ("x.hhp.cached"), or a
                   // project's lines the reader splits otherwise (a CR alone, a NUL, a line of
                   // 300 characters or more as it counts them)
};
// `everyEntry`: every entry is unpacked and checked, not only the project and contents files. The
// start's look finds an archive by its first bytes, the look of every entry anywhere in it (a zip
// behind other bytes).
BookState CheckBook(std::string_view archive, bool everyEntry);

// The file's bytes, when it can be read and is no larger than a book of ours; false otherwise.
[[nodiscard]] bool ReadBookFile(const std::string& path, std::string& bytes);
