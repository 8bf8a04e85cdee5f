// The help book as the start checks it, once and whole, before the library's viewer ever gets it
// (the archive's layout, field by field, is core/helpbook's test): a book is accepted only in the
// shape and the archive the book's writer gives it (the table of bad books: each refused, for the
// rule it breaks, a second book hidden where the toolkit's zip reader finds it among them); every
// book the writer writes is accepted, the built one, one from a larger source and one at the
// bounds. Then the viewer: the first request opens the book the start checked at the topic, and
// finds a word in it; the book's file deleted or replaced by another book changes nothing it
// shows; a viewer window that goes after its book still has its controller until it is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/weakref.h>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/help/BadBooks.h"
#include "tests/ui/help/BookArchive.h"
#include "tools/helpbook/HelpBook.h"
#include "ui/factory/HelpBook.h"

namespace {

using helpbook::BookState;
using helpbook::BookVerdict;
using helpbook::CheckBook;
using helpbook::ReadBookFile;

// Each bad book is refused at the start for the rule it breaks, whatever the library's reader
// would make of it: a second book hidden where the toolkit's zip reader finds it, the contents and
// index nested past the viewer's levels, a name leading out of the book however it is written, a
// picture or a page the viewer would exhaust itself on, what the start once passed and the first
// request failed, archives inside the book, project lines as the reader counts and splits them.
TEST(HelpArchiveTest, EveryBadBookIsRefusedForTheRuleItBreaks) {
  const std::string built = Zip(BuiltBook());
  ASSERT_EQ(CheckBook(built).state, BookState::kAccepted) << CheckBook(built).shape.why;
  std::set<std::string> names;
  for (const BadBook& book : BadBooks()) {
    SCOPED_TRACE(book.name);
    EXPECT_TRUE(names.insert(book.name).second) << "a row of its own";
    const std::string bytes = book.bytes();
    ASSERT_NE(bytes, built) << "the row changes the book";
    const BookVerdict verdict = CheckBook(bytes);
    EXPECT_EQ(verdict.state, book.state);
    EXPECT_EQ(verdict.shape.fault, book.fault) << verdict.shape.file << ": " << verdict.shape.why;
    EXPECT_TRUE(verdict.files.empty());
  }
}

// The hidden books are what the toolkit's zip reader reads of those archives: the second set of
// entries, behind the zip64 locator, where the start's check reads the built book's layout and
// refuses the rest. Two readers of one archive: only the start's is the program's.
TEST(HelpArchiveTest, AHiddenBookIsWhatTheToolkitsReaderReads) {
  const Files built = BuiltBook();
  int hidden = 0;
  for (const BadBook& book : BadBooks()) {
    if (!std::string(book.name).starts_with("AHiddenBook")) continue;
    SCOPED_TRACE(book.name);
    ++hidden;
    const std::string bytes = book.bytes();
    const Files read = ToolkitUnzip(bytes);
    EXPECT_GE(read.size(), built.size());
    EXPECT_NE(read, built);
    // The archive starts as the built book's: its entries are the writer's, and the start reads
    // as far as the locator.
    EXPECT_TRUE(bytes.starts_with(Zip({built.front()}).substr(0, 30)));
    EXPECT_EQ(CheckBook(bytes).shape.why, "a zip64 locator before the end record");
  }
  EXPECT_EQ(hidden, 4);
  // The same files written by the toolkit's own writer: a zip, but none the book's writer writes.
  EXPECT_EQ(ToolkitUnzip(ToolkitZip(built)), built);
  EXPECT_EQ(CheckBook(ToolkitZip(built)).state, BookState::kDamaged);
}

// Books the writer writes, from the built source and from larger ones, are accepted and open.
class WrittenBookTest : public testing::Test {
 protected:
  // The source of the built book, changed.
  static helpbook::BookSource Source(const std::function<void(helpbook::BookSource&)>& change) {
    helpbook::BookSource source;
    std::string error;
    EXPECT_TRUE(helpbook::ReadBookSource(TARVALON_SOURCE_DIR "/resources", source, error)) << error;
    change(source);
    return source;
  }
  // The book written from the source, its archive as the writer writes it.
  std::string Written(const helpbook::BookSource& source) {
    std::map<std::string, std::string> files;
    std::string error;
    EXPECT_TRUE(helpbook::ComposeBook(source, files, error)) << error;
    const std::string path = folder_.File("boek" + std::to_string(++books_) + ".htb");
    EXPECT_TRUE(helpbook::WriteBook(path, files, error)) << error;
    return path;
  }
  void TearDown() override { PumpPending(); }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadBookFile(path, bytes));
    return bytes;
  }

  TempFolder folder_;
  int books_ = 0;
};

TEST_F(WrittenBookTest, TheBuiltBookAndBooksFromALargerSourceAreAccepted) {
  const struct {
    const char* name;
    std::function<void(helpbook::BookSource&)> change;
  } cases[] = {
      {"TheBuiltSource", [](helpbook::BookSource&) {}},
      {"EveryPagesTextTwice",
       [](helpbook::BookSource& source) {
         for (auto& [stem, text] : source.pages) text += "\n" + text;
       }},
      {"EveryPageTwice",
       [](helpbook::BookSource& source) {
         const std::map<std::string, std::string> pages = source.pages;
         for (const auto& [stem, text] : pages) source.pages[stem + "_2"] = text;
       }},
  };
  const std::string built = Bytes(BuiltBookPath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Written(Source(c.change));
    const std::string bytes = Bytes(path);
    const BookVerdict verdict = CheckBook(bytes);
    EXPECT_EQ(verdict.state, BookState::kAccepted)
        << verdict.shape.file << ": " << verdict.shape.why;
    if (std::string(c.name) == "TheBuiltSource") {
      EXPECT_EQ(bytes, built) << "the build's book is this writer's, byte for byte";
    } else {
      EXPECT_GT(bytes.size(), built.size());
    }
    std::unique_ptr<HelpBook> book = HelpBook::Open(path);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->Show("2042"));
    EXPECT_TRUE(book->ShownPage().ends_with(":PERSOON.html")) << book->ShownPage();
  }
}

// A page exactly as large as the bounds allow is written and accepted; a byte more, and the
// writer refuses the book, naming the page.
TEST_F(WrittenBookTest, APageAtItsBoundIsAcceptedOneByteMoreIsNotWritten) {
  helpbook::BookSource source;
  source.topics = {{1500, "GIFTEN.i01", "Giften", "topics.txt"}};
  source.explanations = {{"GIFTEN.i01", "Giften aan instellingen. [t1500]"}};
  source.startPage = helpbook::PageHead("Tarvalon 2013") + std::string(helpbook::kPageEnd);
  source.pages = {{"GIFTEN", "<p></p>"}};
  std::map<std::string, std::string> files;
  std::string error;
  ASSERT_TRUE(helpbook::ComposeBook(source, files, error)) << error;
  source.pages["GIFTEN"] =
      "<p>" + std::string(helpbook::kLargestPage - files.at("GIFTEN.html").size(), 'x') + "</p>";
  ASSERT_TRUE(helpbook::ComposeBook(source, files, error)) << error;
  ASSERT_EQ(files.at("GIFTEN.html").size(), helpbook::kLargestPage);
  EXPECT_EQ(CheckBook(Zip({files.begin(), files.end()})).state, BookState::kAccepted);

  source.pages["GIFTEN"].insert(3, "x");
  EXPECT_FALSE(helpbook::ComposeBook(source, files, error));
  EXPECT_EQ(error, "GIFTEN.html: " + std::to_string(helpbook::kLargestPage + 1) + " bytes");
  EXPECT_TRUE(files.empty());
}

// --- the viewer ----------------------------------------------------------------------------------

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class HelpViewerFirstUseTest : public testing::Test {
 protected:
  // The viewers of the test's books go with the pending deletions.
  void TearDown() override { PumpPending(); }
  std::string BookFile(const std::string& bytes) {
    const std::string path = folder_.File("boek" + std::to_string(++books_) + ".htb");
    Write(path, bytes);
    return path;
  }

  TempFolder folder_;
  int books_ = 0;
};

TEST_F(HelpViewerFirstUseTest, TheBookIsReadOnTheFirstRequestAndOpensAtItsTopic) {
  const int before = HelpBook::BooksRead();
  std::unique_ptr<HelpBook> book = HelpBook::Open(BookFile(Zip(SmallBook())));
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(book->IsRead());
  EXPECT_FALSE(book->IsShown());
  EXPECT_EQ(book->ShownPage(), "");
  EXPECT_EQ(HelpBook::BooksRead(), before);

  ASSERT_TRUE(book->Show("1500"));
  PumpPending();
  EXPECT_TRUE(book->IsRead());
  EXPECT_TRUE(book->IsShown());
  EXPECT_TRUE(book->ShownPage().starts_with("tarvalon-help-")) << book->ShownPage();
  EXPECT_TRUE(book->ShownPage().ends_with(":GIFTEN.html")) << book->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
  // Read once: later requests use what was read.
  ASSERT_TRUE(book->Show("0"));
  EXPECT_TRUE(book->ShownPage().ends_with(":index.html")) << book->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
}

TEST_F(HelpViewerFirstUseTest, ABookRefusedAtTheStartIsNoBook) {
  const int before = HelpBook::BooksRead();
  std::string cut = Zip(SmallBook());
  cut.resize(cut.size() - 5);
  EXPECT_EQ(HelpBook::Open(BookFile(cut)), nullptr);
  EXPECT_EQ(HelpBook::Open(folder_.File("ontbreekt.htb")), nullptr);
  EXPECT_EQ(HelpBook::Open(folder_.Path()), nullptr);  // a folder
  EXPECT_EQ(HelpBook::Open(""), nullptr);
  for (const BadBook& bad : BadBooks()) {
    SCOPED_TRACE(bad.name);
    EXPECT_EQ(HelpBook::Open(BookFile(bad.bytes())), nullptr);
  }
  EXPECT_EQ(HelpBook::BooksRead(), before);
}

// The viewer reads the files the start checked, never the book's file: deleted after the start,
// damaged, or replaced by another whole book, the request shows the checked book's page, and
// says nothing. Each request of the viewer's afterwards reads the checked files as well.
TEST_F(HelpViewerFirstUseTest, TheViewerReadsTheBookTheStartCheckedWhateverItsFileBecomes) {
  const std::string whole = Zip(SmallBook());
  const std::string other =
      Zip(Replaced(SmallBook(), "GIFTEN.html", "Giften aan instellingen.", "Een ander boek."));
  ASSERT_EQ(CheckBook(other).state, BookState::kAccepted);
  const struct {
    const char* name;
    std::function<void(const std::string&)> change;  // of the book's file
  } cases[] = {
      {"Deleted", [](const std::string& path) { std::remove(path.c_str()); }},
      {"Damaged", [&](const std::string& path) { Write(path, whole.substr(0, whole.size() / 2)); }},
      {"ReplacedByAnotherBook", [&](const std::string& path) { Write(path, other); }},
      {"ReplacedByAHiddenBook",
       [&](const std::string& path) {
         Write(path, WithHiddenArchive(
                         whole, Zip(Replaced(SmallBook(), "GIFTEN.html", "Giften aan instellingen.",
                                             "Een verborgen boek."))));
       }},
  };
  for (const bool readFirst : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (readFirst ? ", the viewer open before" : ""));
      const std::string path = BookFile(whole);
      std::unique_ptr<HelpBook> book = HelpBook::Open(path);
      ASSERT_NE(book, nullptr);
      if (readFirst) {
        ASSERT_TRUE(book->Show("0"));
      }
      c.change(path);
      const DialogHand hand(wxID_OK);
      for (const char* section : {"1500", "0", "1500"}) {
        ASSERT_TRUE(book->Show(section));
        PumpPending();
      }
      EXPECT_TRUE(hand.Seen().empty());
      EXPECT_TRUE(book->ShownPage().ends_with(":GIFTEN.html")) << book->ShownPage();
      EXPECT_NE(ShownText().find("Giften aan instellingen."), std::string::npos) << ShownText();
      book.reset();
      PumpPending();
    }
  }
}

// The built book: F1's topic shows its page, and the viewer's search finds "woning" on the pages
// that speak of it, as it read them from the book the start checked.
TEST_F(HelpViewerFirstUseTest, TheBuiltBookShowsAPageAndFindsAWord) {
  std::unique_ptr<HelpBook> book = HelpBook::Open(BuiltBookPath());
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->Show("2042"));
  PumpPending();
  EXPECT_TRUE(book->ShownPage().ends_with(":PERSOON.html")) << book->ShownPage();
  wxHtmlHelpFrame* frame = ShownViewer();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->GetHelpWindow(), nullptr);
  // As the viewer's search page starts: any case, parts of words too.
  wxHtmlSearchStatus search(frame->GetHelpWindow()->GetData(), "woning", false, false);
  std::set<std::string> pages;
  while (search.IsActive()) {
    if (!search.Search() || search.GetCurItem() == nullptr) continue;
    const wxString path = search.GetCurItem()->GetFullPath();
    EXPECT_TRUE(path.StartsWith("tarvalon-help-")) << path.utf8_string();
    pages.insert(path.AfterFirst(':').BeforeFirst('#').utf8_string());
  }
  EXPECT_EQ(pages.size(), 10u);
}

// The viewer's window goes only at the toolkit's next idle time; until then it reads the book's
// data from its controller, and as it goes it tells the controller so. Whether the book closes
// with its viewer open or the user closed the viewer first, the controller is there for the
// window until the window is gone.
TEST_F(HelpViewerFirstUseTest, AViewerGoingAfterItsBookStillHasItsController) {
  for (const bool closedFirst : {false, true}) {
    SCOPED_TRACE(closedFirst ? "closed by the user first" : "open as the book closes");
    std::unique_ptr<HelpBook> book = HelpBook::Open(BookFile(Zip(SmallBook())));
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->Show("1500"));
    PumpPending();
    const wxWeakRef<wxHtmlHelpFrame> viewer(ShownViewer());
    ASSERT_TRUE(viewer);
    if (closedFirst) viewer->Close();
    book.reset();
    ASSERT_TRUE(viewer);
    wxHtmlHelpController* controller = viewer->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->GetHelpData()->GetBookRecArray().empty());
    // Closed, the window let go of the controller's data; open, it still reads it.
    if (!closedFirst) {
      EXPECT_EQ(viewer->GetHelpWindow()->GetData(), controller->GetHelpData());
    }
    PumpPending();
    EXPECT_FALSE(viewer);
  }
}

}  // namespace
