/*
 * Small byte-level text checks and conversions for single-byte text, with Cp1252 lookups taken
 * from core/text.
 */
#include "core/values/TextHelpers.h"

#include "core/text/Cp1252.h"

// Empty text counts as all digits.
bool IsAllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Empty text counts as blank.
bool IsBlankText(std::string_view text) {
  for (const char c : text) {
    if (!IsAsciiSpace(c)) return false;  // bytes from 0x80 up are never white space
  }
  return true;
}

// Listed ASCII ranges come back unchanged, three bytes become an apostrophe, and a range table
// maps other bytes to one ASCII character; anything else, including bytes below 0x21, becomes a
// space.
char TransliterateToAscii(unsigned char c) {
  if (c == 0x60 || c == 0x91 || c == 0x92) return '\'';
  if (c == 0x21 || c == 0x22 || (c >= 0x25 && c <= 0x3F) || (c >= 0x41 && c <= 0x5A) ||
      (c >= 0x61 && c <= 0x7A)) {
    return static_cast<char>(c);
  }
  struct Range {
    unsigned char first, last;
    char ascii;
  };
  static constexpr Range kRanges[] = {
      {0xC0, 0xC5, 'A'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD0, 0xD0, 'D'}, {0xD1, 0xD1, 'N'},
      {0xD2, 0xD6, 'O'}, {0xD7, 0xD7, 'X'}, {0xD8, 0xD8, '0'}, {0xD9, 0xDC, 'U'}, {0xDD, 0xDD, 'Y'},
      {0xE0, 0xE5, 'a'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF2, 0xF6, 'o'}, {0xF8, 0xF8, '0'},
      {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'},
  };
  for (const Range& range : kRanges) {
    if (c >= range.first && c <= range.last) return range.ascii;
  }
  return ' ';
}

std::string Cp1252ToUtf8(unsigned char c) {
  // Only bytes 0x80 to 0x9F that Cp1252 defines are converted; every other byte gives an empty
  // string.
  if (c < 0x80 || c > 0x9F || cp1252::IsUndefined(c)) return {};
  return cp1252::EncodeUtf8(cp1252::ToUnicode(c));
}

int ReadDigitField(std::string_view field) {
  // Accepts 1 to 9 digits, so the value is at most 999999999 and fits in int; empty, longer or
  // non-digit text gives -1.
  if (field.empty() || field.size() > 9 || !IsAllDigits(field)) return -1;
  int n = 0;
  for (const char c : field) n = n * 10 + (c - '0');
  return n;
}
