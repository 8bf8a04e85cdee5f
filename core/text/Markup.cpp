/*
 * Writes text into markup with '&', '<' and '>' replaced by entity references, and '"' too unless
 * Quotes::kKept is given; Escaped wraps AppendEscaped in a new string.
 */
#include "core/text/Markup.h"

namespace markup {

void AppendEscaped(std::string& out, std::string_view text, Quotes quotes) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += quotes == Quotes::kEscaped ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

std::string Escaped(std::string_view text, Quotes quotes) {
  std::string out;
  // Each escape only lengthens the text, so this is a lower bound.
  out.reserve(text.size());
  AppendEscaped(out, text, quotes);
  return out;
}

}  // namespace markup
