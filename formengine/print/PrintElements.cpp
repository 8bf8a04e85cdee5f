/*
 * Turns print elements either into drawing calls on a PrintSurface or into characters in 80-column
 * text lines. Each kind's Draw adds the section's row origin to its own row and passes its style.
 * RenderText writes at the element's own row through WritePrintText, which clips rows, columns and
 * negative starts. Helpers build the text forms of ruled lines and page numbers. The base decides
 * fit from row and Height against the last page row; the page break never fits and the dummy
 * always does.
 */
#include "formengine/print/PrintElements.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A ruled line not given a length is this long.
constexpr int kDefaultLineLength = 13;

// The text-mode signs of the line operators 1 to 4.
constexpr char kOperatorSigns[] = {'-', '+', '/', 'x'};  // ORDER: operators 1, 2, 3, 4

// The pattern repeated over the line's length: a vertical line is "|" whatever its style, and
// styles other than 1, 3 and 4 give dashes.
std::string_view LinePattern(const PrintLineSpec& line) {
  if (!line.horizontal) return "|";
  switch (line.lineStyle) {
    case 1:
      return ".";
    case 3:
      return "-.";
    case 4:
      return "-..";
    default:
      return "-";
  }
}

}  // namespace

void WritePrintText(PrintTextLines& lines, int row, int column, std::string_view text) {
  // Rows outside the lines, and starts at or beyond column 80, write nothing.
  if (row < 0 || row >= static_cast<int>(lines.size()) || column >= kPrintColumns) return;
  if (column < 0) {
    // A text right-aligned beyond the left edge loses what lies left of it.
    text.remove_prefix(std::min(text.size(), static_cast<std::size_t>(-(std::int64_t{column}))));
    column = 0;
  }
  std::string& line = lines[static_cast<std::size_t>(row)];
  const auto start = static_cast<std::size_t>(column);
  // The text is cut to end by column 80: "abcd" at column 78 writes "ab".
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kPrintColumns) - start);
  // The line is padded only when it is too short, so characters after the written text stay.
  if (line.size() < start + length) line.resize(start + length, ' ');
  line.replace(start, length, text.substr(0, length));
}

std::string PrintLineText(const PrintLineSpec& line) {
  const int length = line.length > 0 ? line.length : kDefaultLineLength;
  const std::string_view pattern = LinePattern(line);
  std::string text;
  text.reserve(static_cast<std::size_t>(length));
  // The pattern repeats cyclically: style 4 over length 5 gives "-..-.".
  for (int i = 0; i < length; ++i) text += pattern[static_cast<std::size_t>(i) % pattern.size()];
  if (line.lineOperator >= 1 && line.lineOperator <= 4) {
    // The sign replaces the last character and the one before it becomes a blank: length 5, style
    // 0, operator 2 gives "--- +". The text is never empty here because its length is at least 1.
    text.back() = kOperatorSigns[line.lineOperator - 1];
    if (text.size() >= 2) text[text.size() - 2] = ' ';
  }
  return text;
}

std::string PrintPageNumberText(int pageCounter) {
  // Counter 0 prints " 1", and counter 9 prints "10" with no padding.
  std::string number = std::to_string(static_cast<unsigned>(pageCounter) + 1U);
  if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
  return number;
}

// --- CPrintElem -----------------------------------------------------------------------------

bool CPrintElem::FitsBefore(int lastPageRow, int origin) const {
  // The sum is taken in 64 bits so that large rows cannot overflow. Example: origin 50, row 3 and
  // height 1 end on row 53, which fits when the last page row is 53 or more.
  return std::int64_t{origin} + row_ + Height() - 1 <= lastPageRow;
}

// The base draws nothing and reports false.
bool CPrintElem::Draw(PrintSurface& /*surface*/, int /*origin*/) { return false; }

std::int64_t CPrintElem::TextRowsNeeded() const {
  // Reaches one line past the element's lower end, also when Height is negative (an arrow ending
  // above its start). Example: an arrow from row 4 to row 7 needs 8 lines.
  return std::max(std::int64_t{row_}, std::int64_t{row_} + Height()) + 1;
}

// --- the kinds ------------------------------------------------------------------------------

bool CPrintText::Draw(PrintSurface& surface, int origin) {
  return surface.DrawString(text_, origin + Row(), Column(), Style());
}

void CPrintText::RenderText(PrintTextLines& lines) const {
  WritePrintText(lines, Row(), Column(), text_);
}

bool CPrintChar::Draw(PrintSurface& surface, int origin) {
  return surface.DrawString(std::string(1, character_), origin + Row(), Column(), Style());
}

void CPrintChar::RenderText(PrintTextLines& lines) const {
  WritePrintText(lines, Row(), Column(), std::string_view(&character_, 1));
}

CPrintLine::CPrintLine(int row, int column, int style, PrintLineSpec line)
    : CPrintElem(row, column, style), line_(line) {
  // Storing the default here gives Draw the same length that text mode uses.
  if (line_.length <= 0) line_.length = kDefaultLineLength;
}

bool CPrintLine::Draw(PrintSurface& surface, int origin) {
  return surface.DrawLine(line_, origin + Row(), Column(), Style());
}

void CPrintLine::RenderText(PrintTextLines& lines) const {
  WritePrintText(lines, Row(), Column(), PrintLineText(line_));
}

bool CPrintArrow::Draw(PrintSurface& surface, int origin) {
  // Both ends are shifted by the origin; the columns are not.
  return surface.DrawArrow(origin + Row(), Column(), Style(), origin + endRow_, endColumn_);
}

void CPrintArrow::RenderText(PrintTextLines& lines) const {
  // Only the part inside the lines is written (the loops stay short for any coordinates).
  const int lineCount = static_cast<int>(lines.size());
  // The bar covers rows from the upper end up to, but not including, the lower end, clipped to the
  // lines. Example: row 2, column 5, end at row 4, column 10 gives bars on rows 2 and 3 at column
  // 5, dashes on row 4 at columns 5 to 8, and ">" at column 9.
  const int lastRow = std::min(std::max(Row(), endRow_), lineCount);
  for (int row = std::max(std::min(Row(), endRow_), 0); row < lastRow; ++row)
    WritePrintText(lines, row, Column(), "|");
  const int lastColumn = std::min(std::max(Column(), endColumn_) - 2, kPrintColumns - 1);
  for (int column = std::max(std::min(Column(), endColumn_), 0); column <= lastColumn; ++column)
    WritePrintText(lines, endRow_, column, "-");
  WritePrintText(lines, endRow_, endColumn_ - 1, endColumn_ < Column() ? "<" : ">");
}

bool CPrintCurrencySymbol::Draw(PrintSurface& surface, int origin) {
  // The currency symbol is tried first when there is one; if the surface refuses it, the fallback
  // character is drawn instead.
  if (!symbol_.empty() && surface.DrawCurrencySymbol(symbol_, origin + Row(), Column()))
    return true;
  return surface.DrawString(std::string(1, fallback_), origin + Row(), Column(), Style());
}

void CPrintCurrencySymbol::RenderText(PrintTextLines& lines) const {
  // Text mode always writes the fallback character.
  WritePrintText(lines, Row(), Column(), std::string_view(&fallback_, 1));
}

bool CPrintPageNumber::Draw(PrintSurface& surface, int origin) {
  return surface.DrawString(PrintPageNumberText(pageCounter_), origin + Row(), Column(), Style());
}

void CPrintPageNumber::RenderText(PrintTextLines& lines) const {
  WritePrintText(lines, Row(), Column(), PrintPageNumberText(pageCounter_));
}

bool CPrintPageBreak::FitsBefore(int /*lastPageRow*/, int /*origin*/) const {
  return false;  // the page always ends before a break
}

bool CPrintPageBreak::Draw(PrintSurface& /*surface*/, int /*origin*/) {
  return true;  // nothing to draw; the new page was the point
}

void CPrintPageBreak::RenderText(PrintTextLines& /*lines*/) const {}

bool CPrintDummy::FitsBefore(int /*lastPageRow*/, int /*origin*/) const {
  return true;  // takes no room
}
