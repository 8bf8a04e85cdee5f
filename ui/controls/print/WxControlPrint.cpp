/*
 * Holds one print control per run and sends its collected pages to the printer, to a preview
 * frame, or writes text lines straight into a file when an output name was set. A function-local
 * slot holds the live control so that the elements of a run can reach it through Current, and a
 * second slot holds an optional runner that takes the place of the library's printers. The pages
 * sit in a shared PrintPages that every printout also holds, so a preview keeps its pages after
 * the control ends. Set-up (SetText, Create) must come before filling (Place or WriteLine), and
 * filling before Show.
 */
#include "ui/controls/print/WxControlPrint.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <wx/generic/printps.h>
#include <wx/print.h>

#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "ui/controls/WxText.h"
#include "ui/controls/print/WxPrintout.h"
#include "ui/screens/ModalSupport.h"

namespace {

// A function-local static, so the slot exists before any control is made.
WxControlPrint*& CurrentSlot() {
  static WxControlPrint* current = nullptr;
  return current;
}

PrintRunner& RunnerSlot() {
  static PrintRunner runner;
  return runner;
}

// The preview frame: at (100, 100), 600 x 650 pixels without a main window; with one three
// quarters of its width and its full height.
constexpr int kPreviewX = 100;
constexpr int kPreviewY = 100;
constexpr int kPreviewWidth = 600;
constexpr int kPreviewHeight = 650;

void SetStatus(int code) {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetStatusCode(code);
}

void QueueError(std::string_view text) {
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "", text);
}

}  // namespace

// --- life --------------------------------------------------------------------------------------

WxControlPrint::WxControlPrint() : WxPlatformControl(nullptr, false) {
  // A new control replaces the previous one, which is destroyed, so at most one is current.
  if (WxControlPrint* previous = std::exchange(CurrentSlot(), this)) previous->Destroy();
  CurrentSlot() = this;
  // Lets the printouts write their page range into this control's dialog data while the control
  // lives.
  pages_->dialogData = &dialogData_;
  dialogData_.SetMinPage(kPrintFirstPage);
  dialogData_.SetMaxPage(kPrintLastPage);
  dialogData_.SetFromPage(kPrintFirstPage);
  dialogData_.SetToPage(kPrintLastPage);
  wxPrintData& printData = dialogData_.GetPrintData();
  printData.SetPaperId(wxPAPER_A4);
  // A non-empty setting puts the print data in file mode, which LibraryPrint then sends to the
  // PostScript printer.
  if (const char* file = std::getenv(kPrintFileVariable); file != nullptr && *file != '\0') {
    printData.SetPrintMode(wxPRINT_MODE_FILE);
    printData.SetFilename(wxString(file, wxConvFile));
  }
}

// The flag tells a preview frame that still holds the alive token not to destroy this control
// again; the pages lose their dialog data pointer because a preview may keep them after this
// object is gone.
WxControlPrint::~WxControlPrint() {
  *alive_ = false;
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  pages_->dialogData = nullptr;
}

WxControlPrint* WxControlPrint::Current() { return CurrentSlot(); }

void WxControlPrint::SetPrintRunner(PrintRunner runner) { RunnerSlot() = std::move(runner); }

void WxControlPrint::EndControl() {
  if (file_.is_open()) file_.close();
  // The run's element views placed their controls with this control as the pen's parent: the
  // next run must not find it there.
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    // The status is read before the pen is asked and set back afterwards, so ending the control
    // leaves the run's status as it was.
    const int status = factory->GetStatusCode();
    Pen& pen = factory->GetPen();
    if (pen.GetParent() == this) pen.SetParent(nullptr);
    factory->SetStatusCode(status);  // asking the pen is no operation of the print
  }
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  pages_->dialogData = nullptr;
  WxPlatformControl::EndControl();  // deletes this object: nothing of it is used after
}

// --- set-up --------------------------------------------------------------------------------------

void WxControlPrint::SetText(std::string_view name) {
  outputName_ = CompleteOutputName(name, ModelDataFolder());
}

std::string WxControlPrint::GetText() const { return outputName_; }

bool WxControlPrint::Create() {
  if (!FileMode()) {
    // Printer or preview: each run starts with no pages.
    pages_->pages.clear();
    return true;
  }
  const std::filesystem::path path(outputName_);
  std::error_code error;
  // An error while checking counts as a missing file, so no question is asked.
  if (std::filesystem::exists(path, error)) {
    QueuedMessage question;
    question.kind = MessageKind::kWarning;
    question.buttonSet = ButtonSet::kOkCancel;
    question.text = ModelMessageText(2918_msg);
    if (CurrentMessageSink().ShowNow(question) != MessageAnswer::kOk) return false;
  }
  // A name with too many colons is never opened, so the check below reports error 2006.
  if (!HasTooManyColons(outputName_)) file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_.is_open() || !file_.good()) {
    QueueError(ModelMessageText(2006_msg));
    return false;
  }
  return true;
}

// --- filling -------------------------------------------------------------------------------------

void WxControlPrint::AppendPage() { pages_->pages.emplace_back(); }

bool WxControlPrint::Place(PrintItem item) {
  if (FileMode()) return false;
  if (pages_->pages.empty()) AppendPage();
  pages_->pages.back().push_back(std::move(item));
  return true;
}

bool WxControlPrint::WriteLine(std::string_view line) {
  if (!FileMode() || !file_.is_open()) return false;
  if (!writeFailed_) {
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    // The flush after each line lets the failing line be detected on that same call.
    file_.flush();
    if (file_.good()) return true;
    // After the first failure, every later line only sets status 1 and returns false.
    writeFailed_ = true;
    // Said once, and only when nothing else already tells the user.
    if (!CurrentMessageSink().HasQueued())
      QueueError(FillFirstPlaceholder(ModelMessageText(2002_msg), outputName_));
  }
  SetStatus(1);
  return false;
}

// --- output --------------------------------------------------------------------------------------

std::unique_ptr<WxPrintout> WxControlPrint::MakePrintout() {
  return std::make_unique<WxPrintout>(pages_);
}

void WxControlPrint::Fail(std::string_view text) {
  QueueError(text);
  SetStatus(1);
}

void WxControlPrint::Show() {
  if (FileMode()) return;  // the lines were written as they came
  if (preview_) {
    ShowPreview();
  } else {
    [[maybe_unused]] const auto printed =
        PrintDirect();  // a failure is queued and left as the status code
  }
}

bool WxControlPrint::PrintDirect() {
  if (FileMode()) return false;
  std::unique_ptr<WxPrintout> printout = MakePrintout();
  const PrintRunner& runner = RunnerSlot();
  wxWindow* over = WindowToStandOver();
  // firstPrint_ is the prompt flag, so the printer's dialog shows until a print succeeds; a
  // cancelled first print asks again next time.
  const PrintOutcome outcome = runner ? runner(over, *printout, dialogData_, firstPrint_)
                                      : LibraryPrint(over, *printout, dialogData_, firstPrint_);
  switch (outcome) {
    case PrintOutcome::kPrinted:
      firstPrint_ = false;
      return true;
    case PrintOutcome::kCancelled:
      Fail(kPrintCancelledText);
      return false;
    case PrintOutcome::kFailed:
      Fail(kPrintFailedText);
      return false;
  }
  // Reached only when the outcome is a value outside the three cases.
  return false;
}

PrintOutcome WxControlPrint::LibraryPrint(wxWindow* parent, wxPrintout& printout,
                                          wxPrintDialogData& data, bool prompt) {
  const auto outcome = [](bool printed) {
    if (printed) return PrintOutcome::kPrinted;
    return wxPrinterBase::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::kCancelled
                                                                : PrintOutcome::kFailed;
  };
  // The printer's dialog, and a page font chooser while it prints, take the keyboard as they
  // open; it comes back as the print ends, whatever the user chose.
  const LibraryDialogRun run(parent);
  // File mode prints without a dialog, whatever prompt asks.
  if (data.GetPrintData().GetPrintMode() == wxPRINT_MODE_FILE) {
    wxPostScriptPrinter printer(&data);
    const bool printed = printer.Print(parent, &printout, false);
    // The data are copied back only on success, so a failed print keeps the earlier settings.
    if (printed) data = printer.GetPrintDialogData();
    return outcome(printed);
  }
  wxPrinter printer(&data);
  const bool printed = printer.Print(parent, &printout, prompt);
  if (printed) data = printer.GetPrintDialogData();
  return outcome(printed);
}

void WxControlPrint::ShowPreview() {
  // Each of the two printouts, one to show and one for the bar's print button, counts itself on
  // the shared pages; the preview owns both.
  auto* preview =
      new wxPrintPreview(MakePrintout().release(), MakePrintout().release(), &dialogData_);
  if (!preview->IsOk()) {
    delete preview;
    Fail(kPrintFailedText);
    return;
  }
  wxWindow* main = ProgramMainWindow();
  wxPoint position(kPreviewX, kPreviewY);
  wxSize size(kPreviewWidth, kPreviewHeight);
  // For example, a 1200 x 800 main window gives a 900 x 800 frame.
  if (main != nullptr)
    size = wxSize(main->GetSize().GetWidth() * 3 / 4, main->GetSize().GetHeight());
  // The frame gets only the weak alive token, so closing it destroys the control only while the
  // control still lives.
  auto* frame = new WxPreviewFrame(preview, main, ToWx(kPrintTitle), position, size, AliveToken());
  frame->Initialize();
  if (main != nullptr) {
    frame->CentreOnParent(wxBOTH);
  } else {
    frame->Centre(wxBOTH);
  }
  frame->ShowAlone();
}
