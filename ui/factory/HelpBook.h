#pragma once
// The help book and its viewer: the library's HTML help controller on the book the resources
// build. The book is a zip archive of HTML help (a project file, a contents file and the pages),
// opened whatever its file is called; a book whose contents list nothing counts as no book.
// Sections are the numeric ids of the contents entries (the help topics of the screens).
//
// The start only looks at the book (its archive's directory, the project files and the contents
// and index files, read from the bytes here); the library's reader gets it on the first help
// request, after every entry has been found whole. Every name the book gives leads to a file of
// the book itself: the library's reader would follow a name into a zip inside the book (and grow
// by gigabytes) or out of it. A damaged archive never reaches the library's reader, which
// takes damaged archives for good ones (and shows what it makes of them): the start reports no
// book, a help request the message below, titled with the book's path.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class wxHtmlHelpController;

inline constexpr std::string_view kDamagedBookText =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).";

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
  kUsable,        // a project file naming a contents file that lists entries
  kDamaged,       // no whole archive, or (when every entry was read) an entry that does not unpack
  kNoContents,    // a whole archive without a project file or contents to show
  kLeadsOutside,  // a name of the book (a project's contents, index or default topic, a page of
                  // its contents or index) leads to no file of the book itself: into a zip the
                  // book holds, out of it, or to a file it lacks
};
// `everyEntry`: every entry is unpacked and checked, not only the project and contents files.
BookState CheckBook(std::string_view archive, bool everyEntry);

class HelpBook {
 public:
  ~HelpBook();
  HelpBook(const HelpBook&) = delete;
  HelpBook& operator=(const HelpBook&) = delete;

  // The book at the path (file-system bytes) when its archive is whole and lists contents;
  // nothing otherwise. The library's reader does not get it yet.
  static std::unique_ptr<HelpBook> Open(const std::string& path);

  // The section of that number (a text that is no number, or a number below 1, gives none);
  // without that section, the contents. The first request hands the book to the library's
  // reader once it is found whole; a book damaged by then shows the message and nothing more.
  // The viewer takes the keyboard. Answers whether it shows a page.
  [[nodiscard]] bool Show(std::string_view section);
  // The page the viewer shows (its address), empty while it is closed.
  std::string ShownPage() const;
  // Whether the viewer window is up.
  [[nodiscard]] bool IsShown() const;
  // Whether the library's reader has been given the book.
  [[nodiscard]] bool IsRead() const { return read_; }
  // How many books the library's reader has been given in this process.
  static int BooksRead();

 private:
  explicit HelpBook(std::string path);
  // Hands the book to the library's reader once it is found whole; false, with the message
  // shown, when it is not.
  bool Read();

  std::string path_;
  std::unique_ptr<wxHtmlHelpController> controller_;
  bool read_ = false;
};
