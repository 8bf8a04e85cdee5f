// The print control under Xvfb, made by the factory as a print run makes it: the output file
// and its questions and errors, pages per page break, the printer's dialog on the first print
// only, the PostScript file of the shipped request of a filled two-person request, the page font
// that fits its cells, and the app-modal preview. The printer itself is never asked here: a
// recording runner stands in for it, or the print data write PostScript into a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/fontutil.h>
#include <wx/print.h>

#include "core/appl/CAppl.h"
#include "core/components/ComponentSeams.h"
#include "tests/product/road/RoadCases.h"
#include "tests/support/ModelTestHost.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/controls/WxText.h"
#include "ui/controls/print/WxControlPrint.h"
#include "ui/controls/print/WxPrintElements.h"
#include "ui/controls/print/WxPrintout.h"

namespace {

namespace fs = std::filesystem;

// The pages of a PostScript file: one "%%Page:" comment each.
int PageCount(const std::string& postScript) {
  int pages = 0;
  for (std::size_t at = postScript.find("%%Page: "); at != std::string::npos;
       at = postScript.find("%%Page: ", at + 1))
    ++pages;
  return pages;
}

// What the printer was asked.
struct PrinterCall {
  bool prompt = false;
  int pages = 0;
};

class PrintControlTest : public DialogTest {
 protected:
  PrintControlTest() {
    host_.dataFolder = folder_.Path() + "/";
    host_.messages[2002] = "Het bestand %s kan niet worden opgeslagen.";
    ComponentSeams().modelHost = &host_;
    ComponentSeams().folders = &host_;
  }
  ~PrintControlTest() override { WxControlPrint::SetPrintRunner({}); }

  // Prints nothing; records the prompt and the page count the printout reports.
  void RecordPrinter(PrintOutcome outcome) {
    WxControlPrint::SetPrintRunner(
        [this, outcome](wxWindow*, wxPrintout& printout, wxPrintDialogData&, bool prompt) {
          int min = 0;
          int max = 0;
          int from = 0;
          int to = 0;
          printout.GetPageInfo(&min, &max, &from, &to);
          printer_.push_back({prompt, max});
          return outcome;
        });
  }

  WxControlPrint* MakePrint(std::string_view name, int preview = 0) {
    return dynamic_cast<WxControlPrint*>(factory_->CreatePrint(nullptr, name, preview));
  }

  // As a print view does with an element: create, place, end.
  bool PlaceString(std::string_view text, int row, int column) {
    PlatformControl* element = factory_->CreatePrintString(nullptr, text, row, column, 0);
    if (element == nullptr) return false;
    const bool placed = element->PrintDirect();
    element->Destroy();
    return placed;
  }

  bool WriteLine(std::string_view line) {
    PlatformControl* element = factory_->CreatePrintFileTextLine(nullptr);
    if (element == nullptr) return false;
    element->SetText(line);
    const bool written = element->PrintDirect();
    element->Destroy();
    return written;
  }

  TempFolder folder_;
  ModelTestHost host_;
  std::vector<PrinterCall> printer_;
};

// --- the output file
// ------------------------------------------------------------------------------

TEST_F(PrintControlTest, ANameWithoutFolderAndExtensionIsWrittenInTheDataFolder) {
  WxControlPrint* print = MakePrint("verzoek");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(print->GetText(), folder_.File("verzoek.txt"));
  EXPECT_TRUE(WriteLine("Naam      Jansen\n"));
  EXPECT_TRUE(WriteLine("\n"));
  EXPECT_FALSE(PlaceString("Jansen", 0, 0));  // no pages in file mode
  print->Destroy();
  EXPECT_EQ(ReadFile(folder_.File("verzoek.txt")), "Naam      Jansen\n\n");
  EXPECT_TRUE(sink_.queued.empty());
}

TEST_F(PrintControlTest, AnExistingFileIsReplacedOnlyAfterOk) {
  const std::string path = folder_.File("verzoek.txt");
  std::ofstream(path) << "oud";
  sink_.scriptedAnswers = {MessageAnswer::kCancel};
  EXPECT_EQ(MakePrint("verzoek"), nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].text, "M2918");
  EXPECT_EQ(sink_.shown[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink_.shown[0].buttonSet, ButtonSet::kOkCancel);
  EXPECT_EQ(sink_.shown[0].title, "");
  EXPECT_EQ(ReadFile(path), "oud");
  EXPECT_EQ(WxControlPrint::Current(), nullptr);

  sink_.scriptedAnswers = {MessageAnswer::kOk};
  WxControlPrint* print = MakePrint("verzoek");
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(WriteLine("nieuw\n"));
  print->Destroy();
  EXPECT_EQ(ReadFile(path), "nieuw\n");
}

TEST_F(PrintControlTest, AFileThatCannotBeMadeGivesError2006) {
  for (const char* name : {"a:b:c", "geen-map/verzoek.txt"}) {
    SCOPED_TRACE(name);
    sink_.Clear();
    EXPECT_EQ(MakePrint(name), nullptr);
    EXPECT_EQ(factory_->GetStatusCode(), 1);
    ASSERT_EQ(sink_.queued.size(), 1u);
    EXPECT_EQ(sink_.queued[0].text, "M2006");
    EXPECT_EQ(sink_.queued[0].kind, MessageKind::kError);
  }
  EXPECT_FALSE(fs::exists(folder_.File("a:b:c.txt")));
}

TEST_F(PrintControlTest, AFailedWriteLeavesStatusOneAndSaysSoOnceWithTheFileName) {
  // A file on a full disk: every write fails.
  const std::string full = folder_.File("vol.txt");
  fs::create_symlink("/dev/full", full);
  sink_.scriptedAnswers = {MessageAnswer::kOk};  // it exists: replace it
  WxControlPrint* print = MakePrint(full);
  ASSERT_NE(print, nullptr);
  EXPECT_FALSE(WriteLine("Naam      Jansen\n"));
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  EXPECT_FALSE(WriteLine("nog een regel\n"));
  print->Destroy();
  EXPECT_EQ(QueuedTexts(sink_),
            std::vector<std::string>{"Het bestand " + full + " kan niet worden opgeslagen."});
}

// --- printing ------------------------------------------------------------------------------------

TEST_F(PrintControlTest, EveryPageBreakStartsAPage) {
  RecordPrinter(PrintOutcome::kPrinted);
  WxControlPrint* print = MakePrint("");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->PageCount(), 0);
  EXPECT_TRUE(PlaceString("eerste", 0, 0));
  EXPECT_EQ(print->PageCount(), 1);  // the first element makes the first page
  for (int page = 2; page <= 4; ++page) {
    factory_->NewPrintPage();
    EXPECT_TRUE(PlaceString("pagina " + std::to_string(page), 0, 0));
    EXPECT_EQ(print->PageCount(), page);
  }
  print->Show();
  ASSERT_EQ(printer_.size(), 1u);
  EXPECT_EQ(printer_[0].pages, 4);
  // The printout stored its range in the print dialog data.
  EXPECT_EQ(print->DialogData().GetMaxPage(), 4);
  EXPECT_EQ(print->DialogData().GetToPage(), 4);
  print->Destroy();
}

TEST_F(PrintControlTest, ThePrintersDialogComesOnTheFirstPrintOnly) {
  RecordPrinter(PrintOutcome::kPrinted);
  WxControlPrint* print = MakePrint("");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->DialogData().GetMinPage(), 1);
  EXPECT_EQ(print->DialogData().GetMaxPage(), 9999);
  EXPECT_TRUE(PlaceString("Jansen", 3, 34));
  EXPECT_TRUE(print->PrintDirect());
  EXPECT_TRUE(print->PrintDirect());
  ASSERT_EQ(printer_.size(), 2u);
  EXPECT_TRUE(printer_[0].prompt);
  EXPECT_FALSE(printer_[1].prompt);
  EXPECT_TRUE(sink_.queued.empty());
  print->Destroy();
}

TEST_F(PrintControlTest, ACancelledOrFailedPrintSaysSoAndLeavesStatusOne) {
  RecordPrinter(PrintOutcome::kCancelled);
  WxControlPrint* print = MakePrint("");
  ASSERT_NE(print, nullptr);
  factory_->SetStatusCode(0);
  print->Show();
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  EXPECT_TRUE(print->FirstPrint());  // nothing was printed: the dialog comes again
  RecordPrinter(PrintOutcome::kFailed);
  EXPECT_FALSE(print->PrintDirect());
  EXPECT_EQ(QueuedTexts(sink_),
            (std::vector<std::string>{"U hebt de print afgebroken.",
                                      "Er is een probleem opgetreden bij het printen."}));
  print->Destroy();
}

// Print data in file mode write PostScript through the library's own printer: no print service.
TEST_F(PrintControlTest, PrintDataInFileModeWritePostScript) {
  const std::string file = folder_.File("pagina.ps");
  const ScopedVariable target(kPrintFileVariable, file);
  WxControlPrint* print = MakePrint("");
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(PlaceString("Burgerservicenummer", 2, 0));
  factory_->NewPrintPage();
  EXPECT_TRUE(PlaceString("Tweede blad", 0, 0));
  EXPECT_TRUE(print->PrintDirect());
  print->Destroy();
  const std::string postScript = ReadFile(file);
  EXPECT_EQ(postScript.rfind("%!PS", 0), 0u);
  EXPECT_NE(postScript.find("Burgerservicenummer"), std::string::npos);
  EXPECT_NE(postScript.find("Tweede blad"), std::string::npos);
  EXPECT_EQ(PageCount(postScript), 2);
}

// --- the page font -----------------------------------------------------------------------------

// Glyphs narrower than their cells are fine; no text may run past its cells.
void ExpectEveryTextFitsItsCells(wxDC& dc, WxPrintout& printout, bool preview) {
  ASSERT_TRUE(printout.PrepareSetup(dc, preview));
  ASSERT_NE(printout.PageFont(), nullptr);
  dc.SetFont(*printout.PageFont());
  const PrintPageSetup& setup = printout.Setup();
  for (const std::string text :
       {"W", "Burgerservicenummer", "Verzoek voorlopige aanslag inkomstenbelasting 2013",
        "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
        "J\xe9r\xf4me M\xfcller", "      40.000"}) {
    SCOPED_TRACE(text);
    const wxSize extent = dc.GetTextExtent(ToWx(text));
    EXPECT_LE(extent.GetWidth(), static_cast<int>(text.size()) * setup.cellWidth);
    EXPECT_LE(extent.GetHeight(), setup.cellHeight);
  }
}

TEST_F(PrintControlTest, OnThePrinterEveryTextFitsItsCells) {
  wxPrintData data;
  data.SetPaperId(wxPAPER_A4);
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(folder_.File("maat.ps"));
  wxPostScriptDC dc(data);
  ASSERT_TRUE(dc.IsOk());
  WxPrintout printout(std::make_shared<PrintPages>());
  int width = 0;
  int height = 0;
  dc.GetSize(&width, &height);
  printout.SetPageSizePixels(width, height);
  const wxSize ppi = dc.GetPPI();
  printout.SetPPIPrinter(ppi.GetWidth(), ppi.GetHeight());
  printout.SetDC(&dc);
  ExpectEveryTextFitsItsCells(dc, printout, false);
  EXPECT_EQ(printout.Setup().margin, static_cast<int>(std::lround(15.0 * ppi.GetHeight() / 25.4)));
}

TEST_F(PrintControlTest, InThePreviewEveryTextFitsItsCellsAtEveryZoom) {
  for (const int width : {400, 794, 1600}) {
    SCOPED_TRACE(width);
    wxBitmap page(width, width * 297 / 210);
    wxMemoryDC dc(page);
    WxPrintout printout(std::make_shared<PrintPages>());
    printout.SetPPIScreen(96, 96);
    printout.SetDC(&dc);
    ExpectEveryTextFitsItsCells(dc, printout, true);
    dc.SelectObject(wxNullBitmap);
  }
}

// The euro sign (Windows-1252 0x80) reaches the page as U+20AC, and the page font draws it: no
// glyph of the printed amount is one the font does not have.
TEST_F(PrintControlTest, TheEuroSignIsPrintedAsAGlyphOfThePageFont) {
  EXPECT_EQ(ToWx("\x80 40.000")[0], wxUniChar(0x20AC));
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "preview" : "printer");
    wxBitmap page(794, 1123);
    wxMemoryDC dc(page);
    WxPrintout printout(std::make_shared<PrintPages>());
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    printout.SetDC(&dc);
    ASSERT_TRUE(printout.PrepareSetup(dc, preview));
    ASSERT_NE(printout.PageFont(), nullptr);
    const wxNativeFontInfo* info = printout.PageFont()->GetNativeFontInfo();
    ASSERT_NE(info, nullptr);
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, info->description);
    pango_layout_set_text(layout, ToWx("\x80 40.000").utf8_str(), -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0)
        << pango_font_description_to_string(info->description);
    g_object_unref(layout);
    g_object_unref(context);
    dc.SelectObject(wxNullBitmap);
  }
}

// The pixels a text leaves at the top left of a white page in the page font: as the print canvas
// draws the program's text, or as the library draws a text given.
std::vector<unsigned char> Drawn(const std::function<void(wxDC&)>& draw) {
  wxBitmap page(794, 1123);
  wxMemoryDC dc(page);
  WxPrintout printout(std::make_shared<PrintPages>());
  printout.SetPPIScreen(96, 96);
  printout.SetDC(&dc);
  EXPECT_TRUE(printout.PrepareSetup(dc, true));
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetFont(*printout.PageFont());
  dc.SetTextForeground(*wxBLACK);
  draw(dc);
  dc.SelectObject(wxNullBitmap);
  const wxImage cell = page.ConvertToImage().GetSubImage(wxRect(0, 0, 60, 40));
  return {cell.GetData(), cell.GetData() + cell.GetWidth() * cell.GetHeight() * 3};
}

TEST_F(PrintControlTest, TheCanvasDrawsTheProgramsEuroByteAsTheEuroSign) {
  const auto printed = Drawn([](wxDC& dc) {
    WxDcCanvas canvas(dc);
    canvas.Text("\x80", {4, 4});
  });
  const auto euro = Drawn([](wxDC& dc) { dc.DrawText(wxString(wxUniChar(0x20AC)), 4, 4); });
  const auto control = Drawn([](wxDC& dc) { dc.DrawText(wxString(wxUniChar(0x80)), 4, 4); });
  const std::vector<unsigned char> blank(printed.size(), 0xFF);
  EXPECT_NE(printed, blank) << "nothing was drawn";
  EXPECT_EQ(printed, euro);
  EXPECT_NE(printed, control) << "the byte was read as Latin-1";
}

// The colours a drawing left on the white page, white left out.
std::set<std::array<unsigned char, 3>> Inks(const std::vector<unsigned char>& pixels) {
  std::set<std::array<unsigned char, 3>> inks;
  for (std::size_t at = 0; at + 2 < pixels.size(); at += 3) {
    const std::array<unsigned char, 3> rgb{pixels[at], pixels[at + 1], pixels[at + 2]};
    if (rgb != std::array<unsigned char, 3>{0xFF, 0xFF, 0xFF}) inks.insert(rgb);
  }
  return inks;
}

// The currency sign in front of an amount prints in the ink of the amounts' figures: black on
// paper and in the preview, like the figures, the lines and the arrows. Colour 3 of the colour
// table (pure red) is the sign picture's transparent colour, never its letters'.
TEST_F(PrintControlTest, TheCurrencySignPrintsInTheInkOfTheAmounts) {
  for (const wxColour& ink : {*wxBLACK, wxColour(0, 0, 160)}) {
    SCOPED_TRACE(ink.GetAsString(wxC2S_HTML_SYNTAX).utf8_string());
    const auto sign = Drawn([&](wxDC& dc) {
      dc.SetTextForeground(ink);  // what the figures are drawn in
      WxDcCanvas canvas(dc);
      canvas.CurrencySymbol("EUR", {4, 4}, 14, 22);
    });
    EXPECT_EQ(Inks(sign),
              (std::set<std::array<unsigned char, 3>>{{ink.Red(), ink.Green(), ink.Blue()}}));
  }
}

// --- the preview ---------------------------------------------------------------------------------

WxPreviewFrame* OpenPreview() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<WxPreviewFrame*>(window); frame && !frame->IsBeingDeleted())
      return frame;
  return nullptr;
}

TEST_F(PrintControlTest, ThePreviewIsAppModalAndClosingItEnablesTheMainWindowAgain) {
  WxControlPrint* print = MakePrint("", 1);
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(PlaceString("Burgerservicenummer", 2, 0));
  factory_->SetStatusCode(0);
  print->Show();
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  WxPreviewFrame* frame = OpenPreview();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetTitle(), "Cijnshuis document");
  // Three quarters of the main window, unless the preview's own bar needs more.
  EXPECT_EQ(frame->GetSize().GetWidth(),
            std::max(Main().GetSize().GetWidth() * 3 / 4, frame->GetMinSize().GetWidth()));
  EXPECT_EQ(frame->GetSize().GetHeight(), Main().GetSize().GetHeight());
  EXPECT_FALSE(Main().IsEnabled());
  EXPECT_TRUE(frame->IsEnabled());
  const std::shared_ptr<PrintPages> pages = print->Pages();
  EXPECT_EQ(pages->printouts, 2);
  // The print run ends (its view goes) while the preview stays open with its pages.
  print->Destroy();
  EXPECT_EQ(WxControlPrint::Current(), nullptr);
  EXPECT_EQ(pages->pages.size(), 1u);
  frame->Close();
  EXPECT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
  EXPECT_TRUE(Main().IsEnabled());
  EXPECT_TRUE(PumpUntil([&pages] { return pages->printouts == 0; }));
}

TEST_F(PrintControlTest, ClosingThePreviewEndsAPrintControlThatIsStillThere) {
  WxControlPrint* print = MakePrint("", 1);
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(PlaceString("a", 0, 0));
  print->Show();
  WxPreviewFrame* frame = OpenPreview();
  ASSERT_NE(frame, nullptr);
  frame->Close();
  EXPECT_EQ(WxControlPrint::Current(), nullptr);
  EXPECT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
  EXPECT_TRUE(Main().IsEnabled());
}

// --- the shipped request
// ---------------------------------------------------------------------------

// The program as its entry wires it, on a copy of the built resource folder in a home of its own.
using ShippedRequestTest = ProgramDialogTest;

TEST_F(ShippedRequestTest, TheFilledTwoPersonRequestPrintsToAPostScriptFile) {
  ASSERT_TRUE(StartProgramHere());
  for (const road::Input& input : road::kCouple.inputs)
    ASSERT_TRUE(FillInput(input.path, input.value)) << input.path;
  const std::string file = home.File("verzoek.ps");
  const ScopedVariable target(kPrintFileVariable, file);
  ASSERT_TRUE(GetApplication()->PrintWithScript("aangifte.PRT", 0, nullptr, 0));
  EXPECT_EQ(WxControlPrint::Current(), nullptr);  // the print run ended its control
  const std::string postScript = ReadFile(file);
  ASSERT_EQ(postScript.rfind("%!PS", 0), 0u);
  for (const char* text : {"Verzoek voorlopige aanslag inkomstenbelasting 2013",
                           "Persoonlijke gegevens van de aanvrager", "1234.56.782", "1112.22.333",
                           "Bakkerij Brood", "40.000", "25.000", "Tarvalon 2013"}) {
    EXPECT_NE(postScript.find(text), std::string::npos) << text;
  }
  EXPECT_GE(PageCount(postScript), 2);  // the sections of two persons
  // A second print in the same session (the first run's controls are gone).
  fs::remove(file);
  ASSERT_TRUE(GetApplication()->PrintWithScript("aangifte.PRT", 0, nullptr, 0));
  EXPECT_EQ(PageCount(ReadFile(file)), PageCount(postScript));
}

}  // namespace
