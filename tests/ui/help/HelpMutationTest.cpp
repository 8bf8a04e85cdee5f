// A seeded walk over damaged copies of the built help book: several hundred books made from it by
// changing bytes of its archive, characters and lines of its files, its entries' names, how deep
// its lists and pages nest and how large its pages are, and its archive's structure: a local
// header against its record (names, sizes, methods, sums), a record against its local header
// (offsets onto another entry's, comments, extra fields), both (stored, data descriptors, zip64
// fields), bytes no entry covers (before, between, hidden entries, after), a second directory
// behind a zip64 locator, the end record, an entry deflated otherwise. Each is refused at the
// start or read by the viewer exactly as the check read it: the toolkit's own zip reader finds
// those files and no other in the archive, the viewer's file system serves those bytes, the
// library's reader takes the contents as the check read them (every entry a page of the book
// itself, as many as the check counted), its page window lays out every page the change touched,
// each within a bounded memory; every tenth accepted book the viewer itself opens at the start
// page and a topic's section. The seed is fixed (TARVALON_HELP_SEED chooses another); a failure
// names the seed, the book's number and what was done to it.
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
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/html/helpdata.h>
#include <wx/html/htmlwin.h>

#include "core/helpbook/BookCheck.h"
#include "core/helpbook/ShapeCheck.h"
#include "tests/core/helpbook/ZipLayout.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/help/BookArchive.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/HelpFiles.h"

namespace {

constexpr std::uint32_t kSeed = 2013;
constexpr int kBooks = 600;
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

// The files zipped as the writer zips them, in the writer's order or not.
std::string Archive(Files files, Random& random) {
  if (Pick(random, 8) == 0) std::swap(files[Pick(random, files.size())], files[0]);
  return Zip(files);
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

// --- the archive's structure ---------------------------------------------------------------------

using ziptest::Entry;
using ziptest::Header;
using ziptest::Layout;

const Layout& BuiltLayout() {
  static const Layout layout = ziptest::WritersLayout(Built());
  return layout;
}

// Another value near the one given, or one a reader takes for a sign.
std::uint32_t Near(Random& random, std::uint32_t value) {
  std::uint32_t near = value;
  switch (Pick(random, 4)) {
    case 0:
      near = value - 1;
      break;
    case 1:
      near = value + static_cast<std::uint32_t>(Pick(random, 1 << 16));
      break;
    case 2:
      near = PickOf(random, std::vector<std::uint32_t>{0, 0xffff, 0xffffffff, 1'500'000'000});
      break;
    default:
      break;
  }
  return near != value ? near : value + 1;
}

// One field of a header changed.
void ChangeHeader(Random& random, Header& header, const Layout& layout) {
  switch (Pick(random, 10)) {
    case 0:
      header.name[Pick(random, header.name.size())] = PickOf(random, kCharacters)[0];
      break;
    case 1:
      header.name = layout.entries[Pick(random, layout.entries.size())].record.name;
      break;
    case 2:
      header.method = PickOf(random, std::vector<std::uint16_t>{0, 1, 9, 12, 14, 99});
      break;
    case 3:
      header.flags = static_cast<std::uint16_t>(1 << Pick(random, 16));
      break;
    case 4:
      header.checksum = Near(random, header.checksum);
      break;
    case 5:
      header.packedSize = Near(random, header.packedSize);
      break;
    case 6:
      header.size = Near(random, header.size);
      break;
    case 7:
      header.date = static_cast<std::uint16_t>(Pick(random, 1 << 16));
      break;
    case 8:
      header.versionNeeded = PickOf(random, std::vector<std::uint16_t>{10, 45, 63});
      break;
    default:
      // A zip64 extra field with the sizes, or a timestamp.
      header.extra = Pick(random, 2) == 0
                         ? std::string("\x01\x00\x10\x00", 4) + ziptest::Le(header.size, 8) +
                               ziptest::Le(header.packedSize, 8)
                         : std::string("UT\x05\x00\x01\x00\x00\x00\x00", 9);
  }
}

// The bytes of a local header and data of an entry the directory does not list.
std::string HiddenEntry(Random& random) {
  Layout hidden;
  hidden.entries.push_back(PickOf(random, BuiltLayout().entries));
  const std::string bytes = hidden.Bytes();
  return bytes.substr(0, ziptest::Get32(bytes, ziptest::EndRecordAt(bytes) + 16));
}

std::vector<Mutation> StructuralMutations() {
  return {
      {"a local header otherwise than its record",
       [](Random& random) {
         Layout layout = BuiltLayout();
         ChangeHeader(random, layout.entries[Pick(random, layout.entries.size())].local, layout);
         return layout.Bytes();
       }},
      {"a record otherwise than its local header",
       [](Random& random) {
         Layout layout = BuiltLayout();
         Entry& entry = layout.entries[Pick(random, layout.entries.size())];
         switch (Pick(random, 6)) {
           case 0:  // onto another entry's local header, or into one
             entry.offset = static_cast<std::uint32_t>(Pick(random, 1 << 15));
             break;
           case 1:
             entry.comment = PickOf(random, kSnippets);
             break;
           case 2:
             entry.versionMadeBy = 0x031e;
             break;
           case 3:
             entry.externalAttributes = 0x81a40000;
             break;
           default:
             ChangeHeader(random, entry.record, layout);
         }
         return layout.Bytes();
       }},
      {"both headers otherwise",
       [](Random& random) {
         Layout layout = BuiltLayout();
         const std::size_t at = Pick(random, layout.entries.size());
         Entry& entry = layout.entries[at];
         switch (Pick(random, 4)) {
           case 0:
             ziptest::Store(entry, Built()[at].second);
             break;
           case 1:
             ziptest::SumsAfterTheData(entry);
             if (Pick(random, 2) == 0) entry.after = entry.after.substr(4);  // no signature
             break;
           case 2:
             ChangeHeader(random, entry.local, layout);
             entry.record = entry.local;
             break;
           default:
             // The sizes as zip64 writes them: in an extra field, the headers' fields all ones.
             for (Header* header : {&entry.local, &entry.record}) {
               header->extra = std::string("\x01\x00\x10\x00", 4) + ziptest::Le(header->size, 8) +
                               ziptest::Le(header->packedSize, 8);
               header->size = header->packedSize = 0xffffffff;
             }
         }
         return layout.Bytes();
       }},
      {"bytes no entry covers",
       [](Random& random) {
         Layout layout = BuiltLayout();
         Entry& entry = layout.entries[Pick(random, layout.entries.size())];
         const std::string bytes =
             Pick(random, 2) == 0 ? HiddenEntry(random) : std::string(1 + Pick(random, 64), 'P');
         switch (Pick(random, 6)) {
           case 0:
             layout.before = bytes;
             break;
           case 1: {  // as a self-extracting archive's stub: the offsets do not count it
             layout.before = bytes;
             std::uint32_t offset = 0;
             for (Entry& each : layout.entries) {
               each.offset = offset;
               offset += static_cast<std::uint32_t>(30 + each.local.name.size() + each.data.size());
             }
             break;
           }
           case 2:
             entry.after = bytes;
             break;
           case 3: {
             Entry hidden = entry;
             hidden.listed = false;
             layout.entries.insert(layout.entries.begin() + Pick(random, layout.entries.size()),
                                   hidden);
             break;
           }
           case 4:
             layout.comment = bytes.substr(0, 0xffff);
             break;
           default:
             layout.after = bytes;
         }
         return layout.Bytes();
       }},
      {"a second directory behind a zip64 locator",
       [](Random& random) {
         Files hidden = Built();
         std::string& text = hidden[Pick(random, hidden.size())].second;
         text.insert(Pick(random, text.size()), PickOf(random, kSnippets));
         std::string bytes = WithHiddenArchive(Zip(Built()), Zip(hidden));
         if (Pick(random, 3) == 0) {
           // The locator's signature undone: the same bytes, a comment of the last record.
           bytes[bytes.size() - 22 - 20 + 3] = 0x08;
         }
         return bytes;
       }},
      {"the end record otherwise",
       [](Random& random) {
         std::string bytes = Zip(Built());
         const std::size_t end = ziptest::EndRecordAt(bytes);
         const std::size_t field = PickOf(random, std::vector<std::size_t>{4, 6, 8, 10, 12, 16});
         if (field >= 12)
           ziptest::Put32(bytes, end + field, Near(random, ziptest::Get32(bytes, end + field)));
         else
           ziptest::Put16(
               bytes, end + field,
               static_cast<std::uint16_t>(Near(random, ziptest::Get16(bytes, end + field))));
         return bytes;
       }},
      // The layout kept, the data another deflate stream of the same bytes: the check accepts it.
      {"an entry deflated otherwise",
       [](Random& random) {
         Layout layout = BuiltLayout();
         const std::size_t at = Pick(random, layout.entries.size());
         Entry& entry = layout.entries[at];
         entry.data = ziptest::Deflated(Built()[at].second, static_cast<int>(Pick(random, 9)));
         entry.local.packedSize = entry.record.packedSize =
             static_cast<std::uint32_t>(entry.data.size());
         return layout.Bytes();
       }},
  };
}

std::vector<Mutation> Mutations() {
  std::vector<Mutation> mutations = StructuralMutations();
  std::vector<Mutation> ofTheFiles = {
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
  mutations.insert(mutations.end(), ofTheFiles.begin(), ofTheFiles.end());
  return mutations;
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

// The bytes the library's file system gives for an address, or none when it gives no file.
std::optional<std::string> Served(const std::string& address) {
  wxFileSystem files;
  const std::unique_ptr<wxFSFile> file(files.OpenFile(wxString::FromUTF8(address)));
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char block[4096];
  while (file->GetStream()->Read(block, sizeof block).LastRead() > 0)
    bytes.append(block, file->GetStream()->LastRead());
  return bytes;
}

// What the viewer reads of an accepted book, through the files the start hands it, the library's
// reader and its page window: the files as the check read them, and no others, as the toolkit's
// own zip reader finds them as well; the contents as the check read them (every entry a page of
// the book itself, as many as the check counted); each page the change touched laid out in the
// window.
class ViewerReader {
 public:
  ViewerReader()
      : frame_(new wxFrame(nullptr, wxID_ANY, "Pagina's", wxPoint(0, 0), wxSize(600, 400))) {
    page_ = new wxHtmlWindow(frame_);
    frame_->Show();
  }
  ~ViewerReader() { frame_->Destroy(); }

  ::testing::AssertionResult Reads(const std::string& bytes, const Files& checked) {
    // Another reader of the archive finds the same files: there is no other book in it.
    if (const Files read = ToolkitUnzip(bytes); read != checked)
      return ::testing::AssertionFailure() << "the toolkit's reader finds " << read.size()
                                           << " files, the check " << checked.size();
    helpbook::Contents contents;
    std::string why;
    if (!helpbook::ReadContents(ContentOf(checked, std::string(helpbook::kContentsFile)), contents,
                                why))
      return ::testing::AssertionFailure() << "accepted contents read otherwise: " << why;
    const std::shared_ptr<const HelpFiles> served = HelpFiles::Serve(checked);
    for (const auto& [name, content] : checked)
      if (Served(served->Address(name)) != content)
        return ::testing::AssertionFailure() << name << " is served otherwise than checked";
    wxHtmlHelpData data;
    if (!data.AddBook(wxString::FromUTF8(served->Address(std::string(helpbook::kProjectFile)))))
      return ::testing::AssertionFailure() << "the reader refused it";
    std::size_t expected = 1;
    for (const helpbook::Section& section : contents) expected += 1 + section.topics.size();
    const wxHtmlHelpDataItems& items = data.GetContentsArray();
    std::size_t entries = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].level == 0) continue;
      ++entries;
      const std::string path = items[i].GetFullPath().utf8_string();
      const std::string page = path.substr(0, path.find('#'));
      if (!Served(page) || !page.starts_with(served->Address("")))
        return ::testing::AssertionFailure() << "an entry outside the book: " << path;
    }
    if (entries != expected)
      return ::testing::AssertionFailure()
             << entries << " entries read, " << expected << " checked";
    for (const std::string& page : ChangedPages(checked)) {
      if (!page_->LoadPage(wxString::FromUTF8(served->Address(page))) ||
          page_->GetInternalRepresentation() == nullptr)
        return ::testing::AssertionFailure() << "the window shows no " << page;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  wxFrame* frame_;
  wxHtmlWindow* page_ = nullptr;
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
  if (!book->Show("0") || !book->ShownPage().ends_with(":index.html"))
    return ::testing::AssertionFailure() << "no start page: " << book->ShownPage();
  std::vector<const helpbook::Section*> withTopics;
  for (const helpbook::Section& section : contents)
    if (!section.topics.empty()) withTopics.push_back(&section);
  if (!withTopics.empty()) {
    const helpbook::Section& section = *PickOf(random, withTopics);
    const helpbook::SectionTopic& topic = section.topics[Pick(random, section.topics.size())];
    if (!book->Show(std::to_string(topic.number)) ||
        !book->ShownPage().ends_with(":" + section.file))
      return ::testing::AssertionFailure() << "topic " << topic.number << ": " << book->ShownPage();
  }
  book.reset();
  PumpPending();
  return ::testing::AssertionSuccess();
}

TEST(HelpMutationTest, EveryBookTheCheckAcceptsTheViewerReadsAsTheCheckReadIt) {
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
    helpbook::BookVerdict verdict = helpbook::CheckBook(bytes);
    if (verdict.state != helpbook::BookState::kAccepted) continue;
    ++accepted[mutation.name];
    const Files files = std::move(verdict.files);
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
  // The walk reaches both sides: books refused and books accepted, not by one kind alone, the
  // archive's structure changed among them.
  EXPECT_GT(acceptedBooks, kBooks / 20);
  EXPECT_LT(acceptedBooks, kBooks / 2);
  EXPECT_GT(accepted["an entry deflated otherwise"], 0);
  std::string summary;
  for (const auto& [name, count] : accepted) summary += name + ": " + std::to_string(count) + "; ";
  RecordProperty("accepted", summary);
  std::printf(
      "seed %u: %d books, %d accepted (%s); a book's reading grew the memory %ld KB at most\n",
      seed, kBooks, acceptedBooks, summary.c_str(), largestGrowth);
}

}  // namespace
