#include "ui/rules/LabelRules.h"

#include <unordered_map>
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

// Widths a wrap has measured already: the wrapper asks for some texts twice (a line that fitted
// whole is checked again before shortening), and measuring is the costly part.
class Widths {
 public:
  explicit Widths(const TextWidthOf& measure) : measure_(measure) {}
  int operator()(const std::string& text) {
    const auto [it, added] = known_.try_emplace(text, 0);
    if (added) it->second = measure_(text);
    return it->second;
  }

 private:
  const TextWidthOf& measure_;
  std::unordered_map<std::string, int> known_;
};

std::string Join(const std::vector<std::string_view>& words, std::size_t first, std::size_t last) {
  std::string joined(words[first]);
  for (std::size_t i = first + 1; i <= last; ++i) {
    joined += ' ';
    joined += words[i];
  }
  return joined;
}

// The words of one existing line, greedily on lines of at most `width` pixels: each line takes
// as many words as fit, at least one. Widths grow with every word added, so the longest run
// that fits is found by halving instead of by trying the words one by one; the rest of the line
// is tried whole first, as most lines fit.
void WrapLine(std::string_view line, int width, Widths& widthOf, std::vector<std::string>& lines) {
  const std::vector<std::string_view> words = Split(line, ' ');
  const std::size_t last = words.size() - 1;
  std::size_t first = 0;
  for (;;) {
    if (first == last) {
      lines.emplace_back(words[first]);
      return;
    }
    std::string rest = Join(words, first, last);
    if (widthOf(rest) <= width) {
      lines.push_back(std::move(rest));
      return;
    }
    std::size_t fits = first;  // one word always stands on its line
    std::size_t fails = last;
    while (fails - fits > 1) {
      const std::size_t middle = fits + (fails - fits) / 2;
      if (widthOf(Join(words, first, middle)) <= width)
        fits = middle;
      else
        fails = middle;
    }
    lines.push_back(Join(words, first, fits));
    first = fits + 1;
  }
}

bool ShortenMeasured(std::string& line, int width, Widths& widthOf, const TextWidthOf& measure) {
  if (widthOf(line) <= width) return false;
  const int room = width - measure(kEllipsis);
  while (!line.empty() && measure(line) > room) line.pop_back();
  line += kEllipsis;
  return true;
}

}  // namespace

bool ShortenLine(std::string& line, int width, const TextWidthOf& measure) {
  Widths widthOf(measure);
  return ShortenMeasured(line, width, widthOf, measure);
}

WrappedText WrapLabelText(std::string_view text, int width, const TextWidthOf& measure) {
  WrappedText result{std::string(text), false};
  if (width <= 0 || !measure) return result;
  Widths widthOf(measure);
  std::vector<std::string> lines;
  for (std::string_view line : Split(text, '\n')) WrapLine(line, width, widthOf, lines);
  result.text.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (ShortenMeasured(lines[i], width, widthOf, measure)) result.shortened = true;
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
