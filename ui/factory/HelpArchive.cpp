/*
 * Checks a zip archive held in memory before any entry is unpacked. FindDirectoryEnd locates the
 * end record, and ReadBookDirectory walks the central directory, holding each entry to its local
 * header through LocalSumsAgree. ReadBookEntry then unpacks an entry through Unpacked and compares
 * the result with the listed size and checksum. CheckBook runs these steps in order: the
 * directory, then the names and claimed sizes against the shape's bounds, then every entry, then
 * the shape of the files. ReadBookFile reads the file from disk, capped at the largest size a book
 * may have.
 */
#include "ui/factory/HelpArchive.h"

#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include "core/util/Crc32.h"

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kDirectoryEnd = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kDirectoryHeaderSize = 46;
constexpr std::size_t kDirectoryEndSize = 22;
// The end record's comment length is 16 bits, so the record can start at most this many bytes
// before its last possible position; this bounds the backward search.
constexpr std::size_t kLongestComment = 0xffff;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kSumsFollow = 8;
constexpr std::uint32_t kDescriptor = 0x08074b50;
constexpr std::size_t kDescriptorSize = 12;

// Little-endian: the bytes 0x50 0x4b give 0x4b50. Callers keep at + 1 inside the bytes.
std::uint16_t Le16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Le16(bytes, at)) |
         static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

// Whether the checksum and sizes the entry's local header gives agree with its directory's: the
// library's reader follows the local header. Where the header says they follow the data, the
// reader keeps the directory's for each it leaves zero (a stored entry's sizes excepted) and reads
// them again after the data, with or without the descriptor's signature: those agree as well.
bool LocalSumsAgree(std::string_view archive, std::size_t local, std::size_t directory,
                    const BookEntry& entry) {
  const std::uint16_t flags = Le16(archive, local + 6);
  const std::uint32_t checksum = Le32(archive, local + 14);
  const std::uint32_t packedSize = Le32(archive, local + 18);
  const std::uint32_t size = Le32(archive, local + 22);
  // Without the flag, all three values must equal the directory's exactly.
  if ((flags & kSumsFollow) == 0)
    return checksum == entry.checksum && packedSize == entry.packedSize && size == entry.size;
  const bool sizesLeft = entry.method != kStored;
  const auto agrees = [](std::uint32_t given, std::uint32_t listed, bool left) {
    return given == listed || (left && given == 0);
  };
  // A deflated entry whose header gives 0 for all three passes this step; a stored entry must give
  // its sizes, so a stored header with size 0 against a listed 100 fails.
  if (!agrees(checksum, entry.checksum, true) || !agrees(packedSize, entry.packedSize, sizesLeft) ||
      !agrees(size, entry.size, sizesLeft))
    return false;
  // The caller has already checked that entry.data + packedSize does not pass the directory, so
  // directory - at cannot wrap.
  std::size_t at = entry.data + entry.packedSize;
  if (directory - at >= 4 && Le32(archive, at) == kDescriptor) at += 4;
  return directory - at >= kDescriptorSize && Le32(archive, at) == entry.checksum &&
         Le32(archive, at + 4) == entry.packedSize && Le32(archive, at + 8) == entry.size;
}

// Where the directory's end record starts: the last one whose comment runs to the file's end.
std::optional<std::size_t> FindDirectoryEnd(std::string_view archive) {
  if (archive.size() < kDirectoryEndSize) return std::nullopt;
  const std::size_t last = archive.size() - kDirectoryEndSize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  // Counts down from last to first inclusive, starting with at-- at last + 1. In a 100-byte file
  // this tries 78 down to 0, and the first signature found from the end whose comment length
  // reaches exactly to the file's end wins.
  for (std::size_t at = last + 1; at-- > first;) {
    if (Le32(archive, at) == kDirectoryEnd &&
        at + kDirectoryEndSize + Le16(archive, at + 20) == archive.size())
      return at;
  }
  return std::nullopt;
}

// The zip checksum: the standard CRC-32 started at all ones and inverted at the end.
std::uint32_t Checksum(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return Crc32(std::span<const std::uint8_t>(data, bytes.size()), 0xffffffffu) ^ 0xffffffffu;
}

// At most `wanted` bytes of the entry unpacked: fewer where it ends, or where its data fails
// (`failed`).
std::string Unpacked(std::string_view archive, const BookEntry& entry, std::size_t wanted,
                     bool& failed) {
  failed = false;
  // Compares the remaining length, not data + packedSize, so a huge packed size cannot overflow
  // the test.
  if (entry.data > archive.size() || archive.size() - entry.data < entry.packedSize) {
    failed = true;
    return {};
  }
  const std::string_view packed = archive.substr(entry.data, entry.packedSize);
  // A stored entry has packedSize equal to size (checked in ReadBookDirectory), so asking for size
  // + 1 yields exactly size bytes.
  if (entry.method == kStored) return std::string(packed.substr(0, wanted));
  wxLogNull quiet;  // a damaged entry is answered with `failed`, not a message
  wxMemoryInputStream bytes(packed.data(), packed.size());
  // Zip stores raw deflate data with no zlib header.
  wxZlibInputStream inflater(bytes, wxZLIB_NO_HEADER);
  std::string unpacked(wanted, '\0');
  std::size_t got = 0;
  while (got < unpacked.size()) {
    inflater.Read(unpacked.data() + got, unpacked.size() - got);
    const std::size_t last = inflater.LastRead();
    // A read of 0 bytes means the stream ended or failed, so a short stream leaves got below
    // wanted.
    if (last == 0) break;
    got += last;
  }
  // Reaching the end of the stream is not a failure; the caller detects a short entry by its size.
  failed = inflater.GetLastError() != wxSTREAM_NO_ERROR && inflater.GetLastError() != wxSTREAM_EOF;
  unpacked.resize(got);
  return unpacked;
}

}  // namespace

bool ReadBookFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Reads in 64 KiB blocks. The final partial block is taken through gcount, and reading stops
  // once the total passes the limit, so memory stays within the limit plus one block.
  std::array<char, 1 << 16> block{};
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > helpbook::kLargestBook) return false;
  }
  // End of file sets failbit, so only badbit reports a read error here.
  return !file.bad();
}

bool ReadBookDirectory(std::string_view archive, std::vector<BookEntry>& entries) {
  entries.clear();
  if (archive.size() > helpbook::kLargestBook) return false;
  const std::optional<std::size_t> end = FindDirectoryEnd(archive);
  if (!end) return false;
  const std::uint16_t disk = Le16(archive, *end + 4);
  const std::uint16_t directoryDisk = Le16(archive, *end + 6);
  const std::uint16_t onDisk = Le16(archive, *end + 8);
  const std::uint16_t count = Le16(archive, *end + 10);
  const std::uint32_t directorySize = Le32(archive, *end + 12);
  const std::uint32_t directory = Le32(archive, *end + 16);
  // Only single-disk archives: both disk numbers are 0, and the entries on this disk equal the
  // total.
  if (disk != 0 || directoryDisk != 0 || onDisk != count) return false;
  // The directory must end exactly where the end record starts: a directory at 1000 with the end
  // record at 1200 must be 200 bytes long.
  if (directory > *end || directorySize != *end - directory) return false;
  std::vector<BookEntry> found;
  std::size_t at = directory;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (*end - at < kDirectoryHeaderSize || Le32(archive, at) != kDirectoryHeader) return false;
    BookEntry entry;
    const std::uint16_t flags = Le16(archive, at + 8);
    entry.method = Le16(archive, at + 10);
    entry.checksum = Le32(archive, at + 16);
    entry.packedSize = Le32(archive, at + 20);
    entry.size = Le32(archive, at + 24);
    const std::size_t nameSize = Le16(archive, at + 28);
    const std::size_t extraSize = Le16(archive, at + 30);
    const std::size_t commentSize = Le16(archive, at + 32);
    const std::uint16_t entryDisk = Le16(archive, at + 34);
    const std::uint32_t local = Le32(archive, at + 42);
    const std::size_t headerSize = kDirectoryHeaderSize + nameSize + extraSize + commentSize;
    // The variable-length name, extra field and comment must also fit before the end record.
    if (*end - at < headerSize) return false;
    entry.name = std::string(archive.substr(at + kDirectoryHeaderSize, nameSize));
    at += headerSize;
    if ((flags & kEncrypted) != 0 || entryDisk != 0) return false;
    if (entry.method != kStored && entry.method != kDeflated) return false;
    if (entry.method == kStored && entry.packedSize != entry.size) return false;
    // The local header: the same name and method, its data whole before the directory.
    if (local > directory || directory - local < kLocalHeaderSize ||
        Le32(archive, local) != kLocalHeader || Le16(archive, local + 8) != entry.method)
      return false;
    const std::size_t localName = Le16(archive, local + 26);
    const std::size_t localExtra = Le16(archive, local + 28);
    // Name and extra field come from the local header, which can differ from the directory's; the
    // data offset follows the local header because the library's reader follows it.
    if (directory - local - kLocalHeaderSize < localName + localExtra) return false;
    if (archive.substr(local + kLocalHeaderSize, localName) != entry.name) return false;
    entry.data = local + kLocalHeaderSize + localName + localExtra;
    if (directory - entry.data < entry.packedSize) return false;
    if (!LocalSumsAgree(archive, local, directory, entry)) return false;
    found.push_back(std::move(entry));
  }
  // Leftover bytes in the directory refuse the archive, so the count and the directory's size must
  // agree.
  if (at != *end) return false;
  // Entries are assigned only on success; any refusal leaves them empty, as cleared at the start.
  entries = std::move(found);
  return true;
}

bool ReadBookEntry(std::string_view archive, const BookEntry& entry, std::string& content) {
  content.clear();
  bool failed = false;
  // One byte more than the entry says it holds shows a longer entry.
  std::string unpacked = Unpacked(archive, entry, static_cast<std::size_t>(entry.size) + 1, failed);
  if (failed || unpacked.size() != entry.size || Checksum(unpacked) != entry.checksum) return false;
  content = std::move(unpacked);
  return true;
}

BookVerdict CheckBook(std::string_view archive) {
  std::vector<BookEntry> entries;
  // Any directory refusal reports the archive as damaged, with no shape verdict.
  if (!ReadBookDirectory(archive, entries)) return {BookState::kDamaged, {}};
  // The names and sizes first: nothing larger than the book's bounds is unpacked.
  std::vector<helpbook::ListedEntry> listed;
  for (const BookEntry& entry : entries) listed.push_back({entry.name, entry.size});
  if (helpbook::ShapeVerdict shape = helpbook::CheckEntries(listed); !shape.Accepted())
    return {BookState::kOtherShape, std::move(shape)};
  helpbook::BookFiles files;
  for (const BookEntry& entry : entries) {
    std::string content;
    // The first entry that fails to unpack or check ends the whole check as damaged; files are
    // gathered in directory order.
    if (!ReadBookEntry(archive, entry, content)) return {BookState::kDamaged, {}};
    files.emplace_back(entry.name, std::move(content));
  }
  helpbook::ShapeVerdict shape = helpbook::CheckShape(files);
  // The shape check of the unpacked files alone decides between accepted and other shape.
  return {shape.Accepted() ? BookState::kAccepted : BookState::kOtherShape, std::move(shape)};
}
