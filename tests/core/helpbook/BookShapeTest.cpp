// The help book's shape, the one definition its writer writes by and the program's check reads
// by: a page's body in the page grammar or not, a page's frame, the texts a book holds, the list
// entry and the contents read back into their model (and written again byte for byte), the
// entries' names, order and bounds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/helpbook/BookShape.h"
#include "core/helpbook/PageGrammar.h"
#include "core/helpbook/ShapeCheck.h"

namespace {

using namespace helpbook;

// Only the first occurrence of from is replaced, and text comes back unchanged when from is
// absent. The contents cases therefore compare their result against the written text, so that a
// replacement which found nothing is not mistaken for a refusal.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  if (const std::size_t at = text.find(from); at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// Wraps "x" in depth pairs of the tag, innermost first. For example, Nested("b", 2) gives
// "<b><b>x</b></b>".
std::string Nested(const std::string& tag, int depth) {
  std::string text = "x";
  for (int i = 0; i < depth; ++i) text = "<" + tag + ">" + text + "</" + tag + ">";
  return text;
}

// Each body is either accepted, or refused with the exact reason the grammar gives. The number at
// the end of a reason is a byte offset into the body. For example, "a > b" fails at 2, the ">". In
// "<p><b>x</p></b>", "</p>" starts at 7, after the three-byte "<p>", the three-byte "<b>" and "x".
// "<p>x" is reported at 4, its length, where the closing tag was due.
TEST(PageGrammarTest, BodiesOfTheGrammarAndOthers) {
  const struct {
    const char* name;
    std::string body;
    // The reason is compared whole, so a changed wording of any message shows up here.
    const char* why;  // empty: a body of the grammar
  } cases[] = {
      {"Empty", "", ""},
      {"EveryTag",
       "<h1>T</h1>\n<h2>S</h2><h3>s</h3><p><b>b</b> <i>i</i> <em>e</em> <strong>s</strong><br>"
       "</p><ul><li>l</li></ul><ol><li>l</li></ol>",
       ""},
      {"AnAnchor", "<h2><a name=\"t2042\"></a>Geboortedatum</h2>", ""},
      {"TheReferences", "a &amp; b &lt; c &gt; d &quot;", ""},
      {"AccentsAndTheEuro", "Belgi\xc3\xab \xe2\x82\xac 12\tx\ny", ""},
      {"EightDeep", Nested("b", 8), ""},
      {"NineDeep", Nested("b", 9), "elements nested deeper than 8 at 24"},
      {"AnUnknownTag", "<img src=\"x.png\">", "a tag the book does not write at 0"},
      {"ATagInCapitals", "<P>x</P>", "a tag the book does not write at 0"},
      {"AnAttribute", "<p class=\"x\">x</p>", "a tag the book does not write at 0"},
      {"ALink", "<a href=\"/etc/hostname\">x</a>", "a tag the book does not write at 0"},
      {"AnAnchorWithoutName", "<a>x</a>", "a tag the book does not write at 0"},
      {"AnAnchorOfOtherCharacters", "<a name=\"t#1\"></a>",
       "an anchor the book does not write at 0"},
      {"AnAnchorTooLong", "<a name=\"" + std::string(33, 'a') + "\"></a>",
       "an anchor the book does not write at 0"},
      {"AnAnchorQuotedOtherwise", "<a name='t1'></a>", "a tag the book does not write at 0"},
      {"NotClosed", "<p>x", "<p> is not closed at 4"},
      {"ClosedOutOfTurn", "<p><b>x</p></b>", "</p> out of turn at 7"},
      {"ClosedWithoutOpening", "</p>", "</p> out of turn at 0"},
      {"AComment", "<!-- x -->", "a tag the book does not write at 0"},
      {"ABareGreaterThanSign", "a > b", "a bare \"<\" or \">\" at 2"},
      {"ATagLeftOpen", "<p", "a tag the book does not write at 0"},
      {"AnotherReference", "&nbsp;", "a reference the book does not write at 0"},
      {"ANumericReference", "&#60;", "a reference the book does not write at 0"},
      {"AControlCharacter", "a\x01", "text of no book at 0"},
      {"ANul", std::string("a\0b", 3), "text of no book at 0"},
      {"ACarriageReturn", "a\r\nb", "text of no book at 0"},
      {"Latin1", "caf\xe9", "text of no book at 0"},
      {"ACutSequence", "caf\xc3", "text of no book at 0"},
      {"OutsideTheCodePage", "a \xe2\x89\xa0 b", "text of no book at 0"},
      {"AnUndefinedByteOfTheCodePage", "a \xc2\x81", "text of no book at 0"},
  };
  // With nine "<b>" tags of three bytes each, the ninth opens at offset 8 × 3 = 24, which is where
  // NineDeep's reason points.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    // why starts empty on each pass. An accepted body must therefore leave it empty, and a refused
    // one must fill it with exactly the expected text.
    EXPECT_EQ(IsPageBody(c.body, why), std::string(c.why).empty());
    EXPECT_EQ(why, c.why);
  }
}

// A page read back gives its title as it stands in the head, and its anchors in the order they
// appear. The check expects the "&" that PageHead escaped to come back as "&amp;", undecoded, and
// it expects an anchor outside a heading ("x") to be listed too.
TEST(PageGrammarTest, APageIsItsFrameAroundABody) {
  const std::string body =
      "<h1>Giften</h1>\n<h2><a name=\"t1500\"></a>Giften</h2>\n<a name=\"x\"></a>";
  PageParts parts;
  std::string why;
  // The whole page is the head PageHead builds, then the body, then kPageEnd. Nothing may come
  // before, between or after these.
  ASSERT_TRUE(ReadPage(PageHead("Giften & zo") + body + std::string(kPageEnd), parts, why)) << why;
  EXPECT_EQ(parts.title, "Giften &amp; zo");
  EXPECT_EQ(parts.anchors, (std::vector<std::string>{"t1500", "x"}));

  // The refused pages are built from this frame. The title reasons carry the prefix "title: " and
  // count their offsets from the title's first byte. The body reasons count from the byte after
  // the head, which is why TwoBodies is reported at 0.
  const std::string frame = PageHead("T");
  const struct {
    const char* name;
    std::string page;
    const char* why;
  } cases[] = {
      {"NoEnd", frame + body, "not framed as a page of the book"},
      {"AnotherHead", "<html><body>" + body + std::string(kPageEnd),
       "not framed as a page of the book"},
      {"AnotherEncoding", Replace(frame, "utf-8", "utf-7") + body + std::string(kPageEnd),
       "not framed as a page of the book"},
      {"ATitleWithATag",
       Replace(PageHead(""), "</title>", "<b>T</b></title>") + std::string(kPageEnd),
       "title: a bare \"<\" or \">\" at 0"},
      {"ATitleOverLines", Replace(frame, "<title>T", "<title>T\nU") + std::string(kPageEnd),
       "title: text of no book at 0"},
      {"TwoBodies", frame + "</body>\n<body>\n" + std::string(kPageEnd),
       "a tag the book does not write at 0"},
  };
  // parts and why carry over from the accepted read. Each expectation therefore holds only if
  // ReadPage puts exactly its own reason into why on every refusal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadPage(c.page, parts, why));
    EXPECT_EQ(why, c.why);
  }
}

// The writer's entry read back: the name's references read, the same line written again.
TEST(ListEntryTest, AnEntryReadsBackAsWritten) {
  // The name mixes a non-ASCII letter with the four characters the writer escapes. The expected
  // line shows each one as a decimal reference: ë (code point 235) becomes "&#235;", "&" becomes
  // "&#38;", the quote "&#34;", "<" "&#60;" and ">" "&#62;".
  const ListEntry entry{"Belgi\xc3\xab & \"co\" <1>", "PERSOON.html#t2042", 2042};
  const std::string line = ListEntryText(entry);
  EXPECT_EQ(line,
            "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Belgi&#235; &#38; "
            "&#34;co&#34; &#60;1&#62;\"><param name=\"Local\" value=\"PERSOON.html#t2042\"><param "
            "name=\"ID\" value=\"2042\"></OBJECT>\n");
  ListEntry read;
  // ReadListEntry takes the line without its final newline. The entry it reads must write back to
  // the same bytes, newline included.
  ASSERT_TRUE(ReadListEntry(line.substr(0, line.size() - 1), read));
  EXPECT_EQ(read.name, entry.name);
  EXPECT_EQ(read.local, entry.local);
  EXPECT_EQ(read.id, entry.id);
  EXPECT_EQ(ListEntryText(read), line);

  const std::string written = line.substr(0, line.size() - 1);
  // Each pair changes one spot to something the writer never writes. The variants are a reference
  // inside a parameter name, another object type, no space after "<LI>", and an ID that is not a
  // number, is another number or is empty while Local still ends in "#t2042". The rest are
  // references in hex, unterminated, named, a surrogate (55296), out of range, a bare "<", and a
  // trailing space.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"name=\"Local\"", "name=\"L&#111;cal\""},
           {"type=\"text/sitemap\"", "type=\"x-text/sitemap\""},
           {"<LI> ", "<LI>"},
           {"value=\"2042\"", "value=\"x\""},
           {"value=\"2042\"", "value=\"20420\""},
           {"value=\"2042\"", "value=\"\""},
           {"&#235;", "&#xeb;"},
           {"&#235;", "&#235"},
           {"&#235;", "&eacute;"},
           {"&#235;", "&#55296;"},
           {"&#235;", "&#99999999;"},
           {"&#235;", "<"},
           {"</OBJECT>", "</OBJECT> "},
       }) {
    SCOPED_TRACE(to);
    // Only the refusal is checked here. read may hold anything afterwards.
    EXPECT_FALSE(ReadListEntry(Replace(written, from, to), read));
  }
}

// The second page has no topics, and its title holds an "&" so that escaping is exercised in the
// contents, the index and the project.
Contents TwoPages() {
  return {{"PERSOON.html", "Persoonlijke gegevens", {{2040, "Naam"}, {2042, "Geboortedatum"}}},
          {"AFTREK.html", "Aftrekposten & giften", {}}};
}

TEST(ContentsTest, TheWritersContentsReadBackIntoTheirModel) {
  // The empty contents must round-trip too, giving an empty model with no pages.
  for (const Contents& written : {Contents{}, TwoPages()}) {
    Contents read;
    std::string why;
    ASSERT_TRUE(ReadContents(ContentsText(written), read, why)) << why;
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].file, written[i].file);
      EXPECT_EQ(read[i].title, written[i].title);
      ASSERT_EQ(read[i].topics.size(), written[i].topics.size());
      for (std::size_t t = 0; t < read[i].topics.size(); ++t) {
        EXPECT_EQ(read[i].topics[t].number, written[i].topics[t].number);
        EXPECT_EQ(read[i].topics[t].subject, written[i].topics[t].subject);
      }
    }
  }
  // The index lists every entry but the start page, sorted by name whatever the case; the
  // project, the pages in the contents' order.
  const std::string index = IndexText(TwoPages());
  // Page titles and topic subjects share one sorted list. The "&" shows in its escaped form
  // "&#38;" there.
  EXPECT_LT(index.find("\"Aftrekposten &#38; giften\""), index.find("\"Geboortedatum\""));
  EXPECT_LT(index.find("\"Geboortedatum\""), index.find("\"Naam\""));
  EXPECT_LT(index.find("\"Naam\""), index.find("\"Persoonlijke gegevens\""));
  EXPECT_EQ(index.find("index.html"), std::string::npos);
  // The project lists the start page first, then the pages in the contents' order: PERSOON before
  // AFTREK, not alphabetical.
  EXPECT_TRUE(
      ProjectText(TwoPages()).ends_with("[FILES]\nindex.html\nPERSOON.html\nAFTREK.html\n"));
}

TEST(ContentsTest, ContentsTheWriterDoesNotWriteAreRefused) {
  const std::string written = ContentsText(TwoPages());
  // birth matches exactly the Local and ID of the "Geboortedatum" topic, so each replacement of it
  // moves only that topic. In ATopicTwice, the "Naam" topic is pointed at t2042 as well, and the
  // second t2042 is the one reported.
  const std::string birth = "PERSOON.html#t2042\"><param name=\"ID\" value=\"2042\"";
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"ATopicOnAnotherAnchor",
       Replace(written, birth, "PERSOON.html#t2043\"><param name=\"ID\" value=\"2042\""),
       "a topic the writer does not list: PERSOON.html#t2043"},
      {"ATopicOfAnotherPage",
       Replace(written, birth, "AFTREK.html#t2042\"><param name=\"ID\" value=\"2042\""),
       "a topic the writer does not list: AFTREK.html#t2042"},
      {"ATopicNumberedZero",
       Replace(Replace(written, "#t2042", "#t0"), "value=\"2042\"", "value=\"0\""),
       "a topic the writer does not list: PERSOON.html#t0"},
      {"ATopicTwice",
       Replace(written,
               "\"Naam\"><param name=\"Local\" value=\"PERSOON.html#t2040\"><param name=\"ID\" "
               "value=\"2040\"",
               "\"Naam\"><param name=\"Local\" value=\"PERSOON.html#t2042\"><param name=\"ID\" "
               "value=\"2042\""),
       "a topic the writer does not list: PERSOON.html#t2042"},
      {"APageOfAnotherName", Replace(written, "value=\"AFTREK.html\"", "value=\"aftrek.html\""),
       "a page the writer does not list: aftrek.html"},
      {"APageOutside", Replace(written, "value=\"AFTREK.html\"", "value=\"/etc/hostname\""),
       "a page the writer does not list: /etc/hostname"},
      {"APageTwice", Replace(written, "value=\"AFTREK.html\"", "value=\"PERSOON.html\""),
       "a page the writer does not list: PERSOON.html"},
      {"ANameWithALineEnd", Replace(written, "value=\"Naam\"", "value=\"Na&#10;am\""),
       "a name of no book: PERSOON.html#t2040"},
      {"NestedDeeper", Replace(written, "<ul>\n<LI>", "<ul>\n<ul>\n<LI>"),
       "not as the writer writes its contents"},
      {"LinesEndedByCrLf", Replace(written, "</ul>\n</body>", "</ul>\r\n</body>"),
       "not as the writer writes its contents"},
      {"AnotherEncoding", Replace(written, "utf-8", "utf-7"),
       "not as the writer writes its contents"},
      {"ACommentMore", written + "<!-- -->\n", "not as the writer writes its contents"},
      {"NoStartPage", Replace(written, "value=\"index.html\"", "value=\"PERSOON.html\""),
       "not as the writer writes its contents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Guards each case against a Replace that matched nothing, which would leave the accepted text
    // under test.
    ASSERT_NE(c.text, written);
    Contents read;
    std::string why;
    EXPECT_FALSE(ReadContents(c.text, read, why));
    EXPECT_EQ(why, c.why);
  }
}

TEST(EntriesTest, TheBooksNamesInTheWritersOrderWithinTheBounds) {
  // The entries are in byte order: capitalised pages, then "index.html", then the lowercase lists.
  // The sizes sit exactly at their bounds, and the list is accepted as it stands.
  const std::vector<ListedEntry> book = {{"AFTREK.html", 100}, {"PERSOON.html", kLargestPage},
                                         {"index.html", 10},   {"tarvalon.hhc", kLargestList},
                                         {"tarvalon.hhk", 10}, {"tarvalon.hhp", 10}};
  EXPECT_TRUE(CheckEntries(book).Accepted());
  const auto changed = [&](std::size_t i, const std::string& name, std::size_t size) {
    std::vector<ListedEntry> entries = book;
    entries[i] = {name, size};
    return entries;
  };
  const auto without = [&](std::size_t i) {
    std::vector<ListedEntry> entries = book;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    return entries;
  };
  // The book with pages more, after its own in the writer's order.
  const auto plus = [&](std::size_t count, std::size_t size) {
    std::vector<ListedEntry> entries = book;
    for (std::size_t i = 0; i < count; ++i)
      entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(2 + i),
                     {"Z" + std::to_string(1000 + i) + ".html", size});
    return entries;
  };
  // The book already has two pages (index.html is not a page file), so this makes kMostPages + 1
  // pages, one past the bound.
  std::vector<ListedEntry> many = plus(kMostPages - 1, 1);
  // The added pages alone weigh floor(kLargestBook / kLargestPage) × kLargestPage, which is more
  // than kLargestBook − kLargestPage. PERSOON.html's kLargestPage on top then takes the total past
  // kLargestBook.
  const std::vector<ListedEntry> heavy = plus(kLargestBook / kLargestPage, kLargestPage);
  const struct {
    const char* name;
    std::vector<ListedEntry> entries;
    ShapeFault fault;
    // The name the verdict must report. An empty string means the file is not checked for that
    // case.
    const char* file;
  } cases[] = {
      {"APageJustPastItsBound", changed(1, "PERSOON.html", kLargestPage + 1), ShapeFault::kSize,
       "PERSOON.html"},
      {"AListJustPastItsBound", changed(3, "tarvalon.hhc", kLargestList + 1), ShapeFault::kSize,
       "tarvalon.hhc"},
      {"APageInLowerCase", changed(1, "persoon.html", 10), ShapeFault::kEntries, "persoon.html"},
      {"APageNameTooLong", changed(1, std::string(33, 'P') + ".html", 10), ShapeFault::kEntries,
       ""},
      {"APicture", changed(1, "LOGO.png", 10), ShapeFault::kEntries, "LOGO.png"},
      {"AFolder", changed(1, "PAGES/", 0), ShapeFault::kEntries, "PAGES/"},
      {"ADotSlash", changed(1, "./PERSOON.html", 10), ShapeFault::kEntries, "./PERSOON.html"},
      {"AProjectInCapitals", changed(5, "TARVALON.HHP", 10), ShapeFault::kEntries, "TARVALON.HHP"},
      {"OutOfOrder", changed(0, "QUIZ.html", 10), ShapeFault::kEntries, "PERSOON.html"},
      {"TwiceTheSame", changed(0, "PERSOON.html", 10), ShapeFault::kEntries, "PERSOON.html"},
      {"WithoutTheIndex", without(4), ShapeFault::kEntries, "tarvalon.hhk"},
      {"WithoutTheStartPage", without(2), ShapeFault::kEntries, "index.html"},
      {"MorePagesThanTheBound", many, ShapeFault::kSize, ""},
      {"LargerThanTheBook", heavy, ShapeFault::kSize, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapeVerdict verdict = CheckEntries(c.entries);
    EXPECT_EQ(verdict.fault, c.fault) << verdict.why;
    if (std::string(c.file) != "") {
      EXPECT_EQ(verdict.file, c.file);
    }
  }
  // Taking one added page out leaves exactly kMostPages pages, which must be accepted.
  many.erase(many.begin() + 2);
  EXPECT_TRUE(CheckEntries(many).Accepted()) << "as many pages as the bound allows";
}

TEST(BookTextTest, TextsABookHolds) {
  EXPECT_TRUE(IsBookText("Belgi\xc3\xab \xe2\x82\xac"));
  EXPECT_TRUE(IsBookText(""));
  EXPECT_FALSE(IsBookText("a\tb"));
  // The second argument lets tab and newline through. A carriage return is still refused.
  EXPECT_TRUE(IsBookText("a\tb\nc", true));
  EXPECT_FALSE(IsBookText("a\rb", true));
  EXPECT_FALSE(IsBookText("a\x7f"));
  EXPECT_FALSE(IsBookText("\xe9"));
  EXPECT_FALSE(IsBookText("\xc0\xaf"));      // an overlong "/"
  // € passes and ≠ does not, so well-formed UTF-8 is not enough: each character must also lie in
  // the code page.
  EXPECT_FALSE(IsBookText("\xe2\x89\xa0"));  // outside the code page
  EXPECT_TRUE(IsPageFile("PERSOON.html"));
  // A page file is a name ending in lowercase ".html", with a non-empty stem of at most
  // kLongestPageName bytes. index.html is not counted as one.
  EXPECT_TRUE(IsPageFile("PERSOON_2.html"));
  EXPECT_FALSE(IsPageFile("index.html"));
  EXPECT_FALSE(IsPageFile(".html"));
  EXPECT_FALSE(IsPageFile("PERSOON.htm"));
  EXPECT_FALSE(IsPageFile("PERSOON.HTML"));
  EXPECT_TRUE(IsPageFile(std::string(kLongestPageName, 'P') + ".html"));
  EXPECT_FALSE(IsPageFile(std::string(kLongestPageName + 1, 'P') + ".html"));
}

}  // namespace
