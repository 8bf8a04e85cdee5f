// The help book as the start checks it, once and whole, before the library's reader ever gets it:
// every kind of damage to the archive's directory, a local header or an entry's bytes is found; a
// whole archive is accepted only in the shape the book's writer gives it (the table of bad books:
// each refused, for the rule it breaks); every book the writer writes is accepted, the built one,
// one from a larger source and one at the bounds. Then the viewer: the first request opens the
// book the start checked at the topic, whatever the file holds by then, and finds a word in it;
// a viewer window that goes after its book still has its controller until it is gone.
#include <gtest/gtest.h>

#include <cstdint>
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
#include <wx/zipstrm.h>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/help/BadBooks.h"
#include "tests/ui/help/BookArchive.h"
#include "tools/helpbook/HelpBook.h"
#include "ui/factory/HelpBook.h"

namespace {

std::uint16_t Get16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Get32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, static_cast<std::uint16_t>(value & 0xffff));
  Put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Where things are in the small book's archive.
std::size_t DirectoryEnd(const std::string& bytes) { return bytes.rfind("PK\x05\x06"); }
// The directory record of the entry with that name.
std::size_t DirectoryRecord(const std::string& bytes, const std::string& name) {
  for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
       at = bytes.find("PK\x01\x02", at + 4))
    if (bytes.compare(at + 46, name.size(), name) == 0) return at;
  return std::string::npos;
}
std::size_t LocalHeader(const std::string& bytes, const std::string& name) {
  return Get32(bytes, DirectoryRecord(bytes, name) + 42);
}
std::size_t DataOf(const std::string& bytes, const std::string& name) {
  const std::size_t local = LocalHeader(bytes, name);
  const auto size16 = [&](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  return local + 30 + size16(local + 26) + size16(local + 28);
}

// The small book's last entry in the writer's order.
const std::string kLastEntry = "tarvalon.hhp";

// The small book's last entry (its data ends where the directory starts) as a writer that cannot
// seek back writes it: the local header says its checksum and sizes follow the data and leaves
// them zero; they follow, after the descriptor's signature or without.
void SumsAfterTheData(std::string& bytes, bool signature) {
  const std::string name = kLastEntry;
  const std::size_t local = LocalHeader(bytes, name);
  const std::size_t record = DirectoryRecord(bytes, name);
  Put16(bytes, local + 6, Get16(bytes, local + 6) | 8);
  Put16(bytes, record + 8, Get16(bytes, record + 8) | 8);
  const std::string descriptor =
      (signature ? std::string("PK\x07\x08") : std::string()) + bytes.substr(record + 16, 12);
  for (std::size_t at = 14; at < 26; ++at) bytes[local + at] = '\0';
  const std::size_t directory = Get32(bytes, DirectoryEnd(bytes) + 16);
  bytes.insert(directory, descriptor);
  Put32(bytes, DirectoryEnd(bytes) + 16, static_cast<std::uint32_t>(directory + descriptor.size()));
}

// Where the last entry's checksum and sizes after its data start (past the signature).
std::size_t SumsAfterData(const std::string& bytes) {
  return Get32(bytes, DirectoryEnd(bytes) + 16) - 12;
}

constexpr std::uint32_t kLocalChecksum = 14;
constexpr std::uint32_t kLocalPackedSize = 18;
constexpr std::uint32_t kLocalSize = 22;
constexpr std::uint32_t kHugeSize = 1'500'000'000;

struct DamageCase {
  const char* name;
  std::function<void(std::string&)> damage;
  BookState state;
};

TEST(HelpArchiveTest, EveryKindOfDamageIsFoundAtTheStart) {
  using enum BookState;
  const std::string whole = Zip(SmallBook());
  const std::vector<DamageCase> cases = {
      {"Whole", [](std::string&) {}, kAccepted},
      {"Empty", [](std::string& b) { b.clear(); }, kDamaged},
      {"NoArchive", [](std::string& b) { b = "[OPTIONS]\nTitle=X\n"; }, kDamaged},
      {"CutShort", [](std::string& b) { b.resize(b.size() / 2); }, kDamaged},
      {"LastByteGone", [](std::string& b) { b.pop_back(); }, kDamaged},
      {"BytesAfterTheEnd", [](std::string& b) { b += "rest"; }, kDamaged},
      {"BytesBeforeTheStart", [](std::string& b) { b.insert(0, 512, '\x00'); }, kDamaged},
      {"EntryCountTooHigh", [](std::string& b) { Put16(b, DirectoryEnd(b) + 10, 60000); },
       kDamaged},
      {"DirectoryOffsetWrong", [](std::string& b) { Put32(b, DirectoryEnd(b) + 16, 16); },
       kDamaged},
      {"DirectoryRecordBroken", [](std::string& b) { b[DirectoryRecord(b, "index.html")] = 'X'; },
       kDamaged},
      {"PackedSizeBeyondTheFile",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "GIFTEN.html") + 20, 0x7fffffff); },
       kDamaged},
      {"HugeUnpackedSize",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "GIFTEN.html") + 24, 0x7fffffff); },
       kDamaged},
      {"UnknownMethod", [](std::string& b) { Put16(b, DirectoryRecord(b, "index.html") + 10, 14); },
       kDamaged},
      {"Encrypted", [](std::string& b) { Put16(b, DirectoryRecord(b, "index.html") + 8, 1); },
       kDamaged},
      {"LocalHeaderBroken", [](std::string& b) { b[LocalHeader(b, "GIFTEN.html")] = 'X'; },
       kDamaged},
      {"LocalNameDiffers", [](std::string& b) { b[LocalHeader(b, "GIFTEN.html") + 30] = 'g'; },
       kDamaged},
      {"LocalMethodDiffers", [](std::string& b) { Put16(b, LocalHeader(b, "index.html") + 8, 0); },
       kDamaged},
      // The library's reader follows the local header's checksum and sizes: they must be the
      // directory's (a larger size made it read long or allocate as much).
      {"LocalPackedSizeLarger",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, "index.html");
         Put32(b, local + kLocalPackedSize, Get32(b, local + kLocalPackedSize) + 4096);
       },
       kDamaged},
      {"LocalPackedSizeSmaller",
       [](std::string& b) { Put32(b, LocalHeader(b, "tarvalon.hhc") + kLocalPackedSize, 1); },
       kDamaged},
      {"LocalSizeLarger",
       [](std::string& b) { Put32(b, LocalHeader(b, "GIFTEN.html") + kLocalSize, kHugeSize); },
       kDamaged},
      {"LocalSizesBothLarger",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, "GIFTEN.html");
         Put32(b, local + kLocalPackedSize, kHugeSize);
         Put32(b, local + kLocalSize, kHugeSize);
       },
       kDamaged},
      {"LocalChecksumDiffers",
       [](std::string& b) { Put32(b, LocalHeader(b, "index.html") + kLocalChecksum, 0x12345678); },
       kDamaged},
      // Checksum and sizes after the data: they, and what the local header gives, agree.
      {"SumsAfterTheData", [](std::string& b) { SumsAfterTheData(b, true); }, kAccepted},
      {"SumsAfterTheDataWithoutSignature", [](std::string& b) { SumsAfterTheData(b, false); },
       kAccepted},
      {"SumsAfterTheDataDiffer",
       [](std::string& b) {
         SumsAfterTheData(b, true);
         Put32(b, SumsAfterData(b) + 8, kHugeSize);
       },
       kDamaged},
      {"SumsSaidToFollowButMissing",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, kLastEntry);
         Put16(b, local + 6, Get16(b, local + 6) | 8);
       },
       kDamaged},
      {"SumsFollowingButLocalSizeLarger",
       [](std::string& b) {
         SumsAfterTheData(b, true);
         Put32(b, LocalHeader(b, kLastEntry) + kLocalSize, kHugeSize);
       },
       kDamaged},
      // A stored entry's sizes are always read from its local header.
      {"StoredSumsAfterTheDataWithSizes",
       [](std::string& b) {
         b = Zip(SmallBook(), wxZIP_METHOD_STORE);
         const std::size_t local = LocalHeader(b, kLastEntry);
         const std::string sizes = b.substr(local + kLocalPackedSize, 8);
         SumsAfterTheData(b, true);
         b.replace(local + kLocalPackedSize, 8, sizes);
       },
       kAccepted},
      {"StoredSumsAfterTheDataWithoutSizes",
       [](std::string& b) {
         b = Zip(SmallBook(), wxZIP_METHOD_STORE);
         SumsAfterTheData(b, true);
       },
       kDamaged},
      // A page's bytes: only unpacking finds them.
      {"PageBytesFlipped", [](std::string& b) { b[DataOf(b, "GIFTEN.html") + 3] ^= 0x5a; },
       kDamaged},
      {"PageChecksumWrong",
       [](std::string& b) {
         Put32(b, DirectoryRecord(b, "index.html") + 16, 0x12345678);
         Put32(b, LocalHeader(b, "index.html") + kLocalChecksum, 0x12345678);
       },
       kDamaged},
      {"PageSizeWrong",
       [](std::string& b) {
         Put32(b, DirectoryRecord(b, "index.html") + 24, 3);
         Put32(b, LocalHeader(b, "index.html") + kLocalSize, 3);
       },
       kDamaged},
      // The same in the directory alone: it no longer agrees with the local header.
      {"DirectoryChecksumWrong",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "index.html") + 16, 0x12345678); },
       kDamaged},
      {"DirectorySizeWrong",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "index.html") + 24, 3); }, kDamaged},
      {"ContentsBytesFlipped", [](std::string& b) { b[DataOf(b, "tarvalon.hhc") + 2] ^= 0x5a; },
       kDamaged},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = whole;
    c.damage(bytes);
    EXPECT_EQ(CheckBook(bytes).state, c.state);
  }
}

// Each bad book is refused at the start for the rule it breaks, whatever the library's reader
// would make of it: the contents and index nested past the viewer's levels, a name leading out of
// the book however it is written, a picture or a page the viewer would exhaust itself on, what the
// start once passed and the first request failed, archives inside the book, project lines as the
// reader counts and splits them.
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
  }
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
    EXPECT_TRUE(helpbook::WriteBook(path, files));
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
      EXPECT_EQ(Unzip(bytes), Unzip(built)) << "the build's book is this writer's";
    } else {
      EXPECT_GT(bytes.size(), built.size());
    }
    std::unique_ptr<HelpBook> book = HelpBook::Open(path);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->Show("2042"));
    EXPECT_NE(book->ShownPage().find("#zip:PERSOON.html"), std::string::npos) << book->ShownPage();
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

TEST(HelpArchiveTest, EntriesUnpackToTheirBytes) {
  const Files files = SmallBook();
  for (const wxZipMethod method : {wxZIP_METHOD_DEFLATE, wxZIP_METHOD_STORE}) {
    const std::string bytes = Zip(files, method);
    std::vector<BookEntry> entries;
    ASSERT_TRUE(ReadBookDirectory(bytes, entries));
    ASSERT_EQ(entries.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i].first);
      EXPECT_EQ(entries[i].name, files[i].first);
      if (method == wxZIP_METHOD_STORE) {
        EXPECT_EQ(entries[i].method, 0);
      }
      std::string content;
      ASSERT_TRUE(ReadBookEntry(bytes, entries[i], content));
      EXPECT_EQ(content, files[i].second);
    }
  }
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
  EXPECT_TRUE(book->ShownPage().ends_with("#zip:GIFTEN.html")) << book->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
  // Read once: later requests use what was read.
  ASSERT_TRUE(book->Show("0"));
  EXPECT_TRUE(book->ShownPage().ends_with("#zip:index.html")) << book->ShownPage();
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

// The viewer gets the bytes the start checked: a file damaged or replaced after the start is not
// read again, and the request shows the page without a message.
TEST_F(HelpViewerFirstUseTest, TheViewerReadsTheBookTheStartChecked) {
  const std::string whole = Zip(SmallBook());
  const std::string path = BookFile(whole);
  std::unique_ptr<HelpBook> book = HelpBook::Open(path);
  ASSERT_NE(book, nullptr);
  const BadBook& replaced = BadBooks().front();
  for (const std::string& now : {whole.substr(0, whole.size() / 2), replaced.bytes()}) {
    Write(path, now);
    const DialogHand hand(wxID_OK);
    ASSERT_TRUE(book->Show("1500"));
    EXPECT_TRUE(hand.Seen().empty());
    EXPECT_TRUE(book->ShownPage().ends_with("#zip:GIFTEN.html")) << book->ShownPage();
  }
}

// The built book: F1's topic shows its page, and the viewer's search finds "woning" on the pages
// that speak of it, as it read them from the book the start checked.
TEST_F(HelpViewerFirstUseTest, TheBuiltBookShowsAPageAndFindsAWord) {
  std::unique_ptr<HelpBook> book = HelpBook::Open(BuiltBookPath());
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->Show("2042"));
  PumpPending();
  EXPECT_NE(book->ShownPage().find("#zip:PERSOON.html"), std::string::npos) << book->ShownPage();
  wxHtmlHelpFrame* frame = ShownViewer();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->GetHelpWindow(), nullptr);
  // As the viewer's search page starts: any case, parts of words too.
  wxHtmlSearchStatus search(frame->GetHelpWindow()->GetData(), "woning", false, false);
  std::set<std::string> pages;
  while (search.IsActive()) {
    if (!search.Search() || search.GetCurItem() == nullptr) continue;
    const wxString path = search.GetCurItem()->GetFullPath();
    EXPECT_TRUE(path.StartsWith("memory:")) << path.utf8_string();
    pages.insert(path.AfterFirst('#').AfterFirst(':').BeforeFirst('#').utf8_string());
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
