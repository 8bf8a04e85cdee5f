#include "ui/factory/HelpArchive.h"

#include <algorithm>
#include <array>
#include <cctype>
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
constexpr std::size_t kLongestComment = 0xffff;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kSumsFollow = 8;
constexpr std::uint32_t kDescriptor = 0x08074b50;
constexpr std::size_t kDescriptorSize = 12;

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
  if ((flags & kSumsFollow) == 0)
    return checksum == entry.checksum && packedSize == entry.packedSize && size == entry.size;
  const bool sizesLeft = entry.method != kStored;
  const auto agrees = [](std::uint32_t given, std::uint32_t listed, bool left) {
    return given == listed || (left && given == 0);
  };
  if (!agrees(checksum, entry.checksum, true) || !agrees(packedSize, entry.packedSize, sizesLeft) ||
      !agrees(size, entry.size, sizesLeft))
    return false;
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

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
    text.remove_suffix(1);
  return text;
}

// The values of the project file's lines with that key ("contents file="), trimmed, in order.
std::vector<std::string> ProjectValues(std::string_view project, std::string_view key) {
  std::vector<std::string> values;
  std::size_t at = 0;
  while (at < project.size()) {
    std::size_t end = project.find('\n', at);
    if (end == std::string_view::npos) end = project.size();
    const std::string_view line = Trimmed(project.substr(at, end - at));
    at = end + 1;
    if (line.size() > key.size() && Lower(line.substr(0, key.size())) == key)
      values.emplace_back(Trimmed(line.substr(key.size())));
  }
  return values;
}

// The value of the project file's (first) "Contents file=" line; empty without one.
std::string ContentsFileOf(std::string_view project) {
  std::vector<std::string> values = ProjectValues(project, "contents file=");
  return values.empty() ? std::string() : std::move(values.front());
}

// The project's names of files: its contents, index and default topic.
std::vector<std::string> ProjectNames(std::string_view project) {
  std::vector<std::string> names;
  for (const std::string_view key : {"contents file=", "index file=", "default topic="}) {
    std::vector<std::string> values = ProjectValues(project, key);
    names.insert(names.end(), values.begin(), values.end());
  }
  return names;
}

// The value of the tag's attribute (quoted either way, or bare), as written; empty without it.
std::string AttributeOf(std::string_view tag, std::string_view attribute) {
  const std::string lower = Lower(tag);
  for (std::size_t at = lower.find(attribute); at != std::string::npos;
       at = lower.find(attribute, at + 1)) {
    // A whole attribute name: after a blank, followed by "=".
    if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) continue;
    std::size_t value = at + attribute.size();
    while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])) != 0) ++value;
    if (value >= tag.size() || tag[value] != '=') continue;
    ++value;
    while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])) != 0) ++value;
    if (value >= tag.size()) return {};
    if (tag[value] == '"' || tag[value] == '\'') {
      const std::size_t end = tag.find(tag[value], value + 1);
      return std::string(tag.substr(
          value + 1, end == std::string_view::npos ? std::string_view::npos : end - value - 1));
    }
    std::size_t end = value;
    while (end < tag.size() && std::isspace(static_cast<unsigned char>(tag[end])) == 0) ++end;
    return std::string(tag.substr(value, end - value));
  }
  return {};
}

// The pages a contents or index file lists: the value of every "Local" parameter.
std::vector<std::string> ListedPages(std::string_view list) {
  std::vector<std::string> pages;
  const std::string lower = Lower(list);
  for (std::size_t at = lower.find("<param"); at != std::string::npos;
       at = lower.find("<param", at + 1)) {
    const std::size_t end = list.find('>', at);
    const std::string_view tag =
        list.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (Lower(AttributeOf(tag, "name")) == "local") pages.push_back(AttributeOf(tag, "value"));
  }
  return pages;
}

const BookEntry* EntryNamed(const std::vector<BookEntry>& entries, std::string_view name) {
  for (const BookEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

// The entry of the book the name leads to, its anchor dropped; null for a name that leads to no
// file of the book itself. The library reads "#" and ":" in a name as the way into another
// archive or file system, "%" and "&" may hide them, and ".." or "/" lead up and out.
const BookEntry* EntryLedTo(std::string_view name, const std::vector<BookEntry>& entries) {
  name = Trimmed(name);
  const std::size_t hash = name.find('#');
  const std::string_view path = name.substr(0, hash);
  const std::string_view anchor =
      hash == std::string_view::npos ? std::string_view() : name.substr(hash + 1);
  constexpr std::string_view kAnchorStops = ":/\\#%&";
  constexpr std::string_view kPathStops = ":\\#%&?";
  if (anchor.find_first_of(kAnchorStops) != std::string_view::npos) return nullptr;
  if (path.empty() || path.front() == '/' ||
      path.find_first_of(kPathStops) != std::string_view::npos)
    return nullptr;
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(at, end - at) == "..") return nullptr;
    at = end + 1;
  }
  return EntryNamed(entries, path);
}

// Whether the name leads to a file of the book itself (EntryLedTo); a blank name names none.
bool LeadsIntoBook(std::string_view name, const std::vector<BookEntry>& entries) {
  return Trimmed(name).empty() || EntryLedTo(name, entries) != nullptr;
}

}  // namespace

bool ReadBookFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::array<char, 1 << 16> block{};
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLargestBook) return false;
  }
  return !file.bad();
}

bool ReadBookDirectory(std::string_view archive, std::vector<BookEntry>& entries) {
  entries.clear();
  if (archive.size() > kLargestBook) return false;
  const std::optional<std::size_t> end = FindDirectoryEnd(archive);
  if (!end) return false;
  const std::uint16_t disk = Le16(archive, *end + 4);
  const std::uint16_t directoryDisk = Le16(archive, *end + 6);
  const std::uint16_t onDisk = Le16(archive, *end + 8);
  const std::uint16_t count = Le16(archive, *end + 10);
  const std::uint32_t directorySize = Le32(archive, *end + 12);
  const std::uint32_t directory = Le32(archive, *end + 16);
  if (disk != 0 || directoryDisk != 0 || onDisk != count) return false;
  if (directory > *end || directorySize != *end - directory) return false;
  std::vector<BookEntry> found;
  std::uint64_t unpacked = 0;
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
    if (*end - at < headerSize) return false;
    entry.name = std::string(archive.substr(at + kDirectoryHeaderSize, nameSize));
    at += headerSize;
    if ((flags & kEncrypted) != 0 || entryDisk != 0) return false;
    if (entry.method != kStored && entry.method != kDeflated) return false;
    if (entry.method == kStored && entry.packedSize != entry.size) return false;
    unpacked += entry.size;
    if (unpacked > kLargestBook) return false;
    // The local header: the same name and method, its data whole before the directory.
    if (local > directory || directory - local < kLocalHeaderSize ||
        Le32(archive, local) != kLocalHeader || Le16(archive, local + 8) != entry.method)
      return false;
    const std::size_t localName = Le16(archive, local + 26);
    const std::size_t localExtra = Le16(archive, local + 28);
    if (directory - local - kLocalHeaderSize < localName + localExtra) return false;
    if (archive.substr(local + kLocalHeaderSize, localName) != entry.name) return false;
    entry.data = local + kLocalHeaderSize + localName + localExtra;
    if (directory - entry.data < entry.packedSize) return false;
    if (!LocalSumsAgree(archive, local, directory, entry)) return false;
    found.push_back(std::move(entry));
  }
  if (at != *end) return false;
  entries = std::move(found);
  return true;
}

bool ReadBookEntry(std::string_view archive, const BookEntry& entry, std::string& content) {
  content.clear();
  if (entry.data > archive.size() || archive.size() - entry.data < entry.packedSize) return false;
  const std::string_view packed = archive.substr(entry.data, entry.packedSize);
  std::string unpacked;
  if (entry.method == kStored) {
    unpacked = std::string(packed);
  } else {
    wxLogNull quiet;  // a damaged entry is answered with false, not a message
    wxMemoryInputStream bytes(packed.data(), packed.size());
    wxZlibInputStream inflater(bytes, wxZLIB_NO_HEADER);
    // One byte more than the entry says it holds shows a longer entry.
    unpacked.resize(static_cast<std::size_t>(entry.size) + 1);
    std::size_t got = 0;
    while (got < unpacked.size()) {
      inflater.Read(unpacked.data() + got, unpacked.size() - got);
      const std::size_t last = inflater.LastRead();
      if (last == 0) break;
      got += last;
    }
    if (inflater.GetLastError() != wxSTREAM_NO_ERROR && inflater.GetLastError() != wxSTREAM_EOF)
      return false;
    unpacked.resize(got);
  }
  if (unpacked.size() != entry.size || Checksum(unpacked) != entry.checksum) return false;
  content = std::move(unpacked);
  return true;
}

BookState CheckBook(std::string_view archive, bool everyEntry) {
  std::vector<BookEntry> entries;
  if (!ReadBookDirectory(archive, entries)) return BookState::kDamaged;
  std::string content;
  if (everyEntry) {
    for (const BookEntry& entry : entries)
      if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
  }
  bool contents = false;
  bool leadsOutside = false;
  const auto leadsIn = [&](const std::string& name) {
    if (!LeadsIntoBook(name, entries)) leadsOutside = true;
  };
  // The projects the viewer reads: those at the archive's top.
  for (const BookEntry& entry : entries) {
    if (entry.name.find('/') != std::string::npos || !EndsWithNoCase(entry.name, ".hhp")) continue;
    if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
    const std::vector<std::string> names = ProjectNames(content);
    std::for_each(names.begin(), names.end(), leadsIn);
    const std::string contentsFile = ContentsFileOf(content);
    // The project's contents and index list the pages the viewer offers.
    for (const std::vector<std::string>& files :
         {ProjectValues(content, "contents file="), ProjectValues(content, "index file=")}) {
      for (const std::string& file : files) {
        const BookEntry* list = EntryLedTo(file, entries);
        if (list == nullptr) continue;  // noted with the project's names
        std::string listed;
        if (!ReadBookEntry(archive, *list, listed)) return BookState::kDamaged;
        const std::vector<std::string> pages = ListedPages(listed);
        std::for_each(pages.begin(), pages.end(), leadsIn);
        // An entry of the contents is a site-map object.
        if (file == contentsFile && Lower(listed).find("text/sitemap") != std::string::npos)
          contents = true;
      }
    }
  }
  if (!contents) return BookState::kNoContents;
  return leadsOutside ? BookState::kLeadsOutside : BookState::kUsable;
}
