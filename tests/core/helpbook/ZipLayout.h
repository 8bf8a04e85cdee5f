#pragma once
// Zip archives put together field by field in the tests, as the help book's writer lays one out
// or as another writer might: every field of every header free, bytes where the writer writes
// none, an entry stored or deflated otherwise. Rendered unchanged, a book's layout is the writer's
// archive byte for byte, which the tests check; each change then makes an archive another reader
// would read, and which the writer never writes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpbook/ShapeCheck.h"

namespace ziptest {

std::uint16_t Get16(std::string_view bytes, std::size_t at);
std::uint32_t Get32(std::string_view bytes, std::size_t at);
void Put16(std::string& bytes, std::size_t at, std::uint16_t value);
void Put32(std::string& bytes, std::size_t at, std::uint32_t value);
// The value's low bytes, little-endian.
std::string Le(std::uint64_t value, int bytes);

// The fields an entry's local header and its directory record share.
struct Header {
  std::uint16_t versionNeeded = 20;
  std::uint16_t flags = 0;
  std::uint16_t method = 8;
  std::uint16_t time = 0;
  std::uint16_t date = (2013 - 1980) << 9 | 1 << 5 | 1;
  std::uint32_t checksum = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::string name;
  std::string extra;
};

struct Entry {
  Header local;   // its local header
  Header record;  // its directory record
  std::uint16_t versionMadeBy = 20;
  std::uint16_t disk = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;
  std::string comment;
  std::optional<std::uint32_t> offset;  // the record's, when not its local header's
  std::string data;                     // its packed bytes
  std::string after;                    // bytes after its data: a descriptor, or bytes of no entry
  bool listed = true;                   // without a record: an entry the directory hides
};

struct Layout {
  std::string before;  // bytes before the first entry, which the offsets count
  std::vector<Entry> entries;
  std::string comment;  // the archive's
  std::string after;    // bytes after the end record

  std::string Bytes() const;
};

// The files laid out as the writer lays them out, deflated as it deflates them.
Layout WritersLayout(const helpbook::BookFiles& files);
// The entry's content stored rather than deflated, as its headers say.
void Store(Entry& entry, const std::string& content);
// The entry's checksum and sizes after its data (a data descriptor, with its signature), as a
// writer that cannot seek back writes them: zero in the local header, which says they follow.
void SumsAfterTheData(Entry& entry);

// The bytes as one raw deflate stream of that level (0 to 9; the writer's is 9).
std::string Deflated(const std::string& bytes, int level);

// Where things are in an archive laid out as the writer lays one out.
std::size_t EndRecordAt(std::string_view archive);
std::size_t RecordOf(std::string_view archive, std::string_view name);
std::size_t LocalHeaderOf(std::string_view archive, std::string_view name);
std::size_t DataOf(std::string_view archive, std::string_view name);

}  // namespace ziptest
