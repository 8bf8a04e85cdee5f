#pragma once
// Text placed in XML or HTML markup: the characters that markup reads as its own are written as
// entity references. Every '&' is escaped, also one that happens to begin "&amp;": a text means
// what it says, and the reader must get back the same text.
#include <string>
#include <string_view>

namespace markup {

enum class Quotes { kKept, kEscaped };

// Appends `text` with '&', '<' and '>' escaped, and '"' too when it goes inside an attribute.
void AppendEscaped(std::string& out, std::string_view text, Quotes quotes = Quotes::kEscaped);

[[nodiscard]] std::string Escaped(std::string_view text, Quotes quotes = Quotes::kEscaped);

}  // namespace markup
