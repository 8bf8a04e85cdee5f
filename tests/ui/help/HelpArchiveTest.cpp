// The help book's archive as the program checks it before the library's reader gets it: a whole
// book passes; every kind of damage to the directory, a local header or an entry's bytes is found
// (the start's look finds what lies in the directory, the project and contents files; the first
// help request's finds any entry that does not unpack whole); a whole archive without contents is
// told apart from a damaged one. Then the viewer: the first request opens the book at the topic,
// and a book found damaged then shows the message and is never handed to the reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/tarstrm.h>
#include <wx/zipstrm.h>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/help/BookArchive.h"
#include "ui/factory/HelpBook.h"

namespace {

Files SmallBook() {
  return {
      {"boek.hhp", "[OPTIONS]\r\nContents file=boek.hhc\r\nDefault topic=index.html\r\n"},
      {"boek.hhc",
       R"(<html><body><ul>)"
       R"(<li><object type="text/sitemap"><param name="Name" value="Start">)"
       R"(<param name="Local" value="index.html"></object>)"
       R"(<li><object type="text/sitemap"><param name="Name" value="Giften">)"
       R"(<param name="ID" value="1500"><param name="Local" value="giften.html"></object>)"
       R"(</ul></body></html>)"},
      {"index.html", "<html><body><h1>Tarvalon 2013</h1><p>Welkom.</p></body></html>"},
      {"giften.html", "<html><body><h1>Giften</h1><p>Giften aan instellingen.</p></body></html>"},
  };
}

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

// The small book's last entry (its data ends where the directory starts) as a writer that cannot
// seek back writes it: the local header says its checksum and sizes follow the data and leaves
// them zero; they follow, after the descriptor's signature or without.
void SumsAfterTheData(std::string& bytes, bool signature) {
  const std::string name = "giften.html";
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
  BookState atStart;      // the start's look
  BookState atFirstHelp;  // the look before the reader gets the book
};

TEST(HelpArchiveTest, EveryKindOfDamageIsFoundBeforeTheReaderGetsTheBook) {
  using enum BookState;
  const std::string whole = Zip(SmallBook());
  const std::vector<DamageCase> cases = {
      {"Whole", [](std::string&) {}, kUsable, kUsable},
      {"Empty", [](std::string& b) { b.clear(); }, kDamaged, kDamaged},
      {"NoArchive", [](std::string& b) { b = "[OPTIONS]\nTitle=X\n"; }, kDamaged, kDamaged},
      {"CutShort", [](std::string& b) { b.resize(b.size() / 2); }, kDamaged, kDamaged},
      {"LastByteGone", [](std::string& b) { b.pop_back(); }, kDamaged, kDamaged},
      {"BytesAfterTheEnd", [](std::string& b) { b += "rest"; }, kDamaged, kDamaged},
      {"BytesBeforeTheStart", [](std::string& b) { b.insert(0, 512, '\x00'); }, kDamaged, kDamaged},
      {"EntryCountTooHigh", [](std::string& b) { Put16(b, DirectoryEnd(b) + 10, 60000); }, kDamaged,
       kDamaged},
      {"DirectoryOffsetWrong", [](std::string& b) { Put32(b, DirectoryEnd(b) + 16, 16); }, kDamaged,
       kDamaged},
      {"DirectoryRecordBroken", [](std::string& b) { b[DirectoryRecord(b, "index.html")] = 'X'; },
       kDamaged, kDamaged},
      {"PackedSizeBeyondTheFile",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "giften.html") + 20, 0x7fffffff); },
       kDamaged, kDamaged},
      {"HugeUnpackedSize",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "giften.html") + 24, 0x7fffffff); },
       kDamaged, kDamaged},
      {"UnknownMethod", [](std::string& b) { Put16(b, DirectoryRecord(b, "index.html") + 10, 14); },
       kDamaged, kDamaged},
      {"Encrypted", [](std::string& b) { Put16(b, DirectoryRecord(b, "index.html") + 8, 1); },
       kDamaged, kDamaged},
      {"LocalHeaderBroken", [](std::string& b) { b[LocalHeader(b, "giften.html")] = 'X'; },
       kDamaged, kDamaged},
      {"LocalNameDiffers", [](std::string& b) { b[LocalHeader(b, "giften.html") + 30] = 'G'; },
       kDamaged, kDamaged},
      {"LocalMethodDiffers", [](std::string& b) { Put16(b, LocalHeader(b, "index.html") + 8, 0); },
       kDamaged, kDamaged},
      // The library's reader follows the local header's checksum and sizes: they must be the
      // directory's (a larger size made it read long or allocate as much).
      {"LocalPackedSizeLarger",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, "index.html");
         Put32(b, local + kLocalPackedSize, Get32(b, local + kLocalPackedSize) + 4096);
       },
       kDamaged, kDamaged},
      {"LocalPackedSizeSmaller",
       [](std::string& b) { Put32(b, LocalHeader(b, "boek.hhc") + kLocalPackedSize, 1); }, kDamaged,
       kDamaged},
      {"LocalSizeLarger",
       [](std::string& b) { Put32(b, LocalHeader(b, "giften.html") + kLocalSize, kHugeSize); },
       kDamaged, kDamaged},
      {"LocalSizesBothLarger",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, "giften.html");
         Put32(b, local + kLocalPackedSize, kHugeSize);
         Put32(b, local + kLocalSize, kHugeSize);
       },
       kDamaged, kDamaged},
      {"LocalChecksumDiffers",
       [](std::string& b) { Put32(b, LocalHeader(b, "index.html") + kLocalChecksum, 0x12345678); },
       kDamaged, kDamaged},
      // Checksum and sizes after the data: they, and what the local header gives, agree.
      {"SumsAfterTheData", [](std::string& b) { SumsAfterTheData(b, true); }, kUsable, kUsable},
      {"SumsAfterTheDataWithoutSignature", [](std::string& b) { SumsAfterTheData(b, false); },
       kUsable, kUsable},
      {"SumsAfterTheDataDiffer",
       [](std::string& b) {
         SumsAfterTheData(b, true);
         Put32(b, SumsAfterData(b) + 8, kHugeSize);
       },
       kDamaged, kDamaged},
      {"SumsSaidToFollowButMissing",
       [](std::string& b) {
         const std::size_t local = LocalHeader(b, "giften.html");
         Put16(b, local + 6, Get16(b, local + 6) | 8);
       },
       kDamaged, kDamaged},
      {"SumsFollowingButLocalSizeLarger",
       [](std::string& b) {
         SumsAfterTheData(b, true);
         Put32(b, LocalHeader(b, "giften.html") + kLocalSize, kHugeSize);
       },
       kDamaged, kDamaged},
      // A stored entry's sizes are always read from its local header.
      {"StoredSumsAfterTheDataWithSizes",
       [](std::string& b) {
         b = Zip(SmallBook(), wxZIP_METHOD_STORE);
         const std::size_t local = LocalHeader(b, "giften.html");
         const std::string sizes = b.substr(local + kLocalPackedSize, 8);
         SumsAfterTheData(b, true);
         b.replace(local + kLocalPackedSize, 8, sizes);
       },
       kUsable, kUsable},
      {"StoredSumsAfterTheDataWithoutSizes",
       [](std::string& b) {
         b = Zip(SmallBook(), wxZIP_METHOD_STORE);
         SumsAfterTheData(b, true);
       },
       kDamaged, kDamaged},
      // A page's bytes: only unpacking finds them.
      {"PageBytesFlipped", [](std::string& b) { b[DataOf(b, "giften.html") + 3] ^= 0x5a; }, kUsable,
       kDamaged},
      {"PageChecksumWrong",
       [](std::string& b) {
         Put32(b, DirectoryRecord(b, "index.html") + 16, 0x12345678);
         Put32(b, LocalHeader(b, "index.html") + kLocalChecksum, 0x12345678);
       },
       kUsable, kDamaged},
      {"PageSizeWrong",
       [](std::string& b) {
         Put32(b, DirectoryRecord(b, "index.html") + 24, 3);
         Put32(b, LocalHeader(b, "index.html") + kLocalSize, 3);
       },
       kUsable, kDamaged},
      // The same in the directory alone: it no longer agrees with the local header.
      {"DirectoryChecksumWrong",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "index.html") + 16, 0x12345678); },
       kDamaged, kDamaged},
      {"DirectorySizeWrong",
       [](std::string& b) { Put32(b, DirectoryRecord(b, "index.html") + 24, 3); }, kDamaged,
       kDamaged},
      {"ContentsBytesFlipped", [](std::string& b) { b[DataOf(b, "boek.hhc") + 2] ^= 0x5a; },
       kDamaged, kDamaged},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = whole;
    c.damage(bytes);
    EXPECT_EQ(CheckBook(bytes, false), c.atStart);
    EXPECT_EQ(CheckBook(bytes, true), c.atFirstHelp);
  }
}

TEST(HelpArchiveTest, AWholeArchiveWithoutContentsIsNoBook) {
  using enum BookState;
  const std::vector<std::pair<const char*, Files>> cases = {
      {"NoFiles", {}},
      {"NoProject", {{"index.html", "<html></html>"}}},
      {"ProjectWithoutContents", {{"leeg.hhp", "[OPTIONS]\nTitle=Leeg\n"}}},
      {"ContentsFileMissing", {{"leeg.hhp", "[OPTIONS]\nContents file=leeg.hhc\n"}}},
      {"EmptyContents",
       {{"leeg.hhp", "[OPTIONS]\nContents file=leeg.hhc\n"},
        {"leeg.hhc", "<html><body><ul></ul></body></html>"}}},
      // The library's reader keeps the last contents file a project names.
      {"LastContentsFileEmpty",
       {{"leeg.hhp", "[OPTIONS]\nContents file=a.hhc\nContents file=leeg.hhc\n"},
        {"a.hhc", R"(<ul><li><object type="text/sitemap"></object></ul>)"},
        {"leeg.hhc", "<html><body><ul></ul></body></html>"}}},
      {"ProjectInAFolder",
       {{"deel/boek.hhp", "[OPTIONS]\nContents file=boek.hhc\n"},
        {"deel/boek.hhc", R"(<ul><li><object type="text/sitemap"></object></ul>)"}}},
  };
  for (const auto& [name, files] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CheckBook(Zip(files), true), kNoContents);
  }
  // The key of the project's line in any case, stored entries.
  const auto upperCase = [](const std::string& line) {
    return Zip({{"B.HHP", "[OPTIONS]\n" + line + "\n"},
                {"b.hhc", R"(<UL><LI><OBJECT type="text/sitemap"></OBJECT></UL>)"}},
               wxZIP_METHOD_STORE);
  };
  EXPECT_EQ(CheckBook(upperCase("CONTENTS FILE=b.hhc"), true), kUsable);
  // The library's reader takes a key only at the line's start and a name as written: blanks
  // before the key or after the name leave the book without contents.
  EXPECT_EQ(CheckBook(upperCase("  CONTENTS FILE=b.hhc"), true), kNoContents);
  EXPECT_EQ(CheckBook(upperCase("CONTENTS FILE=b.hhc  "), true), kNoContents);
}

// The small book with one of its texts replaced.
Files SmallBookWith(const std::string& from = {}, const std::string& to = {}) {
  Files files = SmallBook();
  for (auto& [name, content] : files) {
    if (const std::size_t at = content.find(from); !from.empty() && at != std::string::npos)
      content.replace(at, from.size(), to);
  }
  return files;
}

// A zip to put inside a book: a contents file and a page.
std::string InnerZip() {
  return Zip({{"inhoud.hhc", SmallBook()[1].second}, {"index.html", SmallBook()[2].second}});
}

// The names a book gives lead only to files of the book itself: the project's contents, index
// and default topic, and the pages its contents and index list. A name of a file inside a zip the
// book holds (the library's reader opens it, and grows by gigabytes doing so), or outside the
// book, or of a file it lacks, refuses the book; an anchor on a page of the book is fine. With
// the zip inside the book as well, the book holds an archive, and that refuses it by itself.
TEST(HelpArchiveTest, NamesLeadOnlyToFilesOfTheBookItself) {
  using enum BookState;
  const auto book = [](const std::string& from = {}, const std::string& to = {}) {
    return SmallBookWith(from, to);
  };
  // The book with an index listing the page.
  const auto indexed = [&](const std::string& page) {
    Files files = book("Default topic=", "Index file=boek.hhk\r\nDefault topic=");
    files.emplace_back("boek.hhk",
                       R"(<ul><li><object type="text/sitemap"><param name="Name" value="Giften">)"
                       R"(<param name="Local" value=")" +
                           page + R"("></object></ul>)");
    return files;
  };
  const struct {
    const char* name;
    Files files;
    BookState state;
  } cases[] = {
      {"OnlyItsOwnFiles", book(), kUsable},
      {"AnAnchorOnAPage", book("giften.html\">", "giften.html#aftrek\">"), kUsable},
      {"AnIndexOfThePages", indexed("giften.html#aftrek"), kUsable},
      {"AnAnchorOnTheContentsFile", book("Contents file=boek.hhc", "Contents file=boek.hhc#boven"),
       kUsable},
      {"DefaultTopicInTheInnerZip",
       book("Default topic=index.html", "Default topic=inner.zip#zip:index.html"), kLeadsOutside},
      {"APageInTheInnerZip", book("\"giften.html\"", "\"inner.zip#zip:index.html\""),
       kLeadsOutside},
      // A project's contents in the zip: that project shows nothing; the book is refused by the
      // other's look.
      {"ContentsInTheInnerZip",
       book("Contents file=boek.hhc", "Contents file=inner.zip#zip:inhoud.hhc"), kNoContents},
      {"AnotherProjectsContentsInTheInnerZip",
       [&] {
         Files files = book();
         files.emplace_back("tweede.hhp",
                            "[OPTIONS]\r\nContents file=inner.zip#zip:inhoud.hhc\r\n");
         return files;
       }(),
       kLeadsOutside},
      {"AnIndexInTheInnerZip",
       book("Default topic=", "Index file=inner.zip#zip:inhoud.hhc\r\nDefault topic="),
       kLeadsOutside},
      {"APageOfTheIndexInTheInnerZip", indexed("inner.zip#zip:index.html"), kLeadsOutside},
      {"ACharacterReferenceForTheNumberSign",
       book("\"giften.html\"", "\"inner.zip&#35;zip:index.html\""), kLeadsOutside},
      {"AnEscapedNumberSign", book("\"giften.html\"", "\"inner.zip%23zip:index.html\""),
       kLeadsOutside},
      {"UnquotedValue", book("\"giften.html\"", "inner.zip#zip:index.html"), kLeadsOutside},
      {"AnAbsolutePath", book("Default topic=index.html", "Default topic=/etc/passwd"),
       kLeadsOutside},
      {"AFileAddress", book("\"giften.html\"", "\"file:///etc/passwd\""), kLeadsOutside},
      {"AWebAddress", book("\"giften.html\"", "\"https://voorbeeld.example/\""), kLeadsOutside},
      {"UpOutOfTheBook", book("\"giften.html\"", "\"../giften.html\""), kLeadsOutside},
      {"APageTheBookLacks", book("\"giften.html\"", "\"ontbreekt.html\""), kLeadsOutside},
      {"AnAnchorWithAProtocol", book("\"giften.html\"", "\"giften.html#zip:index.html\""),
       kLeadsOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Zip(c.files);
    EXPECT_EQ(CheckBook(bytes, false), c.state);
    EXPECT_EQ(CheckBook(bytes, true), c.state);
    Files withZip = c.files;
    withZip.emplace_back("inner.zip", InnerZip());
    EXPECT_EQ(CheckBook(Zip(withZip), false), kReadOtherwise);
    EXPECT_EQ(CheckBook(Zip(withZip), true), kReadOtherwise);
  }
}

// A tar archive of the files.
std::string Tar(const Files& files) {
  wxMemoryOutputStream out;
  {
    wxTarOutputStream tar(out);
    for (const auto& [name, content] : files) {
      tar.PutNextEntry(wxString::FromUTF8(name.c_str()), wxDateTime::Now(),
                       static_cast<wxFileOffset>(content.size()));
      tar.Write(content.data(), content.size());
    }
    tar.Close();
  }
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// The files with one more.
Files Plus(Files files, const std::string& name, const std::string& content) {
  files.emplace_back(name, content);
  return files;
}

// The library's reader reads the book as the look does, or the book is refused: it holds no
// archive (the reader opens "x#zip:" and "x#tar:" of any entry x, for a page's picture or link as
// well as a project's name), no entry whose name the reader takes for another, no project cache,
// no project line the reader splits otherwise. Each shape let a name into a zip of the book pass
// the look, one at a time here; a zip behind other bytes only the look of every entry finds.
TEST(HelpArchiveTest, TheLibrarysReaderReadsTheBookAsTheLookDoes) {
  using enum BookState;
  const std::string index = "Index file=inner.zip#zip:inhoud.hhc";
  // The small book with a text on the project's line before its default topic.
  const auto project = [](const std::string& text) {
    return Zip(SmallBookWith("Default topic=", text + "\r\nDefault topic="));
  };
  const std::string secondProject = "[OPTIONS]\r\nContents file=inner.zip#zip:inhoud.hhc\r\n";
  const std::string inner = InnerZip();
  const struct {
    const char* name;
    std::string bytes;
    BookState atStart;
    BookState atFirstHelp;
  } cases[] = {
      {"ALineOf299Characters", project("Title=" + std::string(293, 'x')), kUsable, kUsable},
      {"APictureInAFolder", Zip(Plus(SmallBook(), "plaatjes/logo.png", "\x89PNG\r\n\x1a\n")),
       kUsable, kUsable},
      // The project's lines: the reader takes the index the look does not see.
      {"ALineEndedByACrAlone", project("Title=Boek\r" + index), kReadOtherwise, kReadOtherwise},
      {"ALineOf300Characters", project("Title=" + std::string(293, 'x') + index), kReadOtherwise,
       kReadOtherwise},
      // The reader counts "&" as the 5 characters of "&amp;": 6 + 58 * 5 + 3 = 299.
      {"ALineOf300CharactersAsTheReaderCountsThem",
       project("Title=" + std::string(58, '&') + "xxx" + index), kReadOtherwise, kReadOtherwise},
      {"ANulInTheProject", project(std::string("Title=Boek\0", 11)), kReadOtherwise,
       kReadOtherwise},
      // Names the reader takes for others: a second project "x.hhp" to it.
      {"ASecondProjectWithADotSlash",
       WithNameWritten(Zip(Plus(SmallBook(), "..x.hhp", secondProject)), "..x.hhp", "./x.hhp"),
       kReadOtherwise, kReadOtherwise},
      {"ASecondProjectWithALeadingSlash",
       WithNameWritten(Zip(Plus(SmallBook(), "_x.hhp", secondProject)), "_x.hhp", "/x.hhp"),
       kReadOtherwise, kReadOtherwise},
      {"ABackslashInAName", Zip(Plus(SmallBook(), "plaatjes\\logo.png", "\x89PNG\r\n\x1a\n")),
       kReadOtherwise, kReadOtherwise},
      {"TwoEntriesOfOneName", Zip(Plus(SmallBook(), "index.html", "<html>Anders</html>")),
       kReadOtherwise, kReadOtherwise},
      // The reader takes the contents from the project's cache instead.
      {"AProjectsCache", Zip(Plus(SmallBook(), "boek.hhp.cached", std::string("\x05\0\0\0", 4))),
       kReadOtherwise, kReadOtherwise},
      // Archives inside the book, whatever they are called.
      {"AZipNothingNames", Zip(Plus(SmallBook(), "inner.zip", inner)), kReadOtherwise,
       kReadOtherwise},
      {"AZipCalledAPicture", Zip(Plus(SmallBook(), "logo.png", inner)), kReadOtherwise,
       kReadOtherwise},
      {"AStoredZip", Zip(Plus(SmallBook(), "inner.zip", inner), wxZIP_METHOD_STORE), kReadOtherwise,
       kReadOtherwise},
      {"AnEmptyZip", Zip(Plus(SmallBook(), "leeg.zip", Zip({}))), kReadOtherwise, kReadOtherwise},
      {"ATar", Zip(Plus(SmallBook(), "logo.png", Tar({{"p.htm", "<html></html>"}}))),
       kReadOtherwise, kReadOtherwise},
      // A page's picture in a zip of the book whose header claims 1.5 GB: the viewer crashed.
      {"APictureInAZipOfTheBook",
       Zip(Plus(SmallBookWith("<p>Giften aan instellingen.</p>",
                              R"(<p><img src="inner.zip#zip:p.htm"></p>)"),
                "inner.zip", ClaimingSize(Zip({{"p.htm", "<html></html>"}}), kHugeSize))),
       kReadOtherwise, kReadOtherwise},
      {"AZipBehindOtherBytes", Zip(Plus(SmallBook(), "logo.png", "<html></html>" + inner)), kUsable,
       kReadOtherwise},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckBook(c.bytes, false), c.atStart);
    EXPECT_EQ(CheckBook(c.bytes, true), c.atFirstHelp);
  }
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
  EXPECT_TRUE(book->ShownPage().ends_with("#zip:giften.html")) << book->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
  // Read once: later requests use what was read.
  ASSERT_TRUE(book->Show("0"));
  EXPECT_TRUE(book->ShownPage().ends_with("#zip:index.html")) << book->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
}

TEST_F(HelpViewerFirstUseTest, ABookDamagedAtStartIsNoBook) {
  std::string cut = Zip(SmallBook());
  cut.resize(cut.size() - 5);
  EXPECT_EQ(HelpBook::Open(BookFile(cut)), nullptr);
  EXPECT_EQ(HelpBook::Open(folder_.File("ontbreekt.htb")), nullptr);
  EXPECT_EQ(HelpBook::Open(folder_.Path()), nullptr);  // a folder
  EXPECT_EQ(HelpBook::Open(""), nullptr);
}

// A page damaged from the start, and a book damaged after the start: the first request shows the
// message titled with the book, each request again; the reader never gets the book.
TEST_F(HelpViewerFirstUseTest, ABookDamagedByTheFirstRequestShowsTheMessage) {
  const std::string whole = Zip(SmallBook());
  std::string page = whole;
  page[DataOf(page, "giften.html") + 3] ^= 0x5a;
  const std::string pageDamaged = BookFile(page);
  const std::string laterDamaged = BookFile(whole);

  std::vector<std::unique_ptr<HelpBook>> books;
  books.push_back(HelpBook::Open(pageDamaged));
  books.push_back(HelpBook::Open(laterDamaged));
  ASSERT_NE(books[0], nullptr);
  ASSERT_NE(books[1], nullptr);
  Write(laterDamaged, whole.substr(0, whole.size() / 2));

  const int before = HelpBook::BooksRead();
  const std::vector<std::string> paths = {pageDamaged, laterDamaged};
  for (std::size_t i = 0; i < books.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    for (int request = 0; request < 2; ++request) {
      const DialogHand hand(wxID_OK);
      EXPECT_FALSE(books[i]->Show("1500"));
      ASSERT_EQ(hand.Seen().size(), 1u);
      EXPECT_EQ(hand.Seen()[0].title, paths[i]);
      EXPECT_EQ(hand.Seen()[0].text, kDamagedBookText);
      EXPECT_FALSE(books[i]->IsRead());
      EXPECT_FALSE(books[i]->IsShown());
    }
  }
  EXPECT_EQ(HelpBook::BooksRead(), before);
}

}  // namespace
