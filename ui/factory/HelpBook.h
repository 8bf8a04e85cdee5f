#pragma once
// The help book and its viewer: the library's HTML help controller on the book the resources
// build. The book is a zip archive of HTML help (a project file, a contents file and the pages),
// opened whatever its file is called; a book whose contents list nothing counts as no book.
// Sections are the numeric ids of the contents entries (the help topics of the screens).
//
// The start only looks at the book (its archive's directory, the project files and the contents
// and index files, read from its bytes by HelpArchive.h); the library's reader gets it on the first
// help request, after every entry has been found whole. Every name the book gives leads to a file
// of the book itself: the library's reader would follow a name into a zip inside the book (and grow
// by gigabytes) or out of it. A damaged archive never reaches the library's reader, which
// takes damaged archives for good ones (and shows what it makes of them): the start reports no
// book, a help request the message below, titled with the book's path.
#include <memory>
#include <string>
#include <string_view>

#include "ui/factory/HelpArchive.h"

class wxHtmlHelpController;

inline constexpr std::string_view kDamagedBookText =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).";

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
