/*
 * Implements the layout cursor's moves: MoveTo clamps to the limits from SetLimits, Advance wraps
 * columns into rows, and Column adds the origin. Reset leaves both limits as they were, so they
 * survive it.
 */
#include "formengine/controllers/Cursor.h"

namespace {

// A value beyond its limit is kept inside it; a value equal to the limit is left alone.
int ClampAbove(int value, int limit) { return limit != -1 && value > limit ? limit - 1 : value; }

}  // namespace

void Cursor::SetLimits(int columnLimit, int rowLimit) {
  columnLimit_ = columnLimit;
  rowLimit_ = rowLimit;
}

void Cursor::AdvanceRows(int rows) {
  if (autoAdvance_) SetRow(row_ + rows);
}

void Cursor::MoveTo(int column, int row) {
  column_ = ClampAbove(column, columnLimit_);
  row_ = ClampAbove(row, rowLimit_);
}

void Cursor::SetRow(int row) { row_ = row; }

void Cursor::SetColumn(int column) { column_ = column; }

int Cursor::Row() const { return row_; }

int Cursor::Column() const { return columnOrigin_ + column_; }

void Cursor::Reset() {
  column_ = 0;
  row_ = 0;
  columnOrigin_ = 0;
  autoAdvance_ = true;
  colour_ = ColourPair{};
}

Cursor Cursor::Advance(int count) {
  const int sum = column_ + count;
  if (columnLimit_ <= 0 || sum < columnLimit_) {
    column_ = sum;
    return *this;
  }
  // E.g. limits 64 by 50, column 60, Advance(10): the sum 70 adds one row and leaves column 6. A
  // row reaching 50 pins the cursor at column 63, row 49.
  row_ += sum / columnLimit_;
  column_ = sum % columnLimit_;
  if (rowLimit_ != -1 && row_ >= rowLimit_) {
    column_ = columnLimit_ - 1;
    row_ = rowLimit_ - 1;
  }
  return *this;
}
