#include "ui/rules/LabelRules.h"

#include <vector>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The words of one existing line, greedily on lines of at most `width` pixels.
void WrapLine(std::string_view line, int width, const TextWidthOf& measure,
              std::vector<std::string>& lines) {
  std::string current;
  bool first = true;
  for (std::string_view word : Split(line, ' ')) {
    if (first) {
      current = std::string(word);
      first = false;
      continue;
    }
    std::string longer = current + ' ' + std::string(word);
    if (measure(longer) <= width) {
      current = std::move(longer);
    } else {
      lines.push_back(std::move(current));
      current = std::string(word);
    }
  }
  lines.push_back(std::move(current));
}

}  // namespace

bool ShortenLine(std::string& line, int width, const TextWidthOf& measure) {
  if (measure(line) <= width) return false;
  const int room = width - measure(kEllipsis);
  while (!line.empty() && measure(line) > room) line.pop_back();
  line += kEllipsis;
  return true;
}

WrappedText WrapLabelText(std::string_view text, int width, const TextWidthOf& measure) {
  WrappedText result{std::string(text), false};
  if (width <= 0 || !measure) return result;
  std::vector<std::string> lines;
  for (std::string_view line : Split(text, '\n')) WrapLine(line, width, measure, lines);
  result.text.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (ShortenLine(lines[i], width, measure)) result.shortened = true;
    if (i > 0) result.text += '\n';
    result.text += lines[i];
  }
  return result;
}

std::string DoubleAmpersands(std::string_view text) {
  std::string doubled;
  doubled.reserve(text.size());
  for (const char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}
