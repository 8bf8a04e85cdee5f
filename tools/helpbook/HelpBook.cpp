#include "tools/helpbook/HelpBook.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "core/text/Cp1252.h"
#include "core/text/Markup.h"

namespace fs = std::filesystem;

namespace helpbook {

namespace {

std::string ReadFile(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Text for an HTML page, which is UTF-8: markup characters escaped.
std::string HtmlText(std::string_view utf8) { return markup::Escaped(utf8); }

// A parameter value of the contents or the index: plain ASCII, everything else as a numeric
// character reference, so the help controller reads it whatever encoding it assumes.
std::string ParamText(std::string_view utf8) {
  std::string out;
  for (const char32_t ch : cp1252::ToU32(cp1252::FromUtf8(utf8))) {
    if (ch >= 0x20 && ch < 0x7f && ch != '&' && ch != '"' && ch != '<' && ch != '>') {
      out += static_cast<char>(ch);
    } else {
      out += "&#" + std::to_string(static_cast<std::uint32_t>(ch)) + ";";
    }
  }
  return out;
}

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return text;
}

// The title of a page's own text: what its first <h1> holds, tags left out.
std::string TitleOf(const std::string& html) {
  const std::size_t open = html.find("<h1>");
  const std::size_t close = html.find("</h1>");
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  std::string title;
  bool inTag = false;
  for (const char c : html.substr(open + 4, close - open - 4)) {
    if (c == '<') inTag = true;
    if (!inTag) title += c;
    if (c == '>') inTag = false;
  }
  return title;
}

std::string SitemapEntry(std::string_view name, std::string_view local, int id) {
  std::string entry = "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" +
                      ParamText(name) + "\"><param name=\"Local\" value=\"" + std::string(local) +
                      "\">";
  // Every entry names its ID: the help controller keeps the last one it read for an entry
  // without, so a page after a topic would open as that topic.
  entry += "<param name=\"ID\" value=\"" + std::to_string(id > 0 ? id : -1) + "\">";
  return entry + "</OBJECT>\n";
}

constexpr char kHead[] =
    "<html>\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";

struct Page {
  std::string name;
  std::string title;
  std::string text;                  // its own text, UTF-8 HTML
  std::vector<const Topic*> topics;  // its sections, by number
};

}  // namespace

std::string PageOf(const Topic& topic) {
  return Upper(topic.source.substr(0, topic.source.find('.')));
}

bool ReadTopicTables(const fs::path& helpFolder, std::vector<Topic>& topics, std::string& error) {
  std::vector<fs::path> tables;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(helpFolder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("topics") && name.ends_with(".txt")) tables.push_back(entry.path());
  }
  if (code) {
    error = helpFolder.string() + ": " + code.message();
    return false;
  }
  std::ranges::sort(tables);
  std::map<int, std::string> seen;
  for (const fs::path& table : tables) {
    bool ok = false;
    std::istringstream lines(ReadFile(table, ok));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.starts_with('#')) continue;
      const std::string where = table.filename().string() + ":" + std::to_string(lineNumber);
      const std::vector<std::string> fields = Split(line, '\t');
      if (fields.size() != 3 || !AllDigits(fields[0]) || fields[0].size() > 4 ||
          fields[1].empty() || fields[2].empty()) {
        error = where + ": not \"number<TAB>source<TAB>subject\"";
        return false;
      }
      const int number = std::stoi(fields[0]);
      if (number <= 0) {
        error = where + ": topic 0";
        return false;
      }
      if (const auto [at, added] = seen.emplace(number, where); !added) {
        error = where + ": topic " + fields[0] + " is already listed at " + at->second;
        return false;
      }
      topics.push_back({number, fields[1], cp1252::ToUtf8(fields[2]), table.filename().string()});
    }
  }
  std::ranges::sort(topics, {}, &Topic::number);
  return true;
}

Explanation SplitExplanation(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
    trimmed.pop_back();
  const std::size_t open = trimmed.rfind("[t");
  if (open == std::string::npos || trimmed.size() != open + 7 || trimmed.back() != ']' ||
      !AllDigits(std::string_view(trimmed).substr(open + 2, 4)))
    return {text, 0};
  Explanation explanation{trimmed.substr(0, open), std::stoi(trimmed.substr(open + 2, 4))};
  while (!explanation.text.empty() &&
         std::isspace(static_cast<unsigned char>(explanation.text.back())))
    explanation.text.pop_back();
  return explanation;
}

bool MakeBook(const fs::path& resources, std::map<std::string, std::string>& files,
              std::string& error) {
  const fs::path help = resources / "help";
  std::vector<Topic> topics;
  if (!ReadTopicTables(help, topics, error)) return false;

  // Every explanation that names a topic is listed under that number, with itself as source.
  std::map<std::string, Explanation> explanations;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(resources / "top", code)) {
    bool ok = false;
    const std::string name = entry.path().filename().string();
    Explanation explanation = SplitExplanation(ReadFile(entry.path(), ok));
    if (!ok) {
      error = entry.path().string() + ": cannot be read";
      return false;
    }
    if (explanation.topic != 0) {
      const auto listed = std::ranges::find(topics, explanation.topic, &Topic::number);
      if (listed == topics.end() || listed->source != name) {
        error =
            name + " names topic " + std::to_string(explanation.topic) +
            (listed == topics.end() ? ", which no topic table lists"
                                    : ", which " + listed->table + " gives to " + listed->source);
        return false;
      }
    }
    explanations.emplace(name, std::move(explanation));
  }

  std::map<std::string, Page> pages;
  for (const auto& entry : fs::directory_iterator(help / "pages", code)) {
    if (entry.path().extension() != ".html") continue;
    bool ok = false;
    Page page{Upper(entry.path().stem().string()), {}, ReadFile(entry.path(), ok), {}};
    if (!ok) {
      error = entry.path().string() + ": cannot be read";
      return false;
    }
    page.title = TitleOf(page.text);
    pages.emplace(page.name, std::move(page));
  }
  for (const Topic& topic : topics) {
    if (topic.source.find('.') != std::string::npos) {
      const auto explanation = explanations.find(topic.source);
      if (explanation == explanations.end() || explanation->second.topic != topic.number) {
        error = topic.table + ": topic " + std::to_string(topic.number) + " names " + topic.source +
                (explanation == explanations.end() ? ", which is no shipped explanation"
                                                   : ", which does not end with its number");
        return false;
      }
    }
    Page& page = pages[PageOf(topic)];
    page.name = PageOf(topic);
    page.topics.push_back(&topic);
  }

  // The contents list the pages in the order of contents.txt, the others after them by name.
  std::vector<std::string> order;
  bool ok = false;
  std::istringstream listed(ReadFile(help / "contents.txt", ok));
  for (std::string line; std::getline(listed, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && !line.starts_with('#') && pages.contains(Upper(line)) &&
        std::ranges::find(order, Upper(line)) == order.end())
      order.push_back(Upper(line));
  }
  for (const auto& [name, page] : pages)
    if (std::ranges::find(order, name) == order.end()) order.push_back(name);

  bool startOk = false;
  files[kStartPage] = ReadFile(help / kStartPage, startOk);
  if (!startOk) {
    error = (help / kStartPage).string() + ": cannot be read";
    return false;
  }
  std::string contents =
      std::string(kHead) + "</head>\n<body>\n<ul>\n" + SitemapEntry("Tarvalon 2013", kStartPage, 0);
  std::vector<std::pair<std::string, std::string>> index;  // name, link
  std::string fileList = std::string(kStartPage) + "\n";
  for (const std::string& name : order) {
    Page& page = pages.at(name);
    if (page.title.empty()) page.title = page.topics.empty() ? name : page.topics.front()->subject;
    const std::string file = name + ".html";
    std::string html =
        std::string(kHead) + "<title>" + HtmlText(page.title) + "</title></head>\n<body>\n";
    // A topic named after the screen opens the page at its top.
    for (const Topic* topic : page.topics)
      if (topic->source.find('.') == std::string::npos)
        html += "<a name=\"t" + std::to_string(topic->number) + "\"></a>\n";
    html += page.text.empty() ? "<h1>" + HtmlText(page.title) + "</h1>\n" : page.text + "\n";
    contents += SitemapEntry(page.title, file, 0) + "<ul>\n";
    index.emplace_back(page.title, file);
    for (const Topic* topic : page.topics) {
      const std::string anchor = "t" + std::to_string(topic->number);
      contents += SitemapEntry(topic->subject, file + "#" + anchor, topic->number);
      index.emplace_back(topic->subject, file + "#" + anchor);
      if (topic->source.find('.') == std::string::npos) continue;
      html += "<h2><a name=\"" + anchor + "\"></a>" + HtmlText(topic->subject) + "</h2>\n<p>" +
              HtmlText(cp1252::ToUtf8(explanations.at(topic->source).text)) + "</p>\n";
    }
    contents += "</ul>\n";
    files[file] = html + "</body>\n</html>\n";
    fileList += file + "\n";
  }
  files[kContentsFile] = contents + "</ul>\n</body>\n</html>\n";

  std::ranges::stable_sort(index, [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(),
                                        b.first.end(), [](char x, char y) {
                                          return std::tolower(static_cast<unsigned char>(x)) <
                                                 std::tolower(static_cast<unsigned char>(y));
                                        });
  });
  std::string indexText = std::string(kHead) + "</head>\n<body>\n<ul>\n";
  for (const auto& [name, link] : index) indexText += SitemapEntry(name, link, 0);
  files[kIndexFile] = indexText + "</ul>\n</body>\n</html>\n";

  files[kProjectFile] = std::string("[OPTIONS]\n") + "Compatibility=1.1 or later\n" +
                        "Contents file=" + kContentsFile + "\n" + "Index file=" + kIndexFile +
                        "\n" + "Default topic=" + kStartPage + "\n" + "Title=Tarvalon 2013\n" +
                        "Language=0x413 Dutch (Netherlands)\n\n[FILES]\n" + fileList;
  return true;
}

bool WriteBook(const fs::path& path, const std::map<std::string, std::string>& files) {
  wxFFileOutputStream file(path.string(), "wb");
  if (!file.IsOk()) return false;
  wxZipOutputStream zip(file);
  for (const auto& [name, text] : files) {
    if (!zip.PutNextEntry(wxString::FromUTF8(name))) return false;
    zip.Write(text.data(), text.size());
    if (!zip.IsOk()) return false;
  }
  return zip.Close() && file.Close();
}

}  // namespace helpbook
