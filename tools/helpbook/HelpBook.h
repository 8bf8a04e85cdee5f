#pragma once
// The help book: an HTML help book in a zip archive (".htb"), the form wx's HTML help controller
// reads after wxFileSystem::AddHandler(new wxArchiveFSHandler). Made at build time from the
// installation data:
//   help/topics*.txt     the topic tables: number, a tab, the source, a tab, the subject
//                        (Windows-1252). The source is an explanation ("AFTREK.i01", whose text
//                        ends with "[tNNNN]" naming the topic) or a screen's name (the topic opens
//                        that screen's page).
//   help/pages/NAME.html a page's own text (UTF-8 HTML, opening with "<h1>title</h1>"): what the
//                        screen asks, where a taxpayer finds each figure, the limits of the year
//   help/contents.txt    the order of the pages in the contents, one name a line
//   help/index.html      the start page
//   top/                 the explanations, whose texts become the sections of their topics
// The book holds one page per screen ("NAME.html"), a section per topic ("<a name="tNNNN">"),
// the contents ("tarvalon.hhc", each topic an entry with its number as the ID parameter, so
// Display(number) opens its section), the index ("tarvalon.hhk") and the project
// ("tarvalon.hhp").
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace helpbook {

struct Topic {
  int number = 0;
  std::string source;   // an explanation ("LOON.i01") or a screen ("OVERZ")
  std::string subject;  // UTF-8
  std::string table;    // the file that lists it, for messages
};

// The page a topic's section is on: the screen part of its source.
std::string PageOf(const Topic& topic);

// Every topics*.txt of the folder, sorted by number. A line that is not "number<TAB>source<TAB>
// subject", or a number listed twice, is an error (the answer is false and `error` says where).
[[nodiscard]] bool ReadTopicTables(const std::filesystem::path& helpFolder,
                                   std::vector<Topic>& topics, std::string& error);

// The explanation's text without its closing "[tNNNN]", and that number (0 without one).
struct Explanation {
  std::string text;  // Windows-1252, as shipped
  int topic = 0;
};
Explanation SplitExplanation(const std::string& text);

// The files of the book by name (UTF-8 text), from the resources' source folder. False, with the
// reason, when a topic's explanation is missing, names another topic, or a page cannot be read.
[[nodiscard]] bool MakeBook(const std::filesystem::path& resources,
                            std::map<std::string, std::string>& files, std::string& error);

// Writes the files as the book's zip archive; false when it cannot.
[[nodiscard]] bool WriteBook(const std::filesystem::path& path,
                             const std::map<std::string, std::string>& files);

// The names the book gives its fixed files.
inline constexpr char kProjectFile[] = "tarvalon.hhp";
inline constexpr char kContentsFile[] = "tarvalon.hhc";
inline constexpr char kIndexFile[] = "tarvalon.hhk";
inline constexpr char kStartPage[] = "index.html";

}  // namespace helpbook
