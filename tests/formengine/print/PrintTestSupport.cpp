/*
 * Implements the doubles the print tests share. RecordingSurface logs each call as a line keyed by
 * "row,column" and can be set to fail drawings or written lines once a count is reached.
 * ProgressScreenHost records each host call and hands out the recording factory's progress
 * dialogs. ScopedFormEngineHost puts a host into the form-engine seam for its lifetime and puts
 * the earlier one back. ScriptedRunner serves scripts from a map and runs a supplied function as
 * the parse, PrintLabel places its text on the panel at its offsets, and WrittenText reads back
 * what the file-text-line controls hold.
 */
#include "tests/formengine/print/PrintTestSupport.h"

#include <utility>

#include "core/iface/IfaceSeams.h"

namespace {

// Row 3, column 7 gives "3,7".
std::string Cell(int row, int column) { return std::to_string(row) + "," + std::to_string(column); }

}  // namespace

bool RecordingSurface::DrawString(std::string_view drawn, int row, int column, int style) {
  log.push_back(Cell(row, column) + " \"" + std::string(drawn) + "\"" +
                (style != 0 ? " s" + std::to_string(style) : ""));
  // With failDrawAfter -1 the counter never advances; with 2 the first two drawings succeed and
  // every later one fails, though each attempt is still logged. Strings, lines and arrows share
  // this one counter.
  return failDrawAfter < 0 || drawings++ < failDrawAfter;
}

bool RecordingSurface::DrawLine(const PrintLineSpec& line, int row, int column, int /*style*/) {
  log.push_back(Cell(row, column) + " line " + PrintLineText(line));
  return failDrawAfter < 0 || drawings++ < failDrawAfter;
}

bool RecordingSurface::DrawArrow(int row, int column, int /*style*/, int endRow, int endColumn) {
  log.push_back(Cell(row, column) + " arrow to " + Cell(endRow, endColumn));
  return failDrawAfter < 0 || drawings++ < failDrawAfter;
}

bool RecordingSurface::DrawCurrencySymbol(std::string_view code, int row, int column) {
  log.push_back(Cell(row, column) + " symbol " + std::string(code) +
                (currencySymbol ? "" : " (none)"));
  // Fails, without counting as a drawing, only when currencySymbol is false.
  return currencySymbol;
}

bool RecordingSurface::NextPage(int nextPageNumber) {
  log.push_back("page " + std::to_string(nextPageNumber));
  return true;
}

bool RecordingSurface::EndPrintJob() {
  log.push_back("job end");
  return true;
}

void RecordingSurface::ShowProgress(int pageNumber) {
  log.push_back("progress " + std::to_string(pageNumber));
}

bool RecordingSurface::WriteTextLine(std::string_view line) {
  // With failWriteAfter 1 the first line is appended, and every later line is refused and left out
  // of text.
  if (failWriteAfter >= 0 && writes++ >= failWriteAfter) return false;
  text += line;
  return true;
}

bool ProgressScreenHost::OpenProgressScreen() {
  // Recorded before the check, so a refused open still appears in calls.
  calls.push_back("OpenProgressScreen");
  if (!opensDialog) return false;
  dialog = static_cast<RecordingProgressDialog*>(factory_.CreateProgressDialog(nullptr, ""));
  return dialog != nullptr;
}

ScopedFormEngineHost::ScopedFormEngineHost(FormEngineHost& host)
    : previous_(IfaceSeams().formEngine) {
  IfaceSeams().formEngine = &host;
}

ScopedFormEngineHost::~ScopedFormEngineHost() { IfaceSeams().formEngine = previous_; }

std::optional<std::string> ScriptedRunner::LoadScript(std::string_view name) {
  // Every requested name is recorded, found or not; the transparent comparator lets find take the
  // string_view directly.
  loaded.emplace_back(name);
  const auto found = scripts.find(name);
  if (found == scripts.end()) return std::nullopt;
  return found->second;
}

bool ScriptedRunner::ParseScript(PrintController& area, std::string_view /*script*/) {
  // Without a parse function every parse succeeds.
  return parse ? parse(area) : true;
}

PrintLabel::PrintLabel(std::string text, int row, int column, int alignment, int width)
    : text_(std::move(text)), alignment_(alignment), width_(width) {
  SetRow(row);
  SetColumn(column);
}

bool PrintLabel::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                             int& /*filledCount*/) {
  // Prints nothing and reports false for a null panel, a hidden label or empty text.
  if (panel == nullptr || !IsVisible() || text_.empty()) return false;
  ::Cursor& cursor = panel->Cursor();
  // The label's row advances the cursor from where it stands, while its column goes to AddText.
  cursor.SetRow(cursor.Row() + Row());
  panel->AddText(text_, 0, Column(), 0, alignment_, width_, true);
  return true;
}

std::string WrittenText(const RecordingPlatformFactory& factory) {
  std::string text;
  for (std::size_t id = 1; id <= factory.ControlCount(); ++id) {
    const RecordingPlatformControl* control = factory.Control(static_cast<int>(id));
    // Texts are joined in id order with nothing added between them.
    if (control != nullptr && control->Kind() == "PrintFileTextLine") text += control->Text();
  }
  return text;
}
