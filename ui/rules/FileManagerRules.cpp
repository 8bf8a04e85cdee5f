/*
 * Turns saved return files into rows for the file manager's list and orders them. A file with a
 * read summary gives one row per matching enabled kind; an unread one gives a placeholder row.
 * CellText renders each column for display and for sorting, SpokenRow joins cells for a screen
 * reader, and FileListSort keeps the chosen column and direction across clicks and returns index
 * orders over the rows. The remaining functions give the dialog's title, place, scanned extensions
 * and path tests, comparing names without regard to ASCII case.
 */
#include "ui/rules/FileManagerRules.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace {

constexpr std::size_t kFirstGroup = 4;
constexpr std::size_t kSecondGroup = 2;

// Only A–Z are folded; bytes outside ASCII compare as they are.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

// -1, 0 or 1, compared without regard to ASCII case.
int CompareNoCase(std::string_view a, std::string_view b) {
  // Bytes compare unsigned after folding, so non-ASCII bytes sort after ASCII; on a common prefix
  // the shorter text comes first, e.g. "abc" before "abcd".
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Only '/' separates; a path without one is its own name, and a trailing '/' gives an empty name.
std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  // Pads a single digit, so 5 becomes "05"; longer numbers pass unchanged.
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

}  // namespace

std::string DocumentTypeLetters(int typeCode) {
  std::string letters;
  // High byte first, then low; a zero byte is skipped, so ('A' << 8) | 'B' gives "AB" and a code
  // with only one byte set gives one letter.
  for (const int shift : {8, 0}) {
    const char letter = static_cast<char>((typeCode >> shift) & 0xFF);
    if (letter != '\0') letters += letter;
  }
  return letters;
}

std::string FileStatusText(const ReturnFileSummary& summary, const FileListSettings& settings) {
  // Without a declarant send time, both the send type and the partner's time are ignored.
  if (summary.sendTimeDeclarant.empty()) return std::string(kInProgressText);
  std::string text;
  switch (summary.sendType) {
    case 'D':
      text = settings.sentText;
      break;
    case 'U':
      text = settings.prefilledText;
      break;
    default:
      text = settings.otherText;
      break;
  }
  text += summary.sendTimeDeclarant;
  if (!summary.sendTimePartner.empty()) text += " / " + summary.sendTimePartner;
  return text;
}

int FileIcon(int fileYear, int kindMask, const FileListSettings& settings) {
  if (!settings.icons) return -1;
  // With the pre-fill icon the range grows from 0..1 to 0..2; a file two years older than the tax
  // year gives 2, clamped to 1 without it, and a newer file clamps to 0.
  const int last = settings.prefillIcon ? 2 : 1;
  if (kindMask == kDocumentPrefill) return last;
  return std::clamp(settings.taxYear - fileYear, 0, last);
}

std::vector<FileListEntry> EntriesFromSummary(const ReturnFileSummary& summary,
                                              std::string_view path, std::int64_t saved,
                                              std::span<const DocumentKind> kinds,
                                              const FileListSettings& settings) {
  std::vector<FileListEntry> entries;
  for (const DocumentKind& kind : kinds) {
    // Kinds must match both type code and year; several matching enabled kinds give several rows
    // for the same file.
    if (!kind.enabled || kind.typeCode != summary.documentTypeCode || kind.year != summary.taxYear)
      continue;
    FileListEntry entry;
    entry.icon = FileIcon(kind.year, kind.kindMask, settings);
    entry.type = DocumentTypeLetters(summary.documentTypeCode);
    entry.citizenNumbers = summary.citizenNumberDeclarant;
    // The partner's number is appended without a separator; CitizenNumberColumn then groups only
    // the first four, the next two and the rest.
    if (settings.partnerNumbers) entry.citizenNumbers += summary.citizenNumberPartner;
    entry.name = summary.nameDeclarant;
    if (!summary.namePartner.empty()) entry.name += " & " + summary.namePartner;
    entry.saved = saved;
    entry.status = FileStatusText(summary, settings);
    entry.path = std::string(path);
    entries.push_back(std::move(entry));
  }
  return entries;
}

FileListEntry EntryWithoutSummary(std::string_view path, std::int64_t saved,
                                  std::string_view productCode) {
  FileListEntry entry;
  entry.icon = -1;
  entry.type = std::string(productCode);
  std::string_view name = FileNameOf(path);
  // Only the last dot is cut, so "a.b.c" gives "a.b"; a name without a dot stays whole.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos)
    name = name.substr(0, dot);
  entry.citizenNumbers = std::string(name);
  entry.name = std::string(kUnreadText);
  entry.saved = saved;
  entry.status = std::string(kUnreadText);
  entry.path = std::string(path);
  return entry;
}

std::string CitizenNumberColumn(std::string_view numbers) {
  // substr clamps to the text's length, so short input gives what exists; "123456789" gives
  // "1234.56.789".
  std::string text(numbers.substr(0, kFirstGroup));
  if (numbers.size() > kFirstGroup) {
    text += '.';
    text += numbers.substr(kFirstGroup, kSecondGroup);
  }
  if (numbers.size() > kFirstGroup + kSecondGroup) {
    text += '.';
    text += numbers.substr(kFirstGroup + kSecondGroup);
  }
  return text;
}

std::string SavedTimeText(std::int64_t saved) {
  const auto time = static_cast<std::time_t>(saved);
  std::tm local{};
  // A time localtime_r cannot convert gives an empty text, not a partial date.
  if (localtime_r(&time, &local) == nullptr) return {};
  return TwoDigits(local.tm_mday) + "-" + TwoDigits(local.tm_mon + 1) + "-" +
         std::to_string(local.tm_year + 1900) + " " + TwoDigits(local.tm_hour) + ":" +
         TwoDigits(local.tm_min);
}

std::string CellText(const FileListEntry& entry, FileColumn column) {
  switch (column) {
    case FileColumn::kType:
      return entry.type;
    case FileColumn::kCitizenNumber:
      return CitizenNumberColumn(entry.citizenNumbers);
    case FileColumn::kName:
      return entry.name;
    case FileColumn::kSaved:
      return SavedTimeText(entry.saved);
    case FileColumn::kStatus:
      return entry.status;
  }
  // Reached only for a value outside the listed columns.
  return {};
}

std::string SpokenRow(std::span<const std::string> headers, std::span<const std::string> cells) {
  std::string spoken;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    if (cells[column].empty()) continue;
    if (!spoken.empty()) spoken += ", ";
    // A header is spoken only when present and non-empty; headers {"Naam"} with cells {"Jan", "",
    // "x"} give "Naam Jan, x".
    if (column < headers.size() && !headers[column].empty()) spoken += headers[column] + " ";
    spoken += cells[column];
  }
  return spoken;
}

std::vector<std::string> ScannedExtensions(std::span<const DocumentKind> kinds) {
  std::vector<std::string> extensions;
  for (const DocumentKind& kind : kinds) {
    if (!kind.enabled || kind.extension.empty()) continue;
    // Keeps the first spelling seen, in the kinds' order; a later "ABC" after "abc" is dropped.
    const bool known = std::any_of(extensions.begin(), extensions.end(), [&](const auto& known) {
      return EqualNoCase(known, kind.extension);
    });
    if (!known) extensions.push_back(kind.extension);
  }
  return extensions;
}

bool HasExtensionNoCase(std::string_view fileName, std::string_view extension) {
  if (extension.empty()) return false;
  // The dot is added when missing, so "ib" and ".ib" match alike; the name must be longer than the
  // suffix, so a file named just ".ib" does not match.
  const std::string wanted =
      extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
  const std::string_view name = FileNameOf(fileName);
  return name.size() > wanted.size() &&
         EqualNoCase(name.substr(name.size() - wanted.size()), wanted);
}

bool SamePathNoCase(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
  while (b.size() > 1 && b.back() == '/') b.remove_suffix(1);
  return EqualNoCase(a, b);
}

void FileListSort::Click(FileColumn column) {
  // A click on the current column flips the direction; a new column always starts ascending.
  if (column == column_) {
    reversed_ = !reversed_;
  } else {
    column_ = column;
    reversed_ = false;
  }
}

bool FileListSort::Before(const FileListEntry& a, const FileListEntry& b) const {
  int order = 0;
  if (column_ == FileColumn::kSaved) {
    // Saved times compare as numbers rather than through their day-first text.
    order = a.saved == b.saved ? 0 : (a.saved < b.saved ? -1 : 1);
  } else {
    order = CompareNoCase(CellText(a, column_), CellText(b, column_));
  }
  // Ties fall back to the path without regard to case, and the reversal applies to it too.
  if (order == 0) order = CompareNoCase(a.path, b.path);
  return reversed_ ? order > 0 : order < 0;
}

std::vector<std::size_t> FileListSort::Order(const std::vector<FileListEntry>& entries) const {
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts positions and leaves the entries in place; stable_sort keeps the given order where paths
  // also tie.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Before(entries[a], entries[b]); });
  return order;
}

// Row 0 takes the even-row colour.
int RowColourEntry(std::size_t row) { return row % 2 == 0 ? kEvenRowColour : kOddRowColour; }

int NameColumnWidth(int nameWidth, int citizenNumberWidth, bool statusColumn) {
  if (!statusColumn) return citizenNumberWidth;
  // With a status column the name column takes the smaller of the two widths.
  return nameWidth > citizenNumberWidth ? citizenNumberWidth : nameWidth;
}

std::string FileManagerTitle(std::span<const DocumentKind> kinds, std::string_view text2201,
                             std::string_view text2202) {
  // Only the second kind's enabled flag decides; with fewer than two kinds text2201 is used. At
  // most one leading '&' is stripped.
  std::string_view title = kinds.size() > 1 && kinds[1].enabled ? text2202 : text2201;
  if (!title.empty() && title.front() == '&') title.remove_prefix(1);
  return std::string(title);
}

int DialogDocumentKind(std::span<const DocumentKind> kinds) {
  for (const DocumentKind& kind : kinds)
    if (kind.enabled) return kind.kindMask;
  return 0;
}

FileManagerRect FileManagerPlace(int mainX, int mainY, int mainWidth, int mainHeight,
                                 int clientWidth, int clientHeight) {
  FileManagerRect rect;
  // Truncates toward zero; a client area of 1000×600 gives 900×480.
  rect.width = static_cast<int>(clientWidth * 0.9);
  rect.height = static_cast<int>(clientHeight * 0.8);
  // A quarter of the spare width puts the dialog left of centre: main at (100,50), outer 1020×680
  // gives x=100+119/4=129, y=50+199/2=149.
  rect.x = mainX + (mainWidth - rect.width - 1) / 4;
  rect.y = mainY + (mainHeight - rect.height - 1) / 2;
  return rect;
}

bool IsNetworkPathText(std::string_view path) {
  // Only the prefix is checked; nothing tests that a server name follows.
  return path.starts_with("\\\\") || path.starts_with("//");
}

bool IsNetworkFileSystemType(std::int64_t type) {
  constexpr std::int64_t kNetworkTypes[] = {
      0x6969,      // NFS
      0x517B,      // SMB
      0xFF534D42,  // CIFS
      0xFE534D42,  // SMB2
  };
  // The type must equal one listed number exactly; any other value gives false.
  return std::find(std::begin(kNetworkTypes), std::end(kNetworkTypes), type) !=
         std::end(kNetworkTypes);
}
