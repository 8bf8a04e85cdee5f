/*
 * archive::BuildArchive writes scrambled archive images and CArchiveRepos::Construct reads them
 * back. These tests check the byte scrambling, the key of a date, the exact layout of a one-entry
 * image and what the builder refuses. The ArchiveFile fixture writes each image into a scratch
 * folder. CatchFatal captures the fatal report that opening raises on every flipped byte,
 * truncation, bad entry length or bad row offset. The last test builds one archive per data-file
 * kind and checks how RepositorySet opens them by key and releases them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data/ArchiveFormat.h"
#include "core/data/Repository.h"
#include "core/data/RepositorySet.h"
#include "core/util/ByteOrder.h"
#include "core/util/Crc32.h"
#include "tests/core/data/DataTestSupport.h"

namespace {

using datatest::CatchFatal;
using datatest::ScratchFolder;

// The label is 18 bytes: "Schermen XR2013" is 15, and the carriage return, line feed and \x1a make
// 18, which is the length compared in the layout test.
const std::string kScreensLabel = "Schermen XR2013\r\n\x1a";

std::vector<archive::EntrySource> SampleEntries() {
  return {{"menu.scr", "afsluiten \"Tarvalon 2013\" { titel \"Tarvalon 2013\" }"},
          {"box1.scr", std::string("Tekst met \xe9\xeb\xff en \x80 bytes")},
          {"leeg.scr", ""}};
}

std::vector<std::uint8_t> SampleArchive(archive::ArchiveKeys keys = {0x37, 0xA1, 0xFE}) {
  const auto entries = SampleEntries();
  return *archive::BuildArchive(kScreensLabel, entries, keys);
}

// Key 0x00 only swaps nibbles, so 0x12 becomes 0x21. Key 0xFF then flips every bit, so 0x21
// becomes 0xDE. The loop checks the round trip for all 65536 byte and key pairs.
TEST(ArchiveFormat, ScramblingSwapsNibblesThenXors) {
  EXPECT_EQ(archive::ScrambleByte(0x12, 0x00), 0x21);
  EXPECT_EQ(archive::ScrambleByte(0x12, 0xFF), 0xDE);
  for (int key = 0; key < 256; ++key)
    for (int b = 0; b < 256; ++b)
      ASSERT_EQ(archive::UnscrambleByte(archive::ScrambleByte(static_cast<std::uint8_t>(b),
                                                              static_cast<std::uint8_t>(key)),
                                        static_cast<std::uint8_t>(key)),
                b);
}

TEST(ArchiveFormat, KeyOfADayIsTheSumOfItsDigits) {
  // "12/31/13": '1'+'2'+'3'+'1'+'1'+'3' = 6 * 48 + 11 = 299, modulo 256 = 43.
  EXPECT_EQ(archive::KeyForDate(2013, 12, 31), 43);
  // "01/01/00": 6 * 48 + 2 = 290 -> 34.
  EXPECT_EQ(archive::KeyForDate(2000, 1, 1), 34);
  // The clock is fixed to the last day of 2013, so today's key equals the 43 worked out above.
  ScopedClock fixed(LocalDateTime{2013, 12, 31, 10, 0, 0});
  EXPECT_EQ(archive::KeyForToday(), 43);
}

TEST(ArchiveFormat, LayoutOfAnArchiveWithOneEntry) {
  const std::vector<archive::EntrySource> entries = {{"menu.scr", "ab"}};
  const auto image = *archive::BuildArchive(kScreensLabel, entries, archive::ArchiveKeys::Same(0));
  // The image is a 52-byte file header, one 48-byte index row and then the entry's bytes. The
  // entry starts at offset 100, which is 52 + 48.
  ASSERT_EQ(image.size(), 52u + 48u + 16u + 3u);
  // Key 0 only swaps nibbles: the label "Schermen" starts with 'S' = 0x53 -> 0x35.
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[5], 0x35);
  // Bytes 5 to 46 are the 42-byte header block. The CRC stored at byte 1 covers its unscrambled
  // form.
  std::vector<std::uint8_t> plain(image.begin() + 5, image.begin() + 47);
  archive::Unscramble(plain, 0);
  EXPECT_EQ(bytes::U32At(image.data() + 1), Crc32(plain));
  EXPECT_EQ(std::string(plain.begin(), plain.begin() + 18), kScreensLabel);
  EXPECT_EQ(plain[18], 0);
  EXPECT_EQ(plain[19], 'f');
  EXPECT_EQ(plain[39], 'f');
  // The 16-bit value at offset 40 of the block is the entry count, 1 here.
  EXPECT_EQ(bytes::U16At(plain.data() + 40), 1);
  std::vector<std::uint8_t> row(image.begin() + 52, image.begin() + 100);
  archive::Unscramble(row, 0);
  // Names are stored upper-cased in the index row.
  EXPECT_STREQ(reinterpret_cast<const char*>(row.data()), "MENU.SCR");
  EXPECT_EQ(bytes::U32At(row.data() + 40), 3u) << "text length plus its zero byte";
  EXPECT_EQ(bytes::U32At(row.data() + 44), 100u);
  // The entry starts with its length stored twice. Both values are 3, counting "ab" and its zero.
  EXPECT_EQ(bytes::U32At(image.data() + 100), 3u);
  EXPECT_EQ(bytes::U32At(image.data() + 104), 3u);
  const std::uint8_t plainData[] = {'a', 'b', 0};
  // The entry's CRC is taken over the unscrambled data, including the zero byte.
  EXPECT_EQ(bytes::U32At(image.data() + 108), Crc32(plainData));
  EXPECT_EQ(std::string(image.begin() + 113, image.begin() + 116), "bbb");
}

// Names are compared without regard to case, so "a.scr" and "A.SCR" clash. The builder also
// refuses a 40-character name, the name "<empty>" and a 40-character label, but takes a
// 39-character label.
TEST(ArchiveFormat, BuilderRefusesWhatTheFormatCannotHold) {
  std::string why;
  const std::vector<archive::EntrySource> twice = {{"a.scr", "1"}, {"A.SCR", "2"}};
  EXPECT_FALSE(archive::BuildArchive(kScreensLabel, twice, archive::ArchiveKeys::Same(1), &why));
  EXPECT_NE(why.find("twice"), std::string::npos);
  const std::vector<archive::EntrySource> longName = {{std::string(40, 'n'), "1"}};
  EXPECT_FALSE(archive::BuildArchive(kScreensLabel, longName, archive::ArchiveKeys::Same(1)));
  const std::vector<archive::EntrySource> free = {{"<empty>", "1"}};
  EXPECT_FALSE(archive::BuildArchive(kScreensLabel, free, archive::ArchiveKeys::Same(1)));
  EXPECT_FALSE(archive::BuildArchive(std::string(40, 'l'), {}, archive::ArchiveKeys::Same(1)));
  EXPECT_TRUE(archive::BuildArchive(std::string(39, 'l'), {}, archive::ArchiveKeys::Same(1)));
}

class ArchiveFile : public testing::Test {
 protected:
  std::string Write(const std::vector<std::uint8_t>& image,
                    const std::string& name = "xr2013.scr") {
    const std::string path = scratch_.File(name);
    datatest::WriteBytes(path, image);
    return path;
  }
  ScratchFolder scratch_;
};

// Lookups ignore case, so "MENU.scr" finds "MENU.SCR".
TEST_F(ArchiveFile, WhatTheBuilderWritesReadsBack) {
  const std::string path = Write(SampleArchive());
  const auto archive = CArchiveRepos::Construct(path, kScreensLabel);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->Label(), kScreensLabel);
  ASSERT_EQ(archive->Count(), 3u);
  for (const auto& entry : SampleEntries())
    EXPECT_EQ(archive->EntryContent(entry.name), entry.content) << entry.name;

  std::size_t size = 0;
  const char* data = archive->GetEntry("MENU.scr", &size);
  ASSERT_NE(data, nullptr);
  const std::string menu = SampleEntries()[0].content;
  EXPECT_EQ(size, menu.size() + 2) << "length (text and its zero) plus one";
  EXPECT_EQ(std::string(data), menu);
  EXPECT_EQ(data[size - 1], '\0');
  EXPECT_EQ(archive->GetIndexEntry(0)->name, "MENU.SCR");
  // With three entries, index 3 is one past the end and yields null.
  EXPECT_EQ(archive->GetIndexEntry(3), nullptr);
  EXPECT_EQ(archive->FindEntry("menu.scr"), archive->GetIndexEntry(0));
  EXPECT_EQ(archive->GetEntry("absent.scr"), nullptr);
  EXPECT_EQ(archive->GetEntry("<empty>"), nullptr);
  // An unknown, reserved or over-long name yields null rather than a fatal error.
  EXPECT_EQ(archive->GetEntry(std::string(60, 'x')), nullptr);
}

TEST_F(ArchiveFile, AnEmptyArchiveIs52BytesAndOpens) {
  const auto image = *archive::BuildArchive(kScreensLabel, {}, archive::ArchiveKeys::Same(7));
  // With no entries, only the 52-byte header is left.
  EXPECT_EQ(image.size(), 52u);
  const auto archive = CArchiveRepos::Construct(Write(image), kScreensLabel);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->Count(), 0u);
}

TEST_F(ArchiveFile, WithoutAnExpectedLabelTheArchivesOwnIsTaken) {
  // An empty expected label accepts whatever label the file carries.
  const auto archive = CArchiveRepos::Construct(Write(SampleArchive()), "");
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->Label(), kScreensLabel);
}

TEST_F(ArchiveFile, LabelOfAnotherYearIsFatal) {
  const std::vector<archive::EntrySource> entries = SampleEntries();
  const std::string path = Write(
      *archive::BuildArchive("Schermen XR2012\r\n\x1a", entries, archive::ArchiveKeys::Same(3)));
  // The label differs only in the year, and that alone makes the open fatal, with the file path as
  // the report's title.
  const auto fatal = CatchFatal([&] { CArchiveRepos::Construct(path, kScreensLabel); });
  ASSERT_TRUE(fatal.has_value());
  EXPECT_EQ(fatal->title, path);
  EXPECT_EQ(fatal->text,
            "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt "
            "beeindigd.");
}

TEST_F(ArchiveFile, MissingFileIsFatalAndARecordingHandlerGetsNull) {
  std::vector<std::string> titles;
  // This handler records the report and returns, so Construct goes on and returns null.
  ScopedFatalErrorHandler recording(
      [&](std::string_view title, std::string_view) { titles.emplace_back(title); });
  EXPECT_EQ(CArchiveRepos::Construct(scratch_.File("missing.scr"), kScreensLabel), nullptr);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], scratch_.File("missing.scr"));
}

// Every single damaged byte is found when the archive is opened, whatever it hits.
TEST_F(ArchiveFile, EveryFlippedByteIsFatal) {
  const auto image = SampleArchive();
  for (std::size_t i = 0; i < image.size(); ++i) {
    for (std::uint8_t flip : {0x01, 0xFF}) {
      auto damaged = image;
      damaged[i] ^= flip;
      const std::string path = Write(damaged);
      const auto fatal = CatchFatal([&] { CArchiveRepos::Construct(path, kScreensLabel); });
      ASSERT_TRUE(fatal.has_value())
          << "byte " << i << " flipped with " << int(flip) << " went unnoticed";
      EXPECT_EQ(fatal->text, kCorruptFileText);
    }
  }
}

TEST_F(ArchiveFile, EveryTruncationIsFatal) {
  const auto image = SampleArchive();
  // Every prefix is tried, from the empty file up to one byte short.
  for (std::size_t length = 0; length < image.size(); ++length) {
    const std::string path =
        Write({image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length)});
    ASSERT_TRUE(CatchFatal([&] { CArchiveRepos::Construct(path, kScreensLabel); }).has_value())
        << "truncated to " << length << " bytes";
  }
}

// Entry headers are not covered by the index CRC: lengths that point past the end or wrap
// around 32 bits must be caught before anything is read or allocated.
TEST_F(ArchiveFile, EntryLengthsPastTheEndOrWrappingAreFatal) {
  const auto image = SampleArchive();
  // With three sample entries, the first entry starts at offset 196, which is 52 + 48 * 3.
  const std::uint32_t firstEntry = 52 + 48 * 3;
  struct Patch {
    const char* what;
    std::uint32_t stored;
    std::uint32_t length;
  };
  for (const Patch& p :
       {Patch{"past the end", 100000, 100000}, Patch{"wraps", 0xFFFFFFFFu, 0xFFFFFFFFu},
        Patch{"stored differs", 0xFFFFFFF0u, 10}, Patch{"length beyond stored", 1, 2}}) {
    auto damaged = image;
    std::vector<std::uint8_t> field;
    bytes::PutU32(field, p.stored);
    bytes::PutU32(field, p.length);
    std::copy(field.begin(), field.end(), damaged.begin() + firstEntry);
    const std::string path = Write(damaged);
    EXPECT_TRUE(CatchFatal([&] { CArchiveRepos::Construct(path, kScreensLabel); }).has_value())
        << p.what;
  }
}

// An index with a valid CRC whose offsets point into the header, the index or past the file.
TEST_F(ArchiveFile, RowOffsetsOutsideTheDataAreFatal) {
  // Offset 0 and offset 47 fall inside the header, 60 falls inside the index row, and 0xFFFFFFF8
  // wraps past 2^32 once a length is added.
  for (std::uint32_t offset : {0u, 47u, 60u, 0xFFFFFFF8u}) {
    std::vector<std::uint8_t> image;
    // The image is built by hand in the same order as the builder's: a zero byte, the CRC of the
    // plain block, then the block scrambled with key 0. The index follows in the same way, so both
    // CRCs are valid.
    auto header = archive::EncodeHeaderBlock(kScreensLabel, 1);
    bytes::PutU8(image, 0);
    bytes::PutU32(image, Crc32(header));
    archive::Scramble(header, 0);
    bytes::PutBytes(image, header);
    std::vector<std::uint8_t> index;
    archive::EncodeIndexRow(index, {"MENU.SCR", 4, offset});
    bytes::PutU8(image, 0);
    bytes::PutU32(image, Crc32(index));
    archive::Scramble(index, 0);
    bytes::PutBytes(image, index);
    // Sixty-four zero bytes follow so that the file does not end right after the index.
    image.resize(image.size() + 64, 0);
    const std::string path = Write(image);
    EXPECT_TRUE(CatchFatal([&] { CArchiveRepos::Construct(path, kScreensLabel); }).has_value())
        << offset;
  }
}

TEST_F(ArchiveFile, RepositorySetOpensByKeyAndReleases) {
  const FixedDataFileContext context("XR", 2013, scratch_.Folder());
  const std::vector<archive::EntrySource> none;
  // Kinds with an empty archive key are skipped. Each remaining kind gets an archive under its own
  // file name and header text, holding its description as "inhoud.txt".
  for (const auto& kind : kDataFileKinds) {
    if (kind.archiveKey.empty()) continue;
    const auto file = MakeFileVersion(context, kind);
    const std::vector<archive::EntrySource> one = {{"inhoud.txt", std::string(kind.description)}};
    Write(*archive::BuildArchive(file->HeaderText(), one, archive::ArchiveKeys::Same(9)),
          file->FileName());
  }
  RepositorySet set;
  ASSERT_TRUE(set.OpenMessages(context));
  // Passing false leaves out the EFR archive. The following call without it opens every key.
  ASSERT_TRUE(set.OpenAllButMessages(context, false));
  EXPECT_EQ(set.ArchiveByKey("EFR"), nullptr) << "left out on request";
  ASSERT_TRUE(set.OpenAllButMessages(context));
  for (std::string_view key : kArchiveKeys) ASSERT_NE(set.ArchiveByKey(key), nullptr) << key;
  EXPECT_EQ(set.EntryContent("INHOUD.TXT", "PRT"), "Print");
  EXPECT_EQ(set.EntryContent("inhoud.txt", "MLD"), "Meldingen");
  EXPECT_TRUE(set.HasEntry("inhoud.txt", "GUI"));
  EXPECT_FALSE(set.HasEntry("inhoud.txt", "XYZ"));
  std::size_t size = 0;
  EXPECT_STREQ(set.GetResource("inhoud.txt", "TOP", &size), "Toelichting");
  // "Toelichting" is 11 characters, and GetEntry reports its length plus 2, giving 13.
  EXPECT_EQ(size, 13u);
  set.ReleaseResource("TOP");
  // ReleaseAll(false) closes everything except the message archive. ReleaseAll(true) then closes
  // that one too.
  set.ReleaseAll(false);
  EXPECT_EQ(set.ArchiveByKey("SCR"), nullptr);
  EXPECT_NE(set.ArchiveByKey("MLD"), nullptr);
  set.ReleaseAll(true);
  EXPECT_EQ(set.ArchiveByKey("MLD"), nullptr);
}

}  // namespace
