/*
 * Stores per-program settings in an INI-style text file, held in memory as a list of lines.
 * SettingsText splits the text into lines, classifies each line as a section header, a value or
 * another line to find or set a value, and joins the lines again. SettingsStore reads the whole
 * file, edits it through SettingsText and writes it back by renaming a temporary copy over it.
 * ForProgram places the file under the user's configuration folder, matching the vendor and
 * program folders case-insensitively. The two registry functions each make a store for a single
 * read or write.
 */
#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The carriage return is among the blanks, so lines that end in CRLF still match on their trimmed
// keys.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kVendorFolder = "Cijnshuis";
constexpr std::string_view kFileName = "settings.ini";

// Lower case of a Windows-1252 byte: ASCII, the accented capitals 0xC0-0xDE (not 0xD7) and
// the four capitals of the 0x80 row.
unsigned char FoldCase(unsigned char c) {
  // ASCII capitals and the accented block both map by adding 0x20; for example, 'Q' (0x51) becomes
  // 'q' (0x71).
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:
      return 0x9A;  // S caron
    case 0x8C:
      return 0x9C;  // OE
    case 0x8E:
      return 0x9E;  // Z caron
    case 0x9F:
      return 0xFF;  // Y diaeresis
    default:
      return c;
  }
}

// The lengths must be equal, and then every byte pair must fold to the same value; no locale or
// multi-byte rules take part.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(static_cast<unsigned char>(x)) ==
                  FoldCase(static_cast<unsigned char>(y));
         });
}

// Only kBlanks are trimmed, and a line made only of blanks yields an empty view, which Classify
// treats as another line.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// CanStore refuses such keys because Classify trims these blanks on reading, so the stored key
// could never be found again.
bool HasOuterBlanks(std::string_view text) { return Trim(text).size() != text.size(); }

// One line of a settings file as the reader sees it.
struct Line {
  // The default kind is kOther, so Classify's bare {} stands for a line that is ignored.
  enum Kind { kOther, kSection, kValue } kind = kOther;
  std::string_view key;        // section name or value name
  // This is an offset into the untrimmed line, because the value is kept byte for byte with its
  // blanks.
  std::size_t valueStart = 0;  // kValue: offset of the value in the line
};

// Comments and headers are judged on the trimmed line, but the '=' is searched for in the raw line
// so that valueStart indexes the original. For example, "  rate = 5 " gives the key "rate",
// valueStart 8 and the value " 5 ".
Line Classify(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    // rfind takes the last ']', so "[a]b]" names the section "a]b", and "[]" gives an empty name.
    const auto close = text.rfind(']');
    if (close == std::string_view::npos) return {};
    return {Line::kSection, Trim(text.substr(1, close - 1)), 0};
  }
  // A line without '=' is ignored, while an empty name, as in "=x", is still a value.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {Line::kValue, Trim(line.substr(0, equals)), equals + 1};
}

// Rejects whatever Classify could not read back: a "\n" would split the line, a ']' in a section
// or an '=' in a name would move the boundary, and a name that starts with '[', ';' or '#' would
// read as a header or a comment.
bool CanStore(std::string_view section, std::string_view name, std::string_view value) {
  const bool sectionOk = !section.empty() &&
                         section.find_first_of("\n]") == std::string_view::npos &&
                         !HasOuterBlanks(section);
  const bool nameOk =
      name.find_first_of("\n=") == std::string_view::npos &&
      (name.empty() || std::string_view("[;#").find(name.front()) == std::string_view::npos) &&
      !HasOuterBlanks(name);
  return sectionOk && nameOk && value.find('\n') == std::string_view::npos;
}

// The whole content of a regular file; nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat info {};
  // Only a regular file is read; a folder or a device gives nothing, and so does any read error
  // other than an interrupted call.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    content.emplace();
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        content->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        content.reset();
        break;
      }
    }
  }
  ::close(fd);
  return content;
}

// write may take fewer bytes than it was given, so the rest is sent again until none is left; an
// interrupted call is retried, and any other error stops with false.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Replaces the file by a new one with the content: written to a temporary file in the same
// folder, flushed to disk and renamed over the old one.
bool ReplaceFile(const fs::path& file, std::string_view content) {
  // mkstemp replaces the six X's with a unique suffix and creates the file beside the target,
  // which keeps the rename on one file system.
  std::string temp = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The data is flushed before the rename, so the file's name never points at content that has not
  // reached the disk.
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // On any failure the temporary file is removed and the old file is left untouched.
  if (written && closed && ::rename(temp.c_str(), file.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

// The entry of a folder whose name matches case-insensitively; the name itself when none does.
fs::path FindEntry(const fs::path& folder, std::string_view name) {
  // The exact name is tried first, and the folder is scanned only when it is absent; the first
  // case-insensitive match in the scan wins. A failed scan returns the exact path, which need not
  // exist.
  fs::path exact = folder / std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameIgnoringCase(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}

// Each source counts only when it is an absolute path: XDG_CONFIG_HOME first, then HOME, then the
// password entry.
std::optional<fs::path> ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return fs::path(home) / ".config";
  const passwd* user = ::getpwuid(::getuid());
  if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
    return fs::path(user->pw_dir) / ".config";
  }
  return std::nullopt;
}

// Refuses names that would not stay inside the folder: an empty name, ".", "..", or a name holding
// '/' or a NUL byte. The view is given a length of two so that the NUL is part of the search set.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

// Splits on "\n" only. A last line without "\n" is kept, and a final "\n" adds no empty line, so
// Text() returns the same text when every line ends in "\n".
SettingsText::SettingsText(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines_.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::optional<std::string> SettingsText::Find(std::string_view section,
                                              std::string_view name) const {
  // A value that comes before any section header belongs to no section and never matches.
  bool inSection = false;
  for (const std::string& text : lines_) {
    const Line line = Classify(text);
    if (line.kind == Line::kSection) {
      // A later header with the same name turns matching on again, so a repeated section is
      // searched as well; the first match in file order is returned.
      inSection = SameIgnoringCase(line.key, section);
    } else if (line.kind == Line::kValue && inSection && SameIgnoringCase(line.key, name)) {
      return text.substr(line.valueStart);
    }
  }
  return std::nullopt;
}

// A matching name in any matching section is replaced in place, keeping the text before its value.
// Otherwise the new line goes after the last value of the first matching section, so that comments
// and blank lines after it stay below. For example, with the lines "[a]", "x=1", "", "[b]",
// Set("a", "y", "2") inserts at index 2.
bool SettingsText::Set(std::string_view section, std::string_view name, std::string_view value) {
  if (!CanStore(section, name, value)) return false;
  bool inSection = false;
  int sectionsSeen = 0;
  std::optional<std::size_t> insertAt;  // after the last value of the first matching section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line line = Classify(lines_[i]);
    if (line.kind == Line::kSection) {
      inSection = SameIgnoringCase(line.key, section);
      // Only the first matching header sets the insertion point, right after itself for a section
      // that holds no values.
      if (inSection && ++sectionsSeen == 1) insertAt = i + 1;
    } else if (line.kind == Line::kValue && inSection) {
      if (SameIgnoringCase(line.key, name)) {
        lines_[i].replace(line.valueStart, std::string::npos, value);
        return true;
      }
      if (sectionsSeen == 1) insertAt = i + 1;
    }
  }
  std::string entry = std::string(name) + "=" + std::string(value);
  if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(entry));
    return true;
  }
  // A blank line separates the new section from any text above it that is not blank.
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + std::string(section) + "]");
  lines_.push_back(std::move(entry));
  return true;
}

std::string SettingsText::Text() const {
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  return text;
}

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {}

// The program name becomes a folder name, so it must be plain; the vendor level and the program
// level are each matched case-insensitively.
std::optional<SettingsStore> SettingsStore::ForProgram(std::string_view programName) {
  if (!IsPlainFileName(programName)) return std::nullopt;
  const auto config = ConfigFolder();
  if (!config) return std::nullopt;
  return SettingsStore(FindEntry(FindEntry(*config, kVendorFolder), programName) /
                       std::string(kFileName));
}

std::optional<std::string> SettingsStore::Read(std::string_view section,
                                               std::string_view name) const {
  // The file is read again on every call; nothing is cached.
  const auto content = ReadWholeFile(file_);
  if (!content) return std::nullopt;
  return SettingsText(*content).Find(section, name);
}

bool SettingsStore::Write(std::string_view section, std::string_view name,
                          std::string_view value) const {
  std::string existing;
  std::error_code ec;
  // If exists fails with an error, the write stops, while a file that is simply missing starts
  // from empty text.
  if (fs::exists(file_, ec)) {
    // Never rewrite a file whose other values could not be read: they would be lost.
    auto content = ReadWholeFile(file_);
    if (!content) return false;
    existing = std::move(*content);
  } else if (ec) {
    return false;
  }
  SettingsText settings(existing);
  // Set refuses before any folder is created or any file is touched.
  if (!settings.Set(section, name, value)) return false;
  if (file_.has_parent_path()) {
    fs::create_directories(file_.parent_path(), ec);
    if (ec) return false;
  }
  return ReplaceFile(file_, settings.Text());
}

std::string ReadRegistrySetting(std::string_view programName, std::string_view section,
                                std::string_view name, std::string_view defaultValue) {
  const auto store = SettingsStore::ForProgram(programName);
  const auto value = store ? store->Read(section, name) : std::nullopt;
  // An empty stored value counts as absent, so the default is returned for it.
  return value && !value->empty() ? *value : std::string(defaultValue);
}

bool WriteRegistrySetting(std::string_view programName, std::string_view section,
                          std::string_view name, std::string_view value) {
  const auto store = SettingsStore::ForProgram(programName);
  return store && store->Write(section, name, value);
}
