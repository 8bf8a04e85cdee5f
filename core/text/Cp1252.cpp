/*
 * Converts between Windows-1252 bytes and Unicode code points, and between those and UTF-8. kHigh
 * covers only 0x80-0x9F, the one range where a byte is not its own code point. ToUtf8 and FromUtf8
 * go through ToUnicode and FromUnicode, adding the UTF-8 step. Undefined bytes keep their own
 * number, so they survive ToU32 and FromU32 but ToUtf8 drops them.
 */
#include "core/text/Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80-0x9F; the rest of the code page equals ISO 8859-1. Zero marks an undefined byte.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

bool IsUndefined(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] == 0;
}

char32_t ToUnicode(unsigned char byte) {
  // Any other byte, an undefined one included, is its own code point.
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

std::optional<unsigned char> FromUnicode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  // A C1 code point comes back only for an undefined byte, because ToUnicode sends every defined
  // byte of this range elsewhere.
  if (ch >= 0x80 && ch <= 0x9F) {
    if (IsUndefined(static_cast<unsigned char>(ch))) return static_cast<unsigned char>(ch);
    return std::nullopt;
  }
  // A zero ch has already returned above, so the zero markers never match here.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::u32string ToU32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char c : text) out.push_back(ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string FromU32(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) out.push_back(static_cast<char>(FromUnicode(ch).value_or('?')));
  return out;
}

std::string EncodeUtf8(char32_t ch) {
  std::string out;
  // Example: U+00E9 takes the two-byte branch and gives C3 A9, while U+4E2D takes three bytes and
  // gives E4 B8 AD.
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Skipping undefined bytes can make the output hold fewer characters than the input.
    if (!IsUndefined(byte)) out += EncodeUtf8(ToUnicode(byte));
  }
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the number of continuation bytes and the smallest code point that needs
    // that many, which refuses overlong forms.
    int extra = 0;
    char32_t ch = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, ch = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, ch = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, ch = lead & 0x07, minimum = 0x10000;
    } else {
      // A stray continuation byte, or a lead of 0xF8 and up, gives one '?'.
      out.push_back('?');
      ++i;
      continue;
    }
    // Every continuation byte must lie inside the text, so a sequence cut off at the end fails.
    bool ok = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80)
        ok = false;
      else
        ch = (ch << 6) | (next & 0x3F);
    }
    // A failed sequence gives one '?' and resumes at the very next byte, which is read anew: a
    // continuation byte becomes its own '?', while an ASCII byte is kept.
    if (!ok || ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      out.push_back('?');
      ++i;
      continue;
    }
    // Example: C3 A9 builds (0x03<<6)|0x29 = 0xE9, which passes the minimum of 0x80 and becomes
    // byte 0xE9.
    out.push_back(static_cast<char>(FromUnicode(ch).value_or('?')));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace cp1252
