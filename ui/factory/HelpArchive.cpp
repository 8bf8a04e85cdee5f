#include "ui/factory/HelpArchive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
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

// The library's reader cuts a project's lines into pieces of this many characters at most.
constexpr std::size_t kLongestProjectLine = 299;

// The project file's lines, each without its end, as the library's reader takes them; nothing
// where it could take them otherwise. The reader ends a line at every CR and every LF, stops at
// a NUL, and cuts a line into pieces of 299 characters counted after it wrote each "&" as "&amp;"
// and "<" and ">" as "&lt;" and "&gt;". Here a line ends at a LF, after a CR or not: a CR alone,
// a NUL or a longer line is read otherwise by the two, and such a project is no project of ours.
std::optional<std::vector<std::string_view>> ProjectLines(std::string_view project) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < project.size()) {
    std::size_t end = project.find('\n', at);
    if (end == std::string_view::npos) end = project.size();
    std::string_view line = project.substr(at, end - at);
    at = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t counted = line.size();
    for (const char c : line) {
      if (c == '\r' || c == '\0') return std::nullopt;
      if (c == '&') counted += 4;
      if (c == '<' || c == '>') counted += 3;
    }
    if (counted > kLongestProjectLine) return std::nullopt;
    lines.push_back(line);
  }
  return lines;
}

// The values of the project's lines with that key ("contents file="), in order. As the library's
// reader takes them: the key in any case at the line's start, the value the rest of the line.
std::vector<std::string> ProjectValues(const std::vector<std::string_view>& project,
                                       std::string_view key) {
  std::vector<std::string> values;
  for (const std::string_view line : project) {
    if (line.size() > key.size() && Lower(line.substr(0, key.size())) == key)
      values.emplace_back(line.substr(key.size()));
  }
  return values;
}

// The value of the project's "Contents file=" line; the library's reader keeps the last one.
std::string ContentsFileOf(const std::vector<std::string_view>& project) {
  std::vector<std::string> values = ProjectValues(project, "contents file=");
  return values.empty() ? std::string() : std::move(values.back());
}

// The project's names of files: its contents, index and default topic.
std::vector<std::string> ProjectNames(const std::vector<std::string_view>& project) {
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

// Whether each character of the name is printable ASCII other than a blank: the library's reader
// takes a name as written, in its own character set, and an entry's name in the archive's.
bool PrintableName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

// The entry of the book the name leads to, its anchor dropped; null for a name that leads to no
// file of the book itself. The library reads "#" and ":" in a name as the way into another
// archive or file system, "%" and "&" may hide them, and ".." or "/" lead up and out.
const BookEntry* EntryLedTo(std::string_view name, const std::vector<BookEntry>& entries) {
  if (!PrintableName(name)) return nullptr;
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

// Whether the library's reader takes the entry by the very name this look does. Its archive
// reader drops a leading "/" and "./" (so "./x.hhp" is a second project "x.hhp" to it), a
// backslash is a folder's end to its file system, and of two entries with one name it finds one.
// A plain name is printable ASCII without the characters names stop at, its steps neither empty
// nor "." nor ".."; a folder's ends in "/".
bool PlainEntryName(std::string_view name) {
  if (name.ends_with('/')) name.remove_suffix(1);
  if (name.empty() || !PrintableName(name) || name.find_first_of(":\\#%&?") != std::string::npos)
    return false;
  for (std::size_t at = 0; at <= name.size();) {
    std::size_t end = name.find('/', at);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view step = name.substr(at, end - at);
    if (step.empty() || step == "." || step == "..") return false;
    at = end + 1;
  }
  return true;
}

// Whether every entry's name is plain, none is given twice (a folder's without its "/"), and
// none is a project's cache: the library's reader takes the contents and index from "x.hhp.cached"
// (a binary list with its own counts) instead of the project's files.
bool EntryNamesPlain(const std::vector<BookEntry>& entries) {
  std::set<std::string_view> names;
  for (const BookEntry& entry : entries) {
    std::string_view name = entry.name;
    if (name.ends_with('/')) name.remove_suffix(1);
    if (!PlainEntryName(entry.name) || !names.insert(name).second ||
        EndsWithNoCase(name, ".cached"))
      return false;
  }
  return true;
}

// A tar header: a block whose checksum field (octal, after blanks) gives the sum of its bytes
// with the field counted as blanks, unsigned or signed. Every leading run of its digits counts,
// the longer ones too: the library's reader may read on past the field.
bool IsTarHeader(std::string_view bytes) {
  constexpr std::size_t kBlock = 512;
  constexpr std::size_t kSumField = 148;
  constexpr std::size_t kSumFieldSize = 8;
  if (bytes.size() < kBlock) return false;
  std::uint32_t unsignedSum = 0;
  std::int32_t signedSum = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const bool field = i >= kSumField && i < kSumField + kSumFieldSize;
    const char c = field ? ' ' : bytes[i];
    unsignedSum += static_cast<unsigned char>(c);
    signedSum += static_cast<signed char>(c);
  }
  std::size_t at = kSumField;
  while (at < kBlock && bytes[at] == ' ') ++at;
  std::uint64_t given = 0;
  for (; at < kBlock && bytes[at] >= '0' && bytes[at] <= '7' && given <= 0xffffffffu; ++at) {
    given = given * 8 + static_cast<std::uint64_t>(bytes[at] - '0');
    if (given == unsignedSum || given == static_cast<std::uint32_t>(signedSum)) return true;
  }
  return false;
}

// Whether the bytes are an archive the library's file system opens inside the book ("x#zip:",
// "x#tar:", whatever x is called): a zip's signature first, a tar header, or with the entry's
// whole bytes a zip's local header or directory end anywhere (its reader finds a zip behind other
// bytes by the end record). A book holding one is refused whatever its names say: a page's
// picture or link reaches into it as well as a project's name, and its reader trusts the inner
// headers' sizes (a claimed 1.5 GB exhausts the program or crashes the picture's loading).
bool IsArchive(std::string_view bytes, bool whole) {
  constexpr std::array<std::string_view, 4> kZipStarts = {"PK\x03\x04", "PK\x05\x06", "PK\x07\x08",
                                                          "PK00"};
  if (std::any_of(kZipStarts.begin(), kZipStarts.end(),
                  [&](std::string_view start) { return bytes.starts_with(start); }))
    return true;
  if (whole && (bytes.find(kZipStarts[0]) != std::string_view::npos ||
                bytes.find(kZipStarts[1]) != std::string_view::npos))
    return true;
  return IsTarHeader(bytes);
}

// At most `wanted` bytes of the entry unpacked: fewer where it ends, or where its data fails
// (`failed`).
std::string Unpacked(std::string_view archive, const BookEntry& entry, std::size_t wanted,
                     bool& failed) {
  failed = false;
  if (entry.data > archive.size() || archive.size() - entry.data < entry.packedSize) {
    failed = true;
    return {};
  }
  const std::string_view packed = archive.substr(entry.data, entry.packedSize);
  if (entry.method == kStored) return std::string(packed.substr(0, wanted));
  wxLogNull quiet;  // a damaged entry is answered with `failed`, not a message
  wxMemoryInputStream bytes(packed.data(), packed.size());
  wxZlibInputStream inflater(bytes, wxZLIB_NO_HEADER);
  std::string unpacked(wanted, '\0');
  std::size_t got = 0;
  while (got < unpacked.size()) {
    inflater.Read(unpacked.data() + got, unpacked.size() - got);
    const std::size_t last = inflater.LastRead();
    if (last == 0) break;
    got += last;
  }
  failed = inflater.GetLastError() != wxSTREAM_NO_ERROR && inflater.GetLastError() != wxSTREAM_EOF;
  unpacked.resize(got);
  return unpacked;
}

// How much of an entry the start's look unpacks to tell an archive: a tar header's block.
constexpr std::size_t kArchiveHead = 512;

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
  bool failed = false;
  // One byte more than the entry says it holds shows a longer entry.
  std::string unpacked = Unpacked(archive, entry, static_cast<std::size_t>(entry.size) + 1, failed);
  if (failed || unpacked.size() != entry.size || Checksum(unpacked) != entry.checksum) return false;
  content = std::move(unpacked);
  return true;
}

BookState CheckBook(std::string_view archive, bool everyEntry) {
  std::vector<BookEntry> entries;
  if (!ReadBookDirectory(archive, entries)) return BookState::kDamaged;
  std::string content;
  bool holdsArchive = false;
  for (const BookEntry& entry : entries) {
    if (everyEntry) {
      if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
      holdsArchive = holdsArchive || IsArchive(content, true);
    } else {
      bool failed = false;  // a damaged entry is the first request's to find
      holdsArchive =
          holdsArchive || IsArchive(Unpacked(archive, entry, kArchiveHead, failed), false);
    }
  }
  if (holdsArchive || !EntryNamesPlain(entries)) return BookState::kReadOtherwise;
  bool contents = false;
  bool leadsOutside = false;
  const auto leadsIn = [&](const std::string& name) {
    if (!LeadsIntoBook(name, entries)) leadsOutside = true;
  };
  // The projects the viewer reads: those at the archive's top.
  for (const BookEntry& entry : entries) {
    if (entry.name.find('/') != std::string::npos || !EndsWithNoCase(entry.name, ".hhp")) continue;
    if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
    const std::optional<std::vector<std::string_view>> project = ProjectLines(content);
    if (!project) return BookState::kReadOtherwise;
    const std::vector<std::string> names = ProjectNames(*project);
    std::for_each(names.begin(), names.end(), leadsIn);
    const std::string contentsFile = ContentsFileOf(*project);
    // The project's contents and index list the pages the viewer offers.
    for (const std::vector<std::string>& files :
         {ProjectValues(*project, "contents file="), ProjectValues(*project, "index file=")}) {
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
