#pragma once
// What the controllers' print layouts ask of the panel a print run lays them out into. The print
// run's panel implements it over its page model; the layouts see nothing else of a printout.
//   PrintPanelController (a PanelController)
//     Cursor()                   where the next element goes on the page grid (row, column)
//     AddText, AddValueText, AddCurrencySymbol, AddEmptyText
//                                elements at the cursor moved by the given offsets
//     BeginGroup / EndGroup      the elements of one group, dropped again when it printed
//                                nothing
//     Begin/EndKeepTogether      a block the pagination keeps on one page (PanelController)
//     AddLine, AddArrow, AddPageNumber, AddPageBreak, Begin/EndHeader, Begin/EndFooter
//                                the print script's own elements and page parts
#include <string_view>

#include "formengine/controllers/GroupControllers.h"

// Where a group's elements begin: the element added last before the group (null: none).
class PrintGroupMark {
 public:
  PrintGroupMark() = default;
  explicit PrintGroupMark(const void* lastElement) : lastElement_(lastElement) {}
  const void* LastElement() const { return lastElement_; }

 private:
  const void* lastElement_ = nullptr;
};

class PrintPanelController : public PanelController {
 public:
  // A text at the cursor moved by the offsets: "&&" prints one '&', a single '&' nothing;
  // alignment 1 ends the text at the column; a width above 0 wraps it at blanks onto further
  // rows. Answers the number of rows it took.
  virtual int AddText(std::string_view text, int rowOffset, int columnOffset, int style,
                      int alignment, int width, bool fillPlaceholders) = 0;
  // A value as the user typed it: every character prints as it is ('&' and "@@" too); a width
  // above 0 wraps it as AddText does. Answers the number of rows it took.
  virtual int AddValueText(std::string_view text, int rowOffset, int columnOffset, int width) = 0;
  // The currency symbol of the code at the cursor moved by the offsets, drawn as the fallback
  // character where the printer has no symbol; false when it could not be placed.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AddCurrencySymbol(
      int rowOffset, int columnOffset, std::string_view currencyCode, char fallback) = 0;
  // An empty text that keeps its row in the layout (nothing when writing a text file).
  virtual void AddEmptyText(int rowOffset) = 0;

  // Opens the elements of a group; EndGroup with drop removes every element added since.
  virtual PrintGroupMark BeginGroup() = 0;
  virtual void EndGroup(PrintGroupMark mark, bool drop) = 0;

  // The run writes its pages to a text file (an output name was given) instead of printing.
  [[nodiscard, gnu::warn_unused_result]] virtual bool WritesTextFile() = 0;

  // --- what the print script's own elements add (the print run's panel, PrintRun.h; a panel
  // without pages, like the layouts' test panel, has nothing to add them to) ---
  // A ruled line (operator 0 none, 1 '-', 2 '+', 3 '/', 4 '*'; line style 1 dotted, 3 dash-dot,
  // 4 dash-dot-dot, else dashes; a length not above 0 is 13).
  virtual void AddLine(int /*rowOffset*/, int /*columnOffset*/, int /*lineOperator*/,
                       int /*thickness*/, int /*length*/, int /*lineStyle*/, bool /*horizontal*/) {}
  // An arrow from the cursor moved by the offsets to the cursor moved by the end offsets.
  virtual void AddArrow(int /*rowOffset*/, int /*columnOffset*/, int /*endRowOffset*/,
                        int /*endColumnOffset*/) {}
  virtual void AddPageNumber(int /*rowOffset*/, int /*columnOffset*/) {}
  // The page ends here (nothing when writing a text file).
  virtual void AddPageBreak() {}
  // What is added between begin and end goes to the page header (footer), which replaces the
  // previous one.
  virtual void BeginHeader() {}
  virtual void EndHeader() {}
  virtual void BeginFooter() {}
  virtual void EndFooter() {}
};
