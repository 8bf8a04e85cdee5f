// The checked book's files as the library's file system serves them to the help viewer: each file
// at its address, its bytes as the start checked them, with an anchor or without; nothing else:
// no name written otherwise, no name resolved against a page of the book that leaves it, not
// another served book's files, not a book let go of. A file the library has open keeps its book:
// it reads whole after the book's holders let go of it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/filesys.h>

#include "tests/ui/help/BookArchive.h"
#include "ui/factory/HelpFiles.h"

namespace {

std::string ReadWhole(wxFSFile& file) {
  std::string bytes;
  char block[4096];
  while (file.GetStream()->Read(block, sizeof block).LastRead() > 0)
    bytes.append(block, file.GetStream()->LastRead());
  return bytes;
}

// What the library's file system gives for a location (resolved against `base` when given).
std::optional<std::string> Opened(const std::string& location, const std::string& base = {}) {
  wxFileSystem files;
  if (!base.empty()) files.ChangePathTo(wxString::FromUTF8(base));
  const std::unique_ptr<wxFSFile> file(files.OpenFile(wxString::FromUTF8(location)));
  if (file == nullptr) return std::nullopt;
  return ReadWhole(*file);
}

TEST(HelpFilesTest, ServesTheBooksFilesByTheirExactNamesAndNothingElse) {
  const Files files = SmallBook();
  const std::shared_ptr<const HelpFiles> book = HelpFiles::Serve(files);
  const std::shared_ptr<const HelpFiles> other =
      HelpFiles::Serve(Replaced(files, "GIFTEN.html", "Giften aan", "Schenkingen aan"));
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Opened(book->Address(name)), content);
    // As the library's viewer asks for a page: relative to the project, at an anchor.
    EXPECT_EQ(Opened(name + "#t1500", book->Address("tarvalon.hhp")), content);
  }
  const std::string page = book->Address("GIFTEN.html");
  EXPECT_TRUE(page.starts_with("tarvalon-help-")) << page;
  EXPECT_TRUE(page.ends_with(":GIFTEN.html")) << page;
  EXPECT_NE(Opened(other->Address("GIFTEN.html")), Opened(page));

  const std::string number = page.substr(14, page.find(':') - 14);
  const std::vector<std::string> notServed = {
      book->Address("giften.html"),
      book->Address("GIFTEN.htm"),
      book->Address("GIFTEN.html/"),
      book->Address("/GIFTEN.html"),
      book->Address("./GIFTEN.html"),
      book->Address(""),
      book->Address("tarvalon.hhp.cached"),
      book->Address("../GIFTEN.html"),
      "tarvalon-help-0" + number + ":GIFTEN.html",
      "tarvalon-help-:GIFTEN.html",
      "tarvalon-help-999999999:GIFTEN.html",
      "tarvalon-help-" + number + "/GIFTEN.html",
      "TARVALON-HELP-" + number + ":GIFTEN.html",
      "boek.htb#" + page,
      page + "#zip:GIFTEN.html",
  };
  for (const std::string& address : notServed) {
    SCOPED_TRACE(address);
    EXPECT_EQ(Opened(address), std::nullopt);
  }
  // Names resolved against a page of the book stay in the book, or reach nothing.
  for (const std::string& name :
       std::vector<std::string>{"../GIFTEN.html", "../" + other->Address("GIFTEN.html")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Opened(name, page), std::nullopt);
  }
  EXPECT_EQ(Opened("index.html", page), ContentOf(files, "index.html"));
}

TEST(HelpFilesTest, ABookLetGoOfIsServedNoMoreOnceTheLibraryIsDoneWithIt) {
  std::shared_ptr<const HelpFiles> book = HelpFiles::Serve(SmallBook());
  const std::string address = book->Address("GIFTEN.html");
  wxFileSystem files;
  std::unique_ptr<wxFSFile> open(files.OpenFile(wxString::FromUTF8(address)));
  ASSERT_NE(open, nullptr);
  book.reset();
  EXPECT_EQ(ReadWhole(*open), ContentOf(SmallBook(), "GIFTEN.html"));
  open.reset();
  EXPECT_EQ(Opened(address), std::nullopt);
}

}  // namespace
