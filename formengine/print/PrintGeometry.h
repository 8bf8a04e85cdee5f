#pragma once
// Where a ruled line and an arrow of a print layout put their strokes on the page grid, in the
// page's pixels (origin at the margins) for cells of w by h pixels. Both are measured from the
// top-left corner of their start cell, and both run over cell widths where they go down as well
// as across: a vertical line of length 3 is three cell widths long, and an arrow's stroke starts
// a cell width (not a row) below the top of its start row. So a box drawn of lines closes with
// the arrows drawn to it on a page of any shape. The device's drawing (ui/rules/PrintRules)
// takes these points.
#include <array>

struct PrintGridPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const PrintGridPoint&, const PrintGridPoint&) = default;
};

// A ruled line at (row, column) over length cells: across when horizontal, else down.
struct PrintRuleStroke {
  PrintGridPoint from;
  PrintGridPoint to;
};
PrintRuleStroke RuledLineStroke(int row, int column, int length, bool horizontal, int w, int h);

// An arrow: down from the start cell to the middle of the arrow row, across to g (a cell before
// the end column), and a head filling the cell between g and the end column, its tip on the end
// column at the middle of the row.
struct PrintArrowStrokes {
  PrintGridPoint top;                  // (x0, start row x h + w)
  PrintGridPoint corner;               // (x0, m), m = arrow row x h + h / 2
  PrintGridPoint end;                  // (g, m)
  std::array<PrintGridPoint, 3> head;  // (g, m + h / 2), the tip, (g, m - h / 2)
};
PrintArrowStrokes ArrowStrokes(int startRow, int startColumn, int arrowRow, int endColumn, int w,
                               int h);
