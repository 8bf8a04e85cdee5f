#pragma once
// The print control of a print run: it collects the elements the print views place, page by
// page, and sends them to the printer, to a preview window, or -- when an output name is given --
// writes the run's text lines into that file.
//   WxControlPrint   one at a time (Current) while it lives; a control without a window
//   PrintPages       the pages with their elements, shared with the printouts, so a preview
//                    still has its pages after the print run (and the control) ended
//
// Printing: the printer (wxPrinter) with the stored print dialog data, over the window that has
// the keyboard; its dialog is shown on the first print of the control only, and takes the
// keyboard as it opens and gives it back as it closes (LibraryDialogRun). Print data in file mode
// (the TARVALON_PRINT_FILE setting) write PostScript into that file through the library's
// PostScript printer, without a dialog and without a print service. The preview is an app-modal
// WxPreviewFrame (WxPrintout.h).
//
// Status codes go to the program's factory: 1 when the file cannot be written or the user
// refused to replace it, when printing failed or was cancelled, when the preview cannot be made.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/cmndata.h>

#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/PrintRules.h"

class WxPrintout;
class wxPrintout;
class wxWindow;

struct PrintPages {
  std::vector<std::vector<PrintItem>> pages;
  // The printouts alive that print these pages.
  int printouts = 0;
  // The print control's dialog data while it lives (the printouts store their page range there).
  wxPrintDialogData* dialogData = nullptr;
};

// What a print asks of the printer: print the printout with the data, with the printer's dialog
// when asked; the data the printer leaves are kept for the next print.
enum class PrintOutcome { kPrinted, kCancelled, kFailed };
using PrintRunner = std::function<PrintOutcome(wxWindow* parent, wxPrintout& printout,
                                               wxPrintDialogData& data, bool prompt)>;

// The environment setting that sends every print as PostScript into a file.
inline constexpr const char* kPrintFileVariable = "TARVALON_PRINT_FILE";

class WxControlPrint final : public WxPlatformControl {
 public:
  WxControlPrint();

  // The print control alive, or null.
  static WxControlPrint* Current();
  // Who prints; empty: the library's printers (above). Tests put a recording one in place.
  static void SetPrintRunner(PrintRunner runner);
  // The library's printers: the PostScript printer for print data in file mode, else wxPrinter.
  static PrintOutcome LibraryPrint(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
                                   bool prompt);

  // --- set-up (the factory's CreatePrint)
  // --------------------------------------------------------- The output name, completed
  // (CompleteOutputName) with the data folder; empty: the printer or the preview.
  void SetText(std::string_view name) override;
  // The completed output name; empty without one.
  std::string GetText() const override;
  void SetPreview(bool preview) { preview_ = preview; }
  // File mode: an existing file must be replaced on the user's word (2918, OK and Cancel), then
  // it is opened for writing; a name with two or more ':' or a file that cannot be opened queues
  // error 2006. Other modes: the pages are made. False when the run cannot go on (the caller
  // sets status code 1).
  [[nodiscard]] bool Create();

  // --- filling
  // --------------------------------------------------------------------------------------- An
  // empty page after the others.
  void AppendPage();
  // Puts the element on the last page (a first page when there is none); false in file mode.
  [[nodiscard]] bool Place(PrintItem item);
  // Writes a line of the text file; false outside file mode or when the write failed. The first
  // failed write queues error 2002 with the file's name, unless a message is already waiting.
  [[nodiscard]] bool WriteLine(std::string_view line);

  // --- output
  // ---------------------------------------------------------------------------------------- With
  // the preview flag the preview, else PrintDirect.
  void Show() override;
  // Prints every page; false (status code 1, an error queued) when it failed or was cancelled.
  bool PrintDirect() override;
  // A printout of the pages, titled "Cijnshuis document".
  std::unique_ptr<WxPrintout> MakePrintout();
  // The file ends (closed), the control stops being current.
  void EndControl() override;

  [[nodiscard]] bool FileMode() const { return !outputName_.empty(); }
  [[nodiscard]] bool Preview() const { return preview_; }
  [[nodiscard]] bool FirstPrint() const { return firstPrint_; }
  int PageCount() const { return static_cast<int>(pages_->pages.size()); }
  int PrintoutCount() const { return pages_->printouts; }
  const std::shared_ptr<PrintPages>& Pages() const { return pages_; }
  wxPrintDialogData& DialogData() { return dialogData_; }
  // Answers whether the control still lives (held by a preview frame).
  std::weak_ptr<bool> AliveToken() const { return alive_; }

 private:
  ~WxControlPrint() override;
  void Fail(std::string_view text);
  void ShowPreview();

  std::string outputName_;
  std::ofstream file_;
  bool writeFailed_ = false;
  bool preview_ = false;
  bool firstPrint_ = true;
  std::shared_ptr<PrintPages> pages_ = std::make_shared<PrintPages>();
  wxPrintDialogData dialogData_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
