// A seeded walk over damaged copies of the built help book: a few hundred books made from it by
// changing bytes of its archive, characters and lines of its files, its entries' names, how deep
// its lists and pages nest and how large its pages are. Whatever the check accepts, the viewer
// reads: the library's reader takes the contents as the check read them (every entry a page of
// the book itself, as many as the check counted), its page window lays out every page the change
// touched, each within a bounded memory; every tenth accepted book the viewer itself opens at
// the start page and a topic's section. The seed is fixed (TARVALON_HELP_SEED chooses another); a
// failure names the seed, the book's number and what was done to it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/html/helpdata.h>
#include <wx/html/htmlwin.h>

#include "core/helpbook/ShapeCheck.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/help/BookArchive.h"
#include "ui/factory/HelpBook.h"

namespace {

constexpr std::uint32_t kSeed = 2013;
constexpr int kBooks = 400;
// How far reading one accepted book may lift the process's memory above what it held before,
// the sanitizers' own keep included: far under what a picture or page the viewer would exhaust
// itself on takes (gigabytes).
constexpr long kLargestGrowthKb = 256L << 10;

using Random = std::mt19937;

std::size_t Pick(Random& random, std::size_t count) {
  return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

template <typename T>
const T& PickOf(Random& random, const std::vector<T>& from) {
  return from[Pick(random, from.size())];
}

// --- what is done to a book ----------------------------------------------------------------------

struct Mutation {
  const char* name;
  std::function<std::string(Random&)> make;  // the book's archive
};

const Files& Built() {
  static const Files files = BuiltBook();
  return files;
}

const std::string& BuiltArchive() {
  static const std::string bytes = Zip(Built());
  return bytes;
}

std::vector<std::size_t> PageIndexes(const Files& files) {
  std::vector<std::size_t> pages;
  for (std::size_t i = 0; i < files.size(); ++i)
    if (helpbook::IsPageFile(files[i].first)) pages.push_back(i);
  return pages;
}

// The files zipped as the writer zips them, or stored, in the writer's order or not.
std::string Archive(Files files, Random& random) {
  if (Pick(random, 8) == 0) std::swap(files[Pick(random, files.size())], files[0]);
  return Zip(files, Pick(random, 4) == 0 ? wxZIP_METHOD_STORE : wxZIP_METHOD_DEFLATE);
}

// Lines of a text, each with its end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    lines.push_back(text.substr(at, end + 1 - at));
    at = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

const std::vector<std::string> kCharacters = {
    "<",    ">",    "&",    "\"",       "'",  "#",  ":",
    "/",    "%",    "\\",   "\r",       "\n", "\t", std::string(1, '\0'),
    "\x01", "\xe9", "\xc3", "\xc3\xa9", " ",  "a",  "Z",
    "0",    "-",    "="};
const std::vector<std::string> kSnippets = {
    "<ul>\n",
    "</ul>\n",
    "<b>",
    "</b>",
    "<p>",
    "</p>",
    "<br>",
    "<img src=\"LOGO.png\">",
    "<a href=\"/etc/hostname\">",
    "<a name=\"t1\"></a>",
    "&#111;",
    "&#35;",
    "&nbsp;",
    "&amp;",
    "<param name=\"Local\" value=\"/etc/hostname\">",
    "charset=utf-7",
    "+AC8-",
    "\r\n",
    "Contents file=\n",
    "Index file=inner.zip#zip:p.htm\n",
    "<!-- -->",
    "<LI> <OBJECT "
    "type=\"text/sitemap\"><param name=\"Name\" value=\"X\"><param name=\"Local\" "
    "value=\"index.html\"><param name=\"ID\" value=\"-1\"></OBJECT>\n"};

std::vector<Mutation> Mutations() {
  return {
      {"bytes of the archive changed",
       [](Random& random) {
         std::string bytes = BuiltArchive();
         for (std::size_t n = 1 + Pick(random, 4); n > 0; --n)
           bytes[Pick(random, bytes.size())] ^= static_cast<char>(1 + Pick(random, 255));
         return bytes;
       }},
      {"the archive cut or grown",
       [](Random& random) {
         std::string bytes = BuiltArchive();
         if (Pick(random, 2) == 0) return bytes.substr(0, Pick(random, bytes.size()));
         return bytes.insert(Pick(random, bytes.size()), std::string(1 + Pick(random, 64), 'P'));
       }},
      {"a character of a file changed",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[Pick(random, files.size())].second;
         text.replace(Pick(random, text.size()), 1, PickOf(random, kCharacters));
         return Archive(files, random);
       }},
      {"markup put into a file",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[Pick(random, files.size())].second;
         text.insert(Pick(random, text.size()), PickOf(random, kSnippets));
         return Archive(files, random);
       }},
      {"lines of a file moved",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[Pick(random, files.size())].second;
         std::vector<std::string> lines = Lines(text);
         const std::size_t a = Pick(random, lines.size());
         const std::size_t b = Pick(random, lines.size());
         switch (Pick(random, 3)) {
           case 0:
             std::swap(lines[a], lines[b]);
             break;
           case 1:
             lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(a));
             break;
           default:
             lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(a), lines[b]);
         }
         text = Joined(lines);
         return Archive(files, random);
       }},
      {"a list nested deeper",
       [](Random& random) {
         Files files = Built();
         const std::string list =
             std::string(Pick(random, 2) == 0 ? helpbook::kContentsFile : helpbook::kIndexFile);
         for (auto& [name, text] : files) {
           if (name != list) continue;
           std::vector<std::string> lines = Lines(text);
           std::string& line = lines[Pick(random, lines.size())];
           for (std::size_t depth =
                    PickOf(random, std::vector<std::size_t>{1, 2, 63, 64, 129, 2000});
                depth > 0; --depth)
             line = "<ul>\n" + line + "</ul>\n";
           text = Joined(lines);
         }
         return Archive(files, random);
       }},
      {"a page nested deeper",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[PickOf(random, PageIndexes(files))].second;
         std::vector<std::string> tags;
         for (std::size_t depth = 1 + Pick(random, 10); depth > 0; --depth)
           tags.emplace_back(Pick(random, 2) == 0 ? "b" : "ul");
         std::string nested;
         for (const std::string& tag : tags) nested += "<" + tag + ">";
         nested += "diep";
         for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) nested += "</" + *tag + ">";
         text.insert(text.size() - helpbook::kPageEnd.size(), nested);
         return Archive(files, random);
       }},
      {"a page made larger",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[PickOf(random, PageIndexes(files))].second;
         const std::size_t target =
             PickOf(random, std::vector<std::size_t>{
                                helpbook::kLargestPage - 64, helpbook::kLargestPage,
                                helpbook::kLargestPage + 1, 2 * helpbook::kLargestPage, 1u << 20});
         if (target > text.size() + 7)
           text.insert(text.size() - helpbook::kPageEnd.size(),
                       "<p>" + std::string(target - text.size() - 7, 'w') + "</p>");
         return Archive(files, random);
       }},
      {"an entry renamed, dropped or added",
       [](Random& random) {
         Files files = Built();
         auto& [name, text] = files[Pick(random, files.size())];
         switch (Pick(random, 8)) {
           case 0:
             name = "./" + name;
             break;
           case 1:
             name = "/" + name;
             break;
           case 2:
             name += ".cached";
             break;
           case 3:
             for (char& c : name)
               c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             break;
           case 4:
             name = files[Pick(random, files.size())].first;
             break;
           case 5:
             files.erase(files.begin() + static_cast<std::ptrdiff_t>(Pick(random, files.size())));
             break;
           case 6:
             files.emplace_back("EXTRA.html", ContentOf(Built(), "index.html"));
             break;
           default:
             files.emplace_back("LOGO.png", std::string("\x89PNG\r\n\x1a\n", 8));
         }
         if (Pick(random, 2) == 0) std::sort(files.begin(), files.end());
         return Archive(files, random);
       }},
      // Changes that keep the shape: the walk also reaches books the check accepts.
      {"a letter of a page's text changed",
       [](Random& random) {
         Files files = Built();
         std::string& text = files[PickOf(random, PageIndexes(files))].second;
         for (int tries = 0; tries < 100; ++tries) {
           const std::size_t at = Pick(random, text.size());
           const bool inMarkup = text.rfind('<', at) != std::string::npos &&
                                 (text.rfind('>', at) == std::string::npos ||
                                  text.rfind('>', at) < text.rfind('<', at));
           const bool inReference =
               text.rfind('&', at) != std::string::npos && text.rfind('&', at) + 6 > at;
           if (text[at] < 'a' || text[at] > 'z' || inMarkup || inReference) continue;
           text[at] = static_cast<char>('a' + Pick(random, 26));
           break;
         }
         return Archive(files, random);
       }},
  };
}

// --- what the viewer must do with a book the check accepts ---------------------------------------

// The process's peak memory since the last reset (the kernel's high-water mark).
long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}
long MemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The pages of the book that are not the built book's as they stand there.
std::vector<std::string> ChangedPages(const Files& files) {
  std::vector<std::string> pages;
  for (const auto& [name, content] : files)
    if ((helpbook::IsPageFile(name) || name == helpbook::kStartPage) &&
        ContentOf(Built(), name) != content)
      pages.push_back(name);
  return pages;
}

// What the viewer reads of an accepted book, through the library's reader and its page window:
// the contents as the check read them (every entry a page of the book itself, as many as the
// check counted), and each page the change touched laid out in the window.
class ViewerReader {
 public:
  ViewerReader()
      : frame_(new wxFrame(nullptr, wxID_ANY, "Pagina's", wxPoint(0, 0), wxSize(600, 400))) {
    page_ = new wxHtmlWindow(frame_);
    frame_->Show();
  }
  ~ViewerReader() { frame_->Destroy(); }

  ::testing::AssertionResult Reads(const std::string& bytes, const Files& files) {
    helpbook::Contents contents;
    std::string why;
    if (!helpbook::ReadContents(ContentOf(files, std::string(helpbook::kContentsFile)), contents,
                                why))
      return ::testing::AssertionFailure() << "accepted contents read otherwise: " << why;
    const wxString name = wxString::Format("mutant-%d.htb", ++books_);
    wxMemoryFSHandler::AddFile(name, bytes.data(), bytes.size());
    const wxString book = "memory:" + name + "#zip:";
    wxHtmlHelpData data;
    if (!data.AddBook(book + wxString(std::string(helpbook::kProjectFile))))
      return ::testing::AssertionFailure() << "the reader refused it";
    std::size_t expected = 1;
    for (const helpbook::Section& section : contents) expected += 1 + section.topics.size();
    const wxHtmlHelpDataItems& items = data.GetContentsArray();
    std::size_t entries = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].level == 0) continue;
      ++entries;
      const wxString path = items[i].GetFullPath();
      const std::string page = path.AfterFirst('#').AfterFirst(':').BeforeFirst('#').utf8_string();
      if (!path.StartsWith(book) || !(helpbook::IsPageFile(page) || page == helpbook::kStartPage))
        return ::testing::AssertionFailure() << "an entry outside the book: " << path.utf8_string();
    }
    if (entries != expected)
      return ::testing::AssertionFailure()
             << entries << " entries read, " << expected << " checked";
    for (const std::string& page : ChangedPages(files)) {
      if (!page_->LoadPage(book + wxString(page)) || page_->GetInternalRepresentation() == nullptr)
        return ::testing::AssertionFailure() << "the window shows no " << page;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  wxFrame* frame_;
  wxHtmlWindow* page_ = nullptr;
  int books_ = 0;
};

// The viewer itself as F1 opens it: the start page and a topic's section of the book.
::testing::AssertionResult ViewerOpens(const std::string& path, const Files& files,
                                       Random& random) {
  helpbook::Contents contents;
  std::string why;
  if (!helpbook::ReadContents(ContentOf(files, std::string(helpbook::kContentsFile)), contents,
                              why))
    return ::testing::AssertionFailure() << why;
  std::unique_ptr<HelpBook> book = HelpBook::Open(path);
  if (book == nullptr) return ::testing::AssertionFailure() << "the start refused it";
  if (!book->Show("0") || !book->ShownPage().ends_with("#zip:index.html"))
    return ::testing::AssertionFailure() << "no start page: " << book->ShownPage();
  std::vector<const helpbook::Section*> withTopics;
  for (const helpbook::Section& section : contents)
    if (!section.topics.empty()) withTopics.push_back(&section);
  if (!withTopics.empty()) {
    const helpbook::Section& section = *PickOf(random, withTopics);
    const helpbook::SectionTopic& topic = section.topics[Pick(random, section.topics.size())];
    if (!book->Show(std::to_string(topic.number)) ||
        !book->ShownPage().ends_with("#zip:" + section.file))
      return ::testing::AssertionFailure() << "topic " << topic.number << ": " << book->ShownPage();
  }
  book.reset();
  PumpPending();
  return ::testing::AssertionSuccess();
}

TEST(HelpMutationTest, EveryBookTheCheckAcceptsTheViewerOpens) {
  std::uint32_t seed = kSeed;
  if (const char* given = std::getenv("TARVALON_HELP_SEED"); given != nullptr)
    seed = static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  Random random(seed);
  // The built book opens; the start's handlers are in place for the reader.
  ASSERT_NE(HelpBook::Open(BuiltBookPath()), nullptr);
  const std::vector<Mutation> mutations = Mutations();
  TempFolder folder;
  ViewerReader reader;
  std::map<std::string, int> accepted;
  int acceptedBooks = 0;
  long largestGrowth = 0;
  for (int n = 0; n < kBooks; ++n) {
    const Mutation& mutation = mutations[static_cast<std::size_t>(n) % mutations.size()];
    SCOPED_TRACE("seed " + std::to_string(seed) + ", book " + std::to_string(n) + ": " +
                 mutation.name);
    const std::string bytes = mutation.make(random);
    if (CheckBook(bytes).state != BookState::kAccepted) continue;
    ++accepted[mutation.name];
    const Files files = Unzip(bytes);
    const long before = MemoryKb();
    ResetPeakMemory();
    ASSERT_TRUE(reader.Reads(bytes, files));
    // Every tenth the viewer itself shows.
    if (acceptedBooks++ % 10 == 0) {
      const std::string path = folder.File("boek" + std::to_string(n) + ".htb");
      std::ofstream(path, std::ios::binary) << bytes;
      ASSERT_TRUE(ViewerOpens(path, files, random));
    }
    largestGrowth = std::max(largestGrowth, PeakMemoryKb() - before);
  }
  EXPECT_LT(largestGrowth, kLargestGrowthKb);
  // The walk reaches both sides: books refused and books accepted, not by one kind alone.
  EXPECT_GT(acceptedBooks, kBooks / 20);
  EXPECT_LT(acceptedBooks, kBooks / 2);
  std::string summary;
  for (const auto& [name, count] : accepted) summary += name + ": " + std::to_string(count) + "; ";
  RecordProperty("accepted", summary);
  std::printf(
      "seed %u: %d books, %d accepted (%s); a book's reading grew the memory %ld KB at most\n",
      seed, kBooks, acceptedBooks, summary.c_str(), largestGrowth);
}

}  // namespace
