#pragma once
// The help book and its viewer: the library's HTML help controller on the book the resources
// build. The book is a zip archive of HTML help (a project file, a contents file and the pages),
// opened whatever its file is called; a book whose contents list nothing counts as no book.
// Sections are the numeric ids of the contents entries (the help topics of the screens).
#include <memory>
#include <string>
#include <string_view>

class wxHtmlHelpController;

class HelpBook {
 public:
  HelpBook();
  ~HelpBook();
  HelpBook(const HelpBook&) = delete;
  HelpBook& operator=(const HelpBook&) = delete;

  // Registers what the viewer needs (image handlers, the archive file system) and opens the
  // book at the path (file-system bytes); nothing when it cannot be read or lists no contents.
  static std::unique_ptr<HelpBook> Open(const std::string& path);

  // The section of that number (a text that is no number, or a number below 1, gives none);
  // without that section, the contents. Answers whether the viewer shows a page.
  [[nodiscard]] bool Show(std::string_view section);
  // The page the viewer shows (its address), empty while it is closed.
  std::string ShownPage() const;
  // Whether the viewer window is up.
  [[nodiscard]] bool IsShown() const;

 private:
  std::unique_ptr<wxHtmlHelpController> controller_;
};
