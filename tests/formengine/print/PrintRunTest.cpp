// Print runs built from controller trees directly (as the script's actions will build them):
// the print panel's text layout, the text file of a filled two-person request, paginated
// output through the platform, dropped sections, and the failure and cancel paths.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gom/TransLog.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/print/PrintControllers.h"
#include "formengine/print/PrintRun.h"
#include "formengine/progress/ProgressTracker.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/print/PrintTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<MessageNumber>;

// --- building a print tree --------------------------------------------------------------------

// A row of the panel; its children are added with Label and Field.
RowController& Row(BaseController& parent) {
  // Each row is placed at row 0, column 0. The runs below show successive rows of a panel, header
  // or footer landing on successive lines all the same.
  auto& row =
      static_cast<RowController&>(*parent.AddChild(std::make_unique<RowController>(nullptr), true));
  row.SetRow(0);
  row.SetColumn(0);
  return row;
}

void Label(BaseController& row, std::string text, int column, int alignment = 0, int width = 0) {
  // Row 0 of the row, at the given column, alignment and width. The defaults 0 are the
  // left-aligned, unbounded case used by most labels.
  row.AddChild(std::make_unique<PrintLabel>(std::move(text), 0, column, alignment, width), true);
}

BaseController& Bind(BaseController& row, std::unique_ptr<BaseController> made,
                     std::string_view path, int column) {
  // The path is bound as given. Person sections use short paths such as "sNaam" under the scope
  // PersonSection sets, while the closing section uses a full path.
  BaseController& field = *row.AddChild(std::move(made), true);
  field.SetRow(0);
  field.SetColumn(column);
  field.BindDataRef(path);
  return field;
}

// A text field showing `width` characters.
void Field(BaseController& row, std::string_view path, int column, int width) {
  SetWidthAttribute(Bind(row, std::make_unique<ITextController>(), path, column), width);
}

// An amount that may be negative.
void Amount(BaseController& row, std::string_view path, int column) {
  // The true argument is what lets the amount print with a sign, as the partner's -75 shows.
  Bind(row, std::make_unique<IValueController>(true), path, column);
}

// A section of the script: a kept-together block with what `fill` adds to the panel, then laid
// out (Finish).
bool Section(PrintController& area, const std::function<void(BaseController& panel)>& fill) {
  BaseController& panel = *area.Panel();
  // The start and end parts bracket what fill adds, so the whole section is kept on one page.
  // Finish then lays out everything added to the panel since the last Finish.
  panel.AddChild(MakePrintPart(PrintPart::kStartBlock), true);
  fill(panel);
  panel.AddChild(MakePrintPart(PrintPart::kEndBlock), true);
  return area.Finish();
}

// A section scoped to a person, skipped when the person does not apply.
bool PersonSection(PrintController& area, std::string_view person,
                   const std::function<void(BaseController& panel)>& fill) {
  // Setting the scope is what decides whether the person applies. PrintAborted after it means this
  // person is skipped, as in the test where the partner is not applicable.
  area.SetScope(person);
  if (area.PrintAborted()) {
    // The scope is cleared on both paths, so the next section, or the closing one, is not read
    // under this person. Answering true lets the caller go on.
    area.SetScope("");
    return true;
  }
  const bool laidOut = Section(area, fill);
  area.SetScope("");
  return laidOut;
}

class PrintRunTest : public GomTreeTest {
 protected:
  void TearDown() override {
    // The transaction log is a process-wide instance. Resetting it keeps one test's writes from
    // reaching the next.
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // Runs "aangifte.PRT" built by `parse`; output name empty: to the printer.
  bool Run(const std::function<bool(PrintController& area)>& parse,
           std::string_view outputName = "aangifte.txt", bool waitPerPage = false,
           bool progressOption = false) {
    // The runner answers the script's text by name and calls parse in place of parsing it. The
    // area is local, so each Run starts from an empty print.
    runner.scripts["aangifte.PRT"] = "script";
    runner.parse = parse;
    PrintController area;
    return area.RunPrintScript(runner, "aangifte.PRT", waitPerPage, outputName, progressOption);
  }

  Numbers Queued() const {
    Numbers numbers;
    // Message numbers in the order they were queued.
    for (const auto& entry : engine.queue.queued) numbers.push_back(entry.number);
    return numbers;
  }

  // The factory's calls of one operation, e.g. "CreatePrintString", without the controls they
  // answered (the temporary element views come and go).
  Lines CallsOf(std::string_view operation) const {
    Lines calls;
    for (const std::string& call : engine.factory.Calls())
      if (call.rfind(operation, 0) == 0) calls.push_back(call.substr(0, call.rfind(" -> ")));
    return calls;
  }

  // The panel of a run started by hand (text mode), for the layout of single texts.
  PrintRunPanel& StartedPanel(PrintController& area) {
    auto made = std::make_unique<PrintRunPanel>();
    PrintRunPanel& panel = *made;
    // The panel is owned by the area from here on, so the reference stays valid as long as the
    // area lives. Text mode keeps the laid-out page as text lines that RenderBodyText can read
    // back.
    area.AddChild(std::move(made), true);
    panel.SetTextMode(true);
    EXPECT_TRUE(panel.StartPrint());
    return panel;
  }

  // Members are built in this order. host takes engine.factory, so engine must come first, and
  // installed makes host the form engine's host until the fixture is destroyed.
  EngineTestContext engine;
  ProgressScreenHost host{engine.factory};
  ScopedFormEngineHost installed{host};
  ScriptedRunner runner;
};

// --- the text layout of the print panel -------------------------------------------------------

struct TextLayoutCase {
  const char* name;
  const char* text;
  int column;
  int alignment;
  int width;
  bool fill;
  // The body lines as RenderBodyText returns them, ending with the empty line after the section.
  Lines lines;  // the section's lines
  // What AddText answers: the number of rows the text took.
  int rows;     // the answer
};

class TextLayoutTest : public PrintRunTest, public ::testing::WithParamInterface<TextLayoutCase> {};

TEST_P(TextLayoutTest, LaysTheTextOut) {
  PrintController area;
  PrintRunPanel& panel = StartedPanel(area);
  const TextLayoutCase& c = GetParam();
  // The text goes on row 0, so the cursor ends on the last row used, rows - 1.
  EXPECT_EQ(panel.AddText(c.text, 0, c.column, 0, c.alignment, c.width, c.fill), c.rows);
  EXPECT_EQ(panel.Page()->RenderBodyText(), c.lines);
  EXPECT_EQ(panel.Cursor().Row(), c.rows - 1);
}

// Worked cases: "&&" becomes one '&' and a single '&' vanishes. Right alignment at column 50 puts
// the ten characters on columns 40 to 49. At width 12, "Inkomsten uit" would need 13 columns, so
// the text wraps before "uit". Without a blank, width 6 cuts 17 characters into 6, 6 and 5. At
// column 70 only ten columns remain before 80, so "aaaa bbbb" fits and "cccc" wraps. At 72, eight
// remain, so each word gets its own line.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutTest,
    ::testing::Values(
        TextLayoutCase{"DoubleAmpersandPrintsOneSingleNone",
                       "Huur && &Lasten",
                       0,
                       0,
                       0,
                       false,
                       {"Huur & Lasten", ""},
                       1},
        TextLayoutCase{"RightAlignedEndsAtTheColumn",
                       "1234567890",
                       50,
                       1,
                       0,
                       false,
                       {std::string(40, ' ') + "1234567890", ""},
                       1},
        TextLayoutCase{"WrapsAtBlanks",
                       "Inkomsten uit eigen woning en",
                       4,
                       0,
                       12,
                       false,
                       {"    Inkomsten", "    uit eigen", "    woning en", ""},
                       3},
        TextLayoutCase{"CutsHardWithoutABlank",
                       "Ondernemersaftrek",
                       0,
                       0,
                       6,
                       false,
                       {"Ondern", "emersa", "ftrek", ""},
                       3},
        TextLayoutCase{
            "SplitsAtNewlines", "eerste\ntweede", 0, 0, 20, false, {"eerste", "tweede", ""}, 2},
        TextLayoutCase{"AWidthBeyondTheLineEndsThere",
                       "aaaa bbbb cccc",
                       70,
                       0,
                       40,
                       false,
                       {std::string(70, ' ') + "aaaa bbbb", std::string(70, ' ') + "cccc", ""},
                       2},
        TextLayoutCase{"NoWidthButTooLongWrapsAtTheLineEnd",
                       "aaaa bbbb cccc",
                       72,
                       0,
                       0,
                       false,
                       {std::string(72, ' ') + "aaaa", std::string(72, ' ') + "bbbb",
                        std::string(72, ' ') + "cccc", ""},
                       3},
        TextLayoutCase{
            "PlaceholdersWhenAsked", "Naam: @@", 0, 0, 0, true, {"Naam: <filled>", ""}, 1},
        TextLayoutCase{
            "PlaceholdersStayOtherwise", "Naam: @@", 0, 0, 0, false, {"Naam: @@", ""}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintRunTest, AValueTextPrintsEveryCharacterAsItIs) {
  PrintController area;
  PrintRunPanel& panel = StartedPanel(area);
  // Unlike AddText, the value text keeps "&&", "@@" and the single '&' unchanged.
  EXPECT_EQ(panel.AddValueText("Jansen && @@ &Co", 0, 2, 0), 1);
  EXPECT_EQ(panel.Page()->RenderBodyText(), (Lines{"  Jansen && @@ &Co", ""}));
}

TEST_F(PrintRunTest, InTextModePageBreaksAndEmptyTextsAddNothing) {
  PrintController area;
  PrintRunPanel& panel = StartedPanel(area);
  // In text mode neither call adds an element to the body.
  panel.AddPageBreak();
  panel.AddEmptyText(3);
  EXPECT_TRUE(panel.Page()->Body().empty());
}

// --- a filled two-person request written as text --------------------------------------------

// The request as the print script lays it out: a header, a section per person with the name
// and the wages, and a closing section whose fields are all empty.
bool PrintRequest(PrintController& area) {
  BaseController& panel = *area.Panel();
  // The header holds the title and a page number at column 70. Finish lays it out before any
  // person section is added.
  auto& header = *panel.AddChild(MakePrintPart(PrintPart::kHeader), true);
  RowController& top = Row(header);
  Label(top, "Verzoek voorlopige aanslag 2013", 0);
  top.AddChild(MakePrintPart(PrintPart::kPageNumber), true)->SetColumn(70);
  if (!area.Finish()) return false;

  // Each person gets the same section, read under that person's scope. A skipped person answers
  // true, so only a real layout failure ends the request.
  for (const char* person : {"aangever", "partner"}) {
    const bool laidOut = PersonSection(area, person, [&](BaseController& section) {
      Label(Row(section), std::string("Gegevens van de ") + person, 0);
      RowController& name = Row(section);
      Label(name, "Naam", 2);
      Field(name, "sNaam", 30, 24);
      RowController& number = Row(section);
      Label(number, "Burgerservicenummer", 2);
      Field(number, "soFi.sNr", 30, 24);
      for (int i = 0; i < 3; ++i) {
        RowController& wages = Row(section);
        Label(wages, "Loon && uitkering " + std::to_string(i + 1), 2);
        // Three wage rows bound to loon(0) to loon(2). A row whose amount is not filled is left
        // out of the output.
        Amount(wages, "loon(" + std::to_string(i) + ").wBedrag", 50);
      }
    });
    if (!laidOut) return false;
  }
  // The only field here is the explanation, never written by the test, so this closing section
  // does not appear in the file.
  return Section(area, [](BaseController& section) {
    RowController& extra = Row(section);
    Label(extra, "Toelichting", 2);
    Field(extra, "aangever.extra.sToelichting", 30, 24);
  });
}

TEST_F(PrintRunTest, AFilledTwoPersonRequestIsWrittenByteForByte) {
  Write("aangever.sNaam", GomValue::FromText("Jansen & Zn"));
  Write("aangever.soFi.sNr", GomValue::FromText("111222333"));
  Write("aangever.loon(0).wBedrag", GomValue::FromInt(30000));
  Write("aangever.loon(2).wBedrag", GomValue::FromInt(1250));
  Write("partner.sNaam", GomValue::FromText("de Vries"));
  Write("partner.soFi.sNr", GomValue::FromText("444555666"));
  Write("partner.loon(1).wBedrag", GomValue::FromInt(-75));
  EXPECT_TRUE(Run(PrintRequest));
  // The header is not in the text file. 30000 prints as "30.000" after the fallback currency
  // character 'e' at column 50. The aangever's loon(1) and the partner's loon(0) and loon(2) are
  // unset, so those rows are missing. Each section ends with an empty line.
  const std::string expected =
      "Gegevens van de aangever\n"
      "  Naam                        Jansen & Zn\n"
      "  Burgerservicenummer         111222333\n"
      "  Loon & uitkering 1                              e      30.000\n"
      "  Loon & uitkering 3                              e       1.250\n"
      "\n"
      "Gegevens van de partner\n"
      "  Naam                        de Vries\n"
      "  Burgerservicenummer         444555666\n"
      "  Loon & uitkering 2                              e         -75\n"
      "\n";
  EXPECT_EQ(WrittenText(engine.factory), expected);
  EXPECT_TRUE(CallsOf("BeginPrintJob").empty());  // a text file needs no print job
  // One print is created, on the first control, with the output file's name.
  EXPECT_EQ(CallsOf("CreatePrint("), (Lines{"CreatePrint(view#1, \"aangifte.txt\", 0)"}));
  ASSERT_NE(host.dialog, nullptr);
  EXPECT_EQ(host.dialog->Lines().back(), "Print is aangemaakt");
  // The dialog ends at 100 with its last line "Print is aangemaakt", and is destroyed when the run
  // is over.
  EXPECT_EQ(host.dialog->Position(), 100);
  EXPECT_TRUE(host.dialog->Destroyed());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PrintRunTest, APersonThatDoesNotApplyIsLeftOut) {
  // PersonSection then sees PrintAborted after setting the partner's scope and skips the whole
  // section.
  root->Partner().applicable = false;
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  EXPECT_TRUE(Run(PrintRequest));
  EXPECT_EQ(WrittenText(engine.factory).find("partner"), std::string::npos);
  EXPECT_NE(WrittenText(engine.factory).find("Jansen"), std::string::npos);
}

TEST_F(PrintRunTest, ASectionWhoseBoundFieldsAreAllEmptyIsNotPrinted) {
  EXPECT_TRUE(Run([](PrintController& area) {
    return Section(area, [](BaseController& panel) {
      RowController& row = Row(panel);
      Label(row, "Naam", 0);
      Field(row, "aangever.sNaam", 30, 24);
    });
  }));
  // The only bound field is empty, so the section, label included, writes nothing at all.
  EXPECT_EQ(WrittenText(engine.factory), "");
}

TEST_F(PrintRunTest, ASectionWithoutBoundFieldsPrintsItsTexts) {
  EXPECT_TRUE(Run([](PrintController& area) {
    return Section(area, [](BaseController& panel) { Label(Row(panel), "Alleen tekst", 5); });
  }));
  // With no bound field to test, the label prints at column 5, followed by the section's empty
  // line.
  EXPECT_EQ(WrittenText(engine.factory), "     Alleen tekst\n\n");
}

// --- printing through the platform ------------------------------------------------------------

TEST_F(PrintRunTest, PagesAreDrawnThroughThePlatformAndPreviewed) {
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  EXPECT_TRUE(Run(
      [](PrintController& area) {
        BaseController& panel = *area.Panel();
        auto& footer = *panel.AddChild(MakePrintPart(PrintPart::kFooter), true);
        // A footer of one row, holding only the page number at column 38. It therefore lands on
        // the last row, 71.
        footer.AddChild(MakePrintPart(PrintPart::kPageNumber), true)->SetColumn(38);
        if (!area.Finish()) return false;
        if (!Section(area, [](BaseController& section) {
              RowController& row = Row(section);
              Label(row, "Naam", 0);
              Field(row, "aangever.sNaam", 30, 24);
            }))
          return false;
        // The page break goes into the panel on its own. The next Finish lays it out, so "Einde"
        // goes on page 2.
        panel.AddChild(MakePrintPart(PrintPart::kPageBreak), true);
        if (!area.Finish()) return false;
        return Section(area, [](BaseController& section) { Label(Row(section), "Einde", 0); });
      },
      ""));
  Lines strings;
  for (const std::string& call : CallsOf("CreatePrintString"))
    strings.push_back(call.substr(call.find(", ") + 2));
  EXPECT_EQ(strings, (Lines{"\"Naam\", 0, 0, 0)", "\"Jansen\", 0, 30, 0)", "\" 1\", 71, 38, 0)",
                            "\"Einde\", 1, 0, 0)", "\" 2\", 71, 38, 0)"}));
  // One job, one page ended and one new page: two pages in all, each with its footer numbered " 1"
  // and " 2".
  EXPECT_EQ(CallsOf("BeginPrintJob").size(), 1u);
  EXPECT_EQ(CallsOf("EndPrintPage").size(), 1u);
  EXPECT_EQ(CallsOf("NewPrintPage").size(), 1u);
  EXPECT_EQ(CallsOf("EndPrintJob").size(), 1u);
  EXPECT_EQ(engine.factory.Control(1)->Kind(), "Print");
  const Lines calls = engine.factory.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "#1.Show()"), calls.end());  // the preview
  const Lines& progress = host.dialog->Lines();
  // "Pagina: 2" appears twice before the final line.
  EXPECT_EQ(progress, (Lines{"Pagina: 2", "Pagina: 2", "Print is aangemaakt"}));
}

TEST_F(PrintRunTest, TheHeaderTopsEveryPageAndTheBodyStartsBelowIt) {
  EXPECT_TRUE(Run(
      [](PrintController& area) {
        BaseController& panel = *area.Panel();
        auto& header = *panel.AddChild(MakePrintPart(PrintPart::kHeader), true);
        RowController& top = Row(header);
        Label(top, "Verzoek 2013", 0);
        top.AddChild(MakePrintPart(PrintPart::kPageNumber), true)->SetColumn(70);
        if (!area.Finish()) return false;
        for (const char* text : {"eerste", "tweede"}) {
          // After each section a page break is laid out on its own, so the run ends on a third
          // page that holds only the header.
          if (!Section(area, [text](BaseController& section) { Label(Row(section), text, 4); }))
            return false;
          panel.AddChild(MakePrintPart(PrintPart::kPageBreak), true);
          if (!area.Finish()) return false;
        }
        return true;
      },
      ""));
  Lines strings;
  for (const std::string& call : CallsOf("CreatePrintString"))
    strings.push_back(call.substr(call.find(", ") + 2));
  // The header's title and page number are redrawn on row 0 of every page. The body texts appear
  // on row 1 of page 1 and row 2 of page 2.
  EXPECT_EQ(strings,
            (Lines{"\"Verzoek 2013\", 0, 0, 0)", "\" 1\", 0, 70, 0)", "\"eerste\", 1, 4, 0)",
                   "\"Verzoek 2013\", 0, 0, 0)", "\" 2\", 0, 70, 0)", "\"tweede\", 2, 4, 0)",
                   "\"Verzoek 2013\", 0, 0, 0)", "\" 3\", 0, 70, 0)"}));
}

// A footer of three rows (as "printfooter { lijn 78 (+) ... (+) ... }" builds it: rows without
// row numbers) takes the page's last three rows, and the body stops above its first.
TEST_F(PrintRunTest, TheRowsOfAFooterAreStackedAndTheBodyEndsAboveThem) {
  EXPECT_TRUE(Run(
      [](PrintController& area) {
        BaseController& panel = *area.Panel();
        auto& footer = *panel.AddChild(MakePrintPart(PrintPart::kFooter), true);
        Label(Row(footer), "voet een", 0);
        Label(Row(footer), "voet twee", 0);
        Label(Row(footer), "voet drie", 0);
        // The footer is declared before the header, yet the output draws the header first on each
        // page.
        auto& header = *panel.AddChild(MakePrintPart(PrintPart::kHeader), true);
        Label(Row(header), "kop een", 0);
        Label(Row(header), "kop twee", 0);
        if (!area.Finish()) return false;
        return Section(area, [](BaseController& section) {
          // Seventy stacked rows, more than the 67 body rows a page has between this header and
          // footer.
          for (int i = 0; i < 70; ++i) Label(Row(section), "regel " + std::to_string(i), 4);
        });
      },
      ""));
  Lines strings;
  for (const std::string& call : CallsOf("CreatePrintString"))
    strings.push_back(call.substr(call.find(", ") + 2));
  // Page 1: the header's two rows, the body on rows 2 to 68 (67 lines), the footer on 69 to 71.
  ASSERT_GE(strings.size(), 75u);
  EXPECT_EQ(strings[0], "\"kop een\", 0, 0, 0)");
  EXPECT_EQ(strings[1], "\"kop twee\", 1, 0, 0)");
  // Index 2 onward is body, so strings[68] is the 67th body line, "regel 66", on row 68.
  EXPECT_EQ(strings[2], "\"regel 0\", 2, 4, 0)");
  EXPECT_EQ(strings[68], "\"regel 66\", 68, 4, 0)");
  EXPECT_EQ(strings[69], "\"voet een\", 69, 0, 0)");
  EXPECT_EQ(strings[70], "\"voet twee\", 70, 0, 0)");
  EXPECT_EQ(strings[71], "\"voet drie\", 71, 0, 0)");
  // Page 2 starts under the header again with the rest of the body.
  EXPECT_EQ(strings[72], "\"kop een\", 0, 0, 0)");
  EXPECT_EQ(strings[73], "\"kop twee\", 1, 0, 0)");
  EXPECT_EQ(strings[74], "\"regel 67\", 2, 4, 0)");
}

TEST_F(PrintRunTest, WaitingPerPageAsksBeforeTheNextPage) {
  EXPECT_TRUE(Run(
      [](PrintController& area) {
        // The page break is laid out first, on its own, before the section with "b".
        area.Panel()->AddChild(MakePrintPart(PrintPart::kPageBreak), true);
        return area.Finish() &&
               Section(area, [](BaseController& section) { Label(Row(section), "b", 0); });
      },
      "", true));
  const Lines calls = engine.factory.Calls();
  // #2 is the progress dialog. It waits for confirmation only after the prompt line, and "Pagina:
  // 2" is added before the wait.
  const auto wait = std::find(calls.begin(), calls.end(), "#2.WaitForConfirm()");
  ASSERT_NE(wait, calls.end());
  EXPECT_EQ(*(wait - 1), "#2.AddLine(\"Druk op OK voor de volgende pagina\")");
  EXPECT_NE(std::find(calls.begin(), wait, "#2.AddLine(\"Pagina: 2\")"), wait);
}

TEST_F(PrintRunTest, TheProgressOptionClosesTheDialogBeforeThePreview) {
  EXPECT_TRUE(Run(
      [](PrintController& area) {
        return Section(area, [](BaseController& section) { Label(Row(section), "a", 0); });
      },
      "", false, true));
  const Lines calls = engine.factory.Calls();
  // The dialog is destroyed before the preview is shown. No call reaches a control after it was
  // destroyed.
  const auto destroyed = std::find(calls.begin(), calls.end(), "#2.Destroy()");
  const auto shown = std::find(calls.begin(), calls.end(), "#1.Show()");
  ASSERT_NE(destroyed, calls.end());
  ASSERT_NE(shown, calls.end());
  EXPECT_LT(destroyed, shown);
  EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
}

TEST_F(PrintRunTest, TheProgressScreenIsClosedOnceWithOrWithoutTheProgressOption) {
  for (const bool progressOption : {false, true}) {
    SCOPED_TRACE(progressOption ? "progress option" : "no progress option");
    // The host's call log is cleared on each pass, so both passes check their own open and close.
    host.calls.clear();
    EXPECT_TRUE(Run(
        [](PrintController& area) {
          return Section(area, [](BaseController& section) { Label(Row(section), "a", 0); });
        },
        "", false, progressOption));
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "OpenProgressScreen");
    EXPECT_EQ(host.calls.back(), "CloseCurrentScreen");
    // The screen is closed exactly once on either path, and afterwards no progress is current.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "CloseCurrentScreen"), 1);
    EXPECT_TRUE(host.dialog->Destroyed());
    EXPECT_EQ(CurrentProgress(), nullptr);
    EXPECT_EQ(engine.factory.UseAfterDestroy(), 0);
  }
}

// --- failures and cancel ------------------------------------------------------------------------

TEST_F(PrintRunTest, AMissingScriptAnswersNoAndKeepsThePreviousScope) {
  GomScope& before = CurrentScope();
  PrintController area;
  // The runner holds no script under this name, so the run answers false before any print is
  // created or message queued.
  EXPECT_FALSE(area.RunPrintScript(runner, "ontbreekt.PRT", false, "", false));
  EXPECT_EQ(&CurrentScope(), &before);
  EXPECT_TRUE(CallsOf("CreatePrint").empty());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PrintRunTest, TheRunsScopeIsCurrentOnlyWhileItRuns) {
  GomScope& before = CurrentScope();
  GomScope* during = nullptr;
  EXPECT_TRUE(Run([&](PrintController& area) {
    // While parse runs, the current scope is the area's own. After the run the previous scope is
    // current again.
    during = &CurrentScope();
    return &CurrentScope() == &area.Scope();
  }));
  EXPECT_NE(during, &before);
  EXPECT_EQ(&CurrentScope(), &before);
}

TEST_F(PrintRunTest, APrintThePlatformCannotPrepareCountsAsCancelled) {
  // With CreatePrint failing, the run answers true as a cancel. Parse is never called and nothing
  // is queued.
  engine.factory.ScriptFailure("CreatePrint", 3);
  bool parsed = false;
  EXPECT_TRUE(Run(
      [&](PrintController&) {
        parsed = true;
        return true;
      },
      ""));
  EXPECT_FALSE(parsed);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(PrintRunTest, APrintJobThatCannotBeginQueues16217) {
  // A job that cannot begin fails the run before parsing. It queues 16217 as an error and ends the
  // dialog on "Print is afgebroken".
  engine.factory.ScriptFailure("BeginPrintJob", 2);
  bool parsed = false;
  EXPECT_FALSE(Run(
      [&](PrintController&) {
        parsed = true;
        return true;
      },
      ""));
  EXPECT_FALSE(parsed);
  EXPECT_EQ(Queued(), Numbers{16217});
  EXPECT_EQ(engine.queue.queued.front().kind, MessageKind::kError);
  EXPECT_EQ(host.dialog->Lines().back(), "Print is afgebroken");
  EXPECT_TRUE(CallsOf("EndPrintJob").empty());  // it never began
  const Lines calls = engine.factory.Calls();
  // No preview is shown for a failed run.
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "#1.Show()"), calls.end());
}

TEST_F(PrintRunTest, AScriptThatDoesNotParseQueues16119) {
  // A parse that answers false queues 16119 and the run answers false.
  EXPECT_FALSE(Run([](PrintController&) { return false; }));
  EXPECT_EQ(Queued(), Numbers{16119});
  EXPECT_EQ(host.dialog->Lines().back(), "Print is aangemaakt");  // what was laid out is kept
}

TEST_F(PrintRunTest, AMessageAlreadyQueuedIsNotJoinedBy16119) {
  EXPECT_FALSE(Run([](PrintController&) {
    // A message queued during the parse keeps 16119 out, so 1002 is the only number.
    engine::QueueMessage(MessageKind::kError, 1002_msg, nullptr);
    return false;
  }));
  EXPECT_EQ(Queued(), Numbers{1002});
}

TEST_F(PrintRunTest, ASectionThatCannotBeDrawnFailsTheRunWith16119) {
  // Drawing the section's string fails, so Finish answers false and the run queues 16119. No
  // preview is shown.
  engine.factory.ScriptFailure("CreatePrintString", 0);
  EXPECT_FALSE(Run(
      [](PrintController& area) {
        return Section(area, [](BaseController& section) { Label(Row(section), "a", 0); });
      },
      ""));
  EXPECT_EQ(Queued(), Numbers{16119});
  EXPECT_EQ(host.dialog->Lines().back(), "Print is afgebroken");
  const Lines calls = engine.factory.Calls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "#1.Show()"), calls.end());  // no preview
}

TEST_F(PrintRunTest, AFailedWriteOfTheTextFileFailsTheRun) {
  // Writing the text file's line fails, and the run answers false with 16119, as for a failed
  // draw.
  engine.factory.ScriptFailure("CreatePrintFileTextLine", 5);
  EXPECT_FALSE(Run([](PrintController& area) {
    return Section(area, [](BaseController& section) { Label(Row(section), "a", 0); });
  }));
  EXPECT_EQ(Queued(), Numbers{16119});
}

TEST_F(PrintRunTest, ACancelStopsTheParseCleanlyWithoutAMessage) {
  int sections = 0;
  EXPECT_TRUE(Run(
      [&](PrintController& area) {
        // The stop is simulated before the third section. That section is still laid out, and the
        // runner's abort count ends the loop after it, so three sections are counted.
        for (int i = 0; i < 5 && runner.aborts == 0; ++i) {
          if (i == 2) host.dialog->SimulateStop();
          if (!Section(area, [](BaseController& section) { Label(Row(section), "x", 0); }))
            return false;
          ++sections;
        }
        return runner.aborts == 0;  // the parser stops at its next reduction
      },
      ""));
  EXPECT_EQ(sections, 3);
  EXPECT_GE(runner.aborts, 1);
  // A cancel queues no message and shows no preview.
  EXPECT_TRUE(Queued().empty());
  const Lines calls = engine.factory.Calls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "#1.Show()"), calls.end());
  EXPECT_EQ(CallsOf("EndPrintJob").size(), 1u);  // the job is closed all the same
}

TEST_F(PrintRunTest, WithoutAProgressDialogThePrintStillRuns) {
  // With no progress dialog opened, the text is still written and nothing aborts the run.
  host.opensDialog = false;
  EXPECT_TRUE(Run([](PrintController& area) {
    return Section(area, [](BaseController& section) { Label(Row(section), "a", 0); });
  }));
  EXPECT_EQ(WrittenText(engine.factory), "a\n\n");
  EXPECT_EQ(runner.aborts, 0);
}

TEST_F(PrintRunTest, PrintingFromAPopupHidesItAndShowsTheMessagesOfAFailure) {
  TestController popup("popup", TestController::ViewKind::kFrame);
  TestController main("main", TestController::ViewKind::kFrame);
  ShowTree(popup);
  // The popup is the current screen and main the main one. PrintWithScript hides the popup before
  // printing.
  engine.screens.current = &popup;
  engine.screens.main = &main;
  runner.scripts["aangifte.PRT"] = "script";
  runner.parse = [](PrintController&) { return false; };
  EXPECT_FALSE(PrintWithScript(runner, "aangifte.PRT", false, "x.txt", false));
  EXPECT_FALSE(popup.View()->IsShown());
  // The failed parse's 16119 ends up among the shown messages, not only the queued ones.
  EXPECT_EQ(engine.queue.shown, Numbers{16119});
}

TEST(PrintPartTest, EveryPartIsMadeByItsKind) {
  // Each kind is made as its own controller class. The dynamic_cast is non-null only for the
  // matching type.
  EXPECT_NE(dynamic_cast<PrintHeaderController*>(MakePrintPart(PrintPart::kHeader).get()), nullptr);
  EXPECT_NE(dynamic_cast<PrintFooterController*>(MakePrintPart(PrintPart::kFooter).get()), nullptr);
  EXPECT_NE(
      dynamic_cast<PrintCmdStartBlockController*>(MakePrintPart(PrintPart::kStartBlock).get()),
      nullptr);
  EXPECT_NE(dynamic_cast<PrintCmdEndBlockController*>(MakePrintPart(PrintPart::kEndBlock).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<PrintCmdPageBreakController*>(MakePrintPart(PrintPart::kPageBreak).get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<PrintCmdPageNumberController*>(MakePrintPart(PrintPart::kPageNumber).get()),
      nullptr);
}

}  // namespace
