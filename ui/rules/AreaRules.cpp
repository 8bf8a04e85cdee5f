#include "ui/rules/AreaRules.h"

#include <array>

namespace {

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
  if (screenReader) return CommitSide::kLeft;
  if (Contains(kRightCommands, commandCode)) return CommitSide::kRight;
  if (Contains(kLeftCommands, commandCode)) return CommitSide::kLeft;
  return CommitSide::kNotPlaced;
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
