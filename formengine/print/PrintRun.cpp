/*
 * The print run's panel and the controller that drives it. PrintController::RunPrintScript loads a
 * script, Prepare creates the print view and a PrintRunPanel child with a fresh CPrintPage, and
 * the parser then fills the panel's children. Each Finish flushes those children into the page,
 * which paginates them or writes text lines back through the panel's Draw*, NextPage and
 * WriteTextLine methods. Complete ends the job through EndPrint. The panel's aborted and failed
 * flags, together with the platform factory's status read after each platform call, decide whether
 * the run counts as made.
 */
#include "formengine/print/PrintRun.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/print/PrintViews.h"
#include "formengine/progress/ProgressTracker.h"

namespace {

// A text is laid out from a buffer of 1024 characters with its terminator.
constexpr std::size_t kTextBuffer = 1023;
constexpr int kPlaceholderCapacity = 1024;
// Rows of a page when the platform gives none.
constexpr int kDefaultPageRows = 72;

constexpr std::string_view kPageText = "Pagina: ";
constexpr std::string_view kWaitText = "Druk op OK voor de volgende pagina";
constexpr std::string_view kPrintMade = "Print is aangemaakt";
constexpr std::string_view kPrintAborted = "Print is afgebroken";

// "&&" is one '&', a single '&' (a mnemonic mark on a screen) is nothing.
std::string ResolveAmpersands(std::string_view text) {
  std::string resolved;
  resolved.reserve(text.size());
  // Example: "a&&b&c" keeps 'a', turns the pair at 1 into one '&' and skips its second half, keeps
  // 'b', drops the lone '&' before 'c', and gives "a&bc". A '&' at the very end is dropped too,
  // because there is no next character to pair with.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      resolved += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      resolved += '&';
      ++i;
    }
  }
  return resolved;
}

// The pieces of a text wrapped to a width: split at newlines, a longer line broken at the last
// blank at or before the width (the blank dropped), or cut hard at the width when there is none.
std::vector<std::string_view> WrapText(std::string_view text, std::size_t width) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t newline = text.find('\n', start);
    // A count of npos makes substr take the rest of the text when no newline is left.
    std::string_view line =
        text.substr(start, newline == std::string_view::npos ? newline : newline - start);
    bool broken = false;
    // Example, width 10: "hello big world" (15) finds the blank at 9, gives "hello big", and skips
    // past the blank, which leaves "world"; that fits, so the line yields 2 pieces.
    while (line.size() > width) {
      const std::size_t blank = line.rfind(' ', width);
      // A blank at position 0 would give an empty piece and remove only the blank, so the line is
      // cut hard at the width instead.
      const bool atBlank = blank != std::string_view::npos && blank > 0;
      pieces.push_back(line.substr(0, atBlank ? blank : width));
      line.remove_prefix(atBlank ? blank + 1 : width);
      broken = true;
    }
    // A line used up entirely by breaks adds no empty piece. An empty line, such as the one
    // between "\n\n" or an empty text, still gives one empty piece, so it takes a row.
    if (!line.empty() || !broken) pieces.push_back(line);
    // A closing newline adds no empty row.
    if (newline == std::string_view::npos || newline + 1 == text.size()) break;
    start = newline + 1;
  }
  return pieces;
}

// Each platform-facing method below reads the status right after its own call, and only a zero
// counts as success.
[[nodiscard]] bool PlatformOk() { return BaseController::LastPlatformStatus() == 0; }

// Draws one element through a temporary view: whether the print control took it.
template <typename View, typename... Args>
[[nodiscard]] bool DrawThrough(BaseController& panel, Args&&... args) {
  // Without a platform factory no view is built and the element counts as not drawn.
  if (GetPlatformFactory() == nullptr) return false;
  View view(panel, std::forward<Args>(args)...);
  view.CreateControl();
  return PlatformOk() && view.HasPrintContent();
}

}  // namespace

// --- PrintRunPanel --------------------------------------------------------------------------

PrintRunPanel::PrintRunPanel() {
  // Without a progress screen the print goes on unseen.
  [[maybe_unused]] const bool opened = progressScreen_.Open();
  progress_ = OpenProgress(0, 16151_msg, {100});
  // Remembering the seam's dialog lets LiveProgress notice when that dialog has been replaced or
  // has gone.
  if (progress_->HasDialog()) dialog_ = IfaceSeams().progressDialog;
  Cursor().SetLimits(kPrintColumns, -1);
}

PrintRunPanel::~PrintRunPanel() {
  page_.reset();
  CloseProgressDialog();
}

// Before StartPrint and after EndPrint there is no page, and elements added then are discarded.
void PrintRunPanel::Add(std::unique_ptr<CPrintElem> element) {
  if (page_ != nullptr) page_->Add(std::move(element));
}

int PrintRunPanel::AddText(std::string_view text, int rowOffset, int columnOffset, int style,
                           int alignment, int width, bool fillPlaceholders) {
  // The 1023-character limit applies to the raw text before ampersands resolve. Placeholders are
  // filled afterwards, so a '&' in a filled-in value is kept as it is.
  std::string resolved = ResolveAmpersands(text.substr(0, std::min(text.size(), kTextBuffer)));
  if (fillPlaceholders) {
    if (ApplicationHost* application = Engine().application) {
      // A text that does not fit prints as far as it was filled.
      [[maybe_unused]] const bool filled =
          application->ReplacePlaceholders(resolved, kPlaceholderCapacity, false);
    }
  }
  return AddLaidOutText(resolved, rowOffset, columnOffset, style, alignment, width);
}

int PrintRunPanel::AddValueText(std::string_view text, int rowOffset, int columnOffset, int width) {
  return AddLaidOutText(std::string(text), rowOffset, columnOffset, 0, 0, width);
}

// The cursor's column plus the offset sets where the text goes; the row offset is added to the
// cursor row of every piece.
int PrintRunPanel::AddLaidOutText(const std::string& text, int rowOffset, int columnOffset,
                                  int style, int alignment, int width) {
  if (page_ == nullptr) return 0;
  ::Cursor& cursor = Cursor();
  const int column = cursor.Column() + columnOffset;
  // Right alignment: with the column at 40, "abc" starts at 37. This case is never wrapped and
  // always reports 1 row.
  if (alignment == 1) {
    Add(std::make_unique<CPrintText>(cursor.Row() + rowOffset,
                                     column - static_cast<int>(text.size()), style, text));
    return 1;
  }
  // The width is clamped to the columns left on the line. With 20 columns left, a 30-character
  // text and width 0, the width becomes 20 and the text wraps. When nothing is left (limit ≤ 0),
  // or the text fits and no width was given, it is added as one element.
  const int limit = kPrintColumns - column;
  if (width < 0) width = 0;
  if (width > limit) width = limit;
  if (width == 0 && static_cast<int>(text.size()) > limit) width = limit;
  if (width <= 0) {
    Add(std::make_unique<CPrintText>(cursor.Row() + rowOffset, column, style, text));
    return 1;
  }
  const std::vector<std::string_view> pieces = WrapText(text, static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Every piece after the first moves the panel's own cursor down a row, so the script's later
    // elements land below the wrapped text.
    if (i > 0) cursor.SetRow(cursor.Row() + 1);
    Add(std::make_unique<CPrintText>(cursor.Row() + rowOffset, column, style,
                                     std::string(pieces[i])));
  }
  return static_cast<int>(pieces.size());
}

bool PrintRunPanel::AddCurrencySymbol(int rowOffset, int columnOffset,
                                      std::string_view currencyCode, char fallback) {
  // The answer is false only when there is no page; whether the printer has the symbol is settled
  // when it is drawn.
  if (page_ == nullptr) return false;
  Add(std::make_unique<CPrintCurrencySymbol>(Cursor().Row() + rowOffset,
                                             Cursor().Column() + columnOffset, 0,
                                             std::string(currencyCode), fallback));
  return true;
}

void PrintRunPanel::AddEmptyText(int rowOffset) {
  if (textMode_) return;
  Add(std::make_unique<CPrintText>(Cursor().Row() + rowOffset, Cursor().Column(), 0,
                                   std::string()));
}

void PrintRunPanel::AddLine(int rowOffset, int columnOffset, int lineOperator, int thickness,
                            int length, int lineStyle, bool horizontal) {
  const PrintLineSpec line{lineOperator, thickness, length, lineStyle, horizontal};
  // AddLine, AddArrow and AddPageBreak have no page check of their own; Add discards the element
  // when there is no page.
  Add(std::make_unique<CPrintLine>(Cursor().Row() + rowOffset, Cursor().Column() + columnOffset, 0,
                                   line));
}

void PrintRunPanel::AddArrow(int rowOffset, int columnOffset, int endRowOffset,
                             int endColumnOffset) {
  const int row = Cursor().Row();
  const int column = Cursor().Column();
  // Both ends are measured from the same cursor position, so the end offsets are relative to it
  // and not to the start point.
  Add(std::make_unique<CPrintArrow>(row + rowOffset, column + columnOffset, 0, row + endRowOffset,
                                    column + endColumnOffset));
}

void PrintRunPanel::AddPageNumber(int rowOffset, int columnOffset) {
  if (page_ == nullptr) return;
  // The element gets a reference to the page's counter rather than its current value.
  Add(std::make_unique<CPrintPageNumber>(
      Cursor().Row() + rowOffset, Cursor().Column() + columnOffset, 0, page_->PageCounterRef()));
}

void PrintRunPanel::AddPageBreak() {
  if (textMode_) return;
  Add(std::make_unique<CPrintPageBreak>(Cursor().Row(), Cursor().Column()));
}

void PrintRunPanel::BeginHeader() {
  if (page_ != nullptr) page_->BeginHeader();
}

void PrintRunPanel::EndHeader() {
  if (page_ != nullptr) page_->EndHeader();
}

void PrintRunPanel::BeginFooter() {
  if (page_ != nullptr) page_->BeginFooter();
}

void PrintRunPanel::EndFooter() {
  if (page_ != nullptr) page_->EndFooter();
}

bool PrintRunPanel::BeginKeepTogether() {
  if (page_ != nullptr) page_->StartBlock();
  // Both keep-together calls answer true whether or not a page exists.
  return true;  // keeping together only guides the pagination
}

bool PrintRunPanel::EndKeepTogether() {
  if (page_ != nullptr) page_->EndBlock();
  return true;  // keeping together only guides the pagination
}

PrintGroupMark PrintRunPanel::BeginGroup() {
  return page_ != nullptr ? PrintGroupMark(page_->BeginGroup()) : PrintGroupMark();
}

void PrintRunPanel::EndGroup(PrintGroupMark mark, bool drop) {
  // The mark carries the element pointer that CPrintPage::BeginGroup returned, cast back here.
  if (page_ != nullptr) page_->EndGroup(static_cast<const CPrintElem*>(mark.LastElement()), drop);
}

// The line count comes back as the factory's status code. Resetting it to 0 keeps later PlatformOk
// checks from reading the count as a failure. A count of 0 or less falls back to 72 rows.
int PrintRunPanel::PageRows() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return kDefaultPageRows;
  factory->QueryPrintLineCount();
  const int rows = factory->GetStatusCode();
  // The answer came as the status code; the run goes on from a clean one.
  factory->SetStatusCode(0);
  return rows > 0 ? rows : kDefaultPageRows;
}

// Every run starts from cleared flags, a reset cursor and a new page model. In text mode no
// platform job is begun, so starting always succeeds.
bool PrintRunPanel::StartPrint() {
  Cursor().SetLimits(kPrintColumns, -1);
  Cursor().Reset();
  waitPerPage_ = false;
  started_ = false;
  aborted_ = false;
  failed_ = false;
  page_ = std::make_unique<CPrintPage>(PageRows());
  bool started = true;
  if (!textMode_) {
    AbstractPlatformFactory* factory = GetPlatformFactory();
    if (factory != nullptr) factory->BeginPrintJob();
    started = factory != nullptr && PlatformOk();
  }
  if (ProgressTracker* progress = LiveProgress(); progress != nullptr && progress->HasDialog()) {
    progress->SetStepPercent(0);
    if (FormEngineHost* host = CurrentFormEngineHost()) host->NotifyCurrentScreen();
  }
  started_ = started;
  return started;
}

// Each child renders its part of the section into the page and adds to the bound and filled
// counts.
bool PrintRunPanel::FlushPage() {
  if (page_ == nullptr) return false;
  int bound = 0;
  int filled = 0;
  bool rendered = false;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i)
    if ((*Children())[i]->RenderPrint(this, bound, filled)) rendered = true;
  // The section is dropped when no child rendered anything, or when the children reported a
  // positive bound with nothing filled.
  if (!rendered || (bound > 0 && filled == 0)) page_->DropBody();
  Cursor().Reset();
  // Layout happens after the cursor reset, and the children are deleted after it, whether or not
  // it succeeded. Any failure sets failed_, which EndPrint and RunPrintScript read.
  const bool laidOut = page_->Layout(*this, textMode_);
  ShowProgress(0);
  DeleteChildren();
  const bool flushed = laidOut && PlatformOk();
  if (!flushed) failed_ = true;
  return flushed;
}

bool PrintRunPanel::EndPrint() {
  bool ended = true;
  if (page_ != nullptr) {
    // A job that never began is not ended, and a print that did not start was not made.
    const bool finished = textMode_ || (started_ && page_->FinishJob(*this));
    page_.reset();
    ended = started_ && finished && !aborted_ && !failed_;
    ShowProgressText(ended ? kPrintMade : kPrintAborted);
    if (ProgressTracker* progress = LiveProgress()) progress->SetStepPercent(100);
  } else {
    ShowProgressText(kPrintAborted);
  }
  DeleteChildren();
  return ended;
}

void PrintRunPanel::CheckCancel() {
  // Without a dialog there is nobody to cancel (the tracker would say "cancelled").
  ProgressTracker* progress = LiveProgress();
  // Only a tracker that has a dialog reporting a cancel aborts the run. The runner is then told to
  // stop parsing.
  if (progress == nullptr || !progress->HasDialog() || !progress->IsCancelled()) return;
  aborted_ = true;
  if (runner_ != nullptr) runner_->AbortParse();
}

void PrintRunPanel::ShowProgress(int pageNumber) {
  ProgressTracker* progress = LiveProgress();
  if (progress == nullptr) return;
  // A positive page number shows the page text. A 0 shows the runner's percent instead, or 0 when
  // there is no runner.
  if (pageNumber > 0) {
    progress->SetText(std::string(kPageText) + std::to_string(pageNumber));
  } else {
    progress->SetStepPercent(runner_ != nullptr ? runner_->ProgressPercent() : 0);
  }
  CheckCancel();
}

void PrintRunPanel::ShowProgressText(std::string_view text) {
  ProgressTracker* progress = LiveProgress();
  if (progress == nullptr) return;
  progress->SetText(text);
  CheckCancel();
}

ProgressTracker* PrintRunPanel::LiveProgress() {
  // The user closed the progress screen, and its dialog went with it: the run goes on unseen.
  if (dialog_ != nullptr && IfaceSeams().progressDialog != dialog_) {
    dialog_ = nullptr;
    progress_.reset();
  }
  return progress_.get();
}

void PrintRunPanel::CloseProgressDialog() {
  // A screen of ours that is no longer current (or none: the host's own dialog) stays.
  [[maybe_unused]] const bool screenClosed = progressScreen_.Close();
  // The dialog is the screen's control and usually went with it; one that outlived the screen
  // is ended here. Either way it is ended once.
  if (ProgressTracker* progress = LiveProgress()) CloseProgress(*progress);
  dialog_ = nullptr;
  progress_.reset();
}

bool PrintRunPanel::DrawString(std::string_view text, int row, int column, int style) {
  return DrawThrough<PrintStringView>(*this, text, row, column, style);
}

bool PrintRunPanel::DrawLine(const PrintLineSpec& line, int row, int column, int style) {
  return DrawThrough<PrintLineView>(*this, line, row, column, style);
}

bool PrintRunPanel::DrawArrow(int row, int column, int style, int endRow, int endColumn) {
  return DrawThrough<PrintArrowView>(*this, row, column, style, endRow, endColumn);
}

bool PrintRunPanel::DrawCurrencySymbol(std::string_view currencyCode, int row, int column) {
  return DrawThrough<PrintCurrencySymbolView>(*this, row, column, currencyCode);
}

bool PrintRunPanel::NextPage(int nextPageNumber) {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return false;
  // The result needs a zero status after both EndPrintPage and NewPrintPage. The progress text and
  // the optional wait happen between the two calls.
  factory->EndPrintPage();
  bool next = PlatformOk();
  ShowProgress(nextPageNumber);
  ProgressTracker* progress = LiveProgress();
  if (waitPerPage_ && progress != nullptr) progress->SetTextAndAdvance(kWaitText);
  factory->NewPrintPage();
  return next && PlatformOk();
}

bool PrintRunPanel::EndPrintJob() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return false;
  factory->EndPrintJob();
  return PlatformOk();
}

bool PrintRunPanel::WriteTextLine(std::string_view line) {
  if (GetPlatformFactory() == nullptr) return false;
  // Each line is written through a fresh view of its own.
  PrintFileTextLineView view(*this);
  view.CreateControl();
  return PlatformOk() && view.WriteLine(line) && view.HasPrintContent();
}

// --- PrintController ------------------------------------------------------------------------

PrintController::PrintController() = default;

PrintController::~PrintController() {
  // The children's bindings live in this area's scope: they go while it is current.
  const ScopedCurrentScope current(scope_);
  // The panel is one of the children, so the raw pointer is cleared before DeleteChildren destroys
  // it.
  panel_ = nullptr;
  DeleteChildren();
}

void PrintController::SetScope(std::string_view path) {
  // A path that names no component leaves the scope without one; PrintAborted then decides.
  [[maybe_unused]] const bool named = SetScopeFromPath(path);
}

bool PrintController::Finish() {
  if (panel_ == nullptr) return false;
  panel_->ShowProgress(0);
  return panel_->FlushPage();
}

bool PrintController::PrintAborted() { return !IsScopeApplicable(); }

bool PrintController::Prepare(std::string_view outputName, bool progressOption, bool waitPerPage) {
  // The view is created only on the first Prepare. If its control fails, an existing panel is
  // marked aborted, so the failure is treated as a cancel.
  if (View() == nullptr) {
    auto view = std::make_unique<PrintView>(*this, outputName, progressOption ? 1 : 0);
    PrintView& printView = *view;
    SetView(std::move(view));
    printView.CreateControl();
    if (LastPlatformStatus() != 0) {
      if (panel_ != nullptr) panel_->MarkAborted();
      return false;
    }
  }
  // The panel is created once and owned as a child, while panel_ stays a non-owning pointer to it.
  if (panel_ == nullptr) {
    auto panel = std::make_unique<PrintRunPanel>();
    panel_ = panel.get();
    AddChild(std::move(panel), true);
  }
  const auto* printView = dynamic_cast<const PrintView*>(View());
  // The panel writes a text file exactly when the print view has a non-empty output name.
  panel_->SetTextMode(printView != nullptr && !printView->OutputName().empty());
  panel_->SetScriptRunner(runner_);
  const bool started = panel_->StartPrint();
  // An error is queued only when no message is waiting already, so an earlier, more precise one is
  // kept.
  if (!started && !engine::HasQueuedMessages())
    engine::QueueMessage(MessageKind::kError, 16217_msg, nullptr);
  panel_->SetWaitPerPage(waitPerPage);
  return started && LastPlatformStatus() == 0;
}

bool PrintController::Complete(bool progressOption) {
  // The status is cleared first, so a stale status from the parse cannot fail the ending.
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetStatusCode(0);
  if (panel_ == nullptr) return true;    // never started: nothing to end or show
  // Both early returns answer true. RunPrintScript then tells failure from cancel by the queued
  // messages.
  if (!panel_->EndPrint()) return true;  // the run did not finish: nothing to show
  if (!panel_->WritesTextFile()) {
    if (progressOption) panel_->CloseProgressDialog();
    if (BaseView* view = View()) view->Show();
  }
  return LastPlatformStatus() == 0;
}

bool PrintController::RunPrintScript(PrintScriptRunner& runner, std::string_view scriptName,
                                     bool waitPerPage, std::string_view outputName,
                                     bool progressOption) {
  const ScopedCurrentScope current(scope_);
  // With no script loaded, nothing is prepared and no message is queued here.
  const std::optional<std::string> script = runner.LoadScript(scriptName);
  if (!script) return false;
  runner_ = &runner;
  bool answer = Prepare(outputName, progressOption, waitPerPage);
  if (answer && !runner.ParseScript(*this, *script)) {
    answer = false;
    if (!panel_->IsAborted() && !engine::HasQueuedMessages())
      engine::QueueMessage(MessageKind::kError, 16119_msg, nullptr);
  }
  if (panel_ != nullptr) panel_->ShowProgress(0);
  // The failed flag is read before Complete ends the run, and an aborted run never counts as
  // failed.
  const bool failedLayout = panel_ != nullptr && panel_->HasFailed() && !panel_->IsAborted();
  if (!Complete(progressOption)) answer = false;
  // A section that could not be laid out fails the run even when the parse went on.
  if (failedLayout && answer) {
    answer = false;
    if (!engine::HasQueuedMessages()) engine::QueueMessage(MessageKind::kError, 16119_msg, nullptr);
  }
  if (panel_ != nullptr) panel_->SetScriptRunner(nullptr);
  runner_ = nullptr;
  // A failure that left no message is taken as a user cancel: the panel is marked aborted and the
  // run answers true.
  if (!answer && !engine::HasQueuedMessages()) {
    // Failed without a word: the user cancelled (the print dialog, or the progress dialog).
    if (panel_ != nullptr) panel_->MarkAborted();
    return true;
  }
  return answer;
}

bool PrintWithScript(PrintScriptRunner& runner, std::string_view scriptName, bool waitPerPage,
                     std::string_view outputName, bool progressOption) {
  // The current screen's view is hidden during the print, except for the main screen.
  if (ScreenStack* screens = Engine().screens) {
    BaseController* screen = screens->CurrentScreen();
    if (screen != nullptr && screen != screens->MainScreen() && screen->View() != nullptr)
      screen->View()->Hide();
  }
  PrintController area;
  const bool printed =
      area.RunPrintScript(runner, scriptName, waitPerPage, outputName, progressOption);
  // Messages are shown only for a failed print; a cancel has already turned into true.
  if (!printed) engine::ShowQueued();
  return printed;
}
