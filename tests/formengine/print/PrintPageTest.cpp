// The page model: each element kind's text rendering and drawing, the pagination with headers,
// footers, kept-together blocks and page breaks, groups, and the text file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formengine/print/PrintPage.h"
#include "tests/formengine/print/PrintTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Wraps a CPrintText with 0 as its third argument and hands it back as the base type, so each case
// can pass it straight to CPrintPage::Add.
std::unique_ptr<CPrintElem> Text(int row, int column, std::string text) {
  return std::make_unique<CPrintText>(row, column, 0, std::move(text));
}

// The page's body written as a text file.
std::string TextOf(CPrintPage& page) {
  RecordingSurface surface;
  // Layout with true writes the body as a text file into surface.text. The EXPECT makes a failed
  // layout fail the test, but whatever text was recorded is still returned.
  EXPECT_TRUE(page.Layout(surface, true));
  return surface.text;
}

// --- text rendering of every element kind ---------------------------------------------------

struct TextCase {
  const char* name;
  // Gets the page's own counter reference, so a page-number element reads the counter the page
  // advances. Every other case ignores it.
  std::function<std::unique_ptr<CPrintElem>(const int& counter)> make;
  // One line per row from row 0, then an empty line after the section's last row.
  std::string text;  // the file's bytes
};

class ElementTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ElementTextTest, WritesItsBytes) {
  // The argument is the page's length in rows. The footer test below derives its last body row
  // from 72.
  CPrintPage page(72);
  page.Add(GetParam().make(page.PageCounterRef()));
  EXPECT_EQ(TextOf(page), GetParam().text);
}

PrintLineSpec Line(int length, int style, int op = 0, bool horizontal = true) {
  // The second field is fixed at 1. The operator defaults to 0 and the line to horizontal, so each
  // case sets only what it varies.
  return PrintLineSpec{op, 1, length, style, horizontal};
}

// Worked cases: "Naam" at row 1, column 3 gives an empty row 0, then three spaces and the text. At
// column 76, "abcdefgh" keeps only "abcd", so lines end at column 80. Operators 1 to 4 overwrite a
// line's last two characters with a blank and one of '-', '+', '/' or 'x', as in "... x". A zero
// length gives thirteen dashes. The arrow cases end at the arrow's last row, with no empty line
// after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ElementTextTest,
    ::testing::Values(
        TextCase{"TextFromItsColumn", [](const int&) { return Text(1, 3, "Naam"); },
                 "\n   Naam\n\n"},
        TextCase{"TextCutAtColumn80", [](const int&) { return Text(0, 76, "abcdefgh"); },
                 std::string(76, ' ') + "abcd\n\n"},
        TextCase{"Character", [](const int&) { return std::make_unique<CPrintChar>(0, 2, 0, '*'); },
                 "  *\n\n"},
        TextCase{"DottedLine",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(5, 1)); },
                 ".....\n\n"},
        TextCase{"DottedLineWithOperator4",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(5, 1, 4)); },
                 "... x\n\n"},
        TextCase{"DashDot",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(7, 3)); },
                 "-.-.-.-\n\n"},
        TextCase{"DashDotDotWithPlus",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 1, 0, Line(8, 4, 2)); },
                 " -..-.. +\n\n"},
        TextCase{"DashesOfTheDefaultLength",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(0, 0)); },
                 "-------------\n\n"},
        TextCase{"DashesWithMinusAndSlash",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(4, 2, 1)); },
                 "-- -\n\n"},
        TextCase{"OperatorSlash",
                 [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(3, 0, 3)); },
                 "- /\n\n"},
        TextCase{
            "VerticalLine",
            [](const int&) { return std::make_unique<CPrintLine>(0, 0, 0, Line(3, 1, 0, false)); },
            "|||\n\n"},
        TextCase{"ArrowRightDown",
                 [](const int&) { return std::make_unique<CPrintArrow>(2, 10, 0, 5, 20); },
                 "\n\n          |\n          |\n          |\n          --------->\n"},
        TextCase{"ArrowLeft",
                 [](const int&) { return std::make_unique<CPrintArrow>(0, 6, 0, 1, 2); },
                 "      |\n <---\n"},
        TextCase{
            "CurrencySymbolAsItsFallback",
            [](const int&) { return std::make_unique<CPrintCurrencySymbol>(0, 4, 0, "EUR", 'e'); },
            "    e\n\n"},
        TextCase{"FirstPageNumber",
                 [](const int& counter) {
                   // The counter is still 0 before any pagination, and that is written as " 1".
                   // The blank lands on column 70 and the digit on 71, hence 71 spaces.
                   return std::make_unique<CPrintPageNumber>(0, 70, 0, counter);
                 },
                 std::string(71, ' ') + "1\n\n"},
        TextCase{"PageBreakWritesNothing",
                 [](const int&) { return std::make_unique<CPrintPageBreak>(0, 0); }, "\n\n"},
        TextCase{"DummyIsNoLine", [](const int&) { return std::make_unique<CPrintDummy>(); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintTextTest, LaterTextOverwritesAndKeepsWhatLiesBeyond) {
  PrintTextLines lines(1);
  // Each call overwrites only the columns it covers. "XXX" at 8 replaces "uit", and "&" at 20 pads
  // columns 16 to 19 with blanks.
  WritePrintText(lines, 0, 0, "Inkomen uit werk");
  WritePrintText(lines, 0, 8, "XXX");
  WritePrintText(lines, 0, 20, "&");
  WritePrintText(lines, 0, -3, "abcd");  // the part left of column 0 is lost
  EXPECT_EQ(lines[0], "dnkomen XXX werk    &");
  WritePrintText(lines, 1, 0, "nowhere");  // a row outside the lines
  EXPECT_EQ(lines.size(), 1u);
}

TEST(PrintTextTest, PageNumbersAreRightAlignedInTwoColumns) {
  // The number is zero-based: 0 prints as page 1. It is padded to two columns, and a three-digit
  // number is not cut.
  EXPECT_EQ(PrintPageNumberText(0), " 1");
  EXPECT_EQ(PrintPageNumberText(9), "10");
  EXPECT_EQ(PrintPageNumberText(122), "123");
}

TEST(PrintTextTest, SectionsAreWrittenInRowOrderWhateverTheOrderAdded) {
  // Elements are written by row, then by column. "rechts" at column 40 follows the six characters
  // of "eerste" with 34 blanks, whatever the order in which they were added.
  CPrintPage page(72);
  page.Add(Text(2, 0, "derde"));
  page.Add(Text(0, 40, "rechts"));
  page.Add(Text(0, 0, "eerste"));
  EXPECT_EQ(TextOf(page), "eerste" + std::string(34, ' ') + "rechts\n\nderde\n\n");
  // Layout empties the body after writing it, so the second call has nothing left to write.
  EXPECT_TRUE(page.Body().empty());
  EXPECT_EQ(TextOf(page), "");  // an empty section writes nothing
}

TEST(PrintTextTest, AFailedWriteStopsTheFile) {
  CPrintPage page(72);
  page.Add(Text(0, 0, "a"));
  page.Add(Text(2, 0, "c"));
  RecordingSurface surface;
  // One line may be written and then writing fails. Layout answers false, and the text stops after
  // "a\n", before the empty row 1 and "c".
  surface.failWriteAfter = 1;
  EXPECT_FALSE(page.Layout(surface, true));
  EXPECT_EQ(surface.text, "a\n");
}

TEST(PrintTextTest, AnElementFarDownIsNotWrittenButDoesNotExhaustMemory) {
  CPrintPage page(72);
  page.Add(Text(0, 0, "a"));
  page.Add(Text(2'000'000'000, 0, "far"));
  page.Add(std::make_unique<CPrintArrow>(0, 5, 0, 2'100'000'000, 70));
  // The body text is capped at 65536 lines, so the rows near two billion are never made. The arrow
  // starting on row 0 at column 5 still puts its '|' on the first line next to "a".
  const PrintTextLines lines = page.RenderBodyText();
  EXPECT_EQ(lines.size(), 65536u);
  EXPECT_EQ(lines[0], "a    |");
}

// --- drawing ----------------------------------------------------------------------------------

TEST(PrintDrawTest, EachKindDrawsAtTheOriginPlusItsRow) {
  CPrintPage page(72);
  page.Add(Text(0, 3, "Naam"));
  page.Add(std::make_unique<CPrintChar>(1, 0, 2, '*'));
  page.Add(std::make_unique<CPrintLine>(1, 5, 0, Line(5, 1, 4)));
  page.Add(std::make_unique<CPrintArrow>(2, 10, 0, 5, 20));
  page.Add(std::make_unique<CPrintCurrencySymbol>(3, 40, 0, "EUR", 'e'));
  page.Add(std::make_unique<CPrintPageNumber>(3, 70, 0, page.PageCounterRef()));
  RecordingSurface surface;
  // Without a currency symbol on the surface, the symbol element logs "(none)" and then draws its
  // fallback character 'e' at the same place.
  surface.currencySymbol = false;
  EXPECT_TRUE(page.Paginate(surface));
  // Each entry is "row,column" followed by what was drawn. The character's third argument 2 shows
  // as "s2", and the line carries its operator-4 text "... x".
  EXPECT_EQ(surface.log,
            (Lines{"0,3 \"Naam\"", "1,0 \"*\" s2", "1,5 line ... x", "2,10 arrow to 5,20",
                   "3,40 symbol EUR (none)", "3,40 \"e\"", "3,70 \" 1\""}));
  EXPECT_EQ(page.RowsUsed(), 4);  // the last element's row, and one row after the section
}

TEST(PrintDrawTest, AFailedDrawStopsTheSection) {
  CPrintPage page(72);
  for (int row = 0; row < 4; ++row) page.Add(Text(row, 0, "r" + std::to_string(row)));
  RecordingSurface surface;
  // One draw may succeed before drawing fails. r0 and r1 are logged and then Paginate stops,
  // answering false. The next assertion shows the body is emptied even so.
  surface.failDrawAfter = 1;
  EXPECT_FALSE(page.Paginate(surface));
  EXPECT_EQ(surface.log, (Lines{"0,0 \"r0\"", "1,0 \"r1\""}));
  EXPECT_TRUE(page.Body().empty());
}

// --- pagination -------------------------------------------------------------------------------

// A section of `rows` rows of text, "<tag><n>" at column 0.
void AddSection(CPrintPage& page, const std::string& tag, int rows, bool block) {
  // StartBlock and EndBlock around the rows keep them together when block is true. With false they
  // are added as a loose section.
  if (block) page.StartBlock();
  for (int row = 0; row < rows; ++row) page.Add(Text(row, 0, tag + std::to_string(row)));
  if (block) page.EndBlock();
}

// Where each drawn text landed: "<row> <text>", and "page N" at each new page.
Lines Landed(const RecordingSurface& surface) {
  Lines landed;
  for (const std::string& entry : surface.log) {
    // "page" entries mark a new page and are passed on as they are.
    if (entry.rfind("page", 0) == 0) {
      landed.push_back(entry);
      continue;
    }
    // Drawn texts are logged as "row,column \"text\""; only the row and the text between the first
    // and last quote are kept. Entries with no comma or no quote, such as lines and arrows, are
    // skipped.
    const auto comma = entry.find(',');
    const auto quote = entry.find('"');
    if (comma == std::string::npos || quote == std::string::npos) continue;
    landed.push_back(entry.substr(0, comma) + " " +
                     entry.substr(quote + 1, entry.rfind('"') - quote - 1));
  }
  return landed;
}

TEST(PaginationTest, APageBreakAlwaysStartsANewPage) {
  CPrintPage page(72);
  page.Add(Text(0, 0, "a"));
  // The break sits on row 1, the same row as "b", which lands on row 0 of a new page.
  page.Add(std::make_unique<CPrintPageBreak>(1, 0));
  page.Add(Text(1, 0, "b"));
  RecordingSurface surface;
  EXPECT_TRUE(page.Paginate(surface));
  EXPECT_EQ(Landed(surface), (Lines{"0 a", "page 2", "0 b"}));
  // Without FinishJob the counter stays 1 after the one new page. The footer test below reaches 2
  // only after FinishJob.
  EXPECT_EQ(page.PageCounter(), 1);
}

TEST(PaginationTest, ABlockThatDoesNotFitStartsOnANewPageUnderTheHeader) {
  CPrintPage page(20);
  page.BeginHeader();
  page.Add(Text(0, 0, "kop"));
  // The page number on row 1 makes the header two rows high, rows 0 and 1.
  page.Add(std::make_unique<CPrintPageNumber>(1, 70, 0, page.PageCounterRef()));
  page.EndHeader();
  EXPECT_EQ(page.HeaderHeight(), 2);
  RecordingSurface surface;
  AddSection(page, "a", 10, true);
  EXPECT_TRUE(page.Paginate(surface));
  EXPECT_EQ(page.RowsUsed(), 12);  // header 2, rows 2 to 11, then one free row
  AddSection(page, "b", 9, true);  // rows 12 to 20 would pass the last row, 19
  EXPECT_TRUE(page.Paginate(surface));
  const Lines landed = Landed(surface);
  // "1  1" is the header's page number " 1" on row 1. On page 2 the header is drawn again with "
  // 2", and block b restarts on row 2, below it.
  const Lines expected{"0 kop", "1  1", "2 a0",  "3 a1",  "4 a2",   "5 a3",  "6 a4", "7 a5",
                       "8 a6",  "9 a7", "10 a8", "11 a9", "page 2", "0 kop", "1  2", "2 b0",
                       "3 b1",  "4 b2", "5 b3",  "6 b4",  "7 b5",   "8 b6",  "9 b7", "10 b8"};
  EXPECT_EQ(landed, expected);
}

TEST(PaginationTest, ABlockLongerThanAPageStillBreaksWhereNeeded) {
  CPrintPage page(10);
  // A 25-row block on a 10-row page: rows 0 to 9 go on page 1, 10 to 19 on page 2, and 20 to 24 on
  // rows 0 to 4 of page 3. That gives 25 texts and two page markers, 27 entries.
  AddSection(page, "r", 25, true);
  RecordingSurface surface;
  EXPECT_TRUE(page.Paginate(surface));
  const Lines landed = Landed(surface);
  ASSERT_EQ(landed.size(), 27u);
  EXPECT_EQ(landed[0], "0 r0");  // already at the top: no blank page first
  EXPECT_EQ(landed[9], "9 r9");
  EXPECT_EQ(landed[10], "page 2");
  EXPECT_EQ(landed[11], "0 r10");
  EXPECT_EQ(landed[21], "page 3");
  EXPECT_EQ(landed[26], "4 r24");
}

TEST(PaginationTest, WithAThreeRowFooterOnA72RowPageTheLastBodyRowIs68) {
  CPrintPage page(72);
  page.BeginFooter();
  page.Add(Text(0, 0, "voet"));
  // Elements on rows 0 and 2 give a footer three rows high, rows 69 to 71 on a 72-row page. That
  // leaves 68 as the last body row: 72 - 3 - 1.
  page.Add(std::make_unique<CPrintPageNumber>(2, 70, 0, page.PageCounterRef()));
  page.EndFooter();
  EXPECT_EQ(page.FooterHeight(), 3);
  EXPECT_EQ(page.LastBodyRow(), 68);
  AddSection(page, "r", 70, false);
  RecordingSurface surface;
  EXPECT_TRUE(page.Paginate(surface));
  EXPECT_TRUE(page.FinishJob(surface));
  const Lines landed = Landed(surface);
  // r0 to r68 fill page 1, then its footer is drawn. r69 starts page 2, and FinishJob draws that
  // page's footer with " 2".
  const Lines expected_tail{"68 r68", "69 voet", "71  1", "page 2", "0 r69", "69 voet", "71  2"};
  ASSERT_GE(landed.size(), expected_tail.size());
  EXPECT_EQ(Lines(landed.end() - 7, landed.end()), expected_tail);
  EXPECT_EQ(page.PageCounter(), 2);
  // The job ends with "job end" and then progress reports of 2 and 0, the last three log entries.
  const Lines progress(surface.log.end() - 3, surface.log.end());
  EXPECT_EQ(progress, (Lines{"job end", "progress 2", "progress 0"}));
}

TEST(PaginationTest, ASectionStartsOnTheRowAfterThePreviousOne) {
  CPrintPage page(72);
  AddSection(page, "a", 2, true);
  RecordingSurface surface;
  EXPECT_TRUE(page.Paginate(surface));
  AddSection(page, "b", 1, true);
  EXPECT_TRUE(page.Paginate(surface));
  AddSection(page, "c", 1, false);
  EXPECT_TRUE(page.Paginate(surface));
  // Each section, block or not, starts on the row after the previous one: a on 0 and 1, b on 2, c
  // on 3.
  EXPECT_EQ(Landed(surface), (Lines{"0 a0", "1 a1", "2 b0", "3 c0"}));
  EXPECT_EQ(page.RowsUsed(), 4);
}

TEST(PaginationTest, AnEmptyPrintCountsNoPage) {
  CPrintPage page(72);
  RecordingSurface surface;
  // With nothing added, no page is started. FinishJob logs only the job end and a progress of 0,
  // and the counter stays 0.
  EXPECT_TRUE(page.Paginate(surface));
  EXPECT_TRUE(page.FinishJob(surface));
  EXPECT_EQ(page.PageCounter(), 0);
  EXPECT_EQ(surface.log, (Lines{"job end", "progress 0"}));
}

// --- collecting ---------------------------------------------------------------------------------

TEST(CollectTest, HeaderAndFooterElementsKeepLevelZeroAndANewHeaderReplacesTheOld) {
  CPrintPage page(72);
  // The block is opened before the header, to show that header elements ignore it.
  page.StartBlock();
  page.BeginHeader();
  page.Add(Text(0, 0, "oud"));
  page.EndHeader();
  // A second BeginHeader discards "oud", leaving only the two new elements.
  page.BeginHeader();
  page.Add(Text(3, 0, "nieuw"));
  page.Add(Text(5, 0, "nieuw2"));
  page.EndHeader();
  page.Add(Text(0, 0, "body"));
  ASSERT_EQ(page.Header().size(), 2u);
  EXPECT_EQ(page.Header()[0]->BlockLevel(), 0);
  // Rows 3 to 5 give a height of 3. Height is counted from the header's first row to its last, as
  // the other tests' 0-to-1 and 0-to-2 spans also show.
  EXPECT_EQ(page.HeaderHeight(), 3);
  // A body element added inside the open block carries level 1.
  EXPECT_EQ(page.Body().back()->BlockLevel(), 1);
  page.EndBlock();
  // EndBlock appends an element of its own, not printable and at level 0.
  EXPECT_FALSE(page.Body().back()->IsPrintable());
  EXPECT_EQ(page.Body().back()->BlockLevel(), 0);
}

TEST(CollectTest, ADroppedGroupTakesOnlyItsOwnElements) {
  CPrintPage page(72);
  page.Add(Text(0, 0, "voor"));
  // BeginGroup answers a mark for the list's current end. EndGroup with true drops what follows
  // that mark; with false it keeps it.
  const CPrintElem* outer = page.BeginGroup();
  page.Add(Text(1, 0, "buiten"));
  const CPrintElem* inner = page.BeginGroup();
  page.Add(Text(2, 0, "binnen"));
  // The inner group drops only "binnen". The outer group then keeps "buiten", leaving "voor" and
  // "buiten".
  page.EndGroup(inner, true);
  page.EndGroup(outer, false);
  ASSERT_EQ(page.Body().size(), 2u);
  const CPrintElem* none = page.BeginGroup();
  page.EndGroup(none, false);
  page.EndGroup(nullptr, true);  // a group that began on an empty list drops everything after
  EXPECT_TRUE(page.Body().empty());
}

TEST(CollectTest, AMarkNoLongerInTheListDropsNothing) {
  CPrintPage page(72);
  page.Add(Text(0, 0, "a"));
  // The mark points at "a", which DropBody then removes. EndGroup no longer finds it, so "b"
  // stays.
  const CPrintElem* mark = page.BeginGroup();
  page.DropBody();
  page.Add(Text(0, 0, "b"));
  page.EndGroup(mark, true);
  EXPECT_EQ(page.Body().size(), 1u);
}

}  // namespace
