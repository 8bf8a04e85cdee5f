// The help book as the program's help controller reads it: wxHtmlHelpData over the files the
// start's check read, served from memory as the factory serves them. Every help topic named
// anywhere in the installation --
// a screen's or an element's "tNNNN", an explanation's or a message's "[tNNNN]", read from the
// built archives -- and every topic of the topic tables is an ID of the contents that opens a page
// of the book holding that topic's section; every screen has a page of its own. The builder
// refuses a book whose topics do not add up.
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/html/helpdata.h>
#include <wx/init.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "core/data/FileVersion.h"
#include "core/data/RepositorySet.h"
#include "core/helpbook/BookCheck.h"
#include "formengine/script/ScriptGrammarTables.h"
#include "formengine/script/ScriptLexer.h"
#include "tools/helpbook/HelpBook.h"
#include "ui/factory/HelpFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = TARVALON_RESOURCE_DIR;
const fs::path kBook = kResources / "xr2013.htb";

// wx without an application, once for the test program.
class WxEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    initializer_ = std::make_unique<wxInitializer>();
    ASSERT_TRUE(initializer_->IsOk());
    wxLog::SetActiveTarget(new wxLogStderr);  // no message boxes in a test
  }
  void TearDown() override { initializer_.reset(); }

 private:
  std::unique_ptr<wxInitializer> initializer_;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The book's files as the start checks and serves them, from the book's file or the given bytes.
std::shared_ptr<const HelpFiles> Served(const std::string& archive) {
  helpbook::BookVerdict verdict = helpbook::CheckBook(archive);
  EXPECT_EQ(verdict.state, helpbook::BookState::kAccepted)
      << verdict.shape.file << ": " << verdict.shape.why;
  return HelpFiles::Serve(std::move(verdict.files));
}
std::shared_ptr<const HelpFiles> Served(const fs::path& book) {
  std::string bytes;
  EXPECT_TRUE(helpbook::ReadBookFile(book.string(), bytes)) << book;
  return Served(bytes);
}

// The text of a file of the book (a location as the help data gives it, the anchor left out).
std::string BookFile(const wxString& location) {
  wxFileSystem files;
  const std::unique_ptr<wxFSFile> file(files.OpenFile(location.BeforeFirst('#')));
  if (!file) return {};
  wxInputStream* in = file->GetStream();
  std::string text;
  char buffer[4096];
  while (in->CanRead()) {
    in->Read(buffer, sizeof buffer);
    text.append(buffer, in->LastRead());
    if (in->LastRead() == 0) break;
  }
  return text;
}

// The page that opens for a topic holds the topic's section.
::testing::AssertionResult OpensItsSection(wxHtmlHelpData& book, int topic) {
  const wxString location = book.FindPageById(topic);
  if (location.empty()) return ::testing::AssertionFailure() << "topic " << topic << " has no ID";
  const std::string anchor = "t" + std::to_string(topic);
  if (Utf8(location.AfterLast('#')) != anchor)
    return ::testing::AssertionFailure() << "topic " << topic << " opens " << Utf8(location);
  if (BookFile(location).find("<a name=\"" + anchor + "\">") == std::string::npos)
    return ::testing::AssertionFailure() << Utf8(location) << " has no section " << anchor;
  return ::testing::AssertionSuccess();
}

// The built archives of the installation, by key.
const RepositorySet& Archives() {
  static const std::unique_ptr<RepositorySet> archives = [] {
    auto set = std::make_unique<RepositorySet>();
    const FixedDataFileContext folder("XR", 2013, kResources.string() + "/");
    for (const char* key : {"SCR", "TOP", "MLD"})
      EXPECT_TRUE(set->OpenFromTable(key, folder)) << key;
    return set;
  }();
  return *archives;
}

// Every entry of an archive: name, content.
std::map<std::string, std::string> Entries(std::string_view key) {
  std::map<std::string, std::string> entries;
  CArchiveRepos* archive = Archives().ArchiveByKey(key);
  EXPECT_NE(archive, nullptr) << key;
  for (std::size_t n = 0; archive != nullptr && n < archive->Count(); ++n) {
    const RepositoryEntry* row = archive->GetIndexEntry(n);
    if (row == nullptr || row->IsFree()) continue;
    entries[row->name] = archive->EntryContent(row->name).value_or("");
  }
  return entries;
}

// The "tNNNN" tokens of a form script, as the program's scanner reads it (in both modes, so that
// no named text hides one).
std::set<int> ScriptTopics(const std::string& text) {
  std::set<int> topics;
  for (const bool screenReader : {false, true}) {
    ScriptLexer lexer;
    lexer.SetScreenReaderMode(screenReader);
    lexer.Reset(text);
    for (int token = lexer.NextToken(); token > 0; token = lexer.NextToken())
      if (token == script_token::TNUMBER)
        topics.insert(static_cast<int>(std::get<std::int64_t>(lexer.TokenValue())));
  }
  return topics;
}

// Every "[tNNNN]" of a text.
std::set<int> BracketTopics(const std::string& text) {
  std::set<int> topics;
  static const std::regex topic(R"(\[t([0-9]{4})\])");
  for (std::sregex_iterator it(text.begin(), text.end(), topic), end; it != end; ++it)
    topics.insert(std::stoi((*it)[1]));
  return topics;
}

class HelpBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(book_.AddBook(wxString::FromUTF8(files_->Address(helpbook::kProjectFile))))
        << kBook;
  }
  const std::shared_ptr<const HelpFiles> files_ = Served(kBook);
  wxHtmlHelpData book_;
};

TEST_F(HelpBookTest, OpensWithItsContentsAndIndex) {
  ASSERT_EQ(book_.GetBookRecArray().size(), 1u);
  EXPECT_EQ(Utf8(book_.GetBookRecArray()[0].GetTitle()), "Tarvalon 2013");
  const wxHtmlHelpDataItems& contents = book_.GetContentsArray();
  ASSERT_GT(contents.size(), 30u);
  EXPECT_GT(book_.GetIndexArray().size(), 30u);
  // Every entry of the contents opens a page of the book; a name keeps its accents.
  bool accented = false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(Utf8(contents[i].name));
    EXPECT_FALSE(BookFile(contents[i].GetFullPath()).empty()) << Utf8(contents[i].GetFullPath());
    accented = accented || Utf8(contents[i].name) == "Compensatieregeling Belgi\xc3\xab";
  }
  EXPECT_TRUE(accented);
}

// The numbers are read from what the program reads: the screens archive (the scripts' "tNNNN",
// through the program's scanner), the explanations and the messages ("[tNNNN]").
TEST_F(HelpBookTest, EveryHelpTopicOfTheInstallationOpensItsSection) {
  std::map<int, std::string> named;  // topic -> where it is named first
  for (const auto& [name, text] : Entries("SCR"))
    if (name.ends_with(".SCR"))
      for (const int topic : ScriptTopics(text)) named.emplace(topic, name);
  std::size_t fromScripts = named.size();
  for (const std::string_view key : {"TOP", "MLD"})
    for (const auto& [name, text] : Entries(key))
      for (const int topic : BracketTopics(text)) named.emplace(topic, name);
  EXPECT_GE(fromScripts, 4u) << "the screens name their topics";
  ASSERT_GT(named.size(), 100u);
  for (const auto& [topic, where] : named) EXPECT_TRUE(OpensItsSection(book_, topic)) << where;
}

// The topics the program itself names (the file manager's, the send's) are rows of the tables.
TEST_F(HelpBookTest, EveryTopicOfTheTablesOpensItsSection) {
  std::vector<helpbook::Topic> topics;
  std::string error;
  ASSERT_TRUE(helpbook::ReadTopicTables(fs::path(TARVALON_SOURCE_DIR) / "resources" / "help",
                                        topics, error))
      << error;
  for (const helpbook::Topic& topic : topics)
    EXPECT_TRUE(OpensItsSection(book_, topic.number)) << topic.table;
}

// A screen, task or popup, has its page: the task list and the parts screens include do not.
TEST_F(HelpBookTest, EveryScreenHasItsPage) {
  int screens = 0;
  for (const auto& [name, text] : Entries("SCR")) {
    if (!name.ends_with(".SCR")) continue;
    const std::string screen = name.substr(0, name.size() - 4);
    if (screen == "MENU" || screen == "PERSOON" || screen == "BURGST") continue;
    ++screens;
    const std::string page = BookFile(files_->Address(screen + ".html"));
    EXPECT_NE(page.find("<h1>"), std::string::npos) << screen << " has no page";
  }
  EXPECT_GE(screens, 17);
}

// --- the builder ----------------------------------------------------------------------------

// A small installation: one explanation of topic 1234 on the screen TEST, a page of its own.
class SmallBook : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Path("help/pages"));
    fs::create_directories(Path("top"));
    Write("help/index.html",
          helpbook::PageHead("Start") + "<p>start</p>\n" + std::string(helpbook::kPageEnd));
    Write("help/pages/TEST.html", "<h1>Het <b>testscherm</b></h1>\n<p>Uitleg.</p>");
    Write("help/topics-9.txt",
          "# een tabel\n1234\tTEST.i01\tBelgi\xeb & co\n1230\tTEST\tHet scherm\n");
    Write("top/TEST.i01", "Vul <dit> in. [t1234]");
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Make(std::map<std::string, std::string>& files) {
    std::string error;
    if (!helpbook::MakeBook(folder_, files, error)) return error.empty() ? "?" : error;
    return {};
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A folder of its own for each test.
  const fs::path folder_ = [] {
    std::string name = (fs::temp_directory_path() / "helpbook-XXXXXX").string();
    return fs::path(::mkdtemp(name.data()) != nullptr ? name : std::string("/nonexistent"));
  }();
};

TEST_F(SmallBook, PagesSectionsContentsAndIndex) {
  std::map<std::string, std::string> files;
  ASSERT_EQ(Make(files), "");
  EXPECT_EQ(files.size(), 5u) << "start page, TEST.html, project, contents, index";
  const std::string& page = files.at("TEST.html");
  // The screen's own topic opens the page at its top; the explanation becomes its section, as
  // UTF-8, escaped, without its number.
  EXPECT_LT(page.find("<a name=\"t1230\"></a>"), page.find("<h1>"));
  EXPECT_NE(
      page.find(
          "<h2><a name=\"t1234\"></a>Belgi\xc3\xab &amp; co</h2>\n<p>Vul &lt;dit&gt; in.</p>"),
      std::string::npos)
      << page;
  EXPECT_NE(page.find("<title>Het testscherm</title>"), std::string::npos);
  const std::string& contents = files.at(std::string(helpbook::kContentsFile));
  EXPECT_NE(contents.find("<param name=\"Name\" value=\"Belgi&#235; &#38; co\"><param "
                          "name=\"Local\" value=\"TEST.html#t1234\"><param name=\"ID\" "
                          "value=\"1234\">"),
            std::string::npos)
      << contents;
  EXPECT_NE(files.at(std::string(helpbook::kProjectFile))
                .find("Contents file=tarvalon.hhc\nIndex file=tarvalon.hhk\n"),
            std::string::npos);
}

// What the builder refuses, with where.
TEST_F(SmallBook, RefusesTopicsThatDoNotAddUp) {
  const struct {
    const char* name;
    const char* file;
    const char* text;
    const char* error;  // a part of the message
  } cases[] = {
      {"NumberTwice", "help/topics-8.txt", "1234\tTEST\tNog eens\n", "1234 is already listed"},
      {"NotThreeFields", "help/topics-8.txt", "1235\tTEST\n", "topics-8.txt:1: not"},
      {"NoNumber", "help/topics-8.txt", "t1235\tTEST\tx\n", "topics-8.txt:1: not"},
      {"UnlistedExplanation", "top/TEST.i02", "Meer. [t1299]", "TEST.i02 names topic 1299"},
      {"ExplanationOfAnotherTopic", "top/TEST.i02", "Meer. [t1230]", "gives to TEST"},
      {"MissingExplanation", "help/topics-8.txt", "1240\tTEST.i09\tWeg\n",
       "no shipped explanation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Write(c.file, c.text);
    std::map<std::string, std::string> files;
    EXPECT_NE(Make(files).find(c.error), std::string::npos) << Make(files);
    fs::remove(Path(c.file));
  }
}

// What would leave the book's shape the builder refuses to write, naming the file: a page's own
// text outside the page grammar, a start page that is no page, a page's name, a text the book
// cannot hold, a page or a count past the bounds. It writes nothing then.
TEST_F(SmallBook, RefusesABookOutsideItsShape) {
  const struct {
    const char* name;
    std::string file;
    std::string text;
    const char* error;  // the start of the message
  } cases[] = {
      {"APicture", "help/pages/TEST.html", "<h1>T</h1><img src=\"x.png\">",
       "pages/TEST.html: a tag the book does not write at 10"},
      {"ALink", "help/pages/TEST.html", "<h1>T</h1><a href=\"/etc/hostname\">x</a>",
       "pages/TEST.html: a tag the book does not write at 10"},
      {"NestedTooDeep", "help/pages/TEST.html",
       "<ul><li><ul><li><ul><li><ul><li><b>x</b></li></ul></li></ul></li></ul></li></ul>",
       "pages/TEST.html: elements nested deeper than 8 at 32"},
      {"AnotherEncoding", "help/pages/TEST.html", "<h1>Caf\xe9</h1>",
       "pages/TEST.html: text of no book at 4"},
      {"AStartPageOfNoGrammar", "help/index.html", "<html><body>start</body></html>",
       "index.html: not framed as a page of the book"},
      {"APagesName", "help/pages/A B.html", "<h1>x</h1>", "A B.html: no entry of a book"},
      {"AnExplanationWithAControlCharacter", "top/TEST.i01", "Vul\x01 in. [t1234]",
       "TEST.html: text of no book at"},
      {"APagePastItsBound", "help/pages/GROOT.html",
       "<p>" + std::string(helpbook::kLargestPage, 'x') + "</p>", "GROOT.html: 65"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Write(c.file, c.text);
    std::map<std::string, std::string> files;
    EXPECT_TRUE(Make(files).starts_with(c.error)) << Make(files);
    EXPECT_TRUE(files.empty());
    fs::remove(Path(c.file));
  }
  SetUp();
  for (std::size_t i = 0; i < helpbook::kMostPages; ++i)
    Write("help/pages/P" + std::to_string(i) + ".html", "<h1>P</h1>");
  std::map<std::string, std::string> files;
  EXPECT_EQ(Make(files), std::to_string(helpbook::kMostPages + 5) + " entries");
}

// A page's title is the text its heading stands for: a reference reads as its character in the
// contents and the index, once escaped in the page's title.
TEST_F(SmallBook, APagesTitleIsTheTextOfItsHeading) {
  Write("help/pages/TEST.html", "<h1>Huur &amp; <b>hypotheek</b></h1>\n<p>Uitleg.</p>");
  std::map<std::string, std::string> files;
  ASSERT_EQ(Make(files), "");
  EXPECT_NE(files.at(std::string(helpbook::kContentsFile))
                .find("value=\"Huur &#38; hypotheek\"><param name=\"Local\" value=\"TEST.html\">"),
            std::string::npos);
  EXPECT_NE(files.at("TEST.html").find("<title>Huur &amp; hypotheek</title>"), std::string::npos);
}

// The help controller reads a small book as the program would: the topic's ID opens its section,
// and the accented name comes through the contents' character references.
TEST_F(SmallBook, TheHelpControllerOpensItsTopics) {
  std::map<std::string, std::string> files;
  ASSERT_EQ(Make(files), "");
  const std::string zip = Path("book.htb");
  std::string error;
  ASSERT_TRUE(helpbook::WriteBook(zip, files, error)) << error;
  const std::shared_ptr<const HelpFiles> served = Served(fs::path(zip));
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8(served->Address(helpbook::kProjectFile))));
  EXPECT_TRUE(OpensItsSection(book, 1234));
  EXPECT_TRUE(OpensItsSection(book, 1230));
  EXPECT_TRUE(book.FindPageById(4321).empty());
  bool found = false;
  for (std::size_t i = 0; i < book.GetContentsArray().size(); ++i)
    found = found || (book.GetContentsArray()[i].id == 1234 &&
                      Utf8(book.GetContentsArray()[i].name) == "Belgi\xc3\xab & co");
  EXPECT_TRUE(found);
}

}  // namespace
