#pragma once
// The help book: an HTML help book in a zip archive (".htb") laid out as core/helpbook/
// BookArchive.h says, which the program's start checks whole before its help viewer reads the
// files. Made at build time from the installation data:
//   help/topics*.txt     the topic tables: number, a tab, the source, a tab, the subject
//                        (Windows-1252). The source is an explanation ("AFTREK.i01", whose text
//                        ends with "[tNNNN]" naming the topic) or a screen's name (the topic opens
//                        that screen's page).
//   help/pages/NAME.html a page's own text (UTF-8 HTML of the page grammar, opening with
//                        "<h1>title</h1>"): what the screen asks, where a taxpayer finds each
//                        figure, the limits of the year
//   help/contents.txt    the order of the pages in the contents, one name a line
//   help/index.html      the start page (a whole page of the page grammar)
//   top/                 the explanations, whose texts become the sections of their topics
// The book holds one page per screen ("NAME.html"), a section per topic ("<a name="tNNNN">"),
// the contents ("tarvalon.hhc", each topic an entry with its number as the ID parameter, so
// Display(number) opens its section), the index ("tarvalon.hhk") and the project
// ("tarvalon.hhp"), in the shape and within the bounds of core/helpbook/BookShape.h: a book the
// writer would write otherwise it refuses to write, so the program accepts every book it writes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/helpbook/BookShape.h"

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

// What a book is made from, as the resources' source folder holds it.
struct BookSource {
  std::vector<Topic> topics;                        // sorted by number
  std::map<std::string, std::string> explanations;  // by file name ("AFTREK.i01"), as shipped
  std::map<std::string, std::string> pages;         // a page's own text by its file's stem
  std::vector<std::string> order;                   // the lines of contents.txt
  std::string startPage;                            // help/index.html
};

// The source from the resources' source folder; false, with the reason, when a part cannot be
// read or a topic table is not well formed.
[[nodiscard]] bool ReadBookSource(const std::filesystem::path& resources, BookSource& source,
                                  std::string& error);
// The files of the book by name. False, with the reason, when a topic's explanation is missing
// or names another topic, or the book would leave its shape (a page's text outside the page
// grammar, a name, a size or a count beyond the bounds).
[[nodiscard]] bool ComposeBook(const BookSource& source, std::map<std::string, std::string>& files,
                               std::string& error);
// ReadBookSource, then ComposeBook.
[[nodiscard]] bool MakeBook(const std::filesystem::path& resources,
                            std::map<std::string, std::string>& files, std::string& error);

// Writes the files as the book's archive (core/helpbook/BookArchive.h) once the program's start
// check (core/helpbook/BookCheck.h) accepts it; false, with the reason, when it does not or the
// file cannot be written.
[[nodiscard]] bool WriteBook(const std::filesystem::path& path,
                             const std::map<std::string, std::string>& files, std::string& error);

}  // namespace helpbook
