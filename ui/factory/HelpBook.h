#pragma once
// The help book and its viewer: the library's HTML help controller on the book the resources
// build. The book is a zip archive of HTML help in the shape its writer gives it (a project, a
// contents file, an index and the pages: core/helpbook), opened whatever its file is
// called. Sections are the numeric ids of the contents entries (the help topics of the screens).
//
// The start reads the whole book once and checks it (core/helpbook/BookCheck.h): a book of any
// other shape is no book. The library's viewer gets the book on the first help request: the
// files the start checked, from memory (HelpFiles.h), never the book's file or its archive; what
// the file holds by then, or whether it is still there, changes nothing the user sees. Nothing
// in a book of that shape leads the viewer outside it, nests deeper or weighs more than its
// bounds.
#include <memory>
#include <string>
#include <string_view>

class HelpFiles;
class wxHtmlHelpController;

inline constexpr std::string_view kDamagedBookText =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).";

class HelpBook {
 public:
  ~HelpBook();
  HelpBook(const HelpBook&) = delete;
  HelpBook& operator=(const HelpBook&) = delete;

  // The book at the path (file-system bytes) when it is a whole book of the writer's shape;
  // nothing otherwise. The library's viewer does not get it yet.
  static std::unique_ptr<HelpBook> Open(const std::string& path);

  // The section of that number (a text that is no number, or a number below 1, gives none);
  // without that section, the contents. The first request hands the checked book to the
  // library's reader; should the reader refuse it even so, the message shows and nothing more.
  // The viewer takes the keyboard. Answers whether it shows a page.
  [[nodiscard]] bool Show(std::string_view section);
  // The page the viewer shows (its address, HelpFiles.h), empty while it is closed.
  std::string ShownPage() const;
  // Whether the viewer window is up.
  [[nodiscard]] bool IsShown() const;
  // Whether the library's viewer has been given the book.
  [[nodiscard]] bool IsRead() const { return read_; }
  // How many books the library's viewer has been given in this process.
  static int BooksRead();

 private:
  HelpBook(std::string path, std::shared_ptr<const HelpFiles> files);
  // Hands the checked book to the library's viewer; false, with the message shown, when the
  // viewer refuses it.
  bool Read();

  std::string path_;
  std::shared_ptr<const HelpFiles> files_;  // the book's files as the start checked them
  // Shared with the viewer windows it makes, which may go after the book.
  std::shared_ptr<wxHtmlHelpController> controller_;
  bool read_ = false;
};
