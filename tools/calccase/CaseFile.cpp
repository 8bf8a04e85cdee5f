/*
 * Turns case-file text into numbered path/value lines with per-line errors, and writes a GomValue
 * back in the text form those lines hold. ParseCaseText splits on '\n', trims blanks, tabs and
 * '\r', and skips blank and '#' lines. It records an error for a bad line and moves on rather than
 * stopping, so one pass reports every faulty line.
 */
#include "tools/calccase/CaseFile.h"

#include <array>
#include <charconv>

#include "core/text/Cp1252.h"

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Matches a whole first segment: "partner" and "partner.x" pass, "partners.x" does not.
bool StartsAtPerson(std::string_view path) {
  for (std::string_view person : {"aangever", "partner"}) {
    if (path.substr(0, person.size()) == person &&
        (path.size() == person.size() || path[person.size()] == '.')) {
      return true;
    }
  }
  return false;
}

}  // namespace

CaseParse ParseCaseText(std::string_view text, bool startAtPerson) {
  CaseParse parse;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before the skip so numbers stay 1-based file lines, with comments and blanks
    // included.
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (equals == std::string_view::npos) {
      parse.errors.push_back(where + "no '=' in \"" + std::string(line) + "\"");
      continue;
    }
    const std::string_view path = Trim(line.substr(0, equals));
    if (path.empty() || (startAtPerson && !StartsAtPerson(path))) {
      parse.errors.push_back(where + "the path must start at aangever or partner");
      continue;
    }
    parse.lines.push_back({number, std::string(path), std::string(Trim(line.substr(equals + 1)))});
  }
  return parse;
}

std::string CaseValueText(const GomValue& value) {
  if (value.IsEmpty()) return {};
  switch (value.Kind()) {
    case ValueKind::Number: {
      std::array<char, 64> buffer{};
      // to_chars without a format gives the shortest text that reads back as the same double, e.g.
      // 0.1 as "0.1"; 64 characters hold any double written this way.
      const auto result =
          std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.NumberValue());
      return std::string(buffer.data(), result.ptr);
    }
    case ValueKind::Bool:
      return "true";  // false is the empty Bool
    default:
      return cp1252::ToUtf8(value.Text());
  }
}
