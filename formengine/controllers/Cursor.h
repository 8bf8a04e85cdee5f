#pragma once
// The layout cursor of a container: where the next child goes, in grid units, and which colour
// pair it gets. AddChild places a child at its container's cursor; the script's layout
// statements and the toolbar move it. A cursor a controller makes on first request has no
// limits (-1).
#include "formengine/script/ScriptValue.h"

class Cursor {
 public:
  Cursor() { Reset(); }
  Cursor(const Cursor&) = default;
  Cursor& operator=(const Cursor&) = default;

  // --- virtual operations, in slot order -------------------------------------------------
  virtual void SetLimits(int columnLimit, int rowLimit);
  virtual ~Cursor() = default;
  // Moves down by `rows` while auto-advance is on.
  virtual void AdvanceRows(int rows);
  // A value above its limit becomes limit - 1; a value equal to the limit stays.
  virtual void MoveTo(int column, int row);
  virtual void SetRow(int row);
  virtual void SetColumn(int column);
  virtual int Row() const;
  // The column origin plus the column.
  virtual int Column() const;
  // Column, row and origin 0, auto-advance on, no colour.
  virtual void Reset();

  // Moves right by `count` columns, wrapping into further rows at the column limit and stopping
  // in the last cell when the row limit is reached; answers a copy of the moved cursor.
  Cursor Advance(int count);
  void SetSize(ColourPair colour) { colour_ = colour; }
  ColourPair Size() const { return colour_; }
  void SetColumnOrigin(int origin) { columnOrigin_ = origin; }
  void SetAutoAdvance(bool on) { autoAdvance_ = on; }

  int ColumnLimit() const { return columnLimit_; }
  int RowLimit() const { return rowLimit_; }

 private:
  int column_ = 0;
  int row_ = 0;
  int columnLimit_ = -1;  // -1: none
  int rowLimit_ = -1;     // -1: none
  int columnOrigin_ = 0;
  bool autoAdvance_ = true;
  ColourPair colour_;
};
