// The help book in the program started in this process as its entry starts it: the start looks at
// the book without handing it to the library's reader; the first help request reads it and opens
// the asked topic's page; a book damaged in its directory fails the start with the help message,
// one damaged in a page starts and shows the damage message at the first request. Neither is ever
// handed to the reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/help/BookArchive.h"
#include "ui/app/ProgramStart.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/WxFactory.h"

namespace {

const std::string kBuiltBook = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.htb";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The built book with one byte of the named entry's packed bytes changed.
std::string WithEntryDamaged(const std::string& name) {
  std::string bytes = ReadAll(kBuiltBook);
  std::vector<BookEntry> entries;
  EXPECT_TRUE(ReadBookDirectory(bytes, entries));
  for (const BookEntry& entry : entries)
    if (entry.name == name) bytes[entry.data + entry.packedSize / 2] ^= 0x5a;
  return bytes;
}

// The built book with a zip inside it whose page's header claims 1.5 GB (the reader, led to it,
// grew past 4 GB or crashed), one text of its files replaced, and a file more when given one.
std::string WithInnerZip(const std::string& from, const std::string& to,
                         const std::pair<std::string, std::string>& more = {}) {
  Files files = Unzip(ReadAll(kBuiltBook));
  EXPECT_FALSE(files.empty());
  for (auto& [name, content] : files) {
    if (const std::size_t at = content.find(from); !from.empty() && at != std::string::npos)
      content.replace(at, from.size(), to);
  }
  constexpr std::uint32_t kHuge = 1'500'000'000;
  files.emplace_back("inner.zip", ClaimingSize(Zip({{"p.htm", "<html></html>"}}), kHuge));
  if (!more.first.empty()) files.push_back(more);
  return Zip(files);
}

class HelpInProgramTest : public ProgramTest {
 protected:
  std::string Book(const std::string& bytes) {
    const std::string path = home_.File("boek.htb");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(HelpInProgramTest, TheStartLeavesTheBookToTheFirstHelpRequest) {
  const int before = HelpBook::BooksRead();
  ASSERT_TRUE(Start());
  HelpBook* help = WxFactory::Current()->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->IsRead());
  EXPECT_EQ(HelpBook::BooksRead(), before);

  // The topic of the filer's birth date: its screen's page, at its section.
  EXPECT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 1);
  PumpPending();
  EXPECT_TRUE(help->IsRead());
  EXPECT_TRUE(help->IsShown());
  EXPECT_NE(help->ShownPage().find("#zip:PERSOON.html"), std::string::npos) << help->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
}

// Books the start's look refuses: a cut archive, a local header whose size is not the
// directory's, a default topic inside a zip the book holds; a zip inside the book, reached by a
// project line the library's reader splits otherwise than the look (at a CR alone, after 299
// characters), by a second project whose name it reads otherwise ("./x.hhp", "/x.hhp"), by a
// page's picture, or by nothing.
TEST_F(HelpInProgramTest, ABookTheStartsLookRefusesFailsTheStart) {
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
      {"CutShort", [](std::string& b) { b.resize(b.size() - 7); }},
      // The archive's first local header starts it; its size field is 22 bytes in.
      {"LocalSizeLarger",
       [](std::string& b) {
         constexpr std::uint32_t kHuge = 1'500'000'000;
         for (int i = 0; i < 4; ++i) b[22 + i] = static_cast<char>(kHuge >> (8 * i) & 0xff);
       }},
      {"DefaultTopicInAnInnerZip",
       [](std::string& b) {
         Files files = Unzip(b);
         ASSERT_FALSE(files.empty());
         std::string start;
         for (auto& [name, content] : files) {
           if (name == "index.html") start = content;
           const std::string topic = "Default topic=index.html";
           if (const std::size_t at = content.find(topic);
               name.ends_with(".hhp") && at != std::string::npos)
             content.replace(at, topic.size(), "Default topic=inner.zip#zip:index.html");
         }
         files.emplace_back("inner.zip", Zip({{"index.html", start}}));
         b = Zip(files);
       }},
      {"IndexInAnInnerZipAfterACrAlone",
       [](std::string& b) {
         b = WithInnerZip("Title=Tarvalon 2013\n",
                          "Title=Tarvalon 2013\rIndex file=inner.zip#zip:p.htm\n");
       }},
      {"IndexInAnInnerZipAfterALongLine",
       [](std::string& b) {
         b = WithInnerZip("Title=Tarvalon 2013\n", "Title=Tarvalon 2013" + std::string(280, ' ') +
                                                       "Index file=inner.zip#zip:p.htm\n");
       }},
      {"ASecondProjectWithADotSlash",
       [](std::string& b) {
         b = WithNameWritten(
             WithInnerZip({}, {}, {"..x.hhp", "[OPTIONS]\nContents file=inner.zip#zip:p.htm\n"}),
             "..x.hhp", "./x.hhp");
       }},
      {"ASecondProjectWithALeadingSlash",
       [](std::string& b) {
         b = WithNameWritten(
             WithInnerZip({}, {}, {"_x.hhp", "[OPTIONS]\nContents file=inner.zip#zip:p.htm\n"}),
             "_x.hhp", "/x.hhp");
       }},
      {"APictureInAnInnerZip",
       [](std::string& b) {
         b = WithInnerZip("<body>", R"(<body><img src="inner.zip#zip:p.htm">)");
       }},
      {"AnInnerZip", [](std::string& b) { b = WithInnerZip({}, {}); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    std::string bytes = ReadAll(kBuiltBook);
    damage(bytes);
    StartupOptions options = Options();
    options.environment.helpBook = Book(bytes);
    const int before = HelpBook::BooksRead();
    ASSERT_FALSE(Start(std::move(options)));
    {
      const DialogHand hand(wxID_OK);
      ShowStartupFailure();
      EXPECT_EQ(hand.Texts(), std::vector<std::string>{std::string(kNoHelpText)});
    }
    EXPECT_EQ(HelpBook::BooksRead(), before);
    Stop();
  }
}

TEST_F(HelpInProgramTest, ABookWithADamagedPageStartsAndSaysSoAtTheFirstRequest) {
  StartupOptions options = Options();
  const std::string path = Book(WithEntryDamaged("PERSOON.html"));
  options.environment.helpBook = path;
  const int before = HelpBook::BooksRead();
  ASSERT_TRUE(Start(std::move(options)));
  ASSERT_NE(WxFactory::Current()->Help(), nullptr);

  const DialogHand hand(wxID_OK);
  EXPECT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 0);
  ASSERT_EQ(hand.Seen().size(), 1u);
  EXPECT_EQ(hand.Seen()[0].title, path);
  EXPECT_EQ(hand.Seen()[0].text, kDamagedBookText);
  EXPECT_FALSE(WxFactory::Current()->Help()->IsShown());
  EXPECT_EQ(HelpBook::BooksRead(), before);
}

}  // namespace
