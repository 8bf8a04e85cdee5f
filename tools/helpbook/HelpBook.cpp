/*
 * Builds the help book's files in memory from the resources' source folder and writes them as one
 * checked archive. ReadBookSource gathers the topic tables, explanations, pages, start page and
 * contents order into a BookSource. ComposeBook turns that into a map from file name to text: one
 * page per screen, with a section per explained topic, plus the contents, index and project files.
 * WriteBook archives that map. Each step reports its first problem through `error` and returns
 * false, and MakeBook chains the first two, so a caller composes the files before writing them.
 */
#include "tools/helpbook/HelpBook.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/helpbook/BookArchive.h"
#include "core/helpbook/BookCheck.h"
#include "core/helpbook/PageGrammar.h"
#include "core/helpbook/ShapeCheck.h"
#include "core/text/Cp1252.h"

namespace fs = std::filesystem;

namespace helpbook {

namespace {

// Reads the whole file as bytes; `ok` only says whether the file opened, and an unopened file
// gives empty text.
std::string ReadFile(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps empty fields: "a\t\tc" gives {"a", "", "c"}, and a line without the separator gives itself
// as the one field.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = line.find(separator); at != std::string::npos;
       at = line.find(separator, start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Empty text is not all digits, so an empty number field or marker is refused.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Upper-cases byte by byte, so page names and topic sources compare without regard to case.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return text;
}

// The text a page's markup stands for: its tags left out, its references read.
std::string Unmarked(std::string_view html) {
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    // The order of the three tests drops '<' and '>' themselves along with everything between
    // them.
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    if (c == '>') inTag = false;
  }
  // "&amp;" comes last, so "&amp;lt;" ends as "&lt;": each reference is read once, not twice.
  for (const auto& [reference, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    // The search resumes just past the one character put in, so a replacement is never read again.
    for (std::size_t at = text.find(reference); at != std::string::npos;
         at = text.find(reference, at + 1))
      text.replace(at, std::string_view(reference).size(), character);
  }
  return text;
}

// The title of a page's own text: what its first <h1> stands for.
std::string TitleOf(const std::string& html) {
  const std::size_t open = html.find("<h1>");
  const std::size_t close = html.find("</h1>");
  // Without both tags, or with the first "</h1>" before the first "<h1>", the page has no title of
  // its own and ComposeBook falls back to another.
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  // The offset of 4 skips "<h1>", so "<h1>Pay &amp; hours</h1>" gives "Pay & hours".
  return Unmarked(std::string_view(html).substr(open + 4, close - open - 4));
}

struct Page {
  std::string file;
  std::string title;
  std::string text;                  // its own text, UTF-8 HTML
  std::vector<const Topic*> topics;  // its sections, by number
};

}  // namespace

std::string PageOf(const Topic& topic) {
  // "AFTREK.i01" gives "AFTREK"; a source without '.' such as "overz" is taken whole, as "OVERZ".
  return Upper(topic.source.substr(0, topic.source.find('.')));
}

bool ReadTopicTables(const fs::path& helpFolder, std::vector<Topic>& topics, std::string& error) {
  std::vector<fs::path> tables;
  std::error_code code;
  // Listing errors land in `code` instead of throwing and are reported after the loop.
  for (const auto& entry : fs::directory_iterator(helpFolder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("topics") && name.ends_with(".txt")) tables.push_back(entry.path());
  }
  if (code) {
    error = helpFolder.string() + ": " + code.message();
    return false;
  }
  // Sorting the paths fixes the reading order, so which of two duplicate lines is reported, and
  // where, does not depend on the listing order.
  std::ranges::sort(tables);
  // Each number maps to the first "file:line" that listed it, for the duplicate message.
  std::map<int, std::string> seen;
  for (const fs::path& table : tables) {
    bool ok = false;
    std::istringstream lines(ReadFile(table, ok));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      // The carriage return is dropped so CRLF tables read like LF ones.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.starts_with('#')) continue;
      const std::string where = table.filename().string() + ":" + std::to_string(lineNumber);
      const std::vector<std::string> fields = Split(line, '\t');
      // At most four digits keeps std::stoi within range; 10000 and above are refused here.
      if (fields.size() != 3 || !AllDigits(fields[0]) || fields[0].size() > 4 ||
          fields[1].empty() || fields[2].empty()) {
        error = where + ": not \"number<TAB>source<TAB>subject\"";
        return false;
      }
      const int number = std::stoi(fields[0]);
      // The field is all digits, so only zero (e.g. "0000") reaches this.
      if (number <= 0) {
        error = where + ": topic 0";
        return false;
      }
      if (const auto [at, added] = seen.emplace(number, where); !added) {
        error = where + ": topic " + fields[0] + " is already listed at " + at->second;
        return false;
      }
      // The subject is converted from Windows-1252 to UTF-8 here; the source stays as written.
      topics.push_back({number, fields[1], cp1252::ToUtf8(fields[2]), table.filename().string()});
    }
  }
  // Topics end in number order whatever the order of the tables and lines.
  std::ranges::sort(topics, {}, &Topic::number);
  return true;
}

Explanation SplitExplanation(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
    trimmed.pop_back();
  // A marker counts only at the very end: "[t", four digits and "]" are seven characters, so "Text
  // [t0042]\n" gives {"Text", 42}. Five digits, text after the marker, or no marker returns the
  // text unchanged with topic 0.
  const std::size_t open = trimmed.rfind("[t");
  if (open == std::string::npos || trimmed.size() != open + 7 || trimmed.back() != ']' ||
      !AllDigits(std::string_view(trimmed).substr(open + 2, 4)))
    return {text, 0};
  Explanation explanation{trimmed.substr(0, open), std::stoi(trimmed.substr(open + 2, 4))};
  // White space between the text and its marker is dropped as well.
  while (!explanation.text.empty() &&
         std::isspace(static_cast<unsigned char>(explanation.text.back())))
    explanation.text.pop_back();
  return explanation;
}

bool ReadBookSource(const fs::path& resources, BookSource& source, std::string& error) {
  // The source is reset so nothing from an earlier call remains.
  source = {};
  const fs::path help = resources / "help";
  if (!ReadTopicTables(help, source.topics, error)) return false;
  // Records the first path that cannot be opened and stops the reading through the false answer.
  const auto read = [&error](const fs::path& path, std::string& text) {
    bool ok = false;
    text = ReadFile(path, ok);
    if (!ok) error = path.string() + ": cannot be read";
    return ok;
  };
  std::error_code code;
  // Every entry of top/ is taken as an explanation, keyed by its file name.
  for (const auto& entry : fs::directory_iterator(resources / "top", code))
    if (!read(entry.path(), source.explanations[entry.path().filename().string()])) return false;
  for (const auto& entry : fs::directory_iterator(help / "pages", code)) {
    // Only .html files count, keyed by their stem as written; case is folded later, in
    // ComposeBook.
    if (entry.path().extension() != ".html") continue;
    if (!read(entry.path(), source.pages[entry.path().stem().string()])) return false;
  }
  if (code) {
    error = resources.string() + ": " + code.message();
    return false;
  }
  // Unlike contents.txt, the start page must exist.
  if (!read(help / kStartPage, source.startPage)) return false;
  // Without an order, the pages follow by name.
  bool ordered = false;
  std::istringstream lines(ReadFile(help / "contents.txt", ordered));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and '#' lines are skipped; names are kept as written and checked in ComposeBook.
    if (!line.empty() && !line.starts_with('#')) source.order.push_back(line);
  }
  return true;
}

bool ComposeBook(const BookSource& source, std::map<std::string, std::string>& files,
                 std::string& error) {
  // Nothing enters `files` before the explanation, page and topic checks pass, and the map is
  // cleared again if the shape check refuses it, so it is empty after every failure.
  files.clear();
  // Every explanation that names a topic is listed under that number, with itself as source.
  std::map<std::string, Explanation> explanations;
  for (const auto& [name, text] : source.explanations) {
    Explanation explanation = SplitExplanation(text);
    if (explanation.topic != 0) {
      const auto listed = std::ranges::find(source.topics, explanation.topic, &Topic::number);
      // Together with the check on topics below, this ties both ways: an explanation's marker must
      // name a topic whose source is that same file.
      if (listed == source.topics.end() || listed->source != name) {
        error = name + " names topic " + std::to_string(explanation.topic) +
                (listed == source.topics.end()
                     ? ", which no topic table lists"
                     : ", which " + listed->table + " gives to " + listed->source);
        return false;
      }
    }
    explanations.emplace(name, std::move(explanation));
  }

  std::map<std::string, Page> pages;  // by NAME
  for (const auto& [stem, text] : source.pages) {
    // A page's own text stands in the page's body: it keeps to the page grammar.
    if (std::string why; !IsPageBody(text, why)) {
      error = "pages/" + stem + ".html: " + why;
      return false;
    }
    // Upper-casing the stem lets "overz.html" meet the topic source "OVERZ"; of two stems that
    // differ only in case, emplace keeps the one that sorts first.
    const std::string name = Upper(stem);
    pages.emplace(name, Page{name + ".html", TitleOf(text), text, {}});
  }
  for (const Topic& topic : source.topics) {
    // A source with '.' is an explanation, which must exist and end with this topic's number.
    if (topic.source.find('.') != std::string::npos) {
      const auto explanation = explanations.find(topic.source);
      if (explanation == explanations.end() || explanation->second.topic != topic.number) {
        error = topic.table + ": topic " + std::to_string(topic.number) + " names " + topic.source +
                (explanation == explanations.end() ? ", which is no shipped explanation"
                                                   : ", which does not end with its number");
        return false;
      }
    }
    // operator[] makes a page for a screen that has topics but no own text.
    Page& page = pages[PageOf(topic)];
    page.file = PageOf(topic) + ".html";
    page.topics.push_back(&topic);
  }

  // The contents list the pages in the order of contents.txt, the others after them by name.
  std::vector<std::string> order;
  // Each contents.txt line is upper-cased; names of no page and repeats are dropped.
  for (const std::string& line : source.order)
    if (pages.contains(Upper(line)) && std::ranges::find(order, Upper(line)) == order.end())
      order.push_back(Upper(line));
  // Pages not named in contents.txt follow in map order, that is by name.
  for (const auto& [name, page] : pages)
    if (std::ranges::find(order, name) == order.end()) order.push_back(name);

  files[std::string(kStartPage)] = source.startPage;
  Contents contents;
  for (const std::string& name : order) {
    Page& page = pages.at(name);
    // The title comes from the page's own "<h1>", else from its first topic's subject, else from
    // its name.
    if (page.title.empty()) page.title = page.topics.empty() ? name : page.topics.front()->subject;
    Section& section = contents.emplace_back(Section{page.file, page.title, {}});
    std::string html = PageHead(page.title);
    // A topic named after the screen opens the page at its top.
    for (const Topic* topic : page.topics)
      if (topic->source.find('.') == std::string::npos)
        html += "<a name=\"" + TopicAnchor(topic->number) + "\"></a>\n";
    // A page without its own text gets just a heading made from its title.
    html += page.text.empty() ? "<h1>" + PageText(page.title) + "</h1>\n" : page.text + "\n";
    for (const Topic* topic : page.topics) {
      section.topics.push_back({topic->number, topic->subject});
      // Screen topics have only their anchor at the top and no section of their own.
      if (topic->source.find('.') == std::string::npos) continue;
      // Explanations are kept in Windows-1252 and converted only here, when their text enters the
      // page.
      html += "<h2><a name=\"" + TopicAnchor(topic->number) + "\"></a>" + PageText(topic->subject) +
              "</h2>\n<p>" + PageText(cp1252::ToUtf8(explanations.at(topic->source).text)) +
              "</p>\n";
    }
    files[page.file] = html + std::string(kPageEnd);
  }
  files[std::string(kContentsFile)] = ContentsText(contents);
  files[std::string(kIndexFile)] = IndexText(contents);
  files[std::string(kProjectFile)] = ProjectText(contents);

  // Written as the program reads it, or not at all.
  const ShapeVerdict verdict = CheckShape(BookFiles(files.begin(), files.end()));
  if (!verdict.Accepted()) {
    error = verdict.file.empty() ? verdict.why : verdict.file + ": " + verdict.why;
    files.clear();
    return false;
  }
  return true;
}

bool MakeBook(const fs::path& resources, std::map<std::string, std::string>& files,
              std::string& error) {
  BookSource source;
  // ComposeBook runs only when the source was read whole.
  return ReadBookSource(resources, source, error) && ComposeBook(source, files, error);
}

bool WriteBook(const fs::path& path, const std::map<std::string, std::string>& files,
               std::string& error) {
  const std::string archive = WriteArchive(BookFiles(files.begin(), files.end()));
  // Written as the program's start reads it, or not at all.
  if (const BookVerdict verdict = CheckBook(archive); verdict.state != BookState::kAccepted) {
    error = "the start would refuse the book: " +
            (verdict.shape.file.empty() ? verdict.shape.why
                                        : verdict.shape.file + ": " + verdict.shape.why);
    return false;
  }
  // Truncation replaces any earlier file at the path.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
  out.close();
  // Testing after close also catches a failed open and failed writes or flushes.
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace helpbook
