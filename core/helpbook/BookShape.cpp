/*
 * Writes and reads back the book's fixed texts: the list entry line, the contents, index and
 * project lists built from a Contents model, and the page head. ParamText and ReadParamText carry
 * names through numeric references; ListEntryText and ReadListEntry wrap them in the fixed entry
 * frame; ContentsText and IndexText assemble entries into nested and sorted lists. IsPageFile and
 * LargestEntry decide which entry names a book may hold and how large each may unpack.
 */
#include "core/helpbook/BookShape.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/text/Cp1252.h"
#include "core/text/Markup.h"

namespace helpbook {

namespace {

// The list entry's parts around its three values.
constexpr std::string_view kEntryStart =
    "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"";
constexpr std::string_view kEntryLocal = "\"><param name=\"Local\" value=\"";
constexpr std::string_view kEntryId = "\"><param name=\"ID\" value=\"";
constexpr std::string_view kEntryEnd = "\"></OBJECT>";

// The head of every file of HTML in the book: it says the encoding, and says it once.
constexpr std::string_view kHead =
    "<html>\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
constexpr std::string_view kListStart = "</head>\n<body>\n<ul>\n";
constexpr std::string_view kListEnd = "</ul>\n</body>\n</html>\n";
constexpr std::string_view kSubListStart = "<ul>\n";
constexpr std::string_view kSubListEnd = "</ul>\n";

// A parameter value: printable ASCII but the characters markup reads as its own, everything
// else a numeric character reference, so the viewer reads it whatever encoding it assumes.
std::string ParamText(std::string_view utf8) {
  std::string out;
  // Each character goes through the code page's conversions before it is written, so '&' becomes
  // "&#38;" and a quote "&#34;", while letters and digits stay as they are.
  for (const char32_t ch : cp1252::ToU32(cp1252::FromUtf8(utf8))) {
    if (ch >= 0x20 && ch < 0x7f && ch != '&' && ch != '"' && ch != '<' && ch != '>')
      out += static_cast<char>(ch);
    else
      out += "&#" + std::to_string(static_cast<std::uint32_t>(ch)) + ";";
  }
  return out;
}

// A parameter value read back: its references as UTF-8. False for a reference that is not
// "&#DIGITS;" of a character, or a character the value cannot hold.
bool ReadParamText(std::string_view value, std::string& utf8) {
  utf8.clear();
  for (std::size_t at = 0; at < value.size();) {
    const char c = value[at];
    // A literal quote, '<' or '>' is refused, which lets ReadListEntry take the first Local
    // separator as the end of the name.
    if (c == '"' || c == '<' || c == '>') return false;
    if (c != '&') {
      utf8 += c;
      ++at;
      continue;
    }
    if (value.substr(at, 2) != "&#") return false;
    std::size_t end = at + 2;
    std::uint32_t code = 0;
    // At most seven digits are read, so code cannot overflow before the range check. "&#38;" gives
    // 38; values past 0x10ffff or in the surrogate range are refused.
    while (end < value.size() && end - at < 9 &&
           std::isdigit(static_cast<unsigned char>(value[end])))
      code = code * 10 + static_cast<std::uint32_t>(value[end++] - '0');
    if (end == at + 2 || end >= value.size() || value[end] != ';' || code > 0x10ffff ||
        (code >= 0xd800 && code < 0xe000))
      return false;
    utf8 += cp1252::EncodeUtf8(static_cast<char32_t>(code));
    at = end + 1;
  }
  return true;
}

// Compares byte by byte with ASCII case folded; IndexText's stable_sort keeps equal names in
// contents order.
bool LessByName(const ListEntry& a, const ListEntry& b) {
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                      [](char x, char y) {
                                        return std::tolower(static_cast<unsigned char>(x)) <
                                               std::tolower(static_cast<unsigned char>(y));
                                      });
}

}  // namespace

bool IsPageFile(std::string_view name) {
  constexpr std::string_view kExtension = ".html";
  if (!name.ends_with(kExtension)) return false;
  name.remove_suffix(kExtension.size());
  // NAME needs at least one character and uses uppercase letters only, so the start page never
  // counts: "A_1.html" is a page, while ".html" and "a.html" are not.
  return !name.empty() && name.size() <= kLongestPageName &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

std::size_t LargestEntry(std::string_view name) {
  // Names outside the book's fixed set get 0.
  if (name == kProjectFile || name == kContentsFile || name == kIndexFile) return kLargestList;
  if (name == kStartPage || IsPageFile(name)) return kLargestPage;
  return 0;
}

std::string TopicAnchor(int number) { return "t" + std::to_string(number); }

bool IsBookText(std::string_view utf8, bool lines) {
  const bool controls = std::any_of(utf8.begin(), utf8.end(), [lines](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and 0x7f are controls; with `lines`, only newline and tab are let through,
    // so a carriage return is still refused.
    return (byte < 0x20 && !(lines && (c == '\n' || c == '\t'))) || byte == 0x7f;
  });
  // Through the code page and back: a malformed sequence, a character the code page lacks or one
  // of its undefined bytes comes back otherwise.
  return !controls && cp1252::ToUtf8(cp1252::FromUtf8(utf8)) == utf8;
}

std::string ListEntryText(const ListEntry& entry) {
  return std::string(kEntryStart) + ParamText(entry.name) + std::string(kEntryLocal) + entry.local +
         std::string(kEntryId) + std::to_string(entry.id) + std::string(kEntryEnd) + "\n";
}

bool ReadListEntry(std::string_view line, ListEntry& entry) {
  if (!line.starts_with(kEntryStart) || !line.ends_with(kEntryEnd)) return false;
  line = line.substr(kEntryStart.size(), line.size() - kEntryStart.size() - kEntryEnd.size());
  // The first Local separator ends the name, since a written name holds no literal quote.
  const std::size_t local = line.find(kEntryLocal);
  if (local == std::string_view::npos) return false;
  const std::size_t id = line.find(kEntryId, local + kEntryLocal.size());
  if (id == std::string_view::npos) return false;
  const std::string_view number = line.substr(id + kEntryId.size());
  // ID is -1 or one to four digits, the range of topic numbers, so stoi cannot overflow; leading
  // zeros pass, so "0012" reads as 12.
  if (number == "-1") {
    entry.id = -1;
  } else if (!number.empty() && number.size() <= 4 &&
             std::all_of(number.begin(), number.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    entry.id = std::stoi(std::string(number));
  } else {
    return false;
  }
  entry.local =
      std::string(line.substr(local + kEntryLocal.size(), id - local - kEntryLocal.size()));
  return ReadParamText(line.substr(0, local), entry.name);
}

std::string ContentsText(const Contents& contents) {
  // The book title leads with the start page and id -1. Each section follows with id -1 and a
  // nested list of its topics, which keep their numbers as ids and link to "FILE#tNUMBER".
  std::string text = std::string(kHead) + std::string(kListStart) +
                     ListEntryText({std::string(kBookTitle), std::string(kStartPage), -1});
  for (const Section& section : contents) {
    text += ListEntryText({section.title, section.file, -1}) + std::string(kSubListStart);
    for (const SectionTopic& topic : section.topics)
      text += ListEntryText(
          {topic.subject, section.file + "#" + TopicAnchor(topic.number), topic.number});
    text += kSubListEnd;
  }
  return text + std::string(kListEnd);
}

std::string IndexText(const Contents& contents) {
  std::vector<ListEntry> entries;
  for (const Section& section : contents) {
    entries.push_back({section.title, section.file, -1});
    // In the index, topics get id -1, unlike in the contents, and the start page is left out.
    for (const SectionTopic& topic : section.topics)
      entries.push_back({topic.subject, section.file + "#" + TopicAnchor(topic.number), -1});
  }
  std::stable_sort(entries.begin(), entries.end(), LessByName);
  std::string text = std::string(kHead) + std::string(kListStart);
  for (const ListEntry& entry : entries) text += ListEntryText(entry);
  return text + std::string(kListEnd);
}

std::string ProjectText(const Contents& contents) {
  // [FILES] lists the start page, then each section's file in contents order.
  std::string text =
      "[OPTIONS]\nCompatibility=1.1 or later\nContents file=" + std::string(kContentsFile) +
      "\nIndex file=" + std::string(kIndexFile) + "\nDefault topic=" + std::string(kStartPage) +
      "\nTitle=" + std::string(kBookTitle) + "\nLanguage=0x413 Dutch (Netherlands)\n\n[FILES]\n" +
      std::string(kStartPage) + "\n";
  for (const Section& section : contents) text += section.file + "\n";
  return text;
}

std::string PageHead(std::string_view title) {
  // The title is escaped through PageText; ReadPage splits this head at "</title>" to find where a
  // title sits.
  return std::string(kHead) + "<title>" + PageText(title) + "</title></head>\n<body>\n";
}

std::string PageText(std::string_view utf8) { return markup::Escaped(utf8); }

}  // namespace helpbook
