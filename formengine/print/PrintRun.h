#pragma once
// A print run: a print script is parsed into a print area instead of a screen; after each
// section the controllers lay themselves out into the area's panel, whose page paginates them
// onto the platform's print control or writes them as a text file.
//   PrintController      the print area: its own GOM scope, a PrintView (the print control) and
//                        the panel; RunPrintScript runs one script from the print archive
//     PrintRunPanel      the panel (a PrintPanelController): the page (CPrintPage), the progress
//                        dialog (ProgressTracker), the wait-per-page and aborted flags; it is the
//                        surface the page draws on, through temporary print views
//   PrintScriptRunner    what the run asks of the form-script parser: the script's text, the
//                        parse into the area, the share read, stopping the parse
//
// A print run owns its page and progress dialog; the panel closes the dialog when it goes. The
// dialog lives on the progress screen the panel opened: closing it closes that screen first, so
// the screen below is enabled again and gets its focus back.
// Failures: 16217 when the print cannot start, 16119 when the script cannot be parsed (or a
// section cannot be laid out); the user's cancel stops the parse and is no error.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/bindings/GomScope.h"
#include "formengine/print/PrintPage.h"
#include "formengine/print/PrintPanel.h"
#include "formengine/send/ProgressScreen.h"

class PrintController;
class ProgressDialogImp;
class ProgressTracker;

// What a print run asks of the form-script parser (the grammar's actions implement it).
class PrintScriptRunner {
 public:
  virtual ~PrintScriptRunner() = default;
  // The script's text from the print archive (key "PRT"); nothing when there is no such entry.
  virtual std::optional<std::string> LoadScript(std::string_view name) = 0;
  // Parses the script into the area in row mode: the area's panel (PrintController::Panel)
  // receives each section's controllers, PrintController::Finish lays a section out, and
  // PrintController::PrintAborted skips the rest of an included section. False when the parse
  // failed, a section could not be laid out (Finish answered false) or AbortParse stopped it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ParseScript(PrintController& area,
                                                                  std::string_view script) = 0;
  // The share of the script read so far, 0 to 100.
  virtual int ProgressPercent() = 0;
  // Stops the running parse at its next reduction (the user cancelled).
  virtual void AbortParse() = 0;
};

class PrintRunPanel final : public PrintPanelController, public PrintSurface {
 public:
  // Opens the progress screen and its tracker (title 16151, one band to 100).
  PrintRunPanel();
  ~PrintRunPanel() override;

  // --- what the layouts add (PrintPanelController) -----------------------------------------
  int AddText(std::string_view text, int rowOffset, int columnOffset, int style, int alignment,
              int width, bool fillPlaceholders) override;
  int AddValueText(std::string_view text, int rowOffset, int columnOffset, int width) override;
  [[nodiscard, gnu::warn_unused_result]] bool AddCurrencySymbol(int rowOffset, int columnOffset,
                                                                std::string_view currencyCode,
                                                                char fallback) override;
  void AddEmptyText(int rowOffset) override;
  PrintGroupMark BeginGroup() override;
  void EndGroup(PrintGroupMark mark, bool drop) override;
  [[nodiscard, gnu::warn_unused_result]] bool WritesTextFile() override { return textMode_; }
  void AddLine(int rowOffset, int columnOffset, int lineOperator, int thickness, int length,
               int lineStyle, bool horizontal) override;
  void AddArrow(int rowOffset, int columnOffset, int endRowOffset, int endColumnOffset) override;
  void AddPageNumber(int rowOffset, int columnOffset) override;
  void AddPageBreak() override;
  void BeginHeader() override;
  void EndHeader() override;
  void BeginFooter() override;
  void EndFooter() override;
  [[nodiscard, gnu::warn_unused_result]] bool BeginKeepTogether() override;
  [[nodiscard, gnu::warn_unused_result]] bool EndKeepTogether() override;

  // --- the run ---------------------------------------------------------------------------
  void SetTextMode(bool on) { textMode_ = on; }
  void SetWaitPerPage(bool on) { waitPerPage_ = on; }
  void SetScriptRunner(PrintScriptRunner* runner) { runner_ = runner; }
  // A new page (counter 0), the cursor at its start (80 columns, rows unlimited); outside text
  // mode the platform's print job begins. False when it could not.
  [[nodiscard]] bool StartPrint();
  // A section is complete: the children lay themselves out; a section that rendered nothing, or
  // whose bound fields are all empty, is dropped; the page lays out the rest and the children
  // go. False when the layout or the platform failed.
  [[nodiscard]] bool FlushPage();
  // Ends the run: the page finishes the job (outside text mode) and goes; the progress says
  // whether the print was made. False when the run did not finish (cancelled, a section failed,
  // no page).
  [[nodiscard]] bool EndPrint();
  // The platform's rows per page (72 when it gives none).
  int PageRows();
  void ShowProgressText(std::string_view text);
  // Closes the progress screen (while it is the current one) and then the tracker; once: the
  // progress shows nothing afterwards.
  void CloseProgressDialog();

  [[nodiscard]] bool IsAborted() const { return aborted_; }
  void MarkAborted() { aborted_ = true; }
  [[nodiscard]] bool HasFailed() const { return failed_; }
  const CPrintPage* Page() const { return page_.get(); }
  ProgressTracker* Progress() const { return progress_.get(); }

  // --- the surface the page draws on (PrintSurface) ----------------------------------------
  [[nodiscard, gnu::warn_unused_result]] bool DrawString(std::string_view text, int row, int column,
                                                         int style) override;
  [[nodiscard, gnu::warn_unused_result]] bool DrawLine(const PrintLineSpec& line, int row,
                                                       int column, int style) override;
  [[nodiscard, gnu::warn_unused_result]] bool DrawArrow(int row, int column, int style, int endRow,
                                                        int endColumn) override;
  [[nodiscard, gnu::warn_unused_result]] bool DrawCurrencySymbol(std::string_view currencyCode,
                                                                 int row, int column) override;
  [[nodiscard, gnu::warn_unused_result]] bool NextPage(int nextPageNumber) override;
  [[nodiscard, gnu::warn_unused_result]] bool EndPrintJob() override;
  // With a page number "Pagina: %d", with 0 the share of the script read; a cancel in the
  // dialog stops the parse.
  void ShowProgress(int pageNumber) override;
  [[nodiscard, gnu::warn_unused_result]] bool WriteTextLine(std::string_view line) override;

 private:
  // Adds the text at the cursor moved by the offsets, right-aligned or wrapped to the width.
  int AddLaidOutText(const std::string& text, int rowOffset, int columnOffset, int style,
                     int alignment, int width);
  void Add(std::unique_ptr<CPrintElem> element);
  void CheckCancel();
  // The tracker while its dialog is still open (or it never had one); null once the dialog went.
  ProgressTracker* LiveProgress();

  std::unique_ptr<CPrintPage> page_;
  ProgressScreen progressScreen_;
  std::unique_ptr<ProgressTracker> progress_;
  ProgressDialogImp* dialog_ = nullptr;  // the tracker's dialog, compared only
  PrintScriptRunner* runner_ = nullptr;
  bool waitPerPage_ = false;
  bool started_ = false;  // the print job began (or a text file is written)
  bool aborted_ = false;
  bool failed_ = false;
  bool textMode_ = false;
};

class PrintController : public BaseController {
 public:
  PrintController();
  ~PrintController() override;

  // --- what the parser asks of the area it fills --------------------------------------------
  // Rows of a print start at column 0.
  int AreaKind() const { return 0; }
  // The current scope starts from the path (a path that names nothing: no component).
  void SetScope(std::string_view path);
  // The panel the script's sections go into; null before the run started.
  PrintPanelController* Panel() const { return panel_; }
  // A section is complete: the script's progress is shown and the panel lays it out.
  [[nodiscard]] bool Finish();
  // Whether the current scope's component does not apply: the rest of the section is skipped.
  [[nodiscard]] bool PrintAborted();
  int ScreenFlags() const { return 0; }
  [[nodiscard]] bool ScreenReaderMode() const { return false; }

  // Runs the script: its sections are printed (outputName empty) or written to the text file;
  // waitPerPage asks the user before each next page; progressOption closes the progress dialog
  // before the preview. The previous scope is current again afterwards. False when the script is
  // missing or the print failed (its messages are queued); a run the user cancelled answers true.
  [[nodiscard]] bool RunPrintScript(PrintScriptRunner& runner, std::string_view scriptName,
                                    bool waitPerPage, std::string_view outputName,
                                    bool progressOption);

  PrintRunPanel* RunPanel() const { return panel_; }
  GomScope& Scope() { return scope_; }

 private:
  [[nodiscard]] bool Prepare(std::string_view outputName, bool progressOption, bool waitPerPage);
  [[nodiscard]] bool Complete(bool progressOption);

  GomScope scope_;
  PrintRunPanel* panel_ = nullptr;  // a child
  PrintScriptRunner* runner_ = nullptr;
};

// The print action of a screen: a temporary print area runs the script; a popup screen is hidden
// first; on failure every queued message is shown. Answers the run's answer.
[[nodiscard]] bool PrintWithScript(PrintScriptRunner& runner, std::string_view scriptName,
                                   bool waitPerPage, std::string_view outputName,
                                   bool progressOption);
