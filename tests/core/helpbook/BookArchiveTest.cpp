// The help book's archive, one layout for the writer and the start: the writer's archive is the
// layout byte for byte, with the writer's values pinned; every other layout -- one another writer
// or reader would take for a zip, each a field or a byte away from the writer's -- is refused,
// for the field or the bytes that are not the writer's; an entry is unpacked only whole, as one
// deflate stream of its size and checksum; the start's check hands on the files it read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/helpbook/BookArchive.h"
#include "core/helpbook/BookCheck.h"
#include "core/helpbook/BookShape.h"
#include "tests/core/helpbook/ZipLayout.h"

namespace {

using namespace helpbook;
using namespace ziptest;

// A small book as the writer writes one: a page with a topic, the start page and the lists.
BookFiles SmallBook() {
  const Contents contents = {{"GIFTEN.html", "Giften", {{1500, "Giften"}}}};
  const auto page = [](const std::string& title, const std::string& body) {
    return PageHead(title) + "<h1>" + title + "</h1>\n" + body + std::string(kPageEnd);
  };
  return {
      {"GIFTEN.html", page("Giften", "<h2><a name=\"t1500\"></a>Giften</h2>\n")},
      {"index.html", page("Tarvalon 2013", "")},
      {std::string(kContentsFile), ContentsText(contents)},
      {std::string(kIndexFile), IndexText(contents)},
      {std::string(kProjectFile), ProjectText(contents)},
  };
}

TEST(BookArchiveTest, TheWritersArchiveIsTheLayoutWithTheWritersValues) {
  const BookFiles files = SmallBook();
  const std::string archive = WriteArchive(files);
  EXPECT_EQ(archive, WritersLayout(files).Bytes());

  // The fixed fields, as bytes: version 2.0 needed, no flags, deflated, 00:00 on 2013-01-01.
  const std::string fixed = std::string("\x14\x00\x00\x00\x08\x00\x00\x00\x21\x42", 10);
  const std::size_t local = LocalHeaderOf(archive, "index.html");
  EXPECT_EQ(archive.substr(local, 4), "PK\x03\x04");
  EXPECT_EQ(archive.substr(local + 4, 10), fixed);
  EXPECT_EQ(Get32(archive, local + 14), ZipChecksum(files[1].second));
  EXPECT_EQ(Get32(archive, local + 22), files[1].second.size());
  EXPECT_EQ(archive.substr(local + 26, 4), std::string("\x0a\x00\x00\x00", 4));  // no extra field
  const std::size_t record = RecordOf(archive, "index.html");
  EXPECT_EQ(archive.substr(record, 6), std::string("PK\x01\x02\x14\x00", 6));  // made on MS-DOS
  EXPECT_EQ(archive.substr(record + 6, 10), fixed);
  // No extra field, no comment, disk 0, no attributes, the local header's offset.
  EXPECT_EQ(archive.substr(record + 28, 14), std::string("\x0a\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                                         "\x00\x00\x00\x00",
                                                         14));
  EXPECT_EQ(Get32(archive, record + 42), local);
  // The end record closes the file: one disk, five records, no comment.
  const std::size_t end = archive.size() - 22;
  EXPECT_EQ(archive.substr(end, 12), std::string("PK\x05\x06\x00\x00\x00\x00\x05\x00\x05\x00", 12));
  EXPECT_EQ(archive.substr(end + 20), std::string("\x00\x00", 2));
  EXPECT_EQ(Get32(archive, end + 16) + Get32(archive, end + 12), end);
  EXPECT_EQ(LocalHeaderOf(archive, "GIFTEN.html"), 0u);
  EXPECT_EQ(WriteArchive(files), archive) << "the same bytes every time";
}

TEST(BookArchiveTest, EntriesReadBackAndUnpackToTheirBytes) {
  BookFiles files = SmallBook();
  files.emplace_back("LEEG.html", "");
  std::string large;
  for (int i = 0; large.size() < (200u << 10); ++i) large += std::to_string(i * 7919 % 10007) + " ";
  files.emplace_back("GROOT.html", large);
  const std::string archive = WriteArchive(files);
  std::vector<ArchiveEntry> entries;
  std::string why;
  ASSERT_TRUE(ReadArchive(archive, entries, why)) << why;
  ASSERT_EQ(entries.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].first);
    EXPECT_EQ(entries[i].name, files[i].first);
    EXPECT_EQ(entries[i].size, files[i].second.size());
    std::string content;
    ASSERT_TRUE(UnpackEntry(archive, entries[i], content));
    EXPECT_EQ(content, files[i].second);
  }
}

struct LayoutCase {
  const char* name;
  std::function<void(Layout&)> change;  // of the writer's layout of the small book
  const char* why;                      // a part of the reason; nullptr: accepted
};

// An archive another writer writes, or a reader other than the start's would read, is refused at
// the first field or byte that is not the writer's, before anything is unpacked.
TEST(BookArchiveTest, EveryOtherLayoutIsRefusedWhereItLeavesTheWriters) {
  const BookFiles files = SmallBook();
  const auto first = [](Layout& layout) -> Entry& { return layout.entries.front(); };
  const auto last = [](Layout& layout) -> Entry& { return layout.entries.back(); };
  const std::vector<LayoutCase> cases = {
      {"TheWriters", [](Layout&) {}, nullptr},
      // One field of both headers otherwise.
      {"AStoredEntry", [&](Layout& l) { Store(first(l), files[0].second); }, "record's method"},
      {"ADataDescriptor", [&](Layout& l) { SumsAfterTheData(last(l)); }, "record's flags"},
      {"NamesInUtf8", [&](Layout& l) { first(l).local.flags = first(l).record.flags = 1 << 11; },
       "record's flags"},
      {"Encrypted", [&](Layout& l) { first(l).local.flags = first(l).record.flags = 1; },
       "record's flags"},
      {"AnotherDate", [&](Layout& l) { first(l).local.date = first(l).record.date = 0x5a21; },
       "record's date"},
      {"AnotherTime", [&](Layout& l) { first(l).local.time = first(l).record.time = 0x6000; },
       "record's time"},
      {"NeedingVersion4.5",
       [&](Layout& l) { first(l).local.versionNeeded = first(l).record.versionNeeded = 45; },
       "record's version needed"},
      {"MadeOnUnix", [&](Layout& l) { first(l).versionMadeBy = 0x031e; },
       "record's version made by"},
      {"WithAttributes", [&](Layout& l) { first(l).externalAttributes = 0x81a40000; },
       "record's external attributes"},
      {"InternalAttributes", [&](Layout& l) { first(l).internalAttributes = 1; },
       "record's internal attributes"},
      {"OnDisk2", [&](Layout& l) { first(l).disk = 1; }, "record's disk"},
      // Extra fields and comments.
      {"ATimestampInTheLocalHeader",
       [&](Layout& l) { first(l).local.extra = std::string("UT\x05\x00\x01\x00\x00\x00\x00", 9); },
       "local header's extra field length"},
      {"ATimestampInTheRecord",
       [&](Layout& l) { first(l).record.extra = std::string("UT\x05\x00\x01\x00\x00\x00\x00", 9); },
       "record's extra field length"},
      {"AZip64ExtraField",
       [&](Layout& l) {
         last(l).record.extra = std::string("\x01\x00\x08\x00", 4) + Le(0, 8);
         last(l).local.extra = last(l).record.extra;
       },
       "record's extra field length"},
      {"ACommentOnTheLastRecord", [&](Layout& l) { last(l).comment = "x"; },
       "record's comment length"},
      {"AnArchiveComment", [](Layout& l) { l.comment = "Tarvalon"; }, "end record's signature"},
      // The local header alone otherwise: the reader that follows it reads another entry.
      {"LocalNameDiffers", [&](Layout& l) { first(l).local.name[0] = 'g'; }, "local header's name"},
      {"LocalMethodStored", [&](Layout& l) { first(l).local.method = 0; }, "local header's method"},
      {"LocalChecksumDiffers", [&](Layout& l) { first(l).local.checksum ^= 1; },
       "local header's checksum"},
      {"LocalPackedSizeLarger", [&](Layout& l) { first(l).local.packedSize += 4096; },
       "local header's packed size"},
      {"LocalSizeLarger", [&](Layout& l) { first(l).local.size = 1'500'000'000; },
       "local header's size"},
      {"LocalDateDiffers", [&](Layout& l) { first(l).local.date = 0; }, "local header's date"},
      {"LocalFlagsSayTheSumsFollow", [&](Layout& l) { first(l).local.flags = 8; },
       "local header's flags"},
      // Bytes no entry covers, and entries no record lists or two records share.
      {"BytesBeforeTheFirstEntry", [](Layout& l) { l.before = std::string(512, '\0'); },
       "record's offset"},
      {"BytesBetweenEntries", [&](Layout& l) { first(l).after = "PK"; }, "record's offset"},
      {"AnUnlistedEntryBetweenEntries",
       [&](Layout& l) {
         Entry hidden = first(l);
         hidden.listed = false;
         l.entries.insert(l.entries.begin() + 1, hidden);
       },
       "record's offset"},
      {"AnUnlistedEntryLast",
       [&](Layout& l) {
         Entry hidden = first(l);
         hidden.listed = false;
         l.entries.push_back(hidden);
       },
       "bytes before the directory that no entry covers"},
      {"TwoRecordsOfOneEntry", [&](Layout& l) { l.entries[1].offset = 0; }, "record's offset"},
      {"BytesAfterTheEnd", [](Layout& l) { l.after = "rest"; }, "end record's signature"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout = WritersLayout(files);
    c.change(layout);
    std::vector<ArchiveEntry> entries;
    std::string why;
    const bool read = ReadArchive(layout.Bytes(), entries, why);
    if (c.why == nullptr) {
      EXPECT_TRUE(read) << why;
    } else {
      EXPECT_FALSE(read);
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
      EXPECT_TRUE(entries.empty());
    }
  }
}

struct BytesCase {
  const char* name;
  std::function<void(std::string&)> change;  // of the writer's archive of the small book
  const char* why;
};

TEST(BookArchiveTest, ArchivesDamagedOrCutAreRefused) {
  const std::string whole = WriteArchive(SmallBook());
  const std::vector<BytesCase> cases = {
      {"Empty", [](std::string& b) { b.clear(); }, "no end record"},
      {"NoArchive", [](std::string& b) { b = "[OPTIONS]\nTitle=Tarvalon 2013\n"; },
       "end record's signature"},
      {"CutShort", [](std::string& b) { b.resize(b.size() / 2); }, "end record's signature"},
      {"LastByteGone", [](std::string& b) { b.pop_back(); }, "end record's signature"},
      {"LargerThanABook", [](std::string& b) { b.insert(0, kLargestBook, '\0'); },
       "larger than a book"},
      {"OnAnotherDisk", [](std::string& b) { Put16(b, EndRecordAt(b) + 4, 1); },
       "end record's disk"},
      {"MoreRecordsThanOnTheDisk", [](std::string& b) { Put16(b, EndRecordAt(b) + 8, 6); },
       "end record's records on the disk"},
      {"RecordsAsZip64Says",
       [](std::string& b) {
         Put16(b, EndRecordAt(b) + 8, 0xffff);
         Put16(b, EndRecordAt(b) + 10, 0xffff);
       },
       "directory that ends inside a record"},
      {"ARecordMore",
       [](std::string& b) {
         Put16(b, EndRecordAt(b) + 8, 6);
         Put16(b, EndRecordAt(b) + 10, 6);
       },
       "directory that ends inside a record"},
      {"ARecordLess",
       [](std::string& b) {
         Put16(b, EndRecordAt(b) + 8, 4);
         Put16(b, EndRecordAt(b) + 10, 4);
       },
       "bytes in the directory that no record covers"},
      {"DirectoryOffsetWrong", [](std::string& b) { Put32(b, EndRecordAt(b) + 16, 16); },
       "directory that does not end where the end record starts"},
      {"DirectorySizeWrong",
       [](std::string& b) { Put32(b, EndRecordAt(b) + 12, Get32(b, EndRecordAt(b) + 12) - 1); },
       "directory that does not end where the end record starts"},
      {"ARecordBroken", [](std::string& b) { b[RecordOf(b, "index.html")] = 'X'; },
       "record's signature"},
      {"ALocalHeaderBroken", [](std::string& b) { b[LocalHeaderOf(b, "index.html")] = 'X'; },
       "local header's signature"},
      {"PackedSizeBeyondTheDirectory",
       [](std::string& b) {
         const std::size_t local = LocalHeaderOf(b, "GIFTEN.html");
         Put32(b, RecordOf(b, "GIFTEN.html") + 20, 0x7fffffff);
         Put32(b, local + 18, 0x7fffffff);
       },
       "running into the directory"},
      {"AZip64LocatorInTheLastRecordsComment",
       [](std::string& b) {
         // As a zip64 reader looks for it: the 20 bytes before the end record.
         const std::size_t end = EndRecordAt(b);
         const std::string locator = "PK\x06\x07" + Le(0, 4) + Le(0, 8) + Le(1, 4);
         Put16(b, RecordOf(b, std::string(kProjectFile)) + 32, 20);
         b.insert(end, locator);
         Put32(b, end + 20 + 12, Get32(b, end + 20 + 12) + 20);
       },
       "zip64 locator"},
  };
  for (const BytesCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = whole;
    c.change(bytes);
    std::vector<ArchiveEntry> entries;
    std::string why;
    EXPECT_FALSE(ReadArchive(bytes, entries, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// The layout holds; the data is not the entry's whole: unpacking finds it. Data deflated
// otherwise, as one whole stream of the entry's bytes, is the entry's.
TEST(BookArchiveTest, AnEntryUnpacksOnlyWhole) {
  const BookFiles files = SmallBook();
  const std::string page = files[0].second;
  const auto packed = [](Entry& entry, const std::string& data) {
    entry.data = data;
    entry.local.packedSize = entry.record.packedSize = static_cast<std::uint32_t>(data.size());
  };
  const std::vector<std::pair<const char*, std::function<void(Entry&)>>> damaged = {
      {"AByteOfItsDataChanged", [](Entry& e) { e.data[e.data.size() / 2] ^= 0x5a; }},
      {"ChecksumOtherwiseInBoth",
       [](Entry& e) { e.local.checksum = e.record.checksum = e.record.checksum ^ 1; }},
      {"SizeSmallerInBoth", [](Entry& e) { e.local.size = e.record.size = e.record.size - 1; }},
      {"SizeLargerInBoth", [](Entry& e) { e.local.size = e.record.size = e.record.size + 1; }},
      {"BytesAfterTheStream", [&](Entry& e) { packed(e, e.data + "PK"); }},
      {"TheStreamCutShort", [&](Entry& e) { packed(e, e.data.substr(0, e.data.size() - 1)); }},
      {"TwoStreams", [&](Entry& e) { packed(e, Deflated(page.substr(0, 10), 9) + e.data); }},
      {"NoStreamAtAll", [&](Entry& e) { packed(e, page); }},
  };
  const std::vector<std::pair<const char*, std::function<void(Entry&)>>> whole = {
      {"Unchanged", [](Entry&) {}},
      {"DeflatedFast", [&](Entry& e) { packed(e, Deflated(page, 1)); }},
      {"DeflatedInStoredBlocks", [&](Entry& e) { packed(e, Deflated(page, 0)); }},
  };
  for (const bool unpacks : {false, true}) {
    for (const auto& [name, change] : unpacks ? whole : damaged) {
      SCOPED_TRACE(name);
      Layout layout = WritersLayout(files);
      change(layout.entries.front());
      const std::string archive = layout.Bytes();
      std::vector<ArchiveEntry> entries;
      std::string why;
      ASSERT_TRUE(ReadArchive(archive, entries, why)) << why;
      std::string content = "old";
      EXPECT_EQ(UnpackEntry(archive, entries.front(), content), unpacks);
      EXPECT_EQ(content, unpacks ? page : "");
      const BookVerdict verdict = CheckBook(archive);
      EXPECT_EQ(verdict.state, unpacks ? BookState::kAccepted : BookState::kDamaged);
    }
  }
}

// What the check accepts it hands on as it read it; what it refuses it says why of, and hands
// on nothing.
TEST(BookCheckTest, TheCheckHandsOnTheFilesItRead) {
  const BookFiles files = SmallBook();
  BookVerdict verdict = CheckBook(WriteArchive(files));
  ASSERT_EQ(verdict.state, BookState::kAccepted) << verdict.shape.file << ": " << verdict.shape.why;
  EXPECT_EQ(verdict.files, files);

  Layout stored = WritersLayout(files);
  Store(stored.entries.front(), files[0].second);
  verdict = CheckBook(stored.Bytes());
  EXPECT_EQ(verdict.state, BookState::kDamaged);
  EXPECT_EQ(verdict.shape.fault, ShapeFault::kArchive);
  EXPECT_EQ(verdict.shape.why, "\"GIFTEN.html\"'s record's method");
  EXPECT_TRUE(verdict.files.empty());

  BookFiles extra = files;
  extra.emplace_back("zz.png", "");
  verdict = CheckBook(WriteArchive(extra));
  EXPECT_EQ(verdict.state, BookState::kOtherShape);
  EXPECT_EQ(verdict.shape.fault, ShapeFault::kEntries);
  EXPECT_EQ(verdict.shape.file, "zz.png");
  EXPECT_TRUE(verdict.files.empty());
}

}  // namespace
