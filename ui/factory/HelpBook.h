#pragma once
// The help book and its viewer: the library's HTML help controller on the book the resources
// build. The book is a zip archive of HTML help in the shape its writer gives it (a project, a
// contents file, an index and the pages: core/helpbook), opened whatever its file is
// called. Sections are the numeric ids of the contents entries (the help topics of the screens).
//
// The start reads the whole book once and checks it (HelpArchive.h): a book of any other shape
// is no book. The library's reader gets the book on the first help request, from the bytes the
// start checked, kept in memory: what the file holds by then is not read again. Nothing in a
// book of that shape leads the viewer outside it, nests deeper or weighs more than its bounds.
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

  // The book at the path (file-system bytes) when it is a whole book of the writer's shape;
  // nothing otherwise. The library's reader does not get it yet.
  static std::unique_ptr<HelpBook> Open(const std::string& path);

  // The section of that number (a text that is no number, or a number below 1, gives none);
  // without that section, the contents. The first request hands the checked book to the
  // library's reader; should the reader refuse it even so, the message shows and nothing more.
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
  HelpBook(std::string path, std::string bytes);
  // Hands the checked book to the library's reader; false, with the message shown, when the
  // reader refuses it.
  bool Read();

  std::string path_;
  std::string bytes_;  // the book as the start checked it, until the reader has it
  // Shared with the viewer windows it makes, which may go after the book.
  std::shared_ptr<wxHtmlHelpController> controller_;
  bool read_ = false;
};
