#include "filing/ReplyCharacters.h"

#include <cstdint>

namespace {

bool IsAllowedCharacter(std::uint32_t ch) {
  if (ch == 0x9 || ch == 0xA || ch == 0xD) return true;
  if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) return false;
  if (ch >= 0xD800 && ch <= 0xDFFF) return false;
  return ch != 0xFFFE && ch != 0xFFFF && ch <= 0x10FFFF;
}

// A byte written as it is: the controls above are refused, every other byte (UTF-8 included) is
// the parser's to read.
bool IsAllowedByte(unsigned char byte) {
  return byte >= 0x20 ? byte != 0x7F : byte == 0x9 || byte == 0xA || byte == 0xD;
}

// The number of a character reference ("#65", "#x41"); false for anything else or too large.
bool CharacterNumber(std::string_view reference, std::uint32_t& number) {
  if (reference.size() < 2 || reference[0] != '#') return false;
  const bool hex = reference[1] == 'x';
  const std::string_view digits = reference.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > (hex ? 6u : 7u)) return false;
  number = 0;
  for (char c : digits) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return false;
    number = number * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
  }
  return true;
}

bool IsAllowedReference(std::string_view reference) {
  for (std::string_view entity : {"lt", "gt", "amp", "quot", "apos"}) {
    if (reference == entity) return true;
  }
  std::uint32_t number = 0;
  return CharacterNumber(reference, number) && IsAllowedCharacter(number);
}

}  // namespace

bool ScanReplyText(ReplyCharacterScan& scan, std::string_view piece) {
  for (const char c : piece) {
    if (!IsAllowedByte(static_cast<unsigned char>(c))) return false;
    if (!scan.inReference) {
      if (c == '&') {
        scan.inReference = true;
        scan.length = 0;
      }
      continue;
    }
    if (c == ';') {
      if (!IsAllowedReference(std::string_view(scan.reference, scan.length))) return false;
      scan.inReference = false;
      continue;
    }
    // A reference is a name or a number: anything else after the "&" starts none.
    const bool nameCharacter =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
    if (!nameCharacter || scan.length == ReplyCharacterScan::kLongestReference) return false;
    scan.reference[scan.length++] = c;
  }
  return true;
}
