/*
 * Renders zip archives from a Layout and finds positions in rendered ones. Layout::Bytes writes
 * each entry's local header, data and trailing bytes in turn, gathering a directory record for
 * each listed entry, then writes the end record. WritersLayout reads the book writer's archive
 * back into a Layout, and Store and SumsAfterTheData then change it entry by entry. The lookups
 * walk the directory from an end record taken to be the archive's last 22 bytes.
 */
#include "tests/core/helpbook/ZipLayout.h"

#include <zlib.h>

#include "core/helpbook/BookArchive.h"

namespace ziptest {

namespace {

std::string LocalBytes(const Header& header) {
  return "PK\x03\x04" + Le(header.versionNeeded, 2) + Le(header.flags, 2) + Le(header.method, 2) +
         Le(header.time, 2) + Le(header.date, 2) + Le(header.checksum, 4) +
         Le(header.packedSize, 4) + Le(header.size, 4) + Le(header.name.size(), 2) +
         Le(header.extra.size(), 2) + header.name + header.extra;
}

std::string RecordBytes(const Entry& entry, std::uint32_t offset) {
  const Header& header = entry.record;
  return "PK\x01\x02" + Le(entry.versionMadeBy, 2) + Le(header.versionNeeded, 2) +
         Le(header.flags, 2) + Le(header.method, 2) + Le(header.time, 2) + Le(header.date, 2) +
         Le(header.checksum, 4) + Le(header.packedSize, 4) + Le(header.size, 4) +
         Le(header.name.size(), 2) + Le(header.extra.size(), 2) + Le(entry.comment.size(), 2) +
         Le(entry.disk, 2) + Le(entry.internalAttributes, 2) + Le(entry.externalAttributes, 4) +
         Le(offset, 4) + header.name + header.extra + entry.comment;
}

}  // namespace

std::uint16_t Get16(std::string_view bytes, std::size_t at) {
  // Each byte goes through unsigned char before the shift, so none sign-extends: bytes 0x34 0x12
  // read as 0x1234.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Get32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Get16(bytes, at)) |
         static_cast<std::uint32_t>(Get16(bytes, at + 2)) << 16;
}

void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, static_cast<std::uint16_t>(value & 0xffff));
  Put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::string Le(std::uint64_t value, int bytes) {
  std::string out;
  // Byte i is bits 8i to 8i+7, and higher bits are dropped: Le(0x10000, 2) gives two zero bytes.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

std::string Layout::Bytes() const {
  std::string out = before;
  std::string records;
  std::size_t listed = 0;
  for (const Entry& entry : entries) {
    // The local header's offset counts the before bytes and the bytes of every earlier entry,
    // listed or not.
    const auto offset = static_cast<std::uint32_t>(out.size());
    out += LocalBytes(entry.local) + entry.data + entry.after;
    // An unlisted entry still shifts the later offsets, but it gets no record and is not counted.
    if (!entry.listed) continue;
    records += RecordBytes(entry, entry.offset.value_or(offset));
    ++listed;
  }
  const std::size_t directory = out.size();
  return out + records + "PK\x05\x06" + Le(0, 2) + Le(0, 2) + Le(listed, 2) + Le(listed, 2) +
         Le(records.size(), 4) + Le(directory, 4) + Le(comment.size(), 2) + comment + after;
}

Layout WritersLayout(const helpbook::BookFiles& files) {
  const std::string archive = helpbook::WriteArchive(files);
  std::vector<helpbook::ArchiveEntry> read;
  std::string why;
  Layout layout;
  if (!helpbook::ReadArchive(archive, read, why)) return layout;
  for (const helpbook::ArchiveEntry& found : read) {
    Entry entry;
    entry.local.name = found.name;
    entry.local.checksum = found.checksum;
    entry.local.packedSize = found.packedSize;
    entry.local.size = found.size;
    // Fields not read back keep Header's defaults. The record is copied only once the local header
    // is filled, so both headers agree.
    entry.record = entry.local;
    entry.data = archive.substr(found.data, found.packedSize);
    layout.entries.push_back(std::move(entry));
  }
  return layout;
}

void Store(Entry& entry, const std::string& content) {
  for (Header* header : {&entry.local, &entry.record}) {
    header->method = 0;
    header->packedSize = header->size = static_cast<std::uint32_t>(content.size());
  }
  entry.data = content;
}

void SumsAfterTheData(Entry& entry) {
  // The descriptor takes its sums from the record header, so they must be final first; it goes in
  // front of any bytes already in after.
  entry.after = "PK\x07\x08" + Le(entry.record.checksum, 4) + Le(entry.record.packedSize, 4) +
                Le(entry.record.size, 4) + entry.after;
  entry.local.flags |= 8;
  entry.record.flags |= 8;
  entry.local.checksum = entry.local.packedSize = entry.local.size = 0;
}

std::string Deflated(const std::string& bytes, int level) {
  z_stream stream{};
  deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound, called after the init, sizes the buffer for all of the output, so the one
  // Z_FINISH call is enough.
  std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// This holds only when the archive comment and the bytes after the end record are both empty.
std::size_t EndRecordAt(std::string_view archive) { return archive.size() - 22; }

std::size_t RecordOf(std::string_view archive, std::string_view name) {
  const std::size_t end = EndRecordAt(archive);
  // Each step passes 46 bytes plus the name, extra and comment lengths stored at 28, 30 and 32;
  // the result is npos if no name matches exactly.
  for (std::size_t at = Get32(archive, end + 16); at + 46 <= end;
       at += 46 + Get16(archive, at + 28) + Get16(archive, at + 30) + Get16(archive, at + 32))
    if (archive.substr(at + 46, Get16(archive, at + 28)) == name) return at;
  return std::string_view::npos;
}

std::size_t LocalHeaderOf(std::string_view archive, std::string_view name) {
  // The name must be listed, since npos from RecordOf is used unchecked.
  return Get32(archive, RecordOf(archive, name) + 42);
}

std::size_t DataOf(std::string_view archive, std::string_view name) {
  const std::size_t local = LocalHeaderOf(archive, name);
  return local + 30 + Get16(archive, local + 26) + Get16(archive, local + 28);
}

}  // namespace ziptest
