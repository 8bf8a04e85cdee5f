#include "formengine/print/PrintGeometry.h"

PrintRuleStroke RuledLineStroke(int row, int column, int length, bool horizontal, int w, int h) {
  const PrintGridPoint from{column * w, row * h};
  if (horizontal) return {from, {from.x + length * w, from.y}};
  return {from, {from.x, from.y + length * w}};  // down over cell widths too
}

PrintArrowStrokes ArrowStrokes(int startRow, int startColumn, int arrowRow, int endColumn, int w,
                               int h) {
  const int x0 = startColumn * w;
  const int tip = endColumn * w;
  const int middle = arrowRow * h + h / 2;
  // The stroke stops a cell before the end column (after it, pointing left); the head fills that
  // cell.
  const int g = x0 < tip ? tip - w : tip + w;
  return {{x0, startRow * h + w},
          {x0, middle},
          {g, middle},
          {PrintGridPoint{g, middle + h / 2}, PrintGridPoint{tip, middle},
           PrintGridPoint{g, middle - h / 2}}};
}
