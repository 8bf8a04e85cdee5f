/*
 * Makes the print-script controllers from a table that maps each part kind to a factory, and lays
 * them out into the print panel. A section wraps its children in the panel's header or footer
 * begin and end calls, starting each child on the row where the previous child left the cursor.
 * The block commands only mark where kept-together pagination starts and ends and never count as
 * printed. The page break and page number controllers add to the panel directly when they are
 * visible.
 */
#include "formengine/print/PrintControllers.h"

#include <algorithm>
#include <cstddef>

#include "formengine/print/PrintPanel.h"

namespace {

// One instantiation per controller type gives a plain function pointer that the table can hold.
template <typename Controller>
std::unique_ptr<BaseController> Make() {
  return std::make_unique<Controller>();
}

struct PrintPartKind {
  PrintPart part;
  std::unique_ptr<BaseController> (*make)();
};

// MakePrintPart searches these rows in order; a part with no row here makes nothing.
constexpr PrintPartKind kPrintParts[] = {
    {PrintPart::kHeader, &Make<PrintHeaderController>},
    {PrintPart::kFooter, &Make<PrintFooterController>},
    {PrintPart::kStartBlock, &Make<PrintCmdStartBlockController>},
    {PrintPart::kEndBlock, &Make<PrintCmdEndBlockController>},
    {PrintPart::kPageBreak, &Make<PrintCmdPageBreakController>},
    {PrintPart::kPageNumber, &Make<PrintCmdPageNumberController>},
};

}  // namespace

// The caller owns the new controller; an unlisted part gives null.
std::unique_ptr<BaseController> MakePrintPart(PrintPart part) {
  for (const PrintPartKind& kind : kPrintParts)
    if (kind.part == part) return kind.make();
  return nullptr;
}

bool PrintSectionController::RenderPrint(PrintPanelController* panel, int& boundCount,
                                         int& filledCount) {
  // An invisible section opens no header or footer and leaves the cursor where it was.
  if (panel == nullptr || !IsVisible()) return false;
  const bool header = part_ == Part::kHeader;
  if (header) {
    panel->BeginHeader();
  } else {
    panel->BeginFooter();
  }
  ::Cursor& cursor = panel->Cursor();
  // The start column and the deepest row are kept so that, after the children, the cursor returns
  // to the column it had before and to the lowest row any child reached.
  const int startColumn = cursor.Column();
  int lowest = cursor.Row();
  bool printed = false;
  // The section's rows carry no row numbers of their own: each starts where the one above it
  // ended, so a footer of three rows takes three page rows.
  int row = Row();
  // With no children the loop runs zero times, but the header or footer is still opened and
  // closed.
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    // Each child starts at the section's column, on the row where the previous child left the
    // cursor. Example: with the section at row 5, a child ending on row 6 makes the next child
    // start on row 6.
    cursor.MoveTo(Column(), row);
    if ((*Children())[i]->RenderPrint(panel, boundCount, filledCount)) printed = true;
    row = cursor.Row();
    // The maximum is kept because a child may leave the cursor above a row an earlier child
    // reached.
    lowest = std::max(lowest, cursor.Row());
  }
  if (header) {
    panel->EndHeader();
  } else {
    panel->EndFooter();
  }
  cursor.MoveTo(startColumn, lowest);
  return printed;
}

bool PrintCmdStartBlockController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                               int& /*filledCount*/) {
  if (panel == nullptr) return false;
  [[maybe_unused]] const bool begun = panel->BeginKeepTogether();  // only guides the pagination
  // Always false: opening a block prints nothing, whatever the panel answered.
  return false;
}

bool PrintCmdEndBlockController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                             int& /*filledCount*/) {
  if (panel == nullptr) return false;
  [[maybe_unused]] const bool ended = panel->EndKeepTogether();  // only guides the pagination
  return false;
}

bool PrintCmdPageBreakController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                              int& /*filledCount*/) {
  if (panel == nullptr || !IsVisible()) return false;
  panel->AddPageBreak();
  // A visible page break counts as printed.
  return true;
}

bool PrintCmdPageNumberController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                               int& /*filledCount*/) {
  if (panel == nullptr || !IsVisible()) return false;
  ::Cursor& cursor = panel->Cursor();
  // The move is relative to the current cursor row: with the cursor on row 10 and Row() 2, the
  // number goes on row 12.
  cursor.SetRow(cursor.Row() + Row());
  panel->AddPageNumber(0, Column());
  return true;
}
