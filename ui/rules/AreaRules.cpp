/*
 * Pure screen-area rules: command codes map to a commit-bar side, toolbar button widths are split
 * into lines, and small switches pick a background entry, a history direction and the context
 * title's text, spacers and width. ShortenLines splits text at newlines and hands each line to
 * ShortenLine with the caller's width measure.
 */
#include "ui/rules/AreaRules.h"

#include <array>

namespace {

// Right-side codes are tested before left-side ones, though no code appears in both lists.
constexpr std::array<int, 6> kRightCommands = {16, 32, 64, 65, 128, 32768};
constexpr std::array<int, 3> kLeftCommands = {2048, 16384, 16385};

constexpr std::string_view kContextIndent = "   ";

template <std::size_t N>
bool Contains(const std::array<int, N>& codes, int code) {
  for (const int c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace

CommitSide CommitBarSide(int commandCode, bool screenReader) {
  // Screen-reader mode wins over both lists, so even an unlisted code such as 999 goes left.
  if (screenReader) return CommitSide::kLeft;
  if (Contains(kRightCommands, commandCode)) return CommitSide::kRight;
  if (Contains(kLeftCommands, commandCode)) return CommitSide::kLeft;
  return CommitSide::kNotPlaced;
}

namespace {

// Whether `count` lines hold the buttons, shared out as ToolbarLines does; the shares go to
// `lines`.
bool FitsOnLines(const std::vector<int>& widths, int width, int gap, int count,
                 std::vector<int>& lines) {
  const int total = static_cast<int>(widths.size());
  lines.clear();
  std::size_t next = 0;
  for (int line = 0; line < count; ++line) {
    // Earlier lines take the remainder one each: 5 buttons on 2 lines gives shares 3 and 2.
    const int share = total / count + (line < total % count ? 1 : 0);
    int used = 0;
    for (int i = 0; i < share; ++i) used += widths[next++] + (i > 0 ? gap : 0);
    // A line of one button passes even when wider than `width`, so with one line per button the
    // search always succeeds.
    if (used > width && share > 1) return false;
    lines.push_back(share);
  }
  return true;
}

}  // namespace

std::vector<int> ToolbarLines(const std::vector<int>& widths, int width, int gap) {
  std::vector<int> lines;
  const int total = static_cast<int>(widths.size());
  // Counts rise from 1, so the first count that fits is the fewest lines.
  for (int count = 1; count <= total; ++count)
    if (FitsOnLines(widths, width, gap, count, lines)) return lines;
  // Reached only for an empty widths list, which yields no lines.
  return lines;
}

int ContentBackgroundEntry(int kind) {
  switch (kind) {
    case 4:
      return 9;
    case 5:
      return 11;
    default:
      return 10;
  }
}

int HistoryDirection(int notice, const std::function<bool(int direction)>& accepts) {
  // `accepts` is asked only for the direction the notice names, so it is called at most once per
  // call.
  if (notice == 2 && accepts(2)) return 2;
  if (notice == 1 && accepts(1)) return 1;
  return 0;
}

std::string ContextTitleText(std::string_view text) {
  return std::string(kContextIndent) + std::string(text);
}

std::pair<int, int> ContextSpacerProportions(int alignment) {
  switch (alignment) {
    case 1:
      return {0, 1};
    case 2:
      return {1, 0};
    default:
      return {0, 0};
  }
}

int ContextTitleWidth(int panelWidth, int alignment) {
  return alignment != 0 ? panelWidth / 2 : panelWidth;
}

std::string ShortenLines(std::string_view text, int width, const TextWidthOf& widthOf,
                         bool* shortened) {
  bool any = false;
  std::string result;
  if (width <= 0) {
    result = std::string(text);
  } else {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('\n', start);
      std::string line(
          text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (ShortenLine(line, width, widthOf)) any = true;
      result += line;
      if (end == std::string_view::npos) break;
      result += '\n';
      start = end + 1;
    }
  }
  if (shortened != nullptr) *shortened = any;
  return result;
}
