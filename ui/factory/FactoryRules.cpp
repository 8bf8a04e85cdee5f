/*
 * Text helpers for the factory that touch no window: shortening to a width with a supplied
 * measurer, the about text's platform line, and URL encoding with "+" for white space.
 */
#include "ui/factory/FactoryRules.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Space and the control characters tab through carriage return (9 to 13) count as white.
bool IsWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void FitTextToWidth(std::string& text, int limit, const TextMeasurer& measure) {
  if (text.size() <= kEllipsis.size()) return;
  if (measure(text) <= limit) return;
  const int ellipsis = measure(kEllipsis);
  if (ellipsis >= limit) return;
  std::size_t kept = text.size();
  while (kept > 0 && measure(std::string_view(text).substr(0, kept)) > limit - ellipsis) --kept;
  // The shortened text keeps one character fewer than fits beside the dots; when not even one
  // fits, the dots begin the text (the old code wrote before it).
  const std::size_t last = text.size() - kEllipsis.size();
  // With 10 px per character, "abcdefgh" (80 px) at limit 60 stops at kept 3, the first prefix of
  // at most 30 px; from is min(2, 5) = 2, giving "ab..." at 50 px.
  const std::size_t from = kept == 0 ? 0 : std::min(kept - 1, last);
  text.replace(from, std::string::npos, kEllipsis);
}

int FieldPixels(int columns, int columnPixels, int characterPixels) {
  return std::max(columns, 0) * std::max({columnPixels, characterPixels, 0});
}

std::string PlatformVersionText(std::string_view osDescription, std::string_view toolkitVersion,
                                int capacity) {
  std::string text;
  text.append(osDescription).append(".\n").append(toolkitVersion).append(".");
  // Tested before capacity - 1 is used, so a zero or negative capacity never reaches the unsigned
  // conversion; capacity 1 keeps nothing.
  if (capacity <= 0) return {};
  if (text.size() > static_cast<std::size_t>(capacity - 1)) text.resize(capacity - 1);
  return text;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsAsciiAlnum(c)) {
      encoded += ch;
    } else if (IsWhite(c)) {
      encoded += '+';
    } else {
      char hex[4];
      // Four bytes hold the percent sign, two hex digits and the terminator; bytes above 127 are
      // encoded as well.
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  return encoded;
}
