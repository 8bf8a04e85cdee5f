/*
 * Writes a book's files as one zip archive and reads back only an archive laid out exactly that
 * way. The same functions build each record in both directions. The writer emits a Record's bytes,
 * while the reader reads a few numeric fields from the input, rebuilds the record the writer would
 * have made from them, and lets Differs name the first field that disagrees. Entries are walked
 * through the directory in order, and each expected offset follows from where the previous entry's
 * data ended, so any gap, overlap or stray byte fails. UnpackEntry inflates one listed entry
 * afterwards.
 */
#include "core/helpbook/BookArchive.h"

#include <zlib.h>

#include <optional>
#include <utility>

#include "core/helpbook/BookShape.h"

namespace helpbook {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kRecordSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::string_view kZip64Locator = "PK\x06\x07";
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::uint16_t kVersion = 20;  // 2.0 (deflate), made on MS-DOS: no attributes to carry
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kTime = 0;                                // 00:00:00
constexpr std::uint16_t kDate = (2013 - 1980) << 9 | 1 << 5 | 1;  // 2013-01-01

// A record of the layout as the writer writes it, field by field, little-endian: the writer's
// bytes, and for the reader each field's place by name.
class Record {
 public:
  // Appends the value's low `width` bytes, least significant first, and notes where the field
  // starts. For example, 0x1234 with width 2 appends 0x34 then 0x12; bytes above `width` are
  // dropped.
  Record& Put(std::string_view field, std::uint32_t value, std::size_t width) {
    fields_.push_back({field, bytes_.size(), width});
    for (std::size_t i = 0; i < width; ++i) bytes_ += static_cast<char>(value >> (8 * i) & 0xff);
    return *this;
  }
  Record& Put(std::string_view field, std::string_view text) {
    fields_.push_back({field, bytes_.size(), text.size()});
    bytes_ += text;
    return *this;
  }

  const std::string& Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  // The value of a numeric field of the record the bytes start with (whole: the caller has
  // checked their size).
  std::uint32_t Read(std::string_view bytes, std::string_view field) const {
    // Shifts in the field's bytes from the last down, so 0x34 0x12 gives 0x1234; a name matching
    // no field yields 0. Offsets come from this record's own layout, so only fields before a text
    // field sit at the same place in another record.
    std::uint32_t value = 0;
    for (const Field& each : fields_)
      if (each.name == field)
        for (std::size_t i = each.width; i-- > 0;)
          value = value << 8 | static_cast<unsigned char>(bytes[each.at + i]);
    return value;
  }
  // The first field in which the bytes are not the writer's (a record cut short included), or
  // none.
  std::optional<std::string> Differs(std::string_view bytes) const {
    // A full match of the writer's bytes means no difference even if `bytes` goes on, so callers
    // pass a slice no longer than the record.
    std::size_t at = 0;
    while (at < bytes_.size() && at < bytes.size() && bytes_[at] == bytes[at]) ++at;
    if (at == bytes_.size()) return std::nullopt;
    std::string_view differs = fields_.front().name;
    // Names the last field starting at or before the first mismatch, which is the field containing
    // it; a short slice names the field where it was cut.
    for (const Field& each : fields_)
      if (each.at <= at) differs = each.name;
    return std::string(differs);
  }

 private:
  struct Field {
    std::string_view name;
    std::size_t at;
    std::size_t width;
  };
  std::string bytes_;
  std::vector<Field> fields_;
};

// Narrows to the 32 bits a zip field holds; the book's bounds keep sizes and offsets far below
// that.
std::uint32_t Size32(std::size_t size) { return static_cast<std::uint32_t>(size); }

// ORDER: the fields of each record as the zip format lays them out.

// The fields a local header shares with its record, from the version needed to the extra field's
// length.
Record& PutEntry(Record& record, const ArchiveEntry& entry) {
  // Read and Differs find fields by the offsets recorded here, and the local header and the
  // directory record share this run, so both carry the same values for an entry.
  return record.Put("version needed", kVersion, 2)
      .Put("flags", 0, 2)
      .Put("method", kDeflated, 2)
      .Put("time", kTime, 2)
      .Put("date", kDate, 2)
      .Put("checksum", entry.checksum, 4)
      .Put("packed size", entry.packedSize, 4)
      .Put("size", entry.size, 4)
      .Put("name length", Size32(entry.name.size()), 2)
      .Put("extra field length", 0, 2);
}

Record LocalHeader(const ArchiveEntry& entry) {
  Record header;
  PutEntry(header.Put("signature", kLocalSignature, 4), entry).Put("name", entry.name);
  return header;
}

// `local` is where the entry's local header starts. The reader passes the offset it expects, so a
// stored offset that differs fails Differs.
Record DirectoryRecord(const ArchiveEntry& entry, std::size_t local) {
  Record record;
  PutEntry(record.Put("signature", kRecordSignature, 4).Put("version made by", kVersion, 2), entry)
      .Put("comment length", 0, 2)
      .Put("disk", 0, 2)
      .Put("internal attributes", 0, 2)
      .Put("external attributes", 0, 4)
      .Put("offset", Size32(local), 4)
      .Put("name", entry.name);
  return record;
}

// Always 22 bytes long. Both record counts take the same value, so the reader's rebuild also
// checks that they agree.
Record EndRecord(std::size_t records, std::size_t directorySize, std::size_t directory) {
  return Record()
      .Put("signature", kEndSignature, 4)
      .Put("disk", 0, 2)
      .Put("directory disk", 0, 2)
      .Put("records on the disk", Size32(records), 2)
      .Put("records", Size32(records), 2)
      .Put("directory size", Size32(directorySize), 4)
      .Put("directory offset", Size32(directory), 4)
      .Put("comment length", 0, 2);
}

// The bytes as one raw deflate stream, at the best compression.
std::string Deflated(std::string_view bytes) {
  z_stream stream{};
  // Negative window bits select raw deflate with no zlib header or trailer, which is what a zip
  // entry's data holds; if init fails, the result is empty.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return {};
  // deflateBound gives the most the whole input can compress to, so one Z_FINISH call has room to
  // finish the stream.
  std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(result == Z_STREAM_END ? stream.total_out : 0);
  deflateEnd(&stream);
  return packed;
}

}  // namespace

std::uint32_t ZipChecksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                          reinterpret_cast<const Bytef*>(bytes.data()),
                                          static_cast<uInt>(bytes.size())));
}

std::string WriteArchive(const BookFiles& files) {
  std::string entries;
  std::string directory;
  for (const auto& [name, content] : files) {
    const std::string packed = Deflated(content);
    const ArchiveEntry entry{name, ZipChecksum(content), Size32(packed.size()),
                             Size32(content.size())};
    // The record is made before the local header is appended, so its offset, entries.size(), is
    // where that header starts. A first entry named index.html gets offset 0 and a 30+10 = 40-byte
    // header; with 100 packed bytes, the next offset is 140.
    directory += DirectoryRecord(entry, entries.size()).Bytes();
    entries += LocalHeader(entry).Bytes() + packed;
  }
  return entries + directory + EndRecord(files.size(), directory.size(), entries.size()).Bytes();
}

bool ReadArchive(std::string_view archive, std::vector<ArchiveEntry>& entries, std::string& why) {
  // `entries` is filled only at the end, so on any refusal the caller sees none.
  entries.clear();
  const auto refuse = [&why](std::string reason) {
    why = std::move(reason);
    return false;
  };
  if (archive.size() > kLargestBook) return refuse("larger than a book may be");
  const Record endLayout = EndRecord(0, 0, 0);
  if (archive.size() < endLayout.Size()) return refuse("no end record");
  // The end record must be the file's last 22 bytes, so any trailing byte shifts it and fails the
  // rebuild below.
  const std::size_t end = archive.size() - endLayout.Size();
  // A zip64 reader looks for its locator just before the end record, whatever the records say.
  if (end >= kZip64LocatorSize &&
      archive.substr(end - kZip64LocatorSize).starts_with(kZip64Locator))
    return refuse("a zip64 locator before the end record");
  const std::string_view endBytes = archive.substr(end);
  const std::uint32_t count = endLayout.Read(endBytes, "records");
  const std::uint32_t directorySize = endLayout.Read(endBytes, "directory size");
  const std::uint32_t directory = endLayout.Read(endBytes, "directory offset");
  // Rebuilding from the three values read checks every fixed field and that both counts agree;
  // endBytes is exactly the record's size.
  if (const auto field = EndRecord(count, directorySize, directory).Differs(endBytes))
    return refuse("the end record's " + *field);
  // Testing directory > end first keeps end - directory from wrapping; the directory must fill
  // exactly the bytes up to the end record.
  if (directory > end || end - directory != directorySize)
    return refuse("a directory that does not end where the end record starts");

  // With an empty name this is the fixed 46-byte part, and every numeric field precedes the name,
  // so their offsets hold for every record.
  const Record recordLayout = DirectoryRecord({}, 0);
  std::vector<ArchiveEntry> found;
  std::size_t local = 0;  // where the next local header starts: where the last data ended
  std::size_t at = directory;
  for (std::uint32_t i = 0; i < count; ++i) {
    // `at` never passes `end`: a record that would run past it fails Differs on its cut slice, so
    // this subtraction cannot wrap.
    if (end - at < recordLayout.Size()) return refuse("a directory that ends inside a record");
    const std::string_view fields = archive.substr(at);
    ArchiveEntry entry;
    entry.checksum = recordLayout.Read(fields, "checksum");
    entry.packedSize = recordLayout.Read(fields, "packed size");
    entry.size = recordLayout.Read(fields, "size");
    const std::size_t nameSize = recordLayout.Read(fields, "name length");
    // A name reaching into the end record or past the archive makes the rebuilt record fail
    // Differs below.
    entry.name = archive.substr(at + recordLayout.Size(), nameSize);  // cut short at the end
    const std::string quoted = "\"" + entry.name + "\"";
    // Rebuilt with the offset this reader expects, not the stored one, so a record pointing
    // anywhere but right after the previous data fails at "offset".
    const Record record = DirectoryRecord(entry, local);
    if (const auto field = record.Differs(archive.substr(at, std::min(record.Size(), end - at))))
      return refuse(quoted + "'s record's " + *field);
    at += record.Size();
    const Record header = LocalHeader(entry);
    // `local` never exceeds `directory` here, so neither subtraction wraps; the header and data
    // must end at or before the directory before they are sliced.
    if (directory - local < header.Size() || directory - local - header.Size() < entry.packedSize)
      return refuse(quoted + "'s local header and data running into the directory");
    if (const auto field = header.Differs(archive.substr(local, header.Size())))
      return refuse(quoted + "'s local header's " + *field);
    entry.data = local + header.Size();
    local = entry.data + entry.packedSize;
    found.push_back(std::move(entry));
  }
  if (at != end) return refuse("bytes in the directory that no record covers");
  if (local != directory) return refuse("bytes before the directory that no entry covers");
  entries = std::move(found);
  return true;
}

bool UnpackEntry(std::string_view archive, const ArchiveEntry& entry, std::string& content) {
  content.clear();
  // The bound is checked before the subtraction so it cannot wrap; on failure, content stays
  // empty.
  if (entry.data > archive.size() || archive.size() - entry.data < entry.packedSize) return false;
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  // Memory of the claimed size is taken up front, so callers bound entry.size first.
  std::string unpacked(entry.size, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data() + entry.data));
  stream.avail_in = entry.packedSize;
  stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
  stream.avail_out = entry.size;
  int result = inflate(&stream, Z_NO_FLUSH);
  // At its size the stream must end, without a byte more.
  Bytef beyond = 0;
  // If the output filled without the stream ending, a one-byte buffer shows whether more would
  // come. A clean end returns Z_STREAM_END with nothing written; further output pushes total_out
  // past the size.
  if ((result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0) {
    stream.next_out = &beyond;
    stream.avail_out = 1;
    result = inflate(&stream, Z_NO_FLUSH);
  }
  // avail_in == 0 means the stream ended exactly at the packed size, with no bytes left over in
  // the entry's data.
  const bool whole =
      result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == entry.size;
  inflateEnd(&stream);
  if (!whole || ZipChecksum(unpacked) != entry.checksum) return false;
  content = std::move(unpacked);
  return true;
}

}  // namespace helpbook
