#pragma once
// The elements of a printed page, on a grid of 80 columns and the platform's rows per page.
//   CPrintElem             row, column, style, block level; fits, draws, writes text
//     CPrintText           a text from its column
//     CPrintChar           one character
//     CPrintLine           a ruled line, optionally ending in an operator sign
//     CPrintArrow          an arrow from its cell to an end cell
//     CPrintCurrencySymbol the platform's currency symbol, else a fallback character
//     CPrintPageNumber     the page's number, " 1" on the first page
//     CPrintPageBreak      never fits: the page ends before it
//     CPrintDummy          never printed: the end of a kept-together block
//   PrintSurface           what the elements draw on (the print run's panel over the platform)
//
// An element's row counts from the start of its section; the page adds the row origin where the
// section lands. In text mode the elements write themselves into 80-column lines instead.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The lines of a section written as text: at most 80 characters each.
using PrintTextLines = std::vector<std::string>;
inline constexpr int kPrintColumns = 80;

// Writes the text into the line of the row from the column: a shorter line is padded with
// blanks up to the column, what lies beyond column 80 or left of column 0 is cut, characters
// after the text stay. Rows outside the lines are passed over.
void WritePrintText(PrintTextLines& lines, int row, int column, std::string_view text);

// The values of a ruled line.
struct PrintLineSpec {
  int lineOperator = 0;  // 0 none, 1 '-', 2 '+', 3 '/', 4 '*'
  int thickness = 1;
  int length = 0;     // 13 when not above 0
  int lineStyle = 0;  // 1 dotted, 3 dash-dot, 4 dash-dot-dot, otherwise dashes
  bool horizontal = true;
};

// The text a ruled line prints as in text mode: the pattern of its style over its length, "|"
// for a vertical line, and with an operator the last two characters a blank and its sign ('x'
// for 4).
std::string PrintLineText(const PrintLineSpec& line);
// The page number as printed: "% 2.1u" of the page counter + 1.
std::string PrintPageNumberText(int pageCounter);

// What the elements draw on; each drawing answers whether the print control received it.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DrawString(std::string_view text, int row,
                                                                 int column, int style) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DrawLine(const PrintLineSpec& line, int row,
                                                               int column, int style) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DrawArrow(int row, int column, int style,
                                                                int endRow, int endColumn) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DrawCurrencySymbol(
      std::string_view currencyCode, int row, int column) = 0;
  // Ends the platform page (showing the number of the page that follows) and starts the next.
  [[nodiscard, gnu::warn_unused_result]] virtual bool NextPage(int nextPageNumber) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool EndPrintJob() = 0;
  // The progress: a page number, or 0 for the share of the script read.
  virtual void ShowProgress(int pageNumber) = 0;
  // Writes one line of the text file ("\n" included); false when the write failed.
  [[nodiscard, gnu::warn_unused_result]] virtual bool WriteTextLine(std::string_view line) = 0;
};

class CPrintElem {
 public:
  CPrintElem(int row, int column, int style) : row_(row), column_(column), style_(style) {}
  virtual ~CPrintElem() = default;
  CPrintElem(const CPrintElem&) = delete;
  CPrintElem& operator=(const CPrintElem&) = delete;

  // --- virtual operations, in slot order -------------------------------------------------
  // Whether the element ends on or before the last page row when its section starts at origin.
  [[nodiscard, gnu::warn_unused_result]] virtual bool FitsBefore(int lastPageRow, int origin) const;
  // Draws at origin + row; false: nothing drawn.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Draw(PrintSurface& surface, int origin);
  // Writes into the section's lines; nothing in the base.
  virtual void RenderText(PrintTextLines& /*lines*/) const {}
  virtual int Height() const { return 1; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsPrintable() const { return true; }

  int Row() const { return row_; }
  int Column() const { return column_; }
  int Style() const { return style_; }
  int BlockLevel() const { return blockLevel_; }
  void SetBlockLevel(int level) { blockLevel_ = level; }
  // The lines of a text rendering reach the element's last row plus one.
  std::int64_t TextRowsNeeded() const;

 private:
  int row_;
  int column_;
  int style_;
  int blockLevel_ = 0;
};

class CPrintText : public CPrintElem {
 public:
  CPrintText(int row, int column, int style, std::string text)
      : CPrintElem(row, column, style), text_(std::move(text)) {}
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class CPrintChar : public CPrintElem {
 public:
  CPrintChar(int row, int column, int style, char character)
      : CPrintElem(row, column, style), character_(character) {}
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;

 private:
  char character_;
};

class CPrintLine : public CPrintElem {
 public:
  CPrintLine(int row, int column, int style, PrintLineSpec line);
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;

 private:
  PrintLineSpec line_;
};

class CPrintArrow : public CPrintElem {
 public:
  CPrintArrow(int row, int column, int style, int endRow, int endColumn)
      : CPrintElem(row, column, style), endRow_(endRow), endColumn_(endColumn) {}
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;
  int Height() const override { return endRow_ - Row(); }

 private:
  int endRow_;
  int endColumn_;
};

class CPrintCurrencySymbol : public CPrintElem {
 public:
  CPrintCurrencySymbol(int row, int column, int style, std::string symbol, char fallback)
      : CPrintElem(row, column, style), symbol_(std::move(symbol)), fallback_(fallback) {}
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;

 private:
  std::string symbol_;  // empty: none
  char fallback_;
};

class CPrintPageNumber : public CPrintElem {
 public:
  // `pageCounter` is the page's counter (0 on the first page); it outlives the element.
  CPrintPageNumber(int row, int column, int style, const int& pageCounter)
      : CPrintElem(row, column, style), pageCounter_(pageCounter) {}
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;

 private:
  const int& pageCounter_;
};

class CPrintPageBreak : public CPrintElem {
 public:
  CPrintPageBreak(int row, int column) : CPrintElem(row, column, 0) {}
  [[nodiscard, gnu::warn_unused_result]] bool FitsBefore(int lastPageRow,
                                                         int origin) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Draw(PrintSurface& surface, int origin) override;
  void RenderText(PrintTextLines& lines) const override;
};

class CPrintDummy : public CPrintElem {
 public:
  CPrintDummy() : CPrintElem(0, 0, 0) {}
  [[nodiscard, gnu::warn_unused_result]] bool FitsBefore(int lastPageRow,
                                                         int origin) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsPrintable() const override { return false; }
};
