#pragma once
// The one converter between the program's single-byte Windows-1252 text and Unicode.
//
// Every edge of the program (windows, UTF-8 XML, SOAP, file names shown to the user) converts
// through these functions; they never fail.
//
// Choices where Windows-1252 has no answer:
//  - the five undefined bytes 0x81 0x8D 0x8F 0x90 0x9D map to the C1 control characters of the
//    same number (U+0081 ...), as Windows itself does, so that a window shows what a file holds;
//    but nothing is written for them in UTF-8 (messages, settings): a control character is
//    nobody's text. (Typing refuses them; they can come only from a saved file or a take-over.)
//  - a character outside the code page becomes '?' on the way back;
//  - a malformed UTF-8 sequence becomes '?' (one per offending byte).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode character of one Windows-1252 byte.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or nothing when the code page lacks it.
std::optional<unsigned char> FromUnicode(char32_t ch);

// Whether a byte is one of the five that Windows-1252 leaves undefined.
[[nodiscard]] bool IsUndefined(unsigned char byte);

std::u32string ToU32(std::string_view text);
std::string FromU32(std::u32string_view text);

// The text in UTF-8, without the undefined bytes.
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view utf8);

// UTF-8 bytes of one character (1 to 4 bytes).
std::string EncodeUtf8(char32_t ch);

}  // namespace cp1252
