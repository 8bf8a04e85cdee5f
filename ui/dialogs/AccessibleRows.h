#pragma once
// The rows of a list the library draws itself (the file manager's file list) as a screen reader
// meets them on the accessibility bus. To the accessibility toolkit the library's list is a bare
// panel without a name or children: a screen reader could not tell which row is selected. With
// this, the window that takes the list's focus reads as a list of items: each item named by what
// its row shows, the selected one selected, the current one focused while the list has the
// focus; a move of the selection or of the current row is told as it happens, so a screen reader
// reads the row the keys moved to. The toolkit asks the list for the items through the change the
// start made to the toolkit (ui/desktop/ToolkitSetup.h).
#include <string>
#include <string_view>
#include <vector>

#include "ui/desktop/ToolkitSetup.h"

class wxWindow;
typedef struct _AtkStateSet AtkStateSet;

// What the rows are, asked whenever a screen reader asks.
class RowSource {
 public:
  virtual ~RowSource() = default;
  [[nodiscard]] virtual long RowCount() const = 0;
  // What the row shows, as one text (Windows-1252).
  [[nodiscard]] virtual std::string RowName(long row) const = 0;
  [[nodiscard]] virtual bool IsRowSelected(long row) const = 0;
  // The row the arrow keys move from.
  [[nodiscard]] virtual bool IsRowCurrent(long row) const = 0;
  // The row lies in the part of the list that shows.
  [[nodiscard]] virtual bool IsRowShowing(long row) const = 0;
};

class AccessibleRows final : public AccessibleChildren {
 public:
  // `window` (the list's window that takes its focus) reads as a list named `name` (Windows-1252)
  // of the source's rows, for as long as this lives.
  AccessibleRows(wxWindow& window, std::string_view name, const RowSource& source);
  ~AccessibleRows() override;
  AccessibleRows(const AccessibleRows&) = delete;
  AccessibleRows& operator=(const AccessibleRows&) = delete;

  // The rows were made anew: their items are made again from the source.
  void RowsChanged();
  // The selection, the current row or the list's focus changed: told to a screen reader.
  void StatesChanged();

  // The list's accessible object (for tests).
  [[nodiscard]] AtkObject* List() const { return list_; }

  // --- for the accessible objects
  [[nodiscard]] int Count() const override { return static_cast<int>(rows_.size()); }
  // A new reference to the row's item; null outside the rows.
  [[nodiscard]] AtkObject* RefChild(int row) const override;
  void AddRowStates(int row, AtkStateSet* states) const;

 private:
  [[nodiscard]] bool ListHasFocus() const;
  void DropRows();

  AtkObject* list_ = nullptr;     // held
  std::vector<AtkObject*> rows_;  // held
  wxWindow& window_;
  const RowSource& source_;
  long selected_ = -1;
  long current_ = -1;
  bool focused_ = false;
};
